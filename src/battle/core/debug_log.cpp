/*
 * Keeps short-lived lines of text about the AI's decisions in lists that last for the whole run.
 * The AI functions format a line and hand it to Add_Log_list, which bounds the list, and
 * Calc_LOG_list later ages the lines and joins the rest into one text. The lists are shared by
 * reference and carry no lock.
 */
#include "battle/core/debug_log.h"

#include "base/text_format.h"
#include "catalog/spells/spell_records.h"

namespace Debug_text_BATTLE {

std::vector<DEBUG_LOG_DAT_T>& Phase_log_list() {
    static std::vector<DEBUG_LOG_DAT_T> list;
    return list;
}

std::vector<DEBUG_LOG_DAT_T>& AI_log_list() {
    static std::vector<DEBUG_LOG_DAT_T> list;
    return list;
}

void Add_Phase_LOG(const std::string&, float) {}

void Reset_AI_text() {
    AI_log_list().clear();
}

void Add_AI_LOG(const std::string& text, float time) {
    Add_Log_list(AI_log_list(), text, time);
}

void Add_AI_LOG_spell(Spell_State::SPELL_KND knd, float time) {
    const auto& rec = Spell_State::Out_spell_state(knd);
    Add_AI_LOG(base::cformat("技を選択：{0}\n", rec.name.value_or("")), time);
}

// Ignores the time it is given; the line lives for 3 seconds. A missing course is written as none,
// while an empty one leaves just the heading.
void Add_AI_LOG_course(const std::optional<std::vector<glm::ivec2>>& course, float) {
    std::string text = "移動経路";
    if (!course) {
        text += "：なし";
    } else {
        for (std::size_t i = 0; i < course->size(); ++i) {
            // Breaks the row before cells 5, 10 and so on, giving five cells to a row.
            if (i > 0 && i % 5 == 0) text += "\n";
            text += base::cformat("→({0},{1})", (*course)[i].x, (*course)[i].y);
        }
    }
    Add_AI_LOG(text + "\n", 3.0f);
}

void Add_Log_list(std::vector<DEBUG_LOG_DAT_T>& list, const std::string& text, float time) {
    // Without an overlay nobody ages the lines; the AI empties the log at each decision.
    if (list.size() < 4096) list.push_back({text, time});
}

std::string Calc_LOG_list(std::vector<DEBUG_LOG_DAT_T>& list, float seconds, bool newest_first) {
    std::vector<DEBUG_LOG_DAT_T> kept;
    // Works on copies and replaces the list afterwards, so nothing is erased during the walk. A
    // line whose time reaches exactly 0 is dropped.
    for (auto line : list) {
        line.time -= seconds;
        if (line.time > 0) kept.push_back(line);
    }
    list = kept;
    std::string text;
    if (newest_first)
        for (auto it = list.rbegin(); it != list.rend(); ++it) text += it->text;
    else
        for (const auto& line : list) text += line.text;
    return text;
}

}  // namespace Debug_text_BATTLE
