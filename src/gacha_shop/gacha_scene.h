// The gacha screen: two tabs of banners, each banner with its pay buttons, the pay confirmation, the rate list, and
// the prizes of the draw once they are saved.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gacha_shop/gacha_draw.h"

namespace Gacha_main {

VIRELLE_ENUM(GACHA_TAB, std::int32_t, UNIT = 0, WORKER = 1)

struct PayButton {
    Gacha_DATA::PayPtr pay;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
};

// One banner on a tab's rail.
struct Gacha_knd_frame {
    Gacha_DATA::GACHA_KND Gacha_knd = Gacha_DATA::GACHA_KND::None;
    engine::Ref<engine::Object> frame;
    std::vector<PayButton> pay;
};

class Gacha_Screen : public engine::Component {
public:
    std::array<std::vector<Gacha_knd_frame>, 2> Gacha_knd_frame_list;  // UNIT, WORKER
    engine::Ref<engine::Text> Gem_text;
    engine::Ref<engine::Object> Left_arrow, Right_arrow;
    engine::Ref<engine::Object> Conf_Window;
    engine::Ref<engine::Text> Conf_have_text;
    engine::Ref<engine::Text> Conf_yes_text;
    engine::Ref<engine::Object> Rate_Window;
    engine::Ref<engine::Text> Rate_text;
    engine::Ref<engine::ScrollView> Rate_scroll;
    engine::Ref<engine::Object> Result_Window;
    engine::Ref<engine::Text> Result_text;
    engine::Ref<engine::ScrollView> Result_scroll;
    engine::Ref<engine::Text> Empty_text;

    GACHA_TAB Tab = GACHA_TAB::UNIT;
    int Sel = 0;
    Gacha_DATA::PayPtr Chosen_pay;
    Gacha_DATA::GACHA_KND Chosen_knd = Gacha_DATA::GACHA_KND::None;

    void start() override;
    void Click_Tab(GACHA_TAB tab);
    void Click_Arrow(int step);
    void Click_Pay(Gacha_DATA::GACHA_KND knd, Gacha_DATA::PayPtr pay);
    void Click_Gacha_Conf_YES();
    void Click_Gacha_Conf_NO();
    void Click_Rate();
    void Click_Rate_Close();
    void Click_Result_End();
    void Refresh();
};

// Whether the banner belongs on its rail now: open, and one option paid in gems or covered by held tickets.
bool Shows_on_rail(const Gacha_DATA::GACHA_DAT_T& dat);
// A prize's display name.
std::string Prize_name(const GACHA_WIN_DAT_T& w);

void build_gacha_scene(engine::Scene& scene);

}  // namespace Gacha_main
