// Items, spell chips and limited-goods counters in the record.
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "record/game_clock.h"
#include "record/store.h"

namespace SAVE_DAT_scr {

namespace {
using ITEM_DATA::ITEM_KND;

// One comparison covers both ends of the range, since a negative kind converts to a huge
// std::size_t. The pointer lets callers read or write the 16-bit count in place.
std::uint16_t* item_slot(ITEM_KND knd) {
    auto& list = live().Item_Normal;
    const auto i = static_cast<std::size_t>(knd);
    if (i >= list.size()) {
        base::log::warningf("アイテムの種類が範囲外です: {}", i);
        return nullptr;
    }
    return &list[i];
}

// The pack kinds that add to a pooled value instead of a slot, and their multipliers.
struct Pack {
    ITEM_KND knd;
    int pool;  // 0 café money, 1 battle money, 2 unit experience
    std::int64_t times;
};
// Each listed kind is credited as val times its multiplier, so three of CAFE_MONEY_10000 add
// 30,000 café money and leave no item behind. A kind should appear once, as the search stops at
// its first match.
constexpr Pack PACKS[] = {
    {ITEM_KND::CAFE_MONEY, 0, 1},
    {ITEM_KND::CAFE_MONEY_1000, 0, 1000},
    {ITEM_KND::CAFE_MONEY_10000, 0, 10000},
    {ITEM_KND::CAFE_MONEY_30000, 0, 30000},
    {ITEM_KND::CAFE_MONEY_50000, 0, 50000},
    {ITEM_KND::BATTLE_MONEY, 1, 1},
    {ITEM_KND::BATTLE_MONEY_1000, 1, 1000},
    {ITEM_KND::BATTLE_MONEY_10000, 1, 10000},
    {ITEM_KND::BATTLE_MONEY_30000, 1, 30000},
    {ITEM_KND::BATTLE_MONEY_50000, 1, 50000},
    {ITEM_KND::BATTLE_EXP_100, 2, 100},
    {ITEM_KND::BATTLE_EXP_1000, 2, 1000},
    {ITEM_KND::BATTLE_EXP_5000, 2, 5000},
    {ITEM_KND::BATTLE_EXP_10000, 2, 10000},
};

// On overflow the result saturates with the correct sign: negative when exactly one factor is
// negative, positive otherwise. Half the 64-bit range matches the bounds passed to
// base::add_clamped by the caller.
std::int64_t times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN / 2 : INT64_MAX / 2;
    return r;
}

}  // namespace

// Gems and the two currencies live in their own fields, so they must be caught before the slot
// lookup. Other kinds, including the money packs, are read from their slots, and an unknown kind
// gives 0.
std::int32_t get_ITEM_NORMAL(ITEM_KND knd) {
    if (knd == ITEM_KND::GEM_STONE) return GEM();
    if (knd == ITEM_KND::CAFE_MONEY) return CAFE_MONEY();
    if (knd == ITEM_KND::BATTLE_MONEY) return BATTLE_MONEY();
    auto* s = item_slot(knd);
    return s ? *s : 0;
}

// A catalogue limit is held within 0 to 65535 because the slots are 16 bits wide. A kind without a
// catalogue record falls back to 999.
std::int32_t Item_cap(ITEM_KND knd) {
    auto rec = ITEM_DATA::Out_Item_knd_dat(knd);
    return rec ? base::limit<std::int32_t>(rec->limit_num, 0, 65535) : 999;
}

// Adds or, with a negative val, removes items. False does not mean that nothing changed: it is
// also returned when the slot was emptied by an overdraw or filled to its cap with the rest
// posted.
bool Add_ITEM_NORMAL(ITEM_KND knd, std::int64_t val) {
    if (knd == ITEM_KND::GEM_STONE) {
        GEM(base::add_clamped(GEM(), val, INT64_MIN / 2, INT64_MAX / 2));
        return true;
    }
    for (const auto& p : PACKS) {
        if (p.knd != knd) continue;
        const std::int64_t add = times(val, p.times);
        if (p.pool == 0) CAFE_MONEY(base::add_clamped(CAFE_MONEY(), add, INT64_MIN / 2, INT64_MAX / 2));
        // Going through the setter matters, since that is where the gain is reported to the battle
        // money mission.
        if (p.pool == 1) BATTLE_MONEY(base::add_clamped(BATTLE_MONEY(), add, INT64_MIN / 2, INT64_MAX / 2));
        if (p.pool == 2) UNIT_EXP(base::add_clamped(UNIT_EXP(), add, INT64_MIN / 2, INT64_MAX / 2));
        return true;
    }
    auto* s = item_slot(knd);
    if (!s) return false;
    const std::int64_t sum = base::add_clamped(*s, val, INT64_MIN / 2, INT64_MAX / 2);
    // Taking 5 from a stock of 3 leaves 0 and fails, so a caller that must not overdraw has to
    // check the stock beforehand.
    if (sum < 0) {
        *s = 0;
        base::log::warning("アイテム数が０以下になりました");
        return false;
    }
    const std::int64_t cap = Item_cap(knd);
    *s = static_cast<std::uint16_t>(base::limit<std::int64_t>(sum, 0, cap));
    // With a cap of 999, holding 990 and adding 20 gives a sum of 1010: the slot keeps 999 and 11
    // go to the post box. In debug mode the surplus is dropped and the call counts as a success.
    const std::int64_t excess = sum - cap;
    if (excess < 1) return true;
    if (GAME_define::DEBUG_FLAG) return true;
    Post_over_limit(knd, static_cast<std::int32_t>(base::limit<std::int64_t>(excess, 0, INT32_MAX)));
    return false;
}

// Appends a new post on each call, without merging it with earlier ones for the same item. The
// post expires seven days after the current server time and carries the surplus as a single gift.
// Without a catalogue record the title uses the enum name.
void Post_over_limit(ITEM_KND knd, std::int32_t count) {
    auto rec = ITEM_DATA::Out_Item_knd_dat(knd);
    auto post = std::make_shared<POST_BOX_T_0_2_50>();
    post->name = base::cformat("所持数限界[{0}]", rec ? rec->name : base::enum_name(knd));
    post->text = "所持数限界のため一時的に郵便ＢＯＸに送られたアイテムです";
    post->index = -1;
    post->limit_time = make_time(GAME_DATA::SERVER_TIME().add_days(7));
    post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(knd, count));
    live().post_dat.push_back(post);
}

namespace {
// Ranks without a disc item map to None, which callers must test before using the result as an
// item kind.
ITEM_KND disc_item(GAME_define::RANK_KND rank) {
    using R = GAME_define::RANK_KND;
    switch (rank) {
        case R::D: return ITEM_KND::DISC_UP_D;
        case R::C: return ITEM_KND::DISC_UP_C;
        case R::B: return ITEM_KND::DISC_UP_B;
        case R::A: return ITEM_KND::DISC_UP_A;
        case R::S: return ITEM_KND::DISC_UP_S;
        case R::SS: return ITEM_KND::DISC_UP_SS;
        case R::SSS: return ITEM_KND::DISC_UP_SSS;
        case R::X: return ITEM_KND::DISC_UP_X;
        case R::XX: return ITEM_KND::DISC_UP_XX;
        case R::XXX: return ITEM_KND::DISC_UP_XXX;
        case R::KY: return ITEM_KND::DISC_UP_KY;
        default: return ITEM_KND::None;
    }
}
}  // namespace

std::int32_t get_ITEM_DISC(GAME_define::RANK_KND rank) {
    auto k = disc_item(rank);
    if (k == ITEM_KND::None) {
        base::log::warning("ランクの種類が異常です");
        return 0;
    }
    return get_ITEM_NORMAL(k);
}

// Stock changes go through Add_ITEM_NORMAL, so the cap, the post box overflow and the meaning of
// the returned value are the same as there.
bool add_ITEM_DISC(GAME_define::RANK_KND rank, std::int64_t val) {
    auto k = disc_item(rank);
    if (k == ITEM_KND::None) {
        base::log::warning("ランクの種類が異常です");
        return false;
    }
    return Add_ITEM_NORMAL(k, val);
}

// A rank without a matching item counts as 0 and, unlike the disc lookup, logs nothing.
std::int32_t get_ITEM_SPELL_UPGRADE_ALL(std::int32_t rank) {
    auto k = ITEM_DATA::get_SpellUpgrade_ALL(rank);
    return k == ITEM_KND::None ? 0 : get_ITEM_NORMAL(k);
}

std::int32_t get_ITEM_SPELL_UPGRADE_TYPE(Spell_State::TYPE_KND type_knd, std::int32_t rank) {
    auto k = ITEM_DATA::get_SpellUpgrade_TYPE(type_knd, rank);
    return k == ITEM_KND::None ? 0 : get_ITEM_NORMAL(k);
}

// None is rejected explicitly, because a bounds check alone would not exclude it if its value is a
// valid index. The result shares the record's chip, so edits to it change the record.
ChipPtr get_ITEM_SPELL_CHIP(Spell_State::SPELL_KND spell_knd) {
    auto& list = live().Item_Spell_Chip;
    const auto i = static_cast<std::size_t>(spell_knd);
    if (spell_knd == Spell_State::SPELL_KND::None || i >= list.size()) return nullptr;
    return list[i];
}

// The null test covers None, a kind outside the list and an empty entry. The count is clamped to 0
// to 99, and the call still returns true when the clamp cut the change short.
bool add_ITEM_SPELL_CHIP(Spell_State::SPELL_KND spell_knd, std::int32_t frame_num, std::int32_t add_val) {
    auto chip = get_ITEM_SPELL_CHIP(spell_knd);
    if (!chip || frame_num < 0 || frame_num >= static_cast<std::int32_t>(chip->frame_num.size())) {
        base::log::warning("スペル種類が範囲外です");
        return false;
    }
    auto& c = chip->frame_num[static_cast<std::size_t>(frame_num)];
    c = static_cast<std::uint8_t>(base::add_clamped(c, add_val, 0, 99));
    return true;
}

// A good that was never counted reads as 0, and reading it does not create an entry.
std::int32_t get_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd) {
    auto& map = live().Limit_Item_num;
    auto it = map.find(knd);
    return it == map.end() ? 0 : it->second;
}
void set_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd, std::int32_t val) {
    live().Limit_Item_num.insert_or_assign(knd, static_cast<std::uint16_t>(val));
}
// A missing entry is treated as 0, so the first addition simply stores add_val.
void add_Limit_Item(ITEM_DATA::LIMIT_ITEM_KND knd, std::int32_t add_val) {
    auto& map = live().Limit_Item_num;
    auto it = map.find(knd);
    if (it == map.end()) {
        map.insert_or_assign(knd, static_cast<std::uint16_t>(add_val));
    } else {
        it.value() = static_cast<std::uint16_t>(it->second + add_val);  // wraps at 16 bits
    }
}

}  // namespace SAVE_DAT_scr
