// What only the HTTP side has: malformed and oversized requests, the listening address, and no way in to the clock
// or the start-up file.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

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
}

const std::string DATE_REQUEST = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";

TEST(HttpServer, SlowSendersHoldNoWorkerAndConnectionsPastTheBoundsAreClosedAtOnce) {
    // Two workers; three connections an address, ten in all; no deadline falls while the test runs.
    Backend b(Via::Http, {.workers = 2,
                          .connections_per_address = 3,
                          .max_connections = 10,
                          .request_seconds = 120,
                          .read_timeout_seconds = 120});
    const std::string head = "GET /script/Date_get.js HTTP/1.1\r\nHost: a\r\nX-Slow: ";
    std::vector<int> slow;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < 3; ++i) {
            const int fd = connect_from(from, b.port());
            ASSERT_GE(fd, 0);
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            slow.push_back(fd);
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

TEST(HttpServer, AnAnswerTakenTooSlowlyIsCutOffAtItsDeadlineAndItsWorkerServesOthers) {
    Backend b(Via::Http, {.workers = 1, .answer_seconds = 1});
    // An asset far larger than the sockets' buffers.
    const std::size_t size = 32u << 20;
    ASSERT_TRUE(base::files::make_dirs(b.root() + "/pack/Sound"));
    ASSERT_TRUE(base::files::write_atomic(b.root() + "/pack/Sound/big.mp3", std::string(size, 'x')));
    const int fd = connect_from("127.0.0.2", b.port());
    ASSERT_GE(fd, 0);
    const int small = 64 << 10;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const std::string get = "GET /pack/Sound/big.mp3 HTTP/1.1\r\nHost: a\r\n\r\n";
    ::send(fd, get.data(), get.size(), MSG_NOSIGNAL);
    // The reader takes the answer steadily, slowly enough to need half a minute for it.
    std::atomic<bool> reading = true;
    std::atomic<std::size_t> got = 0;
    std::thread reader([&] {
        std::vector<char> buf(small);
        for (int i = 0; reading && i < 600; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN)) break;
            if (n > 0) got += static_cast<std::size_t>(n);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // The one worker is taken by that answer until its deadline; then it answers another.
    EXPECT_EQ(status_of(raw_exchange(b.port(), DATE_REQUEST, "127.0.0.3", 10)), 200);
    reading = false;
    reader.join();
    ::close(fd);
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

}  // namespace
}  // namespace backend_test
