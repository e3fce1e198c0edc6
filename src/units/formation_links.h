// What the unit cells and the owned-unit list share with the formation editor: the slot being edited, the unit of
// its mini status and the editor's redraw requests.
#pragma once
#include <vector>

#include "catalog/units/unit_kinds.h"
#include "engine/scene/ref.h"

class Common_Unit_button;

namespace formation_links {
inline CHAR_DATA_battle::UNIT_KND Ministatus_unit_knd = CHAR_DATA_battle::UNIT_KND::None;
inline int sel_formation_num = -1;
inline bool RefreshFlag_MiniStatus = false;
inline bool RefreshFlag_Formation = false;
// The editor's slot cells; the list marks their units "編成済み".
inline std::vector<engine::Ref<Common_Unit_button>> Formation_obj_list;
}  // namespace formation_links
