/*
 * Turns a tree of Node objects into a byte string in .NET's binary serialization format (NRBF).
 * Callers build the tree with the small factories, and write() gives it to a fresh Writer, which
 * appends records to out_ in one depth-first pass. object() leads to a class or an array, whose
 * contents go through slot() and record() and from there back to object() for nested nodes. An id
 * counter, the library id and a table of class layouts tie the pass together: a library or layout
 * has to be written before anything refers to its id.
 */
#include <cstring>
#include <map>

#include "record/nrbf/nrbf.h"

namespace record::nrbf {

const Member* Node::member(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

// The bracketed part is cut first, because find_last_of would otherwise stop at a dot inside it:
// A.B+C[[D.E]] becomes A.B+C and then C. A name without these marks comes back whole.
std::string short_name(std::string_view type_name) {
    auto cut = type_name.find('[');
    if (cut != std::string_view::npos) type_name = type_name.substr(0, cut);
    auto last = type_name.find_last_of(".+");
    if (last != std::string_view::npos) type_name = type_name.substr(last + 1);
    return std::string(type_name);
}

// Sets both i and u, since primitive() reads u for UInt64 and i for the other integer kinds.
Primitive prim_int(Prim type, std::int64_t v) {
    Primitive p;
    p.type = type;
    p.i = v;
    p.u = static_cast<std::uint64_t>(v);
    return p;
}
Primitive prim_float(float v) {
    Primitive p;
    p.type = Prim::Single;
    p.f = v;
    return p;
}
Primitive prim_bool(bool v) {
    return prim_int(Prim::Boolean, v ? 1 : 0);
}
NodePtr make_class(std::string type_name, bool system) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Class;
    n->type_name = std::move(type_name);
    n->system = system;
    return n;
}
// The lengths are written as given and not compared with the elements added later, so their
// product has to equal the element count or a reader loses its place.
NodePtr make_array(TypeSpec element, std::vector<std::int32_t> lengths) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::Array;
    n->element = std::move(element);
    n->lengths = std::move(lengths);
    return n;
}
TypeSpec primitive_type(Prim p) {
    return {BinaryType::Primitive, p, {}};
}
// Int32 only fills the prim field here; type_info() writes prim just for primitives and primitive
// arrays.
TypeSpec class_type(std::string name) {
    return {BinaryType::Class, Prim::Int32, std::move(name)};
}
TypeSpec system_type(std::string name) {
    return {BinaryType::SystemClass, Prim::Int32, std::move(name)};
}
TypeSpec string_type() {
    return {BinaryType::String, Prim::String, {}};
}
TypeSpec primitive_array_type(Prim p) {
    return {BinaryType::PrimitiveArray, p, {}};
}
TypeSpec string_array_type() {
    return {BinaryType::StringArray, Prim::String, {}};
}

namespace {

class Writer {
public:
    explicit Writer(std::string_view library) : library_(library) {}

    // Good for one run per Writer: the buffer is moved out at the end, while the library id and
    // layout table are not reset. root must not be null, as object() dereferences it at once.
    std::string run(const NodePtr& root) {
        byte(0);  // SerializationHeaderRecord
        i32(1);   // root id
        i32(-1);  // header id
        i32(1);
        i32(0);
        next_id_ = 2;  // the root is object 1
        object(root, 1);
        byte(11);  // MessageEnd
        return std::move(out_);
    }

private:
    void byte(std::uint8_t b) { out_ += static_cast<char>(b); }
    // Copies bytes in the host's order. The format is little-endian, so the numbers written
    // through here rely on a little-endian machine.
    void raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
    void i32(std::int32_t v) { raw(&v, 4); }
    // The byte length goes first, seven bits at a time from the low end, with the top bit set
    // while more follow. 300 becomes 0xAC 0x02, and an empty string still gets one zero byte
    // because the loop tests last.
    void lps(std::string_view s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            byte(b);
        } while (n);
        out_ += s;
    }

    std::int32_t library_id() {
        if (library_id_ == 0) {
            library_id_ = next_id_++;
            byte(12);
            i32(library_id_);
            lps(library_);
        }
        return library_id_;
    }

    void type_info(const TypeSpec& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(t.prim)); break;
            case BinaryType::SystemClass: lps(t.class_name); break;
            case BinaryType::Class:
                lps(t.class_name);
                // Reads the field instead of calling library_id(), which could drop a whole
                // library record into the middle of this one. klass() and array() make sure the id
                // exists beforehand.
                i32(library_id_);
                break;
            default: break;
        }
    }

    void primitive(const Primitive& p) {
        switch (p.type) {
            case Prim::Boolean:
            case Prim::Byte:
            case Prim::SByte: byte(static_cast<std::uint8_t>(p.i)); break;
            case Prim::Int16:
            case Prim::UInt16: {
                auto v = static_cast<std::uint16_t>(p.i);
                raw(&v, 2);
                break;
            }
            case Prim::Int32:
            case Prim::UInt32: {
                auto v = static_cast<std::uint32_t>(p.i);
                raw(&v, 4);
                break;
            }
            case Prim::Int64:
            case Prim::TimeSpan:
            case Prim::DateTime: raw(&p.i, 8); break;
            case Prim::UInt64: raw(&p.u, 8); break;
            case Prim::Single: {
                float f = static_cast<float>(p.f);
                raw(&f, 4);
                break;
            }
            case Prim::Double: raw(&p.f, 8); break;
            case Prim::Char: byte(static_cast<std::uint8_t>(p.i & 0x7F)); break;
            default: throw FormatError("writer: unsupported primitive");
        }
    }

    // A value in a member or element slot whose declared type is not primitive.
    void record(const Value& v) {
        if (std::holds_alternative<Null>(v)) {
            byte(10);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            byte(6);
            i32(next_id_++);
            lps(*s);
        } else if (const auto* n = std::get_if<NodePtr>(&v)) {
            if (!*n) {
                byte(10);
            } else {
                // A node reached through two pointers is written twice under two ids, so the tree
                // must hold no cycle of NodePtr.
                object(*n);
            }
        } else if (const auto* p = std::get_if<Primitive>(&v)) {
            byte(8);  // MemberPrimitiveTyped
            byte(static_cast<std::uint8_t>(p->type));
            primitive(*p);
        } else if (const auto* r = std::get_if<Ref>(&v)) {
            byte(9);
            i32(r->id);
        }
    }

    // A primitive slot carries no tag, so the reader goes by the declared type and the value is
    // relabelled to match. An Int32 of 300 in a Byte slot is written as 44. Nothing is converted
    // between i and f: a slot declared as an integer writes i.
    void slot(const TypeSpec& t, const Value& v) {
        if (t.kind == BinaryType::Primitive) {
            if (const auto* p = std::get_if<Primitive>(&v)) {
                Primitive q = *p;
                q.type = t.prim;
                primitive(q);
            } else {
                primitive(prim_int(t.prim, 0));
            }
        } else {
            record(v);
        }
    }

    void object(const NodePtr& n, std::int32_t id = 0) {
        if (n->kind == Node::Kind::Class) {
            klass(*n, id);
        } else {
            array(*n, id);
        }
    }

    void klass(const Node& n, std::int32_t given_id) {
        // Even a system class needs the library when a member is declared with a Class type,
        // because type_info() then writes the library id.
        const bool needs_library = !n.system || [&] {
            for (const auto& m : n.members)
                if (m.type.kind == BinaryType::Class) return true;
            return false;
        }();
        if (needs_library) library_id();
        const std::int32_t id = given_id ? given_id : next_id_++;
        // Later objects of a type only name the id that carried the layout: if that was 5 and this
        // one is 6, byte 1 is followed by 6, 5 and the values. Nodes with the same type_name must
        // therefore agree in members, types and order.
        auto seen = metadata_.find(n.type_name);
        if (seen != metadata_.end()) {
            byte(1);  // ClassWithId
            i32(id);
            i32(seen->second);
        } else {
            // Stored before the member values are written, so a nested object of the same type can
            // already refer to it.
            metadata_[n.type_name] = id;
            byte(n.system ? 4 : 5);
            i32(id);
            lps(n.type_name);
            i32(static_cast<std::int32_t>(n.members.size()));
            for (const auto& m : n.members) lps(m.name);
            for (const auto& m : n.members) byte(static_cast<std::uint8_t>(m.type.kind));
            for (const auto& m : n.members) type_info(m.type);
            if (!n.system) i32(library_id_);
        }
        for (const auto& m : n.members) slot(m.type, m.value);
    }

    void array(const Node& n, std::int32_t given_id) {
        const std::int32_t id = given_id ? given_id : next_id_++;
        const bool single = n.lengths.size() == 1;
        if (single && n.element.kind == BinaryType::Primitive) {
            byte(15);
            i32(id);
            i32(n.lengths[0]);
            byte(static_cast<std::uint8_t>(n.element.prim));
            for (const auto& e : n.elements) slot(n.element, e);
            return;
        }
        if (single && n.element.kind == BinaryType::String) {
            byte(17);
            i32(id);
            i32(n.lengths[0]);
            for (const auto& e : n.elements) record(e);
            return;
        }
        if (n.element.kind == BinaryType::Class) library_id();
        byte(7);
        i32(id);
        // 0 stands for a one-dimensional array and 2 for a rectangular one.
        byte(single ? 0 : 2);
        i32(static_cast<std::int32_t>(n.lengths.size()));
        for (auto l : n.lengths) i32(l);
        byte(static_cast<std::uint8_t>(n.element.kind));
        type_info(n.element);
        for (const auto& e : n.elements) slot(n.element, e);
    }

    std::string out_;
    std::string library_;
    std::int32_t library_id_ = 0;
    std::int32_t next_id_ = 1;
    std::map<std::string, std::int32_t> metadata_;
};

}  // namespace

std::string write(const NodePtr& root, std::string_view library_name) {
    return Writer(library_name).run(root);
}

}  // namespace record::nrbf
