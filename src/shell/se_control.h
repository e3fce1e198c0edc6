// Sound effects: a fixed table of kinds, each a file under "Sound/SE/" and a base volume, played once on demand.
// A kind sounds at most once between two clears of its flag; the flags clear on the first frame at which 0.1 s of
// scaled time has gathered, and on every frame while the time scale is 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace SE_control {

VIRELLE_ENUM(SE_KND, std::int32_t, None = -1, BUTTON_01 = 0, BUTTON_02 = 1, BUTTON_03 = 2, BUTTON_04 = 3, BUTTON_05 = 4,
             BUTTON_06 = 5, CANCEL_01 = 6, CANCEL_02 = 7, CANCEL_03 = 8, SELECT_01 = 9, SELECT_02 = 10, SELECT_03 = 11,
             OP_START = 12, OP_SELECT = 13, FURNITURE_SET_01 = 14, FURNITURE_SET_02 = 15, FURNITURE_ROTATION_01 = 16,
             COOKING_MENU_01 = 17, COOKING_MENU_02 = 18, COOKING_SET_01 = 19, COOKING_START_01 = 20,
             COOKING_FINISH_01 = 21, COOKING_GET_01 = 22, EAT_01 = 23, GONG_01 = 24, COIN_01 = 25, COIN_02 = 26,
             WORKER_SEL_01 = 27, LAYOUT_SET_01 = 28, LAYOUT_END_01 = 29, LAYOUT_TAG_01 = 30, LAYOUT_DRAG_01 = 31,
             CAFE_LAYOUT_DASTORY = 32, CAFE_LAYOUT_BUTTON_DASTORY = 33, LOGIN_BOUNUS = 34, CAFE_LVUP = 35,
             CAFE_WASH_START = 36, CAFE_SIDE_MENU_OPEN = 37, CAFE_SIDE_MENU_CLOSE = 38, SHOP_IN = 39, SHOP_BUY = 40,
             WORKER_LVUP = 41, UNIT_LVUP = 42, ASSEM_ABILITY_01 = 43, ASSEM_ABILITY_02 = 44, ASSEM_ABILITY_03 = 45,
             ASSEM_ABILITY_04 = 46, ASSEM_SPELL_INSTALL_01 = 47, ASSEM_SPELL_INSTALL_02 = 48, ASSEM_TIER_01 = 49,
             ASSEM_TIER_02 = 50, ASSEM_SPELL_OUT_01 = 51, ASSEM_SPELL_OUT_02 = 52, ASSEM_APP_01 = 53, ASSEM_APP_02 = 54,
             GACHA_BUY = 55, GAChA_MEMORY_MOVE = 56, GAChA_MEMORY_THUNDER = 57, GAChA_MEMORY_IN = 58,
             GACHA_SLOT_LEVER = 59, GACHA_SLOT_START_01 = 60, GACHA_SLOT_START_02 = 61, GACHA_SLOT_ROLL = 62,
             GACHA_SLOT_HIT = 63, GACHA_KNOB_ROLL = 64, GACHA_BALL_OUT = 65, GACHA_BALL_ROLL = 66, GACHA_BALL_OPEN = 67,
             GACHA_BALL_FLASH = 68, GACHA_PRIZE_OPEN = 69, GACHA_PRIZE_COMMON = 70, GACHA_PRIZE_RARE = 71,
             GACHA_PRIZE_S_RARE = 72, GACHA_PRIZE_JACK = 73, GACHA_RESULT = 74, BATTLE_BOOK_OPEN = 75,
             BATTLE_GRID_APP = 76, BATTLE_UNIT_APP = 77, BATTLE_UNIT_MOVE = 78, BATTLE_PHASE_CHANGE = 79,
             BATTLE_TURN_CHANGE = 80, BATTLE_UNIT_DEATH = 81, BATTLE_AVOID = 82, BATTLE_SPELL_01 = 83,
             BATTLE_SPELL_CHARGE_01 = 84, BATTLE_BOM = 85, BATTLE_FLASH_BOM_01 = 86, BATTLE_FLASH_BOM_02 = 87,
             BATTLE_FLASH_STANBY = 88, BATTLE_POISON = 89, BATTLE_CONFUSION = 90, BATTLE_FREEZE = 91,
             BATTLE_ESCAPE = 92, BATTLE_DAMAGE_SLASH_01 = 93, BATTLE_DAMAGE_STRIKE_01 = 94, BATTLE_DAMAGE_SHOT_01 = 95,
             BATTLE_DAMAGE_MAGIC_01 = 96, BATTLE_DAMAGE_SCIENCE_01 = 97, BATTLE_DAMAGE_TRICK_01 = 98,
             BATTLE_SLASH_01 = 99, BATTLE_SLASH_02 = 100, BATTLE_SLASH_03 = 101, BATTLE_STRIKE_01 = 102,
             BATTLE_STRIKE_02 = 103, BATTLE_SHOT_01 = 104, BATTLE_SCIENCE_01 = 105, BATTLE_MAGIC_01 = 106,
             BATTLE_TRICK_01 = 107, BATTLE_E_SHOT_01 = 108, BATTLE_E_SHOT_02 = 109, BATTLE_CHARGE_01 = 110,
             BATTLE_CHARGE_02 = 111, BATTLE_BUFF_UP_01 = 112, BATTLE_BUFF_UP_02 = 113, BATTLE_BUFF_UP_03 = 114,
             BATTLE_BUFF_DOWN_01 = 115, BATTLE_BUFF_DOWN_02 = 116, BATTLE_BUFF_DOWN_03 = 117, BATTLE_WARNING = 118,
             BATTLE_EQUIP = 119, BATTLE_FIRE_01 = 120, BATTLE_FIRE_02 = 121, BATTLE_FIRE_03 = 122, BATTLE_FIRE_04 = 123,
             BATTLE_ICE_01 = 124, BATTLE_ICE_02 = 125, BATTLE_THUNDER_01 = 126, BATTLE_THUNDER_02 = 127,
             BATTLE_EARTH_01 = 128, BATTLE_EXPLOSION_01 = 129, BATTLE_EXPLOSION_02 = 130, BATTLE_EXPLOSION_03 = 131,
             BATTLE_EXPLOSION_04 = 132, BATTLE_EXPLOSION_05 = 133, BATTLE_LASER_01 = 134, BATTLE_LASER_02 = 135,
             BATTLE_HEAL_01 = 136, BATTLE_HEAL_02 = 137, BATTLE_MAIDEN_PIT = 138, BATTLE_JIGEN_HAKURI = 139,
             BATTLE_MONOCHROME_RAY_01 = 140, BATTLE_MONOCHROME_RAY_02 = 141, BATTLE_MONOCHROME_RAY_03 = 142,
             BATTLE_AOARASHI_01 = 143, BATTLE_BLACK_OUT_01 = 144, BATTLE_G_FREE_ZERO = 145,
             BATTLE_MONOCHROME_BIVALENCE = 146, BATTLE_KUROI_HITOMI = 147, BATTLE_POISON_GUS = 148,
             BATTLE_MAMEDENNKYUU = 149, BATTLE_POI = 150, BATTLE_SENPUUKU = 151, BATTLE_MIZU_FUUSEN = 152,
             BATTLE_REI_KUN_DEATH_VOICE = 153, BATTLE_REI_KUN_PUNCH = 154, BATTLE_REI_KUN_PUNCH_VOICE = 155,
             BATTLE_REI_KUN_BEAM = 156, BATTLE_REI_KUN_CHIKIN = 157, BATTLE_REI_KUN_BEAM_VOICE = 158,
             BATTLE_REI_KUN_FLASH = 159, BATTLE_REI_KUN_WINC = 160, BATTLE_REI_KUN_FLASH_VOICE = 161,
             BATTLE_BARRIER_00 = 162)

struct SE_dat_t {
    float vol = 1.0f;
    engine::audio::ClipPtr Clip;  // filled only by Load_SE; playback never reads it
    std::string file_name;
    bool Play_flag = false;
};

// What the battle's sound list needs of one unit that will appear.
struct UnitSounds {
    std::vector<Spell_State::SPELL_KND> ALL_Spell_list;
    CHAR_DATA_battle::UNIT_KND App_knd = CHAR_DATA_battle::UNIT_KND::None;
};

inline base::ordered_map<SE_KND, SE_dat_t> SE_dat;
inline std::vector<engine::Ref<engine::Object>> SE_list;
inline engine::Ref<engine::Object> SE_list_obj;
inline float SE_interval = 0.0f;

// Fills the table once; a second call changes nothing.
void Setup_SEdat();
// vol -1: the kind's table volume. Heard at vol times the player's effect volume.
void Start_SE(SE_KND se_knd, float vol = -1.0f, float pitch = 1.0f);
void Stop_ALL_SE();
// "Sound/SE/{0}.mp3"
std::string address(SE_KND knd);
// The two title sounds come with the app, not from the asset store.
bool built_in(SE_KND knd);

std::vector<std::string> Get_SE_path_COMMON();
std::vector<std::string> Get_SE_path_CAFE();
std::vector<std::string> Get_SE_path_BATTLE(const std::vector<UnitSounds>& Unit_state_list);
std::vector<std::string> Get_SE_path_STORY();
std::vector<std::string> Get_SE_path_GACHA();
std::vector<std::string> Get_SE_path_ASSEM();
std::vector<std::string> Get_SE_path_SHOP();
std::vector<std::string> Get_SE_path_AD();
std::vector<std::string> Get_SE_path_CONFIG();

void Load_SE(SE_KND knd);
void UnLoad_SE(SE_KND knd);
void Load_Common_SE();

// The per-frame part: sweeps finished sounds and clears the flags. On the start-up object.
class Service : public engine::Component {
public:
    engine::Ref<engine::Object> SERI_SE_list_obj;
    void awake() override;
    void update() override;
};

// A sound object's source.
class Source : public engine::Component {
public:
    engine::audio::EffectId id = 0;
    bool playing() const { return id != 0 && engine::audio::effect_playing(id); }
    void stop() {
        if (id) engine::audio::stop_effect(id);
        id = 0;
    }
};

}  // namespace SE_control
