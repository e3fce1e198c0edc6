// Older save files: read as an object graph of their version's record type and carried step by step to today's.
#include "base/files.h"
#include "base/log.h"
#include "catalog/spells/spell_kinds.h"
#include "catalog/stages/stage_kinds.h"
#include "record/paths.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

using record::SaveError;

// Each copy takes the fields its level declares and every level below: assigning the base part copies exactly
// those, and list, dictionary and date objects move over shared.
template <class Level>
void copy_levels(const Level& older, Level& newer) {
    // The parameter type picks the level: the newer record arrives as a reference to its base
    // part, so this assignment leaves the fields that its own class adds as the constructor made
    // them.
    newer = older;
}

// These wrappers fix the level by name. Calling the template directly with an old and a newer
// record would not compile, because the two arguments would deduce different types for Level.
void Copy_PLAYER_DAT_T(const PLAYER_DAT_T& older, PLAYER_DAT_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_05_T(const PLAYER_DAT_0_2_05_T& older, PLAYER_DAT_0_2_05_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_10_T(const PLAYER_DAT_0_2_10_T& older, PLAYER_DAT_0_2_10_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_12_T(const PLAYER_DAT_0_2_12_T& older, PLAYER_DAT_0_2_12_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_15_T(const PLAYER_DAT_0_2_15_T& older, PLAYER_DAT_0_2_15_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_30_T(const PLAYER_DAT_0_2_30_T& older, PLAYER_DAT_0_2_30_T& newer) {
    copy_levels(older, newer);
}
void Copy_PLAYER_DAT_0_2_40_T(const PLAYER_DAT_0_2_40_T& older, PLAYER_DAT_0_2_40_T& newer) {
    copy_levels(older, newer);
}

// Last step of the chain. Posts and gifts change type here, so each is rebuilt field by field,
// with null entries dropped; all else comes over through the level copy at the end.
RecordPtr Update_PLAYER_0_2_41_to_0_2_50(PLAYER_DAT_0_2_40_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_50_T>();
    for (const auto& p : old.PLAYER_DAT_T::post_dat) {
        if (!p) continue;
        auto post = std::make_shared<POST_BOX_T_0_2_50>();
        // The converted posts all share index -1; the numbers that identify start-up file posts
        // are not given to them.
        post->index = -1;
        for (const auto& g : p->gift_list) {
            if (!g) continue;
            auto gift = std::make_shared<GIFT_T_0_2_50>();
            gift->num = g->num;
            gift->item_knd = g->item_knd;
            gift->dish_knd = g->dish_knd;
            gift->server_knd = g->server_knd;
            gift->unit_knd = g->unit_knd;
            post->gift_list.push_back(gift);
        }
        // Without an old limit, the new post keeps the value its constructor gave it. Otherwise
        // both posts share the same time object.
        if (p->limit_time) post->limit_time = p->limit_time;
        post->name = p->name;
        post->text = p->text;
        rec->post_dat.push_back(post);
    }
    Copy_PLAYER_DAT_0_2_40_T(old, *rec);
    return rec;
}

// Both versions use the same record type, so this step edits the record in place instead of
// building a new one. It resets four spell frames of one unit; a record without that unit passes
// on unchanged.
RecordPtr Update_PLAYER_0_2_40_to_0_2_41(PLAYER_DAT_0_2_40_T& rec) {
    auto it = rec.PLAYER_DAT_0_2_40_T::Unit_dat.find(static_cast<std::int32_t>(CHAR_DATA_battle::UNIT_KND::REI_KUN));
    if (it != rec.PLAYER_DAT_0_2_40_T::Unit_dat.end() && it->second) {
        using F = GAME_define::SPELL_FRAME;
        using S = Spell_State::SPELL_KND;
        const std::pair<F, S> fix[] = {{F::FREE_SPELL_01, S::MONOCHROME_RAY},
                                       {F::FREE_SPELL_02, S::MONOCHROME_RAY},
                                       {F::FREE_SPELL_03, S::GERO_PUNCH},
                                       {F::FREE_SPELL_04, S::REI_KUN_BEAM}};
        for (const auto& [frame, spell] : fix) {
            auto s = it->second->Spell_dat.find(static_cast<std::int32_t>(frame));
            // A frame that the record lacks is skipped rather than created.
            if (s == it->second->Spell_dat.end() || !s->second) continue;
            s->second->spell_knd = spell;
            s->second->LV = 0;
        }
    }
    return Update_PLAYER_0_2_41_to_0_2_50(rec);
}

// Moves units from the flat spell arrays of the base level to entries keyed by spell frame. The
// new record's constructor supplies the unit entries, and this loop fills those whose key also
// occurs in the old save.
RecordPtr Update_PLAYER_0_2_30_to_0_2_40(PLAYER_DAT_0_2_30_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_40_T>();
    for (const auto& [key, u] : old.PLAYER_DAT_T::Unit_dat) {
        auto target = rec->PLAYER_DAT_0_2_40_T::Unit_dat.find(key);
        // An old unit whose key the new record does not hold is dropped, and a new unit absent
        // from the old save keeps its starting values.
        if (!u || target == rec->PLAYER_DAT_0_2_40_T::Unit_dat.end()) continue;
        auto& n = *target->second;
        n.Base_knd = u->Base_knd;
        n.App_knd = u->App_knd;
        n.Status_knd = u->Status_knd;
        n.custom_name = u->custom_name;
        n.get_flag = u->get_flag;
        n.LV(u->LV());
        n.LV_cap = u->LV_cap;
        n.EXP = u->EXP;
        n.nature = u->nature;
        // The old arrays are read only within their lengths; a slot without an element keeps its new value.
        auto slot = [&](GAME_define::SPELL_FRAME f) {
            auto s = n.Spell_dat.find(static_cast<std::int32_t>(f));
            return s == n.Spell_dat.end() ? nullptr : s->second;
        };
        if (auto s = slot(GAME_define::SPELL_FRAME::N_ATTACK); s && !u->spell_flag.empty())
            s->use_flag = u->spell_flag[0];
        // Flags sit one place further along than spells, because flag 0 belongs to the normal
        // attack. For i = 2, frame 103 takes spell_knd[2] and spell_flag[3].
        for (int i = 0; i < 4; ++i) {
            auto s = slot(static_cast<GAME_define::SPELL_FRAME>(101 + i));
            if (!s) continue;
            if (static_cast<std::size_t>(i) < u->spell_knd.size())
                s->spell_knd = u->spell_knd[static_cast<std::size_t>(i)];
            if (static_cast<std::size_t>(i + 1) < u->spell_flag.size())
                s->use_flag = u->spell_flag[static_cast<std::size_t>(i + 1)];
        }
        n.role_knd = u->role_knd;
        // Stops at the shorter of the two lists, so surplus old abilities are left out and surplus
        // new slots keep their defaults.
        for (std::size_t i = 0; i < n.ability_knd.size() && i < u->ability_knd.size(); ++i)
            n.ability_knd[i] = u->ability_knd[i];
        n.TIER(u->TIER());
        n.DISC_NUM(u->DISC_NUM());
    }
    // The copy ends at the 0_2_30 level, so the Unit_dat filled above, which belongs to the 0_2_40
    // level, is not overwritten.
    Copy_PLAYER_DAT_0_2_30_T(old, *rec);
    // Has to follow the copy, which brings in the old stage list; flags cleared earlier would be
    // replaced by the old ones.
    for (auto& s : rec->stage_dat)
        if (s) s->talk_skip_flag = false;
    return Update_PLAYER_0_2_40_to_0_2_41(*rec);
}

// Rebuilds the furniture and wall grids with the cell types of 0_2_30. The old record is consumed:
// its grids are empty afterwards, so a caller must not read the layout from it again.
RecordPtr Update_PLAYER_0_2_15_to_0_2_30(PLAYER_DAT_0_2_15_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_30_T>();
    rec->PLAYER_DAT_0_2_30_T::Furniture_dat.clear();
    for (auto& row : old.PLAYER_DAT_0_2_10_T::Furniture_dat) {
        std::vector<std::shared_ptr<FURNITURE_SAVE_T_0_2_30>> out;
        for (const auto& f : row) {
            // A null cell still yields an entry, with no furniture and facing front, so every
            // later cell keeps its row and column.
            auto n =
                std::make_shared<FURNITURE_SAVE_T_0_2_30>(ITEM_DATA::FURNITURE_KND::None, CAFE_DATA::DIRECTION::FRONT);
            if (f) {
                n->knd = f->knd;
                n->direction = f->direction;
                n->status = f->status;
                n->dish = f->dish;
                n->grenn_bar_val = f->grenn_bar_val;
                if (f->base_time) n->base_time = f->base_time;
            }
            out.push_back(n);
        }
        rec->PLAYER_DAT_0_2_30_T::Furniture_dat.push_back(std::move(out));
    }
    // Emptied before the level copy below, so the new record does not carry the old grid in its
    // 0_2_10 part beside the converted one.
    old.PLAYER_DAT_0_2_10_T::Furniture_dat.clear();
    // Same scheme as the furniture: one new cell per old cell, a default one for null, then the
    // source grid is emptied ahead of the copy.
    auto walls = [](Grid<WALL_SAVE_T>& from, Grid<WALL_SAVE_T_0_2_30>& to) {
        to.clear();
        for (const auto& row : from) {
            std::vector<std::shared_ptr<WALL_SAVE_T_0_2_30>> out;
            for (const auto& w : row) {
                auto n = std::make_shared<WALL_SAVE_T_0_2_30>();
                if (w) n->knd = w->knd;
                out.push_back(n);
            }
            to.push_back(std::move(out));
        }
        from.clear();
    };
    walls(old.PLAYER_DAT_0_2_10_T::Wall_X_dat, rec->PLAYER_DAT_0_2_30_T::Wall_X_dat);
    walls(old.PLAYER_DAT_0_2_10_T::Wall_Y_dat, rec->PLAYER_DAT_0_2_30_T::Wall_Y_dat);
    Copy_PLAYER_DAT_0_2_15_T(old, *rec);
    return Update_PLAYER_0_2_30_to_0_2_40(*rec);
}

// Nothing is converted in this step; fields that the newer type adds keep their constructor
// values.
RecordPtr Update_PLAYER_0_2_12_to_0_2_15(PLAYER_DAT_0_2_12_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_15_T>();
    Copy_PLAYER_DAT_0_2_12_T(old, *rec);
    return Update_PLAYER_0_2_15_to_0_2_30(*rec);
}

RecordPtr Update_PLAYER_0_2_10_to_0_2_12(PLAYER_DAT_0_2_10_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_12_T>();
    Copy_PLAYER_DAT_0_2_10_T(old, *rec);
    return Update_PLAYER_0_2_12_to_0_2_15(*rec);
}

// Up to this version, stage progress and the café layout lived outside the player record. This
// step merges both into it after the level copy, so later steps find everything in one object.
RecordPtr Update_PLAYER_0_2_05_to_0_2_10(PLAYER_DAT_0_2_05_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_10_T>();
    Copy_PLAYER_DAT_0_2_05_T(old, *rec);
    // Runs ahead of the loop, which reads its progress from stage_save_dat.
    STAGE_DAT::LOAD_STAGE_DAT();
    const auto& legacy = STAGE_DAT::stage_save_dat;
    // Stages are matched by position, and the walk ends at the shorter list. Stages with no
    // counterpart, and null entries on either side, keep what the new record has.
    for (std::size_t i = 0; i < legacy.size() && i < rec->stage_dat.size(); ++i) {
        if (!legacy[i] || !rec->stage_dat[i]) continue;
        auto& s = *rec->stage_dat[i];
        s.clear_flag = legacy[i]->clear_flag;
        for (std::size_t d = 0; d < s.mission_clear_flag.size() && d < legacy[i]->mission_clear_flag.size(); ++d)
            for (std::size_t m = 0; m < 3 && m < legacy[i]->mission_clear_flag[d].size(); ++m)
                s.mission_clear_flag[d][m] = legacy[i]->mission_clear_flag[d][m];
        s.talk_skip_flag = legacy[i]->talk_skip_flag;
    }
    // The two daily stages start with their missions unachieved, so this must come after the merge
    // above. Their clear_flag and talk_skip_flag stay as merged.
    for (auto daily : {STAGE_DAT::STAGE_KND::DY_MONEY_01, STAGE_DAT::STAGE_KND::DY_EXP_01}) {
        const auto i = static_cast<std::size_t>(daily);
        if (i < rec->stage_dat.size() && rec->stage_dat[i])
            for (auto& row : rec->stage_dat[i]->mission_clear_flag) row.fill(false);
    }
    const std::string layout = record::save_path("Virelle_layout_000002000.bin");
    if (base::files::exists(layout)) {
        // If the layout file exists but cannot be read, the StorageError thrown here ends the
        // whole upgrade, instead of going on with an empty café.
        LAYOUT_DAT = graph::read_layout(read_save_bytes(layout));
    }
    // LAYOUT_DAT is shared by the whole process, so a layout set earlier is used when the file is
    // absent; a default one is made if there is none.
    if (!LAYOUT_DAT) LAYOUT_DAT = std::make_shared<LAYOUT_SAVE_T>();
    rec->Worker_Cheam_list = LAYOUT_DAT->Worker_Cheam_list;
    rec->PLAYER_DAT_0_2_10_T::Furniture_dat = LAYOUT_DAT->Furniture_dat;
    rec->Floor_dat = LAYOUT_DAT->Floor_dat;
    rec->PLAYER_DAT_0_2_10_T::Wall_X_dat = LAYOUT_DAT->Wall_X_dat;
    rec->PLAYER_DAT_0_2_10_T::Wall_Y_dat = LAYOUT_DAT->Wall_Y_dat;
    return Update_PLAYER_0_2_10_to_0_2_12(*rec);
}

RecordPtr Update_PLAYER_0_2_0_to_0_2_05(PLAYER_DAT_T& old) {
    auto rec = std::make_shared<PLAYER_DAT_0_2_05_T>();
    Copy_PLAYER_DAT_T(old, *rec);
    return Update_PLAYER_0_2_05_to_0_2_10(*rec);
}

}  // namespace

// Picks the entry point, and each step then calls the next: 2012 runs 0_2_12, 0_2_15, 0_2_30,
// 0_2_40, 0_2_41 and ends as a 0_2_50 record. An unlisted version gives nullptr. A record whose
// type does not fit its version throws std::bad_cast from the reference cast.
RecordPtr Upgrade_PLAYER(const std::shared_ptr<PLAYER_DAT_T>& rec, std::int32_t version) {
    switch (version) {
        case 2000: return Update_PLAYER_0_2_0_to_0_2_05(*rec);
        case 2005: return Update_PLAYER_0_2_05_to_0_2_10(dynamic_cast<PLAYER_DAT_0_2_05_T&>(*rec));
        case 2010: return Update_PLAYER_0_2_10_to_0_2_12(dynamic_cast<PLAYER_DAT_0_2_10_T&>(*rec));
        case 2012: return Update_PLAYER_0_2_12_to_0_2_15(dynamic_cast<PLAYER_DAT_0_2_12_T&>(*rec));
        // Version 2025 is stored with the 0_2_15 record type, so it enters at that step.
        case 2025: return Update_PLAYER_0_2_15_to_0_2_30(dynamic_cast<PLAYER_DAT_0_2_15_T&>(*rec));
        case 2030: return Update_PLAYER_0_2_30_to_0_2_40(dynamic_cast<PLAYER_DAT_0_2_30_T&>(*rec));
        case 2040: return Update_PLAYER_0_2_40_to_0_2_41(dynamic_cast<PLAYER_DAT_0_2_40_T&>(*rec));
        // Shares its record type with 2040 but skips the spell reset, which would otherwise wipe
        // levels gained since.
        case 2041: return Update_PLAYER_0_2_41_to_0_2_50(dynamic_cast<PLAYER_DAT_0_2_40_T&>(*rec));
        default: return nullptr;
    }
}

// Tries a second time at once before giving up. The StorageError lets callers tell a file that
// cannot be read from one whose content is bad.
std::string read_save_bytes(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt)
        if (auto bytes = base::files::read(path)) return std::move(*bytes);
    throw record::StorageError("cannot read " + base::files::file_name(path));
}

// Returns nullptr for an absent file or an unknown version, throws StorageError when a file cannot
// be read, and SaveError when its content cannot be decoded or upgraded.
RecordPtr Load_and_Upgrade_MAIN_SAVE(const std::string& path, std::int32_t version) {
    if (!base::files::exists(path)) return nullptr;
    // Read outside the try block, so a read failure reaches the caller under its own type.
    const std::string bytes = read_save_bytes(path);
    try {
        // From 2050 on, the bytes are decoded straight into the current record type; older ones go
        // through the object graph and the chain.
        if (version >= 2050) {
            auto rec = std::make_shared<PLAYER_DAT_0_2_50_T>();
            Decode_SAVE_DAT(*rec, bytes);
            return rec;
        }
        if (graph::root_type_for_version(version).empty()) return nullptr;
        return Upgrade_PLAYER(graph::read_player(bytes, version), version);
    } catch (const record::StorageError&) {
        throw;  // a companion file that cannot be read now
    } catch (const std::exception& e) {
        throw SaveError(std::string("Error_Main_Save_Update") + e.what());
    }
}

// Event saves need no upgrade steps: versions 0 and 2025 are read by the same function, and other
// versions give nullptr just as an absent file does.
EventPtr Load_and_Upgrade_EVENT_SAVE(const std::string& path, std::int32_t version) {
    if ((version != 0 && version != 2025) || !base::files::exists(path)) return nullptr;
    const std::string bytes = read_save_bytes(path);
    try {
        return graph::read_event(bytes);
    } catch (const std::exception& e) {
        throw SaveError(std::string("Error_Event_Save_Update:") + e.what());
    }
}

}  // namespace SAVE_DAT_scr
