// The outermost frame of each of our programs: what escapes the body is reported under the program's name and ends
// the run with 1, never left to end the process unexplained.
#pragma once

namespace base {

int run_program(const char* name, int (*body)(int, char**), int argc, char** argv);

}  // namespace base
