// One request and its response, as both transports carry them. The in-process transport hands them to the service
// as they are; the HTTP transport maps them onto HTTP one to one (method, path, bearer token, body).
#pragma once
#include <string>

namespace backend {

enum class Method { Get, Post, Put, Delete };

struct Request {
    Method method = Method::Get;
    std::string path;   // decoded: "/files/Virelle_SAVE-x.json"
    std::string token;  // session token, empty for none
    std::string body;
    std::string peer;       // the caller's network address; empty in-process
    std::string forwarded;  // the X-Real-IP header, believed only from the service's proxy
};

struct Response {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    bool silent = false;  // the service chose not to answer (injected silence)
};

}  // namespace backend
