// The fusion odds simulator, a debug panel: a thousand draws with one item's weights, tallied per ability and per
// rarity. It reads the catalogues only; nothing is spent or saved.
#pragma once
#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "catalog/spells/ability_kinds.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"
#include "units/upgrade/fusion_rules.h"

class Assembly_debug : public engine::Component {
public:
    static constexpr float TEXT_VIEW_HEIGHT = 440.0f;
    engine::Ref<engine::Text> Debug_Ability_Rate_text;
    engine::Ref<engine::ScrollView> Debug_scroll;
    base::ordered_map<Ability_State::ABILITY_KND, std::int32_t> Ability_knd_dict;
    base::ordered_map<Ability_State::ABILITY_KND, std::int32_t> Ability_Rate_dict;

    void Click_Debug_A_BLACK_Rate();
    void Click_Debug_A_RED_Rate();
    void Click_Debug_A_Reset();
    void Debug_Set_Ability_Rate_Text(const upgrade::RarityWeights& Emission_rate, std::int32_t roop_cnt);

private:
    void Show_Text(const std::string& text);
};

namespace upgrade {
// The catalogue rarity of an ability (UNIQUE for one without a record).
Ability_State::ABILITY_RARITY rarity_of(Ability_State::ABILITY_KND k);
// The tally as the panel prints it: each ability coloured by rarity, five to a line, then the rarity sums.
std::string odds_text(const base::ordered_map<Ability_State::ABILITY_KND, std::int32_t>& counts);
ui::Element fusion_debug_panel();
}  // namespace upgrade
