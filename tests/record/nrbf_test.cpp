/*
 * Tests the reader and writer of the .NET binary object format used for older saves. A sample tree
 * is written, read back and compared; small hand-made streams then check how object references
 * resolve, and thousands of damaged copies of the sample check that bad input ends in FormatError.
 * The sample is built to hold the cases the reader must tell apart, so the round trip and the
 * mutation test both draw on it.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "record/nrbf/nrbf.h"

namespace nrbf = record::nrbf;

namespace {

// Covers a nested class, a two-dimensional array, string and class arrays with nulls, a negative
// number, text outside ASCII and a null member. A kind of value left out here is missed by both
// tests that use it.
nrbf::NodePtr sample() {
    auto inner = nrbf::make_class("SAVE_DAT_scr+TIME_SAVE_T");
    inner->members.push_back(
        {"year", nrbf::primitive_type(nrbf::Prim::UInt16), nrbf::prim_int(nrbf::Prim::UInt16, 2025)});
    auto grid = nrbf::make_array(nrbf::primitive_type(nrbf::Prim::Boolean), {8, 3});
    // Elements of an 8 by 3 array are stored flat, 24 in a row. Multiples of five are true, so 10
    // is true and 11 false, which the round trip checks.
    for (int i = 0; i < 24; ++i) grid->elements.emplace_back(nrbf::prim_bool(i % 5 == 0));
    auto strings = nrbf::make_array(nrbf::string_type(), {3});
    strings->elements = {std::string("a"), nrbf::Null{}, std::string("翠")};
    auto records = nrbf::make_array(nrbf::class_type("SAVE_DAT_scr+TIME_SAVE_T"), {2});
    // Same class name and members as inner, so the writer can refer back to the first layout when
    // it reaches this one.
    auto second = nrbf::make_class("SAVE_DAT_scr+TIME_SAVE_T");
    second->members.push_back(
        {"year", nrbf::primitive_type(nrbf::Prim::UInt16), nrbf::prim_int(nrbf::Prim::UInt16, 7)});
    records->elements = {second, nrbf::Null{}};

    auto root = nrbf::make_class("Some.Library.SAVE_DAT_scr+EVENT_SAVE_DAT_T");
    root->members.push_back(
        {"Event_ver", nrbf::primitive_type(nrbf::Prim::Int32), nrbf::prim_int(nrbf::Prim::Int32, -5)});
    // 0.25 has an exact binary form, so the comparison after reading can be exact.
    root->members.push_back({"f", nrbf::primitive_type(nrbf::Prim::Single), nrbf::prim_float(0.25f)});
    root->members.push_back({"name", nrbf::string_type(), std::string("カフェ")});
    root->members.push_back({"date", nrbf::class_type("SAVE_DAT_scr+TIME_SAVE_T"), inner});
    root->members.push_back({"grid", nrbf::primitive_array_type(nrbf::Prim::Boolean), grid});
    root->members.push_back({"texts", nrbf::string_array_type(), strings});
    root->members.push_back({"list", nrbf::TypeSpec{nrbf::BinaryType::ObjectArray, {}, {}}, records});
    // A null still carries its declared class, because the type is kept with the member and not
    // with the value.
    root->members.push_back({"none", nrbf::class_type("SAVE_DAT_scr+TIME_SAVE_T"), nrbf::Null{}});
    return root;
}

}  // namespace

TEST(ObjectGraph, WriteThenReadGivesTheSameTree) {
    auto bytes = nrbf::write(sample());
    auto v = nrbf::read(bytes);
    auto root = std::get<nrbf::NodePtr>(v);
    EXPECT_EQ(nrbf::short_name(root->type_name), "EVENT_SAVE_DAT_T");
    EXPECT_EQ(std::get<nrbf::Primitive>(root->member("Event_ver")->value).i, -5);
    EXPECT_EQ(std::get<nrbf::Primitive>(root->member("f")->value).f, 0.25);
    EXPECT_EQ(std::get<std::string>(root->member("name")->value), "カフェ");
    auto date = std::get<nrbf::NodePtr>(root->member("date")->value);
    EXPECT_EQ(std::get<nrbf::Primitive>(date->member("year")->value).i, 2025);
    auto grid = std::get<nrbf::NodePtr>(root->member("grid")->value);
    // Asserted, not just expected, since the indexing below relies on these sizes.
    ASSERT_EQ(grid->lengths, (std::vector<std::int32_t>{8, 3}));
    ASSERT_EQ(grid->elements.size(), 24u);
    EXPECT_EQ(std::get<nrbf::Primitive>(grid->elements[10]).i, 1);
    EXPECT_EQ(std::get<nrbf::Primitive>(grid->elements[11]).i, 0);
    auto texts = std::get<nrbf::NodePtr>(root->member("texts")->value);
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(texts->elements[1]));
    EXPECT_EQ(std::get<std::string>(texts->elements[2]), "翠");
    auto list = std::get<nrbf::NodePtr>(root->member("list")->value);
    auto second = std::get<nrbf::NodePtr>(list->elements[0]);  // a second record of a known class: ClassWithId
    EXPECT_EQ(std::get<nrbf::Primitive>(second->member("year")->value).i, 7);
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(root->member("none")->value));
    // The plus sign inside the type argument must not be taken for the nesting mark, or the result
    // would be a piece of POST_BOX_T.
    EXPECT_EQ(nrbf::short_name("System.Collections.Generic.List`1[[SAVE_DAT_scr+POST_BOX_T, X]]"), "List`1");
}

TEST(ObjectGraph, ReferencesResolveAndCyclesAndBadIdsFail) {
    // Header, a root class whose member is a reference to a string defined after it, MessageEnd.
    auto header = std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    // Builds the class record with object id 1, whose single member points to the object ref.
    // Passing 1 therefore makes the object contain itself.
    auto cls = [](std::int32_t ref) {
        std::string s("\x04\x01\x00\x00\x00\x01R\x01\x00\x00\x00\x01m\x01", 14);  // system class R { string m }
        s += '\x09';
        // Copies the number as it lies in memory, which matches the format's little-endian order
        // on a little-endian machine.
        s.append(reinterpret_cast<const char*>(&ref), 4);
        return s;
    };
    // The string has id 2 and comes after its use, so the reader has to resolve the reference once
    // the later record is known.
    std::string good = header + cls(2) + std::string("\x06\x02\x00\x00\x00\x02hi\x0b", 9);
    auto root = std::get<nrbf::NodePtr>(nrbf::read(good));
    EXPECT_EQ(std::get<std::string>(root->member("m")->value), "hi");
    EXPECT_THROW(nrbf::read(header + cls(9) + "\x0b"), nrbf::FormatError);  // unknown id
    EXPECT_THROW(nrbf::read(header + cls(1) + "\x0b"), nrbf::FormatError);  // refers to itself
    EXPECT_THROW(nrbf::read(header + cls(2)), nrbf::FormatError);           // no end
}

TEST(ObjectGraph, SeededMutationsNeverCrashOrHang) {
    const auto valid = nrbf::write(sample());
    // A fixed seed makes each failure repeatable.
    base::SeededRandom rng(20250611);
    int rejected = 0;
    for (int round = 0; round < 20000; ++round) {
        // Each round starts from the valid bytes, so damage is limited to its own one to four
        // edits.
        std::string bytes = valid;
        const int edits = 1 + static_cast<int>(rng.next_u64() % 4);
        for (int e = 0; e < edits; ++e) {
            // Truncating at 0 or erasing can empty the bytes, and the modulo below needs at least
            // one.
            if (bytes.empty()) bytes.assign(1, '\0');
            const auto at = rng.next_u64() % bytes.size();
            switch (rng.next_u64() % 4) {
                case 0: bytes[at] = static_cast<char>(rng.next_u64()); break;
                case 1: bytes.erase(at, 1 + rng.next_u64() % 8); break;
                case 2: bytes.insert(at, 1, static_cast<char>(rng.next_u64())); break;
                default: bytes.resize(at); break;
            }
        }
        try {
            // The result is dropped, as some edits leave a readable stream. Any exception other
            // than FormatError escapes and fails the test.
            nrbf::read(bytes);
        } catch (const nrbf::FormatError&) {
            ++rejected;
        }
    }
    // More than half of the 20000 rounds must be refused, which shows that the edits really reach
    // the reader's checks.
    EXPECT_GT(rejected, 10000);
}
