/*
 * Binds the overlay's panels to the process-wide logs: awake() has to run first to set the panels,
 * after which each update() rewrites their text and passes over any panel that is null.
 */
#include "battle/ui/debug_overlay.h"

#include "engine/scene/time.h"

namespace battle_ui {

void Debug_text_BATTLE::Calc_LOG_list(std::vector<::Debug_text_BATTLE::DEBUG_LOG_DAT_T>& list, engine::Text* panel,
                                      bool newest_first) {
    // Runs before the null check, so a log without a panel still ages.
    const std::string text = ::Debug_text_BATTLE::Calc_LOG_list(list, engine::time::delta(), newest_first);
    if (panel) panel->text(text);
}

void Debug_text_BATTLE::awake() {
    Phase_log_text = Phase_log_text_SERI;
    if (Phase_log_text) Phase_log_text->text("");
    ::Debug_text_BATTLE::Phase_log_list().clear();
    battle_text = battle_text_SERI;
    AI_text = AI_text_SERI;
}

void Debug_text_BATTLE::update() {
    Calc_LOG_list(::Debug_text_BATTLE::Phase_log_list(), Phase_log_text.get(), true);
    Calc_LOG_list(::Debug_text_BATTLE::AI_log_list(), AI_text.get(), false);
    if (battle_text) battle_text->text("");
}

}  // namespace battle_ui
