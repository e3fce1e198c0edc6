/*
 * Fills the notice list once, builds a row for each entry and opens a reading window for the row
 * that was tapped. A tap only stores Info_index and raises Info_flag; Notice_screen::update takes
 * the flag and opens the window. A notice's place in Notice_dat_list is its identity throughout:
 * rows carry it, and comparing it with server_notices decides between plain and rich text.
 */
#include "story/home/notices.h"

#include "base/log.h"
#include "record/store.h"
#include "shell/se_control.h"

namespace Notice_main {

// A second tap before the next update replaces the first, so a single window opens, for the last
// row tapped.
void Click_Info_frame(int index) {
    Info_flag = true;
    Info_index = index;
}

void Notice_screen::start() {
    if (filled_) return;
    filled_ = true;
    if (Info_window) Info_window->set_active(false);
    Notice_dat_list.clear();
    for (const auto& n : GAME_DATA::INI_Notice_dat) Notice_dat_list.push_back(n);
    // Counted before the game's own notices are added. With 2 from the server, 3 release notes and
    // 3 help pages, places 0 and 1 are the server's, 2 is the newest note, 3 to 5 are help, and 6
    // and 7 are the older notes.
    server_notices = Notice_dat_list.size();
    // The newest release note leads the game's own notices, the help pages follow it, then the older notes.
    const auto& notes = release_notes();
    if (!notes.empty()) Notice_dat_list.push_back(notes.front());
    Help_Text();
    for (std::size_t i = 1; i < notes.size(); ++i) Notice_dat_list.push_back(notes.at(i));
    SetUp();
}

void Notice_screen::Help_Text() {
    for (const auto& n : help_notices()) Notice_dat_list.push_back(n);
}

void Notice_screen::update() {
    if (!Info_flag) return;
    Info_flag = false;
    Open_Info_Window();
}

void Notice_screen::SetUp() {
    if (SAVE_DAT_scr::SAVE_DAT) SAVE_DAT_scr::set_New_Flag(SAVE_DAT_scr::NEW_FLAG::NOTICE, false);
    Set_Notice_List();
}

// Old rows are removed first, so SetUp can be called again without doubling them.
void Notice_screen::Set_Notice_List() {
    End_Notice();
    if (!Scroll_View_Content) return;
    auto& content = *Scroll_View_Content;
    const int n = static_cast<int>(Notice_dat_list.size());
    // Three rows give 210 * 3 + 380 = 1010, with the rows at -125, -335 and -545.
    const float height = content_height(n);
    content.size = {content.size.x, height};
    for (int i = 0; i < n; ++i) {
        // Positions hang from the content's top edge.
        const float y = -ROW_TOP - ROW_PITCH * static_cast<float>(i);
        auto& made = Notice_frame_obj(i).named("NOTICE_FRAME_" + std::to_string(i)).at(0.0f, y).mount(content);
        auto& row = made.add<Notice_frame>();
        row.info_index = i;
        row.frame_name = engine::Ref<engine::Text>(made.get_in_children<engine::Text>(true));
        if (row.frame_name)
            show(*row.frame_name, static_cast<std::size_t>(i), Notice_dat_list.at(static_cast<std::size_t>(i)).name);
        Notice_frame_list.emplace_back(&made);
    }
    if (Scroll_View) Scroll_View->vertical_position(1.0f);
}

void Notice_screen::End_Notice() {
    for (auto& r : Notice_frame_list)
        if (r) r->destroy();
    Notice_frame_list.clear();
}

// The rows are destroyed here and start fills only once, so showing the list again takes a call to
// SetUp. End_Calc may be empty and runs last, when the screen is already hidden.
void Notice_screen::Click_Notice_Cansel() {
    // The side menu's close plays the one cancel sound.
    End_Notice();
    if (Info_window) Info_window->set_active(false);
    object().set_active(false);
    if (End_Calc) End_Calc();
}

void Notice_screen::Open_Info_Window() {
    if (Info_window) Info_window->set_active(true);
    if (Info_index < 0 || Info_index >= static_cast<int>(Notice_dat_list.size())) {
        base::log::error("お知らせのインデックスが異常です");
        return;
    }
    const auto& n = Notice_dat_list.at(static_cast<std::size_t>(Info_index));
    const auto at = static_cast<std::size_t>(Info_index);
    if (Info_name) show(*Info_name, at, n.name);
    if (Info_text) {
        // The body grows in its scroll view, so nothing of it is cut.
        Info_text->style().rich = at >= server_notices;
        Info_text->text(n.text);
        Info_text->auto_height = true;  // the body grows downward with its text
    }
    if (info_Scroll_View_Content && Info_text) {
        auto& c = *info_Scroll_View_Content;
        auto& t = Info_text->object();
        // Measured after the text is set and at the label's present width, as the line breaks
        // decide the height. A body of 600 makes the content 800 high.
        const float body = Info_text->preferred_size(t.size.x).y;
        c.size = {c.size.x, body + 200.0f};
        t.size = {t.size.x, body};
        // From the content's top edge, a step under the heading; the rest of the content's room lies below the body.
        t.position = {0.0f, -theme::step - body / 2.0f, 0.0f};
    }
    if (info_Scroll_View) info_Scroll_View->vertical_position(1.0f);
    SE_control::Start_SE(SE_control::SE_KND::COOKING_MENU_02, -1.0f, 1.0f);
}

// The rich style is set on every call for the game's notices, because Info_name is reused for both
// kinds.
void Notice_screen::show(engine::Text& text, std::size_t index, const std::string& content) const {
    if (index < server_notices) {
        ui::show_plain(text, content);
        return;
    }
    text.style().rich = true;
    text.text(content);
}

void Notice_screen::Click_Info_Cansel() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_02, -1.0f, 1.0f);
    if (Info_window) Info_window->set_active(false);
}

}  // namespace Notice_main
