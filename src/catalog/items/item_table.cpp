// The item table: currencies, tickets, cards, discs and spell-upgrade memories.
#include <array>

#include "catalog/items/item_rows.h"

namespace ITEM_DATA::tables {

namespace {

// Short names for the two categories the rows below repeat; a row that names no category stays in
// ITEM, the default of ItemRow.
constexpr auto SPECIAL = ITEM_CATEGORY::SPECIAL;
constexpr auto SPELL_UPGRADE = ITEM_CATEGORY::SPELL_UPGRADE;

// Indexed by rank - 1, for text the player reads; picture names take the ordinary digit from
// std::to_string instead. With three entries, a fourth rank would read past the end.
const std::array<const char*, 3> FULL_WIDTH_DIGIT = {"１", "２", "３"};

// Café extensions: three axes of five levels, each level with its own second line.
void add_cafe_extensions(std::vector<ItemRow>& rows) {
    // What differs between the axes. The kind of level 1 is enough to reach the other four by
    // addition, and second_lines is indexed by the same zero-based level.
    struct Axis {
        ITEM_KND first;
        const char* word;
        const char* first_line;
        std::array<const char*, 5> second_lines;
    };
    // The doubled braces are needed because std::array wraps a plain array: the outer pair opens
    // the wrapper, the inner one its elements. The order of the axes decides only the order of the
    // rows, since each axis carries its own first kind.
    const std::array<Axis, 3> axes = {{
        {ITEM_KND::CAFE_EXTEND_X_01,
         "横",
         "カフェの土地を横方向に１列分拡張する",
         {"広いのは良いことだ", "大きいのは良いことだ", "でっかいのは良いことだ", "広めなのは良いことだ",
          "なにはともあれ良いことだ"}},
        {ITEM_KND::CAFE_EXTEND_Y_01,
         "縦",
         "カフェの土地を縦方向に１列分拡張する",
         {"長いのは良いことだ", "のびやかなのは良いことだ", "のびのびなのは良いことだ", "長めなのは良いことだ",
          "とにかく良いことだ"}},
        {ITEM_KND::CAFE_EXTEND_Z_01,
         "高さ",
         "カフェの高さを１列分拡張する",
         {"高いのは良いことだ", "のっぽなのは良いことだ", "おっきいのは良いことだ", "車高制限は良いことだ",
          "あー、とにかく良いことだ"}},
    }};
    for (const auto& axis : axes) {
        // level runs from 0 to 4 as an offset, while the name shows level + 1. On the Y axis level
        // 2 gives kind 8 + 2 = 10, CAFE_EXTEND_Y_03, named "カフェ拡張(縦) Lv.03". The "Lv.0" prefix
        // suits single digits only.
        for (int level = 0; level < 5; ++level) {
            // Designated initialisers must follow the field order of ItemRow, and a field left out
            // keeps its default, here Icon_scale. The std::string around the first piece is
            // required, because two plain character pointers cannot be joined with +. All fifteen
            // rows share one picture, can be held once and stay out of the item list.
            rows.push_back({.knd = static_cast<ITEM_KND>(static_cast<int>(axis.first) + level),
                            .name = std::string("カフェ拡張(") + axis.word + ") Lv.0" + std::to_string(level + 1),
                            .file_name = "Cafe_extend_icon",
                            .info_text = std::string(axis.first_line) + "\n" + axis.second_lines[level],
                            .category = SPECIAL,
                            .limit_num = 1,
                            .view_flag = false});
        }
    }
}

// The four kinds are reached as BATTLE_EXP_100 + i, so the amounts must stand in the order of the
// enumeration. The amount is only text in the name here; the row has no numeric field for the
// experience a card gives.
void add_unit_exp_cards(std::vector<ItemRow>& rows) {
    const std::array<const char*, 4> amounts = {"100", "1,000", "5,000", "10,000"};
    for (int i = 0; i < 4; ++i) {
        // Pictures are numbered by position, not by amount: i = 2 gives kind 46 + 2 = 48,
        // BATTLE_EXP_5000, with "5,000" in the name and the picture BATTLE_EXP_02.
        rows.push_back({.knd = static_cast<ITEM_KND>(static_cast<int>(ITEM_KND::BATTLE_EXP_100) + i),
                        .name = std::string("戦闘ユニット経験値カード(") + amounts[i] + ")",
                        .file_name = "BATTLE_EXP_0" + std::to_string(i),
                        .info_text = "戦闘ユニットに経験値を付与するカード",
                        .view_flag = false});
    }
}

// Discs by rank from KY down to D; the six highest ranks have no icon of their own.
void add_discs(std::vector<ItemRow>& rows) {
    // Must match the order of DISC_UP_KY = 50 to DISC_UP_D = 60, since the position in this list
    // is the offset from DISC_UP_KY. These spellings go into the item name and the picture name.
    const std::array<const char*, 11> ranks = {"KY", "XXX", "XX", "X", "SSS", "SS", "S", "A", "B", "C", "D"};
    // The same ranks in full-width letters for the info text. Both lists are read with one index,
    // so a change to one needs the same change at the same place in the other.
    const std::array<const char*, 11> wide = {"ＫＹ", "ＸＸＸ", "ＸＸ", "Ｘ", "ＳＳＳ", "ＳＳ",
                                              "Ｓ",   "Ａ",     "Ｂ",   "Ｃ", "Ｄ"};
    for (int i = 0; i < 11; ++i) {
        // The test i < 6 covers KY, XXX, XX, X, SSS and SS. From S on, the rank becomes part of
        // the picture name: i = 6 gives kind 50 + 6 = 56, DISC_UP_S, with the picture UNIT_DISC_S.
        // The boundary is a position, so a rank inserted before S would have to move it.
        rows.push_back({.knd = static_cast<ITEM_KND>(static_cast<int>(ITEM_KND::DISC_UP_KY) + i),
                        .name = std::string("ユニットDISC[") + ranks[i] + "]",
                        .file_name = i < 6 ? std::string("None") : std::string("UNIT_DISC_") + ranks[i],
                        .info_text = std::string("戦闘ユニットの強化に使用する（") + wide[i] + "ランク用）",
                        .category = SPECIAL,
                        .limit_num = 9999});
    }
}

// Spell-upgrade memories: three ranks for every spell, then three ranks for each attack type.
void add_spell_upgrades(std::vector<ItemRow>& rows) {
    // rank counts from 1 because it appears in the picture name, hence the - 1 for both the digit
    // and the kind: rank 2 gives 70 + 2 - 1 = 71, SU_RANK_02_ALL, with the picture
    // Spell_Upgrade/SU_ALL_02.
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string digit = FULL_WIDTH_DIGIT[rank - 1];
        rows.push_back({.knd = static_cast<ITEM_KND>(static_cast<int>(ITEM_KND::SU_RANK_01_ALL) + rank - 1),
                        .name = "スペル強化メモリー【" + digit + "：全】",
                        .file_name = "Spell_Upgrade/SU_ALL_0" + std::to_string(rank),
                        .info_text = "スペル強化時に消費する。ランク" + digit + "の全てのスペルを強化できる",
                        .category = SPELL_UPGRADE,
                        .limit_num = 99999});
    }
    // member is the spelling used in picture names, word the one shown to the player in the name
    // and the info text.
    struct Type {
        const char* member;
        const char* word;
    };
    // The order must follow the blocks of three in ITEM_KND, from STRIKE at 73 to TRICK at 88.
    // Swapping two entries would still compile, but would put the names and pictures of one attack
    // type on the kinds of the other.
    const std::array<Type, 6> types = {{{"STRIKE", "打撃"},
                                        {"SLASH", "斬撃"},
                                        {"SHOT", "射撃"},
                                        {"MAGIC", "呪文"},
                                        {"SCIENCE", "科学"},
                                        {"TRICK", "奇術"}}};
    for (int t = 0; t < 6; ++t) {
        for (int rank = 1; rank <= 3; ++rank) {
            const std::string digit = FULL_WIDTH_DIGIT[rank - 1];
            // Each type takes three consecutive kinds, so 3 * t picks the block and rank - 1 the
            // place in it. SHOT has t = 2, and rank 2 gives 73 + 6 + 1 = 80, SU_RANK_02_SHOT, with
            // "２：射撃" in the name and the picture Spell_Upgrade/SU_SHOT_02. The loops end at 73 +
            // 15 + 2 = 90, SU_RANK_03_TRICK.
            rows.push_back(
                {.knd = static_cast<ITEM_KND>(static_cast<int>(ITEM_KND::SU_RANK_01_STRIKE) + 3 * t + rank - 1),
                 .name = "スペル強化メモリー【" + digit + "：" + types[t].word + "】",
                 .file_name = std::string("Spell_Upgrade/SU_") + types[t].member + "_0" + std::to_string(rank),
                 .info_text =
                     "スペル強化時に消費する。ランク" + digit + "の" + types[t].word + "系統スペルを強化できる",
                 .category = SPELL_UPGRADE,
                 .limit_num = 99999});
        }
    }
}

// Gems, the pass, the first gacha tickets and the staff level-cap card.
std::vector<ItemRow> currencies_and_tickets() {
    using enum ITEM_KND;
    // Fields left out fall back to ItemRow: the rare ticket shows the default info text, and the
    // three tickets keep the cap of 999 and stay visible in the item list.
    return {
        {.knd = GEM_STONE,
         .name = "墨石",
         .file_name = "Gem",
         .info_text =
             "とあるものを結晶化させたもの。\nなんか色んな事に使えるらしいが\n貴重なものでなかなか手に入らないらしい",
         .category = SPECIAL,
         .limit_num = 10000,
         .view_flag = false},
        {.knd = VIP_PASS,
         .file_name = "None",
         .info_text = "特別な存在にのみ与えられるゴージャスなアレ",
         .category = SPECIAL,
         .view_flag = false},
        {.knd = GACHA_TICKET_NORMAL,
         .name = "ガチャチケット[通常]",
         .file_name = "None",
         .info_text = "ガチャ[通常]を１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_RARE, .name = "ガチャチケット[レア]", .file_name = "None", .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_CAFE_ALPHA,
         .name = "店員ガチャチケット[α版]",
         .file_name = "Ticket_CAFE_ALPHA",
         .info_text = "α版カフェ店員ガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = WORKER_LVUP,
         .name = "店員レベル上限ＵＰ",
         .file_name = "None",
         .info_text = "ユニットをＸＸＸランクからＫＹランクになる",
         .view_flag = false},
    };
}

// Cooking time cards, staff experience cards, café and fighting money, and the cores.
std::vector<ItemRow> cards_and_money() {
    using enum ITEM_KND;
    // The two running balances, CAFE_MONEY and BATTLE_MONEY, have a cap of 99,999,999. The
    // fixed-amount kinds beside them are counted as separate items with lower caps: 999 by default
    // for the café ones, 9999 for the fighting ones. All of these money rows are hidden from the
    // item list, while the time cards, staff experience cards and cores stay visible.
    return {
        {.knd = TIME_CUT_5M,
         .name = "調理短縮カード(5分)",
         .file_name = "Cook_time_cut_5M",
         .info_text = "調理時間を５分短縮するカード"},
        {.knd = TIME_CUT_30M,
         .name = "調理短縮カード(30分)",
         .file_name = "Cook_time_cut_30M",
         .info_text = "調理時間を３０分短縮するカード"},
        {.knd = TIME_CUT_1H,
         .name = "調理短縮カード(1時間)",
         .file_name = "Cook_time_cut_1H",
         .info_text = "調理時間を１時間短縮するカード"},
        {.knd = TIME_CUT_3H,
         .name = "調理短縮カード(3時間)",
         .file_name = "Cook_time_cut_3H",
         .info_text = "調理時間を３時間短縮するカード"},
        {.knd = TIME_CUT_5H,
         .name = "調理短縮カード(5時間)",
         .file_name = "Cook_time_cut_5H",
         .info_text = "調理時間を５時間短縮するカード"},
        {.knd = TIME_CUT_10H,
         .name = "調理短縮カード(10時間)",
         .file_name = "Cook_time_cut_10H",
         .info_text = "調理時間を１０時間短縮するカード"},
        {.knd = TIME_CUT_24H,
         .name = "調理短縮カード(24時間)",
         .file_name = "Cook_time_cut_24H",
         .info_text = "調理時間を２４時間短縮するカード"},
        {.knd = TIME_CUT_ALL,
         .name = "調理短縮カード(即)",
         .file_name = "Cook_time_cut_ALL",
         .info_text = "調理を即座に完了するカード"},
        {.knd = CAFE_EXP_00,
         .name = "カフェ店員の経験値カード(極小)",
         .file_name = "CAFE_EXP_00",
         .info_text = "カフェ店員が経験値をちょっとだけ得る",
         .Icon_scale = 0.35f},
        {.knd = CAFE_EXP_01,
         .name = "カフェ店員の経験値カード(小)",
         .file_name = "CAFE_EXP_01",
         .info_text = "カフェ店員が経験値を少しだけ得る",
         .Icon_scale = 0.35f},
        {.knd = CAFE_EXP_02,
         .name = "カフェ店員の経験値カード(中)",
         .file_name = "CAFE_EXP_02",
         .info_text = "カフェ店員が経験値をそれなりに得る",
         .Icon_scale = 0.35f},
        {.knd = CAFE_EXP_03,
         .name = "カフェ店員の経験値カード(大)",
         .file_name = "CAFE_EXP_03",
         .info_text = "カフェ店員が経験値をけっこう得る",
         .Icon_scale = 0.35f},
        {.knd = CAFE_MONEY,
         .name = "お金",
         .file_name = "C_Money",
         .info_text = "あるとうれしい",
         .limit_num = 99999999,
         .view_flag = false},
        {.knd = CAFE_MONEY_1000,
         .name = "カフェお金(1,000)",
         .file_name = "CAFE_MONEY_1000",
         .info_text = "お金！",
         .Icon_scale = 1.25f,
         .view_flag = false},
        {.knd = CAFE_MONEY_10000,
         .name = "カフェお金(10,000)",
         .file_name = "CAFE_MONEY_10000",
         .info_text = "お金！お金！！",
         .Icon_scale = 1.25f,
         .view_flag = false},
        {.knd = CAFE_MONEY_30000,
         .name = "カフェお金(30,000)",
         .file_name = "CAFE_MONEY_30000",
         .info_text = "お金っ！　お金っ！！　お金っ！！！",
         .Icon_scale = 1.25f,
         .view_flag = false},
        {.knd = CAFE_MONEY_50000,
         .name = "カフェお金(50,000)",
         .file_name = "CAFE_MONEY_50000",
         .info_text = "ひゃぁ～～金だぁぁ！！！　うっひゃひひゃっひゃひゃひゃ",
         .Icon_scale = 1.25f,
         .view_flag = false},
        {.knd = BATTLE_MONEY,
         .name = "ふぁいとまねー",
         .file_name = "B_MONEY",
         .info_text = "戦闘で手に入るマニー",
         .category = SPECIAL,
         .limit_num = 99999999,
         .view_flag = false},
        {.knd = BATTLE_MONEY_1000,
         .name = "ふぁいとまねー1000",
         .file_name = "B_MONEY",
         .info_text = "かーねー",
         .category = SPECIAL,
         .limit_num = 9999,
         .view_flag = false},
        {.knd = BATTLE_MONEY_10000,
         .name = "ふぁいとまねー",
         .file_name = "B_MONEY",
         .info_text = "かねかねかねかねー",
         .category = SPECIAL,
         .limit_num = 9999,
         .view_flag = false},
        {.knd = BATTLE_MONEY_30000,
         .name = "ふぁいとまねー",
         .file_name = "B_MONEY",
         .info_text = "ぎにゃぁぁぁかねだぁぁぁげぎゃぎゃぎゃぎゃがががが",
         .category = SPECIAL,
         .limit_num = 9999,
         .view_flag = false},
        {.knd = BATTLE_MONEY_50000,
         .name = "ふぁいとまねー",
         .file_name = "B_MONEY",
         .info_text = "お金お金と、はしたないですよ",
         .category = SPECIAL,
         .limit_num = 9999,
         .view_flag = false},
        {.knd = ZBC_B,
         .name = "ＺＢＣ(黒)",
         .file_name = "ZBC_B",
         .info_text = "ユニットを構成する中枢部分、複数のコアを合わせることでユニットの特性を顕現させる"},
        {.knd = ZBC_R,
         .name = "ＺＢＣ(赤)",
         .file_name = "ZBC_R",
         .info_text = "ユニットを構成する中枢部分、複数のコアを合わせることでユニットの特性を顕現させる。黒"
                      "より珍しい特性が出やすい"},
    };
}

// The stamina battery, later gacha tickets, the skip ticket and ad power.
std::vector<ItemRow> batteries_tickets_and_power() {
    using enum ITEM_KND;
    // Each row names its kind outright, so the order here is free and the numbers may jump, as
    // they do from 69 to 91 for the last ticket.
    return {
        {.knd = STAMINU_50,
         .name = "墨電池[50]",
         .file_name = "Stamina_50",
         .info_text = "スタミナを５０回復する、スタミナ回復画面で使用できる",
         .category = SPECIAL,
         .limit_num = 99},
        {.knd = GACHA_TICKET_UNIT_BETA,
         .name = "戦闘ユニットガチャチケット[β版]",
         .file_name = "Ticket_UNIT_BETA",
         .info_text = "β版戦闘ユニットガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = STAGE_SKIP_TICKET,
         .name = "ステージスキップチケット",
         .file_name = "Stage_Skip_Ticket",
         .info_text = "ミッションを全てクリアしているステージをスキップして報酬だけ入手できる",
         .category = SPECIAL},
        {.knd = AD_POWER,
         .name = "広告パワー",
         .file_name = "AD_POWER",
         .info_text = "広告を見た者のみに与えられる奇跡的な力、その力は１つで大国の軍事力に匹敵"
                      "すると言われており、制作者には雀の涙ほどのお金が入る",
         .limit_num = 10000},
        {.knd = GACHA_TICKET_UNIT_SUIKAN_08,
         .name = "翠環８周年チケット[戦闘ユニット]",
         .file_name = "Ticket_UNIT_SUIKAN_08",
         .info_text = "翠環８周年ガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_WORKER_SUIKAN_08,
         .name = "翠環８周年チケット[カフェ店員]",
         .file_name = "Ticket_WORKER_SUIKAN_08",
         .info_text = "翠環８周年ガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_WORKER_XMAS,
         .name = "クリスマスチケット[カフェ店員]",
         .file_name = "Ticket_WORKER_XMAS",
         .info_text = "クリスマスガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_UNIT_XMAS,
         .name = "クリスマスチケット[戦闘ユニット]",
         .file_name = "Ticket_UNIT_XMAS",
         .info_text = "クリスマスガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_UNIT_SHOUGATSU_2022,
         .name = "お年玉袋【2022】",
         .file_name = "Ticket_UNIT_SHOUGATSU_2022",
         .info_text = "おみくじガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
        {.knd = GACHA_TICKET_UNIT_MELON,
         .name = "メロンガチャ",
         .file_name = "Ticket_UNIT_MELON",
         .info_text = "メロンガチャなどを１回引けるチケット",
         .Icon_scale = 1.9f},
    };
}

}  // namespace

// Yields 91 rows, one for each kind except None: 6 + 15 + 24 + 4 + 11 + 10 + 21. A new kind needs
// its row in one of these groups. Rows come out by group rather than by number, starting 1, 2, 18,
// so a row's position must not be taken for its kind. The vector is built anew on each call and
// belongs to the caller.
std::vector<ItemRow> item_rows() {
    std::vector<ItemRow> rows = currencies_and_tickets();
    add_cafe_extensions(rows);
    // The temporary vector lives until the loop ends, and binding by non-const reference lets
    // std::move take over the strings of each row instead of copying them.
    for (auto& row : cards_and_money()) rows.push_back(std::move(row));
    add_unit_exp_cards(rows);
    add_discs(rows);
    for (auto& row : batteries_tickets_and_power()) rows.push_back(std::move(row));
    add_spell_upgrades(rows);
    return rows;
}

}  // namespace ITEM_DATA::tables
