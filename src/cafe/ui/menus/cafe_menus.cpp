/*
 * Mounts the café's windows, the kitchen view and the layout editor under the parents the host
 * supplies, then connects the rest of the café to them through static hooks. Callers reach a
 * window only through its hook, and the hooks hold Refs that the mounting has filled, so mounting
 * has to come first. The editor's marks on the grid work the other way round: a component in the
 * game screen reads the editor's state on every update and shows, moves or hides its sprites to
 * match.
 */
#include "cafe/ui/cafe_menus_host.h"

#include "cafe/furniture/furniture.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/editor/layout_panel.h"
#include "cafe/ui/menus/cafe_question.h"
#include "cafe/ui/menus/catering_window.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "cafe/ui/menus/kitchen_menu.h"
#include "cafe/ui/world_view_parts.h"
#include "cafe/ui/world_views.h"
#include "engine/world/sprite_renderer.h"
#include "shell/load_asset.h"
#include "shell/right_menu.h"
#include "ui/build.h"

namespace cafe::ui_scene {

namespace {

// The layout editor's marks on the grid: the floor cell or the wall cell chosen as a move's source, and a cross
// lying on each floor tile that refuses the piece a tap would place there now.
class Layout_markers : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> floor_marker;
    engine::Ref<engine::SpriteRenderer> wall_marker;
    std::vector<engine::Ref<engine::SpriteRenderer>> seals;
    void update() override {
        std::size_t shown = 0;
        // The crosses form a pool that grows when needed and never shrinks, and a cross belongs to
        // no particular tile. If five tiles refused before and three do now, the first three
        // crosses are placed anew and the loop after this one hides the other two.
        for (const Floor_scr* tile : Floor_base::Floor_dat) {
            if (!tile || !Layout_menu_scr::Floor_refuses(*tile)) continue;
            if (shown == seals.size()) {
                auto& seal = sprite_child(object(), "Floor_seal", "CAFE_FLASH");
                seal.picture = Load_Asset::Get_Asset_Sprite("Img/Common/Seal_cross.png");
                // Squashed onto the floor's diamond, its arms short of the cell's edges.
                seal.object().scale = {1.4f, 0.7f, 1.0f};
                // One below the order of the move markers, so a marker on the same cell is drawn
                // over the cross.
                seal.order(1000000);
                seals.emplace_back(&seal);
            }
            auto& seal = *seals[shown++];
            seal.visible = true;
            seal.object().position = cafe::cell_point(tile->XY);
        }
        for (std::size_t i = shown; i < seals.size(); ++i) seals[i]->visible = false;
        // Visibility, place and mirroring are copied afresh on each update, so the editor only has
        // to change its own fields and never needs these sprites.
        if (floor_marker) {
            floor_marker->visible = Layout_menu_scr::base_marker_shown;
            floor_marker->object().position = Layout_menu_scr::base_marker_point;
        }
        if (wall_marker) {
            wall_marker->visible = Layout_menu_scr::wall_marker_shown;
            wall_marker->object().position = Layout_menu_scr::wall_marker_point;
            wall_marker->flip_x = Layout_menu_scr::wall_marker_mirrored;
        }
    }
};

// Without a Game_Screen object no marks are made, and the rest of the menus are still built. Both
// move markers start hidden, so neither shows before the first update has read the editor's state.
void add_markers(engine::Scene& scene) {
    engine::Object* game = scene.find("Game_Screen");
    if (!game) return;
    auto& holder = game->add_child("Layout_markers");
    auto& m = holder.add<Layout_markers>();
    auto& floor = sprite_child(holder, "Move_layout_base_eff", "CAFE_FLASH");
    floor.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Floor_move_marker.png");
    floor.visible = false;
    floor.order(1000001);
    auto& wall = sprite_child(holder, "Move_layout_base_eff_Wall", "CAFE_FLASH");
    wall.picture = Load_Asset::Get_Asset_Sprite("Img/Cafe/Scene/Wall_move_marker.png");
    wall.visible = false;
    wall.order(1000001);
    m.floor_marker = engine::Ref<engine::SpriteRenderer>(&floor);
    m.wall_marker = engine::Ref<engine::SpriteRenderer>(&wall);
}

}  // namespace

// The Refs are locals, so the hooks capture copies of them. A copy made before its window was
// mounted would stay empty and the hook would silently do nothing.
void build_menus(Menu_host& host) {
    add_markers(host.scene);
    engine::Ref<CateringList_window> catering;
    engine::Ref<Cooking_Menu_scr> cooking;
    engine::Ref<Cafe_question> question;
    cafe_menus::catering_window().into(catering, "CateringList_window").mount(host.windows);
    cafe_menus::cooking_menu().into(cooking, "Cooking_Menu").mount(host.windows);
    cafe_menus::question_window("はい", "いいえ").into(question, "Cafe_question").mount(host.windows);

    engine::Ref<Kitchin_menu_scr> kitchen;
    cafe_menus::kitchen_view().into(kitchen, "Kitchin_menu").mount(host.kitchen_panel);
    // The kitchen view asks its questions through the shared window, which therefore has to be
    // mounted before this point.
    if (kitchen) kitchen->Message_box = question;

    cafe_editor::layout_panel().mount(host.layout_panel);

    // The hook is static and can outlast the window, hence the test of the Ref at each call.
    GameManager_CAFE::Start_Catering_hook = [catering] {
        if (catering) catering->Start_Catering();
    };
    Furniture_base::Open_Cooking_Menu_hook = [cooking](Furniture_scr& k, Worker_scr& w) {
        if (cooking) cooking->Open(k, w);
    };
    Under_state_menu_scr::Kitchin_SetUp_hook = [](Furniture_scr& k) { Kitchin_menu_scr::SetUp(k); };
    Under_state_menu_scr::End_Kitchin_menu_hook = [] { Kitchin_menu_scr::End_Kitchin_menu(); };
    // Only raises a flag; the closing itself is left to the code that reads it.
    Kitchin_menu_scr::close_panel_hook = [] { Under_state_menu_scr::End_UnderBar_flag = true; };
    Under_state_menu_scr::Reset_Layout_hook = [] { Layout_menu_scr::Reset_Layout(); };
    // Turns a relative drag into an absolute position: with the list at -100, a dx of 15 sets it
    // to -85.
    Touch_control_cafe::Set_List_X_hook = [](float dx) {
        Layout_menu_scr::Set_List_X(Layout_menu_scr::Out_List_X() + dx);
    };
}

}  // namespace cafe::ui_scene
