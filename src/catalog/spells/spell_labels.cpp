/*
 * Turns catalogue values into the Japanese text shown to players: single labels, buff sentences
 * and a spell's whole description. Labels come from arrays indexed by enumeration value minus one,
 * behind a shared bounds check. The description is built in two passes: hits, side effects and
 * special buffs are first gathered into counted lines that point into the spell's record, then
 * each group is printed in turn, followed by burning ground and the flavour line.
 */
#include "catalog/spells/spell_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/text_format.h"

namespace Spell_State {

namespace {

// The order of these label arrays must follow their enumerations, starting at value 1; None has no
// entry.
constexpr std::array<std::string_view, 9> ELEMENT_LABELS = {"火炎", "水氷", "電雷", "土金", "風爆",
                                                            "光聖", "闇冥", "霊幻", "無无"};
constexpr std::array<std::string_view, 6> TYPE_LABELS = {"打撃", "斬撃", "射撃", "呪文", "科学", "奇術"};
constexpr std::array<std::string_view, 21> BUFF_LABELS = {
    "ＨＰ",     "ＭＰ", "攻撃", "特攻", "防御", "特防", "素早さ", "会心率", "回避率", "運",  "移動",
    "詠唱速度", "毒",   "炎上", "凍結", "麻痺", "混乱", "暗闇",   "怯み",   "睡眠",   "致死"};
constexpr std::array<std::string_view, 11> DEPEND_ENG = {"HP",  "MP",  "ATK", "S.ATK", "DEF", "S.DEF",
                                                         "SPD", "CRI", "AVD", "LUK",   "MOV"};
constexpr std::array<std::string_view, 11> DEPEND_JPG = {"ＨＰ",   "ＭＰ",   "攻撃",   "特攻", "防御",  "特防",
                                                         "素早さ", "会心率", "回避率", "運",   "移動力"};

template <std::size_t N>
std::optional<std::string_view> label_at(const std::array<std::string_view, N>& labels, std::int64_t value) {
    // Value 1 reads index 0 and value N the last entry. 0, negatives and anything above N give
    // nullopt, which is how DEPEND_STATE::num (12) falls outside the 11 labels.
    if (value < 1 || value > static_cast<std::int64_t>(N)) return std::nullopt;
    return labels[static_cast<std::size_t>(value - 1)];
}

// Wording for one buff kind by direction; an empty string means the kind has no sentence that way,
// as with a rise of POISON.
struct BuffSentence {
    std::string_view rise;
    std::string_view fall;
    bool times_ten;  // the number shown is 10 × |val| (else |val|)
};

// Index = BUFF_KND value - 1. SLEEP shows 110 - 10 × |val|; WINCE and DEATH show no number.
const std::array<BuffSentence, 21> BUFF_SENTENCES = {{
    {"最大ＨＰが{0}％上昇する", "最大ＨＰが{0}％減少する", true},
    {"最大ＭＰが{0}％上昇する", "最大ＭＰが{0}％減少する", true},
    {"ＡＴＫが{0}％上昇する", "ＡＴＫが{0}％減少する", true},
    {"Ｓ．ＡＴＫが{0}％上昇する", "Ｓ．ＡＴＫが{0}％減少する", true},
    {"ＤＥＦが{0}％上昇する", "ＤＥＦが{0}％減少する", true},
    {"Ｓ．ＤＥＦが{0}％上昇する", "Ｓ．ＤＥＦが{0}％減少する", true},
    {"ＳＰＤが{0}％上昇する", "ＳＰＤが{0}％減少する", true},
    {"ＣＲＩが{0}上昇する", "ＣＲＩが{0}減少する", true},
    {"ＡＶＤが{0}上昇する", "ＡＶＤが{0}減少する", true},
    {"ＬＵＫが{0}上昇する", "ＬＵＫが{0}減少する", true},
    {"ＭＯＶが{0}上昇する", "ＭＯＶが{0}減少する", false},
    {"詠唱速度が{0}上昇する", "詠唱速度が{0}減少する", false},
    {"", "毎ターンの初め、\n現在の最大ＨＰの{0}％分のダメージを受ける", true},
    {"", "毎ターンの初め、\n現在の最大ＨＰが{0}％減少する", true},
    {"", "効果中は行動ができなくなり、\n受けるダメージが{0}％上昇する", true},
    {"", "効果中は{0}％の確率で行動ができなくなる", true},
    {"", "効果中は{0}％の確率でアホな行動をする", true},
    {"", "命中率が{0}％減少する", true},
    {"", "効果中は行動ができなくなる", true},
    {"", "効果中は行動ができなくなる\n攻撃を受けると{0}％の確率で目覚める", true},
    {"", "効果が切れたとき、致命的なダメージを受ける", true},
}};

template <class E, class Label>
std::string joined_labels(const std::vector<E>& values, Label label) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The comma depends on position alone, so a value without a label still leaves its
        // separator: FIRE followed by None gives "火炎,".
        if (i > 0) out += ",";
        out += label(values[i]);
    }
    return out;
}

std::string element_labels(const std::vector<ELEMENT_KND>& v) {
    return joined_labels(v, [](ELEMENT_KND e) { return std::string(ELEMENT_NAME(e).value_or("")); });
}
std::string type_labels(const std::vector<TYPE_KND>& v) {
    return joined_labels(v, [](TYPE_KND t) { return std::string(SPELL_TYPE_NAME(t).value_or("")); });
}
std::string depend_labels(const std::vector<DEPEND_STATE>& v) {
    return joined_labels(v, [](DEPEND_STATE d) { return std::string(DEPEND_STATE_NAME_ENG(d)); });
}

// Hits that differ only in time, side effects or special buffs share one line.
bool same_line(const DAMAGE_SOURCE_DAT_t& a, const DAMAGE_SOURCE_DAT_t& b) {
    // The lists compare element by element, so the same elements in another order make a separate
    // line, and the rates must be exactly equal.
    return a.element_knd == b.element_knd && a.element_rate == b.element_rate && a.range_knd == b.range_knd &&
           a.type_knd == b.type_knd && a.depend_state == b.depend_state && a.rate == b.rate;
}

void append_count(std::string& text, std::int32_t n) {
    // A single occurrence adds nothing; three like hits add "×3。".
    if (n >= 2) text += base::cformat("×{0}。", n);
}

}  // namespace

std::optional<std::string_view> ELEMENT_NAME(ELEMENT_KND knd) {
    return label_at(ELEMENT_LABELS, base::enum_int(knd));
}

std::optional<std::string_view> SPELL_TYPE_NAME(TYPE_KND knd) {
    return label_at(TYPE_LABELS, base::enum_int(knd));
}

std::optional<std::string_view> BUFF_NAME(BUFF_KND knd) {
    return label_at(BUFF_LABELS, base::enum_int(knd));
}

std::string_view DEPEND_STATE_NAME_ENG(DEPEND_STATE dep_knd) {
    return label_at(DEPEND_ENG, base::enum_int(dep_knd)).value_or("");
}

std::string_view DEPEND_STATE_NAME_JPG(DEPEND_STATE dep_knd) {
    return label_at(DEPEND_JPG, base::enum_int(dep_knd)).value_or("");
}

std::string Out_Buff_info(BUFF_KND knd, std::int32_t val) {
    const auto value = base::enum_int(knd);
    if (value < 1 || value > static_cast<std::int64_t>(BUFF_SENTENCES.size())) return "";
    const auto& sentence = BUFF_SENTENCES[static_cast<std::size_t>(value - 1)];
    // Zero counts as a fall, so a stat buff of strength 0 reads as a 0 decrease.
    const bool rise = val >= 1;
    const auto pattern = rise ? sentence.rise : sentence.fall;
    if (pattern.empty()) return "";
    // Widened first, because the absolute value of the smallest 32-bit integer does not fit in 32
    // bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(val));
    std::int64_t shown = sentence.times_ten ? 10 * magnitude : magnitude;
    // The wake-up chance shrinks as the ailment gets stronger: a val of -3 shows 110 - 30 = 80,
    // and -1 shows 100.
    if (knd == BUFF_KND::SLEEP) shown = 110 - 10 * magnitude;
    return base::cformat(pattern, shown);
}

std::string Out_Spell_Info_text(SPELL_KND knd, std::int32_t LV, bool flavor_flag) {
    const auto& spell = Out_spell_state(knd);
    std::string text;
    // Only the first hit is examined. If it lacks elements or types, as in a default record, the
    // whole block is skipped, ground effects included, and only the flavour line can appear.
    const bool has_lines =
        !spell.damage_dat.empty() && !spell.damage_dat[0].element_knd.empty() && !spell.damage_dat[0].type_knd.empty();
    if (has_lines) {
        std::vector<Spell_info_text_damage_dat_T> damage_lines;
        std::vector<Spell_info_text_buff_dat_T> buff_lines;
        std::vector<Spell_info_text_SP_buff_dat_T> sp_buff_lines;
        for (const auto& source : spell.damage_dat) {
            bool matched = false;
            // Searching in order and appending new entries at the end keeps the lines in the order
            // the hits first appear.
            for (auto& line : damage_lines)
                if (same_line(*line.damage_dat, source)) {
                    ++line.num;
                    matched = true;
                    break;
                }
            // Keeps a pointer, not a copy; this holds because the catalogue is only read after the
            // fill.
            if (!matched) damage_lines.push_back({.damage_dat = &source, .num = 1});
            // Side effects and special buffs fold only when they are the very same record.
            for (const auto& effect : source.SP_Effects) {
                // Matches by address, so equal effects stored in two different hits print as two
                // lines.
                auto it = std::find_if(buff_lines.begin(), buff_lines.end(),
                                       [&](const auto& line) { return line.buff_dat == &effect; });
                if (it != buff_lines.end())
                    ++it->num;
                else
                    buff_lines.push_back({.buff_dat = &effect, .num = 1});
            }
            for (const auto& sp_buff : source.SP_Buff) {
                auto it = std::find_if(sp_buff_lines.begin(), sp_buff_lines.end(),
                                       [&](const auto& line) { return line.sp_buff_dat == &sp_buff; });
                if (it != sp_buff_lines.end())
                    ++it->num;
                else
                    sp_buff_lines.push_back({.sp_buff_dat = &sp_buff, .num = 1});
            }
        }

        const float level = static_cast<float>(LV);
        for (const auto& line : damage_lines) {
            const auto& s = *line.damage_dat;
            const auto elements = element_labels(s.element_knd);
            const auto types = type_labels(s.type_knd);
            const auto depends = depend_labels(s.depend_state);
            // A hit with rate 0 has no amount to print but still gets its element and type line
            // below.
            if (s.rate != 0) {
                // The rate is a fraction and its sign is carried by the colour and the word, so
                // the number is made positive. A rate of -0.8 with damage_inc 0.1 at level 5 shows
                // 80 × 1.5 = 120.
                const float p = std::fabs(s.rate * 100.0f * (spell.LV_dat.damage_inc * level + 1.0f));
                const char* colour = s.rate < 0 ? "<color=#ff0000>" : "<color=#00ff00>";
                text += base::cformat("◆{0}{1}{2:F0}％</color>分の", depends, colour, p);
                text += s.rate > 0 ? "回復" : "ダメージ";
                append_count(text, line.num);
                text += "\n";
            }
            text += base::cformat("◆[{0}]", elements);
            text += base::cformat("[{0}]", types);
            if (spell.flash_flag) {
                // Both parts are fractions: 0.3 with 0.02 per level at level 5 shows 40％.
                const float share = (spell.regist_rate + spell.LV_dat.regist_rate * level) * 100.0f;
                text += base::cformat("[軽減率<color=cyan>{0:F0}％</color>(消費{1})]", share, spell.flash_need);
            }
            if (spell.horming_flag) text += "[ホーミング]";
            if (spell.friendly_flag) text += "[味方対象]";
            if (spell.charge_time >= 1) text += base::cformat("[詠唱{0}]", spell.charge_time);
            text += "\n";
        }
        for (const auto& line : buff_lines) {
            const auto& e = *line.buff_dat;
            float chance = e.rate;
            auto growth = spell.LV_dat.buff_rate_add.find(e.buff_knd);
            // Here rate is already in percent and growth adds points per level: 30 with growth 2
            // at level 5 shows 40. A kind without a growth entry adds nothing.
            chance = chance + (growth != spell.LV_dat.buff_rate_add.end() ? growth->second * level : 0.0f);
            // The turn count printed is one less than the stored time, so a time of 4 reads as 3
            // turns; special buffs below print Turn as stored.
            text += base::cformat("◆<color=yellow>{0:F0}％</color>の確率で{1}[{2}{3}</color>]を付与する（{4}ターン）",
                                  chance, BUFF_NAME(e.buff_knd).value_or(""),
                                  e.val < 0 ? "<color=#ff0000>" : "<color=#00ff00>", e.val, e.time - 1);
            append_count(text, line.num);
            text += "\n";
        }
        for (const auto& line : sp_buff_lines) {
            const auto& s = *line.sp_buff_dat;
            // The lookup throws for a kind outside the special-buff table, which would abandon the
            // whole description.
            text += base::cformat("◆{0}（{1}ターン）", Out_sp_buff_dat(s.State_knd).info_text, s.Turn);
            append_count(text, line.num);
            text += "\n";
        }
        // One line per matching entry, without folding or a count; grid states other than FIRE
        // print nothing.
        for (const auto& grid : spell.Grid_buff)
            if (grid.State_knd == Stage_Grid::GRID_STATE_KND::FIRE) text += "◆炎上[]\n";
    }
    // Stands outside the block above, so a spell without hit lines can still show its flavour.
    // Plain concatenation also keeps braces in that text from being read as placeholders.
    if (flavor_flag) text += "<color=#e0e0e0><size=24><i>" + spell.flavor_text + "</i></size></color>\n";
    return text;
}

}  // namespace Spell_State
