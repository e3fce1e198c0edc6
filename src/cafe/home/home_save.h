// The one save that the home menus' commits call; tests replace it to count the writes.
#pragma once
#include <functional>

namespace cafe::home {

extern std::function<bool()> save_record;

}  // namespace cafe::home
