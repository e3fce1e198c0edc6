// A service in a temporary folder, reached through either transport, with a client on a clock of the test's own.
#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "backend/client.h"
#include "backend/http_server.h"
#include "backend/service.h"
#include "source_tree.h"

namespace backend_test {

using namespace backend;

enum class Via { Local, Http };

inline std::string temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "virelle_backend_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

using test_support::source_dir;

class Backend {
public:
    explicit Backend(Via via, HttpServerOptions http = {}) : via_(via), root_(temp_folder()), http_(std::move(http)) {
        open(http_.port);
    }
    ~Backend() {
        server_.reset();
        service_.reset();
        std::error_code ec;
        if (owns_root_) std::filesystem::remove_all(root_, ec);
    }

    ServiceOptions service_options() const {
        return {.folder = root_ + "/data/backend",
                .default_start_file = source_dir() + "/resources/INI_State.txt",
                .pack_folder = root_ + "/pack",
                .password_iterations = 1000};
    }

    // Stops and starts the service on the same folder (and port), as a restart of the server would.
    void restart() {
        int port = server_ ? server_->port() : 0;
        server_.reset();
        service_.reset();
        open(port);
    }

    Client client(const std::string& state_dir = {}) {
        ClientOptions o{.state_dir = state_dir, .clock = [this] { return now; }};
        if (via_ == Via::Local) return Client::local(*service_, o);
        return Client::http(server_->base_url(), o);
    }

    Service& service() { return *service_; }
    int port() const { return server_ ? server_->port() : 0; }
    const std::string& root() const { return root_; }
    Via via() const { return via_; }
    double now = 1000.0;  // the clients' clock

private:
    void open(int port = 0) {
        service_ = std::make_unique<Service>(service_options());
        if (via_ == Via::Http) {
            HttpServerOptions o = http_;
            o.port = port;
            server_ = std::make_unique<HttpServer>(*service_, o);
            std::string error;
            if (!server_->start(&error)) throw std::runtime_error(error);
        }
    }

    Via via_;
    std::string root_;
    bool owns_root_ = true;
    HttpServerOptions http_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpServer> server_;
};

// Polls until `done` holds, for at most a few seconds of real time.
inline bool poll_until(Client& client, const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.poll();
        if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Issues one call and waits for its answer.
template <class R>
R await(Client& client, const std::function<void(std::function<void(const R&)>)>& issue) {
    std::optional<R> got;
    issue([&](const R& r) { got = r; });
    EXPECT_FALSE(got.has_value()) << "answered inside the call";
    EXPECT_TRUE(poll_until(client, [&] { return got.has_value(); })) << "no answer";
    return got.value_or(R{});
}

// A loopback socket to `port` on 127.0.0.1 from the source address `from` (any of 127.0.0.0/8, standing for other
// hosts), or -1; a receive window above 0 is set before it connects.
inline int connect_from(const char* from, int port, int receive_window = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receive_window > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_window, sizeof receive_window);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the server closes `fd` within a few seconds, dropping whatever it sends first.
inline bool closed_by_server(int fd, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buf[4096];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
    return false;
}

// Whether the server has closed `fd` by now, without waiting.
inline bool closed_now(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte;
    return ::poll(&p, 1, 0) > 0 && ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) <= 0;
}

}  // namespace backend_test
