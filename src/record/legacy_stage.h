// The per-stage progress file of the oldest releases, read once by the save upgrade and then deleted.
#pragma once
#include "catalog/stages/stage_legacy_save.h"

namespace STAGE_DAT {

// Reads "SaveData/Virelle_stage_000002000.bin" when it exists and is not empty. A root of another type changes
// nothing; a damaged file throws record::SaveError (the upgrade then fails and falls back to the backups).
void LOAD_STAGE_DAT();

}  // namespace STAGE_DAT
