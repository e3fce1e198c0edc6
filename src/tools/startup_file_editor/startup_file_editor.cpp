/*
 * Runs the editor's screen: moves values between the document and the widgets and answers the
 * buttons. build_startup_editor builds the widgets, reads the text and calls Set_Notice_List,
 * which loads the document and fills the lists. Text typed for the header, a notice or a post
 * stays in the widgets until SAVE or that window's OK copies it into `doc`. Now_sel_Notice_NUM and
 * Now_sel_Post_NUM name the row being edited, and Item_lines is the gift editor's working copy.
 * Rows carry their position, so a list is built anew when its order or length changes.
 */
#include "tools/startup_file_editor/startup_file_editor.h"

#include "base/files.h"
#include "base/log.h"
#include "record/common/text_resource.h"
#include "record/game_clock.h"
#include "record/settings.h"
#include "shell/scene_frame.h"

namespace tools {

using SAVE_DAT_scr::GIFT_CATEGORY;
using startup_editor::GiftLine;

namespace {
// A child already marked for destruction can still be in the list, so it is passed over and not
// destroyed twice.
void clear_children(engine::Object& parent) {
    for (const auto& c : parent.children())
        if (!c->destroy_pending()) c->destroy();
}
}  // namespace

// Replaces the whole document, so edits not yet saved are lost. Toggles and lists draw from `doc`,
// which is why it is loaded first.
void Cleate_INI_File::Set_Notice_List() {
    // A missing file gives an empty document with version 0; a malformed row is logged and left out.
    doc = startup_editor::load_document(INI_TEXT);
    if (Update_InputField) Update_InputField->text(doc.Maint_text);
    if (GAME_version_text) GAME_version_text->text(doc.GAME_ver);
    show_toggles();
    Reset_Notice_List();
    Reset_Post_List();
    if (Notice_Scroll) Notice_Scroll->vertical_position(1.0f);
    if (Notice_Window) Notice_Window->set_active(false);
    if (Post_Window) Post_Window->set_active(false);
    if (Item_Edit_Window) Item_Edit_Window->set_active(false);
}

// Typing does not reach `doc` by itself, so this must run before the document is checked or
// written. An unset widget leaves the value in `doc` as it is.
void Cleate_INI_File::take_header_inputs() {
    if (Update_InputField) doc.Maint_text = Update_InputField->text();
    if (GAME_version_text) doc.GAME_ver = GAME_version_text->text();
}

void Cleate_INI_File::show_toggles() {
    if (Update_Toggle) Update_Toggle->text(doc.Maint_flag ? "メンテナンス：オン" : "メンテナンス：オフ");
    if (Server_Enable_Toggle) Server_Enable_Toggle->text(doc.Server_flag ? "サーバー：オン" : "サーバー：オフ");
    // The cover lies over the message while maintenance is off.
    if (Update_Seal_img) Update_Seal_img->set_active(!doc.Maint_flag);
}

void Cleate_INI_File::status(const std::string& text, bool ok) {
    if (Status_text) {
        Status_text->text(text);
        Status_text->color = ok ? theme::jade : theme::coral;
    }
}

void Cleate_INI_File::Click_Update_flag() {
    doc.Maint_flag = !doc.Maint_flag;
    show_toggles();
}

void Cleate_INI_File::Click_Server_flag() {
    doc.Server_flag = !doc.Server_flag;
    show_toggles();
}

void Cleate_INI_File::Click_GAME_version_button() {
    // An app version that cannot be read leaves the old number standing.
    if (auto v = startup_editor::version_number(record::settings().app_version)) {
        doc.GAME_ver = std::to_string(*v);
        // The field must follow, because take_header_inputs copies it back over doc.GAME_ver at
        // saving.
        if (GAME_version_text) GAME_version_text->text(doc.GAME_ver);
    }
}

void Cleate_INI_File::Click_SAVE_Button() {
    take_header_inputs();
    // One time serves both checks, so a post cannot run out between them and make them disagree.
    const auto now = record::clock::local_now();
    // write_file makes the same check but returns just success or failure; asking here gets the
    // reason onto the screen. If write_file then fails, the cause is the path, the folder or the
    // files.
    if (auto why = startup_editor::check_document(doc, now)) {
        base::log::errorf("初期データを書き出せません：{}", *why);
        status(*why, false);
        return;
    }
    if (startup_editor::write_file(doc, output, now))
        status("書き出しました：" + base::files::file_name(output), true);
    else
        status("書き出せませんでした（ログを見てください）", false);
}

// Notices

void Cleate_INI_File::Reset_Notice_List() {
    if (!Notice_Content) return;
    // The old rows are destroyed and the references to them dropped together, then each new row is
    // made with its current position. The `false` asks Event_obj for a notice row; Reset_Post_List
    // passes true.
    clear_children(*Notice_Content);
    Notice_list.clear();
    for (int i = 0; i < static_cast<int>(doc.notices.size()); ++i)
        Notice_list.emplace_back(&Event_obj(i, false).mount(*Notice_Content));
}

void Cleate_INI_File::Click_Notice_Plus_Button() {
    startup_editor::add_notice(doc);
    Reset_Notice_List();
}

void Cleate_INI_File::Click_Notice_Main_Button(int num) {
    if (num < 0 || num >= static_cast<int>(doc.notices.size())) return;
    const auto& n = doc.notices.at(static_cast<std::size_t>(num));
    // Tells Click_Notice_OK_Button which notice to write back to. The inputs hold copies, so `doc`
    // stays unchanged until then.
    Now_sel_Notice_NUM = num;
    if (Notice_Title_input) Notice_Title_input->text(n.Title);
    if (Notice_Main_input) Notice_Main_input->text(n.text);
    if (Notice_Main_text) Notice_Main_text->text(n.text);
    if (Notice_Window) Notice_Window->set_active(true);
}

void Cleate_INI_File::Edit_Notice_Button() {
    if (notice_body_field) notice_body_field->set_active(true);
}

// Updates the preview and hides the body field; the notice itself changes at OK.
void Cleate_INI_File::Change_Notice_text() {
    if (Notice_Main_text && Notice_Main_input) Notice_Main_text->text(Notice_Main_input->text());
    if (notice_body_field) notice_body_field->set_active(false);
}

void Cleate_INI_File::Click_Notice_Up_Button(int num) {
    if (startup_editor::move_up(doc.notices, num)) Reset_Notice_List();
}
void Cleate_INI_File::Click_Notice_Down_Button(int num) {
    if (startup_editor::move_down(doc.notices, num)) Reset_Notice_List();
}
void Cleate_INI_File::Click_Notice_Delete_Button(int num) {
    if (startup_editor::remove_at(doc.notices, num)) Reset_Notice_List();
}

void Cleate_INI_File::Click_Notice_OK_Button() {
    if (Now_sel_Notice_NUM >= 0 && Now_sel_Notice_NUM < static_cast<int>(doc.notices.size())) {
        auto& n = doc.notices.at(static_cast<std::size_t>(Now_sel_Notice_NUM));
        if (Notice_Title_input) n.Title = Notice_Title_input->text();
        if (Notice_Main_input) n.text = Notice_Main_input->text();
    }
    // Cancel undoes nothing here, since the texts are already in `doc`: it drops the selection,
    // rebuilds the list with the new title and hides the window.
    Click_Notice_Cancel_Button();
}

void Cleate_INI_File::Click_Notice_Cancel_Button() {
    Now_sel_Notice_NUM = -1;
    Reset_Notice_List();
    if (Notice_Window) Notice_Window->set_active(false);
}

// Posts

void Cleate_INI_File::Reset_Post_List() {
    if (!Post_Content) return;
    clear_children(*Post_Content);
    Post_list.clear();
    for (int i = 0; i < static_cast<int>(doc.posts.size()); ++i)
        Post_list.emplace_back(&Event_obj(i, true).mount(*Post_Content));
}

void Cleate_INI_File::Click_Post_Plus_Button() {
    startup_editor::add_post(doc, record::clock::local_now());
    Reset_Post_List();
}

void Cleate_INI_File::Click_Post_Main_Button(int num) {
    if (num < 0 || num >= static_cast<int>(doc.posts.size())) return;
    const auto in = startup_editor::post_inputs(doc.posts.at(static_cast<std::size_t>(num)));
    // Set before refresh_gift_icons below, which finds the selected post through this number.
    Now_sel_Post_NUM = num;
    if (Post_Title_input) Post_Title_input->text(in.title);
    if (Post_Main_input) Post_Main_input->text(in.body);
    if (Post_Until_input) Post_Until_input->text(in.until);
    if (Post_Limit_input) Post_Limit_input->text(in.span);
    if (Post_Index_input) Post_Index_input->text(in.index);
    refresh_gift_icons();
    if (Post_Window) Post_Window->set_active(true);
}

void Cleate_INI_File::refresh_gift_icons() {
    if (!Post_item_frame) return;
    // Emptied before the range test, so with no post selected the frame is left empty.
    clear_children(*Post_item_frame);
    Post_Item_list.clear();
    if (Now_sel_Post_NUM < 0 || Now_sel_Post_NUM >= static_cast<int>(doc.posts.size())) return;
    const auto& post = doc.posts.at(static_cast<std::size_t>(Now_sel_Post_NUM));
    if (post.post_dat->gift_list.empty()) ui::label(theme::small, "贈り物なし").mount(*Post_item_frame);
    for (const auto& g : post.post_dat->gift_list)
        Post_Item_list.emplace_back(&Post_Item_obj(*g).mount(*Post_item_frame));
}

void Cleate_INI_File::Click_Post_Up_Button(int num) {
    if (startup_editor::move_up(doc.posts, num)) Reset_Post_List();
}
void Cleate_INI_File::Click_Post_Down_Button(int num) {
    if (startup_editor::move_down(doc.posts, num)) Reset_Post_List();
}
void Cleate_INI_File::Click_Post_Delete_Button(int num) {
    if (startup_editor::remove_at(doc.posts, num)) Reset_Post_List();
}

void Cleate_INI_File::Click_Post_OK_Button() {
    if (Now_sel_Post_NUM < 0 || Now_sel_Post_NUM >= static_cast<int>(doc.posts.size())) return;
    // A field whose widget is unset stays empty, and confirm_post refuses an empty index.
    startup_editor::PostInputs in;
    if (Post_Title_input) in.title = Post_Title_input->text();
    if (Post_Main_input) in.body = Post_Main_input->text();
    if (Post_Until_input) in.until = Post_Until_input->text();
    if (Post_Limit_input) in.span = Post_Limit_input->text();
    if (Post_Index_input) in.index = Post_Index_input->text();
    // A bad date or index keeps the window open for the correction.
    if (!startup_editor::confirm_post(doc.posts.at(static_cast<std::size_t>(Now_sel_Post_NUM)), in)) {
        status("期限か番号が読めません", false);
        return;
    }
    Click_Post_Cancel_Button();
}

void Cleate_INI_File::Click_Post_Cancel_Button() {
    Now_sel_Post_NUM = -1;
    Reset_Post_List();
    if (Post_Window) Post_Window->set_active(false);
}

// Gift editor

void Cleate_INI_File::Sort_Item_DropDown() {
    if (!Item_DropDown_base) return;
    // Nothing is sorted: the lines of the gift editor are rebuilt from Item_lines in their present
    // order. Choices and counts must already be in Item_lines, because the widgets that showed
    // them are destroyed.
    clear_children(*Item_DropDown_base);
    Item_DropDown_list.clear();
    for (int i = 0; i < static_cast<int>(Item_lines.size()); ++i) {
        auto& line = Item_DropDown_frame_obj(i).mount(*Item_DropDown_base);
        Item_Drop_Frame_T frame{.obj = engine::Ref<engine::Object>(&line), .list = {}};
        // The category dropdown goes first and the kind dropdown second. A line without a
        // "Kind_list" descendant gets the category alone.
        if (auto* row = line.get<Cleate_INI_DropDown>()) frame.list.push_back(row->Category_DropDown);
        if (auto* kind = line.find_descendant("Kind_list")) frame.list.emplace_back(kind->get<engine::Dropdown>());
        Item_DropDown_list.push_back(std::move(frame));
    }
}

void Cleate_INI_File::Edit_Post_Item_Button() {
    if (Now_sel_Post_NUM < 0 || Now_sel_Post_NUM >= static_cast<int>(doc.posts.size())) return;
    // Adding, moving and choosing change these lines, and the post gets them at OK. Opening again
    // fills them afresh, so cancelled edits do not return.
    Item_lines = startup_editor::gift_lines(doc.posts.at(static_cast<std::size_t>(Now_sel_Post_NUM)));
    Sort_Item_DropDown();
    if (Item_Edit_Window) Item_Edit_Window->set_active(true);
}

void Cleate_INI_File::Click_DropDown_Add() {
    // The new line has category None, kind 0 and count "1"; build_gifts skips it until a category
    // and a kind are chosen.
    Item_lines.insert(Item_lines.begin(), GiftLine{});
    Sort_Item_DropDown();
}

void Cleate_INI_File::Click_DropDown_Delete(int num) {
    if (num < 0 || num >= static_cast<int>(Item_lines.size())) return;
    Item_lines.erase(Item_lines.begin() + num);
    Sort_Item_DropDown();
}

void Cleate_INI_File::Click_DropDown_Up(int num) {
    if (num < 1 || num >= static_cast<int>(Item_lines.size())) return;
    std::swap(Item_lines.at(static_cast<std::size_t>(num - 1)), Item_lines.at(static_cast<std::size_t>(num)));
    Sort_Item_DropDown();
}

void Cleate_INI_File::Click_DropDown_Down(int num) {
    if (num < 0 || num + 1 >= static_cast<int>(Item_lines.size())) return;
    std::swap(Item_lines.at(static_cast<std::size_t>(num)), Item_lines.at(static_cast<std::size_t>(num + 1)));
    Sort_Item_DropDown();
}

void Cleate_INI_File::Select_DropDown_Categoly(int num, int category_option) {
    if (num < 0 || num >= static_cast<int>(Item_lines.size())) return;
    const auto& values = base::enum_values<GIFT_CATEGORY>();
    if (category_option < 0 || category_option >= static_cast<int>(values.size())) return;
    auto& line = Item_lines.at(static_cast<std::size_t>(num));
    // The dropdown reports a position, which is looked up in enum_values; casting the position
    // would be right only if the values ran from 0 without gaps.
    line.category = values[static_cast<std::size_t>(category_option)];
    line.kind = 0;  // the new kind list starts at None; the count stays
    Sort_Item_DropDown();
}

void Cleate_INI_File::Select_DropDown_Kind(int num, int kind_option) {
    if (num < 0 || num >= static_cast<int>(Item_lines.size())) return;
    auto& line = Item_lines.at(static_cast<std::size_t>(num));
    const auto options = startup_editor::kind_options(line.category);
    if (kind_option < 0 || kind_option >= static_cast<int>(options.size())) return;
    // The position is turned into a value here too: with kinds valued 0, 10 and 20, option 2
    // stores 20. No rebuild follows, as the set of options stays the same.
    line.kind = options[static_cast<std::size_t>(kind_option)].second;
}

void Cleate_INI_File::Edit_DropDown_Count(int num, const std::string& text) {
    if (num < 0 || num >= static_cast<int>(Item_lines.size())) return;
    // Kept as typed, since a half-typed number may not parse yet; build_gifts reads it at OK. A
    // rebuild here would destroy the input being typed into.
    Item_lines.at(static_cast<std::size_t>(num)).count = text;
}

void Cleate_INI_File::Click_Item_Edit_OK_Button() {
    if (Now_sel_Post_NUM < 0 || Now_sel_Post_NUM >= static_cast<int>(doc.posts.size())) return;
    // The lines are all read before the post is touched, so one bad count leaves post, lines and
    // window as they are.
    auto gifts = startup_editor::build_gifts(Item_lines);
    if (!gifts) {
        status("贈り物の数が読めません", false);
        return;
    }
    doc.posts.at(static_cast<std::size_t>(Now_sel_Post_NUM)).post_dat->gift_list = std::move(*gifts);
    if (Item_Edit_Window) Item_Edit_Window->set_active(false);
    // The post window shows the post again, gifts and inputs alike.
    Click_Post_Main_Button(Now_sel_Post_NUM);
}

void Cleate_INI_File::Click_Item_Edit_Cancel_Button() {
    // Item_lines may keep the dropped edits, since Edit_Post_Item_Button overwrites it at the next
    // opening.
    if (Item_Edit_Window) Item_Edit_Window->set_active(false);
}

void build_startup_editor(engine::Scene& scene, const std::string& input_file) {
    // No scene frame: its scene check would send a scene of no known kind to the title, and this screen loads no
    // assets.
    auto& root = shell::ui_root(scene);
    auto& editor = root.add<Cleate_INI_File>();
    // Has to come before Set_Notice_List, which passes over widgets that are not there yet.
    editor.build(root);
    std::optional<std::string> text;
    if (input_file.empty()) {
        // With no name given, `output` keeps the value it already has.
        text = My_Library::load_text_resource("Output_dat/INI_State");
    } else {
        // A file named at start is the one that is written back.
        editor.output = input_file;
        text = base::files::read(input_file);
    }
    if (!text)
        base::log::warningf("{} が読めないので空の文書で始めます",
                            input_file.empty() ? "Output_dat/INI_State" : input_file);
    // Unreadable input becomes an empty text, so the screen opens with the defaults of
    // StartupDocument.
    editor.INI_TEXT = text.value_or(std::string());
    editor.Set_Notice_List();
}

}  // namespace tools
