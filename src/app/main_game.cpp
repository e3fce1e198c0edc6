// virelle: the game.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "app/game_app.h"
#include "base/program.h"

namespace {

int run(int argc, char** argv) {
    CLI::App cli{"Virelle: a café and a grid battle"};
    app::GameOptions options;
    app::add_game_options(cli, options);
    cli.set_version_flag("--version", "virelle 0.2.50");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for `--help` and `--version`, with exit code 0; `cli.exit` prints
        // their text. Real mistakes return 2, which keeps them apart from a failed start, 1.
        if (e.get_exit_code() != 0) {
            std::fprintf(stderr, "virelle: %s\n", e.what());
            return 2;
        }
        return cli.exit(e);
    }
    try {
        // When `start` throws, the game is destroyed before the handler prints its message.
        app::GameApp game(options);
        game.start();
        game.run();
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "virelle: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return base::run_program("virelle", run, argc, argv);
}
