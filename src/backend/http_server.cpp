#include "backend/http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <thread>

#include "backend/service.h"
#include "base/log.h"
#include "base/strings.h"

namespace backend {

namespace {

using Clock = std::chrono::steady_clock;

// "ip" and port of either end of a socket.
void address_of(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ip.clear();
    port = 0;
    if ((peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
              : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len)) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        port = ntohs(a->sin6_port);
    }
    ip = text;
}

// One accepted connection as the request parser reads it: buffered reads that give up at the request's deadline
// or after a read timeout, writes that give up after a write timeout, and both when the server stops.
class Connection : public httplib::Stream {
public:
    Connection(int sock, const HttpServerOptions& o, std::function<bool()> stopping)
        : sock_(sock),
          read_wait_(std::chrono::seconds(o.read_timeout_seconds)),
          write_wait_(std::chrono::seconds(o.write_timeout_seconds)),
          request_time_(std::chrono::seconds(o.request_seconds)),
          stopping_(std::move(stopping)) {}

    // Waits up to `idle` for the next request's first byte; its deadline starts then.
    bool next_request(std::chrono::milliseconds idle) {
        if (held_ == 0 && !wait(POLLIN, Clock::now() + idle)) return false;
        deadline_ = Clock::now() + request_time_;
        return true;
    }

    bool is_readable() const override { return held_ > 0 || wait(POLLIN, read_until()); }
    bool is_writable() const override { return wait(POLLOUT, Clock::now() + write_wait_); }

    ssize_t read(char* ptr, size_t size) override {
        if (held_ == 0) {
            if (!wait(POLLIN, read_until())) return -1;
            const ssize_t n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            if (n <= 0) return n;
            at_ = 0;
            held_ = static_cast<std::size_t>(n);
        }
        const std::size_t n = std::min(size, held_);
        std::memcpy(ptr, buffer_ + at_, n);
        at_ += n;
        held_ -= n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address_of(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address_of(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    Clock::time_point read_until() const { return std::min(deadline_, Clock::now() + read_wait_); }

    // Polls in short steps, so that a stop of the server is noticed.
    bool wait(short events, Clock::time_point until) const {
        for (;;) {
            if (stopping_()) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{sock_, events, 0};
            const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
    }

    int sock_;
    Clock::duration read_wait_;
    Clock::duration write_wait_;
    Clock::duration request_time_;
    std::function<bool()> stopping_;
    Clock::time_point deadline_ = Clock::time_point::max();
    char buffer_[4096];
    std::size_t at_ = 0;
    std::size_t held_ = 0;
};

// The HTTP server with connections of its own: each is read through `Connection`, and an address past its share of
// the workers has its further connections closed at once.
class Server : public httplib::Server {
public:
    explicit Server(const HttpServerOptions& o) : options_(o) {
        new_task_queue = [n = static_cast<std::size_t>(std::max(1, o.workers))] { return new httplib::ThreadPool(n); };
        set_read_timeout(o.read_timeout_seconds);
        set_write_timeout(o.write_timeout_seconds);
    }

    // The listening socket is made with a queue of five; connections beyond it wait a second to be let in. A
    // second listen on the bound socket lengthens the queue.
    void lengthen_queue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    static constexpr int REQUESTS_PER_CONNECTION = 5;
    // An idle connection holds a worker, and a stop waits for it: it waits this long for its next request.
    static constexpr std::chrono::milliseconds IDLE{1000};

    bool process_and_close_socket(socket_t sock) override {
        std::string address;
        int port = 0;
        address_of(sock, true, address, port);
        bool ok = false;
        if (admit(address)) {
            Connection connection(sock, options_, [this] { return svr_sock_ == INVALID_SOCKET; });
            for (int left = REQUESTS_PER_CONNECTION; left > 0 && connection.next_request(IDLE); --left) {
                bool closed = false;
                ok = process_request(connection, left == 1, closed, nullptr);
                if (!ok || closed) break;
            }
            release(address);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    bool admit(const std::string& address) {
        std::lock_guard lock(mutex_);
        int& open = open_[address];
        if (open >= options_.connections_per_address) return false;
        ++open;
        return true;
    }
    void release(const std::string& address) {
        std::lock_guard lock(mutex_);
        if (--open_[address] <= 0) open_.erase(address);
    }

    const HttpServerOptions& options_;
    std::mutex mutex_;
    std::map<std::string, int> open_;
};

}  // namespace

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    Server server{options};
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable quiet;  // wakes handlers held silent
    bool stopping = false;

    Impl(Service& s, HttpServerOptions o) : service(s), options(std::move(o)) {}

    static std::optional<Method> method_of(const std::string& m) {
        if (m == "GET") return Method::Get;
        if (m == "POST") return Method::Post;
        if (m == "PUT") return Method::Put;
        if (m == "DELETE") return Method::Delete;
        return std::nullopt;
    }

    void answer(const httplib::Request& req, httplib::Response& res) {
        auto method = method_of(req.method);
        if (!method) {
            res.status = 405;
            res.set_content(R"({"code":"BadRequest","message":"method not allowed"})", "application/json");
            return;
        }
        Request request;
        request.method = *method;
        request.path = req.path;
        request.body = req.body;
        request.peer = req.remote_addr;
        request.forwarded = req.get_header_value("X-Real-IP");
        const std::string auth = req.get_header_value("Authorization");
        if (base::starts_with(auth, "Bearer ")) request.token = auth.substr(7);
        Response response = service.handle(request);
        if (response.silent) {
            // Hold the connection without a word until the client gives up or the server stops.
            std::unique_lock lock(mutex);
            quiet.wait_for(lock, std::chrono::seconds(60), [this] { return stopping; });
            res.status = 503;
            return;
        }
        res.status = response.status;
        res.set_content(response.body, response.content_type.c_str());
    }
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {
    auto& s = impl_->server;
    s.set_payload_max_length(impl_->options.max_request_bytes);
    s.set_tcp_nodelay(true);
    // One route for every path (line breaks included); the service does the routing.
    const std::string every = R"([\s\S]*)";
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->answer(req, res); };
    s.Get(every, handler);
    s.Post(every, handler);
    s.Put(every, handler);
    s.Delete(every, handler);
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
        res.status = 500;
        res.set_content(R"({"code":"Server","message":"internal error"})", "application/json");
    });
}

HttpServer::~HttpServer() {
    stop();
}

bool HttpServer::start(std::string* error) {
    auto& o = impl_->options;
    int port = o.port == 0 ? impl_->server.bind_to_any_port(o.host) : o.port;
    if (o.port != 0 && !impl_->server.bind_to_port(o.host, o.port)) port = -1;
    if (port <= 0) {
        if (error) *error = "cannot listen on " + o.host + ":" + std::to_string(o.port);
        return false;
    }
    impl_->port = port;
    impl_->server.lengthen_queue();
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop that came before the loop ran would leave it running for ever.
    for (int i = 0; i < 2000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void HttpServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->quiet.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int HttpServer::port() const {
    return impl_->port;
}

std::string HttpServer::base_url() const {
    std::string host = impl_->options.host;
    if (host == "0.0.0.0") host = "127.0.0.1";
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(impl_->port);
}

}  // namespace backend
