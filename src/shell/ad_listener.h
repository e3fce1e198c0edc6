// The link from one screen to the advertising service. The service reports to one hook; the hook hands a video's
// outcome only to the listener that started that video, once, and a listener that is gone receives nothing.
#pragma once
#include <functional>
#include <string>

#include "backend/ads.h"
#include "engine/scene/object.h"

class Ad_Listener : public engine::Component {
public:
    std::string placementID;
    std::function<void()> Finish_calc;

    void Setup(std::string placement) { placementID = std::move(placement); }
    bool Cheack_Ad_Ready() const;
    // Shows the video when it is ready; otherwise only logs.
    void Start_Ad();
    void On_Ad_Finish(const std::string& placement, backend::AdOutcome outcome);
    void On_Ad_Ready(const std::string&) {}
    void On_Ad_Error(const std::string& message);
    void On_Ad_Start(const std::string&) {}

    void on_destroy() override;
};

namespace Ad_main {
// The rewarded-video and banner placements, fixed for the process (settings).
const std::string& rewardID();
const std::string& bannerID();
}  // namespace Ad_main
