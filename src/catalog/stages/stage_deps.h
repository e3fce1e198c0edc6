// What the stage records borrow from the item, unit and spell catalogues.
#pragma once
#include "catalog/items/item_kinds.h"
#include "catalog/items/item_reward.h"
#include "catalog/spells/kinds.h"
#include "catalog/units/unit_catalog.h"
#include "record/common/game_define.h"
