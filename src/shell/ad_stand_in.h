// What stands in for the advertising network on the desktop: a plainly labelled local "video" of a few seconds
// that can be watched to the end or skipped, and a banner strip. The service keeps the state; this draws it.
#pragma once
#include "backend/ads.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace shell {

// The process's advertising service.
backend::Ads& ad_service();

class AdStandIn : public engine::Component {
public:
    void awake() override;
    void update() override;
    void Click_Skip();

    engine::Ref<engine::Object> Video_window;
    engine::Ref<engine::Object> Banner;
    engine::Ref<engine::Object> Progress_bar;
    engine::Ref<engine::Text> Remain_text;
};

}  // namespace shell
