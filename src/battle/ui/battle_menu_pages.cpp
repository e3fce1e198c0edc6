/*
 * Fills the battle menu's enemy and friend lists by destroying the old rows and building new ones
 * from the battle's current units. Both page SetUps leave at once when battle is null, so that
 * pointer must be set first. A tap on a friend's change button goes from the row's component
 * through its Click_Calc callback to the plan page, which keeps the unit in Sel_Unit and opens the
 * role window. Push_ROLE_LIST then writes the chosen role to that unit and runs SetUp again to
 * show it. Rows hold raw Unit pointers, so the units must outlive them.
 */
#include "battle/ui/battle_menu_pages.h"

#include <algorithm>

#include "base/text_format.h"
#include "battle/ui/battle_hooks.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_labels.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "record/store.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/build.h"

namespace battle_ui {

namespace {

// A custom name wins over the catalog name.
std::string shown_name(const Unit& u) {
    if (!u.unit_state->custom_name.empty()) return u.unit_state->custom_name;
    return CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).root_name_jp;
}

// The catalog's file name fills both the folder and the file part of the address. An address
// missing from the sprite table, or present with a null entry, gives a null picture.
engine::PictureRef icon_of(const Unit& u) {
    const auto& f = CHAR_DATA_battle::Out_Unit_base_dat(u.char_app_knd()).file_name;
    auto it = Load_Asset::Address_Sprite.find(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", f));
    return it != Load_Asset::Address_Sprite.end() && it->second ? it->second->picture : nullptr;
}

// A list's scroll view shows every row up to `most`, then scrolls.
void fit_list(const std::vector<engine::Ref<engine::Object>>& rows, engine::Object& content, float row,
              std::size_t most) {
    // The height is set on the content's parent, so content that has none is left alone.
    if (!content.parent()) return;
    // An empty list still gets the height of one row, which also keeps n - 1 from wrapping below
    // zero. Five enemies with row 72 and most 3 give n = 3 and a height of 3 * 72 + 2 * 8 = 232.
    const std::size_t n = std::clamp<std::size_t>(rows.size(), 1, most);
    content.parent()->size.y = row * static_cast<float>(n) + 8.0f * static_cast<float>(n - 1);
}

// Destroys the row objects as well as dropping the references; emptying the vector alone would
// leave the old rows mounted beside the new ones.
void clear(std::vector<engine::Ref<engine::Object>>& rows) {
    for (auto& r : rows)
        if (r) r->destroy();
    rows.clear();
}

}  // namespace

void Battle_Menu_Enemy_frame::Setup(Unit& unit) {
    unit_dat = &unit;
    if (Unit_img) Unit_img->picture = icon_of(unit);
    if (Unit_name) Unit_name->text(shown_name(unit));
}

void Battle_Menu_Stage::SetUp() {
    if (!battle) return;
    const auto stage = STORY_DAT::Out_Now_STAGE();
    if (Stage_Name) Stage_Name->text(stage ? stage->name : "");
    clear(Enemy_list);
    if (Enemy_list_Content) {
        // Every enemy, fallen and fled ones too; a tap opens its status window.
        for (Unit* e : battle->enemies()) {
            auto& row = ui::button("", theme::quiet, {.width = 560, .height = 72})
                            .on_tap("Click_Enemy_frame", [e] { open_status(*e); })
                            .named(base::cformat("Enemy_frame_{0:D2}", e->Unit_num()))
                            .mount(*Enemy_list_Content);
            // The button's own empty label is switched off because the row lays out its own
            // picture and name.
            if (auto* l = row.find("Label")) l->set_active(false);
            auto& f = row.add<Battle_Menu_Enemy_frame>();
            ui::row(
                {.gap = 16}, ui::picture(nullptr, 56, 56).into(f.Unit_img, "Unit_img"),
                ui::label(theme::body, "", {.width = 440, .height = 44, .raw = true}).into(f.Unit_name, "Unit_name"))
                .mount(row);
            // Setup skips references that are still null, so it has to come after the mount that
            // fills Unit_img and Unit_name.
            f.Setup(*e);
            Enemy_list.emplace_back(&row);
        }
        fit_list(Enemy_list, *Enemy_list_Content, 72.0f, 3);
    }
    if (Enemy_list_Scroll)
        if (auto* view = Enemy_list_Scroll->get<engine::ScrollView>()) view->vertical_position(1.0f);
    set_up_mission_rows(Mission_frame, {});
}

void Battle_Menu_Plan_frame::SetUp(Unit& unit) {
    plan_unit = &unit;
    if (Unit_img) Unit_img->picture = icon_of(unit);
    if (Unit_name) Unit_name->text(shown_name(unit));
    if (Plan_text) Plan_text->text(CHAR_DATA_battle::ROLE_NAME(unit.unit_state->role_knd).value_or(""));
}

void Battle_Menu_Plan_frame::Click_plan_change_button() {
    if (!Click_Calc || !plan_unit) return;
    Click_Calc(*plan_unit);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
}

void Battle_Menu_Plan::SetUp() {
    if (!battle) return;
    if (Role_Window) Role_Window->set_active(false);
    clear(Plan_frame_list);
    if (!Unit_list) return;
    for (Unit* f : battle->friends()) {
        // The change button starts with an empty handler, since the component it must call is
        // added to the row only afterwards.
        auto& row =
            ui::panel(
                {.width = 720, .height = 80, .fill = theme::well, .padding = 8},
                ui::row({.gap = 16}, ui::picture(nullptr, 56, 56).named("Unit_img"),
                        ui::label(theme::body, "", {.width = 300, .height = 44, .raw = true}).named("Unit_name"),
                        ui::label(theme::body, "", {.width = 160, .height = 44}).named("Plan_text"),
                        ui::button("変更", theme::quiet, {.width = 140}).on_tap("Click_plan_change_button", [] {})))
                .named(base::cformat("Plan_frame_{0:D2}", f->Unit_num()))
                .mount(*Unit_list);
        auto& pf = row.add<Battle_Menu_Plan_frame>();
        // The widgets are found by the names given above; if one is renamed on one side only, its
        // reference stays null and SetUp silently leaves that field blank.
        if (auto* img = row.find_descendant("Unit_img"))
            pf.Unit_img = engine::Ref<engine::Image>(img->get<engine::Image>());
        if (auto* t = row.find_descendant("Unit_name"))
            pf.Unit_name = engine::Ref<engine::Text>(t->get<engine::Text>());
        if (auto* t = row.find_descendant("Plan_text"))
            pf.Plan_text = engine::Ref<engine::Text>(t->get<engine::Text>());
        pf.Click_Calc = [this](Unit& u) { Click_change_plan(u); };
        // The change button reaches its row's component.
        if (auto* b = row.find_descendant("Click_plan_change_button"))
            if (auto* button = b->get<engine::Button>()) {
                // Removes the empty handler before adding the real one, which keeps a Ref to the
                // component and tests it before the call.
                button->remove_all_listeners();
                button->add_listener([r = engine::Ref<Battle_Menu_Plan_frame>(&pf)] {
                    if (r) r->Click_plan_change_button();
                });
            }
        pf.SetUp(*f);
        Plan_frame_list.emplace_back(&row);
    }
    fit_list(Plan_frame_list, *Unit_list, 80.0f, 5);
}

// Only marks the unit and opens the window. The rows stay until a role is picked, so none is
// destroyed while its own button is handling the tap.
void Battle_Menu_Plan::Click_change_plan(Unit& unit) {
    Sel_Unit = &unit;
    if (Role_Window) Role_Window->set_active(true);
}

void Battle_Menu_Plan::Push_ROLE_LIST(const std::string& name) {
    if (Sel_Unit) {
        // The name must parse as a ROLE_KND enumerator. An unknown name or None keeps the old
        // role, yet the record is still written with it and the window still closes.
        if (const auto r = base::enum_parse<CHAR_DATA_battle::ROLE_KND>(name);
            r && *r != CHAR_DATA_battle::ROLE_KND::None)
            Sel_Unit->unit_state->role_knd = *r;
        // The choice carries over to later battles with the next save.
        if (auto rec = SAVE_DAT_scr::UNIT_DAT(Sel_Unit->char_base_knd()))
            rec->role_knd = Sel_Unit->unit_state->role_knd;
    }
    if (Role_Window) Role_Window->set_active(false);
    // SetUp reads role_knd for each row, so it must run after the new role is stored.
    SetUp();
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

}  // namespace battle_ui
