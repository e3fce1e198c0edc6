/*
 * Checks the café's home menus by calling their button handlers directly and then reading widgets,
 * record and café state back. The fixture builds the menus in a scene of their own over a new
 * record, with a fixed server clock and saves counted in place of written. A test changes the
 * record first, opens a menu, runs a frame where the menu needs one, and then compares. Café
 * state, time scale, sound flags and the record are globals that outlive a test, so setup or the
 * test itself puts back what it relies on. The last test mounts the same screens without the
 * café's side menu.
 */
#include <gtest/gtest.h>

#include "app/catalogue_fill.h"
#include "cafe/customers/customer.h"
#include "cafe/headless_cafe.h"
#include "cafe/home/home_save.h"
#include "cafe/home/scene_home_menus.h"
#include "cafe/home/side_menu.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/menus/cafe_question.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/spells/spell_records.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/se_control.h"
#include "story/home/notices.h"
#include "text_colours.h"
#include "ui/theme.h"
#include "units/upgrade/spell_chip_list.h"

namespace {
using SAVE_DAT_scr::GIFT_T_0_2_50;

// The server clock stands at this moment, and the limits of test posts are counted from it.
const base::DateTime NOW = *base::DateTime::from_civil(2026, 12, 29, 10, 0, 0);

// Holds the side menu of the scene last built and the number of saves asked for. `m` is filled by
// the scene's builder, so it is usable only after `load_scene` has run.
struct HomeScreens : ::testing::Test {
    cafe::home::Side_menu* m = nullptr;
    int saves = 0;
    void SetUp() override {
        // No café stands behind these menus: nothing of an earlier test's café may be left in its lists.
        headless::empty_world();
        app::fill_catalogues();
        // Fills the sound table that `played` looks kinds up in with `at`, which would throw for a
        // kind that is not there.
        SE_control::Setup_SEdat();
        // The server clock reads NOW: its base, and no run time since (a café test before may have run the clock on).
        record::clock::set_run_seconds_source([] { return 0.0; });
        GAME_DATA::SERVER_TIME(NOW);
        SAVE_DAT_scr::Create_Records();
        SAVE_DAT_scr::Ini_Mission_dat();
        // The state is global and an earlier test may have left a menu's state in it; a home menu
        // opens only from MAIN.
        GameManager_CAFE::Cafe_state(GameManager_CAFE::CAFE_STATE::MAIN);
        cafe::home::save_record = [this] {
            ++saves;
            return true;
        };
        // The builder runs when the scene is loaded, not here, so `m` is still null until the next
        // line.
        engine::World::get().register_scene("A", [this](engine::Scene& s) { m = &cafe::home::build_home_menus(s); });
        engine::World::get().load_scene("A");
        frame();
    }
    static void frame() { engine::World::get().frame(1.0 / 60); }
    // Nothing plays here: each request only raises its kind's flag, which these tests read and clear.
    static void quiet() {
        for (auto it = SE_control::SE_dat.begin(); it != SE_control::SE_dat.end(); ++it) it.value().Play_flag = false;
    }
    static bool played(SE_control::SE_KND k) { return SE_control::SE_dat.at(k).Play_flag; }
    // Appends a post to the record and returns the same shared object, so a test can still edit
    // its name or text before opening the box. Posts take rows in the order they were added: the
    // first call is row 0.
    static SAVE_DAT_scr::PostPtr post(std::vector<SAVE_DAT_scr::GiftPtr> gifts) {
        auto p = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
        p->name = "テスト";
        // Seven days after the clock's reading, so the post has not run out.
        p->limit_time = SAVE_DAT_scr::make_time(NOW.add_days(7));
        p->gift_list = std::move(gifts);
        SAVE_DAT_scr::out_POST_BOX_DAT().push_back(p);
        return p;
    }
};
}  // namespace

TEST_F(HomeScreens, TakeAllThatRemovesOnlyGiftlessPostsStillRebuildsTheRows) {
    const auto dish = DISH_DATA::DISH_KND_ALL().at(1);
    post({});
    // 91 servings are more than the record will take, so take-all has to leave this post where it
    // is.
    const auto kept = post({std::make_shared<GIFT_T_0_2_50>(dish, 91)});
    m->Start_PostBox();
    frame();
    auto& box = *m->PostBox_obj;
    ASSERT_EQ(box.Gift_frame_list.size(), 2u);
    box.Click_AllGet_Button();
    EXPECT_FALSE(box.ALL_Get_Window->active_self());  // nothing to sum up
    // Two rows become one although no summary window opens. A row list left as it was would still
    // have the removed giftless post at row 0, and the next step would open the wrong one.
    ASSERT_EQ(box.Gift_frame_list.size(), 1u);
    // The one row left opens the post that is left, and its gift does not fit.
    box.Open_Gift_Window(0);
    EXPECT_EQ(box.Gift_win_name->text(), kept->name);
    EXPECT_TRUE(box.Limit_flag);
    // Over the limit, taking the gift changes nothing: the post stays, no dish is added, and the
    // save count remains at the one from take-all.
    box.Click_Gift_Get();
    EXPECT_EQ(SAVE_DAT_scr::out_POST_BOX_DAT().size(), 1u);
    EXPECT_EQ(SAVE_DAT_scr::get_DISH_HAVE_NUM(dish), 0);
    EXPECT_EQ(saves, 1);  // the giftless post's removal
}

TEST_F(HomeScreens, PostNamesAndBodiesAreDrawnAsTypedAndCutToTheirBoxes) {
    // Fitting needs the real font.
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    // Shuts the fonts down when the test's scope ends, which also covers an ASSERT that returns
    // early.
    struct Fonts {
        ~Fonts() { engine::render::Fonts::shutdown(); }
    } fonts;
    const auto tagged = post({});
    // Carries both a colour tag and a format placeholder, so the name would come out changed if it
    // were read as markup or passed through formatting.
    tagged->name = "<color=red>贈り物</color>{0}";
    tagged->text = "<b>本文</b>{0}";
    const auto endless = post({});
    // Four characters 1250 times make a name of 5000 characters, far too long for a row or the
    // gift window.
    for (int i = 0; i < 1250; ++i) endless->name += "お知らせ";
    m->Start_PostBox();
    frame();
    auto& box = *m->PostBox_obj;
    ASSERT_EQ(box.Gift_frame_list.size(), 2u);
    auto name_of = [&](int row) -> engine::Text& {
        return *box.Gift_frame_list.at(row)->get<PostBox_scr::PostGift_frame_scr>()->Name_text;
    };
    EXPECT_FALSE(name_of(0).style().rich);
    EXPECT_EQ(name_of(0).text(), tagged->name);
    EXPECT_TRUE(name_of(1).report().fits);
    EXPECT_TRUE(name_of(1).text().ends_with("…"));
    // The ellipsis takes three bytes in UTF-8. With those removed, what is left must be an
    // unchanged beginning of the full name.
    EXPECT_TRUE(endless->name.starts_with(name_of(1).text().substr(0, name_of(1).text().size() - 3)));

    box.Open_Gift_Window(0);
    EXPECT_EQ(box.Gift_win_name->text(), tagged->name);
    EXPECT_FALSE(box.Gift_win_name->style().rich);
    // The window puts its own line about receiving the gifts before the post's body; the body's
    // tags and placeholder follow as typed.
    EXPECT_EQ(box.Gift_win_text->text(), "以上のものを受け取ります\n<b>本文</b>{0}");
    EXPECT_FALSE(box.Gift_win_text->style().rich);
    box.Open_Gift_Window(1);
    EXPECT_TRUE(box.Gift_win_name->report().fits);
    EXPECT_TRUE(endless->name.starts_with(box.Gift_win_name->text().substr(0, box.Gift_win_name->text().size() - 3)));
}

TEST_F(HomeScreens, BadgesFollowTheRecordOnlyWhenThePanelMoves) {
    m->Set_L_menu();
    EXPECT_FALSE(m->Excla_Post->active_self());
    EXPECT_FALSE(m->Excla_Mission->active_self());
    post({std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::ZBC_B, 1)});
    // A reference to the mission in the record itself, so the flags set below are what the menu
    // reads when it refreshes its badges.
    auto& layout =
        *SAVE_DAT_scr::NORMAL_MISSION_SAVE().at(static_cast<std::size_t>(SAVE_DAT_scr::NORMAL_MISSION_KND::TRY_LAYOUT));
    // Completed but not yet claimed is the condition that lights the mission badge; `get_flag`
    // further down marks the claim and puts it out.
    layout.cnt = 1;
    layout.complete_flag = true;
    frame();
    EXPECT_FALSE(m->Excla_Post->active_self());  // unchanged while open
    // Closing the panel reads the record again, so the post and the mission added while it was
    // open now show.
    m->End_L_menu();
    EXPECT_TRUE(m->Excla_Post->active_self());
    EXPECT_TRUE(m->Excla_Mission->active_self());
    layout.get_flag = true;
    m->Set_L_menu();
    EXPECT_FALSE(m->Excla_Mission->active_self());  // claimed
}

TEST_F(HomeScreens, TheMenusBadgesStandClearOfTheirButtonsLabels) {
    const test_support::GameFont font;
    for (auto* badge : {&m->Excla_Post, &m->Excla_Mission, &m->Excla_Notice, &m->Excla_Layout}) {
        // Badge and label both belong to this button, so their positions can be compared without
        // converting them.
        engine::Object& button = *(*badge)->parent();
        SCOPED_TRACE(button.name);
        auto& label = *button.find("Label")->get<engine::Text>();
        const glm::vec4 ink = test_support::glyph_box(label);
        const glm::vec3 at = label.object().position;
        // Both senses of up: a text centred in its button covers nearly the same rows either way.
        const float ink_top = std::max(std::abs(ink.y), std::abs(ink.w)) + at.y;
        // The glyph box is measured from the label's own position, so that position is added to
        // get the right edge of the letters within the button.
        const float ink_right = ink.z + at.x;
        const glm::vec3 b = (*badge)->position;
        // Positions are centres: taking half the size away gives the badge's left and bottom
        // edges, the two that could touch the letters.
        const glm::vec2 half = (*badge)->size * 0.5f;
        // Clear by half a spacing step, beside the last letter or above the letters.
        EXPECT_TRUE(b.x - half.x >= ink_right + theme::step / 2.0f || b.y - half.y >= ink_top + theme::step / 2.0f)
            << "badge at " << b.x << "," << b.y << ", letters up to " << ink_right << "," << ink_top;
    }
}

TEST_F(HomeScreens, AHomeMenuOpensOnlyFromTheRunningCafeAndClosingRestoresIt) {
    m->Set_L_menu();
    // Opening a menu takes the café out of MAIN and hides the side panel's button and outside
    // collider, so neither can be pressed beneath it.
    m->Start_MISSON();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MISSION);
    EXPECT_TRUE(m->Mission_obj->object().active_self());
    EXPECT_FALSE(m->L_Menu_button->active_self());
    EXPECT_FALSE(m->L_Out_Collider->active_self());
    m->Start_PostBox();  // another menu is up: nothing happens
    EXPECT_FALSE(m->PostBox_obj->object().active_self());
    m->Mission_obj->Click_Cansel_button();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
    EXPECT_FALSE(m->Mission_obj->object().active_self());
    EXPECT_TRUE(m->L_Menu_button->active_self());
}

TEST_F(HomeScreens, ClosingTheNoticesPlaysTheMenusOneCancelSound) {
    m->Start_NOTICE();
    frame();
    ASSERT_TRUE(m->Notice_obj->object().active_self());
    // Opening the notices may have raised sound flags; clearing them leaves just the sounds of the
    // close to be checked.
    quiet();
    m->Notice_obj->Click_Notice_Cansel();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
    EXPECT_FALSE(m->Notice_obj->object().active_self());
    EXPECT_TRUE(played(SE_control::SE_KND::CANCEL_01));
    // Closing must not add the second cancel sound on top of the first.
    EXPECT_FALSE(played(SE_control::SE_KND::CANCEL_02));
}

TEST_F(HomeScreens, TheItemListShowsHoldingsByTabAndKeepsTheTabItClosedOn) {
    SAVE_DAT_scr::GEM(500);  // gems never show, whatever the balance
    SAVE_DAT_scr::Add_ITEM_NORMAL(ITEM_DATA::ITEM_KND::STAMINU_50, 1);
    const auto spell = Spell_State::SPELL_KND_ALL().at(1);
    SAVE_DAT_scr::add_ITEM_SPELL_CHIP(spell, 3, 1);  // only the fourth slot
    // The extra parentheses around the expected list keep the macro from splitting it at the comma
    // inside the template arguments.
    EXPECT_EQ(Item_menu::shown_items(),
              (std::vector<std::pair<ITEM_DATA::ITEM_KND, std::int32_t>>{{ITEM_DATA::ITEM_KND::STAMINU_50, 1}}));
    // A chip is listed when any slot holds one, here with the first three slots empty.
    EXPECT_EQ(Item_menu::shown_chips(), std::vector<Spell_State::SPELL_KND>{spell});

    m->Start_Item();
    auto& list = *m->Item_obj;
    EXPECT_EQ(list.Item_obj_list.size(), 1u);
    quiet();
    list.Click_TAB(1);
    ASSERT_EQ(list.Item_obj_list.size(), 1u);
    for (const auto& [k, dat] : SE_control::SE_dat) EXPECT_FALSE(dat.Play_flag) << "a tab is silent";
    // The chip cell is filled as the chip picker fills its own: two-digit counts by slot.
    const auto* chips = list.Item_obj_list.front()->get<SpellChip_frame>();
    ASSERT_NE(chips, nullptr);
    EXPECT_EQ(chips->Spell_knd, spell);
    // Slot 3 was given one chip and reads "01"; slots 0 to 2 read "00", not blank.
    for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(chips->Spell_num_text.at(n)->text(), n == 3 ? "01" : "00") << n;
    // Keeps the cell's address: a rebuild would put a new object in the list, so the same address
    // shows that the cells were left alone.
    const auto* shown = list.Item_obj_list.front().get();
    list.Click_TAB(1);  // the tab shown: no rebuild
    EXPECT_EQ(list.Item_obj_list.front().get(), shown);
    list.Click_Return();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
    m->Start_Item();
    EXPECT_EQ(list.Tab_knd, Item_menu::ITEM_TAB_KND::SPELL_CHIP);
}

TEST_F(HomeScreens, TheLayoutWarningsRedCountOfLostDishesReadsOnEveryPanel) {
    const test_support::GameFont font;
    // Filled when the scene is built, through the reference the builder captures, so it is empty
    // until the scene is loaded.
    engine::Ref<Cafe_question> q;
    engine::World::get().register_scene("Q", [&q](engine::Scene& s) {
        cafe_menus::question_window("はい", "いいえ").into(q, "Cafe_question").mount(s.add("Windows"));
    });
    engine::World::get().load_scene("Q");
    frame();
    ASSERT_TRUE(q);
    // Two lost dishes give the text a count to print in red.
    q->Enter_Message(cafe::home::Side_menu::LAYOUT_WARNING_NUMBER, cafe::home::layout_warning_text(2));
    frame();
    // The text keeps its red tag; the window draws it in the palette's red.
    ASSERT_NE(q->question_text->text().find("<color=#ff0000ff>"), std::string::npos);
    // The text must stand out against each of the four panel colours, judged by its least
    // contrasting colour.
    for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
        EXPECT_GE(test_support::least_contrast(*q->question_text, panel), 3.0);
}

TEST_F(HomeScreens, TheLayoutWarningStopsTheCafeAndTheEditorKeepsItStillUntilItCloses) {
    // The café's yes/no window, as its scene has it when the home menu is built.
    engine::Ref<Cafe_question> q;
    // The question window is mounted before the home menus, so it is already there when they are
    // built. `m` now points to this scene's side menu.
    engine::World::get().register_scene("B", [this, &q](engine::Scene& s) {
        cafe_menus::question_window("はい", "いいえ").into(q, "Cafe_question").mount(s.add("Windows"));
        m = &cafe::home::build_home_menus(s);
    });
    engine::World::get().load_scene("B");
    frame();
    ASSERT_TRUE(q);
    const auto try_layout =
        SAVE_DAT_scr::NORMAL_MISSION_SAVE().at(static_cast<std::size_t>(SAVE_DAT_scr::NORMAL_MISSION_KND::TRY_LAYOUT));
    ASSERT_TRUE(try_layout);
    // The count before any press: refusing the warning must not add to it, and accepting adds one.
    const int tries = try_layout->cnt;

    m->Set_L_menu();
    m->Push_Layout();
    EXPECT_EQ(q->number, cafe::home::Side_menu::LAYOUT_WARNING_NUMBER);
    EXPECT_EQ(q->question_text->text(), cafe::home::layout_warning_text(0));
    EXPECT_EQ(engine::time::scale(), 0.0f);
    m->Push_Layout();  // a second press under the open warning asks nothing more
    // One No has to be enough. Had the second press asked again, a question could still be up and
    // time still stopped after the frame.
    q->Click_No();
    frame();
    EXPECT_FALSE(q->shown());
    EXPECT_EQ(engine::time::scale(), 1.0f);
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);

    m->Push_Layout();
    q->Click_Yes();
    frame();
    EXPECT_FALSE(q->shown());
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::LAYOUT);
    // Refusing set time running again, but after Yes the closing window must leave it stopped,
    // because the editor is now open.
    EXPECT_EQ(engine::time::scale(), 0.0f);
    EXPECT_EQ(try_layout->cnt, tries + 1);
    EXPECT_FALSE(m->L_menu_app_flag);
    EXPECT_FALSE(m->L_Menu_button->active_self());
    m->Push_Layout();  // the button asks nothing while the editor is open
    EXPECT_FALSE(q->shown());

    // Cleared first, so that finding it set afterwards shows that ending the editor asked for the
    // save.
    GameManager_CAFE::SAVE_flag = false;
    m->End_Layout();
    EXPECT_EQ(GameManager_CAFE::Cafe_state(), GameManager_CAFE::CAFE_STATE::MAIN);
    EXPECT_EQ(engine::time::scale(), 1.0f);
    EXPECT_TRUE(GameManager_CAFE::SAVE_flag);
    EXPECT_TRUE(m->L_Menu_button->active_self());
}

// Stands outside the fixture and prepares its own catalogues, record and missions, since it mounts
// the screens without the side menu.
TEST(SceneHomeMenus, OneScreenAtATimeOverAnotherSceneAndTheCloseCallbackRuns) {
    headless::empty_world();
    app::fill_catalogues();
    SAVE_DAT_scr::Create_Records();
    SAVE_DAT_scr::Ini_Mission_dat();
    cafe::home::Scene_home_menus* h = nullptr;
    engine::World::get().register_scene("S", [&h](engine::Scene& s) { h = &cafe::home::mount_scene_home_menus(s); });
    engine::World::get().load_scene("S");
    engine::World::get().frame(1.0 / 60);
    int closed = 0;
    // Counts closes; the refused post box below must not run it, and closing the missions must run
    // it once.
    h->on_close = [&closed] { ++closed; };
    h->Open_Mission();
    h->Open_PostBox();  // the missions screen is up
    EXPECT_TRUE(h->Mission_obj->object().active_self());
    EXPECT_FALSE(h->PostBox_obj->object().active_self());
    h->Mission_obj->Click_Cansel_button();
    EXPECT_EQ(closed, 1);
    // The same call that was refused a moment ago now works, so closing the missions has freed the
    // place for another screen.
    h->Open_PostBox();
    EXPECT_TRUE(h->PostBox_obj->object().active_self());
}
