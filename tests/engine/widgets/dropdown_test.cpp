/*
 * Plays pointer input against a drop-down and a long-press component on a test canvas, checking
 * what they report and what reaches the button behind them. The fixture records picked indices in
 * notices and counts clicks on the Back button in under_clicks, which should stay at zero. Tests
 * build a drop-down with make, tap it open, then ask row_at where a row lies before tapping it.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/long_press.h"
#include "engine/widgets/pointer_harness.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

class DropdownTest : public test_support::PointerHarness {
protected:
    Object* canvas = nullptr;
    std::vector<int> notices;
    int under_clicks = 0;

    void SetUp() override {
        PointerHarness::SetUp();
        canvas = &screen_canvas();
        canvas->find("Back")->add<Button>().add_listener([this] { ++under_clicks; });
    }
    Dropdown& make(Object& parent, glm::vec2 at) {
        auto& o = parent.add_child("Drop");
        o.position = {at.x, at.y, 0.0f};
        o.size = {300, 60};
        o.add<Image>();
        auto& d = o.add<Dropdown>();
        o.add_child("Label").add<Text>();
        d.on_change = [this](int i) { notices.push_back(i); };
        // Runs a frame once the object is complete, label and handler included, so that the tests
        // start tapping after the world has processed it.
        frame();
        return d;
    }
    // Centre of an open row, on the canvas.
    glm::vec2 row_at(Dropdown& d, int i) {
        // The list must be open here, since d.list() is dereferenced. Rows are found by the index
        // in their object name.
        Object* row = d.list()->find("Panel/Scroll/Content/Item_" + std::to_string(i));
        EXPECT_NE(row, nullptr);
        // Goes by the registered pointer areas rather than the row's own position, so a row that
        // can't be tapped fails the test. Corners 0 and 2 are opposite, so their mean is the
        // centre.
        for (const auto& a : pointer::areas())
            if (a.target.get() && &a.target->object() == row) return (a.corners[0] + a.corners[2]) * 0.5f;
        // ADD_FAILURE rather than an ASSERT, which can't be used in a function that returns a
        // value.
        ADD_FAILURE() << "row " << i << " takes no pointer";
        return {};
    }
};

TEST_F(DropdownTest, OnlyARealPickNotifies) {
    auto& d = make(*canvas, {0, 200});
    d.add_options({"EASY", "NORMAL", "HARD"});
    EXPECT_EQ(d.value(), 0);
    d.value(2);
    d.value(99);  // clamped
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(d.object().find("Label")->get<Text>()->text(), "HARD");
    tap({0, 200});
    ASSERT_TRUE(d.is_open());
    tap(row_at(d, 2));  // the same index: closes quietly
    EXPECT_FALSE(d.is_open());
    tap({0, 200});
    tap(row_at(d, 0));
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(d.caption(), "EASY");
    d.clear_options();
    EXPECT_EQ(d.value(), -1);
    d.add_option("ONLY");
    EXPECT_EQ(d.caption(), "ONLY");
    // Setting the value from code, picking the current row, clearing and adding options all stay
    // silent; the one notice is the tap from 2 to 0.
    EXPECT_EQ(notices, (std::vector<int>{0}));
    EXPECT_EQ(under_clicks, 0);
}

TEST_F(DropdownTest, LongListScrollsAndRisesAboveItsClippingParent) {
    auto& clip = canvas->add_child("Clip");
    clip.size = {320, 80};
    clip.position = {0.0f, 300.0f, 0.0f};
    clip.add<Mask>();
    auto& d = make(clip, {0, 0});
    std::vector<std::string> many;
    many.reserve(100);
    for (int i = 0; i < 100; ++i) many.push_back("Page " + std::to_string(i));
    d.add_options(many);
    d.value(60);
    tap({0, 300});
    ASSERT_TRUE(d.is_open());
    frame();
    auto* view = d.list()->find("Panel/Scroll")->get<ScrollView>();
    EXPECT_GT(view->max_offset(), 0.0f);
    // The chosen row is in sight, far outside the mask of the drop-down's parent, and takes the tap.
    const glm::vec2 p = row_at(d, 60);
    // The clip is 80 high around y = 300, so its lower edge is at 260 and the row lies below it.
    EXPECT_LT(p.y, 260.0f);
    tap(p);
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(notices, std::vector<int>{});  // the same row
    tap({0, 300});
    tap(row_at(d, 61));
    EXPECT_EQ(notices, std::vector<int>{61});
    // A tap beside the open list closes it and reaches nothing under it.
    tap({0, 300});
    tap({700, -400});
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(under_clicks, 0);
    // Destroyed while open: the list goes with it.
    tap({0, 300});
    // Taken while the list is still open, to watch it die; the frames after destroy() give the
    // deferred destruction time to run.
    Ref<Object> open_list(d.list());
    d.object().destroy();
    frame(2);
    EXPECT_FALSE(open_list);
}

TEST_F(DropdownTest, LongPressTimesTheHoldAndEatsTheTap) {
    auto& o = canvas->add_child("Portrait");
    o.size = {100, 100};
    o.add<Image>();
    int taps = 0, fired = 0;
    o.add<Button>().add_listener([&] { ++taps; });
    auto& lp = o.add<LongPress>();
    lp.threshold = 0.7f;
    lp.on_long_press = [&] { ++fired; };
    frame();
    tap({0, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(fired, 0);
    press({0, 0});
    frame(30);
    EXPECT_TRUE(lp.held());
    EXPECT_NEAR(lp.held_seconds(), 0.5f, 0.02f);
    EXPECT_EQ(fired, 0);
    // 30 frames made 0.5 s; 15 more make 0.75 s, past the 0.7 threshold.
    frame(15);
    EXPECT_EQ(fired, 1);
    frame(30);
    // Holding on for another half second doesn't fire it again.
    EXPECT_EQ(fired, 1);
    release({0, 0});
    // Still the one tap from before the hold: releasing after a long press doesn't click the
    // button.
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(lp.held());
    EXPECT_EQ(under_clicks, 0);
}

}  // namespace
