#include "backend/http_server.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/addresses.h"
#include "backend/http_head.h"
#include "backend/service.h"
#include "base/log.h"
#include "base/strings.h"

namespace backend {

namespace {

using Clock = std::chrono::steady_clock;

// The request line and headers together may have this many bytes.
constexpr std::size_t MAX_HEAD_BYTES = 64u << 10;
// Bodies up to this size are left out of the body budget: the connections are bounded, and so is what they hold.
constexpr std::size_t SMALL_BODY_BYTES = 64u << 10;
constexpr int REQUESTS_PER_CONNECTION = 100;
// A connection that is done is read this long more, what comes being dropped, so that a reset does not swallow
// its last answer before the client has read it.
constexpr std::chrono::seconds LINGER{2};
// What a body source gives at a time: all that a slow reader of a stored file costs beyond its socket.
constexpr std::size_t PIECE_BYTES = 64u << 10;
constexpr int UNSENT_BYTES = 128 << 10;
constexpr std::uint64_t LISTENER = 0, WAKE = 1;
// With the server nearly full, a body must come at least this fast once its head's time is up.
constexpr std::size_t PRESSED_BODY_BYTES_PER_SECOND = 128u << 10;
// Files a connection may hold: its socket, and the store connection (file and log) of a stored file it sends.
constexpr int FILES_PER_CONNECTION = 3;
// Files kept for the store, the logs and the listener beyond those the process holds at start.
constexpr int SPARE_FILES = 32;
// Threads that fetch the pieces of answers sent from a source.
constexpr int PIECE_READERS = 2;

// The files this process may still open.
int files_left() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 30;
    int open = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* e = ::readdir(dir))
            if (e->d_name[0] != '.') ++open;
        ::closedir(dir);
    }
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 30)) - open;
}

// The caller's address as text; an IPv4 caller of a socket that listens on IPv6 too is named by its IPv4 address,
// as the proxy's address and the bounds name it.
std::string peer_of(int sock) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&addr)->sin_addr, text, sizeof text);
    } else if (addr.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&v6))
            ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        else
            ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    }
    return text;
}

const char* status_text(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

// The time in the form every answer's Date header has ("Sun, 06 Nov 1994 08:49:37 GMT"), whatever the locale.
std::string http_date(std::time_t t) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[tm.tm_wday % 7], tm.tm_mday,
                  MONTHS[tm.tm_mon % 12], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

const char* method_name(Method m) {
    switch (m) {
        case Method::Get: return "GET";
        case Method::Post: return "POST";
        case Method::Put: return "PUT";
        case Method::Delete: return "DELETE";
    }
    return "";
}

// The status line and headers of an answer. No Keep-Alive header: how long an idle connection is kept depends on
// how full the server is, and the client learns of a close from "Connection: close" or from the close itself. A
// path that takes GET takes HEAD too.
std::string answer_head(int status, const std::string& type, std::size_t length, bool close,
                        const std::vector<Method>& allow = {}) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + status_text(status) + "\r\n";
    head += "Date: " + http_date(std::time(nullptr)) + "\r\n";
    if (!type.empty()) head += "Content-Type: " + type + "\r\n";
    head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!allow.empty()) {
        std::string methods;
        for (const Method m : allow) {
            methods += (methods.empty() ? "" : ", ") + std::string(method_name(m));
            if (m == Method::Get) methods += ", HEAD";
        }
        head += "Allow: " + methods + "\r\n";
    }
    if (close) head += "Connection: close\r\n";
    return head + "\r\n";
}

// An answer whole but for a stored body; the answer to HEAD is that of GET without its body.
std::string answer_bytes(const Response& response, bool close, bool head_only) {
    const std::size_t length = response.source ? response.source->size() : response.body.size();
    std::string bytes = answer_head(response.status, response.content_type, length, close, response.allow);
    if (!response.source && !head_only) bytes += response.body;
    return bytes;
}

// A refusal sent by the server itself, after which it closes the connection.
std::string refusal(int status, const char* reason, bool head_only) {
    const char* code = status == 413 ? "TooLarge" : status == 503 ? "Unavailable" : "BadRequest";
    return answer_bytes(
        {.status = status, .body = std::string(R"({"code":")") + code + R"(","message":")" + reason + "\"}"}, true,
        head_only);
}

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

std::optional<Method> method_of(const std::string& m) {
    if (m == "GET" || m == "HEAD") return Method::Get;
    if (m == "POST") return Method::Post;
    if (m == "PUT") return Method::Put;
    if (m == "DELETE") return Method::Delete;
    return std::nullopt;
}

// A whole request for a worker, and the answer it gives back.
struct Job {
    std::uint64_t id = 0;
    HttpHead head;
    std::string body;
    std::string peer;
    bool last = false;       // the connection's last request
    bool head_only = false;  // HEAD: the answer without its body
};
struct Done {
    std::uint64_t id = 0;
    std::string bytes;  // the head, and the body unless it comes from `source`
    std::shared_ptr<BodySource> source;
    bool close = false;
};
// The next piece of an answer's source, to be read off the loop, and what was read.
struct Fill {
    std::uint64_t id = 0;
    std::shared_ptr<BodySource> source;
    std::size_t offset = 0;
};
struct Piece {
    std::uint64_t id = 0;
    std::string bytes;
    bool ok = false;
};

// One open connection, always the event loop's: it reads the request until it has come whole, a worker answers it
// meanwhile holding nothing of the connection, and the loop writes the answer as the socket drains.
struct Connection {
    enum class Phase { Reading, Working, Writing, Closing };
    std::uint64_t id = 0;
    int fd = -1;
    std::string peer;
    std::string counted;   // the address its share is counted under
    bool proxied = false;  // it comes from the proxy in front
    Phase phase = Phase::Reading;
    std::uint32_t watched = 0;  // the events the loop waits for on it
    // Reading.
    std::string in;
    std::size_t checked = 0;  // of `in`, known to be a sound start of a head
    std::optional<HttpHead> head;
    std::size_t reserved = 0;                     // of the body budget
    Clock::time_point waiting_since;              // for its next request
    std::optional<Clock::time_point> first_byte;  // of that request
    int served = 0;
    // Writing.
    std::string out;
    std::size_t out_at = 0;
    std::shared_ptr<BodySource> source;
    std::size_t source_at = 0;
    bool filling = false;  // its next piece is being read
    bool close_after = false;
    Clock::time_point answer_by, write_by;
    Clock::time_point wrote_at;  // when the socket last took some of the answer
    // Closing.
    Clock::time_point closing_until;
};

}  // namespace

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    int port = 0;
    int listener = -1;
    int epoll = -1;
    int wake_fd = -1;
    std::atomic<bool> stopping = false;
    std::thread loop_thread;
    std::vector<std::thread> workers;
    std::vector<std::thread> piece_readers;

    // The loop's own.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    OpenCounts open_per_address;
    std::uint64_t next_id = 2;
    std::size_t reserved = 0;
    // Accepting failed for want of files: the listener is left unwatched until then, rather than waking the loop
    // again at once.
    std::optional<Clock::time_point> accept_again;

    // Shared with the workers.
    std::mutex mutex;
    std::condition_variable jobs_changed;
    std::condition_variable quiet;  // wakes handlers held silent
    std::deque<Job> jobs;
    std::vector<Done> done;
    std::size_t busy = 0;
    std::condition_variable fills_changed;
    std::deque<Fill> fills;
    std::vector<Piece> pieces;

    Impl(Service& s, HttpServerOptions o) : service(s), options(std::move(o)) {}

    bool pressed() const {
        return connections.size() * 4 >= static_cast<std::size_t>(std::max(1, options.max_connections)) * 3;
    }
    Clock::duration seconds(int n) const { return std::chrono::seconds(n); }

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake_fd, &one, sizeof one);
    }

    void watch(Connection& c, std::uint32_t events) {
        if (events == c.watched) return;
        epoll_event e{.events = events, .data = {.u64 = c.id}};
        if (events == 0)
            ::epoll_ctl(epoll, EPOLL_CTL_DEL, c.fd, nullptr);
        else
            ::epoll_ctl(epoll, c.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, c.fd, &e);
        c.watched = events;
    }

    void drop(Connection& c) {
        reserved -= c.reserved;
        watch(c, 0);
        ::close(c.fd);
        open_per_address.remove(c.counted);
        connections.erase(c.id);
    }

    // The event loop: accepts, reads requests until they are whole, hands them to workers, and writes answers.
    void run_loop() {
        std::vector<epoll_event> events(256);
        std::vector<char> buffer(64u << 10);
        auto swept = Clock::now();
        while (!stopping) {
            const int n = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < n; ++i) {
                const std::uint64_t key = events[static_cast<std::size_t>(i)].data.u64;
                if (key == WAKE) {
                    std::uint64_t count;
                    [[maybe_unused]] auto r = ::read(wake_fd, &count, sizeof count);
                } else if (key == LISTENER) {
                    if (!accept_all()) {
                        ::epoll_ctl(epoll, EPOLL_CTL_DEL, listener, nullptr);
                        accept_again = Clock::now() + std::chrono::milliseconds(100);
                    }
                } else if (auto at = connections.find(key); at != connections.end()) {
                    Connection& c = *at->second;
                    if (c.phase == Connection::Phase::Writing)
                        write_out(c);
                    else
                        receive(c, buffer);
                }
            }
            take_done();
            take_pieces();
            if (accept_again && Clock::now() >= *accept_again) {
                accept_again.reset();
                epoll_event l{.events = EPOLLIN, .data = {.u64 = LISTENER}};
                ::epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &l);
            }
            if (const auto now = Clock::now(); now - swept >= std::chrono::milliseconds(50)) {
                swept = now;
                sweep(now);
            }
        }
        while (!connections.empty()) drop(*connections.begin()->second);
    }

    // False when the process has no file left for a new connection.
    bool accept_all() {
        for (;;) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM;
            auto c = std::make_unique<Connection>();
            c->fd = fd;
            c->peer = peer_of(fd);
            c->proxied = !options.proxy_address.empty() && c->peer == options.proxy_address;
            const int held = open_per_address.held(c->peer);
            if ((!c->proxied && held >= options.connections_per_address) ||
                (connections.size() >= static_cast<std::size_t>(options.max_connections) && !make_room(held))) {
                ::close(fd);
                continue;
            }
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // The socket takes little more than it can send: a reader that takes an answer slowly has little of it
            // read ahead, and pieces of a stored file are fetched only as it drains.
            ::setsockopt(fd, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
            c->counted = open_per_address.add(c->peer);
            c->id = next_id++;
            c->waiting_since = Clock::now();
            Connection& added = *connections.emplace(c->id, std::move(c)).first->second;
            watch(added, EPOLLIN);
        }
    }

    // At the bound, a new connection from an address that holds `held` connections takes the place of one that is
    // only lingering, or else, from an address that holds more, of the one that has waited longest for its request
    // to come whole, head and body, or failing that of the answer whose socket has taken nothing for longest, once
    // either has waited a little: addresses that hold every place with requests that never come whole, or with
    // answers they never take, cannot keep a player out, nor take each other's places for long. The proxy's
    // connections are its players' and never give way.
    bool make_room(int held) {
        const auto now = Clock::now();
        const auto waited = [&](Clock::time_point since) { return now - since >= seconds(options.give_way_seconds); };
        Connection* unfinished = nullptr;
        Connection* stalled = nullptr;
        for (auto& [id, c] : connections) {
            if (c->phase == Connection::Phase::Closing) {
                drop(*c);
                return true;
            }
            if (c->proxied) continue;
            const bool slow = c->phase == Connection::Phase::Reading && waited(c->waiting_since) &&
                              (!unfinished || c->waiting_since < unfinished->waiting_since);
            const bool stuck = c->phase == Connection::Phase::Writing && waited(c->wrote_at) &&
                               (!stalled || c->wrote_at < stalled->wrote_at);
            if ((!slow && !stuck) || open_per_address.held_under(c->counted) <= held) continue;
            (slow ? unfinished : stalled) = c.get();
        }
        Connection* give_way = unfinished ? unfinished : stalled;
        if (!give_way) return false;
        drop(*give_way);
        return true;
    }

    // How long a request that has begun may take to come whole. With the server nearly full its head must come
    // sooner, and its body after it at a fair pace.
    Clock::duration request_time(const Connection& c, bool pressure) const {
        if (!pressure) return seconds(options.request_seconds);
        std::size_t allowed = static_cast<std::size_t>(std::max(0, options.pressed_head_seconds));
        if (c.head) allowed += (c.head->body + PRESSED_BODY_BYTES_PER_SECOND - 1) / PRESSED_BODY_BYTES_PER_SECOND;
        return seconds(static_cast<int>(std::min<std::size_t>(allowed, std::max(0, options.request_seconds))));
    }

    // Connections past their time: a request must come whole in time (in less under pressure), an answer must be
    // taken in time, and what is only lingering ends.
    void sweep(Clock::time_point now) {
        const bool pressure = pressed();
        const int idle_time = pressure ? std::min(options.read_timeout_seconds, options.pressed_head_seconds)
                                       : options.read_timeout_seconds;
        std::vector<Connection*> late;
        for (auto& [id, p] : connections) {
            Connection& c = *p;
            bool past = false;
            switch (c.phase) {
                case Connection::Phase::Reading:
                    if (!c.first_byte)
                        past = now - c.waiting_since >= seconds(idle_time);
                    else
                        past = now - *c.first_byte >= request_time(c, pressure);
                    break;
                case Connection::Phase::Working: break;
                case Connection::Phase::Writing: past = now >= c.answer_by || now >= c.write_by; break;
                case Connection::Phase::Closing: past = now >= c.closing_until; break;
            }
            if (past) late.push_back(&c);
        }
        for (auto* c : late) drop(*c);
    }

    void receive(Connection& c, std::vector<char>& buffer) {
        const ssize_t n = ::recv(c.fd, buffer.data(), buffer.size(), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (n <= 0) return drop(c);
        if (c.phase != Connection::Phase::Reading) return;  // lingering: dropped
        if (!c.first_byte) c.first_byte = Clock::now();
        c.in.append(buffer.data(), static_cast<std::size_t>(n));
        advance(c);
    }

    // Frames the request that has come so far, and gives it to a worker once it is whole.
    void advance(Connection& c) {
        if (!c.head) {
            HttpHead head;
            const HeadReading reading = read_head(c.in, c.checked, MAX_HEAD_BYTES, options.max_request_bytes, head);
            if (reading.state == HeadReading::State::Refused) return refuse(c, reading.status, reading.reason);
            if (reading.state == HeadReading::State::Partial) return;
            // A request that its method, path or length alone refuses is answered before its body comes.
            const auto method = method_of(head.method);
            std::optional<Response> refused;
            if (!method) {
                refused = Response{.status = 404, .body = R"({"code":"NotFound","message":"no such call"})"};
                if (auto methods = service.methods_of(head.path); !methods.empty())
                    refused = Response{.status = 405,
                                       .body = R"({"code":"BadRequest","message":"method not allowed"})",
                                       .allow = std::move(methods)};
            } else {
                refused = service.refusal_at_head(*method, head.path, head.body);
            }
            if (refused) return refuse(c, answer_bytes(*refused, true, head.method == "HEAD"));
            if (head.body > SMALL_BODY_BYTES) {
                if (reserved + head.body > options.body_budget_bytes) return refuse(c, 503, "the server is busy");
                reserved += head.body;
                c.reserved = head.body;
            }
            c.head = std::move(head);
            c.in.reserve(c.head->size + c.head->body);
            // The head is accepted: a client that waits for a word before its body is told to go on.
            if (c.head->expect_continue && c.in.size() < c.head->size + c.head->body &&
                ::send(c.fd, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
                    static_cast<ssize_t>(CONTINUE.size()))
                return drop(c);
        }
        const std::size_t whole = c.head->size + c.head->body;
        if (c.in.size() < whole) return;
        Job job{.id = c.id,
                .head = *c.head,
                .peer = c.peer,
                .last = c.served + 1 >= REQUESTS_PER_CONNECTION,
                .head_only = c.head->method == "HEAD"};
        bool full = false;
        {
            // Workers all busy and as many requests again waiting for them: the server is busy.
            std::lock_guard lock(mutex);
            full = busy + jobs.size() >= 2 * static_cast<std::size_t>(std::max(1, options.workers));
        }
        if (full) return refuse(c, 503, "the server is busy");
        if (c.in.size() == whole) {
            job.body.swap(c.in);
            job.body.erase(0, job.head.size);
        } else {
            job.body.assign(c.in, job.head.size, job.head.body);
            c.in.erase(0, whole);
        }
        if (c.in.capacity() > buffer_keep) std::string(c.in).swap(c.in);
        c.phase = Connection::Phase::Working;
        watch(c, 0);
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        jobs_changed.notify_one();
    }
    static constexpr std::size_t buffer_keep = 64u << 10;

    // What is refused is at the front of what has come; nothing after it is read.
    void refuse(Connection& c, int status, const char* reason) {
        refuse(c, refusal(status, reason, c.in.starts_with("HEAD ")));
    }
    void refuse(Connection& c, std::string answer) {
        reserved -= c.reserved;
        c.reserved = 0;
        c.in = {};
        c.head.reset();
        start_answer(c, std::move(answer), nullptr, true);
    }

    // What a thread of the server takes up next from `queue`, waiting for it; empty once the server stops.
    template <class T>
    std::optional<T> next(std::deque<T>& queue, std::condition_variable& changed, std::size_t busy_by = 0) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return std::nullopt;
        T item = std::move(queue.front());
        queue.pop_front();
        busy += busy_by;
        return item;
    }
    // Hands what a thread made back to the loop, and wakes it.
    template <class T>
    void hand_back(std::vector<T>& to, T item, std::size_t busy_by = 0) {
        {
            std::lock_guard lock(mutex);
            busy -= busy_by;
            to.push_back(std::move(item));
        }
        wake();
    }
    // All that the threads have handed back to the loop so far.
    template <class T>
    std::vector<T> handed_back(std::vector<T>& from) {
        std::vector<T> all;
        std::lock_guard lock(mutex);
        all.swap(from);
        return all;
    }

    void take_done() {
        for (auto& d : handed_back(done)) {
            auto at = connections.find(d.id);
            if (at == connections.end()) continue;
            Connection& c = *at->second;
            reserved -= c.reserved;
            c.reserved = 0;
            ++c.served;
            start_answer(c, std::move(d.bytes), std::move(d.source), d.close);
        }
    }

    void start_answer(Connection& c, std::string bytes, std::shared_ptr<BodySource> source, bool close) {
        const auto now = Clock::now();
        c.phase = Connection::Phase::Writing;
        c.out = std::move(bytes);
        c.out_at = 0;
        c.source = std::move(source);
        c.source_at = 0;
        c.filling = false;
        c.close_after = close;
        c.answer_by = now + seconds(options.answer_seconds);
        c.write_by = now + seconds(options.write_timeout_seconds);
        c.wrote_at = now;
        write_out(c);
    }

    // Writes what the socket takes now, fetching the body's pieces as they are needed; waits for the socket to
    // drain for the rest.
    void write_out(Connection& c) {
        for (;;) {
            if (c.out_at == c.out.size()) {
                c.out.clear();
                c.out_at = 0;
                if (!c.source || c.source_at >= c.source->size()) return finish(c);
                return fetch(c);
            }
            const ssize_t n =
                ::send(c.fd, c.out.data() + c.out_at, c.out.size() - c.out_at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                c.out_at += static_cast<std::size_t>(n);
                c.wrote_at = Clock::now();
                c.write_by = c.wrote_at + seconds(options.write_timeout_seconds);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return watch(c, EPOLLOUT);
            return drop(c);
        }
    }

    // Has the source's next piece read off the loop; the socket is left unwatched until it has come.
    void fetch(Connection& c) {
        c.filling = true;
        watch(c, 0);
        {
            std::lock_guard lock(mutex);
            fills.push_back({.id = c.id, .source = c.source, .offset = c.source_at});
        }
        fills_changed.notify_one();
    }

    void take_pieces() {
        for (auto& piece : handed_back(pieces)) {
            auto at = connections.find(piece.id);
            if (at == connections.end() || !at->second->filling) continue;
            Connection& c = *at->second;
            c.filling = false;
            // A file changed or deleted while it was being sent cannot be finished: cut the answer short, and
            // the connection with it, so that the client cannot take it for whole.
            if (!piece.ok || piece.bytes.empty()) {
                drop(c);
                continue;
            }
            c.source_at += piece.bytes.size();
            c.out = std::move(piece.bytes);
            c.out_at = 0;
            write_out(c);
        }
    }

    void read_pieces() {
        while (auto fill = next(fills, fills_changed)) {
            Piece piece{.id = fill->id};
            piece.ok = fill->source->read(fill->offset, PIECE_BYTES, piece.bytes);
            fill.reset();  // a source whose answer has ended is closed here, not on the loop
            hand_back(pieces, std::move(piece));
        }
    }

    void finish(Connection& c) {
        c.source.reset();
        c.out = {};
        c.head.reset();
        c.checked = 0;
        if (c.close_after) {
            ::shutdown(c.fd, SHUT_WR);
            c.in = {};
            c.phase = Connection::Phase::Closing;
            c.closing_until = Clock::now() + LINGER;
            return watch(c, EPOLLIN);
        }
        c.phase = Connection::Phase::Reading;
        c.waiting_since = Clock::now();
        c.first_byte.reset();
        if (!c.in.empty()) c.first_byte = c.waiting_since;
        watch(c, EPOLLIN);
        if (!c.in.empty()) advance(c);
    }

    void work() {
        while (auto job = next(jobs, jobs_changed, 1)) hand_back(done, answer(*job), 1);
    }

    Done answer(Job& job) {
        Response response;
        try {
            response = respond(job);
        } catch (const std::exception&) {
            response = {.status = 500, .body = R"({"code":"Server","message":"internal error"})"};
        }
        const bool close = job.head.close || job.last;
        std::string bytes = answer_bytes(response, close, job.head_only);
        if (job.head_only) response.source.reset();
        return {.id = job.id, .bytes = std::move(bytes), .source = std::move(response.source), .close = close};
    }

    Response respond(Job& job) {
        Request request;
        request.method = method_of(job.head.method).value_or(Method::Get);  // checked at its head
        request.path = std::move(job.head.path);
        request.body = std::move(job.body);
        request.peer = job.peer;
        request.forwarded = job.head.real_ip;
        request.pieces_welcome = true;
        if (base::starts_with(job.head.authorization, "Bearer ")) request.token = job.head.authorization.substr(7);
        Response response = service.handle(request);
        if (response.silent) {
            // Hold the connection without a word until the client gives up or the server stops.
            std::unique_lock lock(mutex);
            quiet.wait_for(lock, std::chrono::seconds(60), [this] { return stopping.load(); });
            return {.status = 503, .body = ""};
        }
        return response;
    }

    bool listen(std::string* error) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string service_name = std::to_string(options.port);
        if (::getaddrinfo(options.host.empty() ? nullptr : options.host.c_str(), service_name.c_str(), &hints,
                          &found) == 0) {
            for (addrinfo* a = found; a && listener < 0; a = a->ai_next) {
                const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
                if (fd < 0) continue;
                const int on = 1;
                ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
                if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0)
                    listener = fd;
                else
                    ::close(fd);
            }
            ::freeaddrinfo(found);
        }
        if (listener < 0) {
            if (error) *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
            return false;
        }
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
        return true;
    }

    // Lowers the bound in all to what the files left to the process can hold, so that accepting never fails for
    // want of one.
    void fit_file_limit() {
        const int fits = std::max(1, (files_left() - SPARE_FILES) / FILES_PER_CONNECTION);
        if (fits >= options.max_connections) return;
        base::log::warningf("http: the file limit lets the server hold {} connections, not {}", fits,
                            options.max_connections);
        options.max_connections = fits;
    }

    bool start(std::string* error) {
        fit_file_limit();
        if (!listen(error)) return false;
        epoll = ::epoll_create1(EPOLL_CLOEXEC);
        wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event l{.events = EPOLLIN, .data = {.u64 = LISTENER}};
        epoll_event w{.events = EPOLLIN, .data = {.u64 = WAKE}};
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &l);
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, wake_fd, &w);
        for (int i = 0; i < std::max(1, options.workers); ++i) workers.emplace_back([this] { work(); });
        for (int i = 0; i < PIECE_READERS; ++i) piece_readers.emplace_back([this] { read_pieces(); });
        loop_thread = std::thread([this] { run_loop(); });
        return true;
    }

    void stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        quiet.notify_all();
        jobs_changed.notify_all();
        fills_changed.notify_all();
        if (wake_fd >= 0) wake();
        if (loop_thread.joinable()) loop_thread.join();
        for (auto& w : workers) w.join();
        for (auto& r : piece_readers) r.join();
        workers.clear();
        piece_readers.clear();
        jobs.clear();
        done.clear();
        fills.clear();
        pieces.clear();
        for (int* fd : {&listener, &epoll, &wake_fd})
            if (*fd >= 0) ::close(std::exchange(*fd, -1));
    }
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {}

HttpServer::~HttpServer() {
    stop();
}

bool HttpServer::start(std::string* error) {
    return impl_->start(error);
}

void HttpServer::stop() {
    impl_->stop();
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
