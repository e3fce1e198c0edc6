// The window renderer's textures. A picture is a set of SDL textures, one per level (full size, then halves).
// Pictures handed over encoded are decoded on threads of their own when first drawn, at the level they are drawn
// at and the smaller ones, and uploaded by `pump`; until then they draw nothing. A picture that came with its
// encoded bytes keeps only the large levels drawn lately: a large full size waits for its first draw, one not
// drawn for a few seconds is freed, and either is made in the background when wanted, the nearest level standing
// in meanwhile.
#pragma once
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/textures.h"

namespace engine::platform {

class SdlTextures final : public Textures {
public:
    // Draws after its last one that a level stays without being drawn, and how often that is looked at.
    static constexpr std::uint64_t KEEP_DRAWS = 90;
    static constexpr std::uint64_t SWEEP_EVERY = 30;
    // Levels smaller than this many pixels always stay.
    static constexpr std::int64_t KEEP_PIXELS = std::int64_t{256} * 256;
    // Threads that decode and reduce pictures (each holds a full-size picture while it works).
    static constexpr int THREADS = 1;

    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures() override;

    TextureId create(int width, int height, const std::uint8_t* rgba, TextureOptions options) override;
    TextureId create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options) override;
    TextureId create_levels(std::vector<DecodedImage> levels, std::shared_ptr<const std::string> source) override;
    void update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    void destroy(TextureId id) override;
    TextureInfo info(TextureId id) const override;

    // Uploads what the background thread finished.
    void pump();
    // Counts a frame about to be drawn; every so often frees the levels not drawn lately.
    void begin_draw();
    // The texture to draw a batch with: the level asked for, else the nearest one there is (the asked one is then
    // made in the background). Null for "no picture"; null with `skip` while the picture has no level yet.
    SDL_Texture* level(TextureId id, int level, bool& skip);
    // Waits for the background thread and uploads its work (before a frame that must be complete).
    void finish();
    // Whether `finish` has anything to wait for.
    bool busy() const;

private:
    struct Entry {
        int width = 0;
        int height = 0;
        std::vector<SDL_Texture*> levels;  // one slot per level; null where not made (yet, or any more)
        std::vector<std::uint64_t> drawn;  // per level: the draw that last asked for it
        std::shared_ptr<const std::string> source;
        bool making = false;  // the background thread works on it
    };
    struct Job {
        TextureId id = 0;
        std::shared_ptr<const std::string> source;
        int level = 0;  // the levels to make
        int last = 0;
    };
    struct Made {
        TextureId id = 0;
        int first = 0;  // the level of the first picture
        std::vector<DecodedImage> levels;
        std::string error;
    };

    SDL_Texture* make(const DecodedImage& level);
    SDL_Texture* make(int w, int h, const std::uint8_t* rgba);
    TextureId add(Entry e);
    void queue(TextureId id, Entry& e, int level);
    void work();
    void sweep();

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 0;
    std::uint64_t draws_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Made> made_;
    int working_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;  // last: they start once the rest is ready
};

}  // namespace engine::platform
