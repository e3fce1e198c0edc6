/*
 * Implements the platform interface on SDL2 with one window, one renderer and one texture store.
 * Events come from the injected queue or through translate, which converts mouse positions from
 * window points to drawable pixels to canvas pixels. Frames go the other way: draw hands the
 * vertex batches to SDL with the texture level each one asks for. Both directions rely on the
 * sizes that refresh_size stores at start-up and after every size change. A screenshot takes three
 * calls in order: request_screenshot, draw, read_canvas.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "base/log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include "engine/platform/platform.h"
#include "engine/platform/sdl_textures.h"

namespace engine::platform {

// draw reinterprets the frame's Vertex array as SDL_Vertex without copying, so the build must stop
// if size or field offsets drift apart.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// Rounds both edges and subtracts, rather than rounding the size, so the far edge lands on its
// nearest pixel. At 1366 x 768 the canvas runs from x 0.33 to 1365.67, giving x 0 and width 1366;
// rounding the width of 1365.33 alone would give 1365.
PixelRect Letterbox::canvas_rect() const {
    const int x0 = static_cast<int>(std::lround(offset.x));
    const int y0 = static_cast<int>(std::lround(offset.y));
    const int x1 = static_cast<int>(std::lround(offset.x + CANVAS_WIDTH * scale));
    const int y1 = static_cast<int>(std::lround(offset.y + CANVAS_HEIGHT * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The smaller ratio wins, so the whole canvas fits, and the spare space is split evenly. For 1920
// x 1200 the ratios are 1.2 and 1.33: scale 1.2, offset (0, 60), bars of 60 pixels above and
// below.
Letterbox letterbox_for(int drawable_width, int drawable_height) {
    Letterbox box;
    // A size of zero or less keeps the default scale of 1, so to_canvas does not divide by zero.
    if (drawable_width <= 0 || drawable_height <= 0) return box;
    const float sx = static_cast<float>(drawable_width) / CANVAS_WIDTH;
    const float sy = static_cast<float>(drawable_height) / CANVAS_HEIGHT;
    box.scale = sx < sy ? sx : sy;
    box.offset = {(drawable_width - CANVAS_WIDTH * box.scale) * 0.5f,
                  (drawable_height - CANVAS_HEIGHT * box.scale) * 0.5f};
    return box;
}

namespace {

// The graphics driver keeps allocations for the life of the process (some from modules it unloads again); under
// the leak checker they are not ours to report.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    // Leak tracking stays off until the end of the enclosing block, also when an exception leaves
    // it. The sanitizer counts these calls, so guards may nest as long as each disable has its
    // enable.
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    // Empty bodies instead of `= default` keep the type non-trivial, so compilers don't report the
    // guard variables as unused.
    DriverAllocations() {}
    ~DriverAllocations() {}
#endif
    // A copy would enable tracking twice for a single disable.
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

KeyCode key_of(SDL_Keycode k) {
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_SPACE: return KeyCode::Space;
        default: break;
    }
    // F1 to F12 are consecutive in both enums, so the distance from F1 carries over: F5 is 16 + 4
    // = 20.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL uses the Unicode value as the key code of a printable key and sets the scancode bit on
    // keys without a character. Insert, for example, therefore ends as Unknown.
    if (k > 0x20 && k < 0x110000 && !(k & SDLK_SCANCODE_MASK)) return KeyCode::Character;
    return KeyCode::Unknown;
}

// Each KMOD mask covers the left and right key, so either one sets the bit. Lock keys such as Caps
// Lock are left out.
std::uint8_t modifiers_of(Uint16 mod) {
    std::uint8_t m = 0;
    if (mod & KMOD_SHIFT) m |= modifier::SHIFT;
    if (mod & KMOD_CTRL) m |= modifier::CTRL;
    if (mod & KMOD_ALT) m |= modifier::ALT;
    if (mod & KMOD_GUI) m |= modifier::GUI;
    return m;
}

// Extra buttons give None, which makes translate drop the event.
MouseButton button_of(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        default: return MouseButton::None;
    }
}

// Counts the bytes that don't continue a character (10xxxxxx), which gives code points: "é" is c3
// a9 and counts as 1. The text must be null-terminated.
int utf8_length(const char* text) {
    int n = 0;
    for (const char* p = text; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xc0) != 0x80) ++n;
    return n;
}

class SdlPlatform final : public Platform {
public:
    // A destructor does not run for an object whose constructor throws, so the window and renderer
    // failures below release by hand what was already created.
    explicit SdlPlatform(const PlatformOptions& options) : headless_(options.headless) {
        const DriverAllocations driver;
        // Must precede SDL_Init, which chooses the video driver; the last argument overrides a
        // value already in the environment.
        if (headless_) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // compositions longer than 32 bytes arrive whole
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw PlatformError(fmt::format("no display: the video system could not start ({})", SDL_GetError()));
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        // Headless ignores the requested size and uses the canvas size, so captures don't vary
        // with the options.
        const int w = headless_ ? CANVAS_WIDTH : options.width;
        const int h = headless_ ? CANVAS_HEIGHT : options.height;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) {
            // The message is copied first because the clean-up calls can overwrite SDL's error
            // text.
            std::string why = SDL_GetError();
            SDL_Quit();
            throw PlatformError(fmt::format("no display: cannot open a window ({})", why));
        }
        if (!headless_) SDL_SetWindowMinimumSize(window_, 320, 180);
        // Three attempts follow: accelerated OpenGL, then a renderer with no flags requested, then
        // software. Vsync is asked for only in the first.
        Uint32 renderer_flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer_ = SDL_CreateRenderer(window_, -1, renderer_flags);
        if (!renderer_) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
        }
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            std::string why = SDL_GetError();
            SDL_DestroyWindow(window_);
            SDL_Quit();
            throw PlatformError(fmt::format("no renderer: {}", why));
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        base::log::infof("renderer: {}{}", info.name, headless_ ? " (headless)" : "");
        textures_ = std::make_unique<SdlTextures>(renderer_);
        // SDL 2 can start with text input already on; it should run only between start_text_input
        // and stop_text_input.
        SDL_StopTextInput();
        if (!options.icon_png.empty()) icon(options.icon_png);
        // Sets the first letterbox and point scale, so mouse positions are right even if no size
        // event ever arrives.
        refresh_size();
    }

    ~SdlPlatform() override {
        const DriverAllocations driver;
        // The store goes before the renderer because destroying an SDL renderer also frees its
        // textures, which would leave the store with dangling pointers.
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void poll_events(std::vector<InputEvent>& out) override {
        {
            const DriverAllocations driver;
            // Pumping here rather than in draw keeps it running in headless frames, where draw
            // returns early.
            textures_->pump();
        }
        // Injected events skip translate, so their positions must already be canvas pixels, and an
        // injected WindowResized does not refresh the stored sizes.
        while (!injected_.empty()) {
            out.push_back(std::move(injected_.front()));
            injected_.pop_front();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) translate(e, out);
    }
    void push_event(const InputEvent& event) override { injected_.push_back(event); }

    Textures& textures() override { return *textures_; }
    Letterbox letterbox() const override { return box_; }
    glm::ivec2 drawable_size() const override { return drawable_; }
    bool headless() const override { return headless_; }

    void draw(const FrameData& frame) override {
        const bool capture = screenshot_pending_;
        if (headless_ && !capture) return;
        const DriverAllocations driver;
        textures_->begin_draw();
        // A screenshot shows every picture at the level it asks for, made first where it is missing.
        if (capture) complete_levels(frame);
        // Clearing the whole target to black is also what paints the letterbox bars.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(frame.vertices.data());
        for (const Batch& b : frame.batches) {
            // A batch that is empty or reaches past the vertex array is dropped on its own and the
            // others still draw: first 300 with count 6 needs at least 306 vertices.
            if (b.count == 0 || b.first + b.count > frame.vertices.size()) continue;
            // The clip is passed on unchanged, so it must be in drawable pixels with the origin at
            // the top-left.
            SDL_Rect clip{b.clip.x, b.clip.y, b.clip.width, b.clip.height};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            // A textured batch blends by its texture's mode, an untextured one by the renderer's own mode (which
            // starts as none, while dims and tints need alpha).
            const SDL_BlendMode mode = b.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            bool skip = false;
            // Two different results: skip means the batch is not drawn at all, while a null
            // texture without skip means plain vertex colours.
            SDL_Texture* texture = textures_->level(b.texture, b.level, skip);
            if (skip) continue;
            if (texture)
                SDL_SetTextureBlendMode(texture, mode);
            else
                SDL_SetRenderDrawBlendMode(renderer_, mode);
            // There is no index list, so every three vertices form a triangle and the count must
            // be a multiple of three.
            SDL_RenderGeometry(renderer_, texture, vertices + b.first, static_cast<int>(b.count), nullptr, 0);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (capture) {
            // The flag is cleared before the file is written, so a failed write throws once and
            // isn't repeated by the next draw. The pixels are read before SDL_RenderPresent, after
            // which the back buffer's content is undefined.
            screenshot_pending_ = false;
            capture_canvas();
            if (!screenshot_path_.empty()) save_capture(screenshot_path_);
        }
        if (!headless_) SDL_RenderPresent(renderer_);
    }

    // A second request before the next draw replaces the first path; one draw serves one request.
    void request_screenshot(const std::string& png_path) override {
        screenshot_pending_ = true;
        screenshot_path_ = png_path;
    }
    // Returns a copy of the latest capture, which draws without a request leave alone. Before the
    // first capture it is empty, with size 0 x 0.
    std::vector<std::uint8_t> read_canvas(int& width, int& height) override {
        width = capture_w_;
        height = capture_h_;
        return capture_;
    }

    void title(const std::string& text) override { SDL_SetWindowTitle(window_, text.c_str()); }
    void icon(const std::vector<std::uint8_t>& png) override {
        try {
            DecodedImage image = decode_image(png);
            // The surface borrows the decoded pixels, so the image must outlive it. SDL keeps its
            // own copy for the window, which is why the surface can be freed right after.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                                image.width * 4, SDL_PIXELFORMAT_RGBA32);
            if (s) {
                SDL_SetWindowIcon(window_, s);
                SDL_FreeSurface(s);
            }
        } catch (const TextureError& e) {
            // An icon that can't be decoded only logs a warning, so it does not stop start-up.
            base::log::warningf("window icon: {}", e.what());
        }
    }

    std::string clipboard_text() override {
        char* text = SDL_GetClipboardText();
        // SDL allocates the returned text, so it is copied here and then released with SDL_free;
        // null becomes an empty string.
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    void clipboard_text(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void start_text_input(glm::vec2 canvas_min, glm::vec2 canvas_max) override {
        // The candidate window is placed in window points.
        const glm::vec2 a = box_.to_window({canvas_min.x, canvas_max.y}) / point_scale_;
        // With y pointing up, the window's top-left corner is (min.x, max.y) and its bottom-right
        // is (max.x, min.y). On a 3200 x 1800 drawable in a 1600 x 900 window, a field from (100,
        // 200) to (300, 240) becomes x 100, y 660, width 200, height 40.
        const glm::vec2 b = box_.to_window({canvas_max.x, canvas_min.y}) / point_scale_;
        SDL_Rect rect{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                      static_cast<int>(b.y - a.y)};
        SDL_SetTextInputRect(&rect);
        // A repeated call, as when the field moves, updates only the rectangle and leaves running
        // text input alone.
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    }
    void stop_text_input() override {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
    }

private:
    void refresh_size() {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        SDL_GetWindowSize(window_, &ww, &wh);
        drawable_ = {pw, ph};
        // Drawable pixels per window point: 2 on a high-DPI screen with 3200 pixels across 1600
        // points. A window width of zero falls back to 1.
        point_scale_ = ww > 0 ? glm::vec2(static_cast<float>(pw) / ww, static_cast<float>(ph) / wh) : glm::vec2(1.0f);
        box_ = letterbox_for(pw, ph);
    }

    // SDL reports the mouse in window points, while the letterbox works in pixels. With a point
    // scale of 2 and a 3200 x 1800 drawable, point (800, 225) is pixel (1600, 450) and canvas
    // (800, 675). Nothing is clamped, so a drag may run outside the canvas.
    glm::vec2 canvas_of(int x, int y) const {
        return box_.to_canvas({static_cast<float>(x) * point_scale_.x, static_cast<float>(y) * point_scale_.y});
    }

    // Yields at most one event: a case that breaks reaches the push at the end, one that returns
    // drops the event.
    void translate(const SDL_Event& e, std::vector<InputEvent>& out) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT: ev.kind = EventKind::Quit; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    ev.kind = EventKind::WindowClose;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Refreshing first puts the new size in this event and maps the mouse events
                    // that follow in the same poll with the new letterbox.
                    refresh_size();
                    ev.kind = EventKind::WindowResized;
                    ev.window_size = drawable_;
                } else {
                    return;
                }
                break;
            case SDL_MOUSEMOTION:
                ev.kind = EventKind::MouseMove;
                ev.position = canvas_of(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
                ev.position = canvas_of(e.button.x, e.button.y);
                ev.button = button_of(e.button.button);
                ev.clicks = e.button.clicks;
                if (ev.button == MouseButton::None) return;
                break;
            case SDL_MOUSEWHEEL: {
                ev.kind = EventKind::Wheel;
                // With natural scrolling SDL reports the values reversed; undoing that keeps up
                // and right positive.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                ev.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
                int mx = 0, my = 0;
                // The position comes from SDL's current mouse state, in window points like the
                // other mouse events.
                SDL_GetMouseState(&mx, &my);
                ev.position = canvas_of(mx, my);
                break;
            }
            case SDL_TEXTINPUT:
                ev.kind = EventKind::TextInput;
                ev.text = e.text.text;
                break;
            case SDL_TEXTEDITING:
                ev.kind = EventKind::TextEditing;
                ev.text = e.edit.text;
                ev.edit_start = e.edit.start;
                ev.edit_length = e.edit.length;
                if (ev.edit_length < 0) ev.edit_length = 0;
                // Keeps the caret from passing the end of the composition, counted in code points
                // rather than bytes.
                if (ev.edit_start > utf8_length(e.edit.text)) ev.edit_start = utf8_length(e.edit.text);
                break;
            case SDL_TEXTEDITING_EXT:
                ev.kind = EventKind::TextEditing;
                ev.text = e.editExt.text ? e.editExt.text : "";
                // The receiver owns the text of this event type. It has been copied into ev.text,
                // and the lines below must use that copy.
                SDL_free(e.editExt.text);
                ev.edit_start = std::clamp(e.editExt.start, 0, utf8_length(ev.text.c_str()));
                ev.edit_length = std::max(e.editExt.length, 0);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
                ev.key = key_of(e.key.keysym.sym);
                if (ev.key == KeyCode::Character) ev.character = static_cast<char32_t>(e.key.keysym.sym);
                // Space has its own key code, yet carries its character like the other printable
                // keys.
                if (ev.key == KeyCode::Space) ev.character = U' ';
                ev.modifiers = modifiers_of(e.key.keysym.mod);
                ev.repeat = e.key.repeat != 0;
                break;
            default: return;
        }
        out.push_back(std::move(ev));
    }

    void complete_levels(const FrameData& frame) {
        // Each round asks for every batch's level, then finishes the work that is still open and
        // asks again. Four rounds at most, so a level that never becomes ready can't hang a
        // screenshot.
        for (int round = 0; round < 4; ++round) {
            for (const Batch& b : frame.batches) {
                bool skip = false;
                textures_->level(b.texture, b.level, skip);
            }
            if (!textures_->busy()) return;
            textures_->finish();
        }
    }

    void capture_canvas() {
        PixelRect r = box_.canvas_rect();
        // A minimum of one pixel each way keeps the buffer non-empty in a tiny window.
        r.width = std::max(r.width, 1);
        r.height = std::max(r.height, 1);
        SDL_Rect rect{r.x, r.y, r.width, r.height};
        // Zeroing first means a failed read leaves a blank image of the right size instead of the
        // previous capture. At 1600 x 900 this is 5,760,000 bytes.
        capture_.assign(static_cast<std::size_t>(r.width) * r.height * 4, 0);
        capture_w_ = r.width;
        capture_h_ = r.height;
        if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, capture_.data(), r.width * 4) != 0)
            base::log::warningf("screenshot: cannot read pixels ({})", SDL_GetError());
    }

    void save_capture(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(capture_.data(), capture_w_, capture_h_, 32, capture_w_ * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        // A missing surface counts as a failed write, so both cases end in the same exception,
        // thrown after the surface is freed.
        const int failed = s ? IMG_SavePNG(s, path.c_str()) : -1;
        if (s) SDL_FreeSurface(s);
        if (failed != 0) throw PlatformError(fmt::format("screenshot: cannot write {} ({})", path, IMG_GetError()));
    }

    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextures> textures_;
    std::deque<InputEvent> injected_;
    Letterbox box_;
    glm::ivec2 drawable_{CANVAS_WIDTH, CANVAS_HEIGHT};
    glm::vec2 point_scale_{1.0f};
    bool screenshot_pending_ = false;
    std::string screenshot_path_;
    std::vector<std::uint8_t> capture_;
    int capture_w_ = 0, capture_h_ = 0;
};

}  // namespace

// The allocator setting affects the whole process and comes before the window is created, so the
// driver's first allocations fall under it too. A 512 x 512 RGBA picture takes 1 MiB, well above
// the 256 KiB threshold.
std::unique_ptr<Platform> Platform::create(const PlatformOptions& options) {
#if defined(__GLIBC__)
    // Pictures come and go in blocks of megabytes (ours and the graphics driver's). A fixed threshold keeps every
    // such block in a mapping of its own that goes back to the system when freed; by default the threshold grows
    // to the largest block freed so far, and later pictures then stay in the heap after they are gone.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return std::make_unique<SdlPlatform>(options);
}

}  // namespace engine::platform
