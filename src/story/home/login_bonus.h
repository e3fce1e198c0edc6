// The daily login bonus: one post in the post box with the weekday's gift, 100 gems and 5 stage-skip tickets, and
// a window that shows the week's seven gifts with today's marked. The café calls Set_Login_window when it takes the
// record's day change.
#pragma once
#include <array>
#include <cstdint>

#include "base/date_time.h"
#include "catalog/items/item_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "record/record_parts.h"
#include "ui/build.h"

namespace Login_bonus {

struct Day_gift {
    ITEM_DATA::ITEM_KND knd;
    std::int32_t num;
};
// Sunday first, by the server clock's day of the week.
inline constexpr std::array<Day_gift, 7> WEEK_GIFT = {{
    {.knd = ITEM_DATA::ITEM_KND::GACHA_TICKET_UNIT_BETA, .num = 3},
    {.knd = ITEM_DATA::ITEM_KND::BATTLE_MONEY, .num = 10000},
    {.knd = ITEM_DATA::ITEM_KND::ZBC_B, .num = 5},
    {.knd = ITEM_DATA::ITEM_KND::GACHA_TICKET_UNIT_BETA, .num = 5},
    {.knd = ITEM_DATA::ITEM_KND::BATTLE_EXP_10000, .num = 1},
    {.knd = ITEM_DATA::ITEM_KND::DISC_UP_C, .num = 50},
    {.knd = ITEM_DATA::ITEM_KND::STAMINU_50, .num = 2},
}};

// The day's post: the weekday's gift, 100 gems and 5 stage-skip tickets, kept for 7 days.
SAVE_DAT_scr::PostPtr Make_Login_Post(const base::DateTime& server_time);

// The week window. It opens with the time scale at 0 and only its OK button sets it back.
class Login_window : public engine::Component {
public:
    engine::Ref<engine::Object> Login_Window;
    std::array<engine::Ref<engine::Object>, 7> Login_Week_frame;

    // Posts today's bonus, shows the week with today's mark, and asks the café to save.
    void Set_Login_window();
    void Click_Login_Desition();
    // A picture still on its way is taken once it has arrived.
    void update() override;

private:
    void fill_pictures();
};

// The window with its component; into() finds the component.
ui::Element login_window();

}  // namespace Login_bonus
