/*
 * Tests the daily login gift in two parts: the post made for a given date, and the window that
 * delivers it. The post is checked without a world, by its weekday gift, fixed gifts and time
 * limit. The window test sets the server clock, opens the window and follows its effects on the
 * post box, the save flag and the time scale.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/game_clock.h"
#include "record/outside_kinds.h"
#include "record/store.h"
#include "record/time_save.h"
#include "shell/load_asset.h"
#include "story/home/login_bonus.h"

namespace {
using ITEM_DATA::ITEM_KND;

base::DateTime day(int d) {  // 2026-12-27 is a Sunday
    return base::DateTime::from_civil(2026, 12, 27, 9, 30, 0)->add_days(d);
}

// Turns a post's gifts into plain pairs, so a whole list can be compared at once, order included.
// A kind name that does not parse makes value() fail instead of being skipped.
std::vector<std::pair<ITEM_KND, std::int32_t>> gifts(const SAVE_DAT_scr::PostPtr& p) {
    std::vector<std::pair<ITEM_KND, std::int32_t>> out;
    for (const auto& g : p->gift_list) out.emplace_back(base::enum_parse<ITEM_KND>(g->knd_name).value(), g->num);
    return out;
}

struct LoginBonusTest : ::testing::Test {
    Login_bonus::Login_window* w = nullptr;
    void SetUp() override {
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::Create_Records();
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            engine::Ref<Login_bonus::Login_window> ref;
            Login_bonus::login_window().into(ref).mount(root);
            w = ref.get();
        });
        engine::World::get().load_scene("A");
        engine::World::get().frame(1.0 / 60);
    }
};
}  // namespace

TEST(LoginBonusPost, TheWeekdayPicksTheFirstGiftAndEveryDayAddsGemsAndTickets) {
    // The cases below count their days from a Sunday, weekday 0, so d is also the weekday; with
    // another base date the table would be wrong.
    ASSERT_EQ(day(0).day_of_week(), 0);
    const struct {
        int d;
        ITEM_KND knd;
        std::int32_t num;
    } cases[] = {
        {0, ITEM_KND::GACHA_TICKET_UNIT_BETA, 3}, {1, ITEM_KND::BATTLE_MONEY, 10000}, {2, ITEM_KND::ZBC_B, 5},
        {3, ITEM_KND::GACHA_TICKET_UNIT_BETA, 5}, {6, ITEM_KND::STAMINU_50, 2},
    };
    // Days 0 and 3 give the same ticket in different amounts, 3 and 5, so the amount is checked as
    // well as the kind.
    for (const auto& c : cases) {
        const auto post = Login_bonus::Make_Login_Post(day(c.d));
        EXPECT_EQ(post->name, "ログインボーナス");
        EXPECT_EQ(post->index, -1);
        const std::vector<std::pair<ITEM_KND, std::int32_t>> want = {
            {c.knd, c.num}, {ITEM_KND::GEM_STONE, 100}, {ITEM_KND::STAGE_SKIP_TICKET, 5}};
        EXPECT_EQ(gifts(post), want) << c.d;
        // The limit keeps the time of day: a post made at 9:30 runs out at 9:30 seven days later.
        EXPECT_EQ(post->limit_time->get_Datetime(), day(c.d).add_days(7));
    }
}

TEST_F(LoginBonusTest, TheWindowPostsOnceStopsTheCafeAndMarksTodayByTheServerClock) {
    GAME_DATA::SERVER_TIME(day(2));
    const auto before = SAVE_DAT_scr::out_POST_BOX_DAT().size();
    // Cleared first, so that finding it set afterwards shows that opening the window asked for a
    // save.
    GameManager_CAFE::SAVE_flag = false;
    // Without a loaded pack every icon is the placeholder; each day cell must still show a picture.
    const auto saved_placeholder = Load_Asset::None_img;
    // A picture made for this test, so that the pointer comparison below can only match the
    // placeholder itself.
    Load_Asset::None_img = std::make_shared<engine::render::Picture>();
    w->Set_Login_window();
    for (std::size_t j = 0; j < 7; ++j) {
        auto* img = w->Login_Week_frame.at(j)->find_descendant("Image")->get<engine::Image>();
        EXPECT_EQ(img->picture, Load_Asset::None_img) << j;
        EXPECT_TRUE(img->enabled()) << j;
    }
    // The placeholder is shared by the whole program, so the earlier one is put back as soon as
    // the cells have been checked.
    Load_Asset::None_img = saved_placeholder;
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), before + 1);
    // Opening the window stops game time; the click that closes it sets the scale back to 1.
    EXPECT_EQ(engine::time::scale(), 0.0f);
    EXPECT_TRUE(GameManager_CAFE::SAVE_flag);
    EXPECT_TRUE(w->Login_Window->active_self());
    for (std::size_t j = 0; j < 7; ++j)
        EXPECT_EQ(w->Login_Week_frame.at(j)->find("sel_frame")->active_self(), j == 2) << j;
    w->Click_Login_Desition();
    EXPECT_EQ(engine::time::scale(), 1.0f);
    EXPECT_FALSE(w->Login_Window->active_self());
}
