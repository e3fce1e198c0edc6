// Dish kinds, tastes, the catalogue record of a dish and the player's state of one dish.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ordered_map.h"
#include "catalog/items/cafe_direction.h"

namespace DISH_DATA {

// Stored in the player record by number; gifts name a dish by member name.
VIRELLE_ENUM(DISH_KND, std::int32_t, None = 0, PLATE = 1, ONIGIRI_00 = 2, KAKIGOORI_00 = 3, TAKOYAKI_00 = 4,
             HALLOWEEN_00 = 5, KAGAMI_00 = 6, HAMBURG_00 = 7, MORNING_WA = 8, MORNING_YOU = 9, WOOD_RAMEN = 10,
             NEWBOOK_CAKE_00 = 11, NEWGAME_BREAD_00 = 12, MEMORY_PARFAIT_00 = 13, ANNIVERSARY_8TH_00 = 14,
             FIRE_TURKEY_00 = 15)

VIRELLE_ENUM(DISH_AJI_KND, std::int32_t, None = 0, AMAMI = 1, SANMI = 2, SHIOMI = 3, NIGAMI = 4, UMAAGI = 5, KARAMI = 6,
             MAZUMI = 7, URESHIMI = 8, Num = 9)

// The player's state of one dish.
struct DISH_DAT_T {
    int Have_num = 0;  // recipes owned
    int LV = 1;
    int EXP = 0;  // towards the next level
};

// A dish's catalogue record. Getters take a dish level; -1 means the dish's current level in the player record.
class Dish_knd_dat_t {
public:
    explicit Dish_knd_dat_t(DISH_KND dish_knd);

    DISH_KND knd;
    base::ordered_map<CAFE_DATA::DIRECTION, glm::vec2> correct_XY;  // picture offset; readers use BACK
    glm::vec3 Icon_Scale{1.0f, 1.0f, 1.0f};
    std::string name;
    std::string file_name;
    int dish_exp = 0;  // the dish's own experience per finished cooking run
    std::string comment = "コメント";
    std::array<std::uint8_t, 9> AJI_val{};  // by DISH_AJI_KND; nothing reads them
    bool preview_flag = true;               // may be offered and served

    base::TimeSpan get_COOK_TIME(int LV) const;
    base::TimeSpan get_EAT_TIME(int LV) const;
    int get_COOK_NUM(int LV) const;
    int get_PRICE(int LV) const;
    int get_WORKER_EXP(int LV) const;
    int get_CAFE_EXP(int LV) const;

    void set_COOK_TIME(base::TimeSpan value) { cook_time = value; }
    void set_COOK_NUM(int value) { cook_num = value; }
    void set_PRICE(int value) { price = value; }
    void set_WORKER_EXP(int value) { worker_exp = value; }
    void set_CAFE_EXP(int value) { cafe_exp = value; }
    void set_EAT_TIME(base::TimeSpan value) { eat_time = value; }

    // Level-1 values; readers take them through the getters, which scale them by level.
    base::TimeSpan cook_time = base::TimeSpan::from_seconds(60);  // one cooking run at level 1
    int cook_num = 10;                                            // servings per run
    int price = 1;                                                // café money per serving at level 1
    int worker_exp = 10;                                          // for the cooking staff member at level 1
    int cafe_exp = 10;                                            // per serving sold at level 1
    base::TimeSpan eat_time = base::TimeSpan::from_seconds(10);   // how long a customer eats at level 1

private:
    int level_of(int LV) const;
};

}  // namespace DISH_DATA
