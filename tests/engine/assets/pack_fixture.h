// A backend service in-process over a temporary asset pack, and an asset store reaching it through a client.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/client.h"
#include "backend/service.h"
#include "base/files.h"
#include "engine/assets/store.h"
#include "engine/platform/textures.h"
#include "source_tree.h"

namespace assets_test {

using namespace engine::assets;

inline std::string temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "virelle_assets_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

using test_support::source_dir;

// The store's view of a backend client, as the game wires it.
inline Source backend_source(backend::Client& client) {
    auto answer = [](std::function<void(Fetched)> done) {
        return [done = std::move(done)](const backend::BytesResult& r) { done({r.ok, r.bytes, r.message}); };
    };
    return {.catalogue =
                [&client, answer](std::function<void(Fetched)> done) {
                    client.fetch_asset("catalogue.json", answer(std::move(done)));
                },
            .fetch = [&client, answer](
                         const std::string& address,
                         std::function<void(Fetched)> done) { client.fetch_asset(address, answer(std::move(done))); }};
}

// A PNG of w x h whose pixels are all `rgba` (0xRRGGBBAA).
inline std::string png(int w, int h, std::uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = static_cast<std::uint8_t>(rgba >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(rgba >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(rgba >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(rgba);
        }
    }
    std::vector<char> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(s, rw, 0);
    auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

class Pack {
public:
    Pack() : root_(temp_folder()) {
        base::files::make_dirs(pack_dir());
        write_catalogue();
        service_ = std::make_unique<backend::Service>(backend::ServiceOptions{
            .folder = root_ + "/backend", .pack_folder = pack_dir(), .password_iterations = 1000});
        client_ =
            std::make_unique<backend::Client>(backend::Client::local(*service_, {.clock = [this] { return now; }}));
    }
    ~Pack() {
        client_.reset();
        service_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string pack_dir() const { return root_ + "/pack"; }
    std::string cache_dir() const { return root_ + "/cache"; }

    // A file in the pack, listed in its catalogue with its true size and sum.
    void put(const std::string& address, const std::string& bytes, std::vector<std::string> labels = {}) {
        put_file(address, bytes);
        catalogue_.add(address, {.size = static_cast<std::int64_t>(bytes.size()),
                                 .sha256 = sha256_hex(bytes),
                                 .labels = std::move(labels)});
        write_catalogue();
    }
    // Only the file: the catalogue goes on describing what was there before.
    void put_file(const std::string& address, const std::string& bytes) {
        const std::string path = pack_dir() + "/" + address;
        base::files::make_dirs(base::files::parent(path));
        ASSERT_TRUE(base::files::write_atomic(path, bytes));
    }
    void write_catalogue() {
        ASSERT_TRUE(base::files::write_atomic(pack_dir() + "/catalogue.json", catalogue_.to_json()));
    }

    Source source() {
        Source s = backend_source(*client_);
        auto fetch = s.fetch;
        s.fetch = [this, fetch](const std::string& address, std::function<void(Fetched)> done) {
            ++fetches;
            fetch(address, std::move(done));
        };
        return s;
    }

    StoreOptions options(bool worker = false) {
        return {.cache_dir = cache_dir(),
                .source = source(),
                .textures = &engine::platform::memory_textures(),
                .address_root = "Assets/Resources_moved/",
                .worker_thread = worker};
    }

    // One frame: backend answers, then the store.
    void frame(Store& store) {
        client_->poll();
        store.poll();
    }
    // Frames until the request is done (a bounded number; real time for the worker thread).
    // Up to about ten seconds: the worker may be slow on a loaded machine.
    bool settle(Store& store, const RequestPtr& r, int frames = 100000) {
        for (int i = 0; i < frames && !r->done(); ++i) {
            frame(store);
            if (!r->done()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return r->done();
    }

    std::vector<std::string> cached_files() const { return base::files::list(cache_dir() + "/files", "*"); }

    backend::Client& client() { return *client_; }
    double now = 1000.0;
    int fetches = 0;

private:
    std::string root_;
    Catalogue catalogue_;
    std::unique_ptr<backend::Service> service_;
    std::unique_ptr<backend::Client> client_;
};

}  // namespace assets_test
