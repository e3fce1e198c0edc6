// Work orders: the one hand-over from tables to staff. At most one order per table cell; the oldest goes first.
#pragma once
#include <memory>
#include <vector>

#include "base/enum.h"
#include "cafe/sim/cafe_data.h"
#include "engine/scene/object.h"

namespace WORK_LIST {

VIRELLE_ENUM(WORK_KND, std::int32_t, None = 0, COKKING = 1, CARRY_DISH = 2, CLEAR_PLATE = 3, WASHING = 4, Num = 5)

struct Work_Data_t {
    cafe::Cell Target_XY;
    WORK_KND Work_knd = WORK_KND::None;
    Work_Data_t(cafe::Cell xy, WORK_KND knd) : Target_XY(xy), Work_knd(knd) {}
};
using WorkPtr = std::shared_ptr<Work_Data_t>;

inline std::vector<WorkPtr> Work_dat;

bool Add_Work(cafe::Cell target, WORK_KND knd);
WorkPtr Out_Work_order();
WorkPtr Out_Work_priority();
std::int32_t Out_Work_num();
void Remove_ALL_Work();

// The scene's owner of the list: empties it when the café starts.
class Owner : public engine::Cloneable<Owner> {
public:
    void awake() override { Remove_ALL_Work(); }
};

}  // namespace WORK_LIST
