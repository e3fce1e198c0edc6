// The battle's developer overlay data: a phase log (which takes nothing) and the AI log, whose lines live for a
// number of seconds of scaled time. The screen draws debug_text() of each list every frame after aging them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "catalog/spells/spell_kinds.h"

namespace Debug_text_BATTLE {

struct DEBUG_LOG_DAT_T {
    std::string text;
    float time = 0;
};

std::vector<DEBUG_LOG_DAT_T>& Phase_log_list();
std::vector<DEBUG_LOG_DAT_T>& AI_log_list();

void Add_Phase_LOG(const std::string& text, float time);
void Reset_AI_text();
void Add_AI_LOG(const std::string& text, float time);
void Add_AI_LOG_spell(Spell_State::SPELL_KND knd, float time);
void Add_AI_LOG_course(const std::optional<std::vector<glm::ivec2>>& course, float time);
void Add_Log_list(std::vector<DEBUG_LOG_DAT_T>& list, const std::string& text, float time);
// Ages every line by the frame's scaled seconds, drops the spent ones, and gives the panel's text.
std::string Calc_LOG_list(std::vector<DEBUG_LOG_DAT_T>& list, float seconds, bool newest_first);

}  // namespace Debug_text_BATTLE
