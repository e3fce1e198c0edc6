// The café screen's own rules: the level-up window's cells and rewards, the bottom panel's slide on real time and
// its closing, and the camera's limits.
#include "cafe/home/side_menu.h"
#include "cafe/sim/cafe_eff.h"
#include "cafe/ui/bottom_panel.h"
#include "cafe/ui/cafe_scene.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "cafe/ui/world_views.h"
#include "cafe_fixture.h"
#include "engine/scene/time.h"
#include "engine/world/sprite_renderer.h"
#include "text_colours.h"
#include "ui/theme.h"

namespace {

using PS = Under_state_menu_scr::STATE_MENU_STATE;

// The café with its world, a level-up window and the bottom panel, without the shell's pieces.
struct Screen {
    engine::Ref<cafe::ui_scene::Cafe_LVup> lvup;
    engine::Ref<Under_state_menu_scr::Panel> panel;
};
Screen& screen() {
    static Screen s;
    return s;
}

void open_screen() {
    engine::World::get().register_scene("cafe_screen", [](engine::Scene& s) {
        cafe::build_cafe_scene(s);
        cafe::ui_scene::build_world(s, *s.find("Game_Screen"));
        auto& root = s.add("Canvas");
        auto& lvup = root.add<cafe::ui_scene::Cafe_LVup>();
        lvup.window = engine::Ref<engine::Object>(&root.add_child("CAFE_LVup_Window", false));
        lvup.gift_window_frame = engine::Ref<engine::Object>(&lvup.window->add_child("gift_window_frame"));
        screen().lvup = engine::Ref<cafe::ui_scene::Cafe_LVup>(&lvup);
        screen().panel = engine::Ref<Under_state_menu_scr::Panel>(&cafe::ui_scene::build_bottom_panel(root));
    });
    engine::World::get().load_scene("cafe_screen");
    headless::frames(2);
}

}  // namespace

TEST_F(CafeSim, LevelUpCellsFollowTheLevelAndOkPaysThatLevel) {
    open_screen();
    struct Case {
        int level;
        std::vector<float> xs;  // staff slot, width extension, money, gems: whichever are offered
    };
    const Case cases[] = {{2, {-210.0f, 0.0f, 210.0f}},
                          {4, {-315.0f, -105.0f, 105.0f, 315.0f}},
                          {5, {-105.0f, 105.0f}},
                          {46, {-105.0f, 105.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SAVE_DAT_scr::CAFE_LV(c.level);
        screen().lvup->Open_Info_Window();
        EXPECT_EQ(engine::time::scale(), 0.0f);
        const auto& cells = screen().lvup->Gift_Itemframe_list;
        ASSERT_EQ(cells.size(), c.xs.size());
        for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_FLOAT_EQ(cells[i]->position.x, c.xs[i]);
        EXPECT_EQ(screen().lvup->money_num, c.level);
        EXPECT_EQ(screen().lvup->gem_num, c.level * 50);
        frames(1);  // the cells of an earlier opening are gone
        EXPECT_EQ(screen().lvup->gift_window_frame->child_count(), c.xs.size());
    }
    const auto money = SAVE_DAT_scr::CAFE_MONEY(), gems = SAVE_DAT_scr::GEM(), plates = SAVE_DAT_scr::PLATE_NOW();
    SAVE_DAT_scr::CAFE_LVUP_FLAG(true);
    screen().lvup->Click_Decidion();
    EXPECT_EQ(SAVE_DAT_scr::CAFE_MONEY(), money + 46 * 1000);
    EXPECT_EQ(SAVE_DAT_scr::GEM(), gems + 46 * 50);
    EXPECT_EQ(SAVE_DAT_scr::PLATE_NOW(), std::min(plates + 100, SAVE_DAT_scr::PLATE_MAX()));
    EXPECT_FALSE(SAVE_DAT_scr::CAFE_LVUP_FLAG());
    EXPECT_FALSE(screen().lvup->window->active_self());
    EXPECT_EQ(engine::time::scale(), 1.0f);
}

TEST_F(CafeSim, TheCafesRedTextsReadOnEveryPanel) {
    const test_support::GameFont font;
    engine::World::get().register_scene("cafe_red", [](engine::Scene& s) {
        cafe::ui_scene::build(s);
        cafe::home::build_home_menus(s);
    });
    engine::World::get().load_scene("cafe_red");
    headless::frames(2);
    auto& root = engine::World::get().active_scene().root();
    auto text_of = [](engine::Object* o) { return o ? o->get<engine::Text>() : nullptr; };
    // Too few clean plates for a batch: the dish's name in the list and its count in the figures are red.
    SAVE_DAT_scr::PLATE_NOW(2);
    auto* menu = root.find_descendant("Cooking_Menu")->get<Cooking_Menu_scr>();
    menu->Set_Dish_List();
    menu->Dish_status_text->text(cafe_menus::cook_figures(DISH_DATA::DISH_KND::ONIGIRI_00));
    // A level that offers the wider café: the new level and the offer are red.
    SAVE_DAT_scr::CAFE_LV(4);
    auto* lvup = root.find_descendant("Cafe_Windows")->get<cafe::ui_scene::Cafe_LVup>();
    lvup->Open_Info_Window();
    engine::Text* offer = nullptr;
    for (const auto& cell : lvup->Gift_Itemframe_list)
        if (auto* t = text_of(cell->find("num_text")); t && t->text().find("購入可能") != std::string::npos) offer = t;
    const std::pair<const char*, engine::Text*> places[] = {
        {"dish name", text_of(menu->Dish_List_dat.at(0)->find("dish_name"))},
        {"cook figures", menu->Dish_status_text.get()},
        {"new level", lvup->Lv_text.get()},
        {"wider café offer", offer},
        {"post box take-all warning", text_of(root.find_descendant("ALLGet_Warning_text"))},
    };
    for (const auto& [place, text] : places) {
        SCOPED_TRACE(place);
        ASSERT_NE(text, nullptr);
        // The text keeps its red tag as written; the window draws it in the palette's red.
        ASSERT_NE(text->text().find("<color=red>"), std::string::npos);
        for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
            EXPECT_GE(test_support::least_contrast(*text, panel), 3.0);
    }
    engine::time::scale(1.0f);
}

TEST_F(CafeSim, BottomPanelSlidesOnRealTimeAndClosesWhatItShows) {
    open_screen();
    auto& p = *screen().panel;
    const float rest = p.rest_y;
    EXPECT_FLOAT_EQ(p.object().position.y, rest - 350.0f);
    Worker_base::Set_Sel_Worker_obj(Worker_base::Worker_dat.at(0));  // opens the staff view
    ASSERT_EQ(Under_state_menu_scr::Menu_state(), PS::CHAR_STATE);
    engine::time::scale(0.0f);  // a paused café: the panel still slides
    frames(6);
    EXPECT_GT(p.object().position.y, rest - 350.0f);
    EXPECT_LT(p.object().position.y, rest);
    frames(12);
    EXPECT_FLOAT_EQ(p.object().position.y, rest);
    EXPECT_TRUE(p.Char_state_obj->active_self());
    // Closing while open starts from the top; the views are hidden once it is down, and the selection is gone.
    Under_state_menu_scr::End_Under_Menu();
    EXPECT_EQ(Worker_base::Out_Sel_Worker(), nullptr);
    frames(3);
    EXPECT_LT(p.object().position.y, rest);
    frames(20);
    EXPECT_FLOAT_EQ(p.object().position.y, rest - 350.0f);
    EXPECT_FALSE(p.Char_state_obj->active_self());
    // Without a selection the stop button does nothing.
    const auto state = Worker_base::Worker_dat.at(0)->Worker_state;
    Under_state_menu_scr::Stop_Action();
    EXPECT_EQ(Worker_base::Worker_dat.at(0)->Worker_state, state);
    // Closing the layout view ends the editor; closing the kitchen view ends the kitchen view.
    int layout_ends = 0, kitchen_ends = 0;
    Under_state_menu_scr::End_Layout_hook = [&] { ++layout_ends; };
    Under_state_menu_scr::End_Kitchin_menu_hook = [&] { ++kitchen_ends; };
    Under_state_menu_scr::Set_State_Menu(PS::LAYOUT_STATE);
    Under_state_menu_scr::End_Under_Menu();
    Under_state_menu_scr::Set_State_Menu(PS::KITCHIN_STATE, &slot(6, 4));
    Under_state_menu_scr::End_UnderBar_flag = true;
    frames(1);
    EXPECT_EQ(layout_ends, 1);
    EXPECT_EQ(kitchen_ends, 1);
    EXPECT_FALSE(Under_state_menu_scr::End_UnderBar_flag);
    Under_state_menu_scr::End_Layout_hook = nullptr;
    Under_state_menu_scr::End_Kitchin_menu_hook = nullptr;
    engine::time::scale(1.0f);
}

TEST_F(CafeSim, CameraPanAndZoomStayInsideTheirLimits) {
    open_screen();
    auto& cam = *Camera_control_2D::current();
    cam.Set_Camera_Position({100.0f, -5.0f, -20.0f});
    frames(1);
    EXPECT_FLOAT_EQ(cam.object().position.x, 43.0f);
    EXPECT_FLOAT_EQ(cam.object().position.y, 0.0f);
    cam.Set_Camera_Position({-100.0f, 100.0f, -20.0f});
    frames(1);
    EXPECT_FLOAT_EQ(cam.object().position.x, -38.0f);
    EXPECT_FLOAT_EQ(cam.object().position.y, 40.0f);
    for (int i = 0; i < 30; ++i) cam.Set_Camera_Zoom(1.0f);
    EXPECT_FLOAT_EQ(cam.size(), 20.0f);
    for (int i = 0; i < 30; ++i) cam.Set_Camera_Zoom(-1.0f);
    EXPECT_FLOAT_EQ(cam.size(), 5.0f);
}

TEST_F(CafeSim, TheLayoutViewOpensWithTheWholeCafeAndItsEntranceAboveThePanel) {
    // A new café, then the largest: every extension of the three sizes.
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown);
        for (int i = 0; grown && i < 5; ++i)
            for (auto first : {ITEM_DATA::ITEM_KND::CAFE_EXTEND_X_01, ITEM_DATA::ITEM_KND::CAFE_EXTEND_Y_01,
                               ITEM_DATA::ITEM_KND::CAFE_EXTEND_Z_01})
                SAVE_DAT_scr::Add_ITEM_NORMAL(static_cast<ITEM_DATA::ITEM_KND>(static_cast<int>(first) + i), 1);
        open_screen();
        Under_state_menu_scr::Set_State_Menu(PS::LAYOUT_STATE);
        frames(1);
        const auto& cam = *Camera_control_2D::current();
        // A scene point on the 1600 x 900 canvas, from its centre; the panel's top is at 450 - its height.
        auto on_screen = [&](glm::vec3 p) {
            return glm::vec2(p.x - cam.object().position.x, p.y - cam.object().position.y) * (450.0f / cam.size());
        };
        const float panel_top = screen().panel->object().size.y - 450.0f;
        const auto& g = cafe::grid_size();
        const auto entrance = cafe::cell_point(CAFE_DATA::ENTERANCE_AREA_XY);
        const auto front = on_screen(cafe::cell_point({0, 0}) - glm::vec3(0.0f, 1.28f, 0.0f));
        EXPECT_GT(on_screen(entrance - glm::vec3(0.0f, 1.28f, 0.0f)).y, panel_top);
        EXPECT_LT(on_screen(entrance + glm::vec3(2.56f, 0.0f, 0.0f)).x, 800.0f);
        EXPECT_GT(front.y, panel_top);
        const auto left = on_screen(cafe::cell_point({0, g.y - 1}) - glm::vec3(2.56f, 0.0f, 0.0f));
        const auto right = on_screen(cafe::cell_point({g.x - 1, 0}) + glm::vec3(2.56f, 0.0f, 0.0f));
        const auto back = on_screen(cafe::cell_point({g.x - 1, g.y - 1}) +
                                    glm::vec3(0.0f, 1.28f + static_cast<float>(g.z) * 2.56f, 0.0f));
        EXPECT_GT(left.x, -800.0f);
        EXPECT_LT(right.x, 800.0f);
        if (!grown) {
            EXPECT_LT(back.y, 450.0f);  // the whole café
        } else {
            ASSERT_EQ(g.z, 8);  // too tall: its front stands just above the panel
            EXPECT_LT(front.y, panel_top + 24.0f);
        }
    }
}

TEST_F(CafeSim, PlacementFlashesRiseAndFadeOnRealTime) {
    open_screen();
    engine::time::scale(0.0f);  // they run out under a paused café too
    Cafe_EFF::Enter_Eff(Cafe_EFF::EFF_KND::SET_UP_00, cafe::cell_point({3, 2}), {}, Cafe_EFF::RED);
    Cafe_EFF::Enter_Eff(Cafe_EFF::EFF_KND::SET_UP_01_L, {0.0f, 5.0f, 0.0f}, {}, Cafe_EFF::WHITE);
    ASSERT_EQ(Cafe_EFF::Eff_list().size(), 2u);
    frames(15);  // a quarter of a second: half the floor flash's height, half its alpha
    const auto& floor = Cafe_EFF::Eff_list().at(0);
    EXPECT_NEAR(floor.obj->scale.y * 512.0f, 2560.0f, 200.0f);
    // Its bottom edge stays on the cell's front tip.
    EXPECT_NEAR(floor.obj->position.y - floor.obj->scale.y * 2.56f, cafe::cell_point({3, 2}).y - 1.28f, 0.01f);
    EXPECT_NEAR(floor.obj->get<engine::SpriteRenderer>()->color.a, 0.5f, 0.05f);
    frames(20);
    EXPECT_TRUE(Cafe_EFF::Eff_list().empty());
    engine::time::scale(1.0f);
}
