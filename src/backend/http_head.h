// The head of an HTTP/1.1 request (its line and header fields), read once and strictly: the same reading decides
// where the request ends and is all that its handler is told. Anything but plain HTTP/1.1 is refused, for a head
// that two readers could frame differently is how a request hides inside another's body.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

struct HttpHead {
    std::string method;
    std::string path;              // the target up to any "?", percent-decoded
    std::size_t size = 0;          // bytes of the head, its blank line included
    std::size_t body = 0;          // the length its body states
    bool close = false;            // "Connection: close"
    bool expect_continue = false;  // "Expect: 100-continue": the client waits for a word before its body
    std::string authorization;
    std::string real_ip;  // X-Real-IP
};

struct HeadReading {
    enum class State { Partial, Whole, Refused } state = State::Partial;
    int status = 0;  // of a refusal
    const char* reason = "";
};

// Reads the head at the front of `bytes`. The first `checked` bytes are known to be sound and to hold no blank
// line, and are not looked at again; it is moved on as more are checked. The head itself may have `max_head` bytes
// and its body `max_body`.
HeadReading read_head(std::string_view bytes, std::size_t& checked, std::size_t max_head, std::size_t max_body,
                      HttpHead& head);

}  // namespace backend
