// The catalogue's own storage, for the fill and the lookups only.
#pragma once
#include <map>
#include <memory>

#include "catalog/stages/stage_missions.h"
#include "catalog/stages/stage_records.h"

namespace STAGE_DAT::detail {

using StageMap = std::map<STAGE_KND, std::shared_ptr<STAGE_DAT_T>>;
StageMap& Stage_dat();
MissionMap& Mission_list();

}  // namespace STAGE_DAT::detail
