/*
 * Holds the table of visual effects and turns sets of effects into lists of asset files to load.
 * The written rows are turned into one record per effect kind by the fill, which also completes
 * their short asset names into full addresses. Lookups read only the filled table, so the fill has
 * to run first. The battle list also goes through the spell table to learn which effect each spell
 * plays, so that table must be ready too.
 */
#include <stdexcept>
#include <string_view>

#include "base/text_format.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/spells/spell_records.h"

namespace Effect_dat {

// Empty until fill_effect_catalog runs, and emptied again at the start of each later fill.
// References from Out_effect_dat point into this table, so they must not be kept across a refill.
base::ordered_map<EFFECT_KND, EFFECT_KND_dat_T> EFFECT_KND_dat;

namespace {

using Fx = EFFECT_KND;

// One written row, before its address is completed. Designated initialisers must follow the order
// of these members, which is why .speed comes after .se in a row that gives both.
struct Row {
    // This decides which record the row fills, so the rows' order has no effect on lookups. A
    // second row for the same kind would overwrite the first.
    EFFECT_KND knd = EFFECT_KND::None;
    // A full address for the battle effects (0..14); the folder and file name under Effect/Spell_eff for the rest.
    std::string_view asset{};
    // The defaults match those of EFFECT_KND_dat_T, so a field left out of a row gives the same
    // value as a kind with no row at all.
    std::int32_t end_time = 60;
    float scale = 1.0f;
    // Left empty for an effect that names no sounds, such as MOVE or VERTEX_EMIT.
    std::vector<std::string> se{};
    // Left at normal speed by the rows, apart from MASKED_MELON, which sets 2.0.
    float speed = 1.0f;
};

// clang-format off
const std::vector<Row>& rows() {
    // Built once, on the first call, and then shared by later calls. The asset views point to
    // string literals, which live as long as the program, so the rows may hold them without
    // copying.
    static const std::vector<Row> table = {
    {.knd = Fx::MOVE, .asset = "Effect/Battle_eff/Move_01/Move_01", .end_time = 30, .scale = 1.0f},
    {.knd = Fx::DEATH_01, .asset = "Effect/Battle_eff/Death_01/Death_01", .end_time = 100, .scale = 0.5f},
    {.knd = Fx::ESCAPE_EFF, .asset = "Effect/Battle_eff/Escape_Eff/Escape_Eff", .end_time = 60, .scale = 1.0f},
    {.knd = Fx::FLASH_BOM, .asset = "Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff",
     .end_time = 100, .scale = 2.0f,
     .se = {"BATTLE_FLASH_BOM_01"}},
    {.knd = Fx::MAGIC_CIRCLE_01, .asset = "Effect/Battle_eff/Magic_Circle/Magic_Circle",
     .end_time = 100, .scale = 2.0f},
    {.knd = Fx::CHARGE_SPELL, .asset = "Effect/Battle_eff/Charge_Spell/Charge_Spell",
     .end_time = 10, .scale = 3.0f},
    {.knd = Fx::BUFF_POISON, .asset = "Effect/Battle_eff/Buff_eff/Buff_Poison/Buff_Poison",
     .end_time = 100, .scale = 1.5f},
    {.knd = Fx::BUFF_CONFUSION, .asset = "Effect/Battle_eff/Buff_eff/Buff_Confusion/Buff_Confusion",
     .end_time = 100, .scale = 1.0f},
    {.knd = Fx::BUFF_ONFIRE, .asset = "Effect/Battle_eff/Buff_eff/Buff_Onfire/Buff_Onfire",
     .end_time = 100, .scale = 1.0f},
    {.knd = Fx::BUFF_PARALYSIS, .asset = "Effect/Battle_eff/Buff_eff/Buff_Paralysis/Buff_Paralysis",
     .end_time = 100, .scale = 0.75f},
    {.knd = Fx::BUFF_FREEZE, .asset = "Effect/Battle_eff/Buff_eff/Buff_Freeze/Buff_Freeze",
     .end_time = 100, .scale = 0.5f},
    {.knd = Fx::BUFF_SLEEP, .asset = "Effect/Battle_eff/Buff_eff/Buff_Sleep/Buff_Sleep",
     .end_time = 100, .scale = 1.0f},
    {.knd = Fx::BUFF_STATUS_DOWN, .asset = "Effect/Battle_eff/Buff_eff/Buff_Status_Down/Buff_Status_Down",
     .end_time = 100, .scale = 0.75f},
    {.knd = Fx::BUFF_STATUS_UP, .asset = "Effect/Battle_eff/Buff_eff/Buff_Status_Up/Buff_Status_Up",
     .end_time = 100, .scale = 0.75f},
    {.knd = Fx::BUFF_DEATH, .asset = "Effect/Battle_eff/Buff_eff/Buff_Death/Buff_Death",
     .end_time = 100, .scale = 0.75f},
    {.knd = Fx::N_ATTACK_SLASH, .asset = "N_Attack_Slash", .end_time = 100, .scale = 1.5f,
     .se = {"BATTLE_SLASH_02"}},
    {.knd = Fx::N_ATTACK_SHOT, .asset = "N_Attack_Shot", .end_time = 100, .scale = 0.75f,
     .se = {"BATTLE_SHOT_01"}},
    {.knd = Fx::N_ATTACK_STRIKE, .asset = "N_Attack_Strike", .end_time = 100, .scale = 0.5f,
     .se = {"BATTLE_STRIKE_01"}},
    {.knd = Fx::N_ATTACK_MAGIC, .asset = "N_Attack_Magic", .end_time = 100, .scale = 1.0f,
     .se = {"BATTLE_MAGIC_01"}},
    {.knd = Fx::N_ATTACK_SCIENCE, .asset = "N_Attack_Science", .end_time = 100, .scale = 1.0f,
     .se = {"BATTLE_SCIENCE_01"}},
    {.knd = Fx::N_ATTACK_TRICK, .asset = "N_Attack_Trick", .end_time = 100, .scale = 0.5f,
     .se = {"BATTLE_TRICK_01"}},
    {.knd = Fx::MAIDEN_PIT, .asset = "Maiden_Pit", .end_time = 140, .scale = 2.0f,
     .se = {"BATTLE_MAIDEN_PIT"}},
    {.knd = Fx::JIGEN_HAKURI, .asset = "Jigen_Hakuri", .end_time = 300, .scale = 1.0f,
     .se = {"BATTLE_JIGEN_HAKURI"}},
    {.knd = Fx::VERTEX_EMIT, .asset = "Vertex_Emit", .end_time = 120, .scale = 1.0f},
    {.knd = Fx::MONOCHROME_RAY, .asset = "Monochrome_Ray", .end_time = 200, .scale = 2.0f,
     .se = {"BATTLE_MONOCHROME_RAY_01", "BATTLE_MONOCHROME_RAY_02", "BATTLE_MONOCHROME_RAY_03"}},
    {.knd = Fx::BLIND_SHOT, .asset = "Blind_Shot", .end_time = 60, .scale = 1.0f,
     .se = {"BATTLE_E_SHOT_02", "BATTLE_SLASH_02"}},
    {.knd = Fx::SLIT_SNAKE, .asset = "Slit_Snake", .end_time = 200, .scale = 2.0f,
     .se = {"BATTLE_E_SHOT_02", "BATTLE_E_SHOT_01"}},
    {.knd = Fx::CURRENT_BLAST, .asset = "Current_Blast", .end_time = 300, .scale = 1.5f,
     .se = {"BATTLE_E_SHOT_01"}},
    {.knd = Fx::AOARASHI, .asset = "Aoarashi", .end_time = 200, .scale = 0.75f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_E_SHOT_02", "BATTLE_AOARASHI_01"}},
    {.knd = Fx::SUMI_TO_GIN, .asset = "Sumi_To_Gin", .end_time = 120, .scale = 0.5f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_E_SHOT_02", "BATTLE_SLASH_01"}},
    {.knd = Fx::MONOCHROME_STORM, .asset = "Monochrome_Storm", .end_time = 200, .scale = 1.25f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_MONOCHROME_RAY_03"}},
    {.knd = Fx::BLACK_OUT, .asset = "Black_Out", .end_time = 200, .scale = 2.0f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_BLACK_OUT_01"}},
    {.knd = Fx::SAMIDARE_BOILER, .asset = "Samidare_Boiler", .end_time = 200, .scale = 1.0f,
     .se = {"BATTLE_E_SHOT_02", "BATTLE_ICE_01", "BATTLE_EXPLOSION_01"}},
    {.knd = Fx::SUIJOUKI_BOM, .asset = "Suijouki_Bom", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_ICE_02", "BATTLE_EXPLOSION_02"}},
    {.knd = Fx::URAGIRI_SANSHA, .asset = "Uragiri_Sansha", .end_time = 200, .scale = 1.0f,
     .se = {"BATTLE_SLASH_01", "BATTLE_WARNING", "BATTLE_SLASH_02"}},
    {.knd = Fx::HAAKU_TO_KEGA, .asset = "End_is_End", .end_time = 200, .scale = 3.0f,
     .se = {"BATTLE_E_SHOT_01", "BATTLE_WARNING", "BATTLE_SLASH_02"}},
    {.knd = Fx::THOUSAND_KNIFE, .asset = "Thousand_Knife", .end_time = 150, .scale = 2.0f,
     .se = {"BATTLE_SLASH_03"}},
    {.knd = Fx::G_FREE_ZERO, .asset = "G_Free_Zero", .end_time = 150, .scale = 0.75f,
     .se = {"BATTLE_G_FREE_ZERO", "BATTLE_E_SHOT_02"}},
    {.knd = Fx::SUPER_NOVA, .asset = "Super_Nova", .end_time = 300, .scale = 1.0f,
     .se = {"BATTLE_CHARGE_01", "BATTLE_EXPLOSION_03"}},
    {.knd = Fx::KUROI_HITOMI, .asset = "Kuroi_Hitomi", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_EXPLOSION_01", "BATTLE_KUROI_HITOMI"}},
    {.knd = Fx::MONOCHROME_BIVALENCE, .asset = "Monochrome_Bivalence", .end_time = 120, .scale = 0.75f,
     .se = {"BATTLE_MONOCHROME_BIVALENCE"}},
    {.knd = Fx::KAKUMEI_NO_TAN, .asset = "Kakumei_No_Tan", .end_time = 200, .scale = 1.0f,
     .se = {"BATTLE_LASER_01", "BATTLE_E_SHOT_01", "BATTLE_E_SHOT_02"}},
    {.knd = Fx::MAGIC_IG, .asset = "Ig", .end_time = 90, .scale = 1.0f,
     .se = {"BATTLE_FIRE_01", "BATTLE_FIRE_02", "BATTLE_FIRE_03"}},
    {.knd = Fx::RAIJIN_KEN, .asset = "Raijin_Ken", .end_time = 100, .scale = 0.75f,
     .se = {"BATTLE_THUNDER_01", "BATTLE_THUNDER_02"}},
    {.knd = Fx::AIR_CANON, .asset = "Air_Canon", .end_time = 100, .scale = 1.5f,
     .se = {"BATTLE_EQUIP", "BATTLE_EXPLOSION_04"}},
    {.knd = Fx::POISON_GAS, .asset = "Poison_Gas", .end_time = 150, .scale = 1.5f,
     .se = {"BATTLE_POISON_GUS"}},
    {.knd = Fx::THUNDER_SHOT, .asset = "Thunder_Shot", .end_time = 150, .scale = 1.0f,
     .se = {"BATTLE_THUNDER_01", "BATTLE_THUNDER_02"}},
    {.knd = Fx::NI_NO_KEN, .asset = "Ni_No_Ken", .end_time = 150, .scale = 1.0f,
     .se = {"BATTLE_SLASH_01"}},
    {.knd = Fx::SEIKEN_ZUKI, .asset = "Seiken_Zuki", .end_time = 150, .scale = 1.0f,
     .se = {"BATTLE_STRIKE_02"}},
    {.knd = Fx::GUREN_KEN, .asset = "Guren_Ken", .end_time = 60, .scale = 0.75f,
     .se = {"BATTLE_FIRE_04"}},
    {.knd = Fx::CHARGE_BEAM, .asset = "Charge_Beam", .end_time = 150, .scale = 0.75f,
     .se = {"BATTLE_CHARGE_02", "BATTLE_LASER_02"}},
    {.knd = Fx::MAME_DENKYUU, .asset = "Mame_Denkyuu", .end_time = 200, .scale = 0.75f,
     .se = {"BATTLE_MAMEDENNKYUU", "BATTLE_POI", "BATTLE_EXPLOSION_05"}},
    {.knd = Fx::IWA_DE_NAGURU, .asset = "Iwa_De_Naguru", .end_time = 100, .scale = 1.0f,
     .se = {"BATTLE_EARTH_01"}},
    {.knd = Fx::SENPUUKI, .asset = "Senpuuki", .end_time = 200, .scale = 2.0f,
     .se = {"BATTLE_SENPUUKU"}},
    {.knd = Fx::ABRASIVE_JET, .asset = "Abrasive_Jet", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_EQUIP", "BATTLE_EXPLOSION_02"}},
    {.knd = Fx::SHOT_GUN, .asset = "Shot_Gun", .end_time = 120, .scale = 1.25f,
     .se = {"BATTLE_EARTH_01"}},
    {.knd = Fx::PROTON_GUN, .asset = "Proton_Gun", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_EQUIP", "BATTLE_AOARASHI_01"}},
    {.knd = Fx::YAMIUCHI, .asset = "Yamiuchi", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_BLACK_OUT_01", "BATTLE_SLASH_02"}},
    {.knd = Fx::GENSOU_KYAKU, .asset = "Gensou_Kyaku", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_SLASH_03", "BATTLE_STRIKE_01"}},
    {.knd = Fx::MIZU_FUUSEN, .asset = "Mizu_Fuusen", .end_time = 120, .scale = 1.2f,
     .se = {"BATTLE_EQUIP", "BATTLE_MIZU_FUUSEN"}},
    {.knd = Fx::PUCHI_HEAL, .asset = "Puchi_Heal", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_HEAL_01", "BATTLE_HEAL_02"}},
    {.knd = Fx::KOUGEKI_MEIREI, .asset = "Kougeki_Meirei", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_BLACK_OUT_01"}},
    {.knd = Fx::BUFF_EFF, .asset = "Buff_eff", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_BUFF_UP_02", "BATTLE_BUFF_UP_03"}},
    {.knd = Fx::DEBUFF_EFF, .asset = "Debuff_eff", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_BUFF_DOWN_02", "BATTLE_BUFF_DOWN_03"}},
    {.knd = Fx::GERO_PUNCH, .asset = "Gero_Punch", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_REI_KUN_PUNCH", "BATTLE_REI_KUN_PUNCH_VOICE"}},
    {.knd = Fx::REI_KUN_BEAM, .asset = "Rei_Kun_Beam", .end_time = 180, .scale = 0.2f,
     .se = {"BATTLE_REI_KUN_BEAM", "BATTLE_REI_KUN_CHIKIN", "BATTLE_REI_KUN_BEAM_VOICE"}},
    {.knd = Fx::REI_KUN_FLASH, .asset = "Rei_Kun_Flash", .end_time = 150, .scale = 5.0f,
     .se = {"BATTLE_REI_KUN_FLASH", "BATTLE_REI_KUN_WINC", "BATTLE_REI_KUN_FLASH_VOICE"}},
    {.knd = Fx::JIGEN_CUTTER, .asset = "Jigen_Cutter", .end_time = 200, .scale = 1.0f,
     .se = {"BATTLE_JIGEN_HAKURI", "BATTLE_SLASH_01"}},
    {.knd = Fx::GETEMONOCHROME_RAY, .asset = "Getemonochrome_Ray", .end_time = 200, .scale = 2.0f,
     .se = {"BATTLE_MONOCHROME_RAY_01", "BATTLE_MONOCHROME_RAY_02", "BATTLE_MONOCHROME_RAY_03"}},
    {.knd = Fx::XMAS_HEAL, .asset = "Xmas_Heal", .end_time = 120, .scale = 1.0f,
     .se = {"BATTLE_HEAL_01", "BATTLE_HEAL_02"}},
    {.knd = Fx::XMAS_NOVA, .asset = "Xmas_Nova", .end_time = 300, .scale = 1.0f,
     .se = {"BATTLE_CHARGE_01", "BATTLE_EXPLOSION_03"}},
    {.knd = Fx::MELON_BARRIER, .asset = "Melon_Barrier", .end_time = 300, .scale = 2.56f,
     .se = {"BATTLE_MAMEDENNKYUU", "BATTLE_BARRIER_00"}},
    {.knd = Fx::MELON_PEPON, .asset = "Melon_Pepon", .end_time = 300, .scale = 1.75f,
     .se = {"BATTLE_EARTH_01", "BATTLE_POI"}},
    {.knd = Fx::MASKED_MELON, .asset = "Masked_Melon", .end_time = 300, .scale = 2.56f,
     .se = {"BATTLE_BARRIER_00", "BATTLE_BLACK_OUT_01", "BATTLE_CHARGE_01"}, .speed = 2.0f},
    };
    return table;
}
// clang-format on

constexpr EFFECT_KND FIXED_BATTLE_EFFECTS[] = {
    Fx::N_ATTACK_SLASH,  Fx::BUFF_CONFUSION, Fx::BUFF_DEATH, Fx::BUFF_FREEZE,    Fx::BUFF_ONFIRE,
    Fx::BUFF_PARALYSIS,  Fx::BUFF_POISON,    Fx::BUFF_SLEEP, Fx::BUFF_STATUS_UP, Fx::BUFF_STATUS_DOWN,
    Fx::BUFF_EFF,        Fx::DEBUFF_EFF,     Fx::ESCAPE_EFF, Fx::MOVE,           Fx::FLASH_BOM,
    Fx::MAGIC_CIRCLE_01, Fx::CHARGE_SPELL,   Fx::DEATH_01};

// Gives one file name per kind, in the order of the input and without removing repeats, so callers
// must pass a list that is already free of them. A kind without a path still takes its place, as
// ".asset" alone. Because each kind goes through Out_effect_dat, a non-empty list throws
// std::out_of_range while the table is unfilled.
std::vector<std::string> asset_list(const std::vector<EFFECT_KND>& kinds) {
    std::vector<std::string> out;
    out.reserve(kinds.size());
    for (auto knd : kinds) out.push_back(Out_effect_dat(knd).path.value_or("") + ".asset");
    return out;
}

}  // namespace

// Works in two passes: first a default record for each kind, then the written rows on top. A kind
// that has no row therefore keeps an empty path, 60 ticks, scale and speed 1 and no sounds, and
// can still be looked up.
void fill_effect_catalog() {
    EFFECT_KND_dat.clear();
    // This has to come before the rows are applied, since at() below only finds records that
    // already exist and does not add them.
    for (auto knd : base::enum_values<EFFECT_KND>()) EFFECT_KND_dat.insert({knd, EFFECT_KND_dat_T{}});
    for (const auto& row : rows()) {
        auto& record = EFFECT_KND_dat.at(row.knd);
        // The test goes by number, so the place of a kind in the enumeration decides how its asset
        // text is read. A new kind numbered at or below BUFF_DEATH must give its full address in
        // the row, and one above it only the short name.
        const bool battle_effect = static_cast<int>(row.knd) <= static_cast<int>(EFFECT_KND::BUFF_DEATH);
        // The short name serves as both folder and file: "Ig" becomes "Effect/Spell_eff/Ig/Ig". It
        // need not resemble the kind's name, as HAAKU_TO_KEGA with "End_is_End" shows. A battle
        // effect such as MOVE keeps "Effect/Battle_eff/Move_01/Move_01" unchanged.
        record.path = battle_effect ? std::string(row.asset) : base::cformat("Effect/Spell_eff/{0}/{0}", row.asset);
        record.end_time = row.end_time;
        record.scale = row.scale;
        // The order of the names is kept, because it is the order in which the effect plays its
        // sounds.
        record.se_knd = row.se;
        record.speed = row.speed;
    }
}

// Uses find so that an unknown kind is reported and not silently added to the table. None has a
// record after the fill and so comes back without an error, with no path. Before the fill the
// table is empty and each kind throws.
const EFFECT_KND_dat_T& Out_effect_dat(EFFECT_KND knd) {
    auto it = EFFECT_KND_dat.find(knd);
    // The message carries the raw number, since a value outside the enumeration has no member name
    // to show.
    if (it == EFFECT_KND_dat.end())
        throw std::out_of_range("エフェクトの種類が異常です：" + std::to_string(static_cast<int>(knd)));
    return it->second;
}

// Collects kinds first and turns them into file names only at the end, so repeats are found by
// comparing kinds and not strings. With no units, or units without spells, the result is just the
// fixed effects.
std::vector<std::string> Get_Effect_Path_BATTLE(const std::vector<std::vector<Spell_State::SPELL_KND>>& unit_spells) {
    // Starting from a copy of the fixed list puts those effects first and also makes the repeat
    // test below cover them. A spell that plays BUFF_EFF, for example, adds nothing.
    std::vector<EFFECT_KND> kinds(std::begin(FIXED_BATTLE_EFFECTS), std::end(FIXED_BATTLE_EFFECTS));
    for (const auto& spells : unit_spells)
        for (auto spell : spells) {
            // Different spells may share one effect, so the test for repeats has to be made on the
            // effect and not on the spell.
            auto knd = Spell_State::Out_spell_state(spell).eff_knd;
            // None means that the spell has no effect to load, and without this test it would add
            // a bare ".asset" to the list. The linear search keeps the order of first use: spells
            // with effects MAGIC_IG, AIR_CANON and MAGIC_IG add two entries, MAGIC_IG first.
            if (knd == EFFECT_KND::None || std::find(kinds.begin(), kinds.end(), knd) != kinds.end()) continue;
            kinds.push_back(knd);
        }
    return asset_list(kinds);
}

// Yields the single entry "Effect/Battle_eff/Buff_eff/Buff_Confusion/Buff_Confusion.asset", read
// from the table, so the fill must have run.
std::vector<std::string> Get_Effect_Path_GACHA() {
    return asset_list({EFFECT_KND::BUFF_CONFUSION});
}

// With no kinds to look up the table is never read, so this call also works before the fill.
std::vector<std::string> Get_Effect_Path_ASSEM() {
    return asset_list({});
}

}  // namespace Effect_dat
