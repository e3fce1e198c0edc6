// Record types to object-graph trees and back, for the event file and the save files of older versions. Each record
// type lists its fields once (in declaration order, base type first) through a visitor; the writer turns them into
// members and the reader fills them from members of the same names, so both directions share one list.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "record/event_record.h"
#include "record/legacy_stage.h"
#include "record/nrbf/nrbf.h"
#include "record/player_record.h"

namespace SAVE_DAT_scr::graph {

// The names a record type is stored under ("SAVE_DAT_scr+PLAYER_DAT_0_2_40_T").
std::string stored_name(std::string_view short_name);

// Old main records, as the version's root type. `version` picks the root type: 2000 PLAYER_DAT_T, 2005 0.2.05,
// 2010 0.2.10, 2012 0.2.12, 2025 0.2.15, 2030 0.2.30, 2040 and 2041 0.2.40.
std::string root_type_for_version(int version);
// Writes a record as the root object of its version (used for fixtures and by nothing at run time).
std::string write_player(const PLAYER_DAT_T& rec, int version);
// Reads the root object; throws record::SaveError unless it is a record of the version's root type.
std::shared_ptr<PLAYER_DAT_T> read_player(std::string_view bytes, int version);

std::string write_layout(const LAYOUT_SAVE_T& rec);
std::shared_ptr<LAYOUT_SAVE_T> read_layout(std::string_view bytes);

std::string write_event(const EVENT_SAVE_DAT_T& rec);
std::shared_ptr<EVENT_SAVE_DAT_T> read_event(std::string_view bytes);

// The legacy per-stage file: an array of stage records whose slots may be empty. A root of another type gives
// nothing (no failure); damage throws record::SaveError.
std::string write_stage_array(const std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>>& slots);
std::optional<std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>>> read_stage_array(std::string_view bytes);

}  // namespace SAVE_DAT_scr::graph
