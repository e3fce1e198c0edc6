/*
 * Checks how missions are ordered, claimed and paid, first through the Mission_main functions and
 * then through the mounted mission screen. Each test starts from an emptied world and a freshly
 * built mission table. It marks records as finished with complete(), claims them, and then reads
 * back the record flags, holdings, post box or save count. The open tab and the mission tables are
 * shared global state, so the order of completing, opening and clicking decides what a test
 * proves.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "cafe/headless_cafe.h"
#include "cafe/home/missions_screen.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/world.h"
#include "home_record_fixture.h"
#include "record/game_clock.h"
#include "record/store.h"

namespace {
using Mission_main::MISSION_TAB;
using SAVE_DAT_scr::DAILY_MISSION_KND;
using SAVE_DAT_scr::NORMAL_MISSION_KND;

struct Missions : HomeRecordTest {
    void SetUp() override {
        headless::empty_world();
        HomeRecordTest::SetUp();
        SAVE_DAT_scr::Ini_Mission_dat();
    }
    static SAVE_DAT_scr::MISSION_SAVE_T& rec(MISSION_TAB tab, int i) { return *Mission_main::record(tab, i); }
    // Fills the count up to the catalogue's goal and sets the flag, but leaves get_flag alone, so
    // a mission claimed earlier stays claimed. Only the record changes; an open screen has to be
    // refreshed separately.
    static void complete(MISSION_TAB tab, int i) {
        auto& m = rec(tab, i);
        m.cnt = Mission_main::catalogue(tab, i)->goal_cnt;
        m.complete_flag = true;
    }
};

const int LAYOUT = static_cast<int>(NORMAL_MISSION_KND::TRY_LAYOUT);
}  // namespace

TEST_F(Missions, ClaimableComeFirstThenInProgressThenClaimed) {
    complete(MISSION_TAB::NORMAL, 5);
    rec(MISSION_TAB::NORMAL, 5).get_flag = true;
    complete(MISSION_TAB::NORMAL, LAYOUT);
    // Mission 5 is finished and claimed, LAYOUT is finished and unclaimed, and the rest are in
    // progress. So LAYOUT leads, 0 follows as the lowest index in progress, and 5 drops to the
    // end.
    const auto order = Mission_main::list_order(MISSION_TAB::NORMAL);
    ASSERT_EQ(order.size(), SAVE_DAT_scr::Normal_mission_dat.size());
    EXPECT_EQ(order.front(), LAYOUT);
    EXPECT_EQ(order.at(1), 0);
    EXPECT_EQ(order.back(), 5);
}

TEST_F(Missions, AClaimPaysOnceAndCountsDailyAndWeeklyClears) {
    // Read before any claim, so the check below measures the gain: two successful claims would
    // show 2000 instead of 1000.
    const int gems = SAVE_DAT_scr::GEM();
    EXPECT_FALSE(Mission_main::Get_Item(MISSION_TAB::NORMAL, LAYOUT));  // not complete yet
    complete(MISSION_TAB::NORMAL, LAYOUT);
    EXPECT_TRUE(Mission_main::Get_Item(MISSION_TAB::NORMAL, LAYOUT));
    EXPECT_FALSE(Mission_main::Get_Item(MISSION_TAB::NORMAL, LAYOUT));
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gems + 1000);
    EXPECT_TRUE(rec(MISSION_TAB::NORMAL, LAYOUT).get_flag);

    const int daily_clear = static_cast<int>(DAILY_MISSION_KND::DAILY_CLEAR_08);
    // Claiming a daily mission raises this mission's own count, so the starting value is taken
    // first. Two claims add 2, and claim_all returns 2 because this mission is not complete
    // itself.
    const int before = rec(MISSION_TAB::DAILY, daily_clear).cnt;
    complete(MISSION_TAB::DAILY, 0);
    complete(MISSION_TAB::DAILY, 1);
    EXPECT_EQ(Mission_main::claim_all(MISSION_TAB::DAILY), 2);
    EXPECT_EQ(rec(MISSION_TAB::DAILY, daily_clear).cnt, before + 2);
}

TEST_F(Missions, APrizeAtItsHoldingLimitGoesToThePostBoxWhole) {
    // Find an item prize to push against its limit.
    int index = -1;
    ITEM_DATA::ITEM_DAT_T prize;
    for (const auto& [k, dat] : SAVE_DAT_scr::Weekly_mission_dat)
        for (const auto& p : dat.prize_list)
            if (index < 0 && p.Item_knd == ITEM_DATA::ITEM_KND::STAMINU_50) {
                index = static_cast<int>(k);
                prize = p;
            }
    if (index < 0) GTEST_SKIP() << "no weekly stamina prize";
    // Fills the holding up to its limit of 99, so even one more cannot fit. The claim below still
    // succeeds, and the post must carry the full prize number, not a remainder.
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAMINU_50, 99);
    complete(MISSION_TAB::WEEKLY, index);
    ASSERT_TRUE(Mission_main::Get_Item(MISSION_TAB::WEEKLY, index));
    const auto& posts = SAVE_DAT_scr::out_POST_BOX_DAT();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts.front()->name, "ミッション報酬");
    EXPECT_EQ(posts.front()->gift_list.front()->num, prize.Num);
}

namespace {
struct MissionScreen : Missions {
    // Points into the mounted screen without owning it, and is null until the scene callback has
    // run.
    Mission_main::Mission_screen* w = nullptr;
    void SetUp() override {
        Missions::SetUp();
        // The callback captures this fixture to hand the screen back through w, so it must run
        // only while the fixture lives.
        engine::World::get().register_scene("A", [this](engine::Scene& s) {
            auto& root = s.add("Canvas");
            engine::Ref<Mission_main::Mission_screen> ref;
            Mission_main::mission_screen().into(ref).mount(root);
            w = ref.get();
        });
        engine::World::get().load_scene("A");
        engine::World::get().frame(1.0 / 60);
    }
};
}  // namespace

TEST_F(MissionScreen, TheOpenPrizeWindowPaysItsOwnMissionAsItStandsNow) {
    // A tab change behind the window pays the mission shown, not the other tab's mission of that index.
    complete(MISSION_TAB::DAILY, 1);
    complete(MISSION_TAB::NORMAL, 1);
    // SetUp switches to the daily tab, so the window opened next belongs to daily mission 1. Index
    // 1 is complete in both tabs, so paying by the current tab would show up as a claimed normal
    // mission.
    w->SetUp();
    w->Open_Info_Window(1, true);
    // Written directly instead of by a tab click, so only the global tab changes while the window
    // stays open.
    Mission_main::Mission_tab = MISSION_TAB::NORMAL;
    w->Click_Gift_Decition();
    EXPECT_TRUE(rec(MISSION_TAB::DAILY, 1).get_flag);
    EXPECT_FALSE(rec(MISSION_TAB::NORMAL, 1).get_flag);
    EXPECT_EQ(saves, 1);

    // A day change behind the window: the new day's mission is not complete, so nothing is paid or marked.
    complete(MISSION_TAB::DAILY, 0);
    w->SetUp();
    w->Open_Info_Window(0, true);
    SAVE_DAT_scr::Reset_Daily_MISSION();
    w->Click_Gift_Decition();
    EXPECT_FALSE(rec(MISSION_TAB::DAILY, 0).get_flag);
    EXPECT_EQ(saves, 1);

    // A take-all behind the window has paid it already: the window pays nothing more.
    rec(MISSION_TAB::NORMAL, 1).complete_flag = false;
    const int gems = SAVE_DAT_scr::GEM();
    complete(MISSION_TAB::NORMAL, LAYOUT);
    w->Click_NORMAL_Tab();
    w->Open_Info_Window(LAYOUT, true);
    w->Click_ALLget_window_Decition_Button();
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gems + 1000);
    w->Click_Gift_Decition();
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gems + 1000);
}

TEST_F(MissionScreen, OpeningShowsTheDailyTabAndTheListSizesItself) {
    // Starts on the other tab, so finding the daily tab afterwards proves that opening resets it.
    Mission_main::Mission_tab = MISSION_TAB::NORMAL;
    w->SetUp();
    EXPECT_EQ(Mission_main::Mission_tab, MISSION_TAB::DAILY);
    const int n = static_cast<int>(SAVE_DAT_scr::Daily_mission_dat.size());
    EXPECT_EQ(w->Gift_frame_list.size(), static_cast<std::size_t>(n));
    // The height grows by 210 per mission on top of a fixed 420; ten missions, for example, would
    // give 2520.
    EXPECT_FLOAT_EQ(w->Scroll_View_Content->size.y, 210.0f * static_cast<float>(n) + 420.0f);
    EXPECT_FALSE(w->ALLget_button_obj->active_self());
    complete(MISSION_TAB::DAILY, 2);
    // Clicking the tab that is already open refreshes the list and the take-all button from the
    // changed record.
    w->Click_DAILY_Tab();
    EXPECT_TRUE(w->ALLget_button_obj->active_self());
    // The frame name carries the mission's index, not its row: mission 2 is claimable and moves to
    // the front.
    EXPECT_EQ(w->Gift_frame_list.front()->name, "MISSION_FRAME_2");
}

TEST_F(Missions, AUnitOrStaffPrizeIsPaidNotOnlyMarked) {
    using CHAR_DATA_battle::UNIT_KND;
    // A reference into the shared table, so the added prizes stay until the table is rebuilt.
    // COOK_01 is the mission that index 0 claims below.
    auto& mission = SAVE_DAT_scr::Daily_mission_dat.at(DAILY_MISSION_KND::COOK_01);
    mission.prize_list.emplace_back(UNIT_KND::INK_BIRD, false, 1, 100.0f);
    const auto worker = CHAR_DATA_cafe::WORKER_KND_ALL().at(1);
    mission.prize_list.emplace_back(worker, 1, 100.0f);
    const int staff_before = SAVE_DAT_scr::WORKER_DAT(worker)->HAVE_NUM();
    // The unit must not be owned beforehand, or the flag checked after the claim would prove
    // nothing.
    ASSERT_FALSE(SAVE_DAT_scr::UNIT_DAT(UNIT_KND::INK_BIRD)->get_flag);
    complete(MISSION_TAB::DAILY, 0);
    ASSERT_TRUE(Mission_main::Get_Item(MISSION_TAB::DAILY, 0));
    EXPECT_TRUE(SAVE_DAT_scr::UNIT_DAT(UNIT_KND::INK_BIRD)->get_flag);
    EXPECT_EQ(SAVE_DAT_scr::WORKER_DAT(worker)->HAVE_NUM(), staff_before + 1);
    SAVE_DAT_scr::Ini_Mission_dat();  // the catalogue as it was
}
