// The single end point of every fatal condition: one window explains it by its kind, and its OK returns to the title.
// A confirmation host: a screen hands it a window template and a number, polls the choice each frame and closes it.
#pragma once
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "record/common/game_define.h"

namespace Error_Window {

inline engine::Ref<engine::Object> Error_window;
inline engine::Ref<engine::Text> Error_text;
// From the first error until its OK.
inline bool Error_flag = false;
// The text of the error shown, kept so a window made while the flag is set (the next scene's) shows it too.
inline std::string Pending_text;

void SetUp(const MyException& e);
void Click_OK_button();
// Forgets the error that is up and the scene's window, as at start (tests).
void reset();
// The text for an error, as the window shows it.
std::string text_for(const MyException& e);
// The window's text while one is up (playtest driver).
std::optional<std::string> shown_text();

// One per scene that can fail; the window and its text are set on the scene.
class Component : public engine::Component {
public:
    engine::Ref<engine::Object> SERI_Error_window;
    engine::Ref<engine::Text> SERI_Error_text;
    void awake() override;
};

}  // namespace Error_Window

class Message_BOX : public engine::Component {
public:
    int select_num = -1;
    int Unique_NUM = -1;
    engine::Ref<engine::Object> M_Window;

    void start() override { select_num = -1; }
    // Shows a copy of the template under the host; an open window is closed first.
    void Enter_Message(const engine::Object& window_template, int unique_num);
    // The older form shows nothing.
    void Enter_Message(float x, float y, float z, const std::string& message, int button_num,
                       const std::vector<std::string>& button_texts);
    void Set_select_num(int num) { select_num = num; }
    int Out_select_num() const { return select_num; }
    void Delete_Message();
};
