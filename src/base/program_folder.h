// Where a program of ours stands and where it finds the game's resources (settings, tables, talk scripts and the
// default start-up file), whatever folder it was started from.
#pragma once
#include <string>

namespace base {

// The folder of the running program; "." when it cannot be told.
std::string program_folder();
// $VIRELLE_RESOURCES, else the first folder named "resources" at or above the program's folder (the source tree
// of a build), else "resources" in the working folder.
std::string resources_folder();

}  // namespace base
