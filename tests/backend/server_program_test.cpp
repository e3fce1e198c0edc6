// The `virelle_server` program itself: its options, its one-line refusals and a real run on a loopback port.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>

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

// The server with `args`; with `file_limit`, through a shell that lowers the files it may open to that many.
Child start(const std::vector<std::string>& args, int file_limit = 0) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> all{server_program()};
    if (file_limit > 0)
        all = {"/bin/sh", "-c", "ulimit -n " + std::to_string(file_limit) + " && exec \"$0\" \"$@\"", server_program()};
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

// The address a started server says it listens on, or "" with all it said instead.
std::string listening_url(Child& run, std::string& said) {
    said = read_from(run.out, true);
    const auto at = said.find("http://127.0.0.1:");
    if (at == std::string::npos) {
        said += read_from(run.err);
        return {};
    }
    return said.substr(at, said.find('\n', at) - at);
}

int finish(Child& run) {
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    ::close(run.out);
    ::close(run.err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// One log-in sent from `from`; the answer's error code, "" for success, "(none)" when nothing came.
std::string log_in_from(const char* from, int port, const std::string& name, const std::string& password) {
    const int fd = connect_from(from, port);
    if (fd < 0) return "(none)";
    const std::string body = nlohmann::json{{"name", name}, {"password", password}}.dump();
    const std::string request =
        "POST /sessions HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/json\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string got = read_from(fd);
    ::close(fd);
    if (!base::starts_with(got, "HTTP/1.1 ")) return "(none)";
    if (base::starts_with(got, "HTTP/1.1 200")) return "";
    auto answer = nlohmann::json::parse(got.substr(got.find("\r\n\r\n") + 4), nullptr, false);
    return answer.is_object() ? answer.value("code", "(none)") : "(none)";
}

class ServerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(server_program())) GTEST_SKIP() << "virelle_server is not built";
        root = temp_folder();
    }
    void TearDown() override {
        if (server.pid > 0) {
            ::kill(server.pid, SIGTERM);
            finish(server);
        }
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    // Starts a server on a free loopback port, stopped when the test ends.
    void serve(int file_limit = 0) {
        server = start({"--data-dir", root + "/data", "--port", "0"}, file_limit);
        ASSERT_GT(server.pid, 0);
        std::string said;
        url = listening_url(server, said);
        ASSERT_FALSE(url.empty()) << said;
        port = std::stoi(url.substr(url.rfind(':') + 1));
    }
    static UserResult sign_up(Client& c, const std::string& name, const std::string& password) {
        return await<UserResult>(c, [&](auto done) { c.sign_up(name, password, done); });
    }
    static UserResult log_in(Client& c, const std::string& name, const std::string& password) {
        return await<UserResult>(c, [&](auto done) { c.log_in(name, password, done); });
    }
    std::string root;
    Child server;
    std::string url;
    int port = 0;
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
    std::string said;
    const std::string address = listening_url(run, said);
    ASSERT_FALSE(address.empty()) << said;

    Client c = Client::http(address);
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

TEST_F(ServerProgram, GuessedPasswordsAreRefusedPerAccountAndPerAddress) {
    serve();
    if (HasFatalFailure()) return;
    Client victim = Client::http(url);
    Client owner = Client::http(url);
    ASSERT_TRUE(sign_up(victim, "guessed01", "the-password").ok);
    ASSERT_TRUE(sign_up(owner, "other01", "own-password").ok);

    // Wrong passwords: ten are checked, then the account is refused, the right password too, until the window
    // has passed; another account is not.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(log_in(victim, "guessed01", "guess").code, ErrorCode::BadCredentials) << i;
    const auto refused = log_in(victim, "guessed01", "the-password");
    EXPECT_EQ(refused.code, ErrorCode::TooManyAttempts);
    EXPECT_NE(refused.message.find("try again in 15 minutes"), std::string::npos) << refused.message;
    EXPECT_TRUE(log_in(owner, "other01", "own-password").ok);
    // Guesses at many names from one address: that address is refused, others are not.
    std::vector<std::future<std::string>> guesses;
    for (int i = 0; i < 10; ++i)
        guesses.push_back(std::async(std::launch::async, [port = port, i] {
            std::string codes;
            for (int j = 0; j < 3; ++j)
                codes += log_in_from("127.0.0.3", port, "nobody" + std::to_string(i * 3 + j), "guess") + " ";
            return codes;
        }));
    for (auto& g : guesses) EXPECT_EQ(g.get(), "BadCredentials BadCredentials BadCredentials ");
    EXPECT_EQ(log_in_from("127.0.0.3", port, "other01", "own-password"), "TooManyAttempts");
    EXPECT_EQ(log_in_from("127.0.0.1", port, "other01", "own-password"), "");
}

TEST_F(ServerProgram, SlowSendersFromManyAddressesLeaveTheServerFreeForOthers) {
    serve();
    if (HasFatalFailure()) return;
    // Sixteen addresses, each with as many connections as it may open: twice as many as there are workers. Each
    // sends a part of a request; one more from the same address is closed at once.
    const std::string head = "GET /script/Date_get.js HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::vector<int> slow;
    for (int a = 1; a <= 16; ++a) {
        const std::string from = "127.0.1." + std::to_string(a);
        for (int i = 0; i < 32; ++i) {
            const int fd = connect_from(from.c_str(), port);
            ASSERT_GE(fd, 0) << from << " " << i;
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            slow.push_back(fd);
        }
        const int extra = connect_from(from.c_str(), port);
        EXPECT_TRUE(closed_by_server(extra)) << "a 33rd connection from " << from;
        ::close(extra);
    }
    // While they all trickle a header line now and then, a call from elsewhere is answered.
    std::atomic<bool> trickling = true;
    std::thread trickle([&] {
        const std::string line = "X-Slow: a\r\n";
        for (int i = 0; trickling && i < 100; ++i) {
            for (int fd : slow) ::send(fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    Client other = Client::http(url);
    const auto date = await<DateResult>(other, [&](auto done) { other.date_get(done); });
    EXPECT_TRUE(date.ok) << date.message;
    trickling = false;
    trickle.join();
    EXPECT_EQ(std::count_if(slow.begin(), slow.end(), closed_now), 0);
    for (int fd : slow) ::close(fd);
}

TEST_F(ServerProgram, WithFewFilesTheBoundIsLoweredToFitAndAPlayerStillGetsIn) {
    serve(128);
    if (HasFatalFailure()) return;
    const std::string said = read_from(server.err, true);
    EXPECT_NE(said.find("the file limit lets the server hold"), std::string::npos) << said;
    // More idle connections than the files allow, from eight addresses; once they have waited a little, a player
    // takes the place of one of them and is answered.
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const std::string from = "127.0.2." + std::to_string(1 + i % 8);
        const int fd = connect_from(from.c_str(), port);
        if (fd >= 0) idle.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const int player = connect_from("127.0.0.1", port);
    ASSERT_GE(player, 0);
    const std::string get = "GET /script/Date_get.js HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ::send(player, get.data(), get.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(base::starts_with(read_from(player, true), "HTTP/1.1 200"));
    ::close(player);
    for (int fd : idle) ::close(fd);
}

TEST_F(ServerProgram, AnAccountKeepsTenFilesOfASavesSizeTenRecordsAndItsFiveNewestSessions) {
    serve();
    if (HasFatalFailure()) return;
    Client owner = Client::http(url);
    ASSERT_TRUE(sign_up(owner, "bulky01", "own-password").ok);

    // What one account may keep: files of a save's size, ten of them, ten records, and its five newest sessions.
    auto upload = [&](const std::string& name, std::size_t size) {
        return await<Result>(owner, [&](auto done) { owner.upload_file(name, std::string(size, 'x'), done); });
    };
    EXPECT_EQ(upload("huge.json", (4u << 20) + 1).code, ErrorCode::TooLarge);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(upload("save" + std::to_string(i) + ".json", 1000).ok) << i;
    const auto eleventh = upload("save10.json", 1000);
    EXPECT_EQ(eleventh.code, ErrorCode::Refused);
    EXPECT_NE(eleventh.message.find("10 files"), std::string::npos) << eleventh.message;
    EXPECT_TRUE(upload("save3.json", 4u << 20).ok);  // one kept is replaced
    ASSERT_TRUE((await<Result>(owner, [&](auto done) { owner.delete_file("save0.json", done); }).ok));
    EXPECT_TRUE(upload("save10.json", 1000).ok);
    auto save_record = [&] {
        return await<SaveResult>(owner, [&](auto done) {
            owner.save_record("Backup", {{"username", "bulky01"}}, done);
        });
    };
    std::string first;
    for (int i = 0; i < 10; ++i) {
        const auto r = save_record();
        ASSERT_TRUE(r.ok) << i;
        if (i == 0) first = r.id;
    }
    EXPECT_EQ(save_record().code, ErrorCode::Refused);
    ASSERT_TRUE((await<Result>(owner, [&](auto done) { owner.delete_record(first, done); }).ok));
    EXPECT_TRUE(save_record().ok);
    std::vector<Client> devices;
    for (int i = 0; i < 6; ++i) {
        devices.push_back(Client::http(url));
        ASSERT_TRUE(log_in(devices.back(), "bulky01", "own-password").ok) << i;
    }
    auto signed_in = [](Client& c) {
        return await<BytesResult>(c, [&](auto done) { c.fetch_file("save1.json", done); }).code !=
               ErrorCode::NotSignedIn;
    };
    EXPECT_FALSE(signed_in(owner));  // its session was among the oldest
    EXPECT_FALSE(signed_in(devices[0]));
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(signed_in(devices[static_cast<std::size_t>(i)])) << i;
}

}  // namespace
}  // namespace backend_test
