/*
 * Brings the game up in a fixed order, steps it frame by frame and takes it down again. `start`
 * settles the folders first, because the settings are read from there, then picks the backend,
 * makes the client and the runner, fills the catalogues and registers the scenes before it loads
 * the first one. From then on `frame` moves everything, and the client is polled through the
 * world. `run` is a real-time loop around `frame`; other callers can step it with times of their
 * own.
 */
#include "app/game_app.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/catalogue_fill.h"
#include "app/scene_registry.h"
#include "backend/client.h"
#include "backend/service.h"
#include "base/log.h"
#include "base/program_folder.h"
#include "engine/runner.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/common/text_resource.h"
#include "record/game_data_setup.h"
#include "record/paths.h"
#include "record/settings.h"
#include "shell/ad_stand_in.h"

namespace app {

namespace {

// This type is what a signal handler may portably write; `frame` reads it on the next step.
volatile std::sig_atomic_t stop_signal = 0;

void on_signal(int) {
    stop_signal = 1;
}

}  // namespace

// A set but empty VIRELLE_PACK counts as unset, and the pack is then looked for beside the
// program's own folder.
std::string find_pack() {
    if (const char* p = std::getenv("VIRELLE_PACK"); p && *p) return p;
    return base::files::join(base::program_folder(), "../pack");
}

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

// This also runs after a `start` that threw, so the hook may be unset and the runner null.
GameApp::~GameApp() {
    if (on_shutdown) on_shutdown();
    // Scene objects may hold textures of the window: they go first.
    engine::World::get().reset();
    // The other members follow in reverse order of declaration: the client goes before the service
    // it was built on, and the folder lock after both.
    runner_.reset();
}

void GameApp::prepare_data_dir() {
    data_dir_ = options_.data_dir.empty() ? default_data_dir() : options_.data_dir;
    if (!base::files::is_directory(data_dir_)) {
        if (base::files::exists(data_dir_)) throw StartError("the data folder " + data_dir_ + " is not a folder");
        if (!base::files::make_dirs(data_dir_)) throw StartError("cannot create the data folder " + data_dir_);
    }
    // Making files in a folder takes both write and search permission on it.
    if (::access(data_dir_.c_str(), W_OK | X_OK) != 0)
        throw StartError("the data folder " + data_dir_ + " cannot be written");
    if (!lock_.acquire(data_dir_))
        throw StartError("another Virelle is already running on the data folder " + data_dir_);
}

void GameApp::start() {
    // Refuse before anything is made on disk.
    if (!base::files::exists(base::files::join(find_pack(), "catalogue.json")))
        throw StartError("the asset pack is missing (" + find_pack() + "): build the game with ./play.sh to bake it");
    // The lock is held from here on, before the settings are read or a backend is made on the
    // folder.
    prepare_data_dir();
    const std::string resources = base::resources_folder();
    record::set_resources_dir(resources);
    My_Library::set_resource_folder(resources);
    record::set_data_dir(data_dir_);

    const std::string pack = find_pack();
    // The settings name a hosted backend; the command line overrides them; neither gives the embedded one.
    const std::string server_url =
        options_.server_url.empty() ? record::settings().backend_address : options_.server_url;
    // `service_` stays null with a hosted backend, and that null is what picks the HTTP client
    // below.
    if (server_url.empty()) {
        service_ = std::make_unique<backend::Service>(backend::ServiceOptions{
            .folder = base::files::join(data_dir_, "backend"),
            .default_start_file = base::files::join(resources, "INI_State.txt"),
            .pack_folder = pack,
        });
    }
    backend::ClientOptions co{.state_dir = data_dir_, .clock = [] { return engine::time::realtime_since_startup(); }};
    // A hosted backend answers in wall-clock time, whatever clock the game runs on.
    if (!server_url.empty())
        co.clock = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    client_ = std::make_unique<backend::Client>(service_ ? backend::Client::local(*service_, co)
                                                         : backend::Client::http(server_url, co));

    // Whatever the runner throws is turned into a StartError, which the program prints as one
    // line.
    try {
        engine::RunnerOptions ro;
        ro.headless = options_.headless;
        runner_ = std::make_unique<engine::Runner>(ro);
    } catch (const std::exception& e) {
        throw StartError(e.what());
    }
    // The master data is part of the program: filled once, before anything can make a player record.
    fill_catalogues();
    // The start-up object initialises the advertising service with the game id of the settings.
    GAME_DATA::platform().init_ads = [](const std::string& game_id, bool) { shell::ad_service().initialize(game_id); };
    auto& world = engine::World::get();
    world.add_poller([this] { client_->poll(); });
    // This has to follow the client and the runner, since registering the scenes dereferences
    // both.
    register_scenes(*this);
    const std::string first = first_scene();
    // A mistyped `--open` name ends here, once every scene is known.
    if (!world.has_scene(first)) throw StartError("there is no screen named " + first);
    world.load_scene(first);
}

std::string GameApp::first_scene() const {
    return options_.open_screen.empty() ? std::string(TITLE_SCENE) : options_.open_screen;
}

engine::Runner& GameApp::runner() {
    return *runner_;
}
backend::Service* GameApp::service() {
    return service_.get();
}
backend::Client& GameApp::client() {
    return *client_;
}

bool GameApp::frame(double seconds) {
    // A signal becomes an ordinary quit request, so it ends the game through the runner just as
    // other quits do.
    if (stop_signal) runner_->request_quit();
    return runner_->frame(seconds);
}

void GameApp::run() {
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    // The hook is looked up when the quit happens, not copied here, so one that is set later still
    // counts.
    runner_->on_quit = [] {
        if (on_game_end) on_game_end();
    };
    // The runner's own pacing loop does not look at signals: step here.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto next = last;
    for (;;) {
        const auto now = clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!frame(dt)) break;
        // Deadlines advance by a fixed 16.667 ms, about 60 frames a second, so a 20 ms frame is
        // made up for by a shorter sleep after the next one.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        // After a long stall the schedule starts afresh; otherwise a second's pause would be
        // followed by some 60 frames without any sleep.
        if (clock::now() > next + std::chrono::milliseconds(100)) next = clock::now();
    }
}

}  // namespace app
