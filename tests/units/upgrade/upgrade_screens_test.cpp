// The tier-up, fusion and staff screens driven through their handlers in a live scene: each commit pays once,
// however often it is tapped, and every performance runs to its end without a model.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/model.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "text_colours.h"
#include "ui/skins.h"
#include "units/unit_list.h"
#include "units/upgrade/assembly_main.h"
#include "units/upgrade/fusion_debug.h"
#include "units/upgrade/fusion_screen.h"
#include "units/upgrade/tier_up.h"
#include "units/upgrade/unit_lvup.h"
#include "units/upgrade/upgrade_scene_fixture.h"
#include "units/upgrade/warning_window.h"
#include "units/upgrade/worker_list.h"
#include "units/upgrade/worker_lvup.h"

using namespace SAVE_DAT_scr;
using K = CHAR_DATA_battle::UNIT_KND;
using I = ITEM_DATA::ITEM_KND;
using W = CHAR_DATA_cafe::WORKER_KND;
using A = Ability_State::ABILITY_KND;

namespace {

class Screens : public UpgradeSceneTest {
protected:
    Unit_Tier_UP* tier = nullptr;
    Assem_Unit_Ability* fusion = nullptr;
    Worker_Lvup* lvup = nullptr;
    Worker_LvMAXup* cap = nullptr;
    Worker_List* staff = nullptr;
    Unit_LVup* level = nullptr;

    void build(engine::Object& root) override {
        upgrade::unit_lvup_screen(level).hidden().mount(root);
        upgrade::tier_up_screen(tier).mount(root);
        upgrade::fusion_screen(fusion).hidden().mount(root);
        upgrade::worker_lvup_screen(lvup).hidden().mount(root);
        upgrade::worker_lvmax_screen(cap).hidden().mount(root);
        units::unit_list().mount(root);
        engine::Ref<Worker_List> l;
        upgrade::worker_list().into(l).mount(root);
        staff = l.get();
    }
};

TEST_F(Screens, LevelUpFlashesBehindTheUnitOnceForEachLevel) {
    UNIT_EXP(1000);
    level->object().set_active(true);
    level->Ini_LVup();
    *level->sel_unit_list = {K::RURIRUZA_ZE};
    UNITLIST_base::Refresh_flag_OutPut(true);
    frame();
    auto& flash = level->Unit_back_img->object();
    level->Push_LVup_Button();
    seconds(0.9f);
    EXPECT_EQ(starter()->LV(), 1);
    EXPECT_FALSE(flash.active_self());
    seconds(0.2f);
    EXPECT_EQ(starter()->LV(), 2);
    EXPECT_TRUE(flash.active_self());
    EXPECT_GT(flash.scale.x, 1.0f);
    level->Rerease_LVup_Button();
    seconds(0.5f);  // it runs out after the release too, and leaves no trace
    EXPECT_FALSE(flash.active_self());
    EXPECT_FLOAT_EQ(flash.scale.x, 1.0f);
    EXPECT_FALSE(level->Lvup_eff_flag);
    EXPECT_EQ(starter()->LV(), 2);
}

TEST_F(Screens, TierUpPaysOnceForADoubleTapAndComesBackAfterItsPerformance) {
    starter()->DISC_NUM(70);
    add_ITEM_DISC(GAME_define::RANK_KND::S, 60);
    BATTLE_MONEY(6000);
    tier->Ini_Tier();
    tier->sel_unit_list->front() = K::RURIRUZA_ZE;
    tier->End_UNITLIST_Calc();
    EXPECT_EQ(tier->Seal_text->text(), "素材が足りていません");
    // The rank stock first stops at what is owned, then the own stock at the rest of the need.
    tier->Push_Rank_Disc(true);
    seconds(3.0f);
    tier->Up_Disc_Button();
    tier->Push_Unit_Disc(true);
    seconds(3.0f);
    tier->Up_Disc_Button();
    EXPECT_EQ(tier->use_RANK_DISC, 60);
    EXPECT_EQ(tier->use_UNIT_DISC, 40);
    EXPECT_EQ(tier->Now_Num_text->text(), "必要DISC数\n100/100");
    EXPECT_FALSE(tier->Seal_img->active_self());

    tier->Click_Run_button();
    tier->Click_Run_button();
    frames(1);
    tier->Click_Run_button();
    EXPECT_EQ(starter()->TIER(), 1);
    EXPECT_EQ(starter()->DISC_NUM(), 30);
    EXPECT_EQ(get_ITEM_DISC(GAME_define::RANK_KND::S), 0);
    EXPECT_EQ(BATTLE_MONEY(), 1000);
    EXPECT_TRUE(tier->paform_flag);
    EXPECT_FALSE(tier->Tier_Main_screen->active_self());

    // No model ever loads here: the performance still ends and gives the screen back.
    seconds(5.2f);
    EXPECT_FALSE(tier->paform_flag);
    EXPECT_TRUE(tier->Tier_Main_screen->active_self());
    EXPECT_EQ(tier->Now_Tier_text->text(), "DEEP：01");
    EXPECT_EQ(tier->Seal_text->text(), "戦闘用のお金が足りません");
    tier->Click_Run_button();
    EXPECT_EQ(starter()->TIER(), 1);
}

TEST_F(Screens, StaffTeamKeepsItsLastMemberAndResetsOnlyTheChangedSlot) {
    Add_Worker(W::TSUBAKURA_QZ, 1);
    auto& team = WORKER_CHEAM_LIST();
    ASSERT_GE(team.size(), 2u);
    team[0]->grid_XY = {3, 4};
    Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::FORMATION, WORKER_CHEAM_MAX_NUM(CAFE_LV()), std::nullopt);
    staff->Active_List();
    frames(1);
    EXPECT_EQ(staff->Sel_NUM_text->text(), "1/2");
    // The only member cannot leave; a second one takes the first empty slot and is numbered by it.
    EXPECT_EQ(Worker_List::Add_Out_Worker_Calc(W::RURIRUZA_ZE), 0);
    EXPECT_EQ(Worker_List::Sel_Worker_knd[0], W::RURIRUZA_ZE);
    for (auto& c : staff->worker_frame_list)
        if (c->WORKER_KND == W::TSUBAKURA_QZ) Worker_List::Tap_Worker(*c);
    frames(1);
    EXPECT_EQ(staff->Sel_NUM_text->text(), "2/2");
    for (auto& c : staff->worker_frame_list) {
        if (c->WORKER_KND == W::TSUBAKURA_QZ) {
            EXPECT_EQ(c->NUM_text->text(), "002");
        }
    }
    // Full: a third cannot join.
    Add_Worker(W::KUROHEBI_QZ, 1);
    EXPECT_EQ(Worker_List::Add_Out_Worker_Calc(W::KUROHEBI_QZ), -1);
    staff->Click_Cancel_Button();
    EXPECT_EQ(team[1]->knd, W::TSUBAKURA_QZ);
    EXPECT_EQ(team[0]->knd, W::RURIRUZA_ZE);
    // Slot 0 kept its member, so it kept its place.
    EXPECT_EQ(team[0]->grid_XY, (std::array<std::int32_t, 2>{3, 4}));
    EXPECT_TRUE(Worker_List::Sel_END_Reflesh_flag);
}

TEST_F(Screens, OneSlotPickerReplacesAndClears) {
    Add_Worker(W::TSUBAKURA_QZ, 1);
    Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::UPGRADE, 1, std::nullopt);
    EXPECT_EQ(Worker_List::Add_Out_Worker_Calc(W::RURIRUZA_ZE), 0);
    EXPECT_EQ(Worker_List::Add_Out_Worker_Calc(W::TSUBAKURA_QZ), 0);
    EXPECT_EQ(Worker_List::Sel_Worker_knd[0], W::TSUBAKURA_QZ);
    EXPECT_EQ(Worker_List::Add_Out_Worker_Calc(W::TSUBAKURA_QZ), -1);
    EXPECT_EQ(Worker_List::Sel_Worker_knd[0], W::None);
}

TEST_F(Screens, StaffLevelUpPreviewsAndSpendsTheTicketsOnce) {
    Add_ITEM_NORMAL(I::CAFE_EXP_01, 10);
    lvup->object().set_active(true);
    lvup->Ini();
    Worker_List::Sel_Worker_knd = {W::RURIRUZA_ZE};
    Worker_List::Sel_END_Reflesh_flag = true;
    frames(1);
    EXPECT_EQ(lvup->Worker_state_text->text(), "LV.01(09)\n移動速度:60\n調理速度:88\n洗浄速度:84");
    // A held plus: one at once, the rest from half a second on, one per 0.02 s.
    lvup->Down_Ticket_plus_button(1);
    seconds(1.0f);
    lvup->Up_Ticket_plus_button();
    frames(1);
    EXPECT_EQ(lvup->Ticket_num.at(1), 10);
    EXPECT_EQ(lvup->Total_LV_text->text(), "LV.01→<color=#50fcffff>04</color>(09)");
    EXPECT_EQ(lvup->Total_EXP_text->text(), "0/10,000");
    lvup->Click_Decision();
    lvup->Click_Decision();
    EXPECT_EQ(WORKER_DAT(W::RURIRUZA_ZE)->LV, 4);
    EXPECT_EQ(get_ITEM_NORMAL(I::CAFE_EXP_01), 0);
}

TEST_F(Screens, LevelCapRaiseCommitsOnceAndShowsAStandingPicture) {
    Add_ITEM_NORMAL(I::WORKER_LVUP, 2);
    cap->object().set_active(true);
    cap->Ini();
    frames(1);
    // Nobody chosen yet: the placeholder stands in the picture's place.
    EXPECT_TRUE(cap->Worker_img->object().active_self());
    EXPECT_EQ(cap->Worker_img->picture, Load_Asset::None_img);
    EXPECT_EQ(cap->Worker_status_text->text(), "参照元:\nLV\nLV上限:");
    Worker_List::Sel_Worker_knd = {W::RURIRUZA_ZE};
    Worker_List::Sel_END_Reflesh_flag = true;
    frames(1);
    for (int i = 0; i < 3; ++i) cap->Click_LV_val_button(true);
    frames(1);
    EXPECT_EQ(cap->Item_LV_text->text(), "LV上限\n09→11");
    cap->Click_Decision();
    cap->Click_Decision();
    frames(1);
    EXPECT_EQ(WORKER_DAT(W::RURIRUZA_ZE)->LV_cap, 11);
    EXPECT_EQ(get_ITEM_NORMAL(I::WORKER_LVUP), 0);
    EXPECT_EQ(cap->Item_LV_text->text(), "LV上限\n11→11");
    // The picture came from the cache or the placeholder, never from an address nobody loaded.
    EXPECT_TRUE(cap->Worker_img->picture == Load_Asset::None_img || cap->Worker_img->picture != nullptr);
}

TEST_F(Screens, FusionPaysAtTheRunAndWritesThePickOnce) {
    Add_ITEM_NORMAL(I::ZBC_B, 2);
    Add_ITEM_NORMAL(I::ZBC_R, 1);
    BATTLE_MONEY(3600);
    fusion->object().set_active(true);
    tier->object().set_active(false);
    fusion->Setup();
    fusion->sel_unit_list->front() = K::RURIRUZA_ZE;
    UNITLIST_base::Refresh_flag_OutPut(true);
    for (int i = 0; i < 3; ++i) fusion->Click_B_ZBC_Button(true);
    fusion->Click_R_ZBC_Button(true);
    frames(1);
    EXPECT_EQ(fusion->Total_sel_text->text(), "03/09");
    EXPECT_EQ(fusion->Money_text->text(), "3,600\n↓-3,600\n0");
    fusion->Click_Decision_button();
    fusion->Click_Decision_button();
    EXPECT_EQ(get_ITEM_NORMAL(I::ZBC_B), 0);
    EXPECT_EQ(get_ITEM_NORMAL(I::ZBC_R), 0);
    EXPECT_EQ(BATTLE_MONEY(), 0);
    EXPECT_EQ(fusion->Fusion_step, Assem_Unit_Ability::FUSION_STEP::FUSION);
    seconds(1.5f);  // into the spin
    fusion->Skip_Fusion_Perform();
    frames(1);
    // Cut short, every shown slot's picture stands square again.
    auto& picture = fusion->Ability_unit_img.at(0).unit_img->object();
    EXPECT_EQ(picture.scale, glm::vec3(1.0f));
    EXPECT_EQ(picture.rotation, glm::vec3(0.0f));
    ASSERT_EQ(fusion->Ability_obj_list.size(), 3u);
    EXPECT_EQ(fusion->Sel_content->size.y, 270.0f) << "one pitch of 90 a cell";
    const A first = fusion->Ability_obj_list[0]->Ability_knd;
    fusion->Ability_obj_list[0]->Click();
    fusion->Click_Decision_button();
    frames(1);
    ASSERT_TRUE(fusion->Warning_window->object().active_self());
    // "決定" twice: the second finds the choice already committed.
    auto& buttons = fusion->Warning_window->Button_obj_list;
    ASSERT_EQ(buttons.size(), 2u);
    auto decide = buttons[1];
    decide->get<engine::Button>()->click();
    decide->get<engine::Button>()->click();
    EXPECT_FALSE(fusion->Warning_window->object().active_self());
    EXPECT_EQ(starter()->ability_knd.at(0), first);
    for (std::size_t j = 1; j < 4; ++j) EXPECT_EQ(starter()->ability_knd.at(j), A::None);
    // The commit performance runs to its end without a model and gives the front back.
    seconds(7.0f);
    EXPECT_EQ(fusion->Fusion_step, Assem_Unit_Ability::FUSION_STEP::FRONT);
    EXPECT_TRUE(fusion->Front_screen->active_self());
}

TEST_F(Screens, TheDrawPerformanceRunToItsEndOnlyOpensTheChoice) {
    Add_ITEM_NORMAL(I::ZBC_B, 1);
    BATTLE_MONEY(100'000);
    fusion->object().set_active(true);
    tier->object().set_active(false);
    fusion->Setup();
    fusion->sel_unit_list->front() = K::RURIRUZA_ZE;
    UNITLIST_base::Refresh_flag_OutPut(true);
    fusion->Click_B_ZBC_Button(true);
    frames(1);
    fusion->Click_Decision_button();
    ASSERT_EQ(fusion->Fusion_step, Assem_Unit_Ability::FUSION_STEP::FUSION);
    seconds(11.0f);
    EXPECT_EQ(fusion->Fusion_step, Assem_Unit_Ability::FUSION_STEP::SEL_ABILITY);
    EXPECT_EQ(fusion->Ability_obj_list.size(), 1u);
    EXPECT_TRUE(fusion->Sel_menu->active_self());
    EXPECT_FALSE(fusion->Perform_menu->active_self());
    EXPECT_EQ(fusion->perform_step, 0);
    EXPECT_EQ(fusion->perform_cnt, 0.0f);
    // Only the step and the menus change: the spun picture is left as the spin left it, hidden and edge-on.
    auto& picture = fusion->Ability_unit_img.at(0).unit_img->object();
    EXPECT_FALSE(picture.active_self());
    EXPECT_LT(picture.scale.x, 0.1f);
    EXPECT_TRUE(fusion->Ability_unit_img.at(0).ability_text->object().active_self());
}

// The silhouette of an empty well stands shown somewhere under the screen, with its prompt.
bool silhouette_shown(const engine::Object& screen) {
    for (auto* d : screen.descendants())
        if (d->name == "Silhouette" && d->active_in_hierarchy())
            for (auto* t : d->descendants())
                if (auto* text = t->get<engine::Text>(); text && !text->text().empty()) return true;
    return false;
}

// The shown silhouette's figure stands clear above its prompt (its parts: head, body, apron, prompt).
bool figure_clear_of_prompt(const engine::Object& screen) {
    for (auto* d : screen.descendants()) {
        if (d->name != "Silhouette" || !d->active_in_hierarchy() || d->child_count() < 4) continue;
        const auto& body = d->child(1);
        const auto& prompt = d->child(3);
        const float body_bottom = body.world_position().y - body.size.y * 0.5f;
        const float prompt_top = prompt.world_position().y + prompt.size.y * 0.5f;
        return body_bottom >= prompt_top;
    }
    return false;
}

// A model has arrived in a holder.
void stand_model(engine::Ref<engine::Object>& holder) {
    holder->add_child("Model").add<engine::animation::Model>();
}

// A staff member is chosen from the staff list.
void choose_staff() {
    Worker_List::Sel_Worker_knd = {W::RURIRUZA_ZE};
    Worker_List::Sel_END_Reflesh_flag = true;
}

// A standing picture has arrived in place of the placeholder.
void stand_picture(engine::Ref<engine::Image>& picture) {
    picture->picture = std::make_shared<const engine::render::Picture>();
}

TEST_F(Screens, EveryEmptyWellShowsASilhouetteUntilAFigureStandsInIt) {
    Add_Worker(W::TSUBAKURA_QZ, 1);
    struct Row {
        const char* screen;
        std::function<engine::Object&()> open;  // the screen as it opens, nobody chosen
        std::function<void()> fill;             // somebody stands in its well
    };
    const Row rows[] = {
        {"unit level-up",
         [&]() -> engine::Object& {
             level->object().set_active(true);
             level->Ini_LVup();
             return level->object();
         },
         [&] { stand_model(level->Unit_img); }},
        {"tier-up",
         [&]() -> engine::Object& {
             tier->object().set_active(true);
             return tier->object();
         },
         [&] { stand_model(tier->Unit_img); }},
        {"ability fusion",
         [&]() -> engine::Object& {
             fusion->object().set_active(true);
             return fusion->object();
         },
         [&] { stand_model(fusion->Unit_img); }},
        {"staff level-up",
         [&]() -> engine::Object& {
             lvup->object().set_active(true);
             lvup->Ini();
             return lvup->object();
         },
         [&] { choose_staff(); }},
        {"staff level cap",
         [&]() -> engine::Object& {
             cap->object().set_active(true);
             cap->Ini();
             return cap->object();
         },
         [&] {
             choose_staff();
             frame();
             stand_picture(cap->Worker_img);
         }},
        {"staff list",
         [&]() -> engine::Object& {
             Worker_List::INI_Worker_Sel(Worker_List::LIST_KND::UPGRADE, 1, std::nullopt);
             Worker_List::View_Worker_knd = W::None;
             staff->Active_List();
             return staff->object();
         },
         [&] {
             Worker_List::View_Worker_knd = W::TSUBAKURA_QZ;
             Worker_List::Reflash_view_Worker_Info = true;
             frame();
             stand_picture(staff->info_Worker_img);
         }},
    };
    for (const auto& row : rows) {
        auto& screen = row.open();
        frames(2);
        EXPECT_TRUE(silhouette_shown(screen)) << row.screen;
        for (auto& c : engine::World::get().active_scene().root().children()) engine::layout_tree(*c);
        EXPECT_TRUE(figure_clear_of_prompt(screen)) << row.screen;
        frames(30);  // a model that never arrives leaves it standing
        EXPECT_TRUE(silhouette_shown(screen)) << row.screen;
        row.fill();
        frames(2);
        EXPECT_FALSE(silhouette_shown(screen)) << row.screen;
        screen.set_active(false);
    }
}

// Where an object stands on the canvas: its rectangle's centre and size (no screen here is scaled).
struct Box {
    glm::vec2 centre, size;
    float top() const { return centre.y + size.y * 0.5f; }
    float bottom() const { return centre.y - size.y * 0.5f; }
    bool inside(const Box& o) const {
        return std::abs(centre.x - o.centre.x) + size.x * 0.5f <= o.size.x * 0.5f + 0.5f && top() <= o.top() + 0.5f &&
               bottom() >= o.bottom() - 0.5f;
    }
};
Box box_of(const engine::Object& o) {
    const auto p = o.world_position();
    return {{p.x, p.y}, o.size};
}

TEST_F(Screens, LevelUpStatsStandOneToARowInsideThePanel) {
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    struct Fonts {
        ~Fonts() { engine::render::Fonts::shutdown(); }
    } fonts;
    level->object().set_active(true);
    level->Ini_LVup();
    *level->sel_unit_list = {K::RURIRUZA_ZE};
    UNITLIST_base::Refresh_flag_OutPut(true);
    frames(2);
    for (auto& c : engine::World::get().active_scene().root().children()) engine::layout_tree(*c);
    std::vector<const engine::Object*> bands;
    const engine::Object* table = nullptr;
    for (auto* d : level->object().descendants()) {
        if (d->name.starts_with("Stat_row_")) bands.push_back(d);
        if (d->name == "Stat_table") table = d;
    }
    ASSERT_EQ(bands.size(), 12u);  // LV, HP … MOV
    ASSERT_NE(table, nullptr);
    const Box panel = box_of(*table->parent()->parent());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Box b = box_of(*bands[i]);
        EXPECT_TRUE(b.inside(panel)) << i;
        EXPECT_GE(b.size.y, theme::text_floor + 8.0f) << i;
        if (i > 0) {
            EXPECT_LE(b.top(), box_of(*bands[i - 1]).bottom() - 2.0f) << i;  // apart, top to bottom
        }
    }
    // Each column's lines stand one to a row, at the floor or larger, in the middle of their row's well.
    const Box first = box_of(*bands.front());
    int columns = 0;
    for (auto* d : table->descendants()) {
        auto* t = d->get<engine::Text>();
        if (!t) continue;
        ++columns;
        const auto& r = t->report();
        EXPECT_TRUE(r.fits) << d->name;
        EXPECT_GE(r.used_size, theme::text_floor) << d->name;
        const Box text = box_of(*d);
        if (t->text().empty()) continue;
        EXPECT_EQ(r.lines, 12) << d->name;
        // The lines' rows run from the first well's middle down, a pitch apart.
        const float first_row_middle = text.centre.y + r.bounds.max.y - upgrade::STAT_ROW_PITCH * 0.5f;
        EXPECT_NEAR(first_row_middle, first.centre.y, 1.0f) << d->name;
        EXPECT_NEAR(r.bounds.max.y - r.bounds.min.y, 12.0f * upgrade::STAT_ROW_PITCH, 1.0f) << d->name;
    }
    EXPECT_EQ(columns, 5);  // names, now, arrows, next, marks
    // The next level's values that grow carry a mark; those that stay do not.
    EXPECT_EQ(level->Unit_status_up_text->text(), "▲\n▲\n▲\n▲\n▲\n▲\n▲\n▲\n\n\n\n");
}

TEST(WarningWindow, ButtonsStandInOneCentredRow) {
    struct Case {
        std::size_t n;
        std::vector<float> xs;
    };
    for (const auto& c : std::vector<Case>{{1, {0.0f}}, {2, {-200.0f, 200.0f}}, {3, {-200.0f, 0.0f, 200.0f}}})
        for (std::size_t i = 0; i < c.n; ++i) EXPECT_FLOAT_EQ(Warning_Window::button_x(i, c.n), c.xs[i]);
}

TEST_F(Screens, OddsSimulatorTalliesEveryDrawAndNoLegendFromBlack) {
    Assembly_debug d;
    d.Click_Debug_A_BLACK_Rate();
    std::int32_t total = 0;
    for (const auto& [k, v] : d.Ability_knd_dict) {
        total += v;
        EXPECT_NE(upgrade::rarity_of(k), Ability_State::ABILITY_RARITY::LEGEND);
    }
    EXPECT_EQ(total, 1000);
    d.Click_Debug_A_RED_Rate();
    total = 0;
    for (const auto& [k, v] : d.Ability_knd_dict) total += v;
    EXPECT_EQ(total, 2000);
    const auto text = upgrade::odds_text(d.Ability_knd_dict);
    EXPECT_NE(text.find("[Common:"), std::string::npos);
}

}  // namespace

// The hub's menu of unit screens, built as the game builds it: every button's label, "スペル" over "インストール"
// included, is drawn whole on the face under the light band across the button's top.
TEST_F(Screens, TheUnitMenusLabelsStandUnderTheirButtonsSheen) {
    const test_support::GameFont font;
    engine::World::get().register_scene("Hub", upgrade::build_assembly_scene);
    engine::World::get().load_scene("Hub");
    frame();
    auto* hub = Assembly_main::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Unit_Upgrade_Screen);
    hub->Unit_Upgrade_Screen->set_active(true);
    frame();
    int seen = 0;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        if (o.get<ui::ButtonSkin>())
            if (auto* label = o.find("Label"))
                if (auto* t = label->get<engine::Text>(); t && !t->text().empty()) {
                    SCOPED_TRACE(t->text());
                    ++seen;
                    const auto& r = t->report();
                    EXPECT_TRUE(r.fits);
                    const float top = label->position.y + r.bounds.max.y;  // in the button, from its centre
                    EXPECT_LE(top, o.size.y / 2.0f - ui::sheen_bottom(o.size.y));
                    EXPECT_GE(r.used_size, theme::text_floor);
                }
        for (const auto& c : o.children()) walk(*c);
    };
    walk(*hub->Unit_Upgrade_Screen);
    EXPECT_EQ(seen, 8);
}
