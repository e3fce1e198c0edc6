// Layout of the start-up file editor: header settings on the left, the notice and post lists beside them, and the
// notice, post and gift windows, each of which blocks everything behind it while open.
#include "base/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "tools/startup_file_editor/startup_file_editor.h"

namespace tools {

using SAVE_DAT_scr::GIFT_CATEGORY;

namespace {

// The result is for labels only: each line break becomes one space, so "a\nb" shows as "a b", and
// the caller's text stays as it was. The emptiness test comes after the replacement, so an empty
// title gets the placeholder, while a title that is just a line break becomes a single space and
// does not.
std::string one_line(const std::string& text) {
    auto t = base::replace_all(text, "\n", " ");
    return t.empty() ? "（無題）" : t;
}

// The names keep the order of `enum_values`, so an option's position in the drop-down equals the
// category's position in that list. `Item_DropDown_frame_obj` works out its starting index on the
// same order; sorting or filtering here would make the list show and report the wrong category.
std::vector<std::string> category_names() {
    std::vector<std::string> out;
    for (auto c : base::enum_values<GIFT_CATEGORY>()) out.emplace_back(base::enum_name(c));
    return out;
}

// Puts a caption of fixed width before an input so that the inputs of a window start at the same
// x. The caption and gap take 166 units, so a 780-wide input makes a row of 946, which has to fit
// in the 1040-wide post window.
ui::Element field(const char* caption, ui::Element input) {
    return ui::row({.gap = 16}, ui::label(theme::small, caption, {.width = 150, .height = 40}), std::move(input));
}

}  // namespace

// Builds the row from the title held in `doc` at this moment, so a later change of title or order
// needs new rows. The widths add up to the list's inner width: 236 for the title, three buttons of
// 64 and three gaps of 8 give 452. Widening one part means narrowing another.
ui::Element Cleate_INI_File::Event_obj(int num, bool post) {
    // This is a copy, not a reference, because the callback below captures it and must not depend
    // on the document entry staying where it is. `num` counts from 0 and must be a valid index of
    // the list that `post` selects.
    const std::string title =
        post ? doc.posts.at(static_cast<std::size_t>(num)).Title : doc.notices.at(static_cast<std::size_t>(num)).Title;
    // The four button names are the same in every row, so the callback below looks them up from
    // the row's own object. The row itself is named from 1: index 0 of the notices becomes
    // "NOTICE_Button_1".
    return ui::row({.gap = 8},
                   ui::button(one_line(title), theme::quiet, {.width = 236, .height = 56}).named("Click_Main_Button"),
                   ui::button("▲", theme::info, {.width = 64, .height = 56}).named("Click_Up_Button"),
                   ui::button("▼", theme::info, {.width = 64, .height = 56}).named("Click_Down_Button"),
                   ui::button("×", theme::danger, {.width = 64, .height = 56}).named("Click_Delete_Button"))
        .named((post ? "POST_Button_" : "NOTICE_Button_") + std::to_string(num + 1))
        .with([this, num, post, title](engine::Object& o) {
            auto& row = o.add<Cleate_INI_Event_obj>();
            if (auto* b = o.find("Click_Main_Button"))
                row.Title_Text = engine::Ref<engine::Text>(b->get_in_children<engine::Text>(true));
            row.SetUp(Cleate_INI_Event_obj::EVENT_KND::NOTICE, num, one_line(title));
            // The label received the one-line form; this keeps the title with its line breaks, as
            // the document holds it.
            row.Title = title;
            // A row does not know which list it belongs to when it is tapped; that is settled here
            // by the handlers put in its four lists. They capture the editor and take the number
            // from the row, so the editor must outlive its rows.
            if (post) {
                row.Click_Main_Calc.push_back([this](int n) { Click_Post_Main_Button(n); });
                row.Click_Up_Calc.push_back([this](int n) { Click_Post_Up_Button(n); });
                row.Click_Down_Calc.push_back([this](int n) { Click_Post_Down_Button(n); });
                row.Click_Delete_Calc.push_back([this](int n) { Click_Post_Delete_Button(n); });
            } else {
                row.Click_Main_Calc.push_back([this](int n) { Click_Notice_Main_Button(n); });
                row.Click_Up_Calc.push_back([this](int n) { Click_Notice_Up_Button(n); });
                row.Click_Down_Calc.push_back([this](int n) { Click_Notice_Down_Button(n); });
                row.Click_Delete_Calc.push_back([this](int n) { Click_Notice_Delete_Button(n); });
            }
            engine::Ref<Cleate_INI_Event_obj> r(&row);
            // Connects a named button to a member function of the row. `o` is captured by
            // reference, which holds because `bind` is used only inside this callback; the
            // listener that stays with the button copies just `r` and `f`. A name that is not
            // found, or an object without a Button, is passed over silently, so renaming a button
            // above must be matched in the calls below.
            auto bind = [&o, r](const char* name, void (Cleate_INI_Event_obj::*f)()) {
                if (auto* b = o.find(name))
                    if (auto* button = b->get<engine::Button>())
                        button->add_listener([r, f] {
                            // The tap can come long after the row was built, so the reference is
                            // tested first and an empty one makes the tap do nothing.
                            if (r) (r.get()->*f)();
                        });
            };
            bind("Click_Main_Button", &Cleate_INI_Event_obj::Click_Main_Button);
            bind("Click_Up_Button", &Cleate_INI_Event_obj::Click_Up_Button);
            bind("Click_Down_Button", &Cleate_INI_Event_obj::Click_Down_Button);
            bind("Click_Delete_Button", &Cleate_INI_Event_obj::Click_Delete_Button);
        });
}

// The label text is composed once from the gift, for example ending in "×3" for a `num` of 3, and
// the element keeps no link to the gift. A changed gift therefore needs a new element.
ui::Element Cleate_INI_File::Post_Item_obj(const SAVE_DAT_scr::GIFT_T_0_2_50& gift) {
    return ui::panel(
        {.fill = theme::panel_light, .padding = 8, .blocks = false},
        ui::label(theme::small,
                  std::string(base::enum_name(gift.category)) + " " + gift.knd_name + " ×" + std::to_string(gift.num),
                  {.raw = true}));
}

// The options are those of the line's category at build time, so after a change of category this
// drop-down must be built again to offer the matching kinds. The caller checks `has_kind_list`
// first.
ui::Element Cleate_INI_File::Item_DropDown_obj(int num) {
    const auto& line = Item_lines.at(static_cast<std::size_t>(num));
    std::vector<std::string> kinds;
    int kind_index = 0;
    for (const auto& [name, value] : startup_editor::kind_options(line.category)) {
        // The index is taken before the name is added, so it is the position this name is about to
        // get: a match on the third option finds two names stored and gives 2. Without a match it
        // stays 0.
        if (value == line.kind) kind_index = static_cast<int>(kinds.size());
        kinds.push_back(name);
    }
    return ui::dropdown({.width = 380, .options = kinds})
        .named("Kind_list")
        .with([this, num, kind_index](engine::Object& o) {
            auto* d = o.get<engine::Dropdown>();
            // The stored kind is set before the handler is attached, so showing the starting value
            // cannot come back through this handler as a choice by the user.
            d->value(kind_index);
            d->on_change = [this, num](int v) { Select_DropDown_Kind(num, v); };
        });
}

// Each line's widgets carry its index in their handlers, so once lines are added, removed or moved
// the rows have to be built again, or an edit would land on another line. `num` must be a valid
// index of `Item_lines`, as `at` throws otherwise.
ui::Element Cleate_INI_File::Item_DropDown_frame_obj(int num) {
    const auto& line = Item_lines.at(static_cast<std::size_t>(num));
    const auto& categories = base::enum_values<GIFT_CATEGORY>();
    int category_index = 0;
    // Turns the category into its option position, the reverse of what a selection reports. With
    // categories A, B, C and a line holding C, the result is 2.
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i] == line.category) category_index = static_cast<int>(i);
    auto category =
        ui::dropdown({.width = 220, .options = category_names()})
            .named("Category_list")
            .with([category_index](engine::Object& o) { o.get<engine::Dropdown>()->value(category_index); });
    // A category without kinds gets an empty space as wide as the drop-down, 380, so the count
    // input and buttons stay in the same columns on every line.
    auto kind = startup_editor::has_kind_list(line.category) ? Item_DropDown_obj(num) : ui::spacer(380, 56);
    auto count = ui::text_input({.width = 140, .placeholder = "数"})
                     .named("Count_input")
                     .with([this, num, c = line.count](engine::Object& o) {
                         auto* t = o.get_in_children<engine::TextInput>(true);
                         t->text(c);
                         t->on_change = [this, num](const std::string& v) { Edit_DropDown_Count(num, v); };
                     });
    return ui::row({.gap = 8}, std::move(category), std::move(kind), std::move(count),
                   ui::button("▲", theme::info, {.width = 64, .height = 56}).named("Click_Up_Button"),
                   ui::button("▼", theme::info, {.width = 64, .height = 56}).named("Click_Down_Button"),
                   ui::button("×", theme::danger, {.width = 64, .height = 56}).named("Click_Delete_Button"))
        .named("GIFT_Line_" + std::to_string(num + 1))
        .with([this, num](engine::Object& o) {
            auto& row = o.add<Cleate_INI_DropDown>();
            // Counts from 0 like `Item_lines`, while the object's name counts from 1: the first
            // line has index 0 and is called "GIFT_Line_1".
            row.Index = num;
            if (auto* c = o.find("Category_list"))
                row.Category_DropDown = engine::Ref<engine::Dropdown>(c->get<engine::Dropdown>());
            if (auto* n = o.find("Count_input"))
                row.Num_Input = engine::Ref<engine::TextInput>(n->get_in_children<engine::TextInput>(true));
            row.Click_Delete_Calc.push_back([this](int n) { Click_DropDown_Delete(n); });
            row.Click_Up_Calc.push_back([this](int n) { Click_DropDown_Up(n); });
            row.Click_Down_Calc.push_back([this](int n) { Click_DropDown_Down(n); });
            // This callback is given the line number but not the chosen option, so it reads the
            // option back from the drop-down. That relies on `Item_DropDown_list` having one entry
            // per line, in line order, with the category list first. An entry with no lists or an
            // empty first reference is ignored, but a missing entry makes `at` throw.
            row.Select_Category_Calc.push_back([this](int n) {
                const auto& frame = Item_DropDown_list.at(static_cast<std::size_t>(n));
                if (!frame.list.empty() && frame.list.front()) Select_DropDown_Categoly(n, frame.list.front()->value());
            });
            engine::Ref<Cleate_INI_DropDown> r(&row);
            // The option number is dropped here on purpose of the route: the change goes to the
            // row component, and the callback above fetches the value itself.
            if (row.Category_DropDown)
                row.Category_DropDown->on_change = [r](int) {
                    if (r) r->Select_Category_Tab();
                };
            auto bind = [&o, r](const char* name, void (Cleate_INI_DropDown::*f)()) {
                if (auto* b = o.find(name))
                    if (auto* button = b->get<engine::Button>())
                        button->add_listener([r, f] {
                            if (r) (r.get()->*f)();
                        });
            };
            bind("Click_Up_Button", &Cleate_INI_DropDown::Click_Up_Button);
            bind("Click_Down_Button", &Cleate_INI_DropDown::Click_Down_Button);
            bind("Click_Delete_Button", &Cleate_INI_DropDown::Click_Delete_Button);
        });
}

// Creates the fixed widgets and fills the editor's references through `into`, so it has to run
// before `Set_Notice_List` or any handler that uses them. The notice and post lists, the gift
// icons and the gift lines start as empty containers, and the three windows start hidden. The
// handlers capture `this`, so the editor must live as long as the widgets.
void Cleate_INI_File::build(engine::Object& root) {
    // Mounted first, so that the panels and windows come after it. Positions count from its
    // middle: the bar at y 390 with height 88 spans 346 to 434, inside the upper edge at 450, and
    // the panels below it, centred on -44 with height 740, end at 326.
    ui::plate(1600, 900, theme::ink, 0).named("Backdrop").mount(root);

    ui::panel({.width = 1560, .height = 88, .padding = 16},
              ui::row({.gap = 32}, ui::label(theme::heading, "起動ファイルの編集"),
                      ui::label(theme::small, "", {.width = 760, .height = 40}).into(Status_text, "Status_text"),
                      ui::button("書き出す", theme::primary, {.width = 220})
                          .on_tap("Click_SAVE_Button", [this] { Click_SAVE_Button(); })))
        .named("Top_bar")
        .at(0, 390)
        .mount(root);

    // Header settings.
    ui::panel(
        {.width = 480, .height = 740, .padding = 24},
        ui::column(
            {.gap = 16}, ui::label(theme::heading, "設定"),
            ui::button("メンテナンス：オフ", theme::info, {.width = 420})
                .into(Update_Toggle)
                .on_tap("Click_Update_flag", [this] { Click_Update_flag(); }),
            ui::group(
                420, 240,
                ui::text_input({.width = 420, .height = 240, .placeholder = "メンテナンス中の文章", .multi_line = true})
                    .into(Update_InputField, "Update_InputField")
                    .at(0, 0),
                ui::panel({.width = 420, .height = 240, .fill = theme::well, .padding = 16},
                          ui::label(theme::small, "メンテナンスはオフです"))
                    .into(Update_Seal_img, "Update_Seal_img")
                    .at(0, 0)),
            ui::button("サーバー：オン", theme::info, {.width = 420})
                .into(Server_Enable_Toggle)
                .on_tap("Click_Server_flag", [this] { Click_Server_flag(); }),
            ui::label(theme::body, "最低のアプリ版"),
            ui::row({.gap = 16},
                    ui::text_input({.width = 220, .placeholder = "2050"}).into(GAME_version_text, "GAME_version_text"),
                    ui::button("今の版", theme::quiet, {.width = 180})
                        .on_tap("Click_GAME_version_button", [this] { Click_GAME_version_button(); }))))
        .named("Header_panel")
        .at(-530, -44)
        .mount(root);

    // The notice and post lists.
    auto list_panel = [](const char* title, const char* add_caption, std::string add_handler, std::function<void()> add,
                         engine::Ref<engine::Object>& content, const char* content_name, const char* name,
                         engine::Ref<engine::ScrollView>& scroll) {
        // Both lists share this shape. `content` and `scroll` are references to the editor's
        // members, which `into` fills, so locals must not be passed. The scroll width is the
        // panel's 500 less 24 of padding on each side, 452, the width of one row. The element is
        // returned unmounted, and the caller places it.
        return ui::panel(
                   {.width = 500, .height = 740, .padding = 24},
                   ui::column({.gap = 16},
                              ui::row({.gap = 24}, ui::label(theme::heading, title),
                                      ui::button(add_caption, theme::primary, {.width = 200})
                                          .on_tap(std::move(add_handler), std::move(add))),
                              ui::scroll(452, 600,
                                         ui::column_of({.gap = 8, .width = 452, .cross = engine::Align::Start}, {})
                                             .into(content, content_name))
                                  .into(scroll, std::string(name) + "_Scroll")))
            .named(name);
    };
    // The panel is 500 wide and centred on 0, so it reaches from -250 to 250. The post panel,
    // centred on 530, starts at 280, which leaves a gap of 30.
    list_panel(
        "お知らせ", "追加", "Click_Notice_Plus_Button", [this] { Click_Notice_Plus_Button(); }, Notice_Content,
        "Notice_Content", "Notice_panel", Notice_Scroll)
        .at(0, -44)
        .mount(root);
    list_panel(
        "郵便物", "追加", "Click_Post_Plus_Button", [this] { Click_Post_Plus_Button(); }, Post_Content, "Post_Content",
        "Post_panel", Post_Scroll)
        .at(530, -44)
        .mount(root);

    // The notice window.
    ui::modal(
        {.title = "お知らせの編集", .width = 960},
        ui::column(
            {.gap = 16},
            field("タイトル", ui::text_input({.width = 720, .placeholder = "タイトル"})
                                  .into(Notice_Title_input, "Notice_Title_input")),
            // The body shows as the notice screen shows it; its input lies over the preview while typing.
            field("本文",
                  ui::group(
                      720, 200,
                      ui::panel({.width = 720, .height = 200, .fill = theme::well, .padding = 12, .blocks = false},
                                ui::label(theme::body, "",
                                          {.width = 690, .height = 176, .align = engine::render::HorizontalAlign::Left})
                                    .into(Notice_Main_text, "Notice_Main_text"))
                          .into(Notice_Main_Content, "Notice_Main_Content")
                          .at(0, 0),
                      ui::text_input({.width = 720, .height = 200, .placeholder = "本文", .multi_line = true})
                          .into(Notice_Main_input, "Notice_Main_input")
                          .with([this](engine::Object& o) {
                              // Keeps the whole field object, apart from the TextInput in
                              // `Notice_Main_input`, so that the field can be shown over the
                              // preview and hidden again as one piece.
                              notice_body_field = engine::Ref<engine::Object>(&o);
                              // Leaving the input runs `Change_Notice_text`. The final text is not
                              // passed on, so that method has to read it from the input itself.
                              o.get_in_children<engine::TextInput>(true)->on_end_edit = [this](const std::string&) {
                                  Change_Notice_text();
                              };
                          })
                          .hidden()
                          .at(0, 0))),
            ui::button("本文を編集", theme::info, {.width = 260})
                .on_tap("Edit_Notice_Button", [this] { Edit_Notice_Button(); }),
            ui::row({.gap = 24},
                    ui::button("やめる", theme::quiet)
                        .on_tap("Click_Notice_Cancel_Button", [this] { Click_Notice_Cancel_Button(); }),
                    ui::button("決定", theme::primary)
                        .on_tap("Click_Notice_OK_Button", [this] { Click_Notice_OK_Button(); }))))
        .into(Notice_Window, "Notice_Window")
        .hidden()
        .mount(root);

    // The post window.
    ui::modal(
        {.title = "郵便物の編集", .width = 1040},
        ui::column(
            {.gap = 12},
            field("件名",
                  ui::text_input({.width = 780, .placeholder = "件名"}).into(Post_Title_input, "Post_Title_input")),
            field("本文", ui::text_input({.width = 780, .height = 128, .placeholder = "本文", .multi_line = true})
                              .into(Post_Main_input, "Post_Main_input")),
            field("期限", ui::text_input({.width = 780, .placeholder = "yyyy/MM/dd HH:mm:ss"})
                              .into(Post_Until_input, "Post_Until_input")),
            field("受取期間", ui::text_input({.width = 780, .placeholder = "dd:hh:mm:ss"})
                                  .into(Post_Limit_input, "Post_Limit_input")),
            field(
                "番号",
                ui::text_input({.width = 780, .placeholder = "yyyyMMdd00"}).into(Post_Index_input, "Post_Index_input")),
            ui::row({.gap = 16},
                    ui::row_of({.gap = 8, .width = 560, .height = 56, .main = engine::Align::Start}, {})
                        .into(Post_item_frame, "Post_item_frame"),
                    ui::button("贈り物を編集", theme::info, {.width = 260})
                        .on_tap("Edit_Post_Item_Button", [this] { Edit_Post_Item_Button(); })),
            ui::row(
                {.gap = 24},
                ui::button("やめる", theme::quiet)
                    .on_tap("Click_Post_Cancel_Button", [this] { Click_Post_Cancel_Button(); }),
                ui::button("決定", theme::primary).on_tap("Click_Post_OK_Button", [this] { Click_Post_OK_Button(); }))))
        .into(Post_Window, "Post_Window")
        .hidden()
        .mount(root);

    // The gift editor, above the post window.
    ui::modal(
        {.title = "贈り物の編集", .width = 1240},
        ui::column({.gap = 16},
                   ui::button("行を追加", theme::primary, {.width = 240})
                       .on_tap("Click_DropDown_Add", [this] { Click_DropDown_Add(); }),
                   ui::scroll(1160, 420,
                              ui::column_of({.gap = 8, .width = 1160, .cross = engine::Align::Start}, {})
                                  .into(Item_DropDown_base, "Item_DropDown_base"))
                       .named("Item_Scroll"),
                   ui::row({.gap = 24},
                           ui::button("やめる", theme::quiet)
                               .on_tap("Click_Item_Edit_Cancel_Button", [this] { Click_Item_Edit_Cancel_Button(); }),
                           ui::button("決定", theme::primary)
                               .on_tap("Click_Item_Edit_OK_Button", [this] { Click_Item_Edit_OK_Button(); }))))
        .into(Item_Edit_Window, "Item_Edit_Window")
        .hidden()
        .mount(root);
}

}  // namespace tools
