/*
 * Turns the text of an enumerator list into a table searched by name or by value. The constructor
 * splits the text at commas, numbers the members as the language would, and keeps one list in
 * declared order and one sorted by value.
 */
#include "base/enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/strings.h"

namespace base {

namespace {

// Reads an optional sign, then decimal or "0x" digits, so "-0x10" is -16. Anything else throws,
// including an empty value or one written as another member's name or an expression, since the
// text is not evaluated.
std::int64_t parse_value(std::string_view text, std::string_view type_name) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text = trim(text.substr(1));
    }
    int radix = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        radix = 16;
        text = text.substr(2);
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::logic_error("enumeration " + std::string(type_name) +
                               ": value is not a literal: " + std::string(text));
    return negative ? -value : value;
}

}  // namespace

EnumTable::EnumTable(std::string_view type_name, std::string_view declaration) : type_name_(type_name) {
    std::int64_t next = 0;
    for (auto item : split(declaration, ',')) {
        item = trim(item);
        // A comma after the last member leaves an empty item.
        if (item.empty()) continue;
        Member m;
        if (auto eq = item.find('='); eq != std::string_view::npos) {
            m.name = std::string(trim(item.substr(0, eq)));
            m.value = parse_value(item.substr(eq + 1), type_name);
        } else {
            m.name = std::string(item);
            m.value = next;
        }
        // A member without a value follows the one before it: "A = 0, B = 5, C" makes C 6.
        next = m.value + 1;
        declared_.push_back(std::move(m));
    }
    ascending_ = declared_;
    // Being stable, the sort keeps members that share a value in declared order, so the search by
    // value finds the first declared.
    std::stable_sort(ascending_.begin(), ascending_.end(),
                     [](const Member& a, const Member& b) { return a.value < b.value; });
}

const EnumTable::Member* EnumTable::find(std::int64_t value) const {
    auto it = std::lower_bound(ascending_.begin(), ascending_.end(), value,
                               [](const Member& m, std::int64_t v) { return m.value < v; });
    return it != ascending_.end() && it->value == value ? &*it : nullptr;
}

const EnumTable::Member* EnumTable::find(std::string_view name) const {
    for (const auto& m : declared_)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace base
