/*
 * Binds the command line to a GameOptions and works out where the player's data goes by default.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace app {

// The options write straight into `o` during parsing, so it must outlive the parse.
void add_game_options(CLI::App& cli, GameOptions& o) {
    cli.add_option("--data-dir", o.data_dir, "Folder of the player's data (default: $XDG_DATA_HOME/virelle)");
    cli.add_option("--server", o.server_url,
                   "Play against a virelle_server at this address instead of the embedded one");
    cli.add_option("--open", o.open_screen,
                   "Open an authoring tool: startup-editor, talk-editor, animation-bench, "
                   "test-canvas");
    cli.add_option("--input", o.input_file, "The file the authoring tool opens");
}

// An empty variable counts as unset; with neither set, the folder is relative to the working
// directory.
std::string default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/virelle";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/virelle";
    return "virelle-data";
}

}  // namespace app
