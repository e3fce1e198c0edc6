// The window, its renderer and the event pump. Only this folder sees SDL; everything else uses these types.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/draw_batch.h"
#include "engine/platform/input_event.h"
#include "engine/platform/textures.h"

namespace engine::platform {

inline constexpr int CANVAS_WIDTH = 1600;
inline constexpr int CANVAS_HEIGHT = 900;

// Start-up failures (no display, no renderer): one clear line for the user.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatformOptions {
    std::string title = "Virelle";
    int width = CANVAS_WIDTH;  // initial window size in screen points
    int height = CANVAS_HEIGHT;
    // No visible window: the offscreen video driver, and a frame is drawn only when a screenshot is pending.
    bool headless = false;
    bool vsync = false;                    // the loop paces frames itself
    std::vector<std::uint8_t> icon_png{};  // optional
};

// Where the 16:9 canvas sits in the window's drawable pixels (the rest is black bars).
struct Letterbox {
    glm::vec2 offset{0.0f};  // top-left of the canvas, window pixels
    float scale = 1.0f;      // window pixels per canvas pixel

    // Canvas pixels (origin bottom-left, y up) to window pixels (origin top-left, y down), and back.
    glm::vec2 to_window(glm::vec2 canvas) const {
        return {offset.x + canvas.x * scale, offset.y + (CANVAS_HEIGHT - canvas.y) * scale};
    }
    glm::vec2 to_canvas(glm::vec2 window) const {
        return {(window.x - offset.x) / scale, CANVAS_HEIGHT - (window.y - offset.y) / scale};
    }
    PixelRect canvas_rect() const;
};
Letterbox letterbox_for(int drawable_width, int drawable_height);

class Platform {
public:
    // Throws PlatformError with a message fit for the user.
    static std::unique_ptr<Platform> create(const PlatformOptions& options);
    virtual ~Platform() = default;

    // Appends the events since the last call, translated; injected events come first, in order.
    virtual void poll_events(std::vector<InputEvent>& out) = 0;
    // Queues an event as if it came from the system (the playtest driver's pointer and keys).
    virtual void push_event(const InputEvent& event) = 0;

    virtual Textures& textures() = 0;
    virtual Letterbox letterbox() const = 0;
    virtual glm::ivec2 drawable_size() const = 0;
    virtual bool headless() const = 0;

    // Draws a frame and shows it. Headless: does nothing unless a screenshot is pending, which it then writes.
    virtual void draw(const FrameData& frame) = 0;
    // The next `draw` (drawn even when headless) keeps the canvas for `read_canvas` and saves it as PNG unless the
    // path is empty. That `draw` throws PlatformError if the file cannot be written.
    virtual void request_screenshot(const std::string& png_path) = 0;
    // Reads the canvas area of the frame last drawn (RGBA rows top to bottom, canvas-sized window pixels).
    virtual std::vector<std::uint8_t> read_canvas(int& width, int& height) = 0;

    virtual void title(const std::string& text) = 0;
    virtual void icon(const std::vector<std::uint8_t>& png) = 0;

    virtual std::string clipboard_text() = 0;
    virtual void clipboard_text(const std::string& text) = 0;
    // Input-method composition: the field's rectangle in canvas pixels (origin bottom-left) places the candidates.
    virtual void start_text_input(glm::vec2 canvas_min, glm::vec2 canvas_max) = 0;
    virtual void stop_text_input() = 0;
};

// Opens an address in the desktop's browser without a shell (only http and https); false if it could not start.
bool open_url(const std::string& url);

}  // namespace engine::platform
