/*
 * Plays at most one timed video at a time and queues how each request ended. The end of a video, a
 * skip and a failed start all go into one queue, which update() alone empties into the listener.
 * An empty showing_ means that no video runs.
 */
#include "backend/ads.h"

#include "base/log.h"

namespace backend {

void Ads::initialize(std::string game_id) {
    game_id_ = std::move(game_id);
    initialized_ = !game_id_.empty();
    if (!initialized_) base::log::warning("ads: no game id; nothing will be ready");
}

bool Ads::is_ready(const std::string& placement) const {
    // An empty placement is never ready, since storing it in showing_ would look like no video at
    // all.
    return initialized_ && !placement.empty() && showing_.empty() && !not_ready_.count(placement);
}

void Ads::show(const std::string& placement) {
    if (!is_ready(placement) || fail_next_ > 0) {
        // A forced failure is used up by each call, even one that would have failed anyway.
        if (fail_next_ > 0) --fail_next_;
        outcomes_.emplace_back(placement, AdOutcome::Failed);
        return;
    }
    showing_ = placement;
    elapsed_ = 0;
}

void Ads::skip() {
    if (showing()) end(AdOutcome::Skipped);
}

void Ads::end(AdOutcome outcome) {
    outcomes_.emplace_back(showing_, outcome);
    showing_.clear();
    elapsed_ = 0;
}

void Ads::update(float seconds) {
    if (showing()) {
        elapsed_ += seconds;
        if (elapsed_ >= VIDEO_SECONDS) end(AdOutcome::Finished);
    }
    // Outcomes raised by a listener wait for the next update.
    auto due = std::move(outcomes_);
    outcomes_.clear();
    for (auto& [placement, outcome] : due) {
        if (listener_) listener_(placement, outcome);
    }
}

void Ads::show_banner(const std::string& placement) {
    if (!initialized_ || placement.empty() || not_ready_.count(placement)) return;
    banner_ = placement;
}

void Ads::hide_banner() {
    banner_.clear();
}

void Ads::force_not_ready(const std::string& placement, bool on) {
    if (on) {
        not_ready_.insert(placement);
    } else {
        not_ready_.erase(placement);
    }
}

}  // namespace backend
