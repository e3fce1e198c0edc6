// The service over HTTP, for `virelle_server` and for tests. Listens on loopback unless told otherwise; requests
// past the size bound or malformed get a 4xx and the server goes on. Slow callers cannot hold the workers: one event
// loop reads each connection until its request has come whole, hands it to a worker, and writes the answer as the
// socket drains, a stored file piece by piece, each piece read by a thread of its own so that the loop never waits
// on the store or the disk; a worker only works out answers. Each address may keep a share of the connections, the
// server as a whole a bound; at the bound a connection that has long been sending its request without finishing
// it, or taking nothing of its answer, gives way to a new one. A request that does not arrive in time, or an answer
// that is not taken in time, ends its connection.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace backend {

class Service;

struct HttpServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    // Largest request body; a little above the service's file bound. A body must state its length: a request sent
    // in chunks is refused (411).
    std::size_t max_request_bytes = (4u << 20) + (64u << 10);
    // Bodies above 64 KiB that are being received, all connections together, may take this much memory; a request
    // that would go past it is refused (503) until others are done.
    std::size_t body_budget_bytes = 128u << 20;
    // Threads that answer whole requests; when they are all busy and as many requests again wait, more are refused
    // (503).
    int workers = 256;
    // Open connections, from one address (an IPv6 address by its first 64 bits) and in all. Past an address's share
    // a new connection is closed at once; at the bound in all it takes the place of the connection that has waited
    // longest for its request to come whole, or failing that of the answer whose socket has taken nothing longest, if
    // that has waited this long and its address holds more connections than the new one's, and is closed
    // otherwise. The bound in all is lowered at start to what the process's file limit can hold.
    int connections_per_address = 32;
    int max_connections = 1024;
    int give_way_seconds = 2;
    // The address of a reverse proxy in front (empty: none). Every player behind it arrives from there and the proxy
    // bounds each of them itself, so its connections count only toward the bound in all.
    std::string proxy_address;
    // A request (its line, headers and body) must have come whole this long after its first byte, and a connection
    // that sends nothing this long is closed.
    int request_seconds = 30;
    int read_timeout_seconds = 10;
    // With three quarters of the bound open, a request's head must have come whole this long after its first byte,
    // its body after that at 128 KiB a second at least, and an idle connection is closed after this long.
    int pressed_head_seconds = 5;
    // An answer must have been taken whole this long after it began, and the socket may take nothing for this long.
    int answer_seconds = 60;
    int write_timeout_seconds = 10;
};

class HttpServer {
public:
    HttpServer(Service& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts answering on threads of its own. False (with a reason) when the address cannot be bound.
    bool start(std::string* error = nullptr);
    void stop();
    int port() const;
    std::string base_url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
