// Text fields, single-line and multi-line. A tap focuses a field; typed text, the input method's composition
// (shown at the caret, underlined, until it is committed), the editing keys and paste go to the focused one.
// The caret and the selection count code points; the length limit counts UTF-16 code units (a name holds 12).
//
// Notices: `on_change` after every edit by the user; `on_end_edit` when the user ends the edit, by Enter (single
// line) or by pressing anywhere else, also when nothing changed. Neither comes when the program sets the text, hides
// or destroys the field. Line breaks are "\n" only; a multi-line field takes Enter as a line break.
//
// The field's object is the box. It shows its text through a child Text ("Text") and its placeholder through
// another ("Placeholder"), both made when missing, so scripts read them like any other text.
#pragma once
#include <functional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"

namespace engine {

class Text;

// What a field needs from the system; the runner fills these in (tests may leave them empty).
struct TextServices {
    std::function<std::string()> get_clipboard;
    std::function<void(const std::string&)> set_clipboard;
    // The focused field's rectangle in canvas pixels (origin bottom-left), for the input method's candidates.
    std::function<void(glm::vec2 min, glm::vec2 max)> start_text_input;
    std::function<void()> stop_text_input;
};
TextServices& text_services();

class TextInput : public Cloneable<TextInput> {
public:
    TextInput() = default;
    TextInput(const TextInput& o);

    bool multi_line = false;
    int character_limit = 0;  // UTF-16 code units; 0: none
    bool interactable = true;
    glm::vec4 padding{16.0f, 8.0f, 16.0f, 8.0f};  // left, bottom, right, top
    render::TextStyle style{};                    // of the text (drawn raw: tags show as typed)
    render::Color placeholder_color{0.7f, 0.66f, 0.82f, 1.0f};
    render::Color caret_color = render::WHITE;
    render::Color selection_color{0.35f, 0.66f, 0.93f, 0.45f};

    std::function<void(const std::string&)> on_change;
    std::function<void(const std::string&)> on_end_edit;

    // The text; setting it notifies nobody, applies the limit and puts the caret at the end.
    std::string text() const;
    void text(const std::string& value);
    const std::string& placeholder() const { return placeholder_; }
    void placeholder(std::string value);

    bool focused() const;
    // Focus from code (no notice); unfocus() ends the edit quietly too.
    void focus();
    void unfocus();
    // The field being edited, if any.
    static TextInput* current();

    // Caret and selection in code points; anchor == caret means no selection.
    int caret() const { return caret_; }
    void caret(int position);
    void select(int anchor, int caret);
    std::string selected_text() const;
    const std::string& composition() const { return composition_; }

    // One frame of keyboard input as the user gave it (the field's own update calls this while focused).
    void take_input();

    void awake() override;
    void update() override;
    void on_disable() override;
    void on_destroy() override;
    void draw(DrawContext& ctx) override;
    void on_pointer(PointerEvent& e) override;

private:
    void refresh();
    void insert(std::u32string piece);
    bool erase_selection();
    void end_edit();
    void changed();
    int line_start(int at) const;
    int line_end(int at) const;
    struct Metrics {
        float one = 0.0f;    // a line's height
        float pitch = 0.0f;  // from one line to the next
        float left = 0.0f, top = 0.0f;
    };
    Metrics metrics(const render::Rect& rect);
    float measure(std::u32string_view piece);
    void place_caret(glm::vec2 canvas_point);
    Text* text_child();
    Text* placeholder_child();
    std::u32string value_;
    std::string placeholder_;
    std::string composition_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focus_pressed_ = false;  // focused by this frame's press (not a press elsewhere)
    float blink_ = 0.0f;
    glm::mat3 last_matrix_{1.0f};
    render::Rect last_rect_{};
    render::Text measure_;
};

// UTF-16 code units of a UTF-8 text.
int utf16_length(std::string_view utf8);

}  // namespace engine
