// The café manager: start order, the per-frame requests and autosave, the day change, the level-up window's
// opening, the last-café stamp, offline sales, and the one save of the café.
//
// Seams for the screens: the hooks below open the windows that belong to the interface (each sets the time scale
// to 0 itself when it is modal); entrance_marker_shown, door_alpha, main_tutorial_shown, layout_tutorial_shown and
// Auto_Sales_text are read by drawing components. enter_layout() / leave_layout() are the café side of the side
// menu's layout entry and exit.
#pragma once
#include <functional>
#include <string>

#include "cafe/sim/cafe_data.h"
#include "engine/scene/object.h"

namespace GameManager_CAFE {

// Windows of the interface.
inline std::function<void()> Start_Catering_hook;
inline std::function<void()> Set_Login_window_hook;
inline std::function<void()> Open_LVup_window_hook;
inline std::function<void(const std::string&)> Auto_Sales_window_hook;
inline std::function<void()> Reset_SelectMode_hook;  // the two toggles repaint their frames
// Answers, while the scene is built, whether its assets failed to load (the café then builds nothing).
inline std::function<bool()> Load_failed_flag;

inline std::string Auto_Sales_text;
inline bool Auto_Sales_window_shown = false;

void Save_CAFE();
void Set_Auto_Sales();
void Reset_SelectMode();
void Click_Furniture_Sel_Button();
void Click_Worker_Sel_Button();
void Click_Auto_Sales_Button();
void Click_Tutoria_CAFE();
void Click_Tutoria_LAYOUT();

// The manager component of the café scene.
class Manager : public engine::Cloneable<Manager> {
public:
    float Save_cnt = 0.0f;
    bool entrance_marker_shown = false;
    float door_alpha = 1.0f;
    bool main_tutorial_shown = false;
    bool layout_tutorial_shown = false;

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_destroy() override;
};

}  // namespace GameManager_CAFE

namespace cafe {

// The café's part of entering and leaving the layout editor.
void enter_layout();
void leave_layout();

// Builds the café's objects in a scene: the grids (before anything else), the work list, the spawner, the roster
// owner and the manager. The manager's start loads the layout, places the staff and runs offline sales.
void build_cafe_scene(engine::Scene& scene);

}  // namespace cafe
