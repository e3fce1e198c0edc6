// The draw performance: the memory device goes into the machine, the machine teases, a capsule opens and the first
// prize shows as a silhouette that lightens; later prizes go straight to the reveal; then every prize on a grid.
// The draw is already granted and saved when this scene opens; it only presents it.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/animation/model.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "gacha_shop/gacha_draw.h"

namespace Gacha_main {

// The room a card gives its prize. A holder keeps its own scale and place while what it holds fits the area (in
// the holder's parent's units); a prize too large is shrunk until it fits, and one that reaches past a side is moved
// the least that brings it inside. The prize's own scale and place within its holder stay as they are.
struct Prize_room {
    engine::render::Rect area;
    float scale = 1.0f;
    glm::vec2 at{0.0f};

    // `held` is what the holder's content draws, in the holder's own units.
    void fit(engine::Object& holder, const engine::render::Rect& held) const;
};

// One cell of the result grid.
class Gacha_win_frame : public engine::Component {
public:
    engine::Ref<engine::Image> Win_img;
    engine::Ref<engine::Image> Win_img_after;
    engine::Ref<engine::Object> Win_anim;
    engine::Ref<engine::Text> Name_text;
    engine::Ref<engine::Text> Warning_text;
    engine::Ref<engine::Object> Pre_scr;
    engine::Ref<engine::Object> anim_obj;

    CHAR_DATA_battle::UNIT_KND Unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    CHAR_DATA_cafe::WORKER_KND Worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    ITEM_DATA::ITEM_KND Item_knd = ITEM_DATA::ITEM_KND::None;
    ITEM_DATA::FURNITURE_KND Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    ITEM_DATA::FLOOR_KND Floor_knd = ITEM_DATA::FLOOR_KND::None;
    ITEM_DATA::WALL_KND Wall_knd = ITEM_DATA::WALL_KND::None;
    DISH_DATA::DISH_KND Dish_knd = DISH_DATA::DISH_KND::None;
    bool Change_flag = false;
    // The card's room for a model (its holder is `Win_anim`) and for a picture (the parents of `Win_img` and
    // `Win_img_after`).
    Prize_room Model_room, Picture_room;

    void Setup(CHAR_DATA_battle::UNIT_KND knd, bool change_flag);
    void Setup(CHAR_DATA_cafe::WORKER_KND knd, bool change_flag);
    void Setup(ITEM_DATA::ITEM_KND item, ITEM_DATA::FURNITURE_KND furniture, ITEM_DATA::FLOOR_KND floor,
               ITEM_DATA::WALL_KND wall, bool change_flag);
    void Setup(DISH_DATA::DISH_KND knd, bool change_flag);
    // The fade of a converted prize into what was given instead, r seconds into the result screen.
    void Result_Update(float r);
    void Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND motion);
    void Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND motion);

    void on_destroy() override;

private:
    void After_image();
    void drop_model();
    // Fits the picture just set up, and the after-image as the reveal leaves it, into the card.
    void fit_pictures();
};

// Where a converted prize's after-image settles during the reveal.
inline constexpr glm::vec2 AFTER_IMAGE_AT{0.0f, 50.0f};

// The machine's teaser: what it plays for each value of Rare_val (0 while the device goes in).
class Gacha_Machine : public engine::Component {
public:
    int Rare_val = 0;
    bool new_year = false;  // the festive set
    std::array<engine::Ref<engine::Text>, 3> Reel;
    engine::Ref<engine::Object> Body;  // the machine the set sits in
    engine::Ref<engine::Object> Ball;
    engine::Ref<engine::Image> Ball_img;
    engine::Ref<engine::Object> Lamp;

    void update() override;
    void on_disable() override;

private:
    int shown_ = -1;
    float t_ = 0.0f;
};

// The baked particle effect at an address ("Effect/Gacha_eff/Gacha_Open_Eff.asset"), read from the loaded assets;
// null (the emitter plays nothing) when it is not loaded or cannot be read.
engine::animation::EffectAssetPtr Gacha_effect_asset(const std::string& address);

inline constexpr const char* GACHA_THUNDER_EFF = "Effect/Gacha_eff/Gacha_Thunder_Eff.asset";
inline constexpr const char* GACHA_OPEN_EFF = "Effect/Gacha_eff/Gacha_Open_Eff.asset";
inline constexpr const char* GACHA_CLOSE_EFF = "Effect/Gacha_eff/Gacha_Close_Eff.asset";

class Gacha_paform_new : public engine::Component {
public:
    VIRELLE_CLASS_ENUM(GACHA_EFF_STEP, std::int32_t, START = 0, INPUT_MEMORY_DEVICE = 1, GACHA_MOTION = 2,
                       GACHA_OPEN = 3)
    VIRELLE_CLASS_ENUM(GACHA_ANIM_KND, std::int32_t, NORMAL = 0, SHOUGATSU = 1)
    VIRELLE_CLASS_ENUM(GACHA_MOTION_KND, std::int32_t, None = 0, NORMAL = 1, RARE = 2, SUPER = 3, PICKUP = 4,
                       JACKPOT = 5)

    engine::Ref<engine::Object> Gacha_Anime_screen, Gacha_Result_screen;
    // Makes one result cell under the given parent.
    std::function<Gacha_win_frame&(engine::Object&)> Win_frame_obj;
    engine::Ref<engine::Object> Gacha_anime_frame, Memory_Device;
    engine::Ref<engine::Image> Memory_Device_img;
    engine::Ref<engine::animation::Effect> Thunder_Eff, Open_Eff;
    engine::Ref<engine::Object> Gacha_Anime_NORMAL, Gacha_Anime_SHOUGATSU, Gacha_Anime_obj;
    engine::Ref<engine::Object> Gacha_Win_frame, Win_anim;
    engine::Ref<engine::Image> Win_img;
    engine::Ref<engine::Text> Win_name;
    engine::Ref<engine::Object> Pre_scr;
    engine::Ref<engine::Image> Fade_black;
    engine::Ref<engine::Object> Skip_Button, Skip_Open_Button, Skip_ALL_Button, Next_Button, Result_End_Button;
    engine::Ref<engine::Object> BackGround_img_00, BackGround_img_01;
    engine::Ref<engine::Text> Gacha_Eff_Debug_text;
    // The prize display's room for a model (held by `Win_anim`) and for a picture (held by the parent of `Win_img`).
    Prize_room Win_model_room, Win_picture_room;
    engine::Curve Memory_Curve = engine::Curve::ease_in_out();
    engine::Curve Input_Curve = engine::Curve::ease_out();

    GACHA_EFF_STEP Gacha_eff_step = GACHA_EFF_STEP::START;
    float Gacha_Eff_cnt = 0.0f;
    std::int32_t Gacha_Eff_num = 0;
    bool Gacha_Eff_flag = false;
    GACHA_ANIM_KND Gacha_Anim_knd = GACHA_ANIM_KND::NORMAL;  // the set of the ticket and later banners
    GACHA_MOTION_KND Gacha_Motion_knd = GACHA_MOTION_KND::NORMAL;
    Gacha_DATA::GACHA_RARE_KND Win_rare_knd = Gacha_DATA::GACHA_RARE_KND::COMMON;
    static inline float Result_cnt = 0.0f;
    float BackGround_cnt = 0.0f;
    bool open_eff_flag = false, Thunder_flag = false;
    bool se_memory_move = false, se_memory_in = false, se_slot_roll = false, se_slot_knob = false, se_ball_out = false,
         se_ball_roll = false, se_ball_flash = false;
    bool se_slot_hit_01 = false, se_slot_hit_02 = false, se_slot_hit_03 = false, se_slot_hit_04 = false,
         se_slot_hit_05 = false;
    std::vector<engine::Ref<Gacha_win_frame>> Win_frame_list;
    engine::Ref<engine::Object> Win_anim_obj;
    std::vector<engine::Ref<engine::animation::Model>> Win_anim_Drawable_list;

    void start() override;
    void update() override;

    void Ini_Gacha();
    void Start_Gacha_Animation();
    void Ini_Gacha_Animation();
    void Restart_Gacha_Animation();
    void Calc_Gacha_Paform(float dt);
    void Set_Rare_SE();
    void Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND motion);
    void Set_Animation_worker(engine::Object* model, CHAR_DATA_cafe::WORKER_KND knd,
                              CHAR_DATA_cafe::CHAR_ANIM_KND motion);

    void Skip_Gacha_Animation();
    void Skip_Open_eff();
    void To_Next_Gacha();
    void Skip_ALL();
    void End_Gach();

private:
    void set_rare_val(int v);
    void tint_prize(engine::render::Color c);
    // Hides the device and shows the prize's frame with the closing burst.
    void show_prize_frame();
    // Fits the prize just prepared into the prize display.
    void fit_prize();
    bool set_up_ok_ = false;
};

// The teaser motion of a draw: a jackpot always shows, lower bands only by chance, the three lowest never.
Gacha_paform_new::GACHA_MOTION_KND Choose_Motion(const std::vector<WinPtr>& wins);
// The animation set a banner plays; nothing for the banners that keep the scene's own set.
std::optional<Gacha_paform_new::GACHA_ANIM_KND> Anim_knd_of(Gacha_DATA::GACHA_KND knd);
// The local position of result cell i.
glm::vec2 Result_cell_position(int i);
// The two background pictures of the gacha and its performance, c seconds after the scene began: each turns to and
// fro about the view axis and drifts from side to side.
void Turn_BackGround(float c, engine::Object* img_00, engine::Object* img_01);

inline constexpr const char* PAFORM_SCENE = "Gacha_paform";
void build_gacha_paform_scene(engine::Scene& scene);

}  // namespace Gacha_main
