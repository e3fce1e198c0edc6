/*
 * Binds the platform layer to the World singleton. The constructor starts the platform, textures
 * and fonts and installs callbacks; the destructor takes them out again. A frame turns queued
 * platform events into input calls, hands the elapsed time to World, then looks at the quit flag.
 * World reaches drawing through the installed hook, which lays out the object trees, records into
 * list_ and passes frame_data_ to the platform. The hooks capture this and sit in shared state, so
 * they must not outlast the Runner.
 */
#include "engine/runner.h"

#include <chrono>
#include <thread>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_input.h"

namespace engine {

Runner::Runner(const RunnerOptions& options) {
    platform::PlatformOptions po;
    po.title = options.title;
    po.headless = options.headless;
    po.icon_png = options.icon_png;
    platform_ = platform::Platform::create(po);
    render::register_game_sorting_layers();
    render::init_shape_textures(platform_->textures());
    // Comes before the hooks are installed: if this throws, the destructor does not run, and hooks
    // set earlier would keep a dangling this.
    render::Fonts::init(platform_->textures(), platform::find_game_font());
    const auto size = platform_->drawable_size();
    render::Fonts::raster_scale(platform::letterbox_for(size.x, size.y).scale);

    auto& world = World::get();
    world.dispatch_input = [] { pointer::dispatch(); };
    world.animate = [] { tween::update_all(); };
    world.draw = [this] { draw(); };

    auto& ts = text_services();
    ts.get_clipboard = [this] { return platform_->clipboard_text(); };
    ts.set_clipboard = [this](const std::string& t) { platform_->clipboard_text(t); };
    ts.start_text_input = [this](glm::vec2 lo, glm::vec2 hi) { platform_->start_text_input(lo, hi); };
    ts.stop_text_input = [this] { platform_->stop_text_input(); };
}

// platform_ is a member and dies only after this body, so the textures still exist when
// Fonts::shutdown lets go of the atlases.
Runner::~Runner() {
    auto& world = World::get();
    world.dispatch_input = nullptr;
    world.animate = nullptr;
    world.draw = nullptr;
    text_services() = {};
    render::Fonts::shutdown();
}

void Runner::pump_events() {
    input::begin_frame();
    std::vector<platform::InputEvent> events;
    platform_->poll_events(events);
    using K = platform::EventKind;
    for (const auto& e : events) {
        switch (e.kind) {
            case K::MouseMove: input::move_to(e.position); break;
            case K::MouseDown:
                // The pointer moves first, so the press lands at the event's own position, not at
                // that of the last move.
                input::move_to(e.position);
                if (e.button == platform::MouseButton::Left) input::press();
                break;
            case K::MouseUp:
                input::move_to(e.position);
                if (e.button == platform::MouseButton::Left) input::release();
                break;
            case K::Wheel: input::scroll(e.wheel.y); break;
            case K::TextInput: input::type(e.text); break;
            case K::TextEditing: input::compose(e.text); break;
            case K::KeyDown: {
                using C = platform::KeyCode;
                const bool ctrl = (e.modifiers & platform::modifier::CTRL) != 0;
                input::Key k = input::Key::None;
                switch (e.key) {
                    case C::Enter: k = input::Key::Enter; break;
                    case C::Escape: k = input::Key::Escape; break;
                    case C::Backspace: k = input::Key::Backspace; break;
                    case C::Delete: k = input::Key::Delete; break;
                    case C::Left: k = input::Key::Left; break;
                    case C::Right: k = input::Key::Right; break;
                    case C::Up: k = input::Key::Up; break;
                    case C::Down: k = input::Key::Down; break;
                    case C::Home: k = input::Key::Home; break;
                    case C::End: k = input::Key::End; break;
                    case C::Tab: k = input::Key::Tab; break;
                    // Characters count as keys only with Ctrl: Ctrl+V gives Paste, while a plain v
                    // leaves k at None, since typed text arrives as TextInput.
                    case C::Character:
                        if (ctrl && e.character == U'v') k = input::Key::Paste;
                        if (ctrl && e.character == U'c') k = input::Key::Copy;
                        if (ctrl && e.character == U'a') k = input::Key::SelectAll;
                        break;
                    default: break;
                }
                if (k != input::Key::None) input::key(k);
                break;
            }
            case K::WindowResized:
                render::Fonts::raster_scale(platform::letterbox_for(e.window_size.x, e.window_size.y).scale);
                break;
            case K::WindowClose:
            // Only raises the flag: the remaining events are still handled and World still runs
            // this frame.
            case K::Quit: quit_ = true; break;
            default: break;
        }
    }
}

void Runner::draw() {
    auto& world = World::get();
    for (auto* root : {&world.persistent().root(), &world.active_scene().root()})
        for (std::size_t i = 0; i < root->children().size(); ++i) layout_tree(*root->children()[i]);
    draw_world(world, list_);
    // Without a window nothing is shown; only a pending screenshot needs the frame itself.
    if (platform_->headless() && !shot_pending_) return;
    list_.finish(platform_->letterbox(), frame_data_);
    platform_->draw(frame_data_);
    shot_pending_ = false;
}

bool Runner::frame(double seconds) {
    pump_events();
    World::get().frame(seconds);
    if (quit_ && on_quit) {
        // Moved out and cleared before the call, so it runs once even if the callback runs another
        // frame. A moved-from std::function has no guaranteed state, hence the explicit null.
        auto f = std::move(on_quit);
        on_quit = nullptr;
        f();
    }
    return !quit_;
}

void Runner::screenshot(const std::string& path) {
    platform_->request_screenshot(path);
    shot_pending_ = true;
}

void Runner::run() {
    using clock = std::chrono::steady_clock;
    const auto step = std::chrono::microseconds(16667);
    auto last = clock::now();
    auto next = last + step;
    while (true) {
        const auto now = clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!frame(dt)) break;
        // Frames are paced at 60 a second whatever the display's rate.
        std::this_thread::sleep_until(next);
        // Advances from the planned time, not from now, so waking 2 ms late shortens the next
        // sleep by 2 ms instead of lowering the average rate.
        next += step;
        // After a long stall the schedule restarts. A first frame of 500 ms leaves next at about
        // 33 ms, more than four steps behind, so it becomes about 517 ms; otherwise some 28 frames
        // would run without sleep to catch up.
        if (clock::now() > next + step * 4) next = clock::now() + step;
    }
}

}  // namespace engine
