/*
 * Drives text fields through real pointer and keyboard input and checks their text, caret,
 * selection, composition and end-of-edit notices. The fixture puts a full-screen canvas behind the
 * fields, replaces the clipboard with a string and records what the callbacks report. A test
 * creates a field, taps it to give it focus, then types or sends keys, each step running a frame.
 * Without the tap, typed text does not reach the field.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_harness.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

using namespace engine;
using K = engine::input::Key;

namespace {

class TextInputTest : public test_support::PointerHarness {
protected:
    // Points into the world's scene, which owns the object; it is not valid after the base
    // TearDown resets the world.
    Object* canvas = nullptr;
    std::vector<std::string> ends, changes;
    std::string clipboard;

    void SetUp() override {
        // Must come first: it resets the world and loads the scene that screen_canvas() adds to.
        PointerHarness::SetUp();
        canvas = &screen_canvas();
        text_services().get_clipboard = [this] { return clipboard; };
        text_services().set_clipboard = [this](const std::string& t) { clipboard = t; };
    }
    void TearDown() override {
        // The clipboard functions capture this, so they are dropped before the fixture goes away.
        text_services() = {};
        PointerHarness::TearDown();
    }
    // Runs a frame before returning, so the new field has been through a draw and can be tapped at
    // once. The name is captured by value and prefixed to each end notice, as in "A:x", to tell
    // two fields apart.
    TextInput& field(const std::string& name, glm::vec2 at, bool multi = false) {
        auto& o = canvas->add_child(name);
        o.position = {at.x, at.y, 0.0f};
        o.size = {400, 64};
        auto& f = o.add<TextInput>();
        f.multi_line = multi;
        f.on_end_edit = [this, name](const std::string& t) { ends.push_back(name + ":" + t); };
        f.on_change = [this](const std::string& t) { changes.push_back(t); };
        frame();
        return f;
    }
    // Reads the label the field displays, which differs from text() while a composition is open.
    static std::string shown(TextInput& f) { return f.object().find("Text")->get<Text>()->text(); }
};

TEST_F(TextInputTest, EditsByCodePoints) {
    auto& f = field("Name", {0, 0});
    f.placeholder("名前を入力");
    EXPECT_TRUE(f.object().find("Placeholder")->active_self());
    type("abc");
    EXPECT_FALSE(f.focused());  // typing reaches only a focused field
    EXPECT_EQ(f.text(), "");
    tap({0, 0});
    ASSERT_TRUE(f.focused());
    type("あいう");
    EXPECT_FALSE(f.object().find("Placeholder")->active_self());
    key(K::Left);
    key(K::Backspace);  // removes い, a whole code point
    EXPECT_EQ(f.text(), "あう");
    EXPECT_EQ(f.caret(), 1);
    key(K::Home);
    type("x");
    key(K::End);
    // The text is "xあう" with the caret at 3, so this does nothing; after Left the caret is at 2
    // and the next Delete removes う.
    key(K::Delete);  // nothing after the caret
    key(K::Left);
    key(K::Delete);
    EXPECT_EQ(f.text(), "xあ");
    key(K::SelectAll);
    EXPECT_EQ(f.selected_text(), "xあ");
    key(K::Copy);
    EXPECT_EQ(clipboard, "xあ");
    type("z");  // replaces the selection
    EXPECT_EQ(f.text(), "z");
    clipboard = "貼り\r\n付け";
    key(K::Paste);  // a single line keeps no break
    EXPECT_EQ(f.text(), "z貼り付け");
    EXPECT_EQ(shown(f), "z貼り付け");
    // The six are: あいう typed, い removed, x typed, う deleted, z over the selection, and the paste.
    EXPECT_EQ(changes.size(), 6u);  // the two edits that changed nothing are not counted
    EXPECT_TRUE(ends.empty());
}

TEST_F(TextInputTest, CompositionShowsAtTheCaretUntilCommitted) {
    auto& f = field("Name", {0, 0});
    tap({0, 0});
    type("ab");
    key(K::Left);
    input::compose("かな");
    frame();
    EXPECT_EQ(f.text(), "ab");
    EXPECT_EQ(shown(f), "aかなb");
    // The keys belong to the input method while it composes.
    key(K::Backspace);
    EXPECT_EQ(f.text(), "ab");
    // The composition is closed and the final text typed within one frame. The caret goes from 1
    // to 3, past the two inserted characters.
    input::compose("");
    input::type("仮名");
    frame();
    EXPECT_EQ(f.text(), "a仮名b");
    EXPECT_EQ(shown(f), "a仮名b");
    EXPECT_EQ(f.caret(), 3);
}

TEST_F(TextInputTest, LimitCountsUtf16Units) {
    auto& f = field("Name", {0, 0});
    f.character_limit = 12;
    tap({0, 0});
    // Ten characters of one unit each leave room for two more units; a second emoji would make 14.
    type("一二三四五六七八九十");
    type("😀😀");  // two units each: only the first fits
    EXPECT_EQ(f.text(), "一二三四五六七八九十😀");
    EXPECT_EQ(utf16_length(f.text()), 12);
    key(K::Backspace);  // the pair goes as one
    EXPECT_EQ(f.text(), "一二三四五六七八九十");
    // Text set by the program is cut to the limit as well.
    f.text("abcdefghijklmnopqrstu");
    EXPECT_EQ(f.text(), "abcdefghijkl");
}

TEST_F(TextInputTest, EndOfEditComesFromTheUserOnly) {
    auto& a = field("A", {0, 100});
    auto& b = field("B", {0, -100});
    tap({0, 100});
    key(K::Enter);  // nothing changed, still a notice
    EXPECT_EQ(ends, (std::vector<std::string>{"A:"}));
    EXPECT_FALSE(a.focused());
    tap({0, 100});
    type("x");
    tap({0, -100});  // focus moves: A ends, B starts
    EXPECT_EQ(ends, (std::vector<std::string>{"A:", "A:x"}));
    EXPECT_TRUE(b.focused());
    tap({600, 300});  // a press elsewhere
    EXPECT_EQ(ends.back(), "B:");
    EXPECT_EQ(ends.size(), 3u);
    // Set by the program, hidden or destroyed while focused: no notice.
    a.text("set");
    tap({0, 100});
    a.object().set_active(false);
    frame();
    a.object().set_active(true);
    // Showing the field again is not enough; it is tapped so that it has focus when it is
    // destroyed.
    tap({0, 100});
    a.object().destroy();
    frame(2);
    EXPECT_EQ(ends.size(), 3u);
    // Only the typed "x" is recorded, so setting the text from code calls neither callback.
    EXPECT_EQ(changes, (std::vector<std::string>{"x"}));
    EXPECT_EQ(TextInput::current(), nullptr);
}

TEST_F(TextInputTest, MultiLineTakesEnterAsABreakAndMovesByLines) {
    auto& f = field("Body", {0, 0}, true);
    f.object().size = {400, 200};
    tap({0, 0});
    type("abc\r\nde");
    key(K::Enter);
    type("fghij");
    EXPECT_EQ(f.text(), "abc\nde\nfghij");
    EXPECT_TRUE(ends.empty());
    key(K::Up);  // column 5 clamps to the end of "de"
    EXPECT_EQ(f.caret(), 6);
    // The caret moves from column 2 of "de" to column 2 of "abc": the clamped column is carried
    // on, not the original 5, which would give 3.
    key(K::Up);
    EXPECT_EQ(f.caret(), 2);
    key(K::Home);
    EXPECT_EQ(f.caret(), 0);
    key(K::Down);
    key(K::End);
    EXPECT_EQ(f.caret(), 6);
    // Enter only adds a break here, so a press outside the field is what ends the edit.
    tap({600, 300});
    EXPECT_EQ(ends, (std::vector<std::string>{"Body:abc\nde\nfghij"}));
}

}  // namespace
