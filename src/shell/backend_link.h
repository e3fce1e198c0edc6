// Hands the game's backend client to the player record and the asset store at start-up.
#pragma once
#include <memory>

#include "backend/client.h"
#include "engine/assets/store.h"
#include "record/backend_port.h"

namespace shell {

// The record's view of the client. The client must outlive it.
std::shared_ptr<record::BackendPort> backend_port(backend::Client& client);
// The asset store's source: the pack's list (every asset labelled "preload") and its files.
engine::assets::Source asset_source(backend::Client& client);

}  // namespace shell
