/*
 * Runs the story's stage screen: choice of difficulty, rewards, formation preview, start of the
 * battle and the stage skip. SetUp stores the story path and fills the panes; later clicks change
 * the shared selection or the save and then redraw directly or raise a flag. update acts on the
 * flags: diff_reflesh_flag redraws what depends on the difficulty, Reflesh_seal_flag works out the
 * seals again. The start seal must be settled before the skip seal, which takes it as an input.
 * Lists of cells are destroyed and rebuilt, not patched.
 */
#include "units/story_select/stage_screen.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/stages/stage_missions.h"
#include "catalog/units/unit_catalog.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "record/game_data_setup.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "shell/stamina_window.h"
#include "story/tree/story_tree.h"
#include "ui/refs.h"
#include "ui/skins.h"
#include "ui/theme.h"
#include "units/button_common.h"
#include "units/formation_editor.h"
#include "units/formation_sets.h"
#include "units/item_cell.h"
#include "units/status_window.h"
#include "units/story_select/stage_skip.h"
#include "units/story_select/story_rules.h"
#include "units/unit_cell.h"

using GAME_DATA::DIFF_KND;
using SE = SE_control::SE_KND;
using UK = CHAR_DATA_battle::UNIT_KND;

namespace {

using ui::set_text;
using ui::show;
using ui::shown;

void tint(engine::Ref<engine::Object>& o, engine::render::Color c) {
    if (o) units::tint_button(*o, c);
}

engine::render::Color diff_color(DIFF_KND d) {
    auto it = GAME_DATA::DIFF_COLOR.find(d);
    // A difficulty without an entry in the table is drawn in white.
    if (it == GAME_DATA::DIFF_COLOR.end()) return engine::render::WHITE;
    return {it->second.r, it->second.g, it->second.b, it->second.a};
}

// Works for lists of components, whose object is destroyed with them. References that no longer
// point to anything are skipped, and the list is emptied in any case.
template <class T>
void destroy_all(std::vector<engine::Ref<T>>& list) {
    for (auto& c : list)
        if (c) c->object().destroy();
    list.clear();
}

// The result can be null, and the callers here test it before they read a flag from it.
std::shared_ptr<SAVE_DAT_scr::STAGE_DAT_T> stage_save() {
    return STORY_DAT::Now_STAGE_save();
}

// The first-clear row: cells at this scale and pitch while they fit its width, smaller when there are more.
constexpr float CLEAR_SCALE = 0.56f;
constexpr float CLEAR_PITCH = 120.0f;
constexpr float CLEAR_ROW_W = 580.0f;

// Reward cells under a parent, `per_row` to a row, the rows centred on the parent.
void fill_items(const ui::Element& cell_template, std::vector<engine::Ref<Common_Item_frame>>& list,
                engine::Ref<engine::Object>& parent, const std::vector<ITEM_DATA::ITEM_DAT_T>& rewards,
                const std::function<bool(std::size_t)>& sealed, bool rate_flag, glm::vec2 pitch, float scale,
                std::size_t per_row) {
    // The old cells go before the early return, so an empty reward list also empties the row.
    destroy_all(list);
    if (!parent || rewards.empty()) return;
    const std::size_t n = rewards.size();
    // Fewer rewards than per_row narrow the grid, which keeps a short row centred. Six rewards at
    // 4 per row give 4 columns and 2 rows, and the two left over start at the left column.
    const std::size_t cols = std::min(n, per_row);
    const std::size_t rows = (n + cols - 1) / cols;
    // Places the first column half the total span left of the centre: 4 columns start at -1.5
    // pitches. The rows do the same from the top.
    const float x0 = -0.5f * pitch.x * static_cast<float>(cols - 1);
    const float y0 = 0.5f * pitch.y * static_cast<float>(rows - 1);
    for (std::size_t i = 0; i < n; ++i) {
        engine::Ref<Common_Item_frame> cell;
        auto made = cell_template;
        auto& o = made.named("Item_" + std::to_string(i)).into(cell).mount(*parent);
        o.scale = glm::vec3(scale);
        const std::size_t col = i % cols, row = i / cols;
        o.position = {x0 + pitch.x * static_cast<float>(col), y0 - pitch.y * static_cast<float>(row), 0.0f};
        // The caller decides by index whether a reward is sealed: the clear row seals them
        // together, the drop list none.
        cell->Setup(rewards[i], sealed(i), rate_flag, std::string());
        list.push_back(cell);
    }
}

}  // namespace

// --- Difficulty buttons ---

void STORY_Diff_Button::SetUp(const std::string& stage_pass, DIFF_KND diff_knd) {
    Diff_knd = diff_knd;
    set_text(Diff_text, std::string(base::enum_name(diff_knd)));
    if (Diff_text) Diff_text->color = diff_color(diff_knd);
    std::int32_t strength = 0;
    if (auto stage = STORY_DAT::Out_Now_STAGE()) strength = story_rules::enemy_strength(*stage, diff_knd);
    set_text(Lv_text, base::cformat("戦力：{0:#,0}", strength));
    auto& tree = STORY_DAT::Story_tree();
    auto it = tree.find(stage_pass);
    // No value means open, and a text, even an empty one, means locked. Until the stage is found
    // in the tree, EASY is open and the others are locked without a reason.
    std::optional<std::string> lock = diff_knd == DIFF_KND::EASY ? std::nullopt : std::optional<std::string>("");
    if (it != tree.end()) lock = story_rules::diff_lock_text(*it->second, diff_knd);
    show(Lock_img, lock.has_value());
    if (lock) {
        set_text(Lock_text_obj, *lock);
    } else if (Lock_text_obj) {
        Lock_text_obj->object().set_active(false);
    }
}

void STORY_Diff_Button::Calc_Click() {
    // The lock picture is also the lock state: a click on a locked button changes nothing but
    // plays the refusing sound.
    if (shown(Lock_img)) {
        SE_control::Start_SE(SE::CANCEL_02);
        return;
    }
    STORY_DAT::Sel_Diff_knd = Diff_knd;
    // The button has no link to the screen, so it raises the shared flag, and the screen's next
    // update redraws the rewards, the cost and the selection mark.
    STORY_Stage_Screen::diff_reflesh_flag = true;
    SE_control::Start_SE(SE::BUTTON_03);
}

// --- Required units and enemies ---

void Need_Unit_frame::Setup(UK unit_knd) {
    Unit_knd = unit_knd;
    if (Unit_img) Unit_img->picture = Load_Asset::Get_Unit_icon(unit_knd);
    set_text(Unit_name_text, CHAR_DATA_battle::Out_Unit_base_dat(unit_knd).root_name_jp);
}

void Story_Enemy_frame::Setup(const STAGE_DAT::Enemy_dat_T& enemy_dat) {
    // Kept for Click, which hands the same enemy data to the status window.
    e_dat = enemy_dat;
    if (Unit_img) Unit_img->picture = Load_Asset::Get_Unit_icon(enemy_dat.Enemy_knd);
    if (Unit_name) Unit_name->text(enemy_dat.custom_name);
}

void Story_Enemy_frame::Click() {
    UNIT_STATE_Window::Setup_window_Stage(e_dat);
}

// --- The screen ---

void STORY_Stage_Screen::SetUp(const std::string& story_path) {
    // Set first, because the calls below ask for the current stage and its save record without
    // passing a path.
    STORY_DAT::Story_now_path = story_path;
    show(Drop_Item_window, false);
    show(Enemy_list_window, false);
    show(Stage_Skip_Main_window, false);
    show(Stage_Skip_Setup_window, false);
    show(Stage_Skip_Result_window, false);
    auto stage = STORY_DAT::Out_Now_STAGE();
    set_text(Story_info_text, stage ? stage->stage_info : std::string());
    auto rec = stage_save();
    // A stage without a save record starts at EASY.
    STORY_DAT::Sel_Diff_knd = rec ? story_rules::preselect_difficulty(*rec) : DIFF_KND::EASY;

    destroy_all(Diff_button_list);
    // The buttons are pushed in the order of the difficulty values, so the list index equals the
    // value. update relies on this to mark the chosen one.
    if (Diff_frame)
        for (int k = 0; k <= static_cast<int>(DIFF_KND::AB_EX); ++k) {
            engine::Ref<STORY_Diff_Button> b;
            auto made = Diff_button_obj;
            auto& o =
                made.named("Diff_" + std::string(base::enum_name(static_cast<DIFF_KND>(k)))).into(b).mount(*Diff_frame);
            // The lowest value sits at -300 and each next one is 100 higher.
            o.position = {0.0f, -300.0f + 100.0f * static_cast<float>(k), 0.0f};
            b->SetUp(story_path, static_cast<DIFF_KND>(k));
            Diff_button_list.push_back(b);
        }
    // Makes the first update mark the chosen difficulty and fill the parts that depend on it.
    diff_reflesh_flag = true;
    Set_Unit_Formation();
    Set_Auto_Battle_Button();
    Set_Talk_Skip_Button();
    if (Stamina_Window) Stamina_Window->object().set_active(false);
    set_text(Start_stamina_text,
             base::cformat("スタミナ:-{0}", stage ? story_rules::stamina_cost(*stage, STORY_DAT::Sel_Diff_knd) : 0));
    Set_Clear_Item_List();
    Set_Mission_Item_List();
    show(Need_Unit_button, stage && !stage->Need_Unit.empty());
    show(Need_Unit_window, false);
    Reflesh_seal_flag = true;
}

void STORY_Stage_Screen::Set_Clear_Item_List() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    auto rec = stage_save();
    const auto d = STORY_DAT::Sel_Diff_knd;
    std::vector<ITEM_DATA::ITEM_DAT_T> rewards;
    if (stage)
        if (auto it = stage->Clear_Item_list.find(d); it != stage->Clear_Item_list.end()) rewards = it->second;
    // The index is checked against the size first, so a record with fewer entries counts as not
    // cleared.
    const bool cleared =
        rec && static_cast<std::size_t>(d) < rec->clear_flag.size() && rec->clear_flag[static_cast<std::size_t>(d)];
    // The cells are small here, so their own texts would be too small to read: each shows its icon, and its
    // count is written under it at full size. The drop list and the result name the items.
    const std::size_t n = rewards.size();
    // Up to 4 rewards keep the full pitch of 120, since 580 / 4 is 145. Ten rewards give 58. With
    // none the pitch and the scale are 0, and the loop that divides by the scale does not run.
    const float pitch = n == 0 ? 0.0f : std::min(CLEAR_PITCH, CLEAR_ROW_W / static_cast<float>(n));
    // Shrinks the cells in step with the pitch: 120 gives 0.56, and 60 gives 0.28.
    const float scale = pitch * CLEAR_SCALE / CLEAR_PITCH;
    // Passing n as the row length keeps everything in one row, so a vertical pitch of 0 is enough.
    fill_items(
        Item_frame_obj, Clear_Item_list, Clear_Item_content, rewards, [cleared](std::size_t) { return cleared; }, false,
        {pitch, 0.0f}, scale, n);
    for (std::size_t i = 0; i < Clear_Item_list.size(); ++i) {
        auto& cell = Clear_Item_list[i];
        for (auto* t : {&cell->Item_Num_text, &cell->Item_name_text})
            if (*t) (*t)->object().set_active(false);
        auto& count = ui::label({22, theme::amber}, base::cformat("×{0}", rewards[i].Num),
                                {.width = pitch / scale, .height = 32.0f})
                          .named("Clear_count_text")
                          .mount(cell->object());
        // Undo the cell's scale, so that the count is drawn at its own size.
        count.scale = glm::vec3(1.0f / scale);
        // Offsets here are in the cell's own units, so 18 is divided by the scale: at 0.5 it
        // becomes 36, drawn as 18. The count thus sits 18 above the cell's lower edge.
        count.position = {0.0f, -0.5f * cell->object().size.y + 18.0f / scale, 0.0f};
    }
}

void STORY_Stage_Screen::Set_Mission_Item_List() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    auto rec = stage_save();
    const auto d = STORY_DAT::Sel_Diff_knd;
    std::vector<ITEM_DATA::ITEM_DAT_T> rewards;
    std::vector<std::string> names;
    if (stage)
        if (auto it = stage->Mission_dat.find(d); it != stage->Mission_dat.end())
            for (const auto& m : it->second) {
                rewards.push_back(m.Item_dat);
                const auto& list = STAGE_DAT::MISSION_LIST();
                auto mi = list.find(m.Mission_knd);
                // An unknown mission adds an empty name, which keeps `names` and `rewards` the
                // same length for the shared index below.
                names.push_back(base::cformat("{0}", mi != list.end() ? mi->second.Name : std::string()));
            }
    // The cells are mounted inside the rows, so they are destroyed first and the rows after them.
    destroy_all(Mission_Item_list);
    for (auto& r : Mission_rows)
        if (r) r->destroy();
    Mission_rows.clear();
    if (!Mission_Item_content) return;
    // One row per mission: the reward cell, the mission's name beside it and the reward's name and count.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The flags are read for the first three missions. A further one counts as not done, and
        // so does a record too short for this difficulty.
        const bool done = rec && static_cast<std::size_t>(d) < rec->mission_clear_flag.size() && i < 3 &&
                          rec->mission_clear_flag[static_cast<std::size_t>(d)][i];
        auto& row =
            story_select::mission_reward_row().named("Mission_" + std::to_string(i)).mount(*Mission_Item_content);
        // Three rows lie at 76, 0 and -76.
        row.position = {0.0f, 76.0f - 76.0f * static_cast<float>(i), 0.0f};
        Mission_rows.emplace_back(&row);
        engine::Ref<Common_Item_frame> cell;
        auto made = Item_frame_obj;
        auto& o = made.named("Item_" + std::to_string(i)).into(cell).mount(row);
        o.scale = glm::vec3(0.42f);  // the square slot a little lower than its row
        o.position = {-264.0f, 0.0f, 0.0f};
        cell->Setup(rewards[i], done, true, names.at(i));
        // The name and the count are written beside the cell, where they can be read.
        units::show_icon_only(*cell);
        if (auto* t = row.find("Mission_name")) {
            if (auto* text = t->get<engine::Text>()) {
                text->text(names.at(i));
                text->color = done ? theme::muted : theme::text;
            }
        }
        // Takes the reward's name from the cell's label, so it has to come after the cell's Setup.
        // A cell without that label leaves the name empty.
        if (auto* t = row.find("Reward_text"))
            if (auto* text = t->get<engine::Text>())
                text->text(base::cformat("{0} ×{1}", cell->Item_name_text ? cell->Item_name_text->text() : "",
                                         rewards[i].Num));
        Mission_Item_list.push_back(cell);
    }
}

void STORY_Stage_Screen::Set_Unit_Formation() {
    destroy_all(Unit_button_list);
    // Without a stage the member count stays as it was. The formation, its name and the slot
    // places below all follow from it.
    if (auto stage = STORY_DAT::Out_Now_STAGE()) member_knd = stage->unit_num;
    const auto set = story_rules::selected_set(member_knd);
    auto* sets = SAVE_DAT_scr::UNIT_FORMATION(member_knd);
    const int sel = SAVE_DAT_scr::out_SEL_UNIT_FROMATION(member_knd);
    // The name changes when the selected number lies within the list and its entry is not null.
    // Otherwise the label keeps its text.
    if (sets && sel >= 0 && static_cast<std::size_t>(sel) < sets->size() && sets->at(sel))
        set_text(Formation_name_text, sets->at(sel)->name);
    if (Unit_frame) {
        const auto positions = formation_sets::slot_positions(member_knd, PREVIEW_COLUMN_PITCH, PREVIEW_MIDDLE_Y);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            engine::Ref<Common_Unit_button> cell;
            auto made = Unit_button_obj;
            auto& o = made.named("Slot_" + std::to_string(i)).into(cell).mount(*Unit_frame);
            const glm::vec2 at = positions[i];
            o.position = {at.x, at.y, 0.0f};
            o.scale = glm::vec3(PREVIEW_SCALE);
            // Colours the slot by its side: right coral, left sky, and exactly in the middle
            // amber.
            const auto color = at.x > 0.0f ? theme::coral : at.x < 0.0f ? theme::sky : theme::amber;
            // A set with fewer units than there are places fills the rest with None.
            cell->SetUp(0, i < set.size() ? set[i] : UK::None, color,
                        Common_Unit_button::UNIT_BUTTON_KND::FORMATION_VIEW);
            Unit_button_list.push_back(cell);
        }
    }
    // Another formation can change whether the stage may be started, so the next update works the
    // seals out again.
    Reflesh_seal_flag = true;
    set_text(STRENGTH_text, base::cformat("戦力：{0:#,0}", story_rules::formation_strength(set)));
}

void STORY_Stage_Screen::Set_Auto_Battle_Button() {
    const bool on = SAVE_DAT_scr::AUTO_BATTLE_FLAG();
    if (Auto_Battle_button) ui::set_switch(*Auto_Battle_button, on);
    set_text(Auto_Battle_text, on ? "自動戦闘\nＯＮ" : "自動戦闘\nＯＦＦ");
}

bool STORY_Stage_Screen::has_talk() const {
    auto& tree = STORY_DAT::Story_tree();
    // The path must have a value and be in the tree before the node is read. One of the two talk
    // paths is enough.
    if (!STORY_DAT::Story_now_path || !tree.contains(*STORY_DAT::Story_now_path)) return false;
    const auto& node = STORY_DAT::Out_Now_STORY();
    return node.talk_path_S.has_value() || node.talk_path_E.has_value();
}

void STORY_Stage_Screen::Set_Talk_Skip_Button() {
    if (!has_talk()) {
        if (Talk_Skip_button) {
            // No talk, no switch: the sealed face without its lamp.
            ui::set_switch(*Talk_Skip_button, false);
            // The lamp is removed after set_switch has dressed the button, and the dark tint
            // follows for the same reason.
            if (auto* skin = Talk_Skip_button->get<ui::ButtonSkin>()) skin->lamp.reset();
        }
        tint(Talk_Skip_button, engine::render::Color{0.15f, 0.15f, 0.15f, 1.0f});
        set_text(Talk_Skip_text, "");
        show(No_Talk_text, true);
        return;
    }
    show(No_Talk_text, false);
    auto rec = stage_save();
    // Without a save record the switch reads as off.
    const bool on = rec && rec->talk_skip_flag;
    if (Talk_Skip_button) ui::set_switch(*Talk_Skip_button, on);
    set_text(Talk_Skip_text, on ? "会話スキップ\nＯＮ" : "会話スキップ\nＯＦＦ");
}

void STORY_Stage_Screen::Set_Start_Seal() {
    // Hidden first, so a start that has become possible loses its old seal. Whether the picture is
    // shown serves as state: Click_Start_Button and Set_Skip_Seal both read it.
    show(Start_Seal_img, false);
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (!stage) return;
    auto seal = story_rules::start_seal(*stage, story_rules::selected_set(member_knd));
    if (seal) {
        show(Start_Seal_img, true);
        set_text(Start_Seal_text, *seal);
    }
}

void STORY_Stage_Screen::Set_Skip_Seal() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    auto rec = stage_save();
    // This default stays when the stage or its save record is not there, so the skip is then
    // sealed.
    std::optional<std::string> seal = "スキップできません";
    // Passes on whether the start is sealed as shown now, so Set_Start_Seal has to run first after
    // a change of formation.
    if (stage && rec) seal = story_rules::skip_seal(*stage, *rec, STORY_DAT::Sel_Diff_knd, shown(Start_Seal_img));
    show(Stage_Skip_Seal_img, seal.has_value());
    if (seal) set_text(Stage_Skip_Seal_text, *seal);
}

void STORY_Stage_Screen::Set_Regist_text() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    const std::string text =
        stage ? story_rules::weakness_text(story_rules::enemies(*stage, STORY_DAT::Sel_Diff_knd)) : std::string();
    set_text(week_text, text);
    // An empty text means there is nothing to name for these enemies, and the notice takes its
    // place.
    show(No_week_text, text.empty());
}

void STORY_Stage_Screen::Start_Battle() {
    SE_control::Start_SE(SE::SELECT_01);
    // The battle data is set before the scene change is asked for.
    SAVE_DAT_scr::Set_BATTLE();
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::BATTLE);
}

void STORY_Stage_Screen::Click_Start_Button() {
    // The checks run from the seal to the stage and then to the stamina, so a sealed stage never
    // opens the stamina window.
    if (shown(Start_Seal_img)) {
        SE_control::Start_SE(SE::CANCEL_02);
        return;
    }
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (!stage) return;
    const auto cost = story_rules::stamina_cost(*stage, STORY_DAT::Sel_Diff_knd);
    if (SAVE_DAT_scr::NOW_STAMINA() < cost) {
        // The window is given the shortfall, not the cost: a cost of 20 with 14 left passes 6.
        if (Stamina_Window) Stamina_Window->Setup(cost - SAVE_DAT_scr::NOW_STAMINA());
        SE_control::Start_SE(SE::SELECT_02);
        return;
    }
    Start_Battle();
    SE_control::Start_SE(SE::SELECT_01);
}

void STORY_Stage_Screen::Click_Formation_Button() {
    SE_control::Start_SE(SE::SELECT_01);
    Unit_Formation_Window::SetUp(member_knd);
}

void STORY_Stage_Screen::Click_Formation_return_button() {
    // The editor works on the stored sets, so the preview is built again on the way back.
    Set_Unit_Formation();
    SE_control::Start_SE(SE::CANCEL_01);
}

void STORY_Stage_Screen::step_formation(int delta) {
    // The selection moves first, since Set_Unit_Formation reads the selected set back to build the
    // preview.
    formation_sets::step_selected(member_knd, delta);
    Set_Unit_Formation();
    SE_control::Start_SE(SE::BUTTON_02);
}

void STORY_Stage_Screen::Click_Formation_Left() {
    step_formation(-1);
}
void STORY_Stage_Screen::Click_Formation_Right() {
    step_formation(1);
}

void STORY_Stage_Screen::Click_Autp_Battle_button() {
    // Without an argument the call reads the flag, with one it writes it. The button is redrawn
    // afterwards from the new value.
    SAVE_DAT_scr::AUTO_BATTLE_FLAG(!SAVE_DAT_scr::AUTO_BATTLE_FLAG());
    Set_Auto_Battle_Button();
    SE_control::Start_SE(SE::BUTTON_02);
}

void STORY_Stage_Screen::Click_Talk_Skip_button() {
    // The button stays on the screen without a talk, so the click is dropped here, before the
    // sound.
    if (!has_talk()) return;
    if (auto rec = stage_save()) rec->talk_skip_flag = !rec->talk_skip_flag;
    SE_control::Start_SE(SE::BUTTON_03);
    Set_Talk_Skip_Button();
}

void STORY_Stage_Screen::Click_Drop_Item_button() {
    show(Drop_Item_window, true);
    auto stage = STORY_DAT::Out_Now_STAGE();
    std::vector<ITEM_DATA::ITEM_DAT_T> drops;
    if (stage)
        if (auto it = stage->Drop_Item_list.find(STORY_DAT::Sel_Diff_knd); it != stage->Drop_Item_list.end())
            drops = it->second;
    // Drop cells keep their full size, four to a row with gaps of 12, and none is sealed.
    fill_items(
        Drop_Item_frame_obj, Drop_Item_list, Drop_Item_content, drops, [](std::size_t) { return false; }, true,
        {STORY_Stage_Screen::DROP_CELL_W + 12.0f, units::ITEM_CELL_H + 12.0f}, 1.0f, 4);
    SE_control::Start_SE(SE::SELECT_03);
}

void STORY_Stage_Screen::Click_Drop_Item_Cancel() {
    show(Drop_Item_window, false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void STORY_Stage_Screen::Click_Need_Unit_button() {
    show(Need_Unit_window, true);
    destroy_all(Need_Unit_obj_list);
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (stage && Need_Unit_content) {
        const float pitch = 180.0f;
        // Three units stand at -180, 0 and 180. The test for an empty list keeps the unsigned size
        // from wrapping when 1 is taken off.
        const float x0 = -0.5f * pitch * static_cast<float>(stage->Need_Unit.empty() ? 0 : stage->Need_Unit.size() - 1);
        for (std::size_t i = 0; i < stage->Need_Unit.size(); ++i) {
            engine::Ref<Need_Unit_frame> cell;
            auto made = Need_Unit_frame_obj;
            auto& o = made.named("Need_Unit_" + std::to_string(i)).into(cell).mount(*Need_Unit_content);
            o.position = {x0 + pitch * static_cast<float>(i), 0.0f, 0.0f};
            cell->Setup(stage->Need_Unit[i]);
            Need_Unit_obj_list.push_back(cell);
        }
    }
    SE_control::Start_SE(SE::SELECT_03);
}

void STORY_Stage_Screen::Click_Cancel_Need_Unit_button() {
    show(Need_Unit_window, false);
    SE_control::Start_SE(SE::CANCEL_03);
}

void STORY_Stage_Screen::Click_Enemy_List_button() {
    show(Enemy_list_window, true);
    // Renewed on opening, so the text above the list matches the enemies of the difficulty now
    // chosen.
    Set_Regist_text();
    destroy_all(Enemy_frame_obj_list);
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (stage && Enemy_list_content) {
        const auto& list = story_rules::enemies(*stage, STORY_DAT::Sel_Diff_knd);
        const int cols = 3;
        const float px = 240.0f, py = 200.0f;
        // Rounds up, so 7 enemies take 3 rows and the content becomes 620 high.
        const std::size_t rows = (list.size() + cols - 1) / cols;
        Enemy_list_content->size.y = py * static_cast<float>(rows) + 20.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::Ref<Story_Enemy_frame> cell;
            auto made = Enemy_frame_obj;
            auto& o = made.named("Enemy_" + std::to_string(i)).into(cell).mount(*Enemy_list_content);
            const std::size_t col = i % cols, row = i / cols;
            // The columns lie at -240, 0 and 240, and the first row's centre is 100 below the
            // content's origin.
            o.position = {-px + px * static_cast<float>(col), -0.5f * py - py * static_cast<float>(row), 0.0f};
            cell->Setup(list[i]);
            Enemy_frame_obj_list.push_back(cell);
        }
    }
    SE_control::Start_SE(SE::SELECT_03);
}

void STORY_Stage_Screen::Click_Cancel_Enemy_List() {
    show(Enemy_list_window, false);
    SE_control::Start_SE(SE::CANCEL_03);
}

// --- Stage skip: the count panel ---

void STORY_Stage_Screen::Reflesh_Stage_Skip_text() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    if (!stage) return;
    const auto l = story_rules::skip_limits(*stage, STORY_DAT::Sel_Diff_knd);
    // Widened to 64 bits, so the product of cost and count below cannot overflow 32 bits. With 50
    // tickets, 120 stamina, a cost of 10 and a count of 3, the lines read 50→47 and 120→90.
    const std::int64_t n = Sel_Skip_num;
    set_text(Stage_Skip_main_text, base::cformat("チケット：{0:#,0}→{1:#,0}\nスタミナ：{2:#,0}→{3:#,0}", l.tickets,
                                                 l.tickets - n, l.stamina, l.stamina - std::int64_t{l.cost} * n));
    set_text(Stage_Skip_num_text, base::cformat("{0:D2}", Sel_Skip_num));
}

void STORY_Stage_Screen::Click_Stage_Skip() {
    if (shown(Stage_Skip_Seal_img)) return;
    // Each opening starts at zero, so a count left from a cancelled skip is not carried over.
    Sel_Skip_num = 0;
    show(Stage_Skip_Main_window, true);
    show(Stage_Skip_Setup_window, true);
    show(Stage_Skip_Result_window, false);
    Reflesh_Stage_Skip_text();
    SE_control::Start_SE(SE::SELECT_03);
}

void STORY_Stage_Screen::Click_Stage_Skip_Plus() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    // The present count is tested against the limits read now, not against those from when the
    // panel opened.
    if (!stage ||
        !story_rules::skip_plus_allowed(story_rules::skip_limits(*stage, STORY_DAT::Sel_Diff_knd), Sel_Skip_num))
        return;
    // The sum is held between 0 and 99, which fits the two digits of the label.
    Sel_Skip_num = static_cast<std::uint16_t>(base::limit(Sel_Skip_num + 1, 0, 99));
    Reflesh_Stage_Skip_text();
    SE_control::Start_SE(SE::BUTTON_02);
}

void STORY_Stage_Screen::Click_Stage_Skip_Minus() {
    // The subtraction is done in int, so 0 - 1 is -1 and is held at 0. In the unsigned type it
    // would wrap to 65535.
    Sel_Skip_num = static_cast<std::uint16_t>(base::limit(Sel_Skip_num - 1, 0, 99));
    Reflesh_Stage_Skip_text();
    SE_control::Start_SE(SE::BUTTON_03);
}

void STORY_Stage_Screen::Click_Stage_Skip_OK() {
    auto stage = STORY_DAT::Out_Now_STAGE();
    // Checked again on confirming, because the limits are read anew each time. A refused count
    // leaves the panel open and silent.
    if (!stage ||
        !story_rules::skip_confirm_allowed(story_rules::skip_limits(*stage, STORY_DAT::Sel_Diff_knd), Sel_Skip_num))
        return;
    // The main window stays shown while the result panel takes the place of the count panel.
    show(Stage_Skip_Main_window, true);
    show(Stage_Skip_Setup_window, false);
    show(Stage_Skip_Result_window, true);
    if (Stage_Skip_scr) Stage_Skip_scr->SetUp(Sel_Skip_num);
    // The counter restarts before update sees the flag, so the result panel fades in from the
    // beginning.
    Stage_Skip_app_cnt = 0.0f;
    Stage_Skip_app_flag = true;
    // The skip's seal depends on the limits and the save, so it is worked out again after the skip
    // was run.
    Reflesh_seal_flag = true;
    SE_control::Start_SE(SE::GACHA_RESULT);
}

void STORY_Stage_Screen::Click_Stage_Skip_Cancel() {
    show(Stage_Skip_Main_window, false);
    show(Stage_Skip_Setup_window, false);
    show(Stage_Skip_Result_window, false);
    SE_control::Start_SE(SE::CANCEL_01);
}

void STORY_Stage_Screen::Click_Stage_Skip_Finish() {
    show(Stage_Skip_Main_window, false);
    show(Stage_Skip_Setup_window, false);
    show(Stage_Skip_Result_window, false);
    // Ends the animation that Click_Stage_Skip_OK started, also when the panel is closed before it
    // has finished.
    Stage_Skip_app_flag = false;
    Stage_Skip_app_cnt = 0.0f;
    SE_control::Start_SE(SE::SELECT_01);
}

void STORY_Stage_Screen::update() {
    if (diff_reflesh_flag) {
        // Exactly one mark lights up, the one whose list index equals the chosen difficulty value.
        for (std::size_t i = 0; i < Diff_button_list.size(); ++i)
            if (auto& b = Diff_button_list[i]; b && b->Sel_img)
                b->Sel_img->set_active(i == static_cast<std::size_t>(STORY_DAT::Sel_Diff_knd));
        Set_Clear_Item_List();
        Set_Mission_Item_List();
        Set_Regist_text();
        if (auto stage = STORY_DAT::Out_Now_STAGE())
            set_text(Start_stamina_text,
                     base::cformat("スタミナ:-{0}", story_rules::stamina_cost(*stage, STORY_DAT::Sel_Diff_knd)));
        // Uses the start seal as it stands now. When Reflesh_seal_flag is up as well, the next
        // block settles both seals again in the right order.
        Set_Skip_Seal();
        diff_reflesh_flag = false;
    }
    if (Reflesh_seal_flag) {
        Set_Start_Seal();
        Set_Skip_Seal();
        Reflesh_seal_flag = false;
    }
    if (Stage_Skip_app_flag && Stage_Skip_Result_window) {
        Stage_Skip_app_cnt += engine::time::delta();
        const float t = Stage_Skip_app_cnt;
        auto& o = *Stage_Skip_Result_window;
        auto* g = o.get<engine::Group>();
        // The group that carries the transparency is added on first use and found again later.
        if (!g) g = &o.add<engine::Group>();
        // For half a second the panel fades in and rises from -30 to 0: at 0.25 the alpha is 0.5
        // and y is -15.
        if (t <= 0.5f) {
            g->alpha = 2.0f * t;
            o.position = {0.0f, 60.0f * t - 30.0f, 0.0f};
        } else {
            // A frame may step past 0.5, so the end values are set outright. They are set again on
            // each update until Click_Stage_Skip_Finish lowers the flag.
            g->alpha = 1.0f;
            o.position = {0.0f, 0.0f, 0.0f};
        }
    }
}
