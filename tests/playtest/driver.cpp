#include "driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <time.h>

#include <unistd.h>

#include "backend/client.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/rich_text.h"
#include "engine/render/sorting_layers.h"
#include "engine/runner.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspect.h"
#include "engine/widgets/text.h"
#include "record/game_clock.h"
#include "server_process.h"
#include "ui/skins.h"
#include "ui/theme.h"

namespace playtest {

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int UNTIL_LIMIT_FRAMES = 10 * 60 * 60;  // ten game minutes

std::vector<std::string> tokenize(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        if (text[i] == '"') {
            std::string word = "\"";
            ++i;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    ++i;
                    word += text[i] == 'n' ? '\n' : text[i];
                } else {
                    word += text[i];
                }
                ++i;
            }
            ++i;
            word += '"';
            out.push_back(std::move(word));
        } else {
            std::size_t j = i;
            while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
            out.push_back(text.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

bool quoted(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}
std::string unquote(const std::string& w) {
    return quoted(w) ? w.substr(1, w.size() - 2) : w;
}

std::string plain(const std::string& rich) {
    return engine::render::u32_to_utf8(engine::render::visible_code_points(rich));
}

std::string path_of(const engine::Object* o) {
    std::string p;
    for (; o && o->parent(); o = o->parent()) p = p.empty() ? o->name : o->name + "/" + p;
    return p;
}

// The first active object of that name, depth first.
const engine::Object* shown_named(const engine::Object& root, const std::string& name) {
    for (const auto& c : root.children()) {
        if (!c->active_self()) continue;
        if (c->name == name) return c.get();
        if (const auto* o = shown_named(*c, name)) return o;
    }
    return nullptr;
}

// An object by its name or its path, in the scene and then among the objects that outlive scenes. A path that does
// not start at the root starts at the shown object named by its first part ("DISH_FRAME_001/num_text").
const engine::Object* find_object(const std::string& name_or_path) {
    auto& world = engine::World::get();
    for (auto* root : {&world.active_scene().root(), &world.persistent().root()}) {
        const engine::Object* object = root->find(name_or_path);
        // A name that several objects share means the one on the screen, if any.
        if (!object) object = shown_named(*root, name_or_path);
        if (!object) object = root->find_descendant(name_or_path);
        if (const auto slash = name_or_path.find('/'); !object && slash != std::string::npos)
            if (const auto* from = shown_named(*root, name_or_path.substr(0, slash)))
                object = from->find(std::string_view(name_or_path).substr(slash + 1));
        if (object) return object;
    }
    return nullptr;
}

bool is_ancestor_or_self(const engine::Object* a, const engine::Object* of) {
    for (const engine::Object* o = of; o; o = o->parent())
        if (o == a) return true;
    return false;
}

std::string rect_text(const engine::render::Rect& r) {
    // Screen pixels, origin top-left, as in the screenshots.
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", r.min.x + 800, 450 - r.max.y, r.size().x, r.size().y);
}

engine::render::Rect bounds(const std::array<glm::vec2, 4>& c) {
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

// What takes the pointer in front of an open window's veil without belonging to that window or to a window in front
// of it: a window dims and blocks everything behind it.
std::vector<std::string> through_veils() {
    struct Veil {
        const engine::Object* host;
        std::int64_t key;  // the first key of its canvas's layer and order
    };
    auto key_of = [](const engine::Object* o) -> std::int64_t {
        for (; o; o = o->parent())
            if (auto* c = o->get<engine::Canvas>(); c && c->enabled())
                return engine::pointer::interface_key(engine::render::sorting_layers::rank(c->sorting_layer), c->order,
                                                      0);
        return 0;
    };
    auto& world = engine::World::get();
    std::vector<ui::Dimmer*> dimmers;
    for (auto* root : {&world.active_scene().root(), &world.persistent().root()})
        root->get_all_in_children<ui::Dimmer>(dimmers);
    std::vector<Veil> veils;
    for (auto* d : dimmers)
        if (d->enabled() && d->object().active_in_hierarchy()) veils.push_back({&d->object(), key_of(&d->object())});
    // Keys of one canvas differ only in their sequence, the low 24 bits.
    auto canvas_of = [](std::int64_t key) { return key & ~std::int64_t{0xFFFFFF}; };
    std::vector<std::string> out;
    for (const auto& v : veils)
        for (const auto& a : engine::pointer::areas()) {
            const engine::Component* c = a.target.get();
            if (!c || canvas_of(a.sort_key) <= v.key) continue;
            // A cover over the whole screen (the scene change's fade) hides the window rather than reading through.
            const auto r = bounds(a.corners);
            if (r.min.x <= -800 && r.max.x >= 800 && r.min.y <= -450 && r.max.y >= 450) continue;
            const engine::Object* owner = &c->object();
            bool excused = is_ancestor_or_self(v.host, owner);
            for (const auto& w : veils)
                if (w.key > v.key && is_ancestor_or_self(w.host, owner)) excused = true;
            if (!excused) out.push_back(path_of(owner) + " stands in front of the open window " + path_of(v.host));
        }
    return out;
}

std::optional<double> number(const std::string& w) {
    try {
        std::size_t used = 0;
        double v = std::stod(w, &used);
        if (used != w.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

GameHooks& hooks() {
    static GameHooks h;
    return h;
}

Driver::Driver(app::GameApp& game, std::uint64_t seed) : game_(game), seed_(seed), monkey_state_(seed ^ 0x9E3779B9ULL) {
    engine::inspect::enable(true);
    // Time in the game, and on the embedded server, moves by the frames played: cooking, washing and stamina run
    // on the server's clock, and a run must not depend on how fast the machine plays it.
    run_seconds_ = record::clock::run_seconds();
    record::clock::set_run_seconds_source([this] { return run_seconds_; });
    if (hooks().hold_server_clock) hooks().hold_server_clock();
    engine::World::get().on_exception = [this](const std::exception& e) {
        ++exceptions_;
        last_exception_ = e.what();
    };
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Game time runs far ahead of real time, but a server over HTTP answers in real time: while calls are in
        // flight, frames come no faster than the game's frame rate, as in play. The game's time-outs, counted in
        // game seconds, then give a server slowed by a busy machine the real time they would give it, and one that
        // does not answer still runs into them.
        if (server_ && game_.client().pending() > 0) {
            const auto now = std::chrono::steady_clock::now();
            if (now < paced_until_) std::this_thread::sleep_until(paced_until_);
            paced_until_ =
                std::max(now, paced_until_) +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FRAME));
        }
        run_seconds_ += FRAME;
        if (hooks().hold_server_clock && hooks().move_server_clock) hooks().move_server_clock(FRAME);
        game_.frame(FRAME);
    }
}

// Frames without new input, as the monkey waits between its touches: the game runs every one, but only every few
// is laid out and drawn, and always the first of a new scene and the last, so that every screen reached is drawn
// and the next touch finds its targets as they stand. Drawing is most of a frame's cost under the sanitizers.
void Driver::settle(int n) {
    constexpr int DRAW_EVERY = 15;
    auto& world = engine::World::get();
    const auto draw = world.draw;
    const engine::Scene* scene = &world.active_scene();
    bool new_scene = false;
    for (int i = 0; i < n; ++i) {
        const bool drawn = new_scene || i + 1 == n || i % DRAW_EVERY == 0;
        world.draw = drawn ? draw : nullptr;
        frames(1);
        new_scene = &world.active_scene() != scene;
        scene = &world.active_scene();
    }
    world.draw = draw;
}

// Replaces the row of the backend's start-up file whose first field is the row's (appends Post and Notice rows,
// which may repeat). The backend reads the file at each request.
std::optional<std::string> Driver::set_start_row(const std::string& row) {
    const std::string folder = base::files::join(server_ ? server_->data_dir() : game_.data_dir(), "backend");
    const std::string path = base::files::join(folder, "INI_State.txt");
    std::string text;
    if (auto t = base::files::read(path)) {
        text = *t;
    } else {
        const char* src = std::getenv("VIRELLE_SOURCE_DIR");
        auto d = base::files::read(base::files::join(src ? src : ".", "resources/INI_State.txt"));
        if (!d) return "no start-up file to change";
        text = *d;
    }
    const std::string key = row.substr(0, row.find(','));
    const bool repeats = key == "Post" || key == "Notice";
    std::string out;
    bool replaced = false;
    for (const auto& l : base::split_lines(text)) {
        if (l.empty()) continue;
        if (!repeats && l.substr(0, l.find(',')) == key) {
            if (!replaced) out += row + "\n";
            replaced = true;
            continue;
        }
        out += std::string(l) + "\n";
    }
    if (!replaced) out += row + "\n";
    base::files::make_dirs(folder);
    if (!base::files::write_atomic(path, out)) return "cannot write " + path;
    return std::nullopt;
}

std::optional<std::string> Driver::check_errors() {
    if (exceptions_ > 0) {
        exceptions_ = 0;
        return "an exception was caught: " + last_exception_;
    }
    return std::nullopt;
}

std::vector<std::string> Driver::visible_texts() {
    std::vector<std::string> out;
    for (const auto& t : engine::inspect::texts()) {
        if (!t.text || !engine::inspect::visible_rect(t)) continue;
        out.push_back(plain(t.text->text()));
    }
    return out;
}

bool Driver::shows(const std::string& part) {
    for (const auto& t : visible_texts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// A number is a part of many texts ("6" of "DISH:16", of the clock "10:03"), so an expectation of one names the
// whole text, and where the same text could stand elsewhere, the object that shows it.
std::optional<std::string> Driver::shows_whole(const std::string& whole, const std::string& within, bool& found) {
    found = false;
    const engine::Object* scope = nullptr;
    if (!within.empty()) {
        scope = find_object(within);
        if (!scope) return "no object named " + within;
    }
    for (const auto& t : engine::inspect::texts()) {
        if (!t.text || !engine::inspect::visible_rect(t)) continue;
        if (scope && !is_ancestor_or_self(scope, t.object.get())) continue;
        if (plain(t.text->text()) == whole) {
            found = true;
            break;
        }
    }
    return std::nullopt;
}

std::string Driver::dump() {
    std::ostringstream out;
    out << "scene " << engine::World::get().active_scene().name() << "\n";
    for (const auto& t : engine::inspect::texts()) {
        auto r = engine::inspect::visible_rect(t);
        if (!t.text || !r) continue;
        out << "  text \"" << base::replace_all(plain(t.text->text()), "\n", "\\n") << "\" @ " << rect_text(*r) << "\n";
    }
    for (const auto& a : engine::pointer::areas()) {
        const engine::Component* c = a.target.get();
        if (!c) continue;
        out << "  target " << path_of(&c->object()) << " @ " << rect_text(bounds(a.corners)) << "\n";
    }
    return out.str();
}

void Driver::move_to(glm::vec2 p) {
    engine::input::move_to(engine::input::from_centred(p));
}

void Driver::press_at(glm::vec2 p) {
    game_.runner().platform().push_event(
        {.kind = engine::platform::EventKind::MouseMove, .position = engine::input::from_centred(p)});
    game_.runner().platform().push_event({.kind = engine::platform::EventKind::MouseDown,
                                          .position = engine::input::from_centred(p),
                                          .button = engine::platform::MouseButton::Left,
                                          .clicks = 1});
    frames(1);
}

void Driver::release_at(glm::vec2 p) {
    game_.runner().platform().push_event({.kind = engine::platform::EventKind::MouseUp,
                                          .position = engine::input::from_centred(p),
                                          .button = engine::platform::MouseButton::Left});
    frames(1);
}

void Driver::tap_at(glm::vec2 p) {
    press_at(p);
    release_at(p);
}

std::optional<std::string> Driver::resolve(const std::string& target_text, Target& out) {
    // X,Y in screen pixels (origin top-left).
    if (!quoted(target_text)) {
        if (auto comma = target_text.find(','); comma != std::string::npos) {
            auto x = number(target_text.substr(0, comma)), y = number(target_text.substr(comma + 1));
            if (x && y) {
                out.point = {static_cast<float>(*x) - 800.0f, 450.0f - static_cast<float>(*y)};
                out.what = target_text;
                return std::nullopt;
            }
        }
    }
    const engine::Object* object = nullptr;
    std::optional<engine::render::Rect> rect;
    if (quoted(target_text)) {
        const std::string part = unquote(target_text);
        // The topmost visible text holding it wins (texts drawn later lie on top).
        const auto& texts = engine::inspect::texts();
        for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
            if (!it->text) continue;
            if (plain(it->text->text()).find(part) == std::string::npos) continue;
            auto r = engine::inspect::visible_rect(*it);
            if (!r) continue;
            object = it->object.get();
            rect = r;
            break;
        }
        if (!object) return "no visible text \"" + part + "\"";
    } else {
        object = find_object(target_text);
        if (!object) return "no object named " + target_text;
        if (!object->active_in_hierarchy()) return target_text + " is hidden";
        // Where it lies: its pointer area, else anything it or its children drew.
        for (const auto& a : engine::pointer::areas()) {
            const engine::Component* c = a.target.get();
            if (c && (&c->object() == object)) rect = bounds(a.corners);
        }
        if (!rect)
            for (const auto& i : engine::inspect::images())
                if (i.object.get() && is_ancestor_or_self(object, i.object.get()))
                    if (auto r = engine::inspect::visible_rect(i)) {
                        rect = r;
                        break;
                    }
        if (!rect) return target_text + " is not on the screen";
    }
    out.point = rect->centre();
    out.what = target_text;
    // Covered: the topmost area there belongs to something else.
    if (const auto* top = engine::pointer::topmost_at(out.point)) {
        const engine::Component* c = top->target.get();
        const engine::Object* owner = c ? &c->object() : nullptr;
        if (!owner || !(is_ancestor_or_self(owner, object) || is_ancestor_or_self(object, owner)))
            return target_text + " is covered by " + (owner ? path_of(owner) : std::string("a window"));
    }
    return std::nullopt;
}

std::optional<std::string> Driver::audit() {
    std::vector<std::string> problems;
    for (const auto& t : engine::inspect::texts()) {
        if (!t.text || !engine::inspect::visible_rect(t)) continue;
        auto* text = t.text.get();
        const std::string shown = plain(text->text());
        const auto& rep = text->report();
        if (!rep.fits || rep.overflow || rep.cut)
            problems.push_back(
                fmt::format("text does not fit its box: \"{}\" ({:.0f}x{:.0f} in {:.0f}x{:.0f} at {:.0f}px)", shown,
                            rep.extent.x, rep.extent.y, text->object().size.x, text->object().size.y, rep.used_size));
        // Gauge captions are set small on purpose; every other text keeps to the floor however it is fitted and
        // however its parents scale it on the screen.
        const bool gauge_caption = text->style().max_size == theme::caption.size;
        const float drawn = rep.used_size * std::abs(text->object().lossy_scale().y);
        if (drawn < theme::text_floor - 0.05f && !gauge_caption)
            problems.push_back(fmt::format("text drawn below {:.0f}px: \"{}\" at {:.1f}px on {} ({})",
                                           theme::text_floor, shown, drawn, engine::World::get().active_scene().name(),
                                           path_of(&text->object())));
        if (!rep.missing_glyphs.empty()) problems.push_back("missing glyphs in \"" + shown + "\"");
        for (const char* raw : {"<color", "</color", "<size", "</size", "{0", "{1", "{2"})
            if (shown.find(raw) != std::string::npos) problems.push_back("raw tag or placeholder in \"" + shown + "\"");
    }
    for (const auto& a : engine::pointer::areas()) {
        const engine::Component* c = a.target.get();
        // World shapes (negative keys) lie in a world that the camera pans, as a scroll view's rows do.
        if (!c || a.sort_key < 0) continue;
        const auto r = bounds(a.corners);
        const bool off = r.max.x < -800 || r.min.x > 800 || r.max.y < -450 || r.min.y > 450;
        if (off) problems.push_back("target off the screen: " + path_of(&c->object()));
    }
    for (auto& p : through_veils()) problems.push_back(std::move(p));
    if (problems.empty()) return std::nullopt;
    std::string all = "audit failed:";
    for (const auto& p : problems) all += "\n  " + p;
    return all;
}

// Stops at the first fault: a caught exception, an error window, or (when asked) an audit failure. The message
// names the action and the few before it, so that a seed's fault can be read without replaying it.
std::optional<std::string> Driver::monkey(int count, bool audit_each) {
    auto next = [this] {
        monkey_state_ ^= monkey_state_ << 13;
        monkey_state_ ^= monkey_state_ >> 7;
        monkey_state_ ^= monkey_state_ << 17;
        return monkey_state_;
    };
    std::vector<std::string> recent;
    // A screen that offers nothing to touch for this many actions in a row has no way out.
    constexpr int STUCK_ACTIONS = 60;
    int untouchable = 0;
    auto fault = [&](int i, const std::string& what) {
        std::string out = fmt::format("monkey action {} of {}: {}", i + 1, count, what);
        for (const auto& r : recent) out += "\n    after " + r;
        return out;
    };
    for (int i = 0; i < count; ++i) {
        const auto& areas = engine::pointer::areas();
        std::vector<const engine::HitArea*> live;
        for (const auto& a : areas)
            if (a.target) live.push_back(&a);
        untouchable = live.empty() ? untouchable + 1 : 0;
        if (untouchable > STUCK_ACTIONS)
            return fault(i, fmt::format("nothing to touch for {} actions in {}", STUCK_ACTIONS,
                                        engine::World::get().active_scene().name()));
        glm::vec2 p{static_cast<float>(next() % 1600) - 800.0f, static_cast<float>(next() % 900) - 450.0f};
        if (!live.empty() && next() % 4 != 0) p = bounds(live[next() % live.size()]->corners).centre();
        std::string on = "nothing";
        if (const auto* top = engine::pointer::topmost_at(p))
            if (const engine::Component* c = top->target.get()) on = path_of(&c->object());
        std::string what;
        switch (next() % 3) {
            case 0:
                what = "tap";
                tap_at(p);
                break;
            case 1: {
                const int held = static_cast<int>(next() % 60);
                what = fmt::format("hold {}f", held);
                press_at(p);
                settle(held);
                release_at(p);
                break;
            }
            default: {
                press_at(p);
                glm::vec2 d{static_cast<float>(next() % 400) - 200.0f, static_cast<float>(next() % 400) - 200.0f};
                what = fmt::format("drag {:.0f},{:.0f}", d.x, -d.y);
                for (int k = 1; k <= 8; ++k) {
                    game_.runner().platform().push_event(
                        {.kind = engine::platform::EventKind::MouseMove,
                         .position = engine::input::from_centred(p + d * (static_cast<float>(k) / 8.0f))});
                    frames(1);
                }
                release_at(p + d);
            }
        }
        const std::string scene = engine::World::get().active_scene().name();
        recent.insert(recent.begin(),
                      fmt::format("{} at {:.0f},{:.0f} on {} in {}", what, p.x + 800, 450 - p.y, on, scene));
        if (recent.size() > 6) recent.pop_back();
        if (auto e = check_errors()) return fault(i, *e);
        settle(12 + static_cast<int>(next() % 100));
        if (auto e = check_errors()) return fault(i, *e);
        if (hooks().error_window_text)
            if (auto t = hooks().error_window_text()) return fault(i, "an error window is up: " + *t);
        if (audit_each)
            if (auto e = audit()) return fault(i, *e);
    }
    return std::nullopt;
}

std::optional<std::string> Driver::line(const std::vector<std::string>& w, const std::string& raw) {
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n) -> std::optional<std::string> {
        if (w.size() < n + 1) return "'" + cmd + "' needs " + std::to_string(n) + " argument(s)";
        return std::nullopt;
    };
    if (cmd == "maybe") {
        // The rest of the line, when the screen allows it: a window that comes only sometimes.
        if (w.size() < 2) return "'maybe' needs a line";
        const std::vector<std::string> rest(w.begin() + 1, w.end());
        (void)line(rest, raw.substr(raw.find(' ') + 1));
        return check_errors();
    } else if (cmd == "tap") {
        if (auto e = need(1)) return e;
        Target t;
        if (auto e = resolve(w[1], t)) return e;
        tap_at(t.point);
    } else if (cmd == "hold") {
        if (auto e = need(2)) return e;
        Target t;
        if (auto e = resolve(w[1], t)) return e;
        auto s = number(w[2]);
        if (!s) return "hold needs seconds";
        press_at(t.point);
        frames(std::max(0, static_cast<int>(std::lround(*s * 60.0)) - 1));
        release_at(t.point);
    } else if (cmd == "drag") {
        if (auto e = need(3)) return e;
        Target t;
        if (auto e = resolve(w[1], t)) return e;
        auto dx = number(w[2]), dy = number(w[3]);
        if (!dx || !dy) return "drag needs DX DY";
        const glm::vec2 d{static_cast<float>(*dx), -static_cast<float>(*dy)};
        press_at(t.point);
        for (int k = 1; k <= 10; ++k) {
            game_.runner().platform().push_event(
                {.kind = engine::platform::EventKind::MouseMove,
                 .position = engine::input::from_centred(t.point + d * (static_cast<float>(k) / 10.0f))});
            frames(1);
        }
        release_at(t.point + d);
    } else if (cmd == "wheel") {
        if (auto e = need(1)) return e;
        auto n = number(w[1]);
        if (!n) return "wheel needs a number";
        game_.runner().platform().push_event(
            {.kind = engine::platform::EventKind::Wheel, .wheel = {0.0f, static_cast<float>(*n)}});
        frames(1);
    } else if (cmd == "type") {
        if (auto e = need(1)) return e;
        game_.runner().platform().push_event({.kind = engine::platform::EventKind::TextInput, .text = unquote(w[1])});
        frames(1);
    } else if (cmd == "wait") {
        if (auto e = need(1)) return e;
        auto s = number(w[1]);
        if (!s || *s < 0) return "wait needs seconds";
        frames(static_cast<int>(std::lround(*s * 60.0)));
    } else if (cmd == "until") {
        if (auto e = need(1)) return e;
        const bool by_scene = w[1] == "scene";
        const bool whole = w[1] == "whole";
        if ((by_scene || whole) && w.size() < 3) return "until " + w[1] + " needs a name";
        bool found = false;
        for (int i = 0; i < UNTIL_LIMIT_FRAMES && !found; ++i) {
            if (by_scene)
                found = engine::World::get().active_scene().name() == w[2];
            else if (whole)
                (void)shows_whole(unquote(w[2]), "", found);
            else
                found = shows(unquote(w[1]));
            if (found) break;
            frames(1);
            if (auto e = check_errors()) return e;
        }
        if (!found) return "gave up waiting for " + raw.substr(6);
    } else if (cmd == "expect") {
        if (auto e = need(1)) return e;
        if (w[1] == "no" && w.size() > 2 && w[2] == "whole") {
            if (auto e = need(3)) return e;
            bool found = false;
            if (auto e = shows_whole(unquote(w[3]), "", found)) return e;
            if (found) return "the screen shows the text \"" + unquote(w[3]) + "\"";
        } else if (w[1] == "no") {
            if (auto e = need(2)) return e;
            if (shows(unquote(w[2]))) return "the screen shows \"" + unquote(w[2]) + "\"";
        } else if (w[1] == "whole") {
            // `expect whole "text"`, or `expect whole NAME "text"` for a text that the object NAME (or an object
            // within it) shows.
            if (auto e = need(2)) return e;
            const bool named = w.size() > 3;
            const std::string text = unquote(w[named ? 3 : 2]);
            bool found = false;
            if (auto e = shows_whole(text, named ? w[2] : "", found)) return e;
            if (!found)
                return named ? w[2] + " shows no text \"" + text + "\"" : "the screen shows no text \"" + text + "\"";
        } else if (w[1] == "covered") {
            // `expect covered T`: T is on the screen, but a window or other part in front takes the pointer there.
            if (auto e = need(2)) return e;
            Target t;
            auto e = resolve(w[2], t);
            if (!e) return w[2] + " is not covered: it takes the pointer at its place";
            if (e->find(" is covered by ") == std::string::npos) return e;
        } else if (w[1] == "saved") {
            if (auto e = need(3)) return e;
            if (!hooks().saved) return "no save file yet";
            auto v = hooks().saved(w[2]);
            if (!v) return "the save holds no " + w[2];
            if (*v != unquote(w[3])) return "saved " + w[2] + " is " + *v + ", not " + unquote(w[3]);
        } else {
            if (!shows(unquote(w[1]))) return "the screen does not show \"" + unquote(w[1]) + "\"";
        }
    } else if (cmd == "scene") {
        if (auto e = need(1)) return e;
        if (hooks().change_scene)
            hooks().change_scene(w[1]);
        else
            engine::World::get().load_scene(w[1]);
        frames(1);
    } else if (cmd == "clock") {
        if (auto e = need(1)) return e;
        auto s = number(w[1]);
        if (!s) return "clock needs +SECONDS";
        if (!hooks().move_server_clock) return "no server clock to move";
        hooks().move_server_clock(*s);
    } else if (cmd == "include") {
        if (auto e = need(1)) return e;
        if (depth_ > 16) return "includes nest too deep";
        const char* src = std::getenv("VIRELLE_SOURCE_DIR");
        const std::string named = unquote(w[1]);
        const std::string path = src && !named.empty() && named.front() != '/' ? base::files::join(src, named) : named;
        ++depth_;
        auto f = run_file(path);
        --depth_;
        if (f) return fmt::format("in {} line {}: {}", f->file, f->line, f->message);
    } else if (cmd == "dump") {
        std::fputs(dump().c_str(), stdout);
    } else if (cmd == "saved") {
        if (auto e = need(1)) return e;
        auto v = hooks().saved ? hooks().saved(w[1]) : std::nullopt;
        std::printf("%s = %s\n", w[1].c_str(), v ? v->c_str() : "(none)");
    } else if (cmd == "shot") {
        if (auto e = need(1)) return e;
        // A relative path lands in the shot folder, wherever the run starts: VIRELLE_SHOT_DIR (ctest gives each
        // build its own), else build/shots under the project's root.
        std::string path = unquote(w[1]);
        if (!path.empty() && path.front() != '/') {
            const char* shots = std::getenv("VIRELLE_SHOT_DIR");
            const char* src = std::getenv("VIRELLE_SOURCE_DIR");
            const std::string folder = shots && *shots ? shots : base::files::join(src ? src : ".", "build/shots");
            path = base::files::join(folder, path);
        }
        if (auto dir = base::files::parent(path); !dir.empty()) base::files::make_dirs(dir);
        game_.runner().screenshot(path);
        frames(1);
    } else if (cmd == "fps") {
        // Frames as fast as the machine draws them, timed on the wall clock: with a window they include drawing.
        if (auto e = need(1)) return e;
        auto s = number(w[1]);
        if (!s || *s <= 0) return "fps needs seconds";
        const int n = std::max(1, static_cast<int>(std::lround(*s * 60.0)));
        using clock = std::chrono::steady_clock;
        double worst = 0.0;
        auto cpu_now = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        };
        const double cpu_start = cpu_now();
        const auto start = clock::now();
        for (int i = 0; i < n; ++i) {
            const auto t = clock::now();
            frames(1);
            worst = std::max(worst, std::chrono::duration<double>(clock::now() - t).count());
        }
        const double all = std::chrono::duration<double>(clock::now() - start).count();
        const double cpu = cpu_now() - cpu_start;
        std::printf(
            "fps %s: %.1f frames a second over %d frames (mean %.2f ms, worst %.2f ms; CPU of all threads "
            "%.2f ms a frame)\n",
            engine::World::get().active_scene().name().c_str(), n / all, n, all * 1000.0 / n, worst * 1000.0,
            cpu * 1000.0 / n);
        std::fflush(stdout);
    } else if (cmd == "rss") {
        // The process's resident memory now, and the most it has held so far.
        double now_kb = 0, peak_kb = 0;
        if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f)) {
                if (std::strncmp(line, "VmRSS:", 6) == 0) now_kb = std::atof(line + 6);
                if (std::strncmp(line, "VmHWM:", 6) == 0) peak_kb = std::atof(line + 6);
            }
            std::fclose(f);
        }
        std::printf("rss %s: %.1f MB (peak %.1f MB)\n", engine::World::get().active_scene().name().c_str(),
                    now_kb / 1024.0, peak_kb / 1024.0);
        std::fflush(stdout);
    } else if (cmd == "audit") {
        if (auto e = audit()) return e;
    } else if (cmd == "server") {
        if (auto e = need(1)) return e;
        if (!server_) return "the game uses its embedded backend (run with --own-server)";
        if (w[1] == "start") {
            if (auto why = server_->start(); !why.empty()) return why;
        } else if (w[1] == "stop") {
            server_->stop();
        } else {
            return "server start or server stop";
        }
    } else if (cmd == "backend") {
        if (auto e = need(1)) return e;
        if (auto e = set_start_row(unquote(w[1]))) return e;
    } else if (cmd == "monkey") {
        if (auto e = need(1)) return e;
        auto n = number(w[1]);
        if (!n) return "monkey needs a count";
        if (w.size() > 2 && w[2] != "audit") return "monkey N [audit]";
        if (auto e = monkey(static_cast<int>(*n), w.size() > 2)) return e;
    } else {
        return "unknown command '" + cmd + "'";
    }
    if (auto e = check_errors()) return e;
    // An error window fails the run unless the script has looked for it: an `expect` or `until` line, or any
    // line after one that saw this window's text, until the window closes.
    if (hooks().error_window_text) {
        auto t = hooks().error_window_text();
        if (!t) {
            seen_error_.clear();
        } else if (cmd == "expect" || cmd == "until") {
            seen_error_ = *t;
        } else if (*t != seen_error_) {
            return "an error window is up: " + *t;
        }
    }
    return std::nullopt;
}

std::optional<Failure> Driver::run_text(const std::string& text, const std::string& file_name) {
    int number_of_line = 0;
    for (auto raw : base::split_lines(text)) {
        ++number_of_line;
        std::string l(base::trim(raw));
        if (l.empty() || l[0] == '#') continue;
        auto words = tokenize(l);
        if (words.empty()) continue;
        if (auto e = line(words, l)) return Failure{number_of_line, file_name, *e};
    }
    return std::nullopt;
}

std::optional<Failure> Driver::run_file(const std::string& path) {
    auto text = base::files::read(path);
    if (!text) return Failure{0, path, "cannot read the script"};
    return run_text(*text, path);
}

}  // namespace playtest
