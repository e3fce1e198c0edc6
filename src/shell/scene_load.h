// Scene changes: every change of screen goes through SceneChanger::Changer_Scene and the loading scene, which
// releases what the last scene needed and the next does not, loads what is missing and opens the next scene only
// when everything is ready. Each scene opens black and clears in 0.5 s; each checks at wake-up that its assets are
// cached and re-enters itself through the loading scene when they are not.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/assets/store.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace Scene_Load {

VIRELLE_ENUM(SCENE_KND, std::int32_t, OP = 0, STORY = 1, ZURU = 2, ASSEM = 3, SHOP = 4, GACHA = 5, CONFIG = 6,
             BATTLE = 7, AD = 8)

inline constexpr float LOAD_TIME = 1.0f;
inline const std::string LOADING_SCENE = "Scene_Load";

inline SCENE_KND Back_scene_knd = SCENE_KND::OP;
inline SCENE_KND Next_scene_knd = SCENE_KND::OP;
inline std::vector<std::string> Now_address_list;
inline std::vector<std::string> Back_address_list;
inline std::vector<std::string> Loading_str_list;
inline bool Cache_Ready_flag = false;
extern const std::vector<std::string> Tips_text_list;

// Short scene name and full path of each kind.
std::string short_name(SCENE_KND knd);
std::string SCENE_KND_to_string(SCENE_KND knd);
// Exact short name or full path; anything else is OP.
SCENE_KND string_to_SCENE_KND(const std::string& name);

void Set_Next_Scene(SCENE_KND knd);
void Set_Loading_str(const std::string& line);
std::vector<std::string> Get_Scean_Asset_Path(SCENE_KND knd, bool ALL_flag);
bool Check_Free_Size(std::int64_t bytes);
// Sums the sizes of the list's downloads and checks them against the free storage.
engine::Routine Check_Download_size_NextScene(std::vector<std::string> list, bool label_flag);

// Free storage in whole MB; replaceable (tests).
void set_free_mb_source(std::function<std::int64_t()> source);
// Hooks the higher folders fill: the café's save (only while a fully set-up café is active) and the battle effects'
// clean-up.
inline std::function<void()> Save_CAFE;
inline std::function<bool()> Cafe_ready;
inline std::function<void()> Delete_ALL_Eff;

// The loading scene's controller.
class Loader : public engine::Component {
public:
    engine::Ref<engine::Text> Loading_progress_text;
    engine::Ref<engine::Image> Progress_bar;
    engine::Ref<engine::Object> load_img_00;
    engine::Ref<engine::Object> load_img_01;
    engine::Ref<engine::Text> Tips_text;
    float load_cnt = 0.0f;
    std::shared_ptr<engine::SceneLoad> Async_Ope;
    bool Finish_SetUp_flag = false;

    void start() override;
    void update() override;

private:
    engine::Routine Cache_Check();
    engine::Routine size_check_;
    engine::Routine Setup();
};

// Builds the loading scene.
void build_loading_scene(engine::Scene& scene);

}  // namespace Scene_Load

namespace SceneChanger {

inline constexpr float fade_time = 0.5f;
inline float fade_cnt = 0.0f;
inline bool fade_in_flag = false;
inline bool fade_out_flag = false;
inline engine::Ref<engine::Image> Fade_img;
inline bool Load_failed_flag = false;

void Changer_Scene(Scene_Load::SCENE_KND knd);
void Fade_in_start();
void Fade_out_start();
void Check_Scene_Preparation();

// In every scene: the fade overlay and the start-of-scene asset check.
class Changer : public engine::Component {
public:
    engine::Ref<engine::Image> fade_img_SERI;
    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace SceneChanger
