// Fills every master catalogue once per process, in the order their records need: units and staff before anything
// that makes a player record, units before stages, spells before the abilities that name them.
#pragma once

namespace app {

// Safe to call again: once it has gone through, later calls do nothing.
void fill_catalogues();

}  // namespace app
