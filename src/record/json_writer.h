// A compact JSON writer that appends to one string: the save file is written often, so it builds no tree.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_format.h"

namespace record {

// Writes in one pass, with first_ as its only state besides the text: true means the next item
// takes no comma. The begin calls and key() set it, and values and end calls clear it. Nesting is
// not tracked, so the caller must pair begin and end calls and put a key() before each value of an
// object.
class JsonWriter {
public:
    std::string& out() { return out_; }
    std::string take() { return std::move(out_); }

    void begin_object() {
        comma();
        out_ += '{';
        first_ = true;
    }
    void end_object() {
        out_ += '}';
        // The closed object is itself an item of its parent, so what follows it needs a comma.
        first_ = false;
    }
    void begin_array() {
        comma();
        out_ += '[';
        first_ = true;
    }
    void end_array() {
        out_ += ']';
        first_ = false;
    }
    // A member name; the next value follows without a comma.
    void key(std::string_view k) {
        comma();
        append_string(out_, k);
        out_ += ':';
        first_ = true;
    }
    void value(std::int64_t v) {
        comma();
        out_ += std::to_string(v);
    }
    void value(bool v) {
        comma();
        out_ += v ? "true" : "false";
    }
    void value(float v) {
        comma();
        // JSON has no spelling for infinity or NaN; writing 0 keeps the text parsable.
        out_ += std::isfinite(v) ? base::float_text(v) : "0";
    }
    void value(std::string_view v) {
        comma();
        append_string(out_, v);
    }
    template <class T>
    void member(std::string_view k, const T& v) {
        key(k);
        value(v);
    }

    // Runs of plain characters are appended whole; only quotes, backslashes and control characters are escaped.
    static void append_string(std::string& out, std::string_view s) {
        out += '"';
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Unsigned, because UTF-8 bytes from 0x80 up could be negative as char and would pass
            // for control characters.
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            // Copies the plain stretch from run up to i, which may be empty, before the escape is
            // added.
            out.append(s.data() + run, i - run);
            run = i + 1;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default: {
                    static constexpr char hex[] = "0123456789abcdef";
                    const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    out.append(esc, 6);
                }
            }
        }
        out.append(s.data() + run, s.size() - run);
        out += '"';
    }

private:
    void comma() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

}  // namespace record
