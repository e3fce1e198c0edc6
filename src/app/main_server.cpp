// virelle_server: the backend over HTTP, for someone who hosts the game for others.
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "backend/http_server.h"
#include "backend/service.h"
#include "base/files.h"
#include "base/program.h"
#include "base/program_folder.h"

namespace {

// The default start-up file, from the game's resources; none when they hold none.
std::string default_start_file() {
    const std::string file = base::files::join(base::resources_folder(), backend::Service::START_FILE);
    return base::files::exists(file) && !base::files::is_directory(file) ? file : std::string();
}

int fail(const std::string& line) {
    std::fprintf(stderr, "virelle_server: %s\n", line.c_str());
    return 1;
}

int run(int argc, char** argv) {
    CLI::App app{"Virelle backend over HTTP: accounts, records, files, time and the asset pack."};
    std::string data_dir;
    std::string host = "127.0.0.1";
    int port = 8750;
    std::string pack;
    app.add_option("--data-dir", data_dir, "folder of the server's data (the store and backend/INI_State.txt)");
    app.add_option("--port", port, "port to listen on (0: any free port)")->check(CLI::Range(0, 65535));
    app.add_option("--host", host, "address to listen on (default: loopback only)");
    app.add_option("--pack", pack, "folder of the asset pack to serve");
    std::string proxy;
    app.add_option("--proxy", proxy, "address of a reverse proxy in front, whose X-Real-IP names the caller");
    std::int64_t store_mb = 2048;
    app.add_option("--max-store-mb", store_mb, "most the store may hold, in MB")->check(CLI::Range(1, 1 << 30));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        return fail(what + " (see --help)");
    }

    if (data_dir.empty()) return fail("--data-dir DIR is required (see --help)");
    if (!pack.empty() && !base::files::is_directory(pack)) return fail("the asset pack folder " + pack + " is missing");

    // Each connection takes a file: let the server keep as many open as its bound allows.
    if (rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max < 65536 ? files.rlim_max : 65536;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    // Bodies of a few megabytes pass through many worker threads. Left to itself the allocator soon keeps such
    // blocks in each thread's arena (it raises its threshold for mapping them apart once one is freed), so every
    // worker that ever took an upload holds megabytes for good; mapped apart, they go back when freed.
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    try {
        backend::Service service({.folder = base::files::join(data_dir, "backend"),
                                  .default_start_file = default_start_file(),
                                  .pack_folder = pack,
                                  .max_store_bytes = store_mb << 20,
                                  .proxy_address = proxy});
        backend::HttpServer server(service, {.host = host, .port = port, .proxy_address = proxy});
        std::string error;
        if (!server.start(&error)) return fail(error);
        std::printf("virelle_server: listening on %s\n", server.base_url().c_str());
        std::printf("virelle_server: start-up file %s\n", service.start_file_path().c_str());
        std::fflush(stdout);
        int sig = 0;
        sigwait(&stop_signals, &sig);
        server.stop();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return base::run_program("virelle_server", run, argc, argv);
}
