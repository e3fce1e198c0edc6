// The options of the game's program; the playtest driver takes the same ones and a few of its own.
#pragma once
#include <string>

namespace CLI {
class App;
}

namespace app {

struct GameOptions {
    std::string data_dir;     // empty: $XDG_DATA_HOME/virelle
    std::string server_url;   // empty: the embedded backend
    std::string open_screen;  // an authoring tool to open instead of the title
    std::string input_file;   // the file that tool opens
    bool headless = false;    // no window (playtest, benchmarks)
};

void add_game_options(CLI::App& cli, GameOptions& options);

// $XDG_DATA_HOME/virelle, or ~/.local/share/virelle.
std::string default_data_dir();

}  // namespace app
