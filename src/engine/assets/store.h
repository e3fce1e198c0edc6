// The asset store: a catalogue of the pack, downloads from the backend into a disk cache on demand, and typed
// loads by address. Every request answers on a later `poll()` (the game calls it once a frame), never inside the
// call that made it; its handlers run there in the order they were attached, and one attached after completion
// runs on the next poll. Progress reaches 1 only after the handlers ran, for failed requests too.
//
//     engine::assets::Store store({.cache_dir = data_dir + "/asset_cache", .source = source,
//                                  .textures = &platform.textures(), .address_root = "Assets/Resources_moved/"});
//     auto load = store.load_picture("Assets/Resources_moved/Img/Item/WOOD.png");
//     load->then([](const engine::assets::Request& r) { if (r.succeeded()) use(r.picture()); });
//     ... each frame, after the backend client's poll: store.poll();
//
// Disk cache: "catalogue.json" (the catalogue the cached files belong to) and "files/<sha256>", each written under
// a temporary name and renamed into place only after its bytes matched the catalogue's sum. A cached file is
// checked again when read; one that no longer matches is removed and downloaded anew.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/platform/textures.h"
#include "engine/render/shapes.h"

namespace engine::assets {

// What the store asks the backend. Each call answers exactly once, later, on the main thread.
struct Fetched {
    bool ok = false;
    std::string bytes{};  // the file, or the catalogue as JSON
    std::string error{};
};
struct Source {
    std::function<void(std::function<void(Fetched)> done)> catalogue;
    std::function<void(const std::string& address, std::function<void(Fetched)> done)> fetch;
};

// The three in-memory kinds. The ending of an address picks one: ".png"/".jpg" pictures, ".mp3" sounds, anything
// else bytes (models, effects and talk scripts, which their owners parse).
VIRELLE_ENUM(AssetKind, std::uint8_t, Bytes = 0, Picture = 1, Sound = 2)
AssetKind kind_for(const std::string& address);

VIRELLE_ENUM(RequestStatus, std::uint8_t, Running = 0, Succeeded = 1, Failed = 2)

class Request : public std::enable_shared_from_this<Request> {
public:
    using Handler = std::function<void(const Request&)>;

    // The address (or label) as asked.
    const std::string& key() const { return key_; }
    RequestStatus status() const { return status_; }
    bool succeeded() const { return status_ == RequestStatus::Succeeded; }
    // True once the handlers attached before completion have run.
    bool done() const { return done_; }
    // 0..1; 1 only once done.
    float progress() const { return progress_; }
    const std::string& error() const { return error_; }

    // Results (empty unless a request of that kind succeeded).
    const render::Picture& picture() const { return picture_; }
    const audio::ClipPtr& sound() const { return sound_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }
    std::string text() const { return bytes_ ? *bytes_ : std::string(); }
    // Size queries: bytes still to download. Label downloads: bytes downloaded so far.
    std::int64_t size() const { return size_; }
    // Catalogue checks: the backend's catalogue differs from the one in use.
    bool update_available() const { return update_available_; }

    // Runs on a poll after completion, in attachment order (also when attached after completion).
    void then(Handler handler);

private:
    friend class Store;
    std::string key_;
    RequestStatus status_ = RequestStatus::Running;
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    render::Picture picture_;
    audio::ClipPtr sound_;
    std::shared_ptr<const std::string> bytes_;
    std::int64_t size_ = 0;
    bool update_available_ = false;
    std::vector<Handler> handlers_;
    std::int64_t created_poll_ = 0;
    std::int64_t completed_poll_ = -1;
    std::size_t handlers_run_ = 0;
    std::shared_ptr<std::vector<std::weak_ptr<Request>>> late_;
};
using RequestPtr = std::shared_ptr<Request>;

struct StoreOptions {
    // The disk cache (created when missing). Empty: nothing is kept on disk.
    std::string cache_dir;
    Source source;
    // Needed for pictures; without it a picture load fails.
    platform::Textures* textures = nullptr;
    // Stripped from the front of an address before the catalogue is asked.
    std::string address_root;
    // Checking sums and decoding happen on a worker thread; false: inside `poll`, `jobs_per_poll` at a time
    // (repeatable runs).
    bool worker_thread = true;
    int jobs_per_poll = 4;
    // Main-thread work (texture creation) per poll, in milliseconds; at least one piece of work is always done.
    double budget_ms = 4.0;
    // Downloads asked of the source at once; more wait in line.
    int max_downloads = 8;
    // Sounds up to this many encoded bytes are decoded for effects as they load; longer ones (music) are not.
    std::size_t effect_decode_limit = std::size_t{512} * 1024;
};

class Store {
public:
    explicit Store(StoreOptions options);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Completes what is ready and runs handlers. An exception from a handler is rethrown after the poll finished.
    void poll();

    // Loads by address; the kind is the caller's (see `kind_for`). A loaded address stays in memory until
    // released; a second load of it answers from memory.
    RequestPtr load(const std::string& address, AssetKind kind);
    RequestPtr load(const std::string& address) { return load(address, kind_for(address)); }
    RequestPtr load_picture(const std::string& address) { return load(address, AssetKind::Picture); }
    RequestPtr load_sound(const std::string& address) { return load(address, AssetKind::Sound); }
    RequestPtr load_bytes(const std::string& address) { return load(address, AssetKind::Bytes); }
    // Frees what loads of the address made (its texture, the store's hold on its clip or bytes).
    void release(const std::string& address);
    void release_all();
    bool resident(const std::string& address) const;

    // Bytes still to download for one address (fails for an address not in the catalogue) or for every asset of
    // a label (0 for an unknown label).
    RequestPtr download_size(const std::string& address);
    RequestPtr download_size_of_label(const std::string& label);
    // Downloads every asset of the label not yet cached. Progress is the share of those bytes done; the request
    // fails when any of them failed (the others are kept).
    RequestPtr download_label(const std::string& label);
    // The cached file of the address matches the catalogue (false while there is no catalogue).
    bool cached(const std::string& address) const;
    // Removes every downloaded file (the catalogue stays).
    void clear_cache();

    // Fetches the backend's catalogue and tells whether it differs from the one in use.
    RequestPtr check_catalogue();
    // Fetches it and puts it in use: cached files whose sum changed or whose address left are removed.
    RequestPtr update_catalogue();
    bool has_catalogue() const;
    const Catalogue& catalogue() const;

    // Requests not yet done (tests, the loading screen's patience).
    std::size_t running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::assets
