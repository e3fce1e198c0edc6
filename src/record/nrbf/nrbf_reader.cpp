/*
 * Parses a binary object stream in two phases. Reader::run first reads the records in stream
 * order, storing each one that has an id in objects_ and leaving references as Ref values. Once
 * MessageEnd is reached it looks up the root and walks the tree from there, putting the stored
 * objects in place of the references, which is how forward references work. Class layouts are kept
 * in metas_, so later records of the same class can name an earlier one instead of repeating it.
 * Errors leave as FormatError through fail(), and no partial tree is returned.
 */
#include <cstring>
#include <set>
#include <unordered_map>

#include "record/nrbf/nrbf.h"

namespace record::nrbf {

namespace {

// The layout of a class as read from the stream. member_names and member_types run in parallel:
// index i of both describes the same member.
struct ClassMeta {
    std::string name;
    bool system = false;
    std::vector<std::string> member_names;
    std::vector<TypeSpec> member_types;
};

class Reader {
public:
    Reader(std::string_view bytes, const Limits& limits) : in_(bytes), limits_(limits) {}

    // Reads the header, then the records, then links the tree. Bytes after MessageEnd are not
    // looked at.
    Value run() {
        if (u8() != 0) fail("no stream header");
        root_id_ = i32();
        // The header id; it and the minor version below are read only to move past them.
        i32();
        if (i32() != 1) fail("unknown major version");
        i32();
        // Top-level records until MessageEnd.
        for (;;) {
            // peek() does no bounds check of its own, so the end of the data must be ruled out
            // first.
            if (pos_ >= in_.size()) fail("stream ends without MessageEnd");
            if (peek() == 11) {
                ++pos_;
                break;
            }
            // The value itself can be dropped: objects with an id were stored in objects_ while
            // being read, and the root is fetched from there.
            Value v = record(0);
            (void)v;
            if (null_run_ > 0) fail("null run outside an array");
        }
        auto it = objects_.find(root_id_);
        if (it == objects_.end()) fail("root object missing");
        Value root = it->second;
        std::set<Node*> on_path, done;
        resolve(root, on_path, done, 0);
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& why) { throw FormatError("object graph: " + why); }

    std::size_t left() const { return in_.size() - pos_; }
    std::uint8_t peek() const { return static_cast<std::uint8_t>(in_[pos_]); }
    // Compares with the bytes left instead of computing pos_ + n, which could wrap around for a
    // huge n.
    void need(std::size_t n) {
        if (left() < n) fail("unexpected end of data");
    }
    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(in_[pos_++]);
    }
    // Copies through memcpy because the value may lie at an unaligned position. The stream is
    // little-endian and the bytes are not swapped, so this relies on a little-endian machine.
    template <class T>
    T num() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t i32() { return num<std::int32_t>(); }
    std::int32_t count() {
        std::int32_t n = i32();
        if (n < 0) fail("negative length");
        return n;
    }

    // A string with a length prefix of 7 bits per byte, lowest group first; the high bit says that
    // another byte follows. Bytes AC 02 give 0x2C + (2 << 7) = 300. The length is checked against
    // the remaining data before anything is copied.
    std::string lps() {
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail("string length too long");
            std::uint8_t b = u8();
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > 0x7FFFFFFF) fail("string length too long");
        need(len);
        std::string s(in_.substr(pos_, len));
        pos_ += len;
        return s;
    }

    void count_object() {
        if (++object_count_ > limits_.max_objects) fail("too many objects");
    }

    // An id may be defined once only; emplace keeps the first value and the repetition fails, so a
    // reference has a single possible target.
    void register_object(std::int32_t id, Value v) {
        count_object();
        if (!objects_.emplace(id, std::move(v)).second) fail("repeated object id");
    }

    Primitive primitive(Prim t) {
        Primitive p;
        p.type = t;
        switch (t) {
            case Prim::Boolean: p.i = u8() != 0; break;
            case Prim::Byte: p.i = u8(); break;
            case Prim::SByte:
                // NOLINTNEXTLINE(bugprone-signed-char-misuse): the format stores this byte signed
                p.i = static_cast<std::int8_t>(u8());
                break;
            case Prim::Int16: p.i = num<std::int16_t>(); break;
            case Prim::UInt16: p.i = num<std::uint16_t>(); break;
            case Prim::Int32: p.i = num<std::int32_t>(); break;
            case Prim::UInt32: p.i = num<std::uint32_t>(); break;
            case Prim::Int64:
            case Prim::TimeSpan:
            case Prim::DateTime: p.i = num<std::int64_t>(); break;
            case Prim::UInt64:
                p.u = num<std::uint64_t>();
                // Kept in both fields: above the int64 range p.i turns negative and only p.u holds
                // the number.
                p.i = static_cast<std::int64_t>(p.u);
                break;
            case Prim::Single: p.f = num<float>(); break;
            case Prim::Double: p.f = num<double>(); break;
            case Prim::Char: {
                std::uint8_t b = u8();
                // A Char is stored as UTF-8, and the lead byte tells how many bytes follow. E3 81
                // 82 has extra = 2: the lead byte gives 3, then 3 * 64 + 1 = 193, then 193 * 64 +
                // 2 = 12354, which is U+3042.
                int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
                if (extra < 0) fail("bad char");
                std::int64_t cp = extra == 0 ? b : (b & (0x3F >> extra));
                for (int i = 0; i < extra; ++i) cp = (cp << 6) | (u8() & 0x3F);
                p.i = cp;
                break;
            }
            case Prim::Decimal: {
                auto text = lps();
                p.f = 0;
                (void)text;
                break;
            }
            default: fail("unsupported primitive type");
        }
        return p;
    }

    // Refuses 4, which names no type, and Null and String, which primitive() cannot read as raw
    // values.
    Prim prim_type() {
        auto b = u8();
        if (b < 1 || b > 18 || b == 4 || b == 17 || b == 18) fail("bad primitive type");
        return static_cast<Prim>(b);
    }

    // Reads the extra data that follows a type byte. Each kind has its own amount, so a wrong case
    // here would shift all later reads.
    TypeSpec type_info(BinaryType kind) {
        TypeSpec t;
        t.kind = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.prim = prim_type(); break;
            case BinaryType::SystemClass: t.class_name = lps(); break;
            case BinaryType::Class:
                t.class_name = lps();
                i32();  // library id: names of libraries are ignored
                break;
            case BinaryType::String: t.prim = Prim::String; break;
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: fail("bad binary type");
        }
        return t;
    }

    BinaryType binary_type() {
        auto b = u8();
        if (b > 7) fail("bad binary type");
        return static_cast<BinaryType>(b);
    }

    // Values of one slot of a declared type; `pending_nulls` carries ObjectNullMultiple over array elements.
    Value slot(const TypeSpec& t, std::size_t depth) {
        // Primitive members are stored as bare values without a record type byte; all other kinds
        // are full records, one level deeper.
        if (t.kind == BinaryType::Primitive) return primitive(t.prim);
        return record(depth + 1);
    }

    Value class_values(const ClassMeta& meta, std::int32_t id, std::size_t depth) {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Class;
        node->type_name = meta.name;
        node->system = meta.system;
        // Stored before its members are read. The map and the returned value share one node, so
        // members added below are visible through both.
        register_object(id, node);
        node->members.reserve(meta.member_names.size());
        for (std::size_t i = 0; i < meta.member_names.size(); ++i) {
            Member m;
            m.name = meta.member_names[i];
            m.type = meta.member_types[i];
            m.value = slot(m.type, depth);
            // Runs of nulls are meaningful only among array elements; a member holds one value and
            // takes a single null record.
            if (null_run_ > 0) fail("null run inside a record");
            node->members.push_back(std::move(m));
        }
        return node;
    }

    ClassMeta class_meta(bool system, bool with_types, std::int32_t& id) {
        ClassMeta meta;
        meta.system = system;
        id = i32();
        meta.name = lps();
        std::int32_t n = count();
        // Each name takes at least its length byte, so a larger count cannot be genuine and is
        // refused before the loops and the reserve.
        if (static_cast<std::size_t>(n) > left()) fail("member count beyond data");
        for (std::int32_t i = 0; i < n; ++i) meta.member_names.push_back(lps());
        if (!with_types) fail("records without member types are not supported");
        std::vector<BinaryType> kinds;
        kinds.reserve(static_cast<std::size_t>(n));  // n is bounded by the bytes left
        // The stream lists the type bytes of all members first and their extra data afterwards, so
        // the two loops cannot be merged.
        for (std::int32_t i = 0; i < n; ++i) kinds.push_back(binary_type());
        for (std::int32_t i = 0; i < n; ++i) meta.member_types.push_back(type_info(kinds[i]));
        if (!system) i32();  // library id
        return meta;
    }

    Value array_elements(NodePtr node, std::int64_t total, std::size_t depth) {
        if (total < 0) fail("negative array length");
        // Each primitive takes at least one byte, so the length can be tested at once. Other
        // arrays cannot be tested this way, because a null run covers many elements in a few
        // bytes; the element limit bounds them.
        if (node->element.kind == BinaryType::Primitive && static_cast<std::uint64_t>(total) > left())
            fail("array longer than its data");
        element_count_ += static_cast<std::size_t>(total);
        if (element_count_ > limits_.max_elements) fail("too many array elements");
        // Reserves at most 65536 slots ahead, so a large declared length costs memory only as
        // elements really arrive.
        node->elements.reserve(static_cast<std::size_t>(std::min<std::int64_t>(total, 1 << 16)));
        for (std::int64_t i = 0; i < total;) {
            if (node->element.kind == BinaryType::Primitive) {
                node->elements.push_back(primitive(node->element.prim));
                ++i;
                continue;
            }
            Value v = record(depth + 1);
            // One record can stand for several elements. With total = 5 and i = 2, a run of 3
            // fills the array and a run of 4 fails. The run is reset here so it does not leak into
            // the next value.
            if (null_run_ > 0) {
                std::int64_t run = null_run_;
                null_run_ = 0;
                if (run > total - i) fail("null run beyond array");
                for (std::int64_t k = 0; k < run; ++k) node->elements.emplace_back(Null{});
                i += run;
            } else {
                node->elements.push_back(std::move(v));
                ++i;
            }
        }
        return node;
    }

    // Reads one record of whatever type comes next and recurses for nested ones. The depth limit
    // bounds the call stack, since the nesting is dictated by the input.
    Value record(std::size_t depth) {
        if (depth > limits_.max_depth) fail("nesting too deep");
        std::uint8_t type = u8();
        while (type == 12) {  // BinaryLibrary before the record it serves: names of libraries are ignored
            i32();
            lps();
            type = u8();
        }
        switch (type) {
            case 1: {  // ClassWithId
                std::int32_t id = i32();
                std::int32_t meta_id = i32();
                auto it = metas_.find(meta_id);
                if (it == metas_.end()) fail("unknown metadata id");
                ClassMeta meta = it->second;
                return class_values(meta, id, depth);
            }
            case 2:
            case 3: fail("records without member types are not supported");
            case 4:
            case 5: {
                std::int32_t id = 0;
                ClassMeta meta = class_meta(type == 4, true, id);
                // Stored before the values are read, because a member may be a record of the same
                // class that refers back to this layout.
                metas_[id] = meta;
                return class_values(meta, id, depth);
            }
            case 6: {
                std::int32_t id = i32();
                std::string s = lps();
                register_object(id, s);
                return s;
            }
            case 7: {
                std::int32_t id = i32();
                std::uint8_t kind = u8();
                if (kind > 5) fail("bad array kind");
                std::int32_t rank = count();
                if (rank < 1 || rank > 8) fail("bad array rank");
                auto node = std::make_shared<Node>();
                node->kind = Node::Kind::Array;
                std::int64_t total = 1;
                for (std::int32_t r = 0; r < rank; ++r) {
                    std::int32_t len = count();
                    node->lengths.push_back(len);
                    total *= len;
                    // Tested after each factor: both operands stay below 2^31, so the 64-bit
                    // product cannot overflow. An 8 x 3 grid gives 24.
                    if (total > 0x7FFFFFFF) fail("array too large");
                }
                // Kinds from 3 up carry one lower bound per rank. They are read past and not kept,
                // so indices count from zero.
                if (kind >= 3)
                    for (std::int32_t r = 0; r < rank; ++r) i32();  // lower bounds
                node->element = type_info(binary_type());
                register_object(id, node);
                return array_elements(node, total, depth);
            }
            // A primitive that brings its own type byte, as needed where the declared type does
            // not give one.
            case 8: {
                Prim p = prim_type();
                return primitive(p);
            }
            // Stays a placeholder, since the target may come later in the stream.
            case 9: return Ref{i32()};
            case 10: return Null{};
            case 13: {
                // Only notes the length of the run; the caller must consume null_run_ or fail
                // before it reads on.
                null_run_ = u8();
                return Null{};
            }
            case 14: {
                null_run_ = count();
                return Null{};
            }
            case 15: {
                std::int32_t id = i32();
                std::int32_t len = count();
                auto node = std::make_shared<Node>();
                node->kind = Node::Kind::Array;
                node->lengths = {len};
                node->element = primitive_type(prim_type());
                register_object(id, node);
                return array_elements(node, len, depth);
            }
            // Elements of object and string arrays are both read as records, so nulls, null runs
            // and references can stand among them.
            case 16:
            case 17: {
                std::int32_t id = i32();
                std::int32_t len = count();
                auto node = std::make_shared<Node>();
                node->kind = Node::Kind::Array;
                node->lengths = {len};
                node->element = type == 16 ? TypeSpec{BinaryType::Object, Prim::Int32, {}} : string_type();
                register_object(id, node);
                return array_elements(node, len, depth);
            }
            default: fail("unknown record type " + std::to_string(type));
        }
    }

    // Replaces references by their objects; a reference to an object on its own path is a cycle.
    void resolve(Value& v, std::set<Node*>& on_path, std::set<Node*>& done, std::size_t depth) {
        // Checked again here, because references can chain records that each lay at a shallow
        // depth in the stream into a much deeper tree.
        if (depth > limits_.max_depth) fail("nesting too deep");
        if (auto* r = std::get_if<Ref>(&v)) {
            auto it = objects_.find(r->id);
            if (it == objects_.end()) fail("reference to an unknown object");
            // Checked before the link is made, so no cycle of owners ever exists.
            if (const auto* target = std::get_if<NodePtr>(&it->second); target && on_path.count(target->get()))
                fail("reference cycle");
            // One replacement is enough: objects_ holds only strings and nodes, never another Ref.
            // Nodes are shared between all who refer to them, while strings are copied.
            v = it->second;
        }
        auto* n = std::get_if<NodePtr>(&v);
        if (!n || !*n) return;
        Node* raw = n->get();
        if (on_path.count(raw)) fail("reference cycle");
        // A node reached a second time by another path is shared, not cyclic, and its references
        // are already replaced.
        if (done.count(raw)) return;
        on_path.insert(raw);
        if (raw->kind == Node::Kind::Class) {
            for (auto& m : raw->members) resolve(m.value, on_path, done, depth + 1);
        } else {
            for (auto& e : raw->elements) resolve(e, on_path, done, depth + 1);
        }
        // Taken off the path once its children are finished, so that siblings may refer to it
        // without being taken for a cycle.
        on_path.erase(raw);
        done.insert(raw);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    Limits limits_;
    std::int32_t root_id_ = 0;
    std::size_t object_count_ = 0;
    std::size_t element_count_ = 0;
    // Nulls announced by the last null-run record and not yet placed; zero whenever a new record
    // starts.
    std::int64_t null_run_ = 0;
    std::unordered_map<std::int32_t, Value> objects_;
    std::unordered_map<std::int32_t, ClassMeta> metas_;
};

}  // namespace

// Each call uses its own Reader, so ids and limits do not carry over. Texts are copied out of the
// input, so the result does not depend on bytes staying alive.
Value read(std::string_view bytes, const Limits& limits) {
    return Reader(bytes, limits).run();
}

}  // namespace record::nrbf
