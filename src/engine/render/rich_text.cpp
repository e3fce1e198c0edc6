/*
 * Turns UTF-8 text with markup into a flat list of styled characters, and converts between UTF-8
 * and code points. The parser walks the bytes once: a recognised tag changes the current State,
 * and anything else is decoded and emitted with the style in force at that moment.
 * visible_code_points runs the same parser and keeps the code points alone, so its result matches
 * the styled list one for one. utf8_to_u32 shares the decoder but handles neither tags nor line
 * endings.
 */
#include "engine/render/rich_text.h"

#include <charconv>
#include <string>

namespace engine::render {

namespace {

// Decodes one UTF-8 sequence at `i`; invalid or overlong input gives U+FFFD and moves one byte.
char32_t decode(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte gives the number of bytes to follow and the smallest code point that length
    // may encode. For E3 81 82, extra is 2 and cp goes from 3 to 0xC1 to 0x3042.
    if ((b0 & 0xe0) == 0xc0)
        extra = 1, cp = b0 & 0x1f, min = 0x80;
    else if ((b0 & 0xf0) == 0xe0)
        extra = 2, cp = b0 & 0x0f, min = 0x800;
    else if ((b0 & 0xf8) == 0xf0)
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    else {
        ++i;
        return 0xfffd;
    }
    // The last byte needed is at i + extra, so it must lie inside the text before the loop reads
    // it.
    if (i + extra >= s.size()) {
        ++i;
        return 0xfffd;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        // Moving one byte, not past the bad one, lets the next call look at it afresh, so a '<'
        // after a cut-off sequence can still open a tag.
        if ((b & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (b & 0x3f);
    }
    // C0 80 decodes to 0, below its min of 0x80, so it is refused, and each of its two bytes gives
    // its own U+FFFD.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return 0xfffd;
    }
    i += extra + 1;
    return cp;
}

// Colours and sizes are stacks, so closing a tag brings back the value around it; bold and italic
// carry no value and need just a depth. The four are independent, so tags of different kinds may
// close in any order.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies the tag between '<' and '>' (exclusive); false if it is not one we know.
bool apply_tag(std::string_view tag, State& st) {
    if (tag == "b") return ++st.bold, true;
    if (tag == "i") return ++st.italic, true;
    // A closing tag with nothing open returns false, which makes the parser show it as text.
    if (tag == "/b") return st.bold > 0 ? (--st.bold, true) : false;
    if (tag == "/i") return st.italic > 0 ? (--st.italic, true) : false;
    if (tag == "/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
    if (tag == "/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
    auto value_of = [&](std::string_view name) -> std::optional<std::string_view> {
        if (tag.size() <= name.size() + 1 || tag.substr(0, name.size()) != name || tag[name.size()] != '=')
            return std::nullopt;
        std::string_view v = tag.substr(name.size() + 1);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    };
    if (auto v = value_of("color")) {
        auto c = parse_color(*v);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (auto v = value_of("size")) {
        std::string_view digits = *v;
        if (digits.ends_with("px")) digits.remove_suffix(2);
        float size = 0.0f;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // The number must use up the whole value, so 30px passes but 30em does not. The form
        // !(size > 0.0f) also turns away NaN.
        if (ec != std::errc() || end != digits.data() + digits.size() || !(size > 0.0f) || size > 400.0f) return false;
        st.sizes.push_back(size);
        return true;
    }
    return false;
}

}  // namespace

void parse_rich_text(std::string_view utf8, bool raw, std::vector<StyledChar>& out) {
    out.clear();
    State st;
    auto emit = [&](char32_t cp) {
        StyledChar c;
        c.code_point = cp;
        if (!st.colors.empty()) c.color = st.colors.back(), c.has_color = true;
        if (!st.sizes.empty()) c.size = st.sizes.back();
        c.bold = st.bold > 0;
        c.italic = st.italic > 0;
        out.push_back(c);
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char ch = utf8[i];
        if (ch == '\r') {
            emit(U'\n');
            i += (i + 1 < utf8.size() && utf8[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (ch == '<' && !raw) {
            // The search stops at the nearest bracket of either kind, so in "<b <i>" the first '<'
            // is shown and the <i> still applies.
            const std::size_t close = utf8.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && utf8[close] == '>' &&
                apply_tag(utf8.substr(i + 1, close - i - 1), st)) {
                i = close + 1;
                continue;
            }
        }
        emit(decode(utf8, i));
    }
}

std::u32string visible_code_points(std::string_view utf8, bool raw) {
    std::vector<StyledChar> chars;
    parse_rich_text(utf8, raw, chars);
    std::u32string out;
    out.reserve(chars.size());
    for (const StyledChar& c : chars) out.push_back(c.code_point);
    return out;
}

std::u32string utf8_to_u32(std::string_view utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) out.push_back(decode(utf8, i));
    return out;
}

std::string u32_to_utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xfffd;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            // U+3042 is written as E3 81 82: its top 4 bits, then two groups of 6.
            out.push_back(static_cast<char>(0xe0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

}  // namespace engine::render
