// A slot as a placed piece: kind, facing, decoration, the table a chair faces, the reset that clears its work.
#include "base/random.h"
#include "cafe/customers/customer.h"
#include "cafe/furniture/furniture.h"
#include "cafe/grid/cafe_grid.h"
#include "cafe/sim/rules.h"
#include "cafe/staff/worker.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "engine/scene/time.h"
#include "record/store.h"

using FK = ITEM_DATA::FURNITURE_KND;
using FS = ITEM_DATA::FURNITURE_STATE;
using G = ITEM_DATA::GIMMICK_KND;
using D = CAFE_DATA::DIRECTION;

ITEM_DATA::GIMMICK_KND Furniture_scr::gimmick() const {
    return record_ ? record_->gimmick_knd : G::None;
}

// A kind without a record still gets an answer: true for None, so an empty slot can be passed, and
// false for any other kind.
bool Furniture_scr::pass_flag() const {
    return record_ ? record_->pass_flag : knd == FK::None;
}

void Furniture_scr::refresh_record() {
    record_ = ITEM_DATA::Out_Furniture_knd_dat(knd);
}

void Furniture_scr::awake() {
    refresh_record();
}

void Furniture_scr::Set_Furniture(cafe::Cell xy, ITEM_DATA::FURNITURE_KND furniture_knd) {
    Grid_XY = xy;
    Base_XYZ = cafe::cell_point(xy);
    Change_Furniture(furniture_knd);
}

// The reset runs twice on purpose. The first run still sees the old record, so gimmick() hands
// back what the old piece held; the second works under the new record, so position, scale and
// table link follow the new kind. The second run refunds nothing, because the first left dish and
// state at None.
void Furniture_scr::Change_Furniture(ITEM_DATA::FURNITURE_KND furniture_knd) {
    Reset_Furniture();
    knd = furniture_knd;
    refresh_record();
    frame = 0;
    Reset_Furniture();
    Set_Decoration(Decoration_knd);
}

// The two refund tests read Dish_knd and Furniture_state, so they have to stay ahead of the lines
// that clear them.
void Furniture_scr::Reset_Furniture() {
    if (gimmick() == G::TABLE && Dish_knd != DISH_DATA::DISH_KND::None && Dish_knd != DISH_DATA::DISH_KND::PLATE)
        cafe::give_back_dish(Dish_knd);
    // Returns the plates Begin_cooking took, in any state but None, a finished batch included.
    // With 40 plates left and a batch of 10, the count goes back to 50.
    if (gimmick() == G::KITCHEN && Furniture_state != FS::None) {
        if (auto rec = DISH_DATA::Out_Dish_knd_dat(Dish_knd); rec && Dish_knd != DISH_DATA::DISH_KND::None)
            SAVE_DAT_scr::PLATE_NOW(std::int64_t{SAVE_DAT_scr::PLATE_NOW()} + rec->get_COOK_NUM(-1));
    }
    Dish_knd = DISH_DATA::DISH_KND::None;
    Set_Furniture_state(FS::None);
    Target_Searver.reset();
    Target_Customer.reset();
    bar_value = 0.0f;
    bar_shown = false;
    balloon.clear();
    Access_eff_flag = false;
    dish_shown = false;
    Set_Sit_Table();
    eff_shown = false;
    eff_cnt = 0.0f;
    work_cycle_cnt = 0.0f;
    eat_cnt = 0.0f;
    Set_position_direction();
    // A random starting phase keeps pieces placed together from animating in step.
    Animation_cnt = base::rng::range(0.0f, 100.0f);
    if (Animation_cnt >= 100.0f) Animation_cnt = 0.0f;  // [0, 100)
}

void Furniture_scr::Change_Direction(CAFE_DATA::DIRECTION direction_knd) {
    Funiture_direction = direction_knd;
    Set_position_direction();
    Set_Sit_Table();
}

void Furniture_scr::Roling_Direction(bool eff_flag) {
    if (knd == FK::None) return;
    Change_Direction(static_cast<D>((static_cast<int>(Funiture_direction) + 1) % 4));
    if (eff_flag) Direction_EFF();
}

bool Furniture_scr::behind_picture() const {
    return record_ && record_->FB_flag && (Funiture_direction == D::FRONT || Funiture_direction == D::LEFT);
}

bool Furniture_scr::picture_mirrored() const {
    return Funiture_direction == D::FRONT || Funiture_direction == D::BACK;
}

// A facing that has no entry in correct_XY gets a zero offset, so the picture sits on the cell's
// own point.
glm::vec3 Furniture_scr::picture_point() const {
    if (!record_) return Base_XYZ;
    const auto it = record_->correct_XY.find(Funiture_direction);
    const glm::vec2 c = it != record_->correct_XY.end() ? it->second : glm::vec2{0.0f};
    return Base_XYZ + glm::vec3{c.x, c.y, 0.0f};
}

void Furniture_scr::Set_position_direction() {
    object().position = picture_point();
    if (record_) object().scale = record_->Scale;
    Set_Decoration(Decoration_knd);
}

// Any failed condition clears the decoration. That is why callers pass the current Decoration_knd
// back in: it is checked again against the present record and dropped when the new piece can't
// carry one.
void Furniture_scr::Set_Decoration(ITEM_DATA::FURNITURE_KND decoration_knd) {
    if (decoration_knd == FK::None || !record_ || !record_->Deco_flag || knd == FK::None ||
        !ITEM_DATA::Out_Furniture_knd_dat(decoration_knd))
        Decoration_knd = FK::None;
    else
        Decoration_knd = decoration_knd;
}

// Clears the link first, so a chair that turns away from its table keeps no old pointer. A table
// that carries a decoration doesn't count as a seat's table, and a step off the grid yields null.
void Furniture_scr::Set_Sit_Table() {
    Target_Table = nullptr;
    if (gimmick() != G::CHAIR) return;
    Furniture_scr* t = Furniture_base::at(cafe::step(Grid_XY, Funiture_direction));
    if (t && t->gimmick() == G::TABLE && t->Decoration_knd == FK::None) Target_Table = t;
}

void Furniture_scr::Enter_Acccess_eff(bool flag) {
    Access_eff_flag = flag;
    Access_eff_cnt = 0.0f;
    warning_alpha = 1.0f;
}

// Counts the plates tied up in a batch that is waiting, cooking or finished; other pieces and
// states give 0.
std::int32_t Furniture_scr::batch_plates() const {
    if (gimmick() != G::KITCHEN) return 0;
    if (Furniture_state != FS::KITCHEN_STANBY && Furniture_state != FS::KITCHEN_COOKING &&
        Furniture_state != FS::KITCHEN_FINISH)
        return 0;
    const auto rec = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    return rec && Dish_knd != DISH_DATA::DISH_KND::None ? rec->get_COOK_NUM(-1) : 0;
}

void Furniture_scr::update() {
    const float real = engine::time::unscaled_delta();
    if (Direction_cnt > 0.0f) Direction_cnt = std::max(0.0f, Direction_cnt - real);
    if (Access_eff_flag) {
        Access_eff_cnt += real;
        // Fades by 0.2 a second: 0.6 after 2 seconds and 0 after 5, when the warning ends and
        // alpha returns to 1.
        warning_alpha = std::max(0.0f, 1.0f - 0.2f * Access_eff_cnt);
        if (Access_eff_cnt >= 5.0f) {
            Access_eff_flag = false;
            warning_alpha = 1.0f;
            Access_eff_cnt = 0.0f;
        }
    }
    if (Change_SelectMode_flag) {
        alpha = GameManager_CAFE::Select_Mode == GameManager_CAFE::SELECT_MODE::WORKER ? 0.25f : 1.0f;
        Change_SelectMode_flag = false;
    }
    // The timers above use real time and run even while the simulation stands still; the work
    // below doesn't.
    if (!GameManager_CAFE::sim_running()) return;
    if (engine::time::scale() > 0.0f) work_cycle_cnt += engine::time::delta();
    if (gimmick() == G::CATERING) {
        const auto head = cafe::catering_head();
        Dish_knd = head;
        dish_shown = head != DISH_DATA::DISH_KND::None;
        if (dish_shown) place_dish();
    } else if (change_state_flag) {
        // The dish picture is worked out again only after a state change raised the flag, whereas
        // a catering piece follows the head of its list on each update.
        dish_shown = Dish_knd != DISH_DATA::DISH_KND::None;
        if (dish_shown) place_dish();
        change_state_flag = false;
    }
}

// The dish's own offset shrinks with the dish, the piece's offset doesn't: have (0, 0.5), offset
// (0.2, 0.1) and scale 0.5 give (0.1, 0.55).
void Furniture_scr::place_dish() {
    const auto dish = DISH_DATA::Out_Dish_knd_dat(Dish_knd);
    if (!record_ || !dish) return;
    dish_scale = record_->Deco_scale * dish->Icon_Scale;
    const auto h = record_->Have_XY.find(Funiture_direction);
    const auto c = dish->correct_XY.find(Funiture_direction);
    const glm::vec2 have = h != record_->Have_XY.end() ? h->second : glm::vec2{0.0f};
    const glm::vec2 off = c != dish->correct_XY.end() ? c->second : glm::vec2{0.0f};
    dish_point = have + glm::vec2{off.x * dish_scale.x, off.y * dish_scale.y};
}
