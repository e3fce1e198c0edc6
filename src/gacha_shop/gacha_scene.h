// The gacha screen: two tabs of banners, each banner with its pay buttons, the pay confirmation, the rate list, and
// the prizes of the draw once they are saved.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/assets/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gacha_shop/gacha_draw.h"
#include "gacha_shop/gacha_simulator.h"
#include "shell/model_loader.h"
#include "ui/skins.h"

namespace Gacha_main {

VIRELLE_ENUM(GACHA_STEP, std::int32_t, TOP = 0, WORKER_SEL = 1, UNIT_SEL = 2)

// The selected rail position; outlives the scene so that the performance can come back to it.
inline std::int32_t Sel_Gacha_knd_frame_num = 0;

// One banner on a tab's rail.
struct Gacha_knd_frame {
    // What the preview shows.
    enum class PREVIEW_KND : std::int32_t { None = 0, WORKER = 1, UNIT = 2, ITEM = 3, DISH = 4 };
    // One pay button and its pay option.
    struct Cost_Button_DAT_T {
        engine::Ref<engine::Object> obj;
        Gacha_DATA::PayPtr pay_dat;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> text;
        engine::Ref<ui::PanelSkin> skin;
    };

    Gacha_DATA::GACHA_KND Gacha_knd = Gacha_DATA::GACHA_KND::None;
    std::int32_t NUM = 0;  // rail position
    engine::Ref<engine::Object> frame;
    std::vector<Cost_Button_DAT_T> Cost_button_list;  // in option order
    std::function<void()> Click_rate_Button;
    // Opens the unit status window in its gacha view; set by every frame to its own, and used by the rate list too.
    static inline std::function<void(CHAR_DATA_battle::UNIT_KND)> Call_Status_Window;
    PREVIEW_KND Preview_knd = PREVIEW_KND::None;
    bool Anim_flag = false;  // the preview is a character model, posed each frame
    // The preview cycles through the banner's leading prizes.
    engine::Ref<engine::Text> Preview_name, Preview_status;
    engine::Ref<engine::Image> Preview_img;
    engine::Ref<engine::Text> Period_text;
    engine::Ref<engine::Object> Info_button;     // shown for a unit preview
    engine::Ref<engine::Object> Preview_holder;  // fits the stand into the status well
    engine::Ref<engine::Object> Preview_base;    // the stand under the model
    engine::Ref<engine::Object> Preview_anim;    // parent of the previewed character's model
    std::shared_ptr<Loading_Model_T> Loading_model = std::make_shared<Loading_Model_T>();
    CHAR_DATA_cafe::WORKER_KND preview_worker_knd = CHAR_DATA_cafe::WORKER_KND::None;
    CHAR_DATA_battle::UNIT_KND preview_unit_knd = CHAR_DATA_battle::UNIT_KND::None;
    bool seal_flag = false;  // the banner closed while shown: no preview, no pay
    std::int32_t view_rotation = 0;
    float view_rotation_cnt = 0.0f;
    float view_rotation_time = 8.0f;

    // Tints each pay button by whether the wallet covers it; a red one takes no clicks.
    void Set_Pay_Button();
    void Set_Animation_Worker(CHAR_DATA_cafe::CHAR_ANIM_KND anim, bool right_flag);
    void Set_Animation_Unit(CHAR_DATA_battle::CHAR_ANIM_KND anim, bool right_flag);
    static void Open_Status_Window(CHAR_DATA_battle::UNIT_KND knd);
};

class Gacha_info_LIST_scr;

class Gacha_Screen : public engine::Component {
public:
    // Rails of the two tabs, in rail order (WORKER_SEL, UNIT_SEL). A deque, since the frames' buttons hold them.
    std::array<std::deque<Gacha_knd_frame>, 2> Gacha_knd_frame_list;
    std::array<engine::Ref<engine::Object>, 2> Rail;
    engine::Ref<engine::Object> Top_screen, Tab_screen, Return_button;
    engine::Ref<engine::Text> Gem_text, Cafe_Money_text, Dot_text;
    engine::Ref<engine::Object> Left_arrow, Right_arrow;
    engine::Ref<engine::Object> Conf_Window;
    engine::Ref<engine::Text> Message_Main_text, Message_Cost_text, Message_Button_00_text, Message_Button_01_text;
    engine::Ref<engine::Image> Message_Cost_img;
    engine::Ref<Gacha_info_LIST_scr> Rate_list;
    engine::Ref<engine::Text> Empty_text;
    // The simulator, shown only with the debug switch.
    Gacha_Simulator Sim;
    engine::Ref<engine::Object> Sim_panel;
    engine::Ref<engine::Text> Sim_button_text;
    std::array<engine::Ref<engine::Text>, 3> Sim_text;

    GACHA_STEP Gacha_step = GACHA_STEP::TOP;
    bool Scene_Change_flag = false;
    bool Loading_flag = false;
    std::vector<engine::assets::RequestPtr> Handle_list;
    float Gacha_cnt = 0.0f;
    engine::Ref<engine::Object> BackGround_img_00, BackGround_img_01;
    float BackGround_cnt = 0.0f;
    Gacha_DATA::GACHA_KND Box_knd = Gacha_DATA::GACHA_KND::None;
    Gacha_DATA::PayPtr Box_pay;

private:
    struct PendingBox {
        engine::PictureRef img;
        std::string main_text, cost_text, button_00_text, button_01_text;
    };
    static inline PendingBox pending_box_;
    void open_message_box();

public:
    void start() override;
    void update() override;
    void Calc_Change_Screen(GACHA_STEP step);
    void Click_Top_Worker_Button();
    void Click_Top_Unit_Button();
    void Click_Return_Button();
    void Clicl_LR_Button(bool L_flag);
    void Click_Cost_Button(Gacha_DATA::GACHA_KND knd, const Gacha_DATA::PayPtr& pay);
    // Composes the pay confirmation; the box opens on the next frame.
    static void Enter_Message_BOX(engine::PictureRef img, std::string main_text, std::string cost_text,
                                  std::string button_00_text, std::string button_01_text);
    static inline bool Message_box_flag = false;
    void Click_Gacha_Conf_YES();
    void Click_Gacha_Conf_NO();
    // Fills the wait list with the loads of every won character's art.
    void Load_Win_Loading();
    void Click_Gacha_rate();
    // The unit status window in its gacha view, for the unit the banner previews.
    void Click_Info_Button(const Gacha_knd_frame& f);
    void Click_Simuration_button();
    void Click_Reset_SIM_button();
    void Reset_Top_Circle();
    // Builds a tab's rail (0 staff, 1 units) from a banner list; a missing list gives an empty rail.
    void Load_Gacha_knd_list(std::size_t tab, std::string_view list_name);
    // Appends one banner frame to a tab's rail when the banner is open and payable now.
    bool Add_Gacha_frame(std::size_t tab, Gacha_DATA::GACHA_KND knd);
    void Refresh();
    void Update_previews(float dt);

    // The rail of the shown tab (empty on the top screen).
    std::deque<Gacha_knd_frame>* rail();
    // The banner of the first frame on the rail, which the simulator draws from; null on an empty rail.
    Gacha_DATA::GachaPtr First_banner();
};

// The banner's pay options by index, left to right in the order of their places (a banner may swap them).
std::vector<std::size_t> Pay_button_order(const Gacha_DATA::GACHA_DAT_T& dat);

// Shows the prize at preview position p (pick-up first, the jackpot never).
void Set_Main_screen_dat(Gacha_knd_frame& f, std::int32_t p);
// Zooms and places the stand's holder so that the previewed character stands on the preview's spot at the size of
// its icon.
void Fit_preview_holder(Gacha_knd_frame& f);

// Whether the banner belongs on its rail now: open, and one option paid in gems or covered by held tickets.
bool Shows_on_rail(const Gacha_DATA::GACHA_DAT_T& dat);

void build_gacha_scene(engine::Scene& scene);

}  // namespace Gacha_main
