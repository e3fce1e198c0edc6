// Object graphs in the binary serialisation format [MS-NRBF], read and written by our own code.
//
// How the record types appear in a stream (one decision, used by every writer and expected by the reader):
// - A record is a ClassWithMembersAndTypes (its first time in the stream; ClassWithId afterwards) of the library
//   "Virelle.Record", named "SAVE_DAT_scr+<type>" (nested names use "+"). Members come base type first, in
//   declaration order. A member that a derived version re-declares is written, for the hidden older declaration,
//   as "<declaring type>+<field>" (for example "PLAYER_DAT_T+Unit_dat"); the newest declaration keeps the plain name.
// - Enumerations are members of their underlying primitive type (Int32, UInt16, Byte) holding the value.
// - A list is a SystemClassWithMembersAndTypes "System.Collections.Generic.List`1[[<element>]]" with the members
//   _items (an array longer than or as long as the list), _size (Int32) and _version (Int32).
// - A dictionary is a SystemClassWithMembersAndTypes "System.Collections.Generic.Dictionary`2[[<key>],[<value>]]"
//   with Version (Int32), Comparer (null), HashSize (Int32) and KeyValuePairs, an array of
//   "System.Collections.Generic.KeyValuePair`2[[<key>],[<value>]]" system records with the members key and value.
// - One-dimensional arrays: ArraySinglePrimitive for primitives, ArraySingleString for texts, and a BinaryArray of
//   kind Single with a Class element type for records. The 8 x 3 flag grid is a BinaryArray of kind Rectangular,
//   rank 2, Boolean elements in row-major order.
// - Texts are BinaryObjectString records; nested records and arrays are written inline where they are members.
//
// The reader accepts any library name, matches a record by the last part of its type name (after the last "." or
// "+", generic arguments cut off), resolves MemberReference forward and backward, and bounds the input: lengths by
// the bytes left, nesting depth, object count and references (a reference to an unknown id or a cycle fails).
// It builds only this neutral tree; the typed readers of the save code turn known names into records.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace record::nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Prim : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// A member's declared type.
struct TypeSpec {
    BinaryType kind = BinaryType::Object;
    Prim prim = Prim::Int32;  // Primitive and PrimitiveArray
    std::string class_name;   // SystemClass and Class
};

struct Node;
using NodePtr = std::shared_ptr<Node>;

struct Null {};
struct Ref {
    std::int32_t id;
};
struct Primitive {
    Prim type = Prim::Int32;
    std::int64_t i = 0;   // every integer type, Boolean and Char
    std::uint64_t u = 0;  // UInt64 beyond int64
    double f = 0;         // Single and Double
};

using Value = std::variant<Null, Primitive, std::string, NodePtr, Ref>;

struct Member {
    std::string name;
    TypeSpec type;
    Value value;
};

struct Node {
    enum class Kind { Class, Array } kind = Kind::Class;
    // Class
    std::string type_name;
    bool system = false;
    std::vector<Member> members;
    // Array
    TypeSpec element;
    std::vector<std::int32_t> lengths;  // one per rank
    std::vector<Value> elements;        // row-major

    const Member* member(std::string_view name) const;
};

// The last part of a type name: generic arguments cut off, then what follows the last "." or "+".
std::string short_name(std::string_view type_name);

// Construction helpers for writers.
Primitive prim_int(Prim type, std::int64_t v);
Primitive prim_float(float v);
Primitive prim_bool(bool v);
NodePtr make_class(std::string type_name, bool system = false);
NodePtr make_array(TypeSpec element, std::vector<std::int32_t> lengths);
TypeSpec primitive_type(Prim p);
TypeSpec class_type(std::string name);
TypeSpec system_type(std::string name);
TypeSpec string_type();
TypeSpec primitive_array_type(Prim p);
TypeSpec string_array_type();

// One root object to bytes.
std::string write(const NodePtr& root, std::string_view library_name = "Virelle.Record");

struct Limits {
    std::size_t max_depth = 64;
    std::size_t max_objects = 2'000'000;
    std::size_t max_elements = 8'000'000;
};
// Bytes to the root value (references resolved); throws FormatError on anything malformed or out of bounds.
Value read(std::string_view bytes, const Limits& limits = {});

}  // namespace record::nrbf
