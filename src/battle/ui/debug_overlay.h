// The battle's developer overlay: three panels, the phase log (newest first), the AI log (oldest first) and the
// statistics panel, redrawn every frame from the lines still alive. The lines themselves live in the battle's
// process-wide logs, which the AI and the phase machine write whether or not an overlay exists.
#pragma once
#include "battle/core/debug_log.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"

namespace battle_ui {

class Debug_text_BATTLE : public engine::Component {
public:
    // Scene settings: the three panels.
    engine::Ref<engine::Text> Phase_log_text_SERI, AI_text_SERI, battle_text_SERI;
    // The panels in use: the two logs' are shared, as only one battle overlay exists at a time.
    inline static engine::Ref<engine::Text> Phase_log_text, AI_text;
    engine::Ref<engine::Text> battle_text;

    // Ages the lines of one log by this frame's scaled time, drops the spent ones and draws the rest on the panel.
    static void Calc_LOG_list(std::vector<::Debug_text_BATTLE::DEBUG_LOG_DAT_T>& list, engine::Text* panel,
                              bool newest_first);

    // A new overlay starts a new phase log; the AI log carries over.
    void awake() override;
    void update() override;
};

}  // namespace battle_ui
