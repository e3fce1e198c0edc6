// What only the HTTP side has: malformed and oversized requests, the listening address, and no way in to the clock
// or the start-up file.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "backend/addresses.h"
#include "backend_fixture.h"
#include "base/files.h"

namespace backend_test {
namespace {

// Sends raw bytes on `fd` and gives the status line of what comes back ("" when nothing does within `seconds`).
std::string exchange_on(int fd, const std::string& bytes, int seconds = 3) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string got;
    char buf[4096];
    while (got.find("\r\n") == std::string::npos) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got.substr(0, got.find("\r\n"));
}

// The same on a connection of its own from `from`.
std::string raw_exchange(int port, const std::string& bytes, const char* from = "127.0.0.1", int seconds = 3) {
    const int fd = connect_from(from, port);
    if (fd < 0) return "";
    std::string got = exchange_on(fd, bytes, seconds);
    ::close(fd);
    return got;
}

// Everything that comes back on `fd` until the server closes it or `seconds` pass; `closed` tells which.
std::string read_to_close(int fd, bool& closed, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string got;
    char buf[4096];
    closed = false;
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            closed = true;
            break;
        }
    }
    return got;
}

// How many answers `bytes` holds, each framed by its Content-Length; bytes past the last count as one more.
int answers_in(const std::string& bytes) {
    int count = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        ++count;
        const std::size_t end = bytes.find("\r\n\r\n", at);
        const std::size_t length = bytes.find("Content-Length: ", at);
        if (end == std::string::npos || length == std::string::npos || length > end) break;
        at = end + 4 + std::stoul(bytes.substr(length + 16, end - length - 16));
    }
    return count;
}

int status_of(const std::string& status_line) {
    std::istringstream in(status_line);
    std::string version;
    int status = 0;
    in >> version >> status;
    return status;
}

TEST(HttpServer, MalformedAndOversizedRequestsGetA4xxAndTheServerGoesOn) {
    Backend b(Via::Http, {.max_request_bytes = 4096});
    Client c = b.client();
    const std::string big(5000, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        int status = 0;  // when one status is due
    };
    const std::vector<Case> cases = {
        {"garbage request line", "NOT HTTP AT ALL\r\n\r\n"},
        {"unknown method", "BREW /files/x HTTP/1.1\r\nHost: a\r\n\r\n"},
        {"header too long", "GET /script/Date_get.js HTTP/1.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n"},
        {"body over the bound", "POST /users HTTP/1.1\r\nHost: a\r\nContent-Length: 5000\r\n\r\n" + big, 413},
        {"body in chunks", "PUT /files/x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         411},
        {"two lengths",
         "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nContent-Length: 5\r\n\r\nhello", 400},
        {"bad length", "POST /users HTTP/1.1\r\nHost: a\r\nContent-Length: zz\r\n\r\n{}"},
        {"bad JSON", "POST /users HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n{\"a\":"},
        {"JSON not an object", "POST /records HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n[]"},
        {"no such call", "GET /admin/clock HTTP/1.1\r\nHost: a\r\n\r\n"},
        {"wrong method", "DELETE /users HTTP/1.1\r\nHost: a\r\n\r\n"},
    };
    for (const auto& k : cases) {
        int status = status_of(raw_exchange(b.port(), k.bytes));
        EXPECT_GE(status, 400) << k.what;
        EXPECT_LT(status, 500) << k.what;
        if (k.status) {
            EXPECT_EQ(status, k.status) << k.what;
        }
        EXPECT_TRUE(await<DateResult>(c, [&](auto done) { c.date_get(done); }).ok) << "after " << k.what;
    }
}

TEST(HttpServer, ABodyPastTheBoundOrInChunksIsRefusedBeforeItIsSent) {
    Backend b(Via::Http, {.max_request_bytes = 4096});
    // Only the heads go out: the refusal must not wait for a body.
    EXPECT_EQ(
        status_of(raw_exchange(b.port(), "PUT /files/x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n")),
        411);
    EXPECT_EQ(
        status_of(raw_exchange(b.port(), "PUT /files/x HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000000\r\n\r\n")),
        413);
    EXPECT_EQ(status_of(raw_exchange(b.port(), "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n")), 200);
}

const std::string DATE_REQUEST = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";
// A connection from `from` that starts a request and never finishes it (-1 if it could not connect): its head, or
// its body after a whole head, or nothing at all.
using SlowOpener = int (*)(const char* from, int port);
int open_with(const char* from, int port, const std::string& bytes) {
    const int fd = connect_from(from, port);
    if (fd >= 0) ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return fd;
}
int open_slow_head(const char* from, int port) {
    return open_with(from, port, "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nX-Slow: ");
}
int open_slow_body(const char* from, int port) {
    return open_with(from, port, "PUT /files/x HTTP/1.1\r\nHost: a\r\nContent-Length: 60000\r\n\r\nxxxx");
}
int open_silent(const char* from, int port) {
    return connect_from(from, port);
}
struct SlowCase {
    const char* what;
    SlowOpener open;
};
const SlowCase SLOW_REQUESTS[] = {{"a head", open_slow_head}, {"a body", open_slow_body}};

TEST(HttpServer, BodiesBeingReceivedShareABudgetAndOnePastItIsRefusedUntilOthersAreDone) {
    Backend b(Via::Http, {.body_budget_bytes = 300u << 10});
    const auto head = [](std::size_t length) {
        return "PUT /files/x HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: " + std::to_string(length) +
               "\r\n\r\n";
    };
    const std::string body(200u << 10, 'x');
    // The first body's head has come, and its 200 KiB are on their way: a second such body is refused at once.
    const int first = connect_from("127.0.0.2", b.port());
    ASSERT_GE(first, 0);
    ::send(first, head(body.size()).data(), head(body.size()).size(), MSG_NOSIGNAL);
    EXPECT_EQ(status_of(raw_exchange(b.port(), head(body.size()), "127.0.0.3")), 503);
    // Small bodies are not counted.
    EXPECT_EQ(status_of(raw_exchange(b.port(), head(10) + "0123456789", "127.0.0.3")), 401);
    // Once the first has come and its connection is done, the second is let in.
    EXPECT_EQ(status_of(exchange_on(first, body)), 401);
    EXPECT_TRUE(closed_by_server(first));
    ::close(first);
    EXPECT_EQ(status_of(raw_exchange(b.port(), head(body.size()) + body, "127.0.0.3")), 401);
    // A connection kept open gives its share back as soon as its request has been answered.
    const std::string kept =
        "PUT /files/x HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    const int again = connect_from("127.0.0.2", b.port());
    EXPECT_EQ(status_of(exchange_on(again, kept)), 401);
    EXPECT_EQ(status_of(raw_exchange(b.port(), head(body.size()) + body, "127.0.0.3")), 401);
    ::close(again);
}

TEST(HttpServer, BodiesBeingReceivedTake128MiBAtMostByDefault) {
    Backend b(Via::Http);
    // The largest body a call takes: a file.
    const std::size_t largest = ServiceOptions{}.max_file_bytes;
    const std::string head =
        "PUT /files/x HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(largest) + "\r\n\r\n";
    // Forty heads of the largest bodies, from two addresses: those past the budget are refused at once, the others
    // wait for their bodies.
    std::vector<int> heads;
    for (int i = 0; i < 40; ++i) heads.push_back(open_with(i % 2 ? "127.0.0.2" : "127.0.0.3", b.port(), head));
    const int fits = static_cast<int>((128u << 20) / largest);
    const auto refused = [&] {
        return std::count_if(heads.begin(), heads.end(), [](int fd) {
            pollfd p{fd, POLLIN, 0};
            return ::poll(&p, 1, 0) > 0;
        });
    };
    for (int i = 0; i < 100 && refused() < 40 - fits; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(refused(), 40 - fits);
    for (int fd : heads) ::close(fd);
}

TEST(HttpServer, SlowSendersHoldNoWorkerAndConnectionsPastTheBoundsAreClosedAtOnce) {
    // Two workers; three connections an address, ten in all; no deadline falls while the test runs.
    Backend b(Via::Http, {.workers = 2,
                          .connections_per_address = 3,
                          .max_connections = 10,
                          .request_seconds = 120,
                          .read_timeout_seconds = 120});
    std::vector<int> slow;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < 3; ++i) {
            slow.push_back(open_slow_head(from, b.port()));
            ASSERT_GE(slow.back(), 0);
        }
        const int extra = connect_from(from, b.port());
        EXPECT_TRUE(closed_by_server(extra)) << "a fourth connection from " << from;
        ::close(extra);
    }
    // Nine requests still coming, two workers: a prompt one from elsewhere, on the tenth connection, is answered
    // all the same, and the connection kept open; an eleventh is closed.
    const int tenth = connect_from("127.0.0.5", b.port());
    EXPECT_EQ(status_of(exchange_on(tenth, "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n", 10)), 200);
    const int eleventh = connect_from("127.0.0.6", b.port());
    EXPECT_TRUE(closed_by_server(eleventh));
    EXPECT_FALSE(closed_now(tenth));
    ::close(eleventh);
    for (int fd : slow) EXPECT_FALSE(closed_now(fd));
    for (int fd : slow) ::close(fd);
    ::close(tenth);
}

TEST(HttpServer, ThePlayersBehindAProxyShareOnlyTheBoundInAll) {
    // Every player behind the proxy arrives from its address: it may hold more than an address's share, up to the
    // bound in all; any other address keeps its share. A server listening on IPv6 as well sees IPv4 callers as
    // IPv4-mapped addresses, and knows the proxy all the same.
    for (const char* host : {"127.0.0.1", "::"}) {
        SCOPED_TRACE(host);
        Backend b(Via::Http,
                  {.host = host, .connections_per_address = 2, .max_connections = 6, .proxy_address = "127.0.0.7"});
        const std::string kept = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n";
        std::vector<int> open;
        for (int i = 0; i < 5; ++i) {
            open.push_back(connect_from("127.0.0.7", b.port()));
            ASSERT_GE(open.back(), 0);
        }
        EXPECT_EQ(status_of(exchange_on(open.back(), kept, 10)), 200) << "the proxy's fifth connection";
        open.push_back(connect_from("127.0.0.2", b.port()));
        EXPECT_EQ(status_of(exchange_on(open.back(), kept, 10)), 200) << "another address within the bound in all";
        const int past = connect_from("127.0.0.3", b.port());
        EXPECT_TRUE(closed_by_server(past)) << "past the bound in all";
        ::close(past);
        for (int fd : open) EXPECT_FALSE(closed_now(fd));
        for (int fd : open) ::close(fd);
    }
}

TEST(OpenCounts, CountAnIPv6CallerByItsFirst64BitsAndAnIPv4CallerByItsWholeAddress) {
    OpenCounts counts;
    const std::string v6 = counts.add("2001:db8:1:2::5");
    counts.add("2001:db8:1:2:ffff:1:2:3");
    EXPECT_EQ(counts.held("2001:db8:1:2::99"), 2);
    EXPECT_EQ(counts.held("2001:db8:1:3::5"), 0);
    const std::string v4 = counts.add("::ffff:127.0.0.2");
    EXPECT_EQ(counts.held("127.0.0.2"), 1);
    EXPECT_EQ(counts.held("127.0.0.3"), 0);
    counts.remove(v6);
    counts.remove(v4);
    EXPECT_EQ(counts.held("2001:db8:1:2::5"), 1);
    EXPECT_EQ(counts.held("127.0.0.2"), 0);
}

// The CPU time each thread of this process has taken so far, in clock ticks.
std::map<std::string, long> thread_times() {
    std::map<std::string, long> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "stat");
        std::string line;
        std::getline(in, line);
        // The fields after the name, which ends at the last ')', begin with the third; user and system time are
        // the 14th and 15th.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string field;
        long used = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i)
            if (i >= 14) used += std::stol(field);
        times[task.path().filename().string()] = used;
    }
    return times;
}

TEST(HttpServer, WithNoFileLeftForAConnectionTheLoopWaitsWithoutSpinningAndTakesItLater) {
    Backend b(Via::Http);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(b.port()));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(waiting, 0);
    const auto before = thread_times();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Every file the process may open is taken; then comes a connection that the server cannot accept.
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 4096);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int fd; taken.size() < 4096 && (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
    const bool connected = ::connect(waiting, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int fd : taken) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    const auto after = thread_times();
    ASSERT_TRUE(connected);
    long busiest = 0;
    for (const auto& [id, used] : after)
        if (auto at = before.find(id); at != before.end()) busiest = std::max(busiest, used - at->second);
    EXPECT_LT(busiest, ::sysconf(_SC_CLK_TCK) / 4) << "a thread spun while the files were all taken";
    // Once files are free again, the connection is taken up and answered.
    EXPECT_EQ(status_of(exchange_on(waiting, DATE_REQUEST, 10)), 200);
    ::close(waiting);
}

TEST(HttpServer, AnAnswerTakenTooSlowlyIsCutOffAtItsDeadlineAndItsWorkerServesOthers) {
    // The socket keeps taking some of the answer, so only the deadline of the answer as a whole can end it.
    Backend b(Via::Http, {.workers = 1, .answer_seconds = 1, .write_timeout_seconds = 120});
    // An asset far larger than the sockets' buffers.
    const std::size_t size = 32u << 20;
    ASSERT_TRUE(base::files::make_dirs(b.root() + "/pack/Sound"));
    ASSERT_TRUE(base::files::write_atomic(b.root() + "/pack/Sound/big.mp3", std::string(size, 'x')));
    const int small = 64 << 10;
    const int fd = connect_from("127.0.0.2", b.port(), small);
    ASSERT_GE(fd, 0);
    const std::string get = "GET /pack/Sound/big.mp3 HTTP/1.1\r\nHost: a\r\n\r\n";
    ::send(fd, get.data(), get.size(), MSG_NOSIGNAL);
    // The reader takes at most 64 KiB each 50 ms, so that the whole would need half a minute; it reads until the
    // server closes the connection, or a minute has passed.
    std::size_t got = 0;
    bool closed = false;
    std::thread reader([&] {
        std::vector<char> buf(small);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!closed && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n > 0) got += static_cast<std::size_t>(n);
            closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // The one worker is not held by that answer: it answers another meanwhile.
    EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, "127.0.0.3", 10)), 200);
    reader.join();
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_GT(got, 0u);
    EXPECT_LT(got, size);
}

TEST(HttpServer, NothingOverHttpSetsTheClockOrWritesTheStartFile) {
    Backend b(Via::Http);
    b.service().clock().set_fixed(1'700'000'000.0);
    const auto before = base::files::read(b.service().start_file_path());
    ASSERT_TRUE(before);
    const std::string body = "Maint_flag,True\r\n";
    const std::string len = std::to_string(body.size());
    for (const std::string& request : std::vector<std::string>{
             "PUT /files/INI_State.txt HTTP/1.1\r\nHost: a\r\nContent-Length: " + len + "\r\n\r\n" + body,
             "POST /files/INI_State.txt HTTP/1.1\r\nHost: a\r\nContent-Length: " + len + "\r\n\r\n" + body,
             "PUT /files/..%2FINI_State.txt HTTP/1.1\r\nHost: a\r\nContent-Length: " + len + "\r\n\r\n" + body,
             "DELETE /files/INI_State.txt HTTP/1.1\r\nHost: a\r\n\r\n",
             "POST /clock HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}",
             "PUT /script/Date_get.js HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}",
         }) {
        int status = status_of(raw_exchange(b.port(), request));
        EXPECT_GE(status, 400) << request.substr(0, 40);
        EXPECT_LT(status, 500) << request.substr(0, 40);
    }
    EXPECT_EQ(base::files::read(b.service().start_file_path()), before);
    EXPECT_EQ(b.service().clock().now(), 1'700'000'000.0);
}

TEST(HttpServer, ListensOnLoopbackUnlessTold) {
    Backend b(Via::Http);
    EXPECT_EQ(HttpServerOptions{}.host, "127.0.0.1");
    // The kernel's table of listening sockets: local address 127.0.0.1 (0100007F) on our port.
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    bool loopback = false, elsewhere = false;
    char port_hex[8];
    std::snprintf(port_hex, sizeof port_hex, "%04X", b.port());
    while (std::getline(tcp, line)) {
        std::istringstream in(line);
        std::string slot, local, remote, state;
        in >> slot >> local >> remote >> state;
        if (state != "0A" || local.size() < 5 || local.substr(local.size() - 4) != port_hex) continue;
        (local.rfind("0100007F:", 0) == 0 ? loopback : elsewhere) = true;
    }
    EXPECT_TRUE(loopback);
    EXPECT_FALSE(elsewhere);
}

TEST(HttpServer, ARequestThatTricklesInIsCutOffAtItsDeadlineAndAPromptOneIsAnswered) {
    Backend b(Via::Http, {.request_seconds = 1});
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(b.port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A byte every 100 ms keeps every single read in time; the request as a whole is not.
    const std::string head =
        "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    std::size_t sent = 0;
    bool cut = false;
    for (; sent < head.size() && !cut; ++sent) {
        cut = ::send(fd, &head[sent], 1, MSG_NOSIGNAL) <= 0;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) cut = true;  // the server closed it (or answered, which it must not)
    }
    ::close(fd);
    EXPECT_TRUE(cut);
    EXPECT_LT(sent, 25u);  // within about two seconds
    EXPECT_EQ(status_of(raw_exchange(b.port(), "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n")), 200);
}

TEST(HttpServer, NoServerIsANetworkErrorAndAStoppedOneToo) {
    std::string url;
    {
        Backend b(Via::Http);
        url = "http://127.0.0.1:" + std::to_string(b.port());
    }
    Client c = Client::http(url);
    auto r = await<DateResult>(c, [&](auto done) { c.date_get(done); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ErrorCode::Network);
    EXPECT_FALSE(r.message.empty());
}

// A sign-up of `name` over raw HTTP, with `lines` among its head's lines.
std::string sign_up_request(const std::string& name, const std::string& lines) {
    const std::string body = R"({"name":")" + name + R"(","password":"pw-)" + name + "\"}";
    return "POST /users HTTP/1.1\r\nHost: a\r\n" + lines + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// Signs up over raw HTTP and gives the session's token ("" when refused).
std::string raw_sign_up(int port, const std::string& name) {
    const int fd = connect_from("127.0.0.1", port);
    const std::string request = sign_up_request(name, "Connection: close\r\n");
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    bool closed = false;
    const std::string got = read_to_close(fd, closed);
    ::close(fd);
    const std::size_t at = got.find(R"("token":")");
    return at == std::string::npos ? "" : got.substr(at + 9, got.find('"', at + 9) - at - 9);
}

TEST(HttpServer, AHeadThatIsNotPlainHttp11IsRefusedOnceAndItsConnectionClosed) {
    Backend b(Via::Http);
    // Each head is followed by a request that would be answered if any of the refused one were taken as framed.
    const std::string next = "GET /files/INI_State.txt HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::string date = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n";
    const auto len = [](const std::string& body) { return std::to_string(body.size()); };
    const std::string smuggled = next + "\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"a length on a line ended by a bare LF",
         "POST /sessions HTTP/1.1\r\nHost: x\nContent-Length: " + len(smuggled) + "\r\n\r\n" + smuggled},
        {"a request line ended by a bare LF", "GET /script/Date_get.js HTTP/1.1\nHost: a\r\n\r\n" + next},
        // Refused as it comes, not left waiting for a blank line of CR LFs.
        {"a head of bare LFs only", "GET /script/Date_get.js HTTP/1.1\nHost: a\n\n"},
        {"a bare CR", date + "X-A: b\rX-B: c\r\n\r\n" + next},
        // A CR at either end of a value would be lost to the trim that takes its spaces.
        {"a CR before a line's CR LF", date + "X-A: b\r\r\n\r\n" + next},
        {"a CR before a value", date + "X-A:\rb\r\n\r\n" + next},
        {"a space before a colon",
         "POST /sessions HTTP/1.1\r\nHost: a\r\nContent-Length : " + len(smuggled) + "\r\n\r\n" + smuggled},
        {"a folded line", date + "X-A: b\r\n c\r\n\r\n" + next},
        {"a folded length",
         "POST /sessions HTTP/1.1\r\nHost: a\r\nContent-Length:\r\n " + len(smuggled) + "\r\n\r\n" + smuggled},
        {"a NUL in a value", date + std::string("X-A: b\0c\r\n\r\n", 12) + next},
        {"a NUL in the target", std::string("GET /script/Date_get.js\0 HTTP/1.1\r\n\r\n", 37) + next},
        {"another version", "GET /script/Date_get.js HTTP/1.0\r\nHost: a\r\n\r\n" + next},
        {"two spaces in the request line", "GET  /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n" + next},
        {"an empty line before the request", "\r\n" + date + "\r\n" + next},
        {"a broken escape in the target", "GET /files/%zz HTTP/1.1\r\nHost: a\r\n\r\n" + next},
        {"a line without a colon", date + "X-A b\r\n\r\n" + next},
        // Well framed but for one line: had any of them reached a handler, its account would exist.
        {"a sign-up with a bare LF", sign_up_request("bare-lf", "X-A: b\n")},
        {"a sign-up with a bare CR", sign_up_request("bare-cr", "X-A: b\rX-B: c\r\n")},
        {"a sign-up with a CR ending a value", sign_up_request("cr-end", "X-A: b\r\r\n")},
        {"a sign-up with a CR starting a value", sign_up_request("cr-start", "X-A:\rb\r\n")},
        {"a sign-up with a space before a colon", sign_up_request("space", "X-A : b\r\n")},
        {"a sign-up with a folded line", sign_up_request("folded", "X-A: b\r\n c\r\n")},
        {"a sign-up with a NUL", sign_up_request("nul", std::string("X-A: b\0c\r\n", 10))},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const int fd = connect_from("127.0.0.2", b.port());
        ASSERT_GE(fd, 0);
        ::send(fd, k.bytes.data(), k.bytes.size(), MSG_NOSIGNAL);
        bool closed = false;
        const std::string got = read_to_close(fd, closed);
        ::close(fd);
        EXPECT_EQ(status_of(got.substr(0, got.find("\r\n"))), 400) << k.what;
        EXPECT_EQ(answers_in(got), 1) << got;
        EXPECT_TRUE(closed) << k.what;
    }
    for (const char* name : {"bare-lf", "bare-cr", "cr-end", "cr-start", "space", "folded", "nul"})
        EXPECT_NE(raw_sign_up(b.port(), name), "") << name << " was signed up by a refused head";
}

TEST(HttpServer, AnswersSayWhenTheyCloseAndAConnectionServesAHundredRequests) {
    Backend b(Via::Http);
    const int fd = connect_from("127.0.0.2", b.port());
    ASSERT_GE(fd, 0);
    std::string all;
    for (int i = 0; i < 100; ++i) {
        const std::string get = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n";
        ::send(fd, get.data(), get.size(), MSG_NOSIGNAL);
        std::string got;
        char buf[4096];
        while (got.find("}") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) break;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
        }
        ASSERT_EQ(status_of(got.substr(0, got.find("\r\n"))), 200) << "request " << i + 1;
        EXPECT_EQ(got.find("Connection: close") != std::string::npos, i == 99) << "request " << i + 1;
        all += got;
    }
    EXPECT_TRUE(closed_by_server(fd));
    ::close(fd);
    // Nothing promises how long an idle connection is kept: that depends on how full the server is.
    EXPECT_EQ(all.find("Keep-Alive"), std::string::npos);
}

// Everything that comes back for `bytes` sent on a connection of its own from 127.0.0.2, until the server closes it
// or a few seconds pass.
std::string raw_answers(int port, const std::string& bytes) {
    const int fd = connect_from("127.0.0.2", port);
    if (fd < 0) return "";
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    bool closed = false;
    std::string got = read_to_close(fd, closed, 3);
    ::close(fd);
    return got;
}

// The value of the header `name` in the first answer of `answer` ("" when it has none).
std::string header_of(const std::string& answer, const std::string& name) {
    const std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
    const std::size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 4;
    return head.substr(from, head.find("\r\n", from) - from);
}

TEST(HttpServer, HeadIsAnsweredAsGetWithoutItsBodyAndAWrongMethodIsTold) {
    Backend b(Via::Http);
    const std::string date = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n";
    // A HEAD on a kept connection, then a GET: the second answer follows the first's head at once.
    const std::string both = raw_answers(b.port(), "HEAD /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n" + date);
    const std::size_t second = both.find("\r\n\r\n") + 4;
    EXPECT_EQ(status_of(both), 200) << both;
    EXPECT_NE(header_of(both, "Content-Length"), "0");
    EXPECT_EQ(status_of(both.substr(second)), 200) << both;
    EXPECT_EQ(header_of(both.substr(second), "Content-Length"), header_of(both, "Content-Length"));

    struct Case {
        std::string request;
        int status;
        const char* allow;
    };
    const std::vector<Case> cases = {
        {"DELETE /users", 405, "POST"},
        {"HEAD /sessions", 405, "POST"},
        {"PATCH /files/save.json", 405, "GET, HEAD, PUT, DELETE"},
        {"POST /script/Date_get.js", 405, "GET, HEAD"},
        {"GET /records/12", 405, "DELETE"},
        {"BREW /nowhere", 404, ""},
        {"HEAD /nowhere", 404, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.request);
        const std::string got = raw_answers(b.port(), k.request + " HTTP/1.1\r\nHost: a\r\n\r\n" + date);
        EXPECT_EQ(status_of(got), k.status);
        EXPECT_EQ(header_of(got, "Allow"), k.allow);
        if (k.request.starts_with("HEAD")) {
            EXPECT_EQ(got.substr(got.find("\r\n\r\n") + 4), "") << "a body in an answer to HEAD";
        }
    }
    // Refused by its head alone, HEAD gets no body either.
    const std::string refused = raw_answers(b.port(), "HEAD /script/Date_get.js HTTP/1.1\r\n\r\n");
    EXPECT_EQ(status_of(refused), 400);
    EXPECT_NE(header_of(refused, "Content-Length"), "0");
    EXPECT_EQ(refused.substr(refused.find("\r\n\r\n") + 4), "");
}

TEST(HttpServer, ARequestNamesItsHostOnceAndEveryAnswerIsDated) {
    Backend b(Via::Http, {.max_request_bytes = 4096});
    const std::string date = "GET /script/Date_get.js HTTP/1.1\r\n";
    EXPECT_EQ(status_of(raw_exchange(b.port(), date + "\r\n")), 400);
    EXPECT_EQ(status_of(raw_exchange(b.port(), date + "Host: a\r\nHost: b\r\n\r\n")), 400);
    EXPECT_EQ(status_of(raw_exchange(b.port(), date + "host: a\r\n\r\n")), 200);
    // Answered by a worker, refused at the head by the service, and refused by the server itself.
    for (const std::string& request :
         {date + "Host: a\r\n\r\n", std::string("GET /nowhere HTTP/1.1\r\nHost: a\r\n\r\n"),
          std::string("PUT /files/x HTTP/1.1\r\nHost: a\r\nContent-Length: 9999\r\n\r\n"), date + "\r\n"}) {
        SCOPED_TRACE(request);
        const std::string got = raw_answers(b.port(), request);
        ASSERT_NE(status_of(got), 0);
        const std::string value = header_of(got, "Date");
        std::tm tm{};
        std::istringstream in(value);
        in.imbue(std::locale::classic());
        in >> std::get_time(&tm, "%a, %d %b %Y %H:%M:%S GMT");
        ASSERT_FALSE(in.fail()) << value;
        EXPECT_EQ(value.size(), 29u) << value;
        EXPECT_LT(std::abs(static_cast<double>(::timegm(&tm) - std::time(nullptr))), 600.0) << value;
    }
}

TEST(HttpServer, AHeadThatWaitsForAWordGetsContinueWhenAcceptedAndItsRefusalOtherwise) {
    Backend b(Via::Http);
    const std::string body = R"({"name":"nobody","password":"pw"})";
    const std::string head =
        "POST /sessions HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n";
    const int fd = connect_from("127.0.0.2", b.port());
    ASSERT_GE(fd, 0);
    // Only the head goes out: the word comes before the body.
    EXPECT_EQ(exchange_on(fd, head, 10), "HTTP/1.1 100 Continue");
    EXPECT_EQ(status_of(exchange_on(fd, body, 10)), 401);
    ::close(fd);
    // Too large for a log-in, or to no call: the refusal comes in its place.
    for (const std::string& refused :
         {std::string("POST /sessions HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 100000\r\n\r\n"),
          std::string("PUT /nowhere HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 10\r\n\r\n")}) {
        const std::string got = raw_answers(b.port(), refused);
        EXPECT_GE(status_of(got), 400) << got;
        EXPECT_EQ(got.find("100 Continue"), std::string::npos) << got;
    }
}

TEST(HttpServer, ACallsBodyIsBoundedByWhatItTakesAndALargerOneIsRefusedBeforeItIsSent) {
    Backend b(Via::Http);
    // Only the heads go out.
    for (const char* path : {"/sessions", "/users", "/records/query", "/records"}) {
        const std::string head = std::string("POST ") + path +
                                 " HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(1u << 20) + "\r\n\r\n";
        EXPECT_EQ(status_of(raw_exchange(b.port(), head)), 413) << path;
    }
    EXPECT_EQ(
        status_of(raw_exchange(b.port(), "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n")),
        413);
    // A log-in as large as one may be is read and answered.
    const std::string padded = R"({"name":"nobody","password":"pw","pad":")" + std::string(4000, 'x') + "\"}";
    ASSERT_LE(padded.size(), Service::MAX_CREDENTIALS_BYTES);
    EXPECT_EQ(status_of(raw_exchange(b.port(), "POST /sessions HTTP/1.1\r\nHost: a\r\nContent-Length: " +
                                                   std::to_string(padded.size()) + "\r\n\r\n" + padded)),
              401);
}

std::string raw_put(int port, const std::string& token, const std::string& name, const std::string& bytes) {
    const int fd = connect_from("127.0.0.1", port);
    const std::string request = "PUT /files/" + name + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + token +
                                "\r\nConnection: close\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\n\r\n";
    const std::string got = exchange_on(fd, request + bytes, 10);
    ::close(fd);
    return got;
}

TEST(HttpServer, AStoredFileTakenSlowlyComesWholeOrIsCutWhenItChanges) {
    // No deadline but the answer's own falls while the test runs.
    Backend b(Via::Http, {.workers = 1, .request_seconds = 120, .read_timeout_seconds = 120});
    const std::string token = raw_sign_up(b.port(), "reader");
    ASSERT_FALSE(token.empty());
    std::string bytes(4u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
    ASSERT_EQ(status_of(raw_put(b.port(), token, "save.dat", bytes)), 200);
    const std::string get = "GET /files/save.dat HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + token + "\r\n";
    const std::string get_closing = get + "Connection: close\r\n\r\n", get_kept = get + "\r\n";
    const auto body_of = [](const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); };

    // Two slow readers: neither holds the one worker, and the first is sent the file whole and as it was.
    const int whole = connect_from("127.0.0.2", b.port(), 4096);
    const int changed = connect_from("127.0.0.3", b.port(), 4096);
    ASSERT_GE(whole, 0);
    ASSERT_GE(changed, 0);
    ::send(whole, get_closing.data(), get_closing.size(), MSG_NOSIGNAL);
    ::send(changed, get_kept.data(), get_kept.size(), MSG_NOSIGNAL);
    std::string start;
    char buf[4096];
    while (start.size() < 64u << 10) {
        pollfd p{changed, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = ::recv(changed, buf, sizeof buf, 0);
        if (n <= 0) break;
        start.append(buf, static_cast<std::size_t>(n));
    }
    ASSERT_EQ(status_of(start.substr(0, start.find("\r\n"))), 200);
    EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, "127.0.0.4", 10)), 200) << "while two answers go out";

    bool closed = false;
    const std::string got_whole = read_to_close(whole, closed, 30);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(body_of(got_whole) == bytes) << "the first reader's file differs";
    // The second reader's file is written again meanwhile: the rest of its answer is not the new file's, and its
    // connection, which would have been kept, is closed, so that the short answer cannot pass for whole.
    std::string other = bytes;
    std::reverse(other.begin(), other.end());
    ASSERT_EQ(status_of(raw_put(b.port(), token, "save.dat", other)), 200);
    const std::string got_changed = body_of(start + read_to_close(changed, closed, 20));
    EXPECT_TRUE(closed);
    EXPECT_LT(got_changed.size(), bytes.size()) << "a changed file was sent to the end";
    EXPECT_TRUE(bytes.compare(0, got_changed.size(), got_changed) == 0) << "the new file's bytes were sent";
    ::close(whole);
    ::close(changed);
}

TEST(HttpServer, AnAnswerBeingTakenHoldsNoWorker) {
    Backend b(Via::Http, {.workers = 1});
    ASSERT_TRUE(base::files::make_dirs(b.root() + "/pack/Sound"));
    ASSERT_TRUE(base::files::write_atomic(b.root() + "/pack/Sound/big.mp3", std::string(32u << 20, 'x')));
    // A reader that takes nothing of a file far larger than the sockets' buffers.
    const int fd = connect_from("127.0.0.2", b.port(), 4096);
    ASSERT_GE(fd, 0);
    const std::string get = "GET /pack/Sound/big.mp3 HTTP/1.1\r\nHost: a\r\n\r\n";
    ::send(fd, get.data(), get.size(), MSG_NOSIGNAL);
    EXPECT_EQ(status_of(exchange_on(fd, "", 10)), 200);
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"})
        EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, from, 10)), 200) << from;
    EXPECT_FALSE(closed_now(fd));
    ::close(fd);
}

TEST(HttpServer, WhenTheWorkersAndTheirQueueAreFullARequestIsRefusedAsBusy) {
    // One worker and one place in its queue, both held by clock calls that go unanswered.
    Backend b(Via::Http, {.workers = 1});
    b.service().faults().silence(CallKind::Time);
    std::vector<int> held;
    for (const char* from : {"127.0.0.2", "127.0.0.3"}) {
        held.push_back(connect_from(from, b.port()));
        ASSERT_GE(held.back(), 0);
        ::send(held.back(), DATE_REQUEST.data(), DATE_REQUEST.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // taken up before the next comes
    }
    EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, "127.0.0.4", 10)), 503);
    b.service().faults().clear();
    for (int fd : held) ::close(fd);
}

TEST(HttpServer, AtTheBoundTheRequestLongestUnfinishedGivesWayToAnAddressHoldingFewer) {
    for (const auto& k : SLOW_REQUESTS) {
        SCOPED_TRACE(k.what);
        Backend b(Via::Http, {.max_connections = 4,
                              .give_way_seconds = 0,
                              .request_seconds = 120,
                              .read_timeout_seconds = 120,
                              .pressed_head_seconds = 120});
        std::vector<int> slow;
        for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.3"}) {
            slow.push_back(k.open(from, b.port()));
            ASSERT_GE(slow.back(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::string get = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n";
        const int answered = connect_from("127.0.0.5", b.port());
        EXPECT_EQ(status_of(exchange_on(answered, get, 10)), 200);
        // The bound is reached. An address that already holds the most gains nothing by coming again.
        const int again = connect_from("127.0.0.2", b.port());
        EXPECT_TRUE(closed_by_server(again));
        ::close(again);
        for (int fd : slow) EXPECT_FALSE(closed_now(fd));
        // Each new player is let in and answered, and the oldest unfinished request gives way each time.
        std::vector<int> players;
        for (const char* from : {"127.0.0.9", "127.0.0.10"}) {
            players.push_back(connect_from(from, b.port()));
            EXPECT_EQ(status_of(exchange_on(players.back(), get, 10)), 200) << from;
        }
        EXPECT_TRUE(closed_by_server(slow[0]));
        EXPECT_TRUE(closed_by_server(slow[1]));
        EXPECT_FALSE(closed_now(slow[2]));
        EXPECT_FALSE(closed_now(answered));
        for (int fd : slow) ::close(fd);
        for (int fd : players) ::close(fd);
        ::close(answered);
    }
}

TEST(HttpServer, AtTheBoundNothingGivesWayBeforeItHasWaited) {
    Backend b(Via::Http, {.max_connections = 3, .give_way_seconds = 3600});
    ASSERT_TRUE(base::files::make_dirs(b.root() + "/pack/Sound"));
    ASSERT_TRUE(base::files::write_atomic(b.root() + "/pack/Sound/big.mp3", std::string(32u << 20, 'x')));
    // One address holds every place: an answer its reader does not take, a head and a body that do not come whole.
    const int stalled = connect_from("127.0.0.2", b.port(), 4096);
    ASSERT_GE(stalled, 0);
    EXPECT_EQ(status_of(exchange_on(stalled, "GET /pack/Sound/big.mp3 HTTP/1.1\r\nHost: a\r\n\r\n", 10)), 200);
    std::vector<int> held = {stalled};
    for (const auto& k : SLOW_REQUESTS) held.push_back(k.open("127.0.0.2", b.port()));
    const int player = connect_from("127.0.0.5", b.port());
    EXPECT_TRUE(closed_by_server(player));
    for (int fd : held) EXPECT_FALSE(closed_now(fd));
    for (int fd : held) ::close(fd);
    ::close(player);
}

TEST(HttpServer, AtTheBoundTheAnswerLongestNotTakenGivesWayToAnAddressHoldingFewer) {
    Backend b(Via::Http,
              {.max_connections = 3, .give_way_seconds = 0, .answer_seconds = 120, .write_timeout_seconds = 120});
    ASSERT_TRUE(base::files::make_dirs(b.root() + "/pack/Sound"));
    ASSERT_TRUE(base::files::write_atomic(b.root() + "/pack/Sound/big.mp3", std::string(32u << 20, 'x')));
    // Every place holds an answer far larger than the sockets' buffers that its reader does not take.
    const std::string get_big = "GET /pack/Sound/big.mp3 HTTP/1.1\r\nHost: a\r\n\r\n";
    std::vector<int> stalled;
    for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.3"}) {
        stalled.push_back(connect_from(from, b.port(), 4096));
        ASSERT_GE(stalled.back(), 0);
        ::send(stalled.back(), get_big.data(), get_big.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string get = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\n\r\n";
    // A player from elsewhere is let in in place of the longest stalled answer of the address that holds the most.
    const int player = connect_from("127.0.0.5", b.port());
    EXPECT_EQ(status_of(exchange_on(player, get, 10)), 200);
    EXPECT_TRUE(closed_by_server(stalled[0]));
    EXPECT_FALSE(closed_now(stalled[1]));
    EXPECT_FALSE(closed_now(stalled[2]));
    // Now every address holds one: a newcomer takes no one's place.
    const int again = connect_from("127.0.0.2", b.port());
    EXPECT_TRUE(closed_by_server(again));
    EXPECT_FALSE(closed_now(stalled[1]));
    EXPECT_FALSE(closed_now(stalled[2]));
    EXPECT_FALSE(closed_now(player));
    for (int fd : stalled) ::close(fd);
    ::close(again);
    ::close(player);
}

TEST(HttpServer, WithTheServerNearlyFullARequestGetsLessTime) {
    // A head, and a body of 60000 bytes after its head, must come whole within a second or two; a connection that
    // sends nothing is closed after a second.
    const SlowCase cases[] = {SLOW_REQUESTS[0], SLOW_REQUESTS[1], {"nothing", open_silent}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Backend b(
            Via::Http,
            {.max_connections = 8, .request_seconds = 120, .read_timeout_seconds = 120, .pressed_head_seconds = 1});
        // Five of eight places: each keeps the time a request has.
        std::vector<int> slow;
        for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"})
            slow.push_back(k.open(from, b.port()));
        EXPECT_FALSE(closed_by_server(slow[0], 1.5));
        // A sixth takes three quarters of the places: those that have been coming too long are cut.
        const int sixth = k.open("127.0.0.7", b.port());
        for (int fd : slow) EXPECT_TRUE(closed_by_server(fd, 5));
        for (int fd : slow) ::close(fd);
        ::close(sixth);
        EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, "127.0.0.8", 10)), 200);
    }
}

}  // namespace
}  // namespace backend_test
