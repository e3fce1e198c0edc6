/*
 * Plays a video for a screen and brings its outcome back. Start_Ad installs the service hook,
 * checks readiness and records the component in owner() before showing the video. The hook later
 * empties owner() and calls On_Ad_Finish, which runs Finish_calc only when the video was watched
 * to the end.
 */
#include "shell/ad_listener.h"

#include "base/log.h"
#include "record/settings.h"
#include "shell/ad_stand_in.h"

namespace {

// The listener whose video is playing; empty once it has been told or has gone.
engine::Ref<Ad_Listener>& owner() {
    static engine::Ref<Ad_Listener> r;
    return r;
}

void hook_service() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    shell::ad_service().set_listener([](const std::string& placement, backend::AdOutcome outcome) {
        Ad_Listener* l = owner().get();
        // Emptied before the call, so if Finish_calc starts another video, the owner it sets is
        // kept.
        owner() = engine::Ref<Ad_Listener>();
        if (l) l->On_Ad_Finish(placement, outcome);
    });
}

}  // namespace

bool Ad_Listener::Cheack_Ad_Ready() const {
    return shell::ad_service().is_ready(placementID);
}

void Ad_Listener::Start_Ad() {
    hook_service();
    if (!Cheack_Ad_Ready()) {
        base::log::info("動画リロード中...しばらく時間をおいてからお試しください");
        return;
    }
    // Set before show, so an outcome reported during that call still finds its listener.
    owner() = engine::Ref<Ad_Listener>(this);
    shell::ad_service().show(placementID);
}

void Ad_Listener::On_Ad_Finish(const std::string&, backend::AdOutcome outcome) {
    switch (outcome) {
        case backend::AdOutcome::Failed: base::log::warning("エラー：広告は正しく終了しませんでした"); return;
        case backend::AdOutcome::Skipped: base::log::warning("スキップしましたね？"); return;
        case backend::AdOutcome::Finished: break;
    }
    base::log::warning("広告視聴終了");
    if (Finish_calc)
        Finish_calc();
    else
        base::log::warning("終了処理が設定されていません");
}

void Ad_Listener::On_Ad_Error(const std::string& message) {
    base::log::warning(message);
}

void Ad_Listener::on_destroy() {
    // A listener that is not the owner leaves the slot alone, since another screen's video may be
    // playing.
    if (owner().get() == this) owner() = engine::Ref<Ad_Listener>();
}

namespace Ad_main {

const std::string& rewardID() {
    return record::settings().ad_rewarded_placement;
}

const std::string& bannerID() {
    return record::settings().ad_banner_placement;
}

}  // namespace Ad_main
