// Layout of the talk editor: a tool bar over the live player, and four panels that open and close by scale (the page
// panel with the character grid, the cast, the text and the save panel); any of them may be open at once.
#include <cmath>

#include "tools/talk_editor/talk_editor.h"
#include "ui/build.h"

using CHAR_DATA_talk::TALK_CHAR_KND;

namespace {

constexpr float GRID_WIDTH = 1530.0f;
constexpr float ROW_HEIGHT = 50.0f;
constexpr float HEADER_HEIGHT = 68.0f;  // two lines of the smallest text

ui::Element tool_button(const char* text, const theme::ButtonLook& look, float width, std::string handler,
                        std::function<void()> f) {
    return ui::button(text, look, {.width = width, .height = 56, .role = &theme::small})
        .on_tap(std::move(handler), std::move(f));
}

// A flat rounded shape whose colour the page display sets: the preview's frames and backgrounds.
ui::Element swatch(float width, float height, theme::Color colour, float corner) {
    return ui::group(width, height).with([colour, corner](engine::Object& o) {
        auto& img = o.add<engine::Image>();
        img.color = colour;
        img.corner_radius = corner;
        img.raycast_target = false;
    });
}

ui::Element caption(const char* text, float width) {
    return ui::label(theme::small, text, {.width = width, .height = 40});
}

std::vector<std::string> cast_names() {
    std::vector<std::string> out;
    for (auto k : base::enum_values<TALK_CHAR_KND>()) out.emplace_back(base::enum_name(k));
    return out;
}

// From the row's top-left corner to a child position from its centre.
glm::vec2 from_corner(glm::vec2 centre) {
    return {centre.x - GRID_WIDTH / 2.0f, centre.y + ROW_HEIGHT / 2.0f};
}

// A narrow drop-down list of the grid: its caption takes all the room left of the chevron.
void roomy_caption(engine::Object& dropdown) {
    if (auto* label = dropdown.find("Label")) {
        label->size = {dropdown.size.x - 44.0f, dropdown.size.y - 12.0f};
        label->position.x = -14.0f;
    }
}

}  // namespace

engine::Dropdown& TEST_Talk::Dropdown_obj(int slot) {
    auto& o = ui::dropdown({.width = 360, .height = 50, .options = cast_names(), .role = &theme::small})
                  .named("CharKnd_Dropdown_" + std::to_string(slot))
                  .mount(*CharKnd_frame_content);
    auto* d = o.get<engine::Dropdown>();
    if (!d) d = o.get_in_children<engine::Dropdown>(true);
    d->value(0);  // None
    return *d;
}

engine::Object& TEST_Talk::CharDat_Frame_obj(int slot) {
    auto& row = ui::group(GRID_WIDTH, ROW_HEIGHT, ui::plate(GRID_WIDTH, ROW_HEIGHT, theme::well, 8).named("Row_back"))
                    .named("CharDat_Frame_" + std::to_string(slot))
                    .mount(*CharDat_Frame_base);
    row.add<TEST_Talk_Stand_Dat>();
    return row;
}

engine::Dropdown& TEST_Talk::DropDown_obj(engine::Object& row, const std::vector<std::string>& options, glm::vec2 size,
                                          glm::vec2 centre) {
    const auto at = from_corner(centre);
    auto& o = ui::dropdown({.width = size.x, .height = size.y, .options = options, .role = &theme::small})
                  .at(at.x, at.y)
                  .mount(row);
    roomy_caption(o);
    auto* d = o.get<engine::Dropdown>();
    if (!d) d = o.get_in_children<engine::Dropdown>(true);
    return *d;
}

engine::TextInput& TEST_Talk::InputField_obj(engine::Object& row, const std::string& placeholder, glm::vec2 size,
                                             glm::vec2 centre) {
    const auto at = from_corner(centre);
    auto& o = ui::text_input({.width = size.x, .height = size.y, .placeholder = placeholder, .role = &theme::small})
                  .named(placeholder)
                  .at(at.x, at.y)
                  .mount(row);
    auto* t = o.get<engine::TextInput>();
    if (!t) t = o.get_in_children<engine::TextInput>(true);
    return *t;
}

engine::Toggle& TEST_Talk::Toggle_obj(engine::Object& row, glm::vec2 size, glm::vec2 centre) {
    const auto at = from_corner(centre);
    auto& o = ui::plate(size.x, size.y, theme::panel_light, 10).named("Toggle").at(at.x, at.y).mount(row);
    auto& mark = ui::plate(size.x - 20.0f, size.y - 20.0f, theme::jade, 6).named("Checkmark").mount(o);
    auto& t = o.add<engine::Toggle>();
    t.checkmark = engine::Ref<engine::Object>(&mark);
    mark.set_active(false);
    return t;
}

engine::Object& TEST_Talk::CharDat_TopFrame_Obj(const CHAR_DAT_SORT_DAT& column, CHARDAT_SORT_KND knd, float x) {
    return ui::panel({.width = column.size.x,
                      .height = HEADER_HEIGHT,
                      .fill = theme::panel_light,
                      .padding = 0,
                      .blocks = false},
                     ui::label(theme::small, column.name, {.width = column.size.x - 4.0f, .height = HEADER_HEIGHT})
                         .with([](engine::Object& o) {
                             // A caption wider than its column goes onto two lines broken near its middle, so
                             // that "表情番号" stands as "表情" over "番号".
                             auto* t = o.get_in_children<engine::Text>(true);
                             if (!t) return;
                             auto one_line = t->style();
                             one_line.best_fit = false;
                             one_line.wrap = false;
                             const float w = engine::render::Text(t->text(), one_line).preferred_width();
                             if (w > o.size.x) o.size.x = std::ceil(w / 2.0f) + 8.0f;
                         }))
        .named(std::string("Top_") + std::string(base::enum_name(knd)))
        .at(x + column.size.x / 2.0f - GRID_WIDTH / 2.0f, 0.0f)
        .mount(*CharDat_TopFrame_base);
}

void TEST_Talk::build_header_row() {
    if (!CharDat_TopFrame_base) return;
    for (const auto& c : CharDat_TopFrame_base->children())
        if (!c->destroy_pending()) c->destroy();
    float x = 0.0f;
    for (const auto& [knd, column] : Char_Dat_Sort_list()) {
        CharDat_TopFrame_Obj(column, knd, x);
        x += column.size.x;
    }
}

void TEST_Talk::build(engine::Object& root) {
    // The tool bar: the panels, the pages and the restart.
    ui::panel(
        {.width = 1568, .padding = 16},
        ui::column(
            {.gap = 8},
            ui::row(
                {.gap = 8}, ui::label(theme::heading, "会話の編集"), ui::spacer(16, 8),
                tool_button("配役", theme::info, 100, "Click_TalkConfig_Button", [this] { Click_TalkConfig_Button(); }),
                tool_button("ページ", theme::info, 110, "Click_PageConfig_Button",
                            [this] { Click_PageConfig_Button(); }),
                tool_button("文章", theme::info, 100, "Click_TalkEdit_Button", [this] { Click_TalkEdit_Button(); }),
                tool_button("保存", theme::info, 100, "Click_SAVE_and_LOAD_Button",
                            [this] { Click_SAVE_and_LOAD_Button(); }),
                ui::spacer(16, 8), tool_button("◀", theme::quiet, 64, "Click_Prev_Page", [this] { Click_Prev_Page(); }),
                ui::dropdown({.width = 120, .height = 56, .role = &theme::small})
                    .into(Page_DropDown, "Page_DropDown")
                    .with([this](engine::Object& o) {
                        auto* d = o.get<engine::Dropdown>();
                        if (!d) d = o.get_in_children<engine::Dropdown>(true);
                        d->on_change = [this](int v) { OnValue_Page_DropDown(v); };
                    }),
                tool_button("▶", theme::quiet, 64, "Click_Next_Page", [this] { Click_Next_Page(); }),
                tool_button("前に追加", theme::primary, 140, "Click_Add_Page_Before",
                            [this] { Click_Add_Page(false); }),
                tool_button("後に追加", theme::primary, 140, "Click_Add_Page_After", [this] { Click_Add_Page(true); }),
                tool_button("削除", theme::danger, 100, "Click_Delete_Page", [this] { Click_Delete_Page(); }),
                tool_button("最初から", theme::quiet, 140, "Click_Restart_Button", [this] { Click_Restart_Button(); })),
            ui::label(theme::small, "", {.width = 1520, .height = 32, .align = engine::render::HorizontalAlign::Left})
                .into(Status_text, "Status_text")))
        .named("Tool_bar")
        .anchor({0.5f, 1.0f}, {0.0f, -76.0f})
        .mount(root);

    // The page panel: the column headers, one row per cast slot, and the page's speaker, speed and music.
    ui::panel(
        {.width = 1584, .padding = 24},
        ui::column({.gap = 12, .cross = engine::Align::Start},
                   ui::group(GRID_WIDTH, HEADER_HEIGHT).into(CharDat_TopFrame_base, "CharDat_TopFrame_base"),
                   ui::scroll(GRID_WIDTH + 8, 250 + 40 - HEADER_HEIGHT,
                              ui::column_of({.gap = 10, .width = GRID_WIDTH, .cross = engine::Align::Start}, {})
                                  .into(CharDat_Frame_base, "CharDat_Frame_base"))
                       .named("CharDat_Scroll"),
                   ui::row({.gap = 16}, caption("話者", 64),
                           ui::text_input({.width = 120, .height = 56, .placeholder = "-1", .role = &theme::small})
                               .into(TalkCharNum_Input, "TalkCharNum_Input"),
                           caption("速さ", 64),
                           ui::text_input({.width = 120, .height = 56, .placeholder = "3.0", .role = &theme::small})
                               .into(TalkSpd_Input, "TalkSpd_Input"),
                           caption("曲", 40),
                           ui::text_input({.width = 120, .height = 56, .placeholder = "-1", .role = &theme::small})
                               .into(BGM_num_Input, "BGM_num_Input"),
                           ui::spacer(24, 8),
                           tool_button("ページを確定", theme::primary, 200, "Click_PageEdit_Confirm",
                                       [this] { Click_PageEdit_Confirm(); }),
                           tool_button("元に戻す", theme::quiet, 160, "Click_PageEdit_Reset",
                                       [this] { Click_PageEdit_Reset(); }))))
        .into(PageConfig_Frame, "PageConfig_Frame")
        .anchor({0.5f, 1.0f}, {0.0f, -368.0f})
        .mount(root);

    // The cast panel.
    ui::panel({.width = 440, .padding = 24},
              ui::column({.gap = 12}, ui::label(theme::body, "登場人物"),
                         ui::row({.gap = 16}, caption("人数", 80),
                                 ui::text_input({.width = 120, .height = 56, .placeholder = "1", .role = &theme::small})
                                     .into(CharNum_Input, "CharNum_Input")
                                     .with([this](engine::Object& o) {
                                         o.get_in_children<engine::TextInput>(true)->on_end_edit =
                                             [this](const std::string& t) { SetCharKnd_Num(t); };
                                     })),
                         ui::scroll(380, 300,
                                    ui::column_of({.gap = 10, .padding = {0, 0, 0, 10}, .width = 372}, {})
                                        .into(CharKnd_frame_content, "CharKnd_frame_content"))
                             .named("CharKnd_Scroll"),
                         tool_button("この顔ぶれにする", theme::primary, 300, "Click_AppChar_Confirm",
                                     [this] { Click_AppChar_Confirm(); })))
        .into(TalkConfig_Frame, "TalkConfig_Frame")
        .at(-560, -120)
        .mount(root);

    // The text panel, with a preview of the name and text boxes in the speaker's colours.
    ui::panel(
        {.width = 1000, .padding = 24},
        ui::column(
            {.gap = 12, .cross = engine::Align::Start}, ui::label(theme::body, "名前と文章"),
            ui::text_input({.width = 560, .height = 56, .placeholder = "名前", .role = &theme::small})
                .into(NameEdit_Input, "NameEdit_Input")
                .with([this](engine::Object& o) {
                    o.get_in_children<engine::TextInput>(true)->on_end_edit = [this](const std::string& t) {
                        Input_Name_text(t);
                    };
                }),
            ui::text_input(
                {.width = 952, .height = 128, .placeholder = "文章", .multi_line = true, .role = &theme::small})
                .into(TalkEdit_Input, "TalkEdit_Input")
                .with([this](engine::Object& o) {
                    o.get_in_children<engine::TextInput>(true)->on_end_edit = [this](const std::string& t) {
                        Input_Talk_text(t);
                    };
                }),
            ui::group(
                952, 200, swatch(952, 150, theme::text, 18).into(Talk_frame_Color, "Talk_frame_Color").at(0, -25),
                swatch(936, 134, theme::Color{0, 0, 0, 0.85f}, 12).into(Talk_back_Color, "Talk_back_Color").at(0, -25),
                ui::label(theme::body, "",
                          {.width = 900, .height = 120, .align = engine::render::HorizontalAlign::Left})
                    .into(TalkEdit_text, "TalkEdit_text")
                    .with([this](engine::Object& o) {
                        TalkEdit_text_gradation = engine::Ref<Text_Gradation>(&o.add<Text_Gradation>());
                    })
                    .at(0, -25),
                swatch(300, 52, theme::text, 14).into(Name_frame_Color, "Name_frame_Color").at(-300, 72),
                swatch(290, 42, theme::Color{0, 0, 0, 0.5f}, 10).into(Name_back_Color, "Name_back_Color").at(-300, 72),
                ui::label(theme::body, "", {.width = 270, .height = 42})
                    .into(NameEdit_text, "NameEdit_text")
                    .at(-300, 72))
                .named("Preview")))
        .into(TalkEdit_Frame, "TalkEdit_Frame")
        .at(260, -150)
        .mount(root);

    // The save panel.
    ui::panel(
        {.width = 960, .padding = 24},
        ui::column(
            {.gap = 16, .cross = engine::Align::Start}, ui::label(theme::body, "書き出し"),
            ui::text_input(
                {.width = 912, .height = 56, .placeholder = "保存先のパス（例：out/talk.csv）", .role = &theme::small})
                .into(SavePath_text, "SavePath_text"),
            ui::row(
                {.gap = 16},
                tool_button("閉じる", theme::quiet, 180, "Close_Save_Panel", [this] { Click_SAVE_and_LOAD_Button(); }),
                tool_button("書き出す", theme::primary, 220, "Click_SAVE_Button", [this] { Click_SAVE_Button(); }))))
        .into(SaveFrame, "SaveFrame")
        .at(0, 40)
        .mount(root);
}
