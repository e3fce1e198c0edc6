#include "cafe/ui/menus/cafe_menus.h"

#include "cafe/furniture/furniture.h"
#include "cafe/sim/manager.h"
#include "cafe/staff/worker.h"
#include "cafe/ui/editor/layout_panel.h"
#include "cafe/ui/menus/cafe_question.h"
#include "cafe/ui/menus/catering_window.h"
#include "cafe/ui/menus/cooking_menu.h"
#include "cafe/ui/menus/kitchen_menu.h"
#include "ui/build.h"

namespace cafe_menus {

Mounted mount_cafe_menus(engine::Object& root) {
    Mounted m;
    catering_window().into(m.catering, "CateringList_window").mount(root);
    cooking_menu().into(m.cooking, "Cooking_Menu").mount(root);

    // The kitchen view stands in a strip along the bottom edge, with its own close button.
    auto& strip = ui::group(1600.0f, 350.0f).named("Kitchin_strip").at(0.0f, -450.0f + 175.0f).mount(root);
    ui::plate(1560.0f, 330.0f, theme::ink, 24.0f).named("Strip_back").mount(strip);
    kitchen_view().into(m.kitchen, "Kitchin_menu").at(-60.0f, 0.0f).mount(strip);
    strip.set_active(false);
    m.kitchen_strip = engine::Ref<engine::Object>(&strip);
    engine::Ref<engine::Object> strip_ref = m.kitchen_strip;
    auto close = [strip_ref] {
        Kitchin_menu_scr::End_Kitchin_menu();
        if (strip_ref) strip_ref->set_active(false);
    };
    ui::button("閉じる", theme::quiet, {.width = 140.0f, .height = 64.0f})
        .on_tap("Click_Under_Cancel",
                [close] {
                    cafe::se(SE_control::SE_KND::CANCEL_01);
                    close();
                })
        .at(710.0f, 100.0f)
        .mount(strip);

    question_window("はい", "いいえ").into(m.question, "Cafe_question").mount(root);
    if (m.kitchen) m.kitchen->Message_box = m.question;
    m.layout = engine::Ref<Layout_entry>(&cafe_editor::mount_layout_editor(root, m.question));

    engine::Ref<CateringList_window> catering = m.catering;
    GameManager_CAFE::Start_Catering_hook = [catering] {
        if (catering) catering->Start_Catering();
    };
    engine::Ref<Cooking_Menu_scr> cooking = m.cooking;
    Furniture_base::Open_Cooking_Menu_hook = [cooking](Furniture_scr& k, Worker_scr& w) {
        if (cooking) cooking->Open(k, w);
    };
    Furniture_base::Set_Cooking_hook = [strip_ref](Furniture_scr& k) {
        if (!strip_ref) return;
        strip_ref->set_active(true);
        Kitchin_menu_scr::SetUp(k);
    };
    Kitchin_menu_scr::close_panel_hook = close;
    return m;
}

}  // namespace cafe_menus
