// The service over HTTP, for `virelle_server` and for tests. Listens on loopback unless told otherwise; requests
// past the size bound or malformed get a 4xx and the server goes on. Slow callers cannot hold the workers: a
// connection is read by one watcher thread until its request has come whole, and only then given a worker; each
// address may keep a share of the connections, the server as a whole a bound, and what comes past either is closed
// at once. A request that does not arrive in time, or an answer that is not taken in time, ends its connection.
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
    // Open connections, from one address and in all; more are closed as they come.
    int connections_per_address = 32;
    int max_connections = 1024;
    // A request (its line, headers and body) must have come whole this long after its first byte, and a connection
    // that sends nothing this long is closed.
    int request_seconds = 30;
    int read_timeout_seconds = 10;
    // An answer must have been taken whole this long after it began, and each write may wait this long.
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
