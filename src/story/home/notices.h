// The notice screen of the café's side menu: a scrolling list of notice titles (the server's first, then the
// game's own release notes and help pages) and a reading window for one notice's body.
#pragma once
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "record/startup_file.h"
#include "ui/build.h"

namespace Notice_main {

// A row asks for the reading window; the screen opens it on its next frame.
inline int Info_index = -1;
inline bool Info_flag = false;

// The game's release notes, newest first, and its three help pages (two sets of questions and answers and the
// plans ahead).
const std::vector<Notice_dat_T>& release_notes();
const std::vector<Notice_dat_T>& help_notices();

// Rows stand this far apart; the content keeps a margin of 380 below the last row.
inline constexpr float ROW_PITCH = 210.0f;
inline constexpr float ROW_TOP = 125.0f;
inline float content_height(int rows) {
    return ROW_PITCH * static_cast<float>(rows) + 380.0f;
}

void Click_Info_frame(int index);

class Notice_screen;

// One row of the list.
class Notice_frame : public engine::Component {
public:
    int info_index = -1;
    engine::Ref<engine::Text> frame_name;
    void Click_frame() { Click_Info_frame(info_index); }
};

class Notice_screen : public engine::Component {
public:
    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Scroll_View_Content;
    engine::Ref<engine::ScrollView> info_Scroll_View;
    engine::Ref<engine::Object> info_Scroll_View_Content;
    engine::Ref<engine::Object> Info_window;
    engine::Ref<engine::Text> Info_name;
    engine::Ref<engine::Text> Info_text;
    std::vector<engine::Ref<engine::Object>> Notice_frame_list;
    std::vector<Notice_dat_T> Notice_dat_list;
    // The list's first notices, those of the server's start-up file: drawn as typed, never as rich text.
    std::size_t server_notices = 0;
    // Run when the screen closes (the side menu restores the café).
    std::function<void()> End_Calc;

    void start() override;
    void update() override;
    // Clears the notice badge and builds the rows (from the list filled at the first start).
    void SetUp();
    void End_Notice();
    void Click_Notice_Cansel();
    void Open_Info_Window();
    void Click_Info_Cansel();
    // Appends the help pages to the list.
    void Help_Text();

private:
    void Set_Notice_List();
    // A server's notice text plainly and cut to its box; the game's own as rich text.
    void show(engine::Text& text, std::size_t index, const std::string& content) const;
    bool filled_ = false;
};

// The screen with its component; into() finds the component. Mount it hidden and show it to open.
ui::Element notice_screen();
// One row of the list; a tap asks for notice `index`.
ui::Element Notice_frame_obj(int index);

}  // namespace Notice_main
