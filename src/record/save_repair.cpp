// The load's repair: every per-kind list gets exactly one entry per member of its kind, the lists a file may hold
// short get their new-game entries, numbers out of range come back into range, and unit records with kinds,
// spells or abilities that the catalogues do not know are reset field by field, other kinds the catalogues do not know
// are taken out, and every value comes back within the record's own limits.
#include "base/log.h"
#include "base/strings.h"
#include "catalog/spells/ability_kinds.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/stages/stage_kinds.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/save_limits.h"
#include "record/store.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

// Rebuilds the list in the order of enum_values<E>: entry i stays with the i-th kind, entries past
// the last kind fall away, and kinds the list does not reach get fresh(kind). With 5 kinds and 3
// entries, entries 0 to 2 are kept and 3 and 4 are made. A null pointer already in the list is
// kept as it is, so lists of pointers need their own pass afterwards.
template <class E, class T, class F>
void by_kind(std::vector<T>& list, F&& fresh) {
    std::vector<T> out;
    const auto& kinds = base::enum_values<E>();
    out.reserve(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) out.push_back(i < list.size() ? list[i] : fresh(kinds[i]));
    list = std::move(out);
}

// Only grows the list. One that already holds n entries or more keeps them all, including those
// past n.
template <class T, class F>
void pad(std::vector<T>& list, std::size_t n, F&& fresh) {
    while (list.size() < n) list.push_back(fresh());
}

// Grows the grid to the given columns and each column to the given cells, and fills null cells on
// the way; what lies beyond that size stays. The arguments are taken by const reference and not
// forwarded, because the same values build many cells and a move would leave them empty after the
// first.
template <class T, class... A>
void pad_grid(Grid<T>& g, std::size_t columns, std::size_t cells, const A&... args) {
    while (g.size() < columns) g.emplace_back();
    // Runs over the new columns too: they start with no cells and are filled by the loop below.
    for (auto& column : g) {
        for (auto& c : column)
            if (!c) c = std::make_shared<T>(args...);
        while (column.size() < cells) column.push_back(std::make_shared<T>(args...));
    }
}

// Expects a non-null unit and, in own, the key it is stored under, which is the kind that the
// unit's other kinds fall back to.
void repair_unit(CHAR_DATA_battle::UNIT_KND own, const UnitPtr& u) {
    using namespace CHAR_DATA_battle;
    auto kind_ok = [](UNIT_KND k) { return base::enum_contains<UNIT_KND>(static_cast<std::int64_t>(k)); };
    // Goes through pointers so that the repair lands in the unit's own fields.
    for (UNIT_KND* k : {&u->Base_knd, &u->App_knd, &u->Status_knd}) {
        if (!kind_ok(*k)) {
            // Logged before the assignment, so the message shows the number that the file held.
            base::log::warningf("ユニットの種類を修復しました: {}", static_cast<int>(*k));
            *k = own;
        }
    }
    // The starting spells come from the kind the unit is stored under, not from its Base_knd. Only
    // frames in this table are checked; a frame the unit holds beyond them is left alone, even
    // when its slot is null.
    const auto& master = Out_Unit_base_dat(own);
    for (const auto& [frame, slot] : master.ini_spell_dat) {
        const auto key = static_cast<std::int32_t>(frame);
        auto it = u->Spell_dat.find(key);
        // A frame is replaced when it is missing, null or names an unknown spell. The replacement
        // is a whole new slot, so the level and experience of the damaged one go with it.
        const bool bad = it == u->Spell_dat.end() || !it->second ||
                         !base::enum_contains<Spell_State::SPELL_KND>(static_cast<std::int64_t>(it->second->spell_knd));
        if (!bad) continue;
        base::log::warningf("スペル枠を修復しました: unit {} frame {}", static_cast<int>(own), key);
        // A new slot object, so that later training of this unit cannot write into the catalogue's
        // entry. A null catalogue slot gives the spell None.
        auto copy = std::make_shared<UNIT_SPELL_DAT>(slot ? slot->spell_knd : Spell_State::SPELL_KND::None);
        u->Spell_dat.insert_or_assign(key, copy);
    }
    // Exactly four abilities: a list of 2 gains two None entries, a list of 6 loses its last two.
    u->ability_knd.resize(4, Ability_State::ABILITY_KND::None);
    for (auto& a : u->ability_knd) {
        if (!base::enum_contains<Ability_State::ABILITY_KND>(static_cast<std::int64_t>(a))) {
            base::log::warningf("アビリティを修復しました: {}", static_cast<int>(a));
            a = Ability_State::ABILITY_KND::None;
        }
    }
}

template <class E>
bool known(E k) {
    return base::enum_contains<E>(static_cast<std::int64_t>(k));
}

// A kind the catalogues do not know would stop the screen that shows it: it goes, and the place it held is empty.
template <class E>
void drop_unknown(E& k, E empty, const char* what) {
    if (known(k)) return;
    base::log::warningf("不明な{}の種類を外しました: {}", what, static_cast<std::int64_t>(k));
    k = empty;
}

// Follows the pointers in the record without testing them, so it must run after the null entries
// have been filled or erased.
void drop_unknown_kinds(PLAYER_DAT_0_2_50_T& r) {
    using ITEM_DATA::FURNITURE_KND;
    for (auto& w : r.Worker_Cheam_list) {
        if (known(w->knd)) continue;
        base::log::warningf("不明な店員の種類を外しました: {}", static_cast<std::int64_t>(w->knd));
        // The whole worker record is replaced, not just its kind, so nothing saved for the unknown
        // worker is carried over.
        w = std::make_shared<WORKER_SAVE_T>();
    }
    // Only the place of the unknown unit is emptied; the formation keeps its length and its other
    // members.
    for (auto* list : {&r.Unit_Formation_01, &r.Unit_Formation_02, &r.Unit_Formation_03, &r.Unit_Formation_04,
                       &r.Unit_Formation_06, &r.Unit_Formation_09})
        for (auto& f : *list)
            for (auto& k : f->Unit_knd) drop_unknown(k, CHAR_DATA_battle::UNIT_KND::None, "ユニット");
    for (auto& column : r.Furniture_dat) {
        for (auto& c : column) {
            drop_unknown(c->knd, FURNITURE_KND::None, "家具");
            drop_unknown(c->deco_knd, FURNITURE_KND::None, "家具");
            drop_unknown(c->dish, DISH_DATA::DISH_KND::None, "料理");
        }
    }
    // Walls, like the floors below, fall back to an initial kind rather than to None; only the
    // things placed on them can become None.
    for (auto* grid : {&r.Wall_X_dat, &r.Wall_Y_dat}) {
        for (auto& column : *grid) {
            for (auto& c : column) {
                drop_unknown(c->knd, ITEM_DATA::WALL_KND::INI_WALL_00, "壁");
                drop_unknown(c->furniture_knd, FURNITURE_KND::None, "家具");
                drop_unknown(c->deco_knd, FURNITURE_KND::None, "家具");
            }
        }
    }
    for (auto& column : r.Floor_dat)
        for (auto& c : column) drop_unknown(c->knd, ITEM_DATA::FLOOR_KND::INI_FLOOR_00, "床");
    // A catering entry sits at its dish's index; one naming a dish nobody knows stands for that dish again.
    for (std::size_t i = 0; i < r.Catering_dat.size(); ++i)
        drop_unknown(r.Catering_dat[i]->knd, static_cast<DISH_DATA::DISH_KND>(i), "料理");
    // A single unknown kind among the five removes the whole gift. The post that held it stays,
    // even if its gift list ends up empty.
    for (auto& p : r.post_dat) {
        std::erase_if(p->gift_list, [](const std::shared_ptr<GIFT_T_0_2_50>& g) {
            const bool ok = known(g->unit_knd) && known(g->server_knd) && known(g->item_knd) && known(g->dish_knd) &&
                            known(g->category);
            if (!ok) base::log::warningf("不明な種類の贈り物を外しました: {}", g->knd_name);
            return !ok;
        });
    }
}

// The record's own limits, as its setters apply them, for every value a file may hold out of range.
void repair_limits(PLAYER_DAT_0_2_50_T& r) {
    // Clamps the field in place: gem at -5 becomes 0, and a value inside the bounds is unchanged.
    // The first argument is the field's name.
    auto fix = [](const char* what, auto& field, auto lo, auto hi) { bring_within(what, field, lo, hi); };
    fix("gem", r.gem, 0, lim(P_DAT::GEM_MAX));
    fix("cafe_money", r.cafe_money, 0, lim(P_DAT::MONEY_MAX));
    fix("battle_money", r.battle_money, 0, lim(P_DAT::MONEY_MAX));
    fix("unit_exp", r.unit_exp, 0, lim(P_DAT::UNIT_EXP_MAX));
    fix("Ad_Power", r.Ad_Power, 0, lim(P_DAT::AD_POINT_MAX));
    fix("Ad_cnt", r.Ad_cnt, 0, 999);
    fix("stamina_now", r.stamina_now, 0, lim(P_DAT::STAMINA_OVER_MAX));
    fix("cafe_lv", r.cafe_lv, 0, lim(P_DAT::CAFE_LV_MAX));
    fix("cafe_exp", r.cafe_exp, 0, lim(P_DAT::CAFE_EXP_MAX));
    fix("plate_now", r.plate_now, 0, lim(P_DAT::PLATE_MAX));
    fix("Popular_now_val", r.Popular_now_val, 0, 99999999);
    fix("BGM_val", r.BGM_val, 0.0f, 1.0f);
    fix("SE_val", r.SE_val, 0.0f, 1.0f);
    for (auto& d : r.Dish_dat) {
        fix("Dish Have_num", d->Have_num, 0, lim(P_DAT::DISH_MAX_NUM));
        fix("Dish LV", d->LV, 1, lim(P_DAT::DISH_MAX_LV));
        fix("Dish EXP", d->EXP, 0, 999999999);
    }
    for (auto& c : r.Catering_dat) {
        fix("Catering NUM", c->NUM, 0, 99999);
        // Here -1 is a legal value, so the lower bound lies below zero, unlike that of NUM.
        fix("Catering ORDER", c->ORDER, -1, 99999);
    }
    for (auto* owned : {&r.have_Furniture, &r.have_Floor, &r.have_Wall})
        for (auto& n : *owned) fix("interior", n, 0, lim(P_DAT::INTERIOR_MAX));
    // Counts inside lists: items under their catalogue caps, chips, staff copies, mission counts (counters only
    // add) and the counts of gifts waiting in the post box.
    for (std::size_t i = 0; i < r.Item_Normal.size(); ++i)
        if (r.Item_Normal[i] != 0)
            fix("Item_Normal", r.Item_Normal[i], 0, Item_cap(static_cast<ITEM_DATA::ITEM_KND>(i)));
    for (auto& chip : r.Item_Spell_Chip)
        for (auto& n : chip->frame_num) fix("Item_Spell_Chip", n, 0, 99);
    for (auto& w : r.Worker_dat) {
        // HAVE_NUM is read and written through calls, so a local copy is clamped and handed back
        // only if it changed.
        std::int32_t copies = w->HAVE_NUM();
        if (bring_within("Worker Have_num", copies, 0, lim(P_DAT::WORKER_HAVE_MAX_EACH))) w->HAVE_NUM(copies);
    }
    // Levels: a cap starts at its record's first cap and is only ever raised, to the highest; a level lies between 1
    // and its cap; a spell slot's level between 0 and the highest spell level.
    using CHAR_DATA_battle::UNIT_DAT_battle;
    using CHAR_DATA_cafe::WORKER_enum;
    for (const auto& [key, u] : r.Unit_dat) {
        // The cap must be repaired before the level, which is clamped against it. A unit with cap
        // 0 and level 5 first gets the initial cap, and level 5 stays if that cap allows it; the
        // other way round, the level would be measured against 0.
        fix("Unit LV_cap", u->LV_cap, static_cast<std::int32_t>(UNIT_DAT_battle::LVcap_ini),
            static_cast<std::int32_t>(UNIT_DAT_battle::LVcap_max));
        std::int32_t lv = u->LV();
        if (bring_within("Unit LV", lv, 1, u->LV_cap)) u->LV(lv);
        // A slot can still be null here, since repair_unit looks only at the frames of the unit's
        // starting spells.
        for (auto& [frame, slot] : u->Spell_dat)
            if (slot) fix("Spell LV", slot->LV, 0, GAME_define::SPELL_LV_CAP);
    }
    for (auto& w : r.Worker_dat) {
        fix("Worker LV_cap", w->LV_cap, static_cast<std::int32_t>(WORKER_enum::LVcap_ini),
            static_cast<std::int32_t>(WORKER_enum::LVcap_max));
        fix("Worker LV", w->LV, 1, w->LV_cap);
    }
    // With INT32_MAX as the upper bound this is in effect a floor: -3 becomes 0, 250 stays.
    for (auto* list : {&r.Daily_mission_save_dat, &r.Weekly_mission_save_dat, &r.Normal_mission_save_dat})
        for (auto& m : *list) fix("mission cnt", m->cnt, 0, INT32_MAX);
    for (auto& p : r.post_dat)
        for (auto& g : p->gift_list) fix("gift num", g->num, 0, INT32_MAX);
    // The café's name holds at most as many UTF-16 units as its field takes (the limit NAME_MAX).
    constexpr std::int32_t name_max = lim(P_DAT(12));
    // The name is rebuilt one code point at a time, so the cut never falls inside a UTF-8 sequence
    // or between the halves of a surrogate pair.
    std::string name;
    int units = 0;
    for (std::size_t pos = 0; pos < r.cafe_name.size();) {
        const char32_t c = base::utf8_next(r.cafe_name, pos);
        // Code points from U+10000 up take two UTF-16 units. With a limit of 5, four plain letters
        // and an emoji count 6, so the emoji is dropped whole and four letters remain.
        units += c >= 0x10000 ? 2 : 1;
        // Tested before the append, so a name of exactly name_max units is kept in full.
        if (units > name_max) break;
        base::utf8_append(name, c);
    }
    if (name != r.cafe_name) {
        base::log::warningf("店名を{}文字までにしました", name_max);
        r.cafe_name = std::move(name);
    }
}

// Brings the formations of one size to at least count entries, each with exactly size places, and
// makes the selected index valid. Formations beyond count are kept.
void repair_formations(std::vector<FormationPtr>& list, GAME_DATA::BATTLE_MAMBER size, std::size_t count,
                       std::int32_t& selected) {
    for (auto& f : list)
        if (!f) f = new_formation(size, 0);
    for (std::size_t i = list.size(); i < count; ++i) list.push_back(new_formation(size, static_cast<int>(i)));
    for (auto& f : list) f->Unit_knd.resize(static_cast<std::size_t>(size), CHAR_DATA_battle::UNIT_KND::None);
    // Measured against count, not the list's length: with a count of 10, index 9 stays while 10
    // and -1 go back to 0, even if the list is longer.
    if (selected < 0 || selected >= static_cast<std::int32_t>(count)) selected = 0;
}

}  // namespace

// Works in place on the live record, and the order matters. Lists first get their lengths, then
// null entries are filled or erased, and only then do the kind and limit passes run, which follow
// pointers unchecked.
void FaileSafe_SAVE() {
    auto& r = live();
    by_kind<CHAR_DATA_cafe::WORKER_KND>(r.Worker_dat,
                                        [](auto k) { return std::make_shared<CHAR_DATA_cafe::WORKER_DAT_T>(k); });
    by_kind<DISH_DATA::DISH_KND>(r.Dish_dat, [](auto) { return std::make_shared<DISH_DATA::DISH_DAT_T>(); });
    by_kind<DISH_DATA::DISH_KND>(r.Catering_dat, [](auto k) { return std::make_shared<CATERING_DAT_T>(k); });
    by_kind<ITEM_DATA::FURNITURE_KND>(r.have_Furniture, [](auto) { return std::uint16_t{0}; });
    by_kind<ITEM_DATA::FLOOR_KND>(r.have_Floor, [](auto) { return std::uint16_t{0}; });
    by_kind<ITEM_DATA::WALL_KND>(r.have_Wall, [](auto) { return std::uint16_t{0}; });
    by_kind<ITEM_DATA::ITEM_KND>(r.Item_Normal, [](auto) { return std::uint16_t{0}; });
    by_kind<Spell_State::SPELL_KND>(r.Item_Spell_Chip,
                                    [](auto) { return std::make_shared<ITEM_DATA::SPELL_CHIP_T>(); });
    by_kind<DAILY_MISSION_KND>(r.Daily_mission_save_dat, [](auto) { return std::make_shared<MISSION_SAVE_T>(); });
    by_kind<WEEKLY_MISSION_KND>(r.Weekly_mission_save_dat, [](auto) { return std::make_shared<MISSION_SAVE_T>(); });
    by_kind<NORMAL_MISSION_KND>(r.Normal_mission_save_dat, [](auto) { return std::make_shared<MISSION_SAVE_T>(); });
    by_kind<STAGE_DAT::STAGE_KND>(r.stage_dat, [](auto) { return std::make_shared<STAGE_DAT_T>(); });
    {
        // A flag the file lacks reads as false, and flags past the last NEW_FLAG are dropped.
        std::vector<bool> flags;
        for (std::size_t i = 0; i < base::enum_count<NEW_FLAG>(); ++i)
            flags.push_back(i < r.New_flag.size() && r.New_flag[i]);
        r.New_flag = std::move(flags);
    }
    {
        // Rebuilt from the enum, so units under a key that is no UNIT_KND drop out and each kind
        // ends with one non-null unit.
        base::ordered_map<std::int32_t, UnitPtr> units;
        for (auto k : base::enum_values<CHAR_DATA_battle::UNIT_KND>()) {
            const auto key = static_cast<std::int32_t>(k);
            auto it = r.Unit_dat.find(key);
            // A key with a null pointer counts as missing and gets a new unit at level 1.
            if (it != r.Unit_dat.end() && it->second) {
                units.insert_or_assign(key, it->second);
            } else {
                auto u = std::make_shared<CHAR_DATA_battle::UNIT_DAT_T_0_2_40>(k);
                u->LV(1);
                units.insert_or_assign(key, u);
            }
        }
        r.Unit_dat = std::move(units);
    }
    {
        base::ordered_map<ITEM_DATA::LIMIT_ITEM_KND, std::uint16_t> limits;
        for (auto k : base::enum_values<ITEM_DATA::LIMIT_ITEM_KND>()) {
            // Limited items are looked up by kind, not by position; one without an entry gets a
            // count of 0.
            auto it = r.Limit_Item_num.find(k);
            limits.insert_or_assign(k, it == r.Limit_Item_num.end() ? std::uint16_t{0} : it->second);
        }
        r.Limit_Item_num = std::move(limits);
    }

    for (auto& d : r.Dish_dat)
        if (!d) d = std::make_shared<DISH_DATA::DISH_DAT_T>();
    for (auto& c : r.Catering_dat)
        if (!c) c = std::make_shared<CATERING_DAT_T>();
    // Fills the nulls that by_kind let through. The index is used as the kind, which relies on the
    // worker kinds being numbered from 0 without gaps.
    for (std::size_t i = 0; i < r.Worker_dat.size(); ++i)
        if (!r.Worker_dat[i])
            r.Worker_dat[i] =
                std::make_shared<CHAR_DATA_cafe::WORKER_DAT_T>(static_cast<CHAR_DATA_cafe::WORKER_KND>(i));
    for (auto& c : r.Item_Spell_Chip)
        if (!c) c = std::make_shared<ITEM_DATA::SPELL_CHIP_T>();
    for (auto* list : {&r.Daily_mission_save_dat, &r.Weekly_mission_save_dat, &r.Normal_mission_save_dat})
        for (auto& m : *list)
            if (!m) m = std::make_shared<MISSION_SAVE_T>();
    for (auto& s : r.stage_dat)
        if (!s) s = std::make_shared<STAGE_DAT_T>();
    // Lists that a file may hold short or empty, which later code indexes by position.
    std::vector<bool> rotation = r.Screen_Rotaion_flag;
    while (rotation.size() < base::enum_count<SCREEN_ROTATION_KND>()) rotation.push_back(true);
    // The padding above only lengthens the list; this cuts off entries past the last rotation
    // kind.
    rotation.resize(base::enum_count<SCREEN_ROTATION_KND>());
    r.Screen_Rotaion_flag = std::move(rotation);
    r.Ad_Use_cnt.resize(base::enum_count<Ad_main::AD_USE_KND>(), 0);
    for (auto& w : r.Worker_Cheam_list)
        if (!w) w = std::make_shared<WORKER_SAVE_T>();
    pad(r.Worker_Cheam_list, 10, [] { return std::make_shared<WORKER_SAVE_T>(); });
    // 16 columns of 14 cells; every cell made here holds no furniture and faces FRONT.
    pad_grid(r.Furniture_dat, 16, 14, ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
    pad_grid(r.Floor_dat, 16, 14);
    pad_grid(r.Wall_X_dat, 16, 8);
    pad_grid(r.Wall_Y_dat, 14, 8);
    // Only lengthens clear_flag, with false for the difficulties the file lacks; flags already
    // there stay.
    for (auto& s : r.stage_dat)
        if (s->clear_flag.size() < static_cast<std::size_t>(DIFF_NUM)) s->clear_flag.resize(DIFF_NUM, false);
    if (r.Battle_Speed == 0) r.Battle_Speed = 10;
    Unit_Formation_num(r.unit_formation_num);
    // Read after the call above, so the lists are sized by the number it leaves in the field. At
    // least 10 formations are made: 3 gives 10, 14 gives 14.
    const auto count = static_cast<std::size_t>(std::max(10, r.unit_formation_num));
    using M = GAME_DATA::BATTLE_MAMBER;
    repair_formations(r.Unit_Formation_01, M::MAMBER_01, count, r.now_sel_formation_01);
    repair_formations(r.Unit_Formation_02, M::MAMBER_02, count, r.now_sel_formation_02);
    repair_formations(r.Unit_Formation_03, M::MAMBER_03, count, r.now_sel_formation_03);
    repair_formations(r.Unit_Formation_04, M::MAMBER_04, count, r.now_sel_formation_04);
    repair_formations(r.Unit_Formation_06, M::MAMBER_06, count, r.now_sel_formation_06);
    repair_formations(r.Unit_Formation_09, M::MAMBER_09, count, r.now_sel_formation_09);
    // Needs the rebuilt map: its keys are all real unit kinds and its pointers are set, neither of
    // which repair_unit checks.
    for (const auto& [key, u] : r.Unit_dat) repair_unit(static_cast<CHAR_DATA_battle::UNIT_KND>(key), u);
    // A date that is still null starts at the present server time; dates that were read are not
    // touched.
    for (TimePtr* t :
         {&r.LastCafe_date, &r.Next_Day, &r.Next_Monday, &r.Next_Month, &r.LastLogin_date, &r.Stamina_update})
        if (!*t) *t = make_time(GAME_DATA::SERVER_TIME());
    // Null posts are skipped here and erased after the loop. Null gifts must go as well, because
    // the later passes read each gift's kinds and count.
    for (auto& p : r.post_dat) {
        if (!p) continue;
        if (!p->limit_time) p->limit_time = std::make_shared<TIME_SAVE_T>();
        std::erase(p->gift_list, nullptr);
    }
    std::erase(r.post_dat, nullptr);
    drop_unknown_kinds(r);
    // Runs last, so that slots and units made by the earlier repairs are held to the same limits
    // as those read from the file.
    repair_limits(r);
}

}  // namespace SAVE_DAT_scr
