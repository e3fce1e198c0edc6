// What the log is set to, for a check that nothing has left it changed.
#pragma once

namespace base::log {

// Whether a sink other than the default is installed.
bool sink_installed();

}  // namespace base::log
