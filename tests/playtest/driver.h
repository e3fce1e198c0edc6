// The playtest driver: runs the real game without a display on a simulated clock, line by line from a script.
//
// What a script expects of the screen:
//   expect "text"              some visible text holds this text
//   expect no "text"           no visible text holds it
//   expect whole "text"        some visible text is exactly this text
//   expect whole NAME "text"   a visible text of the object NAME (a name or a path), or of an object within it, is
//                              exactly this text
//   expect no whole "text"     no visible text is exactly this text
//   expect saved KEY VALUE     the save file on disk holds this value
//   expect covered T           T is on the screen, but something in front of it (a window's veil) takes the pointer
//   until "text", until whole "text", until scene NAME    the same, waited for (ten game minutes at most)
// A number is expected whole: "6" is a part of "DISH:16" and of the clock's "10:03".
#pragma once
#include <glm/glm.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"

namespace playtest {

// What the driver needs from the game beyond the engine; the shell and the record fill these in as they exist.
struct GameHooks {
    std::function<void(const std::string& kind)> change_scene;            // `scene KIND`
    std::function<std::optional<std::string>(const std::string&)> saved;  // a value of the save file on disk
    std::function<void(double seconds)> move_server_clock;                // `clock +S`
    std::function<void(const std::string&)> set_server_now;               // --now
    std::function<void()> hold_server_clock;                              // the server's time follows the game's
    std::function<std::optional<std::string>()> error_window_text;        // an error window that is up
};
GameHooks& hooks();

struct Failure {
    int line = 0;
    std::string file;
    std::string message;
};

class Driver {
public:
    explicit Driver(app::GameApp& game, std::uint64_t seed);
    // Runs a script; returns the failure, if any.
    std::optional<Failure> run_text(const std::string& text, const std::string& file_name);
    std::optional<Failure> run_file(const std::string& path);
    // The scene and every visible text and target with its rectangle.
    std::string dump();
    // Frames of 1/60 s.
    void frames(int n);
    // The server that `server start|stop` runs; without one the game talks to its embedded backend.
    void set_server(class ServerProcess* server) { server_ = server; }

private:
    struct Target {
        glm::vec2 point{0.0f};  // centred canvas pixels
        std::string what;
    };
    std::optional<std::string> line(const std::vector<std::string>& words, const std::string& raw);
    std::optional<std::string> resolve(const std::string& target_text, Target& out);
    // A cut or overflowing text, a raw tag, a missing glyph, a target off the screen, or a target that stands in
    // front of an open window's veil without belonging to a window.
    std::optional<std::string> audit();
    std::vector<std::string> visible_texts();
    bool shows(const std::string& part);
    // A visible text that is exactly `whole`, within the object at `within` when one is named.
    std::optional<std::string> shows_whole(const std::string& whole, const std::string& within, bool& found);
    void tap_at(glm::vec2 p);
    // Frames without new input, drawn only now and then.
    void settle(int n);
    void press_at(glm::vec2 p);
    void release_at(glm::vec2 p);
    void move_to(glm::vec2 p);
    std::optional<std::string> monkey(int count, bool audit_each);
    std::optional<std::string> check_errors();
    std::optional<std::string> set_start_row(const std::string& row);

    app::GameApp& game_;
    std::uint64_t seed_;
    std::uint64_t monkey_state_;
    int exceptions_ = 0;
    std::string last_exception_;
    int depth_ = 0;
    ServerProcess* server_ = nullptr;
    std::string seen_error_;                               // the error window's text that the script has looked for
    double run_seconds_ = 0.0;                             // the game's own clock: frames played, not the wall clock
    std::chrono::steady_clock::time_point paced_until_{};  // over HTTP: the earliest moment of the next frame
};

}  // namespace playtest
