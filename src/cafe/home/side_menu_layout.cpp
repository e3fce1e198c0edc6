// The home menu's layout: a catcher over the screen, the panel at the left edge with its tab, and the four screens.
#include "cafe/home/home_look.h"
#include "cafe/home/side_menu.h"
#include "cafe/ui/cafe_menus_host.h"
#include "engine/widgets/canvas.h"
#include "ui/skins.h"

namespace cafe::home {

Side_menu& build_home_menus(engine::Scene& scene) {
    auto& root = scene.add("Home_Menu");
    root.size = {1600.0f, 900.0f};
    root.add<engine::Canvas>("SIDE_MENU", 1);
    auto& m = root.add<Side_menu>();

    // The café's own parts, wherever its layout puts them.
    auto find = [&scene](const char* name) -> engine::Ref<engine::Object> {
        return engine::Ref<engine::Object>(scene.root().find_descendant(name));
    };
    m.Top_state_menu = find("Top_state_menu");
    if (auto* side = scene.find("Side_Menu"))
        if (auto* r = side->get<Right_Menu>()) m.R_Menu = engine::Ref<Right_Menu>(r);
    m.W_base = find("Worker_base");
    m.C_base = find("Customer_base");
    m.Worker_sel_button = find("Worker_sel_button");
    m.Furniture_sel_button = find("Furniture_sel_button");
    if (auto q = find("Cafe_question"))
        if (auto* c = q->get<Cafe_question>()) m.Message_box = engine::Ref<Cafe_question>(c);
    // Closing the café's bottom panel on the editor ends layout editing.
    engine::Ref<Side_menu> self(&m);
    Under_state_menu_scr::End_Layout_hook = [self] {
        if (self) self->End_Layout();
    };

    ui::group(1600.0f, 900.0f)
        .on_tap("L_Out_Collider", [&m] { m.End_L_menu(); })
        .into(m.L_Out_Collider, "L_Out_Collider")
        .hidden()
        .mount(root);

    struct Entry {
        const char* text;
        const char* handler;
        void (Side_menu::*tap)();
        engine::Ref<engine::Object>* mark;
        const char* mark_name;
    };
    const Entry entries[] = {
        {"アイテム", "Start_Item", &Side_menu::Start_Item, nullptr, nullptr},
        {"郵便ＢＯＸ", "Start_PostBox", &Side_menu::Start_PostBox, &m.Excla_Post, "Excla_Post"},
        {"ミッション", "Start_MISSON", &Side_menu::Start_MISSON, &m.Excla_Mission, "Excla_Mission"},
        {"お知らせ", "Start_NOTICE", &Side_menu::Start_NOTICE, &m.Excla_Notice, "Excla_Notice"},
        {"レイアウト", "Push_Layout", &Side_menu::Push_Layout, &m.Excla_Layout, "Excla_Layout"},
    };
    std::vector<ui::Element> buttons;
    for (const auto& e : entries) {
        auto tap = e.tap;
        auto b = ui::button(e.text, e.tap == &Side_menu::Push_Layout ? theme::primary : theme::info, {.width = 168.0f})
                     .on_tap(e.handler, [&m, tap] { (m.*tap)(); });
        if (e.mark) {
            auto* field = e.mark;
            const std::string name = e.mark_name;
            b.with([field, name](engine::Object& o) {
                // On the button's top right corner, clear above its letters rather than against the last of them.
                ui::badge().at(72.0f, 38.0f).into(*field, name).hidden().mount(o);
            });
        }
        buttons.push_back(std::move(b));
    }
    // The panel hangs a little below the middle, clear of the café's two view toggles above it; the buttons stand
    // far enough apart for a badge to rise above its button's letters without covering the button above.
    ui::panel({.width = 200.0f, .padding = 16.0f}, ui::column_of({.gap = 24.0f}, std::move(buttons)))
        .into(m.L_Menu, "L_Menu")
        .at(-900.0f, -72.0f)
        .hidden()
        .mount(root);
    ui::button("ホ\nー\nム", theme::quiet, {.width = 80.0f, .height = 150.0f, .role = &theme::small})
        .on_tap("Left_menu_button_Click", [&m] { m.Left_menu_button_Click(); })
        .into(m.L_Menu_button, "L_Menu_button")
        .at(-760.0f, 0.0f)
        .mount(root);

    Item_menu::item_list_screen().into(m.Item_obj, "Item_menu").hidden().mount(root);
    PostBox_scr::post_box_screen().into(m.PostBox_obj, "PostBox_main").hidden().mount(root);
    Mission_main::mission_screen().into(m.Mission_obj, "Mission_main").hidden().mount(root);
    Notice_main::notice_screen().into(m.Notice_obj, "Notice_main").hidden().mount(root);

    return m;
}

}  // namespace cafe::home
