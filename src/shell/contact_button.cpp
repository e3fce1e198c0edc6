/*
 * Builds the inquiry button with a hidden note mounted in it, and handles its press. Whether an
 * address is set is read at building, for the button's look, and again at each press, which opens
 * the page or unhides the note.
 */
#include "shell/contact_button.h"

#include "engine/widgets/text.h"
#include "record/game_data_setup.h"

namespace shell {

namespace {
// Names the note at mounting and finds it again at a press, so both must use it.
constexpr const char* NOTE = "No_address_note";
constexpr float NOTE_WIDTH = 420.0f, NOTE_HEIGHT = 32.0f;
}  // namespace

ui::Element contact_button(float width, bool note_below, std::function<void()> tap) {
    const bool has_form = !GAME_DATA::Contact_Page_Url().empty();
    return ui::button("お問い合わせ", has_form ? theme::info : theme::sealed, {.width = width})
        .on_tap("Click_Contact_Button", std::move(tap))
        .with([width, note_below](engine::Object& o) {
            // Right-aligned with the button, which stands at the right of its row on both screens.
            const float y = (theme::target_height / 2.0f + NOTE_HEIGHT / 2.0f + 4.0f) * (note_below ? -1.0f : 1.0f);
            // Subtracting half of 420 puts the note's right edge on the button's: for a width of
            // 300 the centre is at 150 - 210 = -60 and the edge at -60 + 210 = 150.
            ui::label(theme::small, "お問い合わせ先が設定されていません",
                      {.width = NOTE_WIDTH, .height = NOTE_HEIGHT, .align = engine::render::HorizontalAlign::Right})
                .named(NOTE)
                .at(width / 2.0f - NOTE_WIDTH / 2.0f, y)
                .hidden()
                .mount(o);
        });
}

void press_contact(engine::Ref<engine::Object>& button) {
    if (!GAME_DATA::Contact_Page_Url().empty()) {
        GAME_DATA::Open_ContactPage();
        return;
    }
    if (!button) return;
    if (auto* note = button->find(NOTE)) note->set_active(true);
}

}  // namespace shell
