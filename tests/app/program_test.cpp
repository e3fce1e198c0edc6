// The game's program refuses bad starts with one clear line and a failing status, and changes nothing on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string game() {
    return std::string(VIRELLE_BUILD_DIR) + "/virelle";
}

// What one finished command left behind. The status stays -1 when no pipe could be opened or the
// shell did not exit normally, so it never passes for a success.
struct Outcome {
    int status = -1;
    std::string err;
};

// The string goes through a shell, so NAME=value words at its front set the environment of that
// one command.
Outcome run(const std::string& env_and_args) {
    // The order of the redirections matters: stderr is pointed at the pipe first, then stdout
    // alone is dropped. The other way round both would go to /dev/null and err would stay empty.
    const std::string cmd = env_and_args + " 2>&1 >/dev/null";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) r.err += buf.data();
    // Reading to the end comes first, so the child cannot block on a full pipe while pclose waits
    // for it.
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Counts line ends, so "a\nb" gives 1 and text without a newline gives 0.
int lines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// The process id and the clock keep runs side by side out of each other's folders. The caller
// removes the folder.
fs::path temp_dir() {
    fs::path d =
        fs::temp_directory_path() / ("virelle-prog-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(d);
    return d;
}

}  // namespace

TEST(GameProgram, BadStartsGiveOneLineAFailingStatusAndTouchNothing) {
    const fs::path base = temp_dir();
    // Only a path: if it exists after the run, the program made it.
    const fs::path fresh = base / "never-made";

    // An unknown option: the data folder is never made.
    Outcome unknown = run("SDL_VIDEODRIVER=offscreen " + game() + " --no-such-option --data-dir " + fresh.string());
    EXPECT_NE(unknown.status, 0);
    EXPECT_EQ(lines(unknown.err), 1) << unknown.err;
    EXPECT_FALSE(fs::exists(fresh));

    // A data folder that cannot be written.
    const fs::path locked = base / "read-only";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    if (::access(locked.c_str(), W_OK) != 0) {  // root can write anyway
        Outcome ro = run("SDL_VIDEODRIVER=offscreen " + game() + " --data-dir " + locked.string());
        EXPECT_NE(ro.status, 0);
        EXPECT_EQ(lines(ro.err), 1) << ro.err;
        EXPECT_TRUE(fs::is_empty(locked));
    }
    ::chmod(locked.c_str(), 0700);

    // No display at all.
    const fs::path nodisplay = base / "no-display";
    Outcome nd =
        run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + game() + " --data-dir " + nodisplay.string());
    EXPECT_NE(nd.status, 0);
    EXPECT_EQ(lines(nd.err), 1) << nd.err;

    // No asset pack: refused before the data folder is made.
    const fs::path nopack = base / "no-pack";
    Outcome np = run("VIRELLE_PACK=" + (base / "missing").string() + " SDL_VIDEODRIVER=offscreen " + game() +
                     " --data-dir " + nopack.string());
    EXPECT_NE(np.status, 0);
    EXPECT_EQ(lines(np.err), 1) << np.err;
    EXPECT_FALSE(fs::exists(nopack));

    fs::remove_all(base);
}

TEST(GameProgram, ASecondGameOnTheSameDataFolderIsRefused) {
    const fs::path dir = temp_dir();
    const pid_t first = ::fork();
    if (first == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Named strings, because execl needs their c_str pointers alive until the process is
        // replaced.
        const std::string g = game(), d = dir.string();
        ::execl(g.c_str(), g.c_str(), "--data-dir", d.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the first holds the lock.
    for (int i = 0; i < 100 && !fs::exists(dir / ".lock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop gives up after about 5 seconds (100 waits of 50 ms). The file can appear a moment
    // before the lock is taken, hence this extra pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Outcome second = run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game() + " --data-dir " + dir.string());
    ::kill(first, SIGTERM);
    int st = 0;
    ::waitpid(first, &st, 0);
    // Checked only after the first game is reaped, so it no longer uses the folder when that is
    // removed.
    EXPECT_NE(second.status, 0);
    EXPECT_EQ(lines(second.err), 1) << second.err;
    // Tells this refusal from any other one-line failure.
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    fs::remove_all(dir);
}
