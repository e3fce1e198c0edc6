// The café test fixture over the headless café.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "headless_cafe.h"

class CafeSim : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        // The café saves often (autosave, staff arriving at work, every leave): keep its files in memory when we can.
        const std::filesystem::path base_dir = std::filesystem::is_directory("/dev/shm")
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
        dir = (base_dir /
               ("virelle_cafe_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid())))
                  .string();
        headless::start(dir);
        engine::World::get().on_exception = [](const std::exception& e) { ADD_FAILURE() << e.what(); };
    }
    void TearDown() override {
        engine::World::get().on_exception = nullptr;
        std::filesystem::remove_all(dir);
    }

    static void open_cafe() { headless::open_cafe(); }
    static void leave_cafe() { headless::leave_cafe(); }
    static void frames(int n) { headless::frames(n); }
    // Runs until the condition holds or the game time runs out; true when it held.
    template <class F>
    static bool run_until(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Time passes with the game closed.
    static void away(double seconds) { headless::run_seconds += seconds; }

    // A café that built no grids fails the test here instead of crashing the program.
    static Furniture_scr& slot(int x, int y) {
        Furniture_scr* f = Furniture_base::at(x, y);
        if (!f) throw std::out_of_range("no furniture cell " + std::to_string(x) + "," + std::to_string(y));
        return *f;
    }
    static std::int32_t stock(DISH_DATA::DISH_KND k) {
        return SAVE_DAT_scr::CATERING_LIST().at(static_cast<std::size_t>(k))->NUM;
    }
};
