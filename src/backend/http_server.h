// The service over HTTP, for `virelle_server` and for tests. Listens on loopback unless told otherwise; requests
// past the size bound or malformed get a 4xx and the server goes on. Slow callers cannot hold the workers: each
// address has a share of them, and a request that does not arrive in time, or an answer that is not taken, ends
// its connection.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace backend {

class Service;

struct HttpServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    // Largest request body; a little above the service's file bound.
    std::size_t max_request_bytes = (4u << 20) + (64u << 10);
    // Threads that answer connections, and how many connections one address may have open at once (more are
    // closed as they come).
    int workers = 256;
    int connections_per_address = 32;
    // A request (its line, headers and body) must have come whole this long after its first byte; each read and
    // each write may wait this long.
    int request_seconds = 30;
    int read_timeout_seconds = 10;
    int write_timeout_seconds = 10;
};

class HttpServer {
public:
    HttpServer(Service& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts answering on a thread of its own. False (with a reason) when the address cannot be bound.
    bool start(std::string* error = nullptr);
    void stop();
    int port() const;
    std::string base_url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
