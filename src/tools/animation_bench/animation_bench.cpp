/*
 * Runs a test bench that plays battle and cafe motions on sample cells and lets position offsets
 * be tuned while they are shown. start gathers the cells of the three windows, hooks their clicks
 * to the Switch_Sel methods and puts them in a first pose. The buttons then send one motion or
 * direction to a whole list, while the apply methods change the catalogue records of the selected
 * cell. Staff offsets are also written to a file; furniture offsets last only as long as the
 * process. The lists are filled once in start, so cells added later are not reached through them.
 */
#include "tools/animation_bench/animation_bench.h"

#include "base/enum.h"
#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "shell/asset_lists.h"
#include "shell/scene_frame.h"
#include "tools/animation_bench/staff_offset_table.h"
#include "ui/theme.h"

namespace tools {

using BattleAnim = CHAR_DATA_battle::CHAR_ANIM_KND;
using CafeAnim = CHAR_DATA_cafe::CHAR_ANIM_KND;
using CAFE_DATA::DIRECTION;

namespace {

// A missing or hidden window gives an empty list, so callers can loop over the result without a
// check of their own.
template <class T>
std::vector<T*> cells_in(const engine::Ref<engine::Object>& window) {
    std::vector<T*> out;
    if (window && window->active_in_hierarchy()) window->get_all_in_children<T>(out, false);
    return out;
}

// Folds an empty reference and an object without the component into one null result, so callers
// need a single test.
template <class T>
T* cell_of(const engine::Ref<engine::Object>& obj) {
    return obj ? obj->get<T>() : nullptr;
}

// The catalogues hand out their shared records read-only; the bench is the one writer of their offsets, and every
// reader sees the change until the process ends.
template <class T>
T& writable(const std::shared_ptr<const T>& record) {
    // Valid only while the catalogues create their records as non-const objects: writing through
    // this cast to an object created const is undefined behaviour.
    return const_cast<T&>(*record);
}

}  // namespace

// The position in this array is the pair index that update hands to staff_offsets::pair_label, so
// the order must match the one used there. Pointers to the members are returned so that a label
// that is not set can be skipped.
std::array<engine::Ref<engine::Text>*, 6> Animation_test::pair_labels() {
    return {&Sel_Worker_Stand_F_text, &Sel_Worker_Stand_B_text, &Sel_Worker_Sit_F_text,
            &Sel_Worker_Sit_B_text,   &Sel_Worker_Dish_F_text,  &Sel_Worker_Dish_B_text};
}

// X and Y of each pair lie side by side in the order of pair_labels: pair p has its fields at 2p
// and 2p + 1, so Sit_B, pair 3, is at 6 and 7. apply_inputs gets the texts in this order.
std::array<engine::Ref<engine::TextInput>*, 12> Animation_test::pair_inputs() {
    return {&Sel_Worker_Stand_F_X_val, &Sel_Worker_Stand_F_Y_val, &Sel_Worker_Stand_B_X_val, &Sel_Worker_Stand_B_Y_val,
            &Sel_Worker_Sit_F_X_val,   &Sel_Worker_Sit_F_Y_val,   &Sel_Worker_Sit_B_X_val,   &Sel_Worker_Sit_B_Y_val,
            &Sel_Worker_Dish_F_X_val,  &Sel_Worker_Dish_F_Y_val,  &Sel_Worker_Dish_B_X_val,  &Sel_Worker_Dish_B_Y_val};
}

void Animation_test::start() {
    Worker_anim_list.clear();
    if (Cafe_Anim_Window && Cafe_Anim_Window->active_in_hierarchy()) {
        for (auto* cell : cells_in<Test_Worker_Anim>(Cafe_Anim_Window)) {
            Worker_anim_list.emplace_back(&cell->object());
            cell->Direction_text = Cafe_Worker_Direction_text;
            // The handler captures this bench, so the bench must live as long as the cell can be
            // clicked. Running start again would add a second handler to the same cell.
            cell->Click_sel_Calc.push_back([this](engine::Object& o) { Switch_Sel_Worker(o); });
        }
        Set_Worker_Animation_ALL(CafeAnim::STANBY, DIRECTION::BACK);
    }
    if (!Worker_anim_list.empty()) {
        // The first member is selected without a click, so that update has a name and offsets to
        // show from the start.
        Sel_Worker_obj = Worker_anim_list.front();
        Sel_Worker_Reflesh_flag = true;
    }
    Unit_anim_list.clear();
    if (Battle_Anim_Window && Battle_Anim_Window->active_in_hierarchy()) {
        for (auto* cell : cells_in<Test_Unit_Anim>(Battle_Anim_Window)) {
            Unit_anim_list.emplace_back(&cell->object());
            cell->Click_sel_Calc.push_back([this](engine::Object& o) { Switch_Sel_Unit(o); });
        }
        Set_Battle_Animation_ALL(BattleAnim::STANBY);
    }
    if (!Unit_anim_list.empty()) Switch_Sel_Unit(*Unit_anim_list.front());
    Furniture_list.clear();
    if (Furniture_Window && Furniture_Window->active_in_hierarchy()) {
        for (auto* cell : cells_in<Test_Furniture_scr>(Furniture_Window)) {
            Furniture_list.emplace_back(&cell->object());
            cell->Click_sel_Calc.push_back([this](engine::Object& o) { Switch_Sel_Furniture(o); });
            cell->Direction_text = Furniture_Direction_text;
        }
        // Comes before the first selection below, because Switch_Sel_Furniture reads the offset
        // for the shared direction that this call sets.
        Set_Furniture_ALL(DIRECTION::BACK);
    }
    if (!Furniture_list.empty()) Switch_Sel_Furniture(*Furniture_list.front());

    // The chair and the dish that every staff cell shows.
    auto addresses = Load_Asset::Get_Furniture_Path(false, ITEM_DATA::FURNITURE_KND::NORMAL_CHAIR_BLOWN);
    // The dish joins the chair in one request, so a single finish callback can serve both
    // pictures.
    addresses.push_back(DISH_DATA::dish_picture_address(DISH_DATA::DISH_KND::ONIGIRI_00));
    scene_pictures.Set_Sprite(addresses, nullptr, 1.0f, "");
    // The cells are filled from this callback and not directly, since the pictures have only just
    // been requested. A cell without a chair or dish object, or one without an image on it, is
    // passed over.
    scene_pictures.Finish_calc.push_back([this] {
        for (const auto& o : Worker_anim_list) {
            auto* cell = cell_of<Test_Worker_Anim>(o);
            if (!cell) continue;
            if (auto* i = cell->Furniture_obj ? cell->Furniture_obj->get<engine::Image>() : nullptr)
                show_picture(*i, Load_Asset::Get_Furniture_img(cell->Furniture_knd, 0, 0));
            if (auto* i = cell->Have_obj ? cell->Have_obj->get<engine::Image>() : nullptr)
                show_picture(*i, Load_Asset::Get_Dish_img(cell->Dish_knd));
        }
    });
    set_up = true;
    // Page and window are chosen only after the lists are made: cells_in skips a hidden window, so
    // one hidden earlier would leave its list empty.
    Show_Unit_Page(0);
    Show_Window(0);
}

void Animation_test::update() {
    // Stands before the early returns, so loading goes on even when no staff member is selected.
    scene_pictures.Loading_Calc();
    // Rebuilt every frame once a member is picked, so an apply shows on the next frame.
    if (!Sel_Worker_Reflesh_flag || !Sel_Worker_obj) return;
    auto* cell = cell_of<Test_Worker_Anim>(Sel_Worker_obj);
    if (!cell) return;
    const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(cell->Worker_knd);
    if (!record) return;
    if (Sel_Worker_Name_text) Sel_Worker_Name_text->text(record->root_name);
    const auto labels = pair_labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (*labels[i]) (*labels[i])->text(staff_offsets::pair_label(*record, i));
}

// Without a status label the message is dropped, and the action that reported it goes on as usual.
void Animation_test::status(const std::string& text, bool ok) {
    if (!Status_text) return;
    Status_text->text(text);
    Status_text->color = ok ? theme::jade : theme::coral;
}

// Keeps no current motion, unlike the staff version, so pressing the same button again sends the
// motion again and does not stop it.
void Animation_test::Set_Battle_Animation_ALL(BattleAnim anim_knd) {
    for (const auto& o : Unit_anim_list)
        if (auto* cell = cell_of<Test_Unit_Anim>(o)) cell->Set_Animation(anim_knd);
}

void Animation_test::Set_Worker_Animation_ALL(CafeAnim anim_knd, DIRECTION worker_direction) {
    // The same motion again stops it; a third press starts it anew.
    if (anim_knd == ALL_Cafe_now_anim_knd && worker_direction == ALL_Cafe_now_direction) anim_knd = CafeAnim::STANBY;
    // Stores the motion after the swap above. With WALK running, a second WALK stores STANBY, so a
    // third one differs from the stored value and starts walking again.
    ALL_Cafe_now_anim_knd = anim_knd;
    ALL_Cafe_now_direction = worker_direction;
    for (const auto& o : Worker_anim_list)
        if (auto* cell = cell_of<Test_Worker_Anim>(o)) cell->Set_Worker_Animation(anim_knd, worker_direction);
}

// The direction is kept because selecting and applying furniture offsets both work on the entry
// for this direction.
void Animation_test::Set_Furniture_ALL(DIRECTION direction) {
    ALL_Furniture_now_direction = direction;
    for (const auto& o : Furniture_list)
        if (auto* cell = cell_of<Test_Furniture_scr>(o)) cell->SetUp_Furniture(ALL_Furniture_now_direction);
}

void Animation_test::Switch_Sel_Unit(engine::Object& obj) {
    Sel_Unit_obj = engine::Ref<engine::Object>(&obj);
    Sel_Unit_Reflesh_flag = true;
    if (auto* cell = obj.get<Test_Unit_Anim>(); cell && Sel_Unit_Name_text)
        Sel_Unit_Name_text->text(std::string(base::enum_name(cell->Unit_knd)));
}

// Only records the choice; update fills in the name and labels on its next run.
void Animation_test::Switch_Sel_Worker(engine::Object& obj) {
    Sel_Worker_obj = engine::Ref<engine::Object>(&obj);
    Sel_Worker_Reflesh_flag = true;
}

// Fills the fields once per selection. Refreshing them every frame, as update does for the staff
// labels, would overwrite what is being typed.
void Animation_test::Switch_Sel_Furniture(engine::Object& obj) {
    Sel_Furniture_obj = engine::Ref<engine::Object>(&obj);
    Sel_Furniture_Reflesh_flag = true;
    auto* cell = obj.get<Test_Furniture_scr>();
    if (!cell) return;
    const auto f = ITEM_DATA::Out_Furniture_knd_dat(cell->Furniture_knd);
    if (!f) return;
    if (Furniture_Name_text) Furniture_Name_text->text(f->name);
    // The record must have an entry for the current direction. Turning the furniture later does
    // not refresh these fields, so they keep the numbers of the direction in which the piece was
    // selected.
    const auto xy = f->correct_XY.at(ALL_Furniture_now_direction);
    if (Furniture_X_text) Furniture_X_text->text(base::float_text(xy.x));
    if (Furniture_Y_text) Furniture_Y_text->text(base::float_text(xy.y));
}

void Animation_test::Click_N_Attack() {
    Set_Battle_Animation_ALL(BattleAnim::ATTACK);
}
void Animation_test::Click_Spell() {
    Set_Battle_Animation_ALL(BattleAnim::SPELL);
}
void Animation_test::Click_Move_Front() {
    Set_Battle_Animation_ALL(BattleAnim::MOVE_FRONT);
}
void Animation_test::Click_Move_Back() {
    Set_Battle_Animation_ALL(BattleAnim::MOVE_BACK);
}
void Animation_test::Click_Damage() {
    Set_Battle_Animation_ALL(BattleAnim::DAMAGE);
}
void Animation_test::Click_Cafe_STANBY() {
    Set_Worker_Animation_ALL(CafeAnim::STANBY, ALL_Cafe_now_direction);
}
void Animation_test::Click_Cafe_WALK() {
    Set_Worker_Animation_ALL(CafeAnim::WALK, ALL_Cafe_now_direction);
}
void Animation_test::Click_Cafe_CARRY() {
    Set_Worker_Animation_ALL(CafeAnim::CARRY, ALL_Cafe_now_direction);
}
void Animation_test::Click_Cafe_SIT() {
    Set_Worker_Animation_ALL(CafeAnim::SIT, ALL_Cafe_now_direction);
}
void Animation_test::Click_Cafe_EAT() {
    Set_Worker_Animation_ALL(CafeAnim::EAT, ALL_Cafe_now_direction);
}
void Animation_test::Click_Cafe_ACTION() {
    Set_Worker_Animation_ALL(CafeAnim::ACTION, ALL_Cafe_now_direction);
}
// Sends the current motion with the next direction. As the direction differs from the stored one,
// this is not taken for a repeated press and the motion keeps running.
void Animation_test::Click_Cafe_DIRECTION() {
    Set_Worker_Animation_ALL(ALL_Cafe_now_anim_knd, next_direction(ALL_Cafe_now_direction));
}
void Animation_test::Click_Furniture_DIRECTION() {
    Set_Furniture_ALL(next_direction(ALL_Furniture_now_direction));
}

// Applies the typed staff offsets in three steps whose order matters: the record is changed first,
// then the cell restarts its motion from it, and last the table is written with the new values.
void Animation_test::Reset_Worker_XY() {
    auto* cell = cell_of<Test_Worker_Anim>(Sel_Worker_obj);
    if (!cell) return;
    const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(cell->Worker_knd);
    if (!record) return;
    // A field that is not set leaves its string empty, so the other texts keep their places in the
    // array.
    std::array<std::string, 12> typed;
    const auto inputs = pair_inputs();
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (*inputs[i]) typed[i] = (*inputs[i])->text();
    staff_offsets::apply_inputs(*record, typed);
    cell->Reset_Worker_Animation();
    Output_Worker_XY_dat();
}

void Animation_test::Output_Worker_XY_dat() {
    const bool ok = staff_offsets::write_table(output);
    status(ok ? "Worker_XY を書き出しました" : "書き出せませんでした（ログを見てください）", ok);
}

// Changes just the entries for the direction now shown. The other directions keep their offsets
// and have to be turned to and applied one by one.
void Animation_test::Reset_Furniture_XY() {
    auto* cell = cell_of<Test_Furniture_scr>(Sel_Furniture_obj);
    if (!cell) return;
    const auto f = ITEM_DATA::Out_Furniture_knd_dat(cell->Furniture_knd);
    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(cell->Deco_knd);
    const auto dish = DISH_DATA::Out_Dish_knd_dat(cell->Dish_knd);
    const auto d = ALL_Furniture_now_direction;
    // A component that does not parse keeps its value; the others are taken.
    auto take = [d](base::ordered_map<DIRECTION, glm::vec2>& map, const engine::Ref<engine::TextInput>& x,
                    const engine::Ref<engine::TextInput>& y) {
        auto it = map.find(d);
        // A direction without an entry starts from zero: an X of "0.5" with an unreadable Y then
        // stores (0.5, 0).
        glm::vec2 v = it != map.end() ? it->second : glm::vec2(0.0f);
        if (x)
            if (auto n = staff_offsets::parse_number(x->text())) v.x = *n;
        if (y)
            if (auto n = staff_offsets::parse_number(y->text())) v.y = *n;
        // Written back even if neither field could be read, so a direction that had no entry gets
        // one at zero.
        map[d] = v;
    };
    if (f) take(writable(f).correct_XY, Furniture_X_text, Furniture_Y_text);
    if (f) take(writable(f).Have_XY, Have_X_text, Have_Y_text);
    if (deco) take(writable(deco).correct_XY, Deco_X_text, Deco_Y_text);
    if (dish) take(writable(dish).correct_XY, Dish_X_text, Dish_Y_text);
    // Has to follow the four updates, so that the piece is set up again from the new offsets.
    cell->SetUp_Furniture(DIRECTION::None);
    status("家具の位置を反映しました（ファイルには書きません）", true);
}

void Animation_test::Click_Cafe_Reset() {
    if (auto* cell = cell_of<Test_Worker_Anim>(Sel_Worker_obj)) cell->Calc_INI();
}

void Animation_test::Click_Cafe_Reset_ALL() {
    // Searched again: not the list made at set-up.
    for (auto* cell : cells_in<Test_Worker_Anim>(Cafe_Anim_Window)) cell->Calc_INI();
}

void build_animation_bench(engine::Scene& scene, const std::string& output_file) {
    // No scene frame: its scene check would send a scene of no known kind to the title.
    auto& root = shell::ui_root(scene);
    // The bench comes after its cells, so that they have started loading when it first sends them a motion.
    auto& holder = root.add_child("Animation_test");
    auto& bench = holder.add<Animation_test>();
    // An empty name selects the standard table path; a given one sends the staff table elsewhere.
    bench.output = output_file.empty() ? staff_offsets::table_path() : output_file;
    bench.build(root);
    // The holder was added before build ran, so it is moved behind whatever build has put under
    // the root.
    holder.set_as_last_sibling();
}

}  // namespace tools
