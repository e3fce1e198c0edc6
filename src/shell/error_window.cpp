/*
 * Keeps one fatal error at a time and shows it in the current scene's window, and runs a message
 * box cloned from a template. SetUp stores the text and raises Error_flag; a registered window
 * appears at once, otherwise awake shows the error when a scene registers one. Click_OK_button
 * clears that state and loads the title scene.
 */
#include "shell/error_window.h"

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/world.h"
#include "shell/se_control.h"
#include "ui/refs.h"

namespace Error_Window {

std::string text_for(const MyException& e) {
    std::string text = "エラーが発生しました。\nタイトル画面に戻ります\n";
    std::string code;
    switch (e.Error_knd) {
        case ERROR_KND::Unkown_Error: code = "Unkown_Error"; break;
        case ERROR_KND::Asset_Load: text = "アセットのロードに失敗しました。\nタイトル画面にもどります。"; break;
        case ERROR_KND::Searver_Connect: text = "サーバーとの通信に失敗しました。\nタイトル画面にもどります。"; break;
        case ERROR_KND::Storage_Lack:
            text =
                base::cformat("ストレージの容量が足りません。\n(残り推定{0}MB)\nタイトル画面にもどります。", e.Val_01);
            break;
        default: code = e.what(); break;
    }
    return text + base::cformat("Error Code:[{0}]", code);
}

// Without a window this does nothing; the text stays in Pending_text for awake to show.
void show_pending() {
    if (!Error_window) return;
    Error_window->set_active(true);
    Error_window->set_as_last_sibling();
    if (Error_text) Error_text->text(Pending_text);
}

// The first error wins: until OK or reset lowers the flag, later ones are dropped without sound or
// log, so one failure reported by several callers gives one window.
void SetUp(const MyException& e) {
    if (Error_flag) return;
    Error_flag = true;
    base::log::errorf("error window: {}", e.what());
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_02, -1.0f, 1.0f);
    Pending_text = text_for(e);
    show_pending();
}

void Click_OK_button() {
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01, -1.0f, 1.0f);
    // Lowered before the scene loads, or the next awake would put the same error up again.
    Error_flag = false;
    Pending_text.clear();
    engine::World::get().load_scene("OP");
}

void reset() {
    Error_flag = false;
    Pending_text.clear();
    Error_window = {};
    Error_text = {};
}

std::optional<std::string> shown_text() {
    if (!Error_flag || !Error_window || !Error_window->active_in_hierarchy()) return std::nullopt;
    return Pending_text;
}

void Component::awake() {
    Error_window = SERI_Error_window;
    Error_text = SERI_Error_text;
    if (!Error_window) return;
    // An error raised while the last scene faded out is shown again here, so there is an OK to press.
    if (Error_flag)
        show_pending();
    else
        Error_window->set_active(false);
}

}  // namespace Error_Window

void Message_BOX::Enter_Message(const engine::Object& window_template, int unique_num) {
    if (M_Window) M_Window->destroy();
    object().set_active(true);
    auto& copy = window_template.clone(object());
    copy.position = window_template.position;
    copy.scale = window_template.scale;
    copy.set_active(true);
    M_Window = engine::Ref<engine::Object>(&copy);
    // -1 means no choice yet; without this, polling would take the answer to the previous window
    // for this one's.
    select_num = -1;
    Unique_NUM = unique_num;
}

void Message_BOX::Enter_Message(float, float, float, const std::string&, int, const std::vector<std::string>&) {
    base::log::info("古い型の確認画面です、新しのに変えてね");
}

void Message_BOX::Delete_Message() {
    select_num = -1;
    ui::drop(M_Window);
    object().set_active(false);
}
