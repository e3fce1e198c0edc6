// The unit catalogue in one include: kinds, records and lookups.
#pragma once
#include "catalog/units/unit_catalog.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/unit_records.h"
