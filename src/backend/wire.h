// One request and its response, as both transports carry them. The in-process transport hands them to the service
// as they are; the HTTP transport maps them onto HTTP one to one (method, path, bearer token, body).
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace backend {

enum class Method { Get, Post, Put, Delete };

struct Request {
    Method method = Method::Get;
    std::string path;   // decoded: "/files/Virelle_SAVE-x.json"
    std::string token;  // session token, empty for none
    std::string body;
    std::string peer;       // the caller's network address; empty in-process
    std::string forwarded;  // the X-Real-IP header, believed only from the service's proxy
    // The HTTP side sends a stored file in pieces as its reader takes them, so it may have the file's bytes as a
    // source instead of a copy.
    bool pieces_welcome = false;
};

// A body read in pieces while it is sent.
class BodySource {
public:
    virtual ~BodySource() = default;
    virtual std::size_t size() const = 0;
    // Appends up to `n` bytes from `offset` to `out`; false once the bytes are no longer those the answer began
    // with (the file was changed or deleted meanwhile) or cannot be read.
    virtual bool read(std::size_t offset, std::size_t n, std::string& out) = 0;
};

struct Response {
    int status = 200;
    std::string content_type = "application/json";
    std::string body;
    bool silent = false;        // the service chose not to answer (injected silence)
    std::vector<Method> allow;  // of a call asked with a method it does not take: the methods it does
    // When set, the body is this source's bytes and `body` stays empty; given only to a request that welcomes it.
    std::shared_ptr<BodySource> source;
};

}  // namespace backend
