// The `virelle_server` program itself: its options, its one-line refusals and a real run on a loopback port.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "backend_fixture.h"
#include "base/files.h"
#include "base/program_folder.h"
#include "base/strings.h"

extern char** environ;

namespace backend_test {
namespace {

std::string server_program() {
    return base::files::join(base::program_folder(), "virelle_server");
}

struct Child {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
};

Child start(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> all{server_program()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child run;
    if (posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    run.out = out[0];
    run.err = err[0];
    return run;
}

// Reads until end of file, or until a full line has come when `one_line` is set; at most a few seconds.
std::string read_from(int fd, bool one_line = false) {
    std::string got;
    char buf[1024];
    for (int waited = 0; waited < 100;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) {
            ++waited;
            continue;
        }
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
        if (one_line && got.find('\n') != std::string::npos) break;
    }
    return got;
}

int finish(Child& run) {
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    ::close(run.out);
    ::close(run.err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ServerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(server_program())) GTEST_SKIP() << "virelle_server is not built";
        root = temp_folder();
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    std::string root;
};

TEST_F(ServerProgram, BadOptionsAndUnusableFoldersGiveOneLineAndAFailingStatus) {
    const std::string file = root + "/plain_file";
    ASSERT_TRUE(base::files::write_atomic(file, "x"));
    const std::vector<std::vector<std::string>> cases = {
        {"--data-dir", root, "--frobnicate"},
        {},
        {"--data-dir", file + "/below"},
        {"--data-dir", root, "--port", "99999"},
        {"--data-dir", root, "--pack", root + "/no_such_pack"},
        {"--data-dir", root, "--host", "203.0.113.300"},
    };
    for (const auto& args : cases) {
        Child run = start(args);
        ASSERT_GT(run.pid, 0);
        std::string err = read_from(run.err);
        int status = finish(run);
        const std::string what = args.empty() ? "(no options)" : args.back();
        EXPECT_NE(status, 0) << what;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << what << ": " << err;
        EXPECT_TRUE(base::starts_with(err, "virelle_server: ")) << err;
    }
    // Nothing was made inside the plain file's path.
    EXPECT_FALSE(std::filesystem::exists(file + "/below"));
}

TEST_F(ServerProgram, ServesOnLoopbackAndStopsCleanlyOnTerm) {
    Child run = start({"--data-dir", root + "/data", "--port", "0"});
    ASSERT_GT(run.pid, 0);
    std::string line = read_from(run.out, true);
    auto at = line.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << line << read_from(run.err);
    std::string url = line.substr(at, line.find('\n', at) - at);

    Client c = Client::http(url);
    auto date = await<DateResult>(c, [&](auto done) { c.date_get(done); });
    EXPECT_TRUE(date.ok) << date.message;
    auto start_file = await<BytesResult>(c, [&](auto done) { c.fetch_file("INI_State.txt", done); });
    EXPECT_NE(start_file.bytes.find("GAME_ver,"), std::string::npos);

    // A second server on the same folder refuses.
    Child second = start({"--data-dir", root + "/data", "--port", "0"});
    std::string err = read_from(second.err);
    EXPECT_NE(finish(second), 0);
    EXPECT_NE(err.find("in use"), std::string::npos) << err;

    ::kill(run.pid, SIGTERM);
    EXPECT_EQ(finish(run), 0);
}

}  // namespace
}  // namespace backend_test
