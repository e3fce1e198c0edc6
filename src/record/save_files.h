// The two save files: the main file (key-value container of the current version) and the event file (object graph).
#pragma once
#include <string>

#include "record/event_record.h"
#include "record/player_record.h"
#include "record/save_container.h"

namespace SAVE_DAT_scr {

// "{0}_{1:D9}.bin"
std::string versioned_name(const std::string& base_name, std::int32_t version);
// A name without its ".bin".
std::string without_bin(const std::string& name);

// The bytes of a save file, read a second time when the first read fails; throws record::StorageError when both
// fail. An open or read error says nothing of what the file holds, so it is never taken for damage.
std::string read_save_bytes(const std::string& path);

// The record as the current main file's bytes.
std::string Encode_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec);
// Writes the record as the current main file; throws record::SaveError.
void Output_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec, const std::string& file_name);
// Fills the given record from the named file of the save folder; throws record::SaveError on any damage, leaving
// the record partly filled (callers read into a fresh record).
void Input_SAVE_DAT(PLAYER_DAT_0_2_50_T& rec, const std::string& file_name);
// The same from bytes.
void Decode_SAVE_DAT(PLAYER_DAT_0_2_50_T& rec, std::string_view bytes);

// The event record as an object graph, and back; reading throws record::SaveError.
std::string Encode_EVENT_SAVE_DAT(const EVENT_SAVE_DAT_T& rec);
EventPtr Decode_EVENT_SAVE_DAT(std::string_view bytes);

}  // namespace SAVE_DAT_scr
