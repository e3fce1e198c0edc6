/*
 * Shows and hides the help window, with a sound for each button; waking hides it silently, so no
 * sound plays then.
 */
#include "units/help_pages.h"

#include "shell/se_control.h"
#include "ui/refs.h"

namespace units {

void Help_Pages::awake() {
    ui::show(Help_Window, false);
}

void Help_Pages::Open_Help_Window() {
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
    ui::show(Help_Window, true);
}

void Help_Pages::Close_Help_Window() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    ui::show(Help_Window, false);
}

}  // namespace units
