// The field codecs behind the object-graph records (included only by the graph's .cpp files).
#pragma once
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "record/nrbf/nrbf.h"
#include "record/save_container.h"
#include "record/save_limits.h"

namespace SAVE_DAT_scr::graph {

namespace nrbf = record::nrbf;
using record::SaveError;

// The plus sign is the .NET separator between an outer class and a class nested in it. Reading
// compares short names, so the prefix matters only for what is written.
inline constexpr std::string_view PREFIX = "SAVE_DAT_scr+";

// A record type: its short name, how to make one and its field list.
template <class R>
struct RecordInfo;

template <class T>
constexpr bool is_record_v = requires {
    RecordInfo<T>::name;
};

// These traits match the exact template only. A field of another container type falls through to
// the static_assert in put and get.
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class K, class V>
struct is_map<base::ordered_map<K, V>> : std::true_type {};
template <class T>
struct is_shared : std::false_type {};
template <class T>
struct is_shared<std::shared_ptr<T>> : std::true_type {};

// An enum is stored as its underlying type, so an enum based on std::uint8_t becomes a Byte.
// Changing the underlying type therefore changes the type tag in written files.
template <class T>
constexpr nrbf::Prim prim_of() {
    if constexpr (std::is_same_v<T, bool>)
        return nrbf::Prim::Boolean;
    else if constexpr (std::is_same_v<T, float>)
        return nrbf::Prim::Single;
    else if constexpr (std::is_enum_v<T>)
        return prim_of<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return nrbf::Prim::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return nrbf::Prim::SByte;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return nrbf::Prim::UInt16;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return nrbf::Prim::Int16;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return nrbf::Prim::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return nrbf::Prim::Int64;
    else
        return nrbf::Prim::Int32;
}

// Used only to spell generic arguments inside a type name; the tag of a member itself comes from
// prim_of.
inline const char* system_prim_name(nrbf::Prim p) {
    switch (p) {
        case nrbf::Prim::Boolean: return "System.Boolean";
        case nrbf::Prim::Single: return "System.Single";
        case nrbf::Prim::Byte: return "System.Byte";
        case nrbf::Prim::UInt16: return "System.UInt16";
        case nrbf::Prim::Int64: return "System.Int64";
        default: return "System.Int32";
    }
}

template <class T>
constexpr bool is_scalar_v = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The .NET-style name of a type, for generic arguments.
template <class T>
std::string type_name();

// Works from the static type alone, so a null record pointer is still declared with its class
// name. Lists and maps are declared as system types because .NET defines them, records as classes
// of the program.
template <class T>
nrbf::TypeSpec member_type() {
    if constexpr (is_scalar_v<T>)
        return nrbf::primitive_type(prim_of<T>());
    else if constexpr (std::is_same_v<T, std::string>)
        return nrbf::string_type();
    else if constexpr (is_shared<T>::value)
        return nrbf::class_type(type_name<T>());
    else
        return nrbf::system_type(type_name<T>());
}

// Recurses through nested types. A map from std::string to std::vector<float> gives
// System.Collections.Generic.Dictionary`2[[System.String],[System.Collections.Generic.List`1[[System.Single]]]].
template <class T>
std::string type_name() {
    if constexpr (is_scalar_v<T>)
        return system_prim_name(prim_of<T>());
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else if constexpr (is_shared<T>::value)
        return std::string(PREFIX) + RecordInfo<typename T::element_type>::name;
    else if constexpr (is_vector<T>::value)
        return "System.Collections.Generic.List`1[[" + type_name<typename T::value_type>() + "]]";
    else if constexpr (is_map<T>::value)
        return "System.Collections.Generic.Dictionary`2[[" + type_name<typename T::key_type>() + "],[" +
               type_name<typename T::mapped_type>() + "]]";
    else
        return "System.Object";
}

// ---- writing ----

template <class T>
nrbf::Value put(const T& v);

// Declared ahead because put and put_record call each other: a record pointer leads to put_record,
// whose visitor calls put for each field. Lookup by argument would search the record's namespace,
// not this one.
template <class R>
nrbf::NodePtr put_record(const R& r);

// Builds a one-dimensional array whose length is the element count. Null record pointers become
// null elements, so positions are kept.
template <class E>
nrbf::NodePtr put_array(const std::vector<E>& v) {
    auto arr = nrbf::make_array(is_scalar_v<E> ? nrbf::primitive_type(prim_of<E>()) : member_type<E>(),
                                {static_cast<std::int32_t>(v.size())});
    // The cast gives put a plain element type; elements of a std::vector<bool> may be proxy
    // objects, which no branch of put would match.
    for (const auto& e : v) arr->elements.push_back(put(static_cast<E>(e)));
    return arr;
}

// bool and float are tested before the general scalar branch, since they are scalars too: a float
// of 0.5 sent through prim_int would be cut to 0.
template <class T>
nrbf::Value put(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return nrbf::prim_bool(v);
    else if constexpr (std::is_same_v<T, float>)
        return nrbf::prim_float(v);
    else if constexpr (is_scalar_v<T>)
        return nrbf::prim_int(prim_of<T>(), static_cast<std::int64_t>(v));
    else if constexpr (std::is_same_v<T, std::string>)
        return v;
    else if constexpr (is_shared<T>::value) {
        // A null pointer is written as an explicit null and comes back as nullptr, which differs
        // from a missing member.
        if (!v) return nrbf::Null{};
        return put_record(*v);
    } else if constexpr (is_vector<T>::value) {
        using E = typename T::value_type;
        // Follows the fields of a .NET List: the backing array, the number of used slots and a
        // change counter. The array is written without spare slots, so its length equals _size.
        auto node = nrbf::make_class(type_name<T>(), true);
        auto items = put_array<E>(std::vector<E>(v.begin(), v.end()));
        node->members.push_back({"_items",
                                 is_scalar_v<E> ? nrbf::primitive_array_type(prim_of<E>())
                                                : nrbf::TypeSpec{nrbf::BinaryType::ObjectArray, {}, {}},
                                 items});
        node->members.push_back({"_size", nrbf::primitive_type(nrbf::Prim::Int32),
                                 nrbf::prim_int(nrbf::Prim::Int32, static_cast<std::int64_t>(v.size()))});
        node->members.push_back(
            {"_version", nrbf::primitive_type(nrbf::Prim::Int32), nrbf::prim_int(nrbf::Prim::Int32, 0)});
        return node;
    } else if constexpr (is_map<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        // A dictionary is stored as an array of pair objects, with this name used both for the
        // array's element type and for each pair.
        const std::string pair_name =
            "System.Collections.Generic.KeyValuePair`2[[" + type_name<K>() + "],[" + type_name<V>() + "]]";
        auto node = nrbf::make_class(type_name<T>(), true);
        auto pairs = nrbf::make_array(nrbf::system_type(pair_name), {static_cast<std::int32_t>(v.size())});
        // Pairs are written in the map's own iteration order and read back in that order.
        for (const auto& [k, val] : v) {
            auto p = nrbf::make_class(pair_name, true);
            p->members.push_back({"key", member_type<K>(), put(k)});
            p->members.push_back({"value", member_type<V>(), put(val)});
            pairs->elements.push_back(p);
        }
        // Version, Comparer and HashSize complete the .NET layout; get does not look at them and
        // rebuilds the map from KeyValuePairs alone.
        node->members.push_back(
            {"Version", nrbf::primitive_type(nrbf::Prim::Int32), nrbf::prim_int(nrbf::Prim::Int32, 0)});
        node->members.push_back({"Comparer", nrbf::TypeSpec{nrbf::BinaryType::Object, {}, {}}, nrbf::Null{}});
        node->members.push_back({"HashSize", nrbf::primitive_type(nrbf::Prim::Int32),
                                 nrbf::prim_int(nrbf::Prim::Int32, static_cast<std::int64_t>(v.size()))});
        node->members.push_back({"KeyValuePairs", nrbf::TypeSpec{nrbf::BinaryType::ObjectArray, {}, {}}, pairs});
        return node;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated: a field
        // of an unsupported type stops the build instead of being written wrongly.
        static_assert(sizeof(T) == 0, "no codec");
    }
}

// The visitor that put_record hands to a record's field list. Each call appends one member to
// node, so node must be set before the first call and the call order becomes the stored order.
struct Writer {
    nrbf::NodePtr node;
    const std::set<std::string>* hidden = nullptr;
    std::string declaring;

    // The set is asked for the bare field name here. put_record leaves hidden null, so its records
    // always use plain names.
    std::string name(const char* field) const {
        if (hidden && hidden->count(field)) return declaring + "+" + field;
        return field;
    }
    template <class T>
    void field(const char* f, T& v) {
        node->members.push_back({name(f), member_type<T>(), put(v)});
    }
    // A field that is an array, not a list.
    template <class E>
    void array(const char* f, std::vector<E>& v) {
        node->members.push_back({name(f),
                                 is_scalar_v<E> ? nrbf::primitive_array_type(prim_of<E>())
                                                : nrbf::TypeSpec{nrbf::BinaryType::ObjectArray, {}, {}},
                                 put_array(v)});
    }
    // Copied into a vector to reuse the overload above; all N elements are written, whether or not
    // they were ever set.
    template <class E, std::size_t N>
    void array(const char* f, std::array<E, N>& v) {
        std::vector<E> copy(v.begin(), v.end());
        array(f, copy);
    }
    // Rectangular flag grid.
    template <class Rows>
    void grid(const char* f, Rows& rows) {
        const auto r = static_cast<std::int32_t>(rows.size());
        // The first row sets the width, and the check avoids indexing a grid without rows, which
        // is stored as 0 by 0.
        const auto c = r ? static_cast<std::int32_t>(rows[0].size()) : 0;
        auto arr = nrbf::make_array(nrbf::primitive_type(nrbf::Prim::Boolean), {r, c});
        // Elements go out row by row, the order that Reader::grid relies on. Shorter rows are
        // filled with false and longer ones cut: rows of 3 and 2 flags give a 2 by 3 grid whose
        // last element is false.
        for (const auto& row : rows)
            for (std::int32_t j = 0; j < c; ++j)
                arr->elements.push_back(
                    nrbf::prim_bool(j < static_cast<std::int32_t>(row.size()) && row[static_cast<std::size_t>(j)]));
        node->members.push_back({name(f), nrbf::primitive_array_type(nrbf::Prim::Boolean), arr});
    }
};

template <class R>
nrbf::NodePtr put_record(const R& r) {
    Writer w{nrbf::make_class(std::string(PREFIX) + RecordInfo<R>::name), nullptr, {}};
    // The field list takes a mutable record because the reader shares it; the writer changes
    // nothing through it.
    RecordInfo<R>::visit(w, const_cast<R&>(r));
    return w.node;
}

// ---- reading ----

inline std::int64_t as_int(const nrbf::Value& v) {
    const auto* p = std::get_if<nrbf::Primitive>(&v);
    // Fractional numbers are refused rather than cut. Any other primitive type passes whatever its
    // width, so a field whose integer type differs from the stored one can still be read, and
    // narrowing is left to get.
    if (!p || p->type == nrbf::Prim::Single || p->type == nrbf::Prim::Double)
        throw SaveError("object graph: not a whole number");
    return p->i;
}

// Also throws for a null, so callers that accept null must ask is_null first.
inline nrbf::NodePtr as_node(const nrbf::Value& v, nrbf::Node::Kind kind) {
    const auto* n = std::get_if<nrbf::NodePtr>(&v);
    if (!n || !*n || (*n)->kind != kind) throw SaveError("object graph: unexpected member value");
    return *n;
}

// Null has two forms in a value: the explicit Null and a node pointer that points to nothing.
inline bool is_null(const nrbf::Value& v) {
    return std::holds_alternative<nrbf::Null>(v) ||
           (std::holds_alternative<nrbf::NodePtr>(v) && !std::get<nrbf::NodePtr>(v));
}

// For members a list, dictionary or pair cannot do without; their absence is damage, unlike a
// record field's, which Reader skips. The result refers into the node, so the node must outlive
// it.
inline const nrbf::Value& member_of(const nrbf::Node& n, std::string_view name) {
    const auto* m = n.member(name);
    if (!m) throw SaveError("object graph: member missing: " + std::string(name));
    return m->value;
}

template <class T>
void get(const nrbf::Value& v, T& out);

// Declared ahead for the same reason as put_record: get and get_record call each other for nested
// records.
template <class R>
std::shared_ptr<R> get_record(const nrbf::Node& n);

// A null array reads as an empty one. Since out is cleared first, an error part way leaves it with
// only the elements decoded so far.
template <class E>
void get_array(const nrbf::Value& v, std::vector<E>& out) {
    out.clear();
    if (is_null(v)) return;
    auto arr = as_node(v, nrbf::Node::Kind::Array);
    if (arr->lengths.size() != 1) throw SaveError("object graph: array of another rank");
    for (const auto& e : arr->elements) {
        // Decoded into a local first, because an element of a std::vector<bool> cannot be bound to
        // a bool reference.
        E x{};
        get(e, x);
        out.push_back(std::move(x));
    }
}

// The reverse of put, chosen by the field's type and not by the stored tag; a value of an
// unsuitable kind throws SaveError. Null is accepted for texts, pointers, lists and maps, but not
// for numbers.
template <class T>
void get(const nrbf::Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = as_int(v) != 0;
    } else if constexpr (std::is_same_v<T, float>) {
        const auto* p = std::get_if<nrbf::Primitive>(&v);
        if (!p) throw SaveError("object graph: not a number");
        // A whole number is accepted for a float field. The range test below is written so that a
        // NaN, which fails every comparison, ends up as 0.
        const double d =
            (p->type == nrbf::Prim::Single || p->type == nrbf::Prim::Double) ? p->f : static_cast<double>(p->i);
        out = (d >= -3.4e38 && d <= 3.4e38) ? static_cast<float>(d) : 0.0f;  // beyond a float, or not a number
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(static_cast<std::underlying_type_t<T>>(as_int(v)));
    } else if constexpr (std::is_integral_v<T>) {
        out = within_width<T>("object graph", as_int(v));  // a wider number than the field holds is not wrapped
    } else if constexpr (std::is_same_v<T, std::string>) {
        // std::string has no null state, so a stored null becomes an empty text and would be
        // written back as one.
        if (is_null(v)) {
            out.clear();
            return;
        }
        const auto* s = std::get_if<std::string>(&v);
        if (!s) throw SaveError("object graph: not a text");
        out = *s;
    } else if constexpr (is_shared<T>::value) {
        if (is_null(v)) {
            out = nullptr;
            return;
        }
        out = get_record<typename T::element_type>(*as_node(v, nrbf::Node::Kind::Class));
    } else if constexpr (is_vector<T>::value) {
        using E = typename T::value_type;
        out.clear();
        if (is_null(v)) return;
        auto node = as_node(v, nrbf::Node::Kind::Class);
        if (nrbf::short_name(node->type_name) != "List`1") throw SaveError("object graph: not a list");
        // A .NET list's backing array can be longer than the list. With 4 items and a _size of 3,
        // the last item is a spare slot and is dropped by the resize below; a _size of 5 or -1 is
        // damage.
        std::int64_t size = as_int(member_of(*node, "_size"));
        std::vector<E> items;
        get_array(member_of(*node, "_items"), items);
        if (size < 0 || size > static_cast<std::int64_t>(items.size())) throw SaveError("object graph: bad list size");
        items.resize(static_cast<std::size_t>(size));
        out.assign(items.begin(), items.end());
    } else if constexpr (is_map<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        out.clear();
        if (is_null(v)) return;
        auto node = as_node(v, nrbf::Node::Kind::Class);
        // Only the generic type's short name is compared. Wrong key or value types show up when
        // the pairs are decoded.
        if (nrbf::short_name(node->type_name) != "Dictionary`2") throw SaveError("object graph: not a dictionary");
        const auto& pairs = member_of(*node, "KeyValuePairs");
        if (is_null(pairs)) return;
        auto arr = as_node(pairs, nrbf::Node::Kind::Array);
        for (const auto& e : arr->elements) {
            auto p = as_node(e, nrbf::Node::Kind::Class);
            if (nrbf::short_name(p->type_name) != "KeyValuePair`2") throw SaveError("object graph: not a pair");
            K k{};
            V val{};
            get(member_of(*p, "key"), k);
            get(member_of(*p, "value"), val);
            // emplace would keep the first value and drop the second without a word, so a repeated
            // key is reported as damage.
            if (!out.emplace(k, std::move(val)).second) throw SaveError("object graph: repeated key");
        }
    } else {
        // put and get need matching branches: a type added to one must be added to the other with
        // the same layout.
        static_assert(sizeof(T) == 0, "no codec");
    }
}

// Borrows node without owning it, so whoever holds the tree must keep it alive during the visit.
struct Reader {
    const nrbf::Node* node;
    const std::set<std::string>* hidden = nullptr;
    std::string declaring;

    // A null result means that the member is absent. A member stored as null is found, so it does
    // overwrite the field, for example emptying a list.
    const nrbf::Value* find(const char* f) const {
        std::string n = (hidden && hidden->count(f)) ? declaring + "+" + f : std::string(f);
        const auto* m = node->member(n);
        return m ? &m->value : nullptr;
    }
    // A member missing from the stream keeps the value the constructor gave.
    template <class T>
    void field(const char* f, T& v) {
        if (const auto* x = find(f)) get(*x, v);
    }
    template <class E>
    void array(const char* f, std::vector<E>& v) {
        if (const auto* x = find(f)) get_array(*x, v);
    }
    // Fixed arrays keep their length: elements beyond the stored ones keep their values.
    template <class E, std::size_t N>
    void array(const char* f, std::array<E, N>& v) {
        const auto* x = find(f);
        if (!x) return;
        std::vector<E> tmp;
        // Everything is decoded before the first copy, so a bad element throws with v unchanged.
        // With N of 4, a stored array of 6 fills all four and loses two, while one of 2 leaves
        // v[2] and v[3] alone.
        get_array(*x, tmp);
        for (std::size_t i = 0; i < N && i < tmp.size(); ++i) v[i] = tmp[i];
    }
    template <class Rows>
    void grid(const char* f, Rows& rows) {
        const auto* x = find(f);
        if (!x || is_null(*x)) return;
        auto arr = as_node(*x, nrbf::Node::Kind::Array);
        if (arr->lengths.size() != 2) throw SaveError("object graph: flag grid of another rank");
        const auto r = static_cast<std::size_t>(arr->lengths[0]);
        const auto c = static_cast<std::size_t>(arr->lengths[1]);
        // The loop computes positions from the stored width, so the element count has to match
        // both lengths or the index could run past the end.
        if (arr->elements.size() != r * c) throw SaveError("object graph: flag grid size");
        // Only the overlap is copied. For a stored 2 by 3 grid and rows of 2 flags, row 1 starts
        // at element 3, the third flag of each stored row is skipped, and any rows from index 2 on
        // keep their values.
        for (std::size_t i = 0; i < r && i < rows.size(); ++i)
            for (std::size_t j = 0; j < c && j < rows[i].size(); ++j)
                rows[i][j] = as_int(arr->elements[i * c + j]) != 0;
    }
};

// make supplies the starting values that remain wherever a member is absent. The type check comes
// first, because a different record could otherwise load as mostly default values without an
// error.
template <class R>
std::shared_ptr<R> get_record(const nrbf::Node& n) {
    if (nrbf::short_name(n.type_name) != RecordInfo<R>::name)
        throw SaveError("object graph: unexpected record " + nrbf::short_name(n.type_name));
    auto r = RecordInfo<R>::make();
    Reader rd{&n, nullptr, {}};
    RecordInfo<R>::visit(rd, *r);
    return r;
}

}  // namespace SAVE_DAT_scr::graph
