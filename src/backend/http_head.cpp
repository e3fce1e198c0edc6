/*
 * Reads a request head in two passes. The first walks the bytes for sound line endings and the
 * blank line; it can stop where the input ends and go on from there when more has come. Once the
 * head is whole, the second parses the request line and then each field into `head`, stopping at
 * the first refusal. The caller passes the buffer from its front each time, with `checked` as the
 * last call left it, or 0 for a new request.
 */
#include "backend/http_head.h"

#include <algorithm>
#include <optional>

#include "base/strings.h"

namespace backend {

namespace {

using State = HeadReading::State;

// The longest line of a head, the request line included.
constexpr std::size_t MAX_LINE_BYTES = 8u << 10;

HeadReading refuse(int status, const char* reason) {
    return {.state = State::Refused, .status = status, .reason = reason};
}

bool is_token_char(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 'a' (0x61).
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_token(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return is_token_char(c); });
}

// Visible characters, spaces and tabs, and bytes past ASCII; no other control character.
bool is_field_value(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c == '\t' || (c >= 0x20 && c != 0x7f);
    });
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

std::optional<std::string> decoded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must be there: "%4" at the end is refused, while in "%41" the last digit is
        // at i + 2 and gives 'A'.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// "METHOD /target HTTP/1.1", one space apart.
HeadReading read_request_line(std::string_view line, HttpHead& head) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) return refuse(400, "bad request line");
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!is_token(method)) return refuse(400, "bad method");
    // The version is all that follows the second space, so a further space fails here too: "GET /a
    // b HTTP/1.1" leaves "b HTTP/1.1".
    if (version != "HTTP/1.1") return refuse(400, "not HTTP/1.1");
    if (target.empty() || target.front() != '/' ||
        !std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        return refuse(400, "bad target");
    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c" gives "/a?b".
    auto path = decoded(target.substr(0, target.find('?')));
    if (!path) return refuse(400, "bad target");
    head.method = std::string(method);
    head.path = std::move(*path);
    return {.state = State::Whole};
}

}  // namespace

HeadReading read_head(std::string_view bytes, std::size_t& checked, std::size_t max_head, std::size_t max_body,
                      HttpHead& head) {
    // Every line ends in CR LF: a CR or LF alone, or a NUL, anywhere in the head refuses it. The blank line ends it.
    std::size_t end = std::string_view::npos;
    std::size_t at = checked;
    // Finds where the unfinished line began, so that its length counts across calls: with 20 bytes
    // checked and the last LF at 15, the line starts at 16 and already has 4 bytes. At 0 there is
    // nothing to look back on, and at - 1 would wrap.
    const std::size_t last_lf = at == 0 ? std::string_view::npos : bytes.rfind('\n', at - 1);
    std::size_t line_start = last_lf == std::string_view::npos ? 0 : last_lf + 1;
    for (; at < bytes.size() && at < max_head; ++at) {
        // The limit takes in the CR LF: a line's LF may be its 8192nd byte, but no later.
        if (at - line_start >= MAX_LINE_BYTES) return refuse(431, "a header line too long");
        const char c = bytes[at];
        if (c == '\0') return refuse(400, "a NUL in the head");
        if (c == '\r') {
            // Stopping on the CR leaves it unchecked, so the next call sees it again together with
            // the byte after it.
            if (at + 1 == bytes.size()) break;  // its LF has not come yet
            if (bytes[at + 1] != '\n') return refuse(400, "a CR without its LF");
        } else if (c == '\n') {
            if (at == 0 || bytes[at - 1] != '\r') return refuse(400, "a line ended by a bare LF");
            if (at >= 3 && bytes.substr(at - 3, 4) == "\r\n\r\n") {
                end = at + 1;
                break;
            }
            // An LF at index 1, after its CR, means that the input opens with an empty line.
            if (at == 1) return refuse(400, "an empty line before the request");
            line_start = at + 1;
        }
    }
    if (end == std::string_view::npos) {
        // Reached only without a blank line. `head` is still untouched here, and is filled only
        // once the whole head has come.
        checked = at;
        if (at >= max_head) return refuse(431, "headers too large");
        return {};
    }

    head = {};
    head.size = end;
    std::size_t line_end = bytes.find("\r\n");
    if (auto line = read_request_line(bytes.substr(0, line_end), head); line.state == State::Refused) return line;
    std::optional<std::size_t> length;
    int hosts = 0;
    // The blank line's own CR LF starts at end - 2. For "GET / HTTP/1.1" with no fields, the line
    // ends at 14, from is 16 and end is 18, so the loop does not run.
    for (std::size_t from = line_end + 2; from < end - 2; from = line_end + 2) {
        line_end = bytes.find("\r\n", from);
        const std::string_view line = bytes.substr(from, line_end - from);
        // A field's name runs up to its colon with no space: no space before the colon, and no folded line going
        // on from the one before.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !is_token(line.substr(0, colon)))
            return refuse(400, "a malformed header line");
        const std::string_view value = base::trim(line.substr(colon + 1));
        if (!is_field_value(value)) return refuse(400, "a malformed header value");
        const std::string name = base::to_lower_ascii(line.substr(0, colon));
        // Bodies are framed by Content-Length alone, so this field is refused whatever its value.
        if (name == "transfer-encoding") return refuse(411, "a body must state its length");
        if (name == "content-length") {
            // Eighteen digits always fit in 64 bits, and with the empty value ruled out as well,
            // stoull cannot throw. Signs and lists such as "5, 5" fail the digit check.
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return refuse(400, "bad length");
            const std::size_t n = std::stoull(std::string(value));
            // A repeated length passes if the numbers agree: "5" and "05" do, "5" and "6" do not.
            if (length && *length != n) return refuse(400, "two lengths");
            length = n;
        } else if (name == "connection") {
            // The value is a list, and close is never unset: "keep-alive, Close" sets it, and a
            // later Connection line cannot take it back.
            for (auto option : base::split(value, ','))
                if (base::to_lower_ascii(base::trim(option)) == "close") head.close = true;
        } else if (name == "host") {
            ++hosts;
        } else if (name == "expect") {
            head.expect_continue = base::to_lower_ascii(value) == "100-continue";
        } else if (name == "authorization") {
            head.authorization = std::string(value);
        } else if (name == "x-real-ip") {
            head.real_ip = std::string(value);
        }
    }
    // Exactly one Host: a request that names none, or two, could be taken for another host's by a peer.
    if (hosts != 1) return refuse(400, "a request names its host once");
    // A request that states no length has an empty body. The bound is tested after the fields, so
    // a malformed line anywhere in the head answers 400 rather than 413.
    if (length.value_or(0) > max_body) return refuse(413, "request too large");
    head.body = length.value_or(0);
    return {.state = State::Whole};
}

}  // namespace backend
