/*
 * Keeps the one process-wide map of stage records and hands them out through lookups. Control
 * enters at Fill_Stage_Catalogue, which needs the filled unit catalogue, sets up the missions and
 * then calls the table builders; these create records with add_stage and finish them with the
 * helpers here. Builders work through mutable references, while the lookups give pointers to const
 * that share the same records. Set_EXP_MONEY reads a record already in the map, so it must follow
 * the setting of that stage's enemies and stamina. The asset list is derived from the map and is
 * complete only after the fill.
 */
#include "catalog/stages/stage_catalog.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/enum.h"
#include "base/log.h"
#include "base/numbers.h"
#include "catalog/stages/stage_catalog_store.h"
#include "catalog/stages/stage_missions.h"

namespace STAGE_DAT {

namespace detail {

StageMap& Stage_dat() {
    // A function-local static is built on the first call, so the map exists whichever source file
    // asks for it first.
    static StageMap map;
    return map;
}

}  // namespace detail

STAGE_DAT_T& add_stage(STAGE_KND key) {
    // On a duplicate key emplace leaves the stored record alone, so the throw below loses nothing
    // that was there.
    auto [it, added] = detail::Stage_dat().emplace(key, std::make_shared<STAGE_DAT_T>());
    if (!added) throw std::logic_error("stage catalogue: duplicate key " + base::enum_name(key));
    // The reference stays valid while later stages are added, because the map holds a shared
    // pointer and the record itself does not move.
    return *it->second;
}

void Fill_Stage_Catalogue() {
    // Every enemy reads its unit's master record; without them the fill would stop half-way through a table.
    if (!CHAR_DATA_battle::is_filled()) throw std::logic_error("stage catalogue: the unit catalogue is not filled");
    // Missions come before the first add_stage, so they are in place when the first record is
    // constructed.
    SetUp_Mission_dat();
    // Registers a stage with nothing but defaults. As the first key of the fill, it is also the
    // one at which a second fill stops.
    add_stage(STAGE_KND::TEST_00);
    Set_STAGE_DAILY();
    Set_STAGE_EVENT();
    Set_STAGE_SEASON();
    Set_STAGE_QZ();
    Set_STAGE_EX_BATTLE();
}

std::shared_ptr<const STAGE_DAT_T> Out_Stage_dat(STAGE_KND stage_path) {
    const auto& map = detail::Stage_dat();
    auto it = map.find(stage_path);
    if (it == map.end()) {
        base::log::errorf("Error:stage_path={}", base::enum_name(stage_path));
        return nullptr;
    }
    return it->second;
}

StageView get_STAGE_DAT() {
    // Builds a new map on each call, turning each pointer into a pointer to const. The records are
    // shared, not copied, so a later change to a record shows through, but a stage added later
    // does not. Keep the result in a variable when looping over it.
    return {detail::Stage_dat().begin(), detail::Stage_dat().end()};
}

void Raise_DROP_up_rate(STAGE_KND stage_knd, float rate) {
    auto it = detail::Stage_dat().find(stage_knd);
    if (it == detail::Stage_dat().end()) {
        base::log::errorf("Error:stage_path={}", base::enum_name(stage_knd));
        return;
    }
    // Only a higher rate is written, so repeating the call with the same or a lower rate changes
    // nothing.
    if (it->second->DROP_up_rate < rate) it->second->DROP_up_rate = rate;
}

void Set_EXP_MONEY(STAGE_KND stage_knd) {
    // at() throws std::out_of_range for an unknown key, unlike the lookups above, which log and
    // return.
    auto& stage = *detail::Stage_dat().at(stage_knd);
    for (auto& [diff, enemies] : stage.e_dat) {
        // Keeps the divisions below from dividing by zero on a difficulty without enemies.
        if (enemies.empty()) continue;
        const float n = static_cast<float>(enemies.size());
        const float s = static_cast<float>(stage.Stamina.at(diff));
        // Doubling s * 18 gives the factor 36, and doubling s * 25 below gives 50. With stamina 20
        // and five enemies, x is 360, then 720, then 144 experience each, and y is 500, then 1000,
        // then 200 money each. Any reward set on an enemy earlier is overwritten.
        float x = s * 18.0f;
        x = x + x;
        x = x / n;
        float y = s * 25.0f;
        y = y + y;
        y = y / n;
        for (auto& enemy : enemies) {
            enemy.Kill_EXP = base::f2i(x);
            enemy.Kill_MONEY = base::f2i(y);
        }
    }
}

void set_status_immunity(Enemy_dat_T& enemy) {
    for (auto buff : base::enum_values<Spell_State::BUFF_KND>()) enemy.SP_Resist_buff[buff] = 9999999.0f;
}

void set_own_spell(Enemy_dat_T& enemy, GAME_define::SPELL_FRAME frame, Spell_State::SPELL_KND spell_knd,
                   std::int32_t lv) {
    CHAR_DATA_battle::UNIT_SPELL_DAT spell(spell_knd);
    spell.LV = lv;
    // Replaces an override already stored for the frame, so the last call for a frame wins.
    enemy.SP_spell.insert_or_assign(frame, spell);
}

void set_own_free_spells(Enemy_dat_T& enemy, std::int32_t lv) {
    using GAME_define::SPELL_FRAME;
    // Covers the four free frames only. A particular spell for one of them must be set after this
    // call, or it is replaced by Nothing.
    for (auto frame : {SPELL_FRAME::FREE_SPELL_01, SPELL_FRAME::FREE_SPELL_02, SPELL_FRAME::FREE_SPELL_03,
                       SPELL_FRAME::FREE_SPELL_04}) {
        set_own_spell(enemy, frame, Spell_State::SPELL_KND::Nothing, lv);
    }
}

std::string background_address(BACKGROUND_KND knd) {
    const auto name = base::enum_name(knd);
    // The name fills both the folder and the file stem, so the two must match the enumerator on
    // disk.
    return fmt::format("Img/Battle/3D_book/{0}/{0}.fbx", name);
}

std::vector<std::string> stage_asset_addresses() {
    // One flag per background, indexed by the enumerator's numeric value. This relies on the
    // values running from 0 without gaps; at() throws on a value past the end.
    std::vector<bool> named(base::enum_count<BACKGROUND_KND>(), false);
    for (const auto& [key, stage] : detail::Stage_dat()) {
        named.at(static_cast<std::size_t>(stage->back_ground_knd)) = true;
    }
    std::vector<std::string> addresses;
    // Walking the enum and not the stages gives each address once, in enum order, however many
    // stages share a background.
    for (auto knd : base::enum_values<BACKGROUND_KND>()) {
        if (named.at(static_cast<std::size_t>(knd))) addresses.push_back(background_address(knd));
    }
    return addresses;
}

}  // namespace STAGE_DAT
