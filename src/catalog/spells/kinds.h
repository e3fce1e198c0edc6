// Every kind of the spell, ability and effect catalogues, for readers that need the numbers only.
#pragma once
#include "catalog/spells/ability_kinds.h"
#include "catalog/spells/effect_kinds.h"
#include "catalog/spells/spell_kinds.h"
