/*
 * Builds the in-memory table of gacha banners and answers questions about it. Set_Gacha_dat walks
 * the fixed banner table, turns each row into a GACHA_DAT_T with its pay options and period, and
 * has Load_Gacha_dat read the band rates and prizes from the banner's CSV. The result sits in one
 * map private to this file, which the lookup, the list accessor and the picture list all read, so
 * Set_Gacha_dat has to run before them. The text parsers reject a bad cell by returning nothing,
 * and Read_Gacha_rows decides whether that costs one row or ends the read. The two period tests
 * work only on the banner and clock value they are given.
 */
#include "gacha_shop/gacha_catalog.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "record/common/csv.h"

namespace Gacha_DATA {
namespace {

using ITEM_DATA::ITEM_KND;

// A function-local static, so the map is constructed on first use and does not depend on the
// initialisation order of other globals.
base::ordered_map<GACHA_KND, std::shared_ptr<GACHA_DAT_T>>& Gacha_dat() {
    static base::ordered_map<GACHA_KND, std::shared_ptr<GACHA_DAT_T>> t;
    return t;
}

struct BandWords {
    GACHA_RARE_KND knd;
    std::string_view word;
    std::string_view name;
};
// The order is part of the CSV format: Read_Gacha_rows gives rate cell i + 1 to entry i, so cell 3
// of the rate row is the rate of COMMON, entry 2. Moving an entry would hand the rates to other
// bands. The `word` column has to match the band cells of the prize rows exactly.
constexpr std::array<BandWords, 7> band_words{{
    {GACHA_RARE_KND::BIG_ERROR, "0_BigError", "大外れ"},
    {GACHA_RARE_KND::MISS, "1_Miss", "はずれ"},
    {GACHA_RARE_KND::COMMON, "2_Common", "普通"},
    {GACHA_RARE_KND::RARE, "3_Rare", "アタリ"},
    {GACHA_RARE_KND::SUPER_RARE, "4_SuperRare", "超アタリ"},
    {GACHA_RARE_KND::JACK_POT, "5_JackPot", "ジャックポット"},
    {GACHA_RARE_KND::PICK_UP, "6_PickUp", "ピックアップ"},
}};

// The whole text has to be a number: "2.5" gives 2.5, while "2.5x" stops before the end and gives
// nothing, as does an empty cell. from_chars ignores the locale, so the decimal mark is a point on
// every device. It skips no leading blanks, which is why callers trim first.
std::optional<float> parse_float(std::string_view s) {
    float v = 0.0f;
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// Also drops a carriage return at the end, which the last cell of a row can carry when the text
// has CRLF line ends. The result is a view into the argument and is valid only as long as that
// text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A prize name: surrounding blanks ignored, a member name or the number of a member. None (or 0) names nothing
// that could be given, so it does not parse.
template <class E>
std::optional<E> parse_prize(std::string_view cell) {
    // The name is tried first and the number second. Both ways end in the same zero test, so
    // neither a None cell nor a "0" cell yields a prize.
    const std::string_view t = trim(cell);
    std::optional<E> e = base::enum_parse<E>(t);
    if (!e) {
        long long n = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc() && p == t.data() + t.size() && !t.empty()) e = base::enum_from_int<E>(n);
    }
    if (!e || base::enum_int(*e) == 0) return std::nullopt;
    return e;
}

// `row` is the index in the parsed CSV, where 0 is the rate row and prizes start at 1. `info`
// lowers the line from an error to a notice; Read_Gacha_rows asks for that when the kind word is
// unknown.
void invalid_row(std::size_t row, bool info) {
    const std::string line = base::cformat("ガチャCSVデータの値が無効です({0}列目)", row);
    if (info)
        base::log::info(line);
    else
        base::log::error(line);
}

// Fills the kind field that the kind word names; false when the word is none of the seven (`known` tells which).
bool set_prize(GACHA_LIST_DAT_T& p, std::string_view word, std::string_view name, bool& known) {
    // Two kinds of failure leave this function. With `known` still true only the name was bad and
    // the caller skips the row; with `known` false the kind word itself was not recognised and the
    // caller stops reading. The word is compared exactly as it stands in the cell, while the name
    // is trimmed by parse_prize.
    known = true;
    if (word == "unit") {
        auto k = parse_prize<CHAR_DATA_battle::UNIT_KND>(name);
        // Test has no model: the performance could not show it.
        if (!k || *k == CHAR_DATA_battle::UNIT_KND::Test) return false;
        p.Unit_knd = *k;
    } else if (word == "worker") {
        auto k = parse_prize<CHAR_DATA_cafe::WORKER_KND>(name);
        if (!k) return false;
        p.Worker_knd = *k;
    } else if (word == "item") {
        auto k = parse_prize<ITEM_KND>(name);
        if (!k) return false;
        p.Item_knd = *k;
    } else if (word == "dish") {
        auto k = parse_prize<DISH_DATA::DISH_KND>(name);
        if (!k) return false;
        p.Dish_knd = *k;
    } else if (word == "furniture") {
        auto k = parse_prize<ITEM_DATA::FURNITURE_KND>(name);
        if (!k) return false;
        p.Furniture_knd = *k;
    } else if (word == "floor") {
        auto k = parse_prize<ITEM_DATA::FLOOR_KND>(name);
        if (!k) return false;
        p.Floor_knd = *k;
    } else if (word == "wall") {
        auto k = parse_prize<ITEM_DATA::WALL_KND>(name);
        if (!k) return false;
        p.Wall_knd = *k;
    } else {
        known = false;
        return false;
    }
    return true;
}

// One line of the banner table. The period comes last and defaults to the minimum value, so a row
// that leaves it out has no limit on either side. The views point at string literals and need no
// owner.
struct BannerRow {
    GACHA_KND knd;
    std::string_view name;
    std::string_view file_name;
    GACHA_PATTAERN pattern;
    std::int32_t preview;
    ITEM_KND ticket;
    enum Pay { GEM_SET, TICKET_PAIR, TICKET_PAIR_SWAPPED, ONE_TICKET } pay;
    base::DateTime start = base::DateTime::min_value();
    base::DateTime end = base::DateTime::min_value();
};

// The optional is dereferenced without a test, so the arguments have to form a real date. Only the
// literals of the table below come through here.
base::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *base::DateTime::from_civil(y, mo, d, h, mi, s);
}

// A kind and its _TICKET twin name the same CSV, so they offer the same prizes and differ in how
// they are paid. An end given as a bare date is midnight at the start of that day: with at(2022,
// 2, 1), Is_open last holds on 31 January. Each kind may appear only once, since a later row would
// replace the earlier one in the catalogue.
std::vector<BannerRow> banner_rows() {
    using enum GACHA_KND;
    using P = GACHA_PATTAERN;
    using B = BannerRow;
    return {
        {TEST_01, "霞巡譚ガチャ", "UNIT_BETA", P::WORKER, 3, ITEM_KND::GACHA_TICKET_RARE, B::GEM_SET},
        {WORKER_ALPHA, "α版カフェ店員ガチャ", "WORKER_ALPHA", P::WORKER, 8, ITEM_KND::GACHA_TICKET_CAFE_ALPHA,
         B::GEM_SET},
        {WORKER_SUIKAN_08, "翠環８周年ガチャ(カフェ店員)", "WORKER_SUIKAN_08", P::WORKER, 2,
         ITEM_KND::GACHA_TICKET_WORKER_SUIKAN_08, B::GEM_SET, base::DateTime::min_value(), at(2022, 2, 1)},
        {WORKER_SUIKAN_08_TICKET, "翠環８周年ガチャ(カフェ店員)", "WORKER_SUIKAN_08", P::WORKER, 2,
         ITEM_KND::GACHA_TICKET_WORKER_SUIKAN_08, B::TICKET_PAIR},
        {WORKER_XMAS, "クリスマスガチャ(カフェ店員)", "WORKER_XMAS", P::WORKER, 2, ITEM_KND::GACHA_TICKET_WORKER_XMAS,
         B::GEM_SET, base::DateTime::min_value(), at(2022, 1, 26)},
        {WORKER_XMAS_TICKET, "クリスマスガチャ(カフェ店員)", "WORKER_XMAS", P::WORKER, 2,
         ITEM_KND::GACHA_TICKET_WORKER_XMAS, B::TICKET_PAIR_SWAPPED},
        {UNIT_BETA, "β版戦闘ユニットガチャ", "UNIT_BETA", P::UNIT, 8, ITEM_KND::GACHA_TICKET_UNIT_BETA, B::GEM_SET},
        {UNIT_BETA_APRIL, "β版戦闘ユニットガチャ（四月馬鹿）", "UNIT_BETA_APRIL", P::UNIT, 8,
         ITEM_KND::GACHA_TICKET_CAFE_ALPHA, B::GEM_SET},
        {UNIT_QZ_KUROHEBI, "霞巡譚ガチャ(烏蛇ピックアップ)", "UNIT_QZ_KUROHEBI", P::UNIT, 8,
         ITEM_KND::GACHA_TICKET_UNIT_BETA, B::GEM_SET, base::DateTime::min_value(), at(2021, 8, 1)},
        {UNIT_QZ_AOJI, "霞巡譚ガチャ(zaピックアップ)", "UNIT_QZ_AOJI", P::UNIT, 8, ITEM_KND::GACHA_TICKET_UNIT_BETA,
         B::GEM_SET, base::DateTime::min_value(), at(2021, 9, 1)},
        {UNIT_SUIKAN_08, "翠環８周年ガチャ(戦闘ユニット)", "UNIT_SUIKAN_08", P::UNIT, 2,
         ITEM_KND::GACHA_TICKET_UNIT_SUIKAN_08, B::GEM_SET, base::DateTime::min_value(), at(2022, 2, 1)},
        {UNIT_SUIKAN_08_TICKET, "翠環８周年ガチャ(戦闘ユニット)", "UNIT_SUIKAN_08", P::UNIT, 2,
         ITEM_KND::GACHA_TICKET_UNIT_SUIKAN_08, B::TICKET_PAIR},
        {UNIT_XMAS, "クリスマスガチャ(戦闘ユニット)", "UNIT_XMAS", P::UNIT, 2, ITEM_KND::GACHA_TICKET_UNIT_XMAS,
         B::GEM_SET, base::DateTime::min_value(), at(2022, 1, 26)},
        {UNIT_XMAS_TICKET, "クリスマスガチャ(戦闘ユニット)", "UNIT_XMAS", P::UNIT, 2, ITEM_KND::GACHA_TICKET_UNIT_XMAS,
         B::TICKET_PAIR},
        {UNIT_SHOUGATSU_2022, "正月おみくじガチャ【2022】", "UNIT_SHOUGATSU_2022", P::UNIT, 4,
         ITEM_KND::GACHA_TICKET_UNIT_SHOUGATSU_2022, B::ONE_TICKET, at(2022, 1, 1), at(2022, 1, 7, 23, 59, 59)},
        {UNIT_MELON, "メロンガチャ", "UNIT_MELON", P::UNIT, 4, ITEM_KND::GACHA_TICKET_UNIT_MELON, B::GEM_SET,
         at(2022, 5, 24), at(2022, 6, 30, 23, 59, 59)},
    };
}

PayPtr pay(ITEM_KND knd, std::int32_t cost, std::int32_t draws, float x) {
    return std::make_shared<const Pay_dat_T>(
        Pay_dat_T{.Cost_knd = knd, .Cost_num = cost, .Draw_num = draws, .button_XY = {x, 0.0f}});
}

// The ten-draw costs exactly ten singles, with gems (1000 against 100) as with tickets. The
// options differ in where their buttons stand: the swapped pair keeps the single draw first in the
// list but puts it on the right, at x 160, with the ten-draw at -160.
std::vector<PayPtr> pay_options(const BannerRow& r) {
    switch (r.pay) {
        case BannerRow::GEM_SET:
            return {pay(ITEM_KND::GEM_STONE, 100, 1, -420.0f), pay(ITEM_KND::GEM_STONE, 1000, 10, -160.0f),
                    pay(r.ticket, 1, 1, 160.0f), pay(r.ticket, 10, 10, 420.0f)};
        case BannerRow::TICKET_PAIR: return {pay(r.ticket, 1, 1, -160.0f), pay(r.ticket, 10, 10, 160.0f)};
        case BannerRow::TICKET_PAIR_SWAPPED: return {pay(r.ticket, 1, 1, 160.0f), pay(r.ticket, 10, 10, -160.0f)};
        case BannerRow::ONE_TICKET: return {pay(r.ticket, 1, 1, 0.0f)};
    }
    // Reached only by a `pay` value outside the enum; the banner would then have no way to be
    // paid.
    return {};
}

}  // namespace

bool GACHA_LIST_DAT_T::has_kind() const {
    return Unit_knd != CHAR_DATA_battle::UNIT_KND::None || Worker_knd != CHAR_DATA_cafe::WORKER_KND::None ||
           Item_knd != ITEM_KND::None || Dish_knd != DISH_DATA::DISH_KND::None ||
           Floor_knd != ITEM_DATA::FLOOR_KND::None || Wall_knd != ITEM_DATA::WALL_KND::None ||
           Furniture_knd != ITEM_DATA::FURNITURE_KND::None;
}

// Creates an entry for each of the seven bands up front. Read_Gacha_rows and Run_Gacha look bands
// up with at(), which relies on the key being present even when a band has no prizes.
GACHA_DAT_T::GACHA_DAT_T() {
    for (const auto& b : band_words) {
        GACHA_LIST.insert_or_assign(b.knd, std::vector<GACHA_LIST_DAT_T>{});
        Gacha_rate.insert_or_assign(b.knd, 0.0f);
    }
}

GACHA_KND GACHA_KND_toString(std::string_view text) {
    return base::enum_parse<GACHA_KND>(text).value_or(GACHA_KND::None);
}

// Falls back to BIG_ERROR for a word it does not find, so a prize row with a mistyped band is kept
// and lands in that band without a log line.
GACHA_RARE_KND Get_GACHA_RARE_KND(std::string_view word) {
    for (const auto& b : band_words)
        if (b.word == word) return b.knd;
    return GACHA_RARE_KND::BIG_ERROR;
}

std::string GACHA_RARE_KND_name(GACHA_RARE_KND knd) {
    for (const auto& b : band_words)
        if (b.knd == knd) return std::string(b.name);
    return {};
}

// Row 0 holds the rates and every later row one prize: kind word, band word, name, weight. A row
// of "item", "3_Rare", a valid item name and "2.5" appends a prize of weight 2.5 to the RARE band.
// Prizes are appended without clearing the bands, so reading twice into the same `dat` would
// double them.
bool Read_Gacha_rows(GACHA_DAT_T& dat, const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) return false;
    const auto& rate_row = rows.front();
    std::array<float, 7> rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // Cell 0 of the rate row is a label column and is skipped. A row with fewer than eight
        // cells gives no value here and fails like a malformed number.
        const auto v = i + 1 < rate_row.size() ? parse_float(trim(rate_row[i + 1])) : std::nullopt;
        if (!v || *v < 0.0f) {
            invalid_row(0, false);
            return false;
        }
        rates.at(i) = *v;
    }
    // Copied only once all seven cells have parsed, so a bad rate row leaves the banner's rates at
    // 0 instead of half filled.
    for (std::size_t i = 0; i < rates.size(); ++i) dat.Gacha_rate.at(band_words.at(i).knd) = rates.at(i);

    for (std::size_t n = 1; n < rows.size(); ++n) {
        const auto& row = rows[n];
        if (row.size() < 4) {
            invalid_row(n, false);
            continue;
        }
        const auto weight = parse_float(trim(row[3]));
        GACHA_LIST_DAT_T prize;
        bool known = true;
        const bool ok = set_prize(prize, row[0], row[2], known);
        // Tested before the name and weight, because an unknown kind word ends the whole read
        // while the other errors cost only their own row.
        if (!known) {
            invalid_row(n, true);
            return false;
        }
        // A weight of 0 passes and the prize is listed; only a negative or unreadable weight drops
        // the row.
        if (!ok || !weight || *weight < 0.0f) {
            invalid_row(n, false);
            continue;
        }
        prize.Weight = *weight;
        dat.GACHA_LIST.at(Get_GACHA_RARE_KND(row[1])).push_back(prize);
    }
    return true;
}

bool Load_Gacha_dat(GACHA_DAT_T& dat) {
    auto rows = My_Library::my_CSV::Load_CSV("Gacha/" + dat.file_name);
    if (!rows) return false;
    return Read_Gacha_rows(dat, *rows);
}

void Set_Gacha_dat() {
    auto& t = Gacha_dat();
    if (!t.empty()) return;
    // The None entry is a blank banner that also makes the map non-empty, which is what the guard
    // above tests. Out_Gacha_dat refuses to return it, but code walking Out_Gacha_dat_LIST will
    // meet it.
    t.insert_or_assign(GACHA_KND::None, std::make_shared<GACHA_DAT_T>());
    for (const auto& r : banner_rows()) {
        auto d = std::make_shared<GACHA_DAT_T>();
        d->name = std::string(r.name);
        d->file_name = std::string(r.file_name);
        d->gacha_pattern = r.pattern;
        d->preview_num = r.preview;
        d->Pay_dat = pay_options(r);
        d->Start_Date = r.start;
        d->End_Date = r.end;
        // The result is not needed here: a banner whose file fails is still listed with its name,
        // period and pay options. If it has no prizes, Run_Gacha finds every band empty and the
        // draw is refused.
        Load_Gacha_dat(*d);
        t.insert_or_assign(r.knd, d);
    }
}

GachaPtr Out_Gacha_dat(GACHA_KND knd) {
    if (base::enum_int(knd) < 1) return nullptr;
    const auto& t = Gacha_dat();
    auto it = t.find(knd);
    return it == t.end() ? nullptr : it->second;
}

const base::ordered_map<GACHA_KND, std::shared_ptr<GACHA_DAT_T>>& Out_Gacha_dat_LIST() {
    return Gacha_dat();
}

// An empty optional means the list itself is missing, while an empty vector means it named no
// known banner. Blank rows and unknown names are passed over without a log line, and a name listed
// twice is returned twice.
std::optional<std::vector<GACHA_KND>> Load_Gacha_list(std::string_view list_name) {
    auto rows = My_Library::my_CSV::Load_CSV("Gacha/" + std::string(list_name));
    if (!rows) {
        base::log::errorf("ガチャリストがありません：{0}", list_name);
        return std::nullopt;
    }
    std::vector<GACHA_KND> out;
    for (const auto& row : *rows) {
        if (row.empty()) continue;
        const GACHA_KND k = GACHA_KND_toString(row[0]);
        if (k != GACHA_KND::None) out.push_back(k);
    }
    return out;
}

// Takes the banner pictures from the catalogue, so before Set_Gacha_dat has run only the fixed
// addresses come back. The linear search keeps the first occurrence in place: WORKER_XMAS and
// WORKER_XMAS_TICKET both lead to MemoryDevice_WORKER_XMAS.png, and the second is dropped.
std::vector<std::string> Banner_picture_addresses() {
    std::vector<std::string> out;
    for (const auto& [k, d] : Gacha_dat())
        if (k != GACHA_KND::None) {
            // Twins and the test entry share a picture: list it once.
            auto a = base::cformat("Img/Gacha/MemoryDevice_{0}.png", d->file_name);
            if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(std::move(a));
        }
    // The front's key art and the stage behind the screens.
    for (const char* a : {"Img/Gacha/Top_WORKER.png", "Img/Gacha/Top_UNIT.png", "Img/Gacha/Stage_bg.png"})
        out.emplace_back(a);
    // The machine of the draw performance, which loads nothing of its own.
    for (const char* a :
         {"Img/Gacha/Machine.png", "Img/Gacha/Machine_NewYear.png", "Img/Gacha/Lamp.png", "Img/Gacha/Capsule.png",
          "Img/Gacha/Flash.png", "Img/Gacha/Rays.png", "Effect/Gacha_eff/Gacha_Thunder_Eff.asset"})
        out.emplace_back(a);
    // The particle pictures of its thunder and opening effects.
    for (const char* t : {"glow", "spark", "smoke", "ring", "circle", "streak", "star"})
        out.push_back(base::cformat("Effect/Texture/{0}.png", t));
    return out;
}

bool Is_open(const GACHA_DAT_T& dat, const base::DateTime& now) {
    const auto min = base::DateTime::min_value();
    if (dat.Start_Date != min && now < dat.Start_Date) return false;
    if (dat.End_Date != min && now >= dat.End_Date) return false;
    return true;
}

// Also true before the start, not only after the end. The end comparison is strict: for
// UNIT_MELON, ending 2022-06-30 23:59:59, that very second does not count as ended, although
// Is_open is already false then.
bool Has_ended(const GACHA_DAT_T& dat, const base::DateTime& now) {
    const auto min = base::DateTime::min_value();
    return (dat.Start_Date != min && now < dat.Start_Date) || (dat.End_Date != min && now > dat.End_Date);
}

}  // namespace Gacha_DATA
