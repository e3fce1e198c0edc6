#include "backend/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "backend/service.h"
#include "base/strings.h"

namespace backend {

namespace {

using Clock = std::chrono::steady_clock;

// The request line and headers together may have this many bytes.
constexpr std::size_t MAX_HEAD_BYTES = 64u << 10;
// Bodies up to this size are left out of the body budget: the connections are bounded, and so is what they hold.
constexpr std::size_t SMALL_BODY_BYTES = 64u << 10;
constexpr int REQUESTS_PER_CONNECTION = 100;
// A refused connection is read this long more, what comes being dropped, so that a reset does not swallow the
// refusal before the client has read it.
constexpr std::chrono::seconds LINGER{2};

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

// What the head of a request (its line and headers) tells: its size once it has come whole, the length its body
// states, or why it is refused.
struct Head {
    std::size_t size = 0;  // 0 until the blank line has come
    std::size_t body = 0;
    int refusal = 0;  // an HTTP status
    const char* reason = "";
};

Head refused(int status, const char* reason) {
    return {.refusal = status, .reason = reason};
}

// Reads the head at the front of `bytes`; the first `scanned` bytes are known to hold no blank line, and are
// not searched again. The body's framing is decided here, for the parser behind sees only the bytes given to it.
Head read_head(std::string_view bytes, std::size_t& scanned, std::size_t max_body) {
    const std::size_t end = bytes.find("\r\n\r\n", scanned < 3 ? 0 : scanned - 3);
    if (end == std::string_view::npos || end + 4 > MAX_HEAD_BYTES) {
        scanned = bytes.size();
        return bytes.size() > MAX_HEAD_BYTES ? refused(431, "headers too large") : Head{};
    }
    std::optional<std::size_t> length;
    std::size_t at = bytes.find("\r\n");  // past the request line
    while (at < end) {
        const std::size_t next = bytes.find("\r\n", at + 2);
        const std::string_view line = bytes.substr(at + 2, next - at - 2);
        at = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = base::to_lower_ascii(line.substr(0, colon));
        const std::string_view value = base::trim(line.substr(colon + 1));
        if (name == "transfer-encoding") return refused(411, "a body must state its length");
        if (name != "content-length") continue;
        if (value.empty() || value.size() > 18 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return refused(400, "bad length");
        const std::size_t n = std::stoull(std::string(value));
        if (length && *length != n) return refused(400, "two lengths");
        length = n;
    }
    if (length.value_or(0) > max_body) return refused(413, "request too large");
    return {.size = end + 4, .body = length.value_or(0)};
}

// A refusal sent by the server itself, after which it closes the connection.
std::string refusal(int status, const char* reason) {
    const char* text = status == 411   ? "Length Required"
                       : status == 413 ? "Payload Too Large"
                       : status == 431 ? "Request Header Fields Too Large"
                       : status == 503 ? "Service Unavailable"
                                       : "Bad Request";
    const char* code = status == 413 ? "TooLarge" : status == 503 ? "Unavailable" : "BadRequest";
    const std::string body = std::string(R"({"code":")") + code + R"(","message":")" + reason + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + text +
           "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// One open connection: the bytes that have come of its next request, and until when it may take.
struct Pending {
    int fd = -1;
    std::string address;
    std::string in;
    Clock::time_point deadline;
    std::size_t scanned = 0;   // of `in`, searched for the end of the head
    std::size_t whole = 0;     // the request's size, head and body, once its head has come
    std::size_t reserved = 0;  // of the body budget
    bool refused = false;      // a refusal went out; what still comes is dropped
    // While a worker has it:
    std::string request;
    int served = 0;
    bool close = false;
};

// One whole request as the parser reads it, and the answer written to the socket: each write waits at most the
// write timeout, all of them together end at the answer's deadline, and both end when the server stops.
class Exchange : public httplib::Stream {
public:
    Exchange(int sock, std::string_view request, const HttpServerOptions& o, const std::atomic<bool>& stopping)
        : sock_(sock),
          request_(request),
          write_wait_(std::chrono::seconds(o.write_timeout_seconds)),
          answer_time_(std::chrono::seconds(o.answer_seconds)),
          stopping_(stopping) {}

    bool is_readable() const override { return at_ < request_.size(); }
    bool is_writable() const override {
        if (answer_deadline_ == Clock::time_point::max()) answer_deadline_ = Clock::now() + answer_time_;
        const auto until = std::min(answer_deadline_, Clock::now() + write_wait_);
        for (;;) {
            if (stopping_) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{sock_, POLLOUT, 0};
            const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
    }

    // The request's bytes, then the end: nothing past them is the parser's.
    ssize_t read(char* ptr, size_t size) override {
        const std::size_t n = std::min(size, request_.size() - at_);
        std::memcpy(ptr, request_.data() + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        for (;;) {
            if (!is_writable()) return -1;
            const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address_of(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address_of(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    int sock_;
    std::string_view request_;
    std::size_t at_ = 0;
    Clock::duration write_wait_;
    Clock::duration answer_time_;
    mutable Clock::time_point answer_deadline_ = Clock::time_point::max();
    const std::atomic<bool>& stopping_;
};

// The HTTP server with connections of its own. One watcher thread accepts them and reads each until its request
// has come whole, so that a slow sender holds no more than a socket and its bytes; then a worker parses and
// answers it and hands the connection back for the next request.
class Server : public httplib::Server {
public:
    explicit Server(const HttpServerOptions& o) : options_(o) {}
    ~Server() override { halt(); }

    // The listening socket is made with a queue of five; connections beyond it wait a second to be let in. A
    // second listen on the bound socket lengthens the queue.
    void run() {
        ::listen(svr_sock_, SOMAXCONN);
        ::fcntl(svr_sock_, F_SETFL, ::fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        for (int i = 0; i < std::max(1, options_.workers); ++i) workers_.emplace_back([this] { work(); });
        watcher_ = std::thread([this] { watch(); });
    }

    void halt() {
        stopping_ = true;
        wake();
        ready_changed_.notify_all();
        if (watcher_.joinable()) watcher_.join();
        for (auto& w : workers_) w.join();
        workers_.clear();
        for (auto& p : ready_) drop(p);
        for (auto& p : back_) drop(p);
        ready_.clear();
        back_.clear();
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_.exchange(INVALID_SOCKET));
        if (wake_ >= 0) ::close(wake_);
        wake_ = -1;
    }

private:
    using Slot = std::unique_ptr<Pending>;

    void wake() {
        if (wake_ < 0) return;
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
    }

    void watch() {
        std::vector<pollfd> fds;
        std::vector<char> buffer(64u << 10);
        auto accept_after = Clock::now();
        while (!stopping_) {
            take_back();
            const auto now = Clock::now();
            for (auto& p : pending_)
                if (p && now >= p->deadline) drop(p);
            std::erase_if(pending_, [](const Slot& p) { return !p; });
            const std::size_t polled = pending_.size();
            fds.clear();
            fds.push_back({wake_, POLLIN, 0});
            // Past the file limit, accepting waits a little instead of spinning.
            fds.push_back({now >= accept_after ? int(svr_sock_) : -1, POLLIN, 0});
            for (auto& p : pending_) fds.push_back({p->fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 100) < 0) continue;
            if (fds[0].revents) {
                std::uint64_t n;
                [[maybe_unused]] auto r = ::read(wake_, &n, sizeof n);
            }
            if (fds[1].revents && !accept_all()) accept_after = Clock::now() + std::chrono::milliseconds(100);
            for (std::size_t i = 0; i < polled; ++i)
                if (fds[i + 2].revents) receive(pending_[i], buffer);
        }
        for (auto& p : pending_) drop(p);
        pending_.clear();
    }

    // False when the process has no file left for a new connection.
    bool accept_all() {
        for (;;) {
            const int fd = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM;
            auto p = std::make_unique<Pending>();
            int port = 0;
            address_of(fd, true, p->address, port);
            const auto at = open_.find(p->address);
            if (open_total_ >= options_.max_connections ||
                (at != open_.end() && at->second >= options_.connections_per_address)) {
                ::close(fd);
                continue;
            }
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            ++open_[p->address];
            ++open_total_;
            p->fd = fd;
            p->deadline = Clock::now() + std::chrono::seconds(options_.read_timeout_seconds);
            pending_.push_back(std::move(p));
        }
    }

    void receive(Slot& p, std::vector<char>& buffer) {
        const ssize_t n = ::recv(p->fd, buffer.data(), buffer.size(), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (n <= 0) return drop(p);
        if (p->refused) return;
        if (p->in.empty()) p->deadline = Clock::now() + std::chrono::seconds(options_.request_seconds);
        p->in.append(buffer.data(), static_cast<std::size_t>(n));
        advance(p);
    }

    // Frames the request that has come so far, and gives it to a worker once it is whole.
    void advance(Slot& p) {
        if (p->whole == 0) {
            const Head head = read_head(p->in, p->scanned, options_.max_request_bytes);
            if (head.refusal) return refuse(p, head.refusal, head.reason);
            if (head.size == 0) return;
            if (head.body > SMALL_BODY_BYTES) {
                if (reserved_ + head.body > options_.body_budget_bytes) return refuse(p, 503, "the server is busy");
                reserved_ += head.body;
                p->reserved = head.body;
            }
            p->whole = head.size + head.body;
            p->in.reserve(p->whole);
        }
        if (p->in.size() < p->whole) return;
        {
            std::lock_guard lock(mutex_);
            if (busy_ + ready_.size() < 2 * static_cast<std::size_t>(std::max(1, options_.workers))) {
                p->request.swap(p->in);
                p->in.assign(p->request, p->whole);
                p->request.resize(p->whole);
                ready_.push_back(std::move(p));
            }
        }
        if (!p) return ready_changed_.notify_one();
        refuse(p, 503, "the server is busy");
    }

    // Connections that workers are done with: closed, or watched again for their next request.
    void take_back() {
        std::vector<Slot> back;
        {
            std::lock_guard lock(mutex_);
            back.swap(back_);
        }
        for (auto& p : back) {
            release(*p);
            if (p->close) {
                drop(p);
                continue;
            }
            p->scanned = p->whole = 0;
            p->deadline = Clock::now() + std::chrono::seconds(p->in.empty() ? options_.read_timeout_seconds
                                                                            : options_.request_seconds);
            auto& slot = pending_.emplace_back(std::move(p));
            if (!slot->in.empty()) advance(slot);
        }
    }

    void work() {
        for (;;) {
            Slot p;
            {
                std::unique_lock lock(mutex_);
                ready_changed_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
                if (stopping_) return;
                p = std::move(ready_.front());
                ready_.pop_front();
                ++busy_;
            }
            const bool last = ++p->served >= REQUESTS_PER_CONNECTION;
            bool closed = false;
            {
                Exchange exchange(p->fd, p->request, options_, stopping_);
                p->close = !process_request(exchange, last, closed, nullptr) || closed || last;
            }
            p->request = {};
            {
                std::lock_guard lock(mutex_);
                --busy_;
                back_.push_back(std::move(p));
            }
            wake();
        }
    }

    void refuse(Slot& p, int status, const char* reason) {
        const std::string text = refusal(status, reason);
        ::send(p->fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(p->fd, SHUT_WR);
        release(*p);
        p->in = {};
        p->refused = true;
        p->deadline = Clock::now() + LINGER;
    }

    void release(Pending& p) {
        reserved_ -= p.reserved;
        p.reserved = 0;
    }

    void drop(Slot& p) {
        if (!p) return;
        release(*p);
        ::close(p->fd);
        if (auto at = open_.find(p->address); at != open_.end() && --at->second <= 0) open_.erase(at);
        --open_total_;
        p.reset();
    }

    const HttpServerOptions& options_;
    std::atomic<bool> stopping_ = false;
    int wake_ = -1;
    std::thread watcher_;
    std::vector<std::thread> workers_;
    // The watcher's own.
    std::vector<Slot> pending_;
    std::map<std::string, int> open_;
    int open_total_ = 0;
    std::size_t reserved_ = 0;
    // Shared with the workers.
    std::mutex mutex_;
    std::condition_variable ready_changed_;
    std::deque<Slot> ready_;
    std::vector<Slot> back_;
    std::size_t busy_ = 0;
};

}  // namespace

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    Server server{options};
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
    impl_->server.run();
    return true;
}

void HttpServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->quiet.notify_all();
    impl_->server.halt();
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
