// The hosted server behind nginx with TLS, from the repository's site file, and the game's client that never sends a
// password in the clear to another machine.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "backend/recording_transport.h"
#include "backend_fixture.h"
#include "base/files.h"
#include "base/strings.h"

// Both spawn calls below hand this on, so the children run with the test's own environment, PATH
// included.
extern char** environ;

namespace backend_test {
namespace {

using namespace backend;

// Each case makes the same three calls through a transport that answers without a network, then
// compares the paths that reached it. A call the client holds back leaves no path in `sent`.
TEST(PlainHttp, CarriesNoPasswordToAnotherMachine) {
    struct Case {
        // Given to the transport as its identity, the only place where the client can learn the
        // address in this test.
        const char* server;
        bool passwords_sent;
    };
    const std::vector<Case> cases = {
        {"http://192.0.2.7:8750", false},
        {"HTTP://Game.Example.org", false},
        {"http://127.0.0.1.example.org", false},
        {"http://127.0.0.1@192.0.2.7:8750/", false},
        {"http://127.0.0.1:8750", true},
        {"http://127.3.4.5:1", true},
        {"http://localhost:8750", true},
        {"http://[::1]:8750", true},
        {"192.0.2.7:8750", false},
        {"https://game.example.org", true},
        {"https://192.0.2.7:8443", true},
    };
    for (const auto& k : cases) {
        // Declared before the client because the transport keeps a reference to it, and made anew
        // for each case so that paths of one address don't run into the next.
        std::vector<std::string> sent;
        Client c(std::make_unique<RecordingTransport>(k.server, sent));
        auto sign_up = await<UserResult>(c, [&](auto done) { c.sign_up("player01", "secret", done); });
        auto log_in = await<UserResult>(c, [&](auto done) { c.log_in("player01", "secret", done); });
        auto date = await<DateResult>(c, [&](auto done) { c.date_get(done); });
        // The vectors are compared in order, so these follow the order of the three calls above.
        // The clock call carries no password and goes out in both lists.
        const std::vector<std::string> all = {"/users", "/sessions", "/script/Date_get.js"};
        const std::vector<std::string> clock_only = {"/script/Date_get.js"};
        EXPECT_EQ(sent, k.passwords_sent ? all : clock_only) << k.server;
        EXPECT_EQ(sign_up.ok, k.passwords_sent) << k.server;
        EXPECT_EQ(log_in.ok, k.passwords_sent) << k.server;
        if (!k.passwords_sent) {
            EXPECT_EQ(log_in.code, ErrorCode::Network) << k.server;
            EXPECT_NE(log_in.message.find("over plain http"), std::string::npos) << log_in.message;
            // The transport would have answered either call with a session, so having no user
            // confirms that no such answer was taken in.
            EXPECT_FALSE(c.current_user().has_value());
        }
    }
}

// Runs a program to its end, for at most `seconds`; its exit status, or -1.
int run_program(std::vector<std::string> args, int seconds = 30) {
    // The pointers lead into the strings of `args`, which is taken by value so that they are
    // writable and live until the child has been spawned.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The p variant looks the program up on PATH. It returns an error number instead of setting
    // errno, so anything but 0 means there is no child to wait for.
    const int started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return -1;
    int status = 0;
    // Twenty looks a second: the default of 30 seconds gives 600 rounds of 50 ms.
    for (int i = 0; i < seconds * 20; ++i) {
        // With WNOHANG the call gives 0 while the child still runs. A child ended by a signal has
        // no exit status and counts as -1.
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // The killed child has been waited for by now, so no zombie stays behind. Callers can't tell
    // this -1 from a program that did not start.
    return -1;
}

// `command -v` is built into the shell, hence the run through sh. The name goes into the shell's
// text unquoted, so pass a plain program name.
bool on_path(const std::string& program) {
    return run_program({"sh", "-c", "command -v " + program + " >/dev/null"}) == 0;
}

// Binding to port 0 lets the kernel choose, and getsockname tells what it chose. The socket is
// closed before returning so that nginx can bind the port itself; 0 means that no port was found.
int free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// A probe that connects and hangs up without sending anything; the Nginx constructor repeats it
// until the TLS port is open.
bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// What a plain HTTP request to 127.0.0.1:`port` is answered, read to the close.
std::string plain_answer(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bounds each recv to five seconds, so a peer that neither sends nor closes ends the read
    // instead of hanging the test.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string got;
    // A failed connection or a request sent only in part gives an empty answer, which the caller's
    // checks on the text then report.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buf[4096];
        // Stops at 0, the peer's close, and at -1, an error or the timeout; what came before is
        // still returned. The request should ask for `Connection: close`, or the read lasts until
        // the timeout.
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return got;
}

// The header lines of what https://127.0.0.1:`port``path` is answered, trusting `ca_file`; its body is dropped. A
// POST of `body` when one is given.
std::string tls_answer_head(int port, const std::string& path, const std::string& ca_file,
                            const std::string* body = nullptr) {
    std::string head;
    CURL* curl = curl_easy_init();
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Setting the post fields is what turns the request into a POST. curl keeps the pointer
    // without copying, so `body` must outlive the transfer, and the explicit size spares it from
    // looking for a terminating zero.
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
    }
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &head);
    // The plus turns the lambda into a plain function pointer, which a variadic call such as this
    // one needs. curl calls it for each header line, the status line included, and takes any count
    // other than the full one as a failure.
    curl_easy_setopt(
        curl, CURLOPT_HEADERFUNCTION, +[](char* data, std::size_t size, std::size_t n, void* to) {
            static_cast<std::string*>(to)->append(data, size * n);
            return size * n;
        });
    // Without a write function curl would print the body to standard output.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t n, void*) { return size * n; });
    // The result is not looked at: a transfer that fails before any header leaves `head` empty,
    // and the callers' checks fail on that.
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return head;
}

// The repository's site file with this machine's values in place of the host's: every line that names a port or
// a certificate must be there, or the test fails.
std::string site_for_test(const std::string& certificates, int tls_port, int plain_port, int server_port) {
    std::ifstream in(source_dir() + "/hosting/nginx-site.conf");
    std::string line, out;
    int replaced = 0;
    while (std::getline(in, line)) {
        // Drops the indentation before comparing. For an empty or all-blank line find_first_not_of
        // gives npos, which min cuts to the line's length, so substr stays in range and gives "".
        const std::string bare = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (bare == "listen 443 ssl;") {
            line = "listen 127.0.0.1:" + std::to_string(tls_port) + " ssl;";
        } else if (bare == "listen [::]:443 ssl;" || bare == "listen [::]:80;") {
            line = "";
        } else if (bare == "listen 80;") {
            line = "listen 127.0.0.1:" + std::to_string(plain_port) + ";";
        } else if (bare.starts_with("ssl_certificate ")) {
            line = "ssl_certificate " + certificates + "/cert.pem;";
        } else if (bare.starts_with("ssl_certificate_key ")) {
            line = "ssl_certificate_key " + certificates + "/key.pem;";
        } else if (bare == "server 127.0.0.1:8750;") {
            line = "server 127.0.0.1:" + std::to_string(server_port) + ";";
        } else {
            // Lines that match nothing above are copied as they are and skip the count below.
            out += line + "\n";
            continue;
        }
        ++replaced;
        out += line + "\n";
    }
    // Seven is the two listen lines for 443, the two for 80, the certificate, its key and the
    // upstream server. Blanked IPv6 lines count too. When a line is added to or removed from the
    // site file's set, this number has to change with the branches.
    return replaced == 7 ? out : std::string();
}

// nginx started from the site file in a folder of its own, with the certificate and key of `certificates`; stopped
// (and waited for) however the test ends.
class Nginx {
public:
    // Returns once nginx accepts connections or has failed. Failures are not thrown but kept in
    // `why_`, so a test must look at trouble() before it goes on.
    Nginx(const std::string& dir, const std::string& certificates, int tls_port, int plain_port, int server_port,
          const std::string& source_address)
        : dir_(dir) {
        const std::string site = site_for_test(certificates, tls_port, plain_port, server_port);
        if (site.empty()) {
            why_ = "the site file lacks a line the test replaces";
            return;
        }
        // The configuration below points nginx's temporary paths here, in place of built-in
        // locations that an ordinary user may be unable to write.
        for (const char* sub : {"body", "proxy", "fastcgi", "uwsgi", "scgi"}) base::files::make_dirs(dir + "/" + sub);
        std::string user;
        // Started by root, nginx would switch its workers to its built-in user, which may have no
        // access to the test's folder; this keeps them on root's account. Other users can't
        // switch, so the line is left out for them.
        if (::geteuid() == 0) user = std::string("user ") + ::getpwuid(0)->pw_name + ";\n";
        // `proxy_bind` makes nginx reach the server from `source_address`, which the test also
        // gives the service as its proxy's address. The two must stay equal for the service to
        // recognise the proxy.
        const std::string conf = user + "worker_processes 1;\npid " + dir + "/nginx.pid;\nerror_log " + dir +
                                 "/error.log;\nevents { worker_connections 64; }\nhttp {\n    access_log " + dir +
                                 "/access.log;\n    client_body_temp_path " + dir + "/body;\n    proxy_temp_path " +
                                 dir + "/proxy;\n    fastcgi_temp_path " + dir + "/fastcgi;\n    uwsgi_temp_path " +
                                 dir + "/uwsgi;\n    scgi_temp_path " + dir + "/scgi;\n    proxy_bind " +
                                 source_address + ";\n    include " + dir + "/site.conf;\n}\n";
        if (!base::files::write_atomic(dir + "/site.conf", site) ||
            !base::files::write_atomic(dir + "/nginx.conf", conf)) {
            why_ = "cannot write the configuration";
            return;
        }
        // `daemon off;` keeps the spawned process as the master itself. As a daemon it would fork
        // and exit, and the wait below would take that for nginx having stopped. `-e` sends
        // messages from before the configuration is read to the same log.
        std::vector<std::string> args = {
            "nginx", "-p", dir, "-c", dir + "/nginx.conf", "-e", dir + "/error.log", "-g", "daemon off;"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "nginx", nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
            why_ = "cannot start nginx";
            return;
        }
        // 200 rounds of 50 ms make the ten seconds named below. The child is checked before the
        // port, so a refused configuration is reported at once; `pid_` is then reset because a
        // reaped process must not be signalled by the destructor.
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                why_ = "nginx stopped";
                return;
            }
            if (accepts(tls_port)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // `pid_` is kept here, since the process still runs and the destructor has to stop it.
        why_ = "nginx did not listen within 10 s";
    }
    // Asks with SIGTERM, waits up to 5 s (100 times 50 ms), then kills. Waiting for the end means
    // nginx no longer uses its folder when the test removes it.
    ~Nginx() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    // A copy would signal and wait for the same process a second time.
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    // Empty when nginx is up.
    std::string trouble() const {
        // Adds nginx's own log to the reason, or nothing when the log can't be read.
        return why_.empty() ? why_ : why_ + "\n" + base::files::read(dir_ + "/error.log").value_or("");
    }

private:
    std::string dir_;
    pid_t pid_ = -1;
    std::string why_;
};

TEST(BehindNginx, TheGamesClientSignsUpLogsInUploadsAndDownloadsOverTls) {
    ASSERT_TRUE(on_path("nginx") && on_path("openssl")) << "nginx and openssl are needed: run scripts/install-deps.sh";
    const std::string dir = temp_folder();
    // Declared ahead of the service, the server and nginx, so it is destroyed after them and the
    // folder goes only when they are done with it.
    struct Clean {
        std::string dir;
        ~Clean() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } clean{dir};
    // A self-signed certificate, so the same file serves nginx as its certificate and the clients
    // as their CA. The alternative name carries the IP because the clients connect by address, and
    // `-nodes` leaves the key without a passphrase that nginx would have to ask for.
    ASSERT_EQ(run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem", "-days", "2", "-subj",
                           "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
              0);

    // The server as a host runs it behind the proxy, which reaches it from an address of its own here.
    const std::string proxy = "127.0.0.7";
    // Few password iterations keep the test quick, and the limit of two sign-ups is low enough to
    // be reached below.
    Service service({.folder = dir + "/data/backend",
                     .default_start_file = source_dir() + "/resources/INI_State.txt",
                     .password_iterations = 1000,
                     .sign_ups_per_address = 2,
                     .proxy_address = proxy});
    HttpServer server(service);
    ASSERT_TRUE(server.start());
    const int tls_port = free_port();
    const int plain_port = free_port();
    Nginx nginx(dir + "/nginx", dir, tls_port, plain_port, server.port(), proxy);
    ASSERT_EQ(nginx.trouble(), "");

    // Plain HTTP sends the player on to https, and names no version of nginx.
    const std::string plain = plain_answer(plain_port,
                                           "GET /script/Date_get.js HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                           "Connection: close\r\n\r\n");
    EXPECT_TRUE(plain.starts_with("HTTP/1.1 301")) << plain;
    EXPECT_NE(plain.find("\r\nLocation: https://127.0.0.1/script/Date_get.js\r\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("nginx/"), std::string::npos) << plain;
    // Over https every answer, a refusal too, tells the browser to keep to https, and names no version either.
    for (const char* path : {"/script/Date_get.js", "/no/such/call"}) {
        // Header names may come in any case, so the head is lowered before the search.
        const std::string head = base::to_lower_ascii(tls_answer_head(tls_port, path, dir + "/cert.pem"));
        EXPECT_NE(head.find("\r\nstrict-transport-security: max-age="), std::string::npos) << path << "\n" << head;
        EXPECT_EQ(head.find("nginx/"), std::string::npos) << path << "\n" << head;
    }

    // nginx bounds each call's body as the server does: one past it is refused there (by nginx's own page, not the
    // server's JSON), one within it goes through.
    struct Sized {
        const char* path;
        std::size_t bytes;
        const char* status;
    };
    // A body of nothing but `[` is never valid JSON, so a 400 shows that it got through nginx to
    // the server. The pairs enclose each bound: for `/records`, 60000 bytes pass and 70000 do not.
    for (const auto& k : std::vector<Sized>{{"/sessions", 1u << 20, "413"},
                                            {"/users", 5000, "413"},
                                            {"/records/query", 5000, "413"},
                                            {"/records", 70000, "413"},
                                            {"/sessions", 3000, "400"},
                                            {"/records", 60000, "400"}}) {
        const std::string body(k.bytes, '[');
        const std::string head = tls_answer_head(tls_port, k.path, dir + "/cert.pem", &body);
        EXPECT_TRUE(head.starts_with(std::string("HTTP/1.1 ") + k.status)) << k.path << " " << k.bytes << "\n" << head;
        // Compares two truths: the JSON type must be missing exactly when the status is 413, which
        // tells nginx's page from the server's answer.
        EXPECT_EQ(base::to_lower_ascii(head).find("content-type: application/json") == std::string::npos,
                  std::string(k.status) == "413")
            << k.path << " " << k.bytes << "\n"
            << head;
    }

    Client player = Client::http("https://127.0.0.1:" + std::to_string(tls_port), {.ca_file = dir + "/cert.pem"});
    auto date = await<DateResult>(player, [&](auto done) { player.date_get(done); });
    ASSERT_TRUE(date.ok) << date.message;
    // One account made straight at the server and one through the proxy use up this address's two: the proxy's
    // calls count under the player's address.
    Client direct = Client::http(server.base_url());
    EXPECT_TRUE((await<UserResult>(direct, [&](auto done) { direct.sign_up("direct01", "pw-direct", done); }).ok));
    auto made = await<UserResult>(player, [&](auto done) { player.sign_up("tlsplayer01", "pw-tls", done); });
    ASSERT_TRUE(made.ok) << made.message;
    EXPECT_EQ((await<UserResult>(player, [&](auto done) { player.sign_up("tlsplayer02", "pw-tls", done); }).code),
              ErrorCode::TooManyAttempts);

    // Drops the session that came with the sign-up, so the upload and the download run on the one
    // from the log-in.
    player.log_out();
    auto in = await<UserResult>(player, [&](auto done) { player.log_in("tlsplayer01", "pw-tls", done); });
    ASSERT_TRUE(in.ok) << in.message;
    std::string save(3u << 20, '\0');
    // The letters repeat every 23 bytes, which doesn't divide a power of two. A lost 4096-byte
    // block would shift the pattern by 2 letters (4096 = 178 * 23 + 2) and show in the comparison.
    for (std::size_t i = 0; i < save.size(); ++i) save[i] = static_cast<char>('a' + i % 23);
    auto up = await<Result>(player, [&](auto done) { player.upload_file("Virelle_SAVE-tls.json", save, done); });
    ASSERT_TRUE(up.ok) << up.message;
    auto down = await<BytesResult>(player, [&](auto done) { player.fetch_file("Virelle_SAVE-tls.json", done); });
    ASSERT_TRUE(down.ok) << down.message;
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two texts of 3 MiB.
    EXPECT_TRUE(down.bytes == save);
    // A client that does not know the certificate is refused by its own check.
    Client stranger = Client::http("https://127.0.0.1:" + std::to_string(tls_port), {.ca_file = dir + "/key.pem"});
    // The CA file given here is the private key and holds no certificate, so nothing vouches for
    // nginx's. The failure comes back under the same code as other network trouble.
    EXPECT_EQ((await<DateResult>(stranger, [&](auto done) { stranger.date_get(done); }).code), ErrorCode::Network);
}

}  // namespace
}  // namespace backend_test
