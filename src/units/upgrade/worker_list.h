// The staff picker of the upgrade scene: one cell per staff member who has appeared, selected ones first and
// numbered by their slot, with a detail panel for the last one tapped. One slot for the staff upgrade screens,
// several for the café team; closing saves, and in team mode writes the edited team back.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/units/worker_kinds.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

namespace upgrade {
// The cell, 280 × 280 at scale 1.
inline constexpr float WORKER_CELL = 280.0f;
// The list's grid is this wide; five cells to a row are each scaled to nine tenths of a fifth of it.
inline constexpr float WORKER_GRID_W = 960.0f;
ui::Element worker_cell();
}  // namespace upgrade

class Worker_frame : public engine::Component {
public:
    engine::Ref<engine::Text> NAME_text;
    engine::Ref<engine::Image> Worker_img;
    engine::Ref<engine::Text> LV_text;
    engine::Ref<engine::Object> Lock_img;
    engine::Ref<engine::Object> Sel_img;
    engine::Ref<engine::Object> NUM_obj;
    engine::Ref<engine::Text> NUM_text;
    engine::Ref<engine::Object> Exclusion_Box;
    engine::Ref<engine::Image> Push_box_obj;
    engine::Ref<engine::Object> Sort_Box;
    engine::Ref<engine::Text> Sort_text;

    CHAR_DATA_cafe::WORKER_KND WORKER_KND = CHAR_DATA_cafe::WORKER_KND::None;
    bool Edit_flag = false;
    bool Click_flag = false;
    bool Sel_Exclusion_flag = false;
    bool button_down_flag = false;
    float button_down_cnt = 0.0f;
    static constexpr float button_down_time = 0.4f;
    static constexpr float button_down_wait_time = 0.25f;

    void SetUp(CHAR_DATA_cafe::WORKER_KND knd);
    void Reflesh_Lock_img();
    void Reflesh_NAME();
    void Set_NUM_img(int num);
    void Set_Sel_Exclusion_bool(bool flag);
    void Sel_calc(bool flag);
    void Set_Sort_text(bool flag, const std::string& text);
    void Click();
    void Push_Up();
    void update() override;
};

class Worker_List : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(LIST_KND, std::int32_t, UPGRADE = 0, FORMATION = 1)
    using WorkerList = std::vector<CHAR_DATA_cafe::WORKER_KND>;

    // One opening, shared with the staff upgrade screens.
    static inline LIST_KND Worker_list_knd = LIST_KND::UPGRADE;
    static inline WorkerList Sel_Worker_knd;
    static inline int Sel_Worker_max_num = 0;
    static inline std::optional<WorkerList> Sel_Worker_Remove_list;
    static inline CHAR_DATA_cafe::WORKER_KND View_Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    static inline bool Sel_Worker_Reflesh_flag = false;
    static inline bool Reflash_sel_frame_flag = true;
    static inline bool Reflash_frame_detail_flag = false;
    static inline bool Reflash_view_Worker_Info = false;
    // Raised when the list closes; the staff upgrade screens poll and clear it.
    static inline bool Sel_END_Reflesh_flag = false;
    // The list of the scene (empty outside it).
    static inline engine::Ref<Worker_List> instance;

    engine::Ref<engine::ScrollView> Scroll_View;
    engine::Ref<engine::Object> Worker_list_obj;
    ui::Element Worker_frame_obj = upgrade::worker_cell();  // the cell, one per staff member shown
    engine::Ref<engine::Object> Sel_NUM_Frame;
    engine::Ref<engine::Text> Sel_NUM_text;
    engine::Ref<engine::Image> info_Worker_img;
    engine::Ref<engine::Text> info_Name_text;
    engine::Ref<engine::Text> info_Status_text_01;
    engine::Ref<engine::Text> info_Status_text_02;
    engine::Ref<engine::Text> info_Status_text_03;
    std::vector<engine::Ref<Worker_frame>> worker_frame_list;

    static void INI_Worker_Sel(LIST_KND mode, int slots, std::optional<WorkerList> exclusion);
    void Active_List();
    // The selection rule of a tapped cell; the slot touched, or -1.
    static int Add_Out_Worker_Calc(CHAR_DATA_cafe::WORKER_KND knd);
    void Click_Cancel_Button();
    void Set_Sel_Worker_info(CHAR_DATA_cafe::WORKER_KND knd);
    void SetupList();
    void Tidy_frame();
    void Destroy_frame_list();
    // A tap on a cell that may count.
    static void Tap_Worker(Worker_frame& cell);

    void update() override;
    void on_destroy() override;
};

namespace upgrade {
// The list window over the whole screen, hidden until opened.
ui::Element worker_list();
}  // namespace upgrade
