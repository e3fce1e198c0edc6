// The head reader on any bytes: it never reads out of bounds, and what it decides does not hang on how the bytes
// arrive. Fed whole and then in two pieces, it frames the same request or refuses with the same status.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/http_head.h"

namespace {

constexpr std::size_t MAX_HEAD = 4u << 10;
constexpr std::size_t MAX_BODY = 1u << 20;

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    backend::HttpHead whole_head;
    std::size_t checked = 0;
    const auto whole = backend::read_head(bytes, checked, MAX_HEAD, MAX_BODY, whole_head);
    using State = backend::HeadReading::State;
    if (whole.state == State::Whole) {
        require(whole_head.size <= size && whole_head.size <= MAX_HEAD && whole_head.body <= MAX_BODY);
        require(bytes.substr(0, whole_head.size).ends_with("\r\n\r\n"));
    }
    if (size < 2) return 0;

    // The same bytes in two pieces, split where the first byte says.
    const std::size_t split = 1 + data[0] % (size - 1);
    backend::HttpHead head;
    checked = 0;
    auto part = backend::read_head(bytes.substr(0, split), checked, MAX_HEAD, MAX_BODY, head);
    require(checked <= split);
    if (part.state == State::Refused) {
        require(whole.state == State::Refused && whole.status == part.status);
        return 0;
    }
    if (part.state == State::Partial) part = backend::read_head(bytes, checked, MAX_HEAD, MAX_BODY, head);
    require(part.state == whole.state);
    if (part.state == State::Refused) require(part.status == whole.status);
    if (part.state == State::Whole)
        require(head.size == whole_head.size && head.body == whole_head.body && head.method == whole_head.method &&
                head.path == whole_head.path);
    return 0;
}
