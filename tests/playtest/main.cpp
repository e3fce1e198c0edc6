// virelle_playtest: plays the real game from a script without a display; the same folder, seed and script give
// the same result.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/scene_registry.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "driver.h"
#include "record/game_clock.h"
#include "server_process.h"
#include "stock.h"

namespace {

// Returns 0 when the script ran through, 1 when one of its lines failed and 2 when the options or
// the set-up were wrong. The options, data folder, server address, script text and clock are
// settled before the game is made, because it is built from them.
int run(int argc, char** argv) {
    CLI::App cli{"Plays Virelle from a script, without a display"};
    app::GameOptions options;
    app::add_game_options(cli, options);
    std::uint64_t seed = 1;
    std::string now;
    bool debug = false;
    std::string script;
    cli.add_option("--seed", seed, "Seed of the game's chance");
    cli.add_option("--now", now, "Server time at the start, 'YYYY-MM-DD HH:MM:SS'");
    cli.add_flag("--debug", debug, "Log everything");
    bool own_server = false;
    cli.add_flag("--own-server", own_server,
                 "Talk to a virelle_server of the driver's own on a free loopback port; the script starts it with "
                 "'server start' and stops it with 'server stop'");
    bool window = false, full_cafe = false, largest_battle = false;
    cli.add_flag("--window", window, "Open a real window and draw every frame (for 'fps')");
    cli.add_flag("--full-cafe", full_cafe,
                 "Write the largest café a player can reach into the data folder before the game starts");
    cli.add_flag("--largest-battle", largest_battle,
                 "Battles play the largest stage with nine level-90 friends on auto");
    cli.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help too, with exit code 0; that case goes to cli.exit, which prints
        // the help. Real mistakes return 2, so they can be told from a failed script's 1.
        if (e.get_exit_code() != 0) {
            std::fprintf(stderr, "virelle_playtest: %s\n", e.what());
            return 2;
        }
        return cli.exit(e);
    }
    options.headless = !window;
    base::log::set_min_level(debug ? base::log::Level::Debug : base::log::Level::Warning);
    base::rng::seed(seed);
    std::string temp_dir;
    if (options.data_dir.empty()) {
        // mkdtemp writes the folder's name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/virelle-playtest-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "virelle_playtest: cannot make a data folder\n");
            return 2;
        }
        // temp_dir is set only for a folder made here; a folder given by the user leaves it empty
        // and is kept at the end.
        temp_dir = options.data_dir = pattern;
    }
    // Declared outside the game's block because the driver holds a plain pointer to it, which is
    // null without --own-server.
    std::unique_ptr<playtest::ServerProcess> server;
    if (own_server) {
        const int port = playtest::ServerProcess::free_port();
        if (port == 0) {
            std::fprintf(stderr, "virelle_playtest: no free port for the server\n");
            return 2;
        }
        // This starts no process; it fixes the port, so that the game can be given the address
        // before the script starts the server.
        server = std::make_unique<playtest::ServerProcess>(port, base::files::join(options.data_dir, "server"),
                                                           app::find_pack());
        options.server_url = server->url();
    }
    std::string text;
    if (script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        auto t = base::files::read(script);
        if (!t) {
            std::fprintf(stderr, "virelle_playtest: cannot read %s\n", script.c_str());
            return 2;
        }
        text = *t;
    }
    if (full_cafe) {
        if (now.empty()) {
            std::fprintf(stderr, "virelle_playtest: --full-cafe needs --now\n");
            return 2;
        }
        // Must come before the GameApp below: it sets up a world and record of its own and drops
        // them after saving.
        playtest::write_full_cafe(options.data_dir);
    }
    if (!now.empty()) {
        auto t = base::DateTime::parse_exact(now, "yyyy-MM-dd HH:mm:ss");
        if (!t) {
            std::fprintf(stderr, "virelle_playtest: --now wants 'YYYY-MM-DD HH:MM:SS'\n");
            return 2;
        }
        // The device's clock starts at that time too, so that a new game's dates agree with the server's.
        const double at = record::clock::run_seconds();
        // The clock runs on from the wanted time. With --now at 12:00:00 and at = 2.4, it reads
        // 12:00:03 when run_seconds() is 5.4. The start is captured by value because the function
        // outlives this block.
        record::clock::set_local_now_source(
            [start = *t, at] { return start.add_seconds(record::clock::run_seconds() - at); });
        // Takes off the whole seconds already run: with at = 2.4 the base is 11:59:58, and two run
        // seconds on top give 12:00:00 again.
        GAME_DATA::server_base_time = t->add_seconds(-std::floor(at));
    }
    int status = 0;
    try {
        app::GameApp game(options);
        game.start();
        // Done before the driver's first frame, so the script cannot open a battle ahead of the
        // change.
        if (largest_battle) playtest::use_largest_battle();
        playtest::Driver driver(game, seed);
        driver.set_server(server.get());
        if (!now.empty()) {
            // The hook is an empty function unless something has filled it, and calling it then
            // would throw.
            if (!playtest::hooks().set_server_now) {
                std::fprintf(stderr, "virelle_playtest: --now needs the game's clock\n");
                return 2;
            }
            playtest::hooks().set_server_now(now);
        }
        driver.frames(2);
        // An empty result means that every line passed. Otherwise the failure is printed as
        // file:line: message, followed by the driver's dump.
        if (auto f = driver.run_text(text, script)) {
            std::fprintf(stderr, "%s:%d: %s\n", f->file.c_str(), f->line, f->message.c_str());
            std::fputs(driver.dump().c_str(), stderr);
            status = 1;
        }
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "virelle_playtest: %s\n", e.what());
        status = 2;
    }
    // The server is stopped before the folder is removed, since its own data lies in the "server"
    // folder inside.
    server.reset();
    if (!temp_dir.empty()) {
        // With an error code remove_all reports a failure here instead of throwing, so it cannot
        // change the script's result.
        std::error_code ignored;
        std::filesystem::remove_all(temp_dir, ignored);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // What escapes the run (a failure before or after the script) is reported, not left to end the process.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "virelle_playtest: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "virelle_playtest: unknown failure\n");
    }
    return 1;
}
