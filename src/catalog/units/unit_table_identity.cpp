// Unit master table: names, rank, cost table, race, works and base stats.
#include "catalog/units/unit_table_rows.h"

namespace CHAR_DATA_battle::table {

// Fills the naming and combat half of the unit table in two passes over local lists: first the
// names, then rank, cost table, race, works and base stats. Both passes look a record up by its
// kind through rec and write into it in place, so the table passed in is the only result. The
// names pass handles one kind per row, while the stats pass spreads one row over a span of kinds
// through for_span. The passes write different fields, so neither needs the other's result. Works
// are appended while the other values replace what was there, so a second call on the same table
// would repeat them.
void write_identity(detail::UnitTable& t) {
    // None and Test keep the names of a new record.
    const NameRow names[] = {
        {.knd = K::RURIRUZA_ZE, .jp = "鳳聯 藪雨【霞】", .file = "Ruriruza_ZE"},
        {.knd = K::TSUBAKURA_QZ, .jp = "燕楽 玄鳥【霞】", .file = "Tsubakura_QZ"},
        {.knd = K::KUROHEBI_QZ, .jp = "烏蛇【霞】", .file = "Kurohebi_QZ"},
        {.knd = K::AOJI_QZ, .jp = "鵐 za【霞】", .file = "Aoji_QZ"},
        {.knd = K::NISE_TSUBAKURA_QZ, .jp = "燕楽 玄鳥？【霞】", .file = "NISE_Tsubakura_QZ"},
        {.knd = K::HOOAKA_QZ, .jp = "鵐 頬赤【霞】", .file = "Hooaka_QZ"},
        {.knd = K::KUROJI_QZ, .jp = "鵐 黒巫鳥【霞】", .file = "Kuroji_QZ"},
        {.knd = K::CLAUSE_QZ, .jp = "(前略)クラウゼ(後略)【霞】", .file = "Clause_QZ"},
        {.knd = K::TSURUBAMI_QZ, .jp = "闡裡 鶴喰【霞】", .file = "Tsurubami_QZ"},
        {.knd = K::SLASH_R_02, .jp = "因果を断つ鋼[炎]", .file = "Slash_R_02"},
        {.knd = K::SLASH_Y_02, .jp = "因果を断つ鋼[雷]", .file = "Slash_Y_02"},
        {.knd = K::SLASH_N_02, .jp = "因果を断つ鋼[无]", .file = "Slash_N_02"},
        {.knd = K::STRIKE_C_01, .jp = "封印の鎚[青]", .file = "Strike_C_01"},
        {.knd = K::STRIKE_B_01, .jp = "封印の鎚[茶]", .file = "Strike_B_01"},
        {.knd = K::STRIKE_D_01, .jp = "封印の鎚[黒]", .file = "Strike_D_01"},
        {.knd = K::STRIKE_N_01, .jp = "封印の鎚[無]", .file = "Strike_N_01"},
        {.knd = K::STRIKE_P_02, .jp = "緊縛の鉄鎚[幻]", .file = "Strike_P_02"},
        {.knd = K::SHOT_Y_01, .jp = "反目の弾丸[黄]", .file = "Shot_Y_01"},
        {.knd = K::SHOT_B_02, .jp = "確執の凶弾[土]", .file = "Shot_B_02"},
        {.knd = K::SHOT_G_02, .jp = "確執の凶弾[風]", .file = "Shot_G_02"},
        {.knd = K::SHOT_W_02, .jp = "確執の凶弾[光]", .file = "Shot_W_02"},
        {.knd = K::MAGIC_R_02, .jp = "追憶の杖[炎]", .file = "Magic_R_01"},
        {.knd = K::SCIENCE_G_01, .jp = "偽りの秘薬[緑]", .file = "Science_G_01"},
        {.knd = K::SCIENCE_P_01, .jp = "偽りの秘薬[紫]", .file = "Science_P_01"},
        {.knd = K::SCIENCE_W_01, .jp = "偽りの秘薬[白]", .file = "Science_W_01"},
        {.knd = K::SCIENCE_C_02, .jp = "欺瞞の腕[水]", .file = "Science_C_02"},
        {.knd = K::SCIENCE_D_02, .jp = "欺瞞の腕[闇]", .file = "Science_D_02"},
        {.knd = K::YOUSEI_SLASH, .jp = "よーせい（剣）", .file = "Yousei_slash"},
        {.knd = K::YOUSEI_SHOT, .jp = "よーせい（銃）", .file = "Yousei_shot"},
        {.knd = K::YOUSEI_MAGIC, .jp = "よーせい（魔法）", .file = "Yousei_magic"},
        {.knd = K::YOUSEI_MONO, .jp = "よーせい（モノクロ）", .file = "Yousei_mono"},
        {.knd = K::YOUSEI_SHIKI_SLASH, .jp = "式神よーせい（剣）", .file = "Yousei_Shiki_slash"},
        {.knd = K::YOUSEI_SHIKI_SHOT, .jp = "式神よーせい（銃）", .file = "Yousei_Shiki_shot"},
        {.knd = K::YOUSEI_SHIKI_MAGIC, .jp = "式神よーせい（魔法）", .file = "Yousei_Shiki_magic"},
        {.knd = K::YOUSEI_SHIKI_MONO, .jp = "式神よーせい（モノクロ）", .file = "Yousei_Shiki_mono"},
        {.knd = K::YOUSEI_BIG_SLASH, .jp = "大よーせい（剣）", .file = "Yousei_Big_slash"},
        {.knd = K::YOUSEI_BIG_MAGIC, .jp = "大よーせい（魔法）", .file = "Yousei_Big_magic"},
        {.knd = K::YOUSEI_BIG_SHOT, .jp = "大よーせい（銃）", .file = "Yousei_Big_shot"},
        {.knd = K::YOUSEI_BIG_MONO, .jp = "大よーせい（モノクロ）", .file = "Yousei_Big_mono"},
        {.knd = K::YUUREI_R, .jp = "ゆーれい[めらめら]", .file = "Yuurei_R"},
        {.knd = K::YUUREI_C, .jp = "ゆーれい[ひえひえ]", .file = "Yuurei_C"},
        {.knd = K::YUUREI_Y, .jp = "ゆーれい[びりびり]", .file = "Yuurei_Y"},
        {.knd = K::YUUREI_B, .jp = "ゆーれい[とげとげ]", .file = "Yuurei_B"},
        {.knd = K::YUUREI_G, .jp = "ゆーれい[くるくる]", .file = "Yuurei_G"},
        {.knd = K::YUUREI_W, .jp = "ゆーれい[きらきら]", .file = "Yuurei_W"},
        {.knd = K::YUUREI_D, .jp = "ゆーれい[じめじめ]", .file = "Yuurei_D"},
        {.knd = K::YUUREI_P, .jp = "ゆーれい[どろどろ]", .file = "Yuurei_P"},
        {.knd = K::YUUREI_N, .jp = "ゆーれい[すけすけ]", .file = "Yuurei_N"},
        {.knd = K::YUUREI_GOLD, .jp = "ゴールデンゆーれい", .file = "Yuurei_Gold"},
        {.knd = K::YUUREI_METAL, .jp = "メタルゆーれい", .file = "Yuurei_Metal"},
        {.knd = K::TRI_ELEMENT, .jp = "トライエレメント", .file = "Tri_Element"},
        {.knd = K::LARGE_INK_CORE, .jp = "ラージインクコア", .file = "Large_ink_core"},
        {.knd = K::INK_BIRD, .jp = "インクバード", .file = "Ink_bird"},
        {.knd = K::REI_KUN, .jp = "レイくん", .file = "Rei_Kun"},
        {.knd = K::YABUSAME_COOKING, .jp = "鳳聯 藪雨【調理フォーム】", .file = "Yabusame_COOKING"},
        {.knd = K::TSUBAKURA_WAITER, .jp = "燕楽 玄鳥【給仕フォーム】", .file = "Tsubakura_WAITER"},
        {.knd = K::CLAUSE_XMAS, .jp = "サンタクラウゼ", .file = "Clause_Xmas", .en = "Santa_Clause"},
        {.knd = K::YUUREI_XMAS, .jp = "ゆーれい【X'mas】", .file = "Yuurei_Xmas"},
        {.knd = K::TENKAI_MELON, .jp = "てんかい【メロン】", .file = "Tenkai_MELON"},
    };
    // Each row names a single kind, so variants that share their stats further down still need a
    // row of their own here. SLASH_Y_02, for example, has its own names but takes its stats from
    // the row that runs from SLASH_R_02 to SLASH_N_02. No kind occurs twice, so the order of the
    // rows does not matter; with a duplicate the later row would win, because all three names are
    // overwritten.
    for (const auto& row : names) {
        // The record is found by kind and not by position in the list, so rows can be moved or
        // inserted freely. The reference matters: a plain auto would copy the record and the names
        // would be lost at the end of the iteration.
        auto& r = rec(t, row.knd);
        // There is no fallback for the Japanese name, so a new row has to supply one. Variants of
        // one unit can differ in the bracketed part alone, as SLASH_R_02 and SLASH_Y_02 do, so the
        // brackets are needed to tell them apart.
        r.root_name_jp = row.jp;
        // The file name comes from its own column and is not derived from the kind, so renaming an
        // enumerator leaves it unchanged. Letter case is part of the value: NISE_TSUBAKURA_QZ maps
        // to "NISE_Tsubakura_QZ". A change here also changes the English name of a row that sets
        // no en.
        r.file_name = row.file;
        // A row without en has a null pointer there and reuses its file name, underscores
        // included. RURIRUZA_ZE therefore gets "Ruriruza_ZE" for both fields, while CLAUSE_XMAS
        // keeps the file name "Clause_Xmas" but gets the English name "Santa_Clause". The test is
        // for null and not for empty text, so an empty en would be stored as an empty name.
        r.root_name_en = row.en ? row.en : row.file;
    }

    // Rows with equal values are joined. Test keeps a new record's values; None writes them again but MOV 3.
    // CLAUSE_XMAS's AVD and LUK and TENKAI_MELON's CRI are the floats just below 0.6, 0.7 and 1.6.
    const StatsRow stats[] = {
        {.kinds = {K::None}, .mov = 3},
        {.kinds = {K::RURIRUZA_ZE}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2460, .mp = 1250, .atk = 460, .s_atk = 485, .def = 640, .s_def = 615, .spd = 405, .cri = 3.3f, .avd = 3.5f, .luk = 6.4f, .mov = 2},
        {.kinds = {K::TSUBAKURA_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 1700, .mp = 1100, .atk = 755, .s_atk = 655, .def = 425, .s_def = 450, .spd = 775, .cri = 6.0f, .avd = 7.0f, .luk = 5.0f, .mov = 4},
        {.kinds = {K::KUROHEBI_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::GuLaT}, .hp = 2280, .mp = 1060, .atk = 650, .s_atk = 420, .def = 560, .s_def = 555, .spd = 595, .cri = 7.1f, .avd = 6.4f, .luk = 2.5f, .mov = 3},
        {.kinds = {K::AOJI_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::GuLaT}, .hp = 1920, .mp = 1360, .atk = 290, .s_atk = 620, .def = 475, .s_def = 575, .spd = 380, .cri = 4.0f, .avd = 3.0f, .luk = 2.0f, .mov = 2},
        {.kinds = {K::NISE_TSUBAKURA_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ}, .hp = 2100, .mp = 1080, .atk = 640, .s_atk = 535, .def = 490, .s_def = 490, .spd = 665, .cri = 3.0f, .avd = 6.0f, .luk = 4.0f, .mov = 4},
        {.kinds = {K::HOOAKA_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::GuLaT}, .hp = 1880, .mp = 1330, .atk = 265, .s_atk = 735, .def = 445, .s_def = 455, .spd = 215, .cri = 4.0f, .avd = 4.2f, .luk = 7.2f, .mov = 2},
        {.kinds = {K::KUROJI_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2100, .mp = 1180, .atk = 560, .s_atk = 560, .def = 445, .s_def = 440, .spd = 600, .cri = 2.6f, .avd = 4.0f, .luk = 6.0f, .mov = 3},
        {.kinds = {K::CLAUSE_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::GuLaT}, .hp = 2600, .mp = 970, .atk = 325, .s_atk = 390, .def = 575, .s_def = 585, .spd = 150, .cri = 1.0f, .avd = 1.0f, .luk = 1.0f, .mov = 2},
        {.kinds = {K::TSURUBAMI_QZ}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::QZ, O::GuLaT}, .hp = 2100, .mp = 1130, .atk = 520, .s_atk = 545, .def = 450, .s_def = 445, .spd = 645, .cri = 7.3f, .avd = 5.7f, .luk = 8.5f, .mov = 4},
        {.kinds = {K::SLASH_R_02, K::SLASH_N_02}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 2740, .mp = 970, .atk = 660, .s_atk = 490, .def = 685, .s_def = 510, .spd = 410, .cri = 5.0f, .avd = 4.1f, .luk = 5.2f, .mov = 2},
        {.kinds = {K::STRIKE_C_01, K::STRIKE_N_01}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 2420, .mp = 1350, .atk = 700, .s_atk = 520, .def = 490, .s_def = 485, .spd = 480, .cri = 6.8f, .avd = 4.1f, .luk = 4.8f, .mov = 3},
        {.kinds = {K::STRIKE_P_02}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 2360, .mp = 1310, .atk = 705, .s_atk = 475, .def = 455, .s_def = 465, .spd = 420, .cri = 6.9f, .avd = 5.1f, .luk = 6.1f, .mov = 3},
        {.kinds = {K::SHOT_Y_01}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 1980, .mp = 1130, .atk = 635, .s_atk = 575, .def = 515, .s_def = 520, .spd = 710, .cri = 6.8f, .avd = 3.5f, .luk = 5.2f, .mov = 3},
        {.kinds = {K::SHOT_B_02, K::SHOT_W_02}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 1980, .mp = 1130, .atk = 640, .s_atk = 530, .def = 485, .s_def = 520, .spd = 705, .cri = 6.9f, .avd = 4.1f, .luk = 6.0f, .mov = 3},
        {.kinds = {K::MAGIC_R_02}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 1780, .mp = 1330, .atk = 310, .s_atk = 680, .def = 410, .s_def = 445, .spd = 230, .cri = 2.6f, .avd = 2.5f, .luk = 3.0f, .mov = 2},
        {.kinds = {K::SCIENCE_G_01, K::SCIENCE_W_01}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 2680, .mp = 1270, .atk = 640, .s_atk = 445, .def = 655, .s_def = 660, .spd = 345, .cri = 5.7f, .avd = 3.8f, .luk = 2.9f, .mov = 2},
        {.kinds = {K::SCIENCE_C_02, K::SCIENCE_D_02}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::XENO, .opus = {O::ZURU}, .hp = 2680, .mp = 1220, .atk = 645, .s_atk = 400, .def = 650, .s_def = 665, .spd = 335, .cri = 5.8f, .avd = 4.7f, .luk = 3.8f, .mov = 2},
        {.kinds = {K::YOUSEI_SLASH}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2460, .mp = 1030, .atk = 485, .s_atk = 475, .def = 650, .s_def = 635, .spd = 450, .cri = 4.6f, .avd = 3.7f, .luk = 6.6f, .mov = 3},
        {.kinds = {K::YOUSEI_SHOT}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2360, .mp = 1310, .atk = 615, .s_atk = 610, .def = 495, .s_def = 525, .spd = 495, .cri = 4.1f, .avd = 3.2f, .luk = 6.0f, .mov = 2},
        {.kinds = {K::YOUSEI_MAGIC}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2320, .mp = 1480, .atk = 310, .s_atk = 705, .def = 505, .s_def = 575, .spd = 420, .cri = 5.3f, .avd = 4.4f, .luk = 7.1f, .mov = 2},
        {.kinds = {K::YOUSEI_MONO}, .rank = R::D, .cost = C::GACHA_D_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2280, .mp = 1310, .atk = 720, .s_atk = 330, .def = 585, .s_def = 540, .spd = 540, .cri = 7.5f, .avd = 6.7f, .luk = 4.7f, .mov = 2},
        {.kinds = {K::YOUSEI_SHIKI_SLASH}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2520, .mp = 990, .atk = 465, .s_atk = 445, .def = 655, .s_def = 645, .spd = 400, .cri = 4.6f, .avd = 3.8f, .luk = 6.4f, .mov = 3},
        {.kinds = {K::YOUSEI_SHIKI_SHOT}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2540, .mp = 1280, .atk = 600, .s_atk = 625, .def = 485, .s_def = 515, .spd = 455, .cri = 3.9f, .avd = 3.1f, .luk = 6.0f, .mov = 2},
        {.kinds = {K::YOUSEI_SHIKI_MAGIC}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2300, .mp = 1490, .atk = 305, .s_atk = 715, .def = 500, .s_def = 580, .spd = 415, .cri = 5.3f, .avd = 4.5f, .luk = 6.9f, .mov = 2},
        {.kinds = {K::YOUSEI_SHIKI_MONO}, .rank = R::C, .cost = C::GACHA_C_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2220, .mp = 1300, .atk = 725, .s_atk = 300, .def = 575, .s_def = 525, .spd = 510, .cri = 7.4f, .avd = 6.8f, .luk = 4.3f, .mov = 2},
        {.kinds = {K::YOUSEI_BIG_SLASH}, .rank = R::B, .cost = C::GACHA_B_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2580, .mp = 960, .atk = 470, .s_atk = 440, .def = 660, .s_def = 650, .spd = 395, .cri = 4.4f, .avd = 3.5f, .luk = 6.3f, .mov = 3},
        {.kinds = {K::YOUSEI_BIG_MAGIC}, .rank = R::B, .cost = C::GACHA_B_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2280, .mp = 1510, .atk = 290, .s_atk = 735, .def = 480, .s_def = 585, .spd = 395, .cri = 5.4f, .avd = 4.5f, .luk = 6.9f, .mov = 2},
        {.kinds = {K::YOUSEI_BIG_SHOT}, .rank = R::B, .cost = C::GACHA_B_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2220, .mp = 1360, .atk = 625, .s_atk = 630, .def = 470, .s_def = 510, .spd = 440, .cri = 3.9f, .avd = 3.0f, .luk = 5.9f, .mov = 2},
        {.kinds = {K::YOUSEI_BIG_MONO}, .rank = R::B, .cost = C::GACHA_B_RANK, .race = RC::FAIRY, .opus = {O::QZ, O::TKV, O::WJU, O::GuLaT}, .hp = 2180, .mp = 1310, .atk = 730, .s_atk = 345, .def = 555, .s_def = 540, .spd = 525, .cri = 7.3f, .avd = 6.9f, .luk = 4.1f, .mov = 2},
        {.kinds = {K::YUUREI_R, K::YUUREI_METAL}, .rank = R::A, .cost = C::GACHA_A_RANK, .race = RC::HORROR, .opus = {O::WJU, O::GuLaT, O::ZURU}, .hp = 2280, .mp = 1200, .atk = 500, .s_atk = 510, .def = 645, .s_def = 610, .spd = 475, .cri = 4.6f, .avd = 6.8f, .luk = 3.7f, .mov = 3},
        {.kinds = {K::TRI_ELEMENT}, .rank = R::A, .cost = C::GACHA_A_RANK, .race = RC::XENO, .opus = {O::QZ}, .hp = 1560, .mp = 1170, .atk = 640, .s_atk = 630, .def = 400, .s_def = 430, .spd = 295, .cri = 4.0f, .avd = 3.0f, .luk = 2.0f, .mov = 4},
        {.kinds = {K::LARGE_INK_CORE}, .rank = R::A, .cost = C::GACHA_A_RANK, .race = RC::XENO, .opus = {O::QZ}, .hp = 2480, .mp = 1060, .atk = 470, .s_atk = 415, .def = 665, .s_def = 630, .spd = 165, .cri = 3.0f, .avd = 1.0f, .luk = 6.8f, .mov = 2},
        {.kinds = {K::INK_BIRD}, .rank = R::B, .cost = C::GACHA_B_RANK, .race = RC::XENO, .opus = {O::QZ}, .hp = 1700, .mp = 1370, .atk = 640, .s_atk = 630, .def = 435, .s_def = 380, .spd = 745, .cri = 6.5f, .avd = 7.7f, .luk = 2.5f, .mov = 4},
        {.kinds = {K::REI_KUN}, .rank = R::S, .cost = C::EVENT_S, .race = RC::MACHINE, .hp = 1700, .mp = 1100, .atk = 775, .s_atk = 425, .def = 655, .s_def = 755, .spd = 450, .cri = 5.0f, .avd = 5.1f, .luk = 7.0f, .mov = 3},
        {.kinds = {K::YABUSAME_COOKING}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::ZURU}, .hp = 2700, .mp = 1200, .atk = 510, .s_atk = 385, .def = 710, .s_def = 660, .spd = 445, .cri = 2.9f, .avd = 3.9f, .luk = 6.7f, .mov = 3},
        {.kinds = {K::TSUBAKURA_WAITER}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::ZURU}, .hp = 1660, .mp = 1020, .atk = 665, .s_atk = 645, .def = 445, .s_def = 455, .spd = 745, .cri = 6.2f, .avd = 7.1f, .luk = 5.0f, .mov = 4},
        {.kinds = {K::CLAUSE_XMAS}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::ZURU}, .hp = 2700, .mp = 930, .atk = 245, .s_atk = 345, .def = 575, .s_def = 620, .spd = 130, .cri = 0.5f, .avd = 0.5999999f, .luk = 0.6999998f, .mov = 2},
        {.kinds = {K::YUUREI_XMAS}, .rank = R::A, .cost = C::GACHA_A_RANK, .race = RC::HORROR, .opus = {O::ZURU}, .hp = 2280, .mp = 1200, .atk = 350, .s_atk = 565, .def = 680, .s_def = 595, .spd = 460, .cri = 3.9f, .avd = 3.2f, .luk = 6.2f, .mov = 3},
        {.kinds = {K::TENKAI_MELON}, .rank = R::S, .cost = C::GACHA_S_RANK, .race = RC::HUMAN, .opus = {O::ZURU}, .hp = 2680, .mp = 820, .atk = 155, .s_atk = 265, .def = 650, .s_def = 645, .spd = 155, .cri = 1.5999999f, .avd = 10.4f, .luk = 7.5f, .mov = 2},
    };
    // A row applies all of its values to every kind in its span, so kinds may share a row only if
    // they agree on everything, works and MOV included. YOUSEI_SLASH and YOUSEI_SHOT have the same
    // rank, cost, race and works but different stats, and so need separate rows. If a kind has to
    // change alone, its span must be split around it first.
    for (const auto& row : stats) {
        // A row with one kind writes one record; a row with two gives the ends of a run.
        // SCIENCE_G_01 and SCIENCE_W_01 stand for the D rank SCIENCE kinds, with SCIENCE_P_01
        // covered although it is not named in any stats row. The runs rely on the order of the
        // enum, so moving an enumerator into or out of a run changes which stats it receives.
        for_span(row.kinds, [&](UNIT_KND knd) {
            // The lookup sits inside the callback because one row can write several records, each
            // needing its own reference.
            auto& r = rec(t, knd);
            // From here on values are written without checking whether the row named them. A
            // designator left out of a row therefore writes the default of StatsRow and does not
            // leave the record's old value in place. The row for None relies on this: it names MOV
            // alone, yet rank, cost, race and the other stats are written as well.
            r.rank = row.rank;
            // The cost table is a separate column because it does not follow from the rank. The
            // gacha rows pair them, such as rank C with GACHA_C_RANK, but REI_KUN has rank S and
            // uses EVENT_S.
            r.cost_knd = row.cost;
            r.race_knd = row.race;
            // This appends to the record's list and does not replace it. YOUSEI_SLASH gains QZ,
            // TKV, WJU and GuLaT in that order, while None and REI_KUN name no works, so their
            // range is empty and nothing is added. A kind reached by two rows would hold the works
            // of both, although its other fields would show the later row alone, so spans must not
            // overlap.
            r.opus_knd.insert(r.opus_knd.end(), row.opus.begin(), row.opus.end());
            // The row keeps this stat as a whole number and the setter is given a float. Nothing
            // is lost in the conversion: the largest figure in the list is 2740, far below the
            // 16777216 up to which a float holds every integer exactly.
            r.set_MAX_HP(static_cast<float>(row.hp));
            r.set_MAX_MP(static_cast<float>(row.mp));
            // ATK and S_ATK are separate figures that can lean either way, so swapping them would
            // change a unit's character without any compile error. YOUSEI_MAGIC has 310 and 705,
            // while YOUSEI_MONO has 720 and 330.
            r.set_ATK(static_cast<float>(row.atk));
            r.set_S_ATK(static_cast<float>(row.s_atk));
            // The defensive pair is also stored separately and need not match: REI_KUN has DEF 655
            // but S_DEF 755.
            r.set_DEF(static_cast<float>(row.def));
            r.set_S_DEF(static_cast<float>(row.s_def));
            // SPD has the widest relative spread of the whole-number stats, from 130 for
            // CLAUSE_XMAS to 775 for TSUBAKURA_QZ, so code that divides by it or compares it
            // should expect roughly a sixfold difference.
            r.set_SPD(static_cast<float>(row.spd));
            // CRI, AVD and LUK are already floats in the row and need no cast. Their literals
            // should be kept digit for digit: tidying 1.5999999f to 1.6f would store a different
            // float and could tip an exact comparison or a rounding step.
            r.set_CRI(row.cri);
            // AVD is not confined to 0 to 10: TENKAI_MELON has 10.4, while the next highest in the
            // list is 7.7 for INK_BIRD.
            r.set_AVD(row.avd);
            r.set_LUK(row.luk);
            // The rows use MOV values from 2 to 4. Every row names it, so no kind in this list
            // depends on the default of StatsRow for it.
            r.set_MOV(row.mov);
        });
    }
}

}  // namespace CHAR_DATA_battle::table
