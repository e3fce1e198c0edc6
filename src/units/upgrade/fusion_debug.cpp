/*
 * Draws abilities at random from one item's rarity weights and shows how often each came up. A
 * rate button fetches the weights, Debug_Set_Ability_Rate_Text makes the draws and adds them to
 * Ability_knd_dict, odds_text turns that tally into coloured text, and Show_Text fits the label
 * and its scroll view to the result. The tally outlives a press: two presses of one button show
 * 2000 draws, and pressing both buttons mixes the two items until the reset clears it.
 */
#include "units/upgrade/fusion_debug.h"

#include <algorithm>

#include "base/enum.h"
#include "base/log.h"
#include "base/text_format.h"
#include "catalog/spells/ability_records.h"

using Ability_State::ABILITY_KND;
using Ability_State::ABILITY_RARITY;

namespace upgrade {

namespace {
// Returns an opening tag without its close; odds_text adds the matching </color> after the entry.
const char* rarity_tag(ABILITY_RARITY r) {
    switch (r) {
        case ABILITY_RARITY::UNIQUE: return "<color=magenta>";
        case ABILITY_RARITY::COMMON: return "<color=white>";
        case ABILITY_RARITY::RARE: return "<color=cyan>";
        case ABILITY_RARITY::SUPER: return "<color=#00ff00>";
        case ABILITY_RARITY::LEGEND: return "<color=#ffff00>";
        default: return "<color=#ff0000>";
    }
}

}  // namespace

// A kind without a record falls back to UNIQUE, which odds_text lists but adds to none of its four
// sums.
ABILITY_RARITY rarity_of(ABILITY_KND k) {
    auto dat = Ability_State::Out_Abiity_dat(k);
    return dat ? dat->RARE : ABILITY_RARITY::UNIQUE;
}

std::string odds_text(const base::ordered_map<ABILITY_KND, std::int32_t>& counts) {
    std::int64_t n = 0, c = 0, r = 0, s = 0, l = 0;
    for (const auto& [k, v] : counts) {
        // The total takes in kinds that match no case below, so the four rarity shares can add up
        // to less than 100: with 10 UNIQUE results in 1000 draws they reach 99.
        n += v;
        switch (rarity_of(k)) {
            case ABILITY_RARITY::COMMON: c += v; break;
            case ABILITY_RARITY::RARE: r += v; break;
            case ABILITY_RARITY::SUPER: s += v; break;
            case ABILITY_RARITY::LEGEND: l += v; break;
            default: break;
        }
    }
    // Both operands become floats before the division, since 250 / 1000 in integers would be 0
    // instead of 25 percent. An empty tally gives 0 rather than a division by zero.
    auto pct = [n](std::int64_t v) { return n > 0 ? static_cast<float>(v) / static_cast<float>(n) * 100.0f : 0.0f; };
    std::string text;
    int h = 0;
    for (const auto& [k, v] : counts) {
        auto dat = Ability_State::Out_Abiity_dat(k);
        text += base::cformat("{3}{0}：{1}({2:F2}％)</color>\t\t", dat ? dat->name : std::string(), v, pct(v),
                              rarity_tag(rarity_of(k)));
        // The increment comes before the test, so the break follows the 5th, 10th and 15th entries
        // and not the first.
        if (++h % 5 == 0) text += "\n";
    }
    text += base::cformat("\n[Common:{0}({1:F2})][Rare:{2}({3:F2})][Super:{4}({5:F2})][Legend:{6}({7:F2})]", c, pct(c),
                          r, pct(r), s, pct(s), l, pct(l));
    return text;
}

}  // namespace upgrade

void Assembly_debug::Click_Debug_A_BLACK_Rate() {
    Debug_Set_Ability_Rate_Text(upgrade::fusion_weights(ITEM_DATA::ITEM_KND::ZBC_B), 1000);
}

void Assembly_debug::Click_Debug_A_RED_Rate() {
    Debug_Set_Ability_Rate_Text(upgrade::fusion_weights(ITEM_DATA::ITEM_KND::ZBC_R), 1000);
}

void Assembly_debug::Click_Debug_A_Reset() {
    Ability_knd_dict.clear();
    Show_Text("");
}

void Assembly_debug::Show_Text(const std::string& text) {
    if (!Debug_Ability_Rate_text) return;
    // The text has to be set before preferred_size is asked below, because the height is measured
    // from it.
    Debug_Ability_Rate_text->text(text);
    // The tally grows down its scroll view; the view goes back to the top.
    Debug_Ability_Rate_text->auto_height = true;
    auto& t = Debug_Ability_Rate_text->object();
    // The label never gets shorter than the view: a preferred height of 300 gives 440, one of 900
    // stays 900.
    const float h = std::max(TEXT_VIEW_HEIGHT, Debug_Ability_Rate_text->preferred_size(t.size.x).y);
    t.size.y = h;
    // The centre drops by half the height, so growth goes downward and the top edge stays put:
    // -220 at 440, -450 at 900.
    t.position.y = -h / 2.0f;
    if (Debug_scroll) {
        if (Debug_scroll->content) Debug_scroll->content->size.y = h;
        // Scrolling comes after the content has its new height, so that the top is that of the
        // resized content.
        Debug_scroll->vertical_position(1.0f);
    }
}

void Assembly_debug::Debug_Set_Ability_Rate_Text(const upgrade::RarityWeights& Emission_rate, std::int32_t roop_cnt) {
    std::int32_t legends = 0;
    // Counted once ahead of the draws, as the catalogue does not change between them.
    for (auto k : base::enum_values<ABILITY_KND>())
        if (k != ABILITY_KND::None && upgrade::rarity_of(k) == ABILITY_RARITY::LEGEND) ++legends;
    for (std::int32_t i = 0; i < roop_cnt; ++i) {
        const auto k = upgrade::Choose_Ability(Emission_rate);
        if (upgrade::rarity_of(k) == ABILITY_RARITY::LEGEND)
            for (std::int32_t j = 0; j < legends; ++j) base::log::info("レジェンドでたー");
        ++Ability_knd_dict[k];
    }
    Show_Text(upgrade::odds_text(Ability_knd_dict));
}

namespace upgrade {

ui::Element fusion_debug_panel() {
    // The builder runs on mounting. The handlers hold the component by reference, so they depend
    // on it living as long as the buttons under the same object.
    return ui::Element("Assembly_debug", [](engine::Object& parent, const std::string& name) -> engine::Object& {
        auto& o = parent.add_child(name);
        o.size = {1200.0f, 580.0f};
        auto& d = o.add<Assembly_debug>();
        ui::panel({.width = 1200.0f, .height = 580.0f, .fill = theme::well},
                  ui::column({.gap = 16.0f},
                             ui::row({.gap = 16.0f},
                                     ui::button("ZBC_B 1000回", theme::quiet)
                                         .on_tap("Click_Debug_A_BLACK_Rate", [&d] { d.Click_Debug_A_BLACK_Rate(); }),
                                     ui::button("ZBC_R 1000回", theme::quiet)
                                         .on_tap("Click_Debug_A_RED_Rate", [&d] { d.Click_Debug_A_RED_Rate(); }),
                                     ui::button("リセット", theme::danger)
                                         .on_tap("Click_Debug_A_Reset", [&d] { d.Click_Debug_A_Reset(); })),
                             ui::scroll(1140.0f, Assembly_debug::TEXT_VIEW_HEIGHT,
                                        ui::group(1140.0f, Assembly_debug::TEXT_VIEW_HEIGHT,
                                                  ui::label(theme::small, "",
                                                            {.width = 1120.0f,
                                                             .height = Assembly_debug::TEXT_VIEW_HEIGHT,
                                                             .align = engine::render::HorizontalAlign::Left})
                                                      .into(d.Debug_Ability_Rate_text, "Debug_Ability_Rate_text")))
                                 .into(d.Debug_scroll, "Debug_scroll")))
            .mount(o);
        return o;
    });
}

}  // namespace upgrade
