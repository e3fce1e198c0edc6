// Japanese labels of the unit enumerations.
#include "catalog/units/unit_labels.h"

namespace CHAR_DATA_battle {

// The switch goes by enumerator, not by number, so reordering ROLE_KND cannot shift a label onto
// another role. Because of the default branch, a new enumerator compiles without a label and
// simply yields nullopt until it gets a case here.
std::optional<std::string> ROLE_NAME(ROLE_KND knd) {
    switch (knd) {
        // Both player record layouts start with ATTACKER, so a new unit shows this label until its
        // role is changed.
        case ROLE_KND::ATTACKER: return "アタッカー";
        case ROLE_KND::SHOOTER: return "シューター";
        case ROLE_KND::COMMANDER: return "コマンダー";
        case ROLE_KND::BLOCKER: return "ブロッカー";
        case ROLE_KND::HEALER: return "ヒーラー";
        case ROLE_KND::BUFFER: return "バッファー";
        case ROLE_KND::DEBUFFER: return "デバッファー";
        case ROLE_KND::GRAPPLER: return "グラップラー";
        default: return std::nullopt;
    }
}

// The result owns its text: the literal is copied into a std::string inside the optional, so a
// caller may keep or change it without touching the table.
std::optional<std::string> OPUS_NAME(OPUS_KND knd) {
    switch (knd) {
        case OPUS_KND::ZURU: return "翠環カフェ";
        case OPUS_KND::QZ: return "翠環 霞巡譚";
        case OPUS_KND::TKV: return "翠環 月鎖譜";
        case OPUS_KND::WJU: return "翠環 風織録";
        case OPUS_KND::GuLaT: return "翠環 星槌記";
        default: return std::nullopt;
    }
}

// The strings hold encoded bytes, not characters. In UTF-8, 神 has a size() of 3 and 妖怪 of 6, so
// code that cuts or pads a label must not count by size().
std::optional<std::string> RACE_NAME(RACE_KND knd) {
    switch (knd) {
        case RACE_KND::HUMAN: return "ヒト";
        case RACE_KND::DEMI_HUMAN: return "亜人";
        case RACE_KND::YOUKAI: return "妖怪";
        case RACE_KND::HORROR: return "ホラー";
        case RACE_KND::FAIRY: return "妖精";
        case RACE_KND::BEAST: return "動物";
        case RACE_KND::GOD: return "神";
        case RACE_KND::MACHINE: return "機械";
        // XENO has a real label made of question marks. The optional is filled, unlike the nullopt
        // of None, so a screen shows ？？？ here and not empty text.
        case RACE_KND::XENO: return "？？？";
        default: return std::nullopt;
    }
}

// The labels in this table are all different, so a shown text points to exactly one nature. Keep
// that when adding a case, as several are close, such as 素朴 and 素直 or 強情 and 強気.
std::optional<std::string> NATURE_NAME(NATURE_KND knd) {
    switch (knd) {
        case NATURE_KND::NORMAL: return "素朴";
        case NATURE_KND::BRAVE: return "勇敢";
        case NATURE_KND::BOLD: return "図太い";
        case NATURE_KND::STURDY: return "屈強";
        case NATURE_KND::CALM: return "温和";
        case NATURE_KND::HONESTY: return "誠実";
        case NATURE_KND::LIGHT: return "淡白";
        case NATURE_KND::OBSESSITON: return "強情";
        case NATURE_KND::ARROGANCE: return "傲慢";
        case NATURE_KND::DOCILE: return "素直";
        case NATURE_KND::TALKER: return "多弁";
        case NATURE_KND::HARDY: return "頑張り屋";
        case NATURE_KND::JOLLY: return "陽気";
        case NATURE_KND::DARK: return "根暗";
        case NATURE_KND::LOOSE: return "ちゃらんぽらん";
        case NATURE_KND::SOLID: return "堅実";
        case NATURE_KND::STRONG: return "強気";
        case NATURE_KND::SERIOUS: return "真面目";
        case NATURE_KND::RECKLESS: return "無鉄砲";
        case NATURE_KND::NAIVE: return "無垢";
        case NATURE_KND::COLD: return "冷徹";
        case NATURE_KND::MEAN: return "意地悪";
        case NATURE_KND::TIMID: return "臆病";
        case NATURE_KND::MADEST: return "控え目";
        case NATURE_KND::CAREFUL: return "慎重";
        case NATURE_KND::NAUGHTY: return "やんちゃ";
        case NATURE_KND::LAX: return "能天気";
        case NATURE_KND::WISE: return "賢明";
        case NATURE_KND::SASSY: return "生意気";
        case NATURE_KND::OPTIMISTIC: return "楽観的";
        case NATURE_KND::DELICATE: return "繊細";
        case NATURE_KND::COOL: return "冷静";
        case NATURE_KND::VULGAR: return "陰険";
        case NATURE_KND::SHY: return "シャイ";
        case NATURE_KND::MYPACE: return "マイペース";
        case NATURE_KND::QUIRKY: return "気まぐれ";
        case NATURE_KND::TROUBLE: return "面倒";
        case NATURE_KND::AMBIGUOUS: return "曖昧";
        case NATURE_KND::MUSCLE: return "脳筋";
        case NATURE_KND::GENIUS: return "天才";
        case NATURE_KND::IRON: return "鉄仮面";
        case NATURE_KND::BAKA: return "バカ";
        case NATURE_KND::HASTY: return "せっかち";
        case NATURE_KND::CHALLENGER: return "挑戦者";
        case NATURE_KND::ADVENTURER: return "冒険者";
        default: return std::nullopt;
    }
}

// Test the result before reading it: value() on an empty optional throws std::bad_optional_access,
// and dereferencing one is undefined behaviour.
std::optional<std::string> POSITION_NAME(POSITION_KND knd) {
    switch (knd) {
        case POSITION_KND::RANDUM: return "ランダム";
        case POSITION_KND::FRONT: return "前衛";
        case POSITION_KND::MIDDLE: return "中衛";
        case POSITION_KND::BACK: return "後衛";
        default: return std::nullopt;
    }
}

}  // namespace CHAR_DATA_battle
