#include "backend/http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "backend/service.h"
#include "base/log.h"
#include "base/strings.h"

namespace backend {

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    httplib::Server server;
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
    // Idle connections hold a worker, and a stop waits for them.
    s.set_keep_alive_timeout(1);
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
