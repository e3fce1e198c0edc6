// The record's backend interface served by the game's backend client. The client must outlive the port, and the
// shell polls the client each frame, which is when the answers arrive.
#pragma once
#include <memory>

#include "backend/client.h"
#include "record/backend_port.h"

namespace record {

std::shared_ptr<BackendPort> client_port(backend::Client& client);

}  // namespace record
