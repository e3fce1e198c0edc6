/*
 * Keeps the open table jobs in order of arrival; taking an order removes it, so whoever cannot
 * finish it has to add it again.
 */
#include "cafe/staff/work_list.h"

#include "record/store.h"

namespace WORK_LIST {

// A cell holds one order whatever its kind, so posting one that is still listed changes nothing.
bool Add_Work(cafe::Cell target, WORK_KND knd) {
    for (const auto& w : Work_dat)
        if (w->Target_XY == target) return false;
    Work_dat.push_back(std::make_shared<Work_Data_t>(target, knd));
    return true;
}

WorkPtr Out_Work_order() {
    if (Work_dat.empty()) return nullptr;
    WorkPtr w = Work_dat.front();
    Work_dat.erase(Work_dat.begin());
    return w;
}

// Takes the oldest CARRY_DISH while there is stock, else the oldest CLEAR_PLATE; other kinds stay
// listed.
WorkPtr Out_Work_priority() {
    int carry = -1, clear = -1;
    for (int i = 0; i < static_cast<int>(Work_dat.size()); ++i) {
        const auto k = Work_dat[static_cast<std::size_t>(i)]->Work_knd;
        if (k == WORK_KND::CARRY_DISH && carry < 0) carry = i;
        if (k == WORK_KND::CLEAR_PLATE && clear < 0) clear = i;
    }
    int pick = -1;
    if (carry >= 0 && SAVE_DAT_scr::CATERING_NUM() >= 1)
        pick = carry;
    else if (clear >= 0)
        pick = clear;
    if (pick < 0) return nullptr;
    WorkPtr w = Work_dat.at(static_cast<std::size_t>(pick));
    Work_dat.erase(Work_dat.begin() + pick);
    return w;
}

std::int32_t Out_Work_num() {
    return static_cast<std::int32_t>(Work_dat.size());
}

void Remove_ALL_Work() {
    Work_dat.clear();
}

}  // namespace WORK_LIST
