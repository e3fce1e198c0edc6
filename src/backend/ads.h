// The advertising stand-in: a local "video" of a few seconds per rewarded placement and a banner. It only keeps
// state; a screen draws the video while `showing()` and calls `skip()` when the player closes it. Outcomes arrive
// through the listener from `update()`, never inside `show()`.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/enum.h"

namespace backend {

VIRELLE_ENUM(AdOutcome, std::uint8_t, Finished = 0, Skipped = 1, Failed = 2)

class Ads {
public:
    static constexpr float VIDEO_SECONDS = 5.0f;
    using Listener = std::function<void(const std::string& placement, AdOutcome outcome)>;

    void initialize(std::string game_id);
    bool initialized() const { return initialized_; }
    const std::string& game_id() const { return game_id_; }

    // Ready once initialised, while no video plays and unless a test says otherwise.
    bool is_ready(const std::string& placement) const;
    // Starts the video; a placement that is not ready (or a forced failure) answers Failed on the next update.
    void show(const std::string& placement);
    void set_listener(Listener listener) { listener_ = std::move(listener); }
    // Each frame: plays the video on by `seconds` and delivers the outcomes that are due.
    void update(float seconds);

    bool showing() const { return !showing_.empty(); }
    const std::string& showing_placement() const { return showing_; }
    float elapsed() const { return elapsed_; }
    float length() const { return VIDEO_SECONDS; }
    // The player closes the video before its end.
    void skip();

    void show_banner(const std::string& placement);
    void hide_banner();
    bool banner_visible() const { return !banner_.empty(); }
    const std::string& banner_placement() const { return banner_; }

    // For tests.
    void force_not_ready(const std::string& placement, bool on = true);
    void force_fail_next(int count = 1) { fail_next_ = count; }

private:
    void end(AdOutcome outcome);

    bool initialized_ = false;
    std::string game_id_;
    std::string showing_;
    float elapsed_ = 0;
    std::string banner_;
    std::set<std::string> not_ready_;
    int fail_next_ = 0;
    Listener listener_;
    std::vector<std::pair<std::string, AdOutcome>> outcomes_;
};

}  // namespace backend
