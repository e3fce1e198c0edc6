// One declaration per enumeration: VIRELLE_ENUM(NAME, TYPE, A = 0, B = 5, C) declares the scoped enumeration and a
// table of its members, so every enumeration can name its members, parse them back and walk them in ascending order.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

// Members of one enumeration, read once from the declaration's own text.
class EnumTable {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };
    EnumTable(std::string_view type_name, std::string_view declaration);

    std::string_view type_name() const { return type_name_; }
    const std::vector<Member>& declared() const { return declared_; }
    const std::vector<Member>& ascending() const { return ascending_; }
    const Member* find(std::int64_t value) const;
    const Member* find(std::string_view name) const;

private:
    std::string type_name_;
    std::vector<Member> declared_;
    std::vector<Member> ascending_;
};

template <class E>
concept Enumeration = std::is_enum_v<E> && requires(E* e) {
    virelle_enum_table(e);
};

template <Enumeration E>
const EnumTable& enum_table() {
    return virelle_enum_table(static_cast<E*>(nullptr));
}

template <Enumeration E>
constexpr std::int64_t enum_int(E e) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(e));
}

// The member's name, or its number as text when no member has that value.
template <Enumeration E>
std::string enum_name(E e) {
    const auto* m = enum_table<E>().find(enum_int(e));
    return m ? m->name : std::to_string(enum_int(e));
}

// The member whose name equals the text exactly.
template <Enumeration E>
std::optional<E> enum_parse(std::string_view text) {
    const auto* m = enum_table<E>().find(text);
    if (!m) return std::nullopt;
    return static_cast<E>(m->value);
}

template <Enumeration E>
bool enum_contains(std::int64_t value) {
    return enum_table<E>().find(value) != nullptr;
}

// The member with that number, if there is one.
template <Enumeration E>
std::optional<E> enum_from_int(std::int64_t value) {
    if (!enum_contains<E>(value)) return std::nullopt;
    return static_cast<E>(value);
}

// Every member in ascending value order (never declaration order).
template <Enumeration E>
const std::vector<E>& enum_values() {
    static const std::vector<E> values = [] {
        std::vector<E> v;
        for (const auto& m : enum_table<E>().ascending()) v.push_back(static_cast<E>(m.value));
        return v;
    }();
    return values;
}

template <Enumeration E>
std::size_t enum_count() {
    return enum_table<E>().ascending().size();
}

}  // namespace base

// At namespace scope.
#define VIRELLE_ENUM(NAME, TYPE, ...)                              \
    enum class NAME : TYPE { __VA_ARGS__ };                        \
    inline const ::base::EnumTable& virelle_enum_table(NAME*) {    \
        static const ::base::EnumTable table(#NAME, #__VA_ARGS__); \
        return table;                                              \
    }

// Inside a class or struct.
#define VIRELLE_CLASS_ENUM(NAME, TYPE, ...)                        \
    enum class NAME : TYPE { __VA_ARGS__ };                        \
    friend const ::base::EnumTable& virelle_enum_table(NAME*) {    \
        static const ::base::EnumTable table(#NAME, #__VA_ARGS__); \
        return table;                                              \
    }
