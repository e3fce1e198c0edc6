// The draw performance over a real scene: its timing, the result grid, the skips and the way back; and that a draw
// is on disk before the performance opens.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_paform.h"
#include "record/mission_kinds.h"
#include "record/player_record.h"

namespace {

using Gacha_DATA::GACHA_KND;
using Gacha_DATA::GACHA_RARE_KND;
using Gacha_main::Gacha_paform_new;
using Gacha_main::GACHA_WIN_DAT_T;

// The kinds not named here keep their defaults, so this is a plain item prize. The pointer is
// shared: a test can still read or change the prize after putting it in the win list.
Gacha_main::WinPtr win(GACHA_RARE_KND band, ITEM_DATA::ITEM_KND item, bool change = false) {
    return std::make_shared<GACHA_WIN_DAT_T>(
        GACHA_WIN_DAT_T{.rare_knd = band, .item_knd = item, .change_flag = change});
}

class PaformTest : public GachaTest {
protected:
    // Set by the scene's builder and owned by the scene, so every open() gives a new one and older
    // copies must not be kept.
    Gacha_paform_new* p = nullptr;
    bool back = false;

    void SetUp() override {
        GachaTest::SetUp();
        auto& world = engine::World::get();
        // The world is one shared object; this clears what an earlier test left before the scenes
        // are registered.
        world.reset();
        world.register_scene(Gacha_main::PAFORM_SCENE, [this](engine::Scene& s) {
            Gacha_main::build_gacha_paform_scene(s);
            p = s.find("Canvas")->get<Gacha_paform_new>();
        });
        world.register_scene("Gacha_scene", [this](engine::Scene&) { back = true; });
    }
    // The performance takes its input from these globals, so they have to be set before the load.
    // The single frame brings the scene up and runs its first update.
    void open(std::vector<Gacha_main::WinPtr> wins) {
        Gacha_main::Gacha_win_list = std::move(wins);
        Gacha_main::sel_Gacha_knd = GACHA_KND::UNIT_BETA;
        Gacha_main::Gacha_Screen_Step = Gacha_main::GACHA_SCREEN_STEP::ANIMATION;
        engine::World::get().load_scene(Gacha_main::PAFORM_SCENE);
        step(1);
    }
    // Frames of 1/60 s; returns the seconds that passed.
    float step(int frames) {
        for (int i = 0; i < frames; ++i) engine::World::get().frame(1.0 / 60);
        return static_cast<float>(frames) / 60.0f;
    }
    // Seconds until `o` shows, at most `limit`.
    float until_shown(const engine::Ref<engine::Object>& o, float limit) {
        // Gives 0 if the object already shows and about `limit` if it never does, so callers pass
        // a limit well above the time they expect.
        float t = 0.0f;
        while (t < limit && !(o && o->active_self())) t += step(1);
        return t;
    }
    // Looks at the object's own switch only, not its parents'. An empty reference counts as
    // hidden.
    static bool shown(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }
};

TEST_F(PaformTest, FirstPrizePlaysTheWholeShowThenTheResultsAndTheWayBack) {
    open({win(GACHA_RARE_KND::COMMON, ITEM_DATA::ITEM_KND::ZBC_B)});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Win_frame_list.size(), 1u);
    const auto at = p->Win_frame_list[0]->object().position;
    EXPECT_FLOAT_EQ(at.x, -600.0f);
    EXPECT_FLOAT_EQ(at.y, 225.0f);
    EXPECT_FALSE(shown(p->Gacha_Result_screen));
    EXPECT_EQ(p->Gacha_Motion_knd, Gacha_paform_new::GACHA_MOTION_KND::NORMAL);  // no roll for a common prize

    // The device goes in (3.7 s) and the machine teases (9 s) before the reveal; the next button 2 s after it.
    float t = 0.0f;
    while (t < 20.0f && p->Gacha_eff_step != Gacha_paform_new::GACHA_EFF_STEP::GACHA_OPEN) t += step(1);
    // 3.7 + 9 = 12.7 s. The tolerance of six frames takes in the frame already spent in open() and
    // the rounding of each act to whole frames.
    EXPECT_NEAR(t, 12.7f, 0.1f);
    step(1);  // the reveal opens on the next frame
    EXPECT_TRUE(shown(p->Skip_Open_Button));
    EXPECT_FALSE(shown(p->Next_Button));
    EXPECT_NEAR(until_shown(p->Next_Button, 5.0f), 2.0f, 0.05f);

    p->To_Next_Gacha();  // after the last prize: the results
    EXPECT_EQ(Gacha_main::Gacha_Screen_Step, Gacha_main::GACHA_SCREEN_STEP::RESULT);
    EXPECT_TRUE(shown(p->Gacha_Result_screen));
    EXPECT_FALSE(shown(p->Gacha_Anime_screen));
    EXPECT_NEAR(until_shown(p->Result_End_Button, 3.0f), 1.0f, 0.05f);

    p->End_Gach();
    step(1);
    EXPECT_TRUE(back);
    EXPECT_TRUE(Gacha_main::Gacha_win_list.empty());
    EXPECT_TRUE(Gacha_main::Reflesh_Gem_Money);
    EXPECT_EQ(Gacha_main::Gacha_Screen_Step, Gacha_main::GACHA_SCREEN_STEP::MAIN);
}

TEST_F(PaformTest, SkipsShortenEachActAndATenDrawFillsTwoRows) {
    std::vector<Gacha_main::WinPtr> wins;
    wins.reserve(10);
    // Only the fourth prize is marked as converted; its cell is looked at again at the end.
    for (int i = 0; i < 10; ++i) wins.push_back(win(GACHA_RARE_KND::MISS, ITEM_DATA::ITEM_KND::ZBC_B, i == 3));
    wins[9]->rare_knd = GACHA_RARE_KND::JACK_POT;
    open(wins);
    ASSERT_EQ(p->Win_frame_list.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto at = p->Win_frame_list[static_cast<std::size_t>(i)]->object().position;
        // Five columns 300 apart: prize 7 is in column 2, at 2 × 300 - 600 = 0, and in the second
        // row at -150.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(i % 5) * 300.0f - 600.0f) << i;
        EXPECT_FLOAT_EQ(at.y, i < 5 ? 225.0f : -150.0f) << i;
    }
    // The jackpot is the last of the ten, so the motion follows the best prize of the list and not
    // the first.
    EXPECT_EQ(p->Gacha_Motion_knd, Gacha_paform_new::GACHA_MOTION_KND::JACKPOT);

    // Half a second, well inside the 3.7 s of the device act.
    step(30);
    p->Skip_Gacha_Animation();  // during the device: straight to the reveal, from black
    EXPECT_EQ(p->Gacha_eff_step, Gacha_paform_new::GACHA_EFF_STEP::GACHA_OPEN);
    EXPECT_FALSE(shown(p->Memory_Device));
    // Still the full 2 s: this skip leads to the start of the reveal, not to its end.
    EXPECT_NEAR(until_shown(p->Next_Button, 5.0f), 2.0f, 0.05f);

    p->To_Next_Gacha();  // a later prize goes straight to its reveal
    EXPECT_EQ(p->Gacha_Eff_num, 1);
    EXPECT_TRUE(shown(p->Skip_Open_Button));
    p->Skip_Open_eff();
    EXPECT_TRUE(shown(p->Next_Button));
    step(1);
    // Skipping the reveal throws its counter far beyond any timed step instead of running through
    // them; one frame later it is still there.
    EXPECT_GT(p->Gacha_Eff_cnt, 999999.0f - 1.0f);

    p->Skip_ALL();
    EXPECT_TRUE(shown(p->Gacha_Result_screen));
    // The button may keep its own switch on while the screen above it is hidden, so either one
    // being off will do.
    EXPECT_FALSE(shown(p->Skip_ALL_Button) && p->Skip_ALL_Button->active_in_hierarchy());
    // The converted cell fades out and its change item grows in between 0.5 s and 0.75 s.
    auto& cell = *p->Win_frame_list[3];
    // 40 frames are about 0.67 s, inside that window: the old picture must be off by now and the
    // new one on.
    step(40);
    EXPECT_FALSE(cell.Win_img->object().active_self());
    EXPECT_TRUE(cell.Win_img_after->object().active_self());
    EXPECT_EQ(cell.Item_knd, Gacha_main::CHANGE_ITEM_KND);
    EXPECT_EQ(cell.Warning_text->text(), "所持数限界\n×10,000");
}

TEST_F(PaformTest, WallsFloorsAndDishesStandByTheirPictureOffsets) {
    // Where the reveal and the result cell put a prize's picture.
    struct Case {
        Gacha_main::WinPtr win;
        glm::vec2 reveal, cell;
    };
    auto prize = [](auto fill) {
        auto w = std::make_shared<GACHA_WIN_DAT_T>(GACHA_WIN_DAT_T{.rare_knd = GACHA_RARE_KND::COMMON});
        fill(*w);
        return w;
    };
    const Case cases[] = {
        {prize([](GACHA_WIN_DAT_T& w) { w.wall_knd = ITEM_DATA::WALL_KND::WOOD_00; }), {-4.0f, 148.0f}, {1.2f, 75.6f}},
        {prize([](GACHA_WIN_DAT_T& w) { w.dish_knd = DISH_DATA::DISH_KND::TAKOYAKI_00; }),
         {-7.0f, 75.0f},
         {-4.2f, 27.0f}},
    };
    // Each case loads the scene afresh, and the expected reveal height in the messages tells which
    // case failed.
    for (const auto& c : cases) {
        open({c.win});
        ASSERT_NE(p, nullptr);
        step(1);  // the first prize is prepared on the performance's first frame
        const auto at = p->Win_img->object().position;
        EXPECT_NEAR(at.x, c.reveal.x, 1e-3f) << c.reveal.y;
        EXPECT_NEAR(at.y, c.reveal.y, 1e-3f) << c.reveal.y;
        const auto in_cell = p->Win_frame_list.at(0)->Win_img->object().position;
        EXPECT_NEAR(in_cell.x, c.cell.x, 1e-3f) << c.cell.y;
        EXPECT_NEAR(in_cell.y, c.cell.y, 1e-3f) << c.cell.y;
    }
}

TEST_F(PaformTest, NothingDrawnSendsTheScreenBack) {
    // With an empty list there is no first prize to prepare, so the scene has to leave by itself.
    open({});
    step(1);
    EXPECT_TRUE(back);
}

TEST_F(GachaTest, TeaserMotionFollowsTheBestBandByChance) {
    using M = Gacha_paform_new::GACHA_MOTION_KND;
    std::map<M, int> seen;
    std::vector<Gacha_main::WinPtr> pick = {win(GACHA_RARE_KND::PICK_UP, ITEM_DATA::ITEM_KND::ZBC_B)};
    // Each motion takes half of what the one before left, and NORMAL gets the remainder. No seed
    // is set here, so the tolerances are wide: for 1/2 the spread over 8000 tries is about 0.006,
    // for 1/8 about 0.004.
    for (int i = 0; i < 8000; ++i) ++seen[Gacha_main::Choose_Motion(pick)];
    // PICKUP 1/2, SUPER 1/4, RARE 1/8, NORMAL 1/8.
    EXPECT_NEAR(seen[M::PICKUP] / 8000.0, 0.5, 0.03);
    EXPECT_NEAR(seen[M::SUPER] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(seen[M::RARE] / 8000.0, 0.125, 0.02);
    EXPECT_NEAR(seen[M::NORMAL] / 8000.0, 0.125, 0.02);
    EXPECT_EQ(Gacha_main::Anim_knd_of(GACHA_KND::UNIT_SHOUGATSU_2022), Gacha_paform_new::GACHA_ANIM_KND::SHOUGATSU);
    EXPECT_EQ(Gacha_main::Anim_knd_of(GACHA_KND::UNIT_BETA), Gacha_paform_new::GACHA_ANIM_KND::NORMAL);
    // Not every banner has an animation kind; the result can be empty and has to be checked before
    // use.
    EXPECT_FALSE(Gacha_main::Anim_knd_of(GACHA_KND::UNIT_XMAS_TICKET).has_value());
}

TEST_F(GachaTest, ADrawIsOnDiskBeforeThePerformance) {
    SAVE_DAT_scr::GEM(250);
    const auto dat = Gacha_DATA::Out_Gacha_dat(GACHA_KND::UNIT_BETA);
    ASSERT_TRUE(Gacha_main::Start_Gacha(GACHA_KND::UNIT_BETA, dat->Pay_dat.at(0)));
    const auto won = Gacha_main::Gacha_win_list.at(0);
    // Goes through SAVE_DAT at every call, so after the reload below it reads the loaded record
    // and not the old one.
    const auto gacha_1 = [] {
        const auto i = static_cast<std::size_t>(SAVE_DAT_scr::NORMAL_MISSION_KND::GACHA_1);
        return SAVE_DAT_scr::SAVE_DAT->Normal_mission_save_dat.at(i)->cnt;
    };
    const auto missions = gacha_1();
    EXPECT_GE(missions, 1);
    // What the disk holds, read back as a restart would.
    SAVE_DAT_scr::SAVE_DAT = nullptr;
    // The record in memory was dropped first, so what follows can only come from the file.
    SAVE_DAT_scr::Load_SaveData();
    // 250 less the 100 gems of the first price.
    EXPECT_EQ(SAVE_DAT_scr::GEM(), 150);
    EXPECT_EQ(gacha_1(), missions);
    // The draw is random; a prize that is no unit leaves the gems and the mission count as the
    // check.
    if (won->unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        EXPECT_TRUE(SAVE_DAT_scr::UNIT_DAT(won->unit_knd)->get_flag);
    }
}

}  // namespace
