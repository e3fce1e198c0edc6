// The game put together: data folder, settings, backend, catalogues, the engine and the first scene. The game's
// program runs it in real time; the playtest driver and the benchmarks step it themselves.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_options.h"
#include "base/files.h"

namespace engine {
class Runner;
}
namespace backend {
class Client;
class Service;
}  // namespace backend

namespace app {

// A start-up failure, with one line for the user.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();

    // Checks the data folder, takes its lock, makes the window (or none) and opens the first scene.
    // Throws StartError; nothing on disk changes when it does.
    void start();
    engine::Runner& runner();
    // One frame of `seconds`; false once the game should end.
    bool frame(double seconds);
    // Real time until the window closes or a signal arrives.
    void run();
    const GameOptions& options() const { return options_; }
    const std::string& data_dir() const { return data_dir_; }
    // The embedded backend, when there is one.
    backend::Service* service();
    backend::Client& client();

    // The scene the game opens first.
    std::string first_scene() const;

private:
    void prepare_data_dir();
    GameOptions options_;
    std::string data_dir_;
    base::files::FolderLock lock_;
    std::unique_ptr<backend::Service> service_;
    std::unique_ptr<backend::Client> client_;
    std::unique_ptr<engine::Runner> runner_;
};

// Set by the shell: what closing the window or a termination signal must do first (save a loaded record).
inline std::function<void()> on_game_end;
// Set by the shell: what must go before the window and the engine do (the asset store's textures, the sound).
inline std::function<void()> on_shutdown;

}  // namespace app
