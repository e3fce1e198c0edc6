// Puts the engine together: the window (or none), fonts and drawing, input and the loop. The game and the playtest
// driver each own one runner; the first paces frames at 60 a second in real time, the second steps a simulated clock.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"

namespace engine {

struct RunnerOptions {
    std::string title = "Virelle";
    bool headless = false;
    std::vector<std::uint8_t> icon_png;
};

class Runner {
public:
    // Throws platform::PlatformError or platform::FontError with a message for the user.
    explicit Runner(const RunnerOptions& options);
    ~Runner();

    platform::Platform& platform() { return *platform_; }
    // One frame of `seconds`; false once the window was closed or a quit was asked for.
    bool frame(double seconds);
    // Frames at 60 a second of real time until quit.
    void run();
    // The next frame also writes the canvas to this PNG file.
    void screenshot(const std::string& path);
    void request_quit() { quit_ = true; }

    // Called once when the window is closed or a quit is asked for, before the loop ends.
    std::function<void()> on_quit;

private:
    void pump_events();
    void draw();
    std::unique_ptr<platform::Platform> platform_;
    render::DrawList list_;
    platform::FrameData frame_data_;
    bool quit_ = false;
    bool shot_pending_ = false;
};

}  // namespace engine
