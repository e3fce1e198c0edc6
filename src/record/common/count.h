// A per-tick counter with a reset that takes effect on the next tick.
#pragma once
#include <cstdint>

namespace My_Library {

class my_COUNT_DAT_T {
public:
    std::int32_t COUNT = 0;
    bool Reset_flag = false;

    std::int32_t cnt() const { return COUNT; }
    void INI() {
        COUNT = 0;
        Reset_flag = false;
    }
    // A reset requested during a tick makes the next tick read 0.
    void Update() {
        if (Reset_flag) {
            COUNT = 0;
            Reset_flag = false;
        } else {
            ++COUNT;
        }
    }
};

}  // namespace My_Library
