/*
 * Keeps a picture as a row of textures, one slot per level, and fills empty slots in the
 * background. `level` marks the wanted slot as drawn and, if it is empty, hands a job to `queue`;
 * `work` decodes it on another thread, and `pump` turns the result into textures on the caller's
 * thread. `entries_`, `next_` and `draws_` belong to that calling thread and are used without a
 * lock, while `jobs_`, `made_`, `working_` and `stop_` are shared and need `mutex_`. `begin_draw`
 * is called once a frame, since its count is what ages unused levels for `sweep`.
 */
#include "engine/platform/sdl_textures.h"

#include <fmt/format.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/log.h"

namespace engine::platform {

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    for (int i = 0; i < THREADS; ++i) threads_.emplace_back([this] { work(); });
}

// A worker ends the job it is on before it sees `stop_`; jobs still queued are dropped, because
// `work` tests `stop_` before taking one.
SdlTextures::~SdlTextures() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    for (auto& [id, e] : entries_)
        for (SDL_Texture* t : e.levels)
            if (t) SDL_DestroyTexture(t);
}

// Rows must be tightly packed, since the pitch is taken as `w * 4` bytes. Throws TextureError when
// SDL gives no texture.
SDL_Texture* SdlTextures::make(int w, int h, const std::uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) throw TextureError(fmt::format("picture: cannot create a {}x{} texture ({})", w, h, SDL_GetError()));
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlTextures::make(const DecodedImage& level) {
    return make(level.width, level.height, reinterpret_cast<const std::uint8_t*>(level.rgba.data()));
}

// Handles start at 1, which leaves 0 for "no picture". Each level counts as drawn now, so a new
// picture gets its full KEEP_DRAWS before `sweep` may free anything of it.
TextureId SdlTextures::add(Entry e) {
    e.drawn.assign(e.levels.size(), draws_);
    entries_.emplace(++next_, std::move(e));
    return next_;
}

// Null `rgba` gives a fully transparent picture. No source is stored either way, so these textures
// stay until `destroy`.
TextureId SdlTextures::create(int width, int height, const std::uint8_t* rgba, TextureOptions options) {
    if (width <= 0 || height <= 0) throw TextureError("picture: empty size");
    DecodedImage full{width, height, {}};
    if (rgba)
        full.rgba.assign(reinterpret_cast<const char*>(rgba), static_cast<std::size_t>(width) * height * 4);
    else
        full.rgba.assign(static_cast<std::size_t>(width) * height * 4, '\0');
    if (options.smaller_levels) return create_levels(picture_levels(std::move(full)), nullptr);
    Entry e{width, height, {make(full)}, {}, nullptr};
    return add(std::move(e));
}

TextureId SdlTextures::create_levels(std::vector<DecodedImage> levels, std::shared_ptr<const std::string> source) {
    if (levels.empty()) throw TextureError("picture: no levels");
    Entry e{levels.front().width, levels.front().height, {}, {}, std::move(source)};
    // A large full size is made when first drawn, the half size standing in: many pictures are loaded for
    // screens that show them smaller, or later, or not at all.
    const bool later = e.source && levels.size() > 1 && static_cast<std::int64_t>(e.width) * e.height >= KEEP_PIXELS;
    for (const DecodedImage& level : levels) {
        if (later && e.levels.empty()) {
            e.levels.push_back(nullptr);
            continue;
        }
        try {
            e.levels.push_back(make(level));
        } catch (const TextureError&) {
            // The entry is not in `entries_` yet, so nothing else would free the levels made so
            // far.
            for (SDL_Texture* t : e.levels)
                if (t) SDL_DestroyTexture(t);
            throw;
        }
    }
    return add(std::move(e));
}

TextureId SdlTextures::create_from_image(std::span<const std::uint8_t> bytes, TextureOptions options) {
    int width = 0, height = 0;
    // Without smaller levels, or with a header that gives no size, the picture is decoded here and
    // a failure reaches the caller. Otherwise a failure shows up later, as a warning in `pump`.
    if (!options.smaller_levels || !image_size(bytes, width, height)) {
        DecodedImage image = decode_image(bytes);
        return create(image.width, image.height, reinterpret_cast<const std::uint8_t*>(image.rgba.data()), options);
    }
    // Made when first drawn, at the level it is drawn at.
    Entry e{width, height, {}, {}, std::make_shared<const std::string>(bytes.begin(), bytes.end())};
    e.levels.assign(static_cast<std::size_t>(level_count(width, height)), nullptr);
    return add(std::move(e));
}

// Writes to the full-size level only; an unknown handle, an empty rectangle or a full size that is
// not made leaves everything as it was.
void SdlTextures::update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    auto it = entries_.find(id);
    if (it == entries_.end() || width <= 0 || height <= 0 || !it->second.levels.front()) return;
    SDL_Rect rect{x, y, width, height};
    SDL_UpdateTexture(it->second.levels.front(), &rect, rgba, width * 4);
}

void SdlTextures::destroy(TextureId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    for (SDL_Texture* t : it->second.levels)
        if (t) SDL_DestroyTexture(t);
    entries_.erase(it);  // work still running for it is thrown away when it arrives
}

TextureInfo SdlTextures::info(TextureId id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return {};
    return {it->second.width, it->second.height, static_cast<int>(it->second.levels.size())};
}

// Asks for one run of empty levels. With levels 0 and 1 empty and 2 present, a request for 0 makes
// 0 to 1. `making` holds back further requests for this picture until `pump` clears it.
void SdlTextures::queue(TextureId id, Entry& e, int level) {
    e.making = true;
    // The missing run from that level down to the next one there is.
    int last = level;
    while (last + 1 < static_cast<int>(e.levels.size()) && !e.levels[static_cast<std::size_t>(last) + 1]) ++last;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, e.source, level, last});
    }
    wake_.notify_one();
}

void SdlTextures::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before the lock is released, so `finish` and `busy` never see an empty queue
        // while a picture is still being decoded.
        ++working_;
        lock.unlock();
        Made made{job.id, job.level, {}, {}};
        try {
            const auto* p = reinterpret_cast<const std::uint8_t*>(job.source->data());
            made.levels = picture_levels(decode_image({p, job.source->size()}), job.level, job.last);
        } catch (const std::exception& e) {
            made.error = e.what();
        }
        lock.lock();
        // The result is stored before `working_` drops, so whoever wakes from `idle_` finds it in
        // `made_`.
        made_.push_back(std::move(made));
        --working_;
        if (jobs_.empty() && working_ == 0) idle_.notify_all();
    }
}

void SdlTextures::pump() {
    std::vector<Made> done;
    {
        std::lock_guard lock(mutex_);
        // Takes the results in one swap, so the worker is not held up while textures are uploaded.
        done.swap(made_);
    }
    for (Made& m : done) {
        auto it = entries_.find(m.id);
        if (it == entries_.end()) continue;
        Entry& e = it->second;
        e.making = false;
        if (!m.error.empty()) {
            // Not tried again: what it has is all it shows.
            base::log::warningf("picture {}x{} cannot be made: {}", e.width, e.height, m.error);
            // Without a source, `level` queues no more work for it and `sweep` leaves its
            // remaining levels alone.
            e.source = nullptr;
            continue;
        }
        for (std::size_t i = 0; i < m.levels.size(); ++i) {
            const std::size_t slot = static_cast<std::size_t>(m.first) + i;
            if (slot >= e.levels.size() || e.levels[slot]) continue;
            try {
                e.levels[slot] = make(m.levels[i]);
                // Starts the level's age at its upload; the old value may date from before it was
                // freed, and the next sweep would free it again.
                e.drawn[slot] = draws_;
            } catch (const TextureError& error) {
                base::log::warning(error.what());
            }
        }
    }
}

void SdlTextures::finish() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && working_ == 0; });
    }
    pump();
}

bool SdlTextures::busy() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || working_ > 0 || !made_.empty();
}

void SdlTextures::begin_draw() {
    pump();
    // A level goes at the first sweep more than 90 draws after it was last asked for, that is 91
    // to 120 draws later.
    if (++draws_ % SWEEP_EVERY == 0) sweep();
}

void SdlTextures::sweep() {
    bool freed = false;
    for (auto& [id, e] : entries_) {
        // Without a source a freed level could not be made again, and a picture being worked on is
        // left until its result has arrived.
        if (!e.source || e.making) continue;
        // The smallest level stays: it is tiny and stands in while a larger one is made again. Small levels
        // are not worth making again either.
        int w = e.width, h = e.height;
        // `w` and `h` follow the level's size. For 1024x512 the levels of 1024x512 and 512x256 may
        // go; 256x128 is below KEEP_PIXELS and ends the loop.
        for (std::size_t l = 0; l + 1 < e.levels.size(); ++l, w = std::max(w / 2, 1), h = std::max(h / 2, 1)) {
            if (static_cast<std::int64_t>(w) * h < KEEP_PIXELS) break;
            if (!e.levels[l] || draws_ - e.drawn[l] <= KEEP_DRAWS) continue;
            SDL_DestroyTexture(e.levels[l]);
            e.levels[l] = nullptr;
            freed = true;
        }
    }
#if defined(__GLIBC__)
    // Pictures were decoded and reduced on other threads, whose heaps keep freed pages unless asked to return them.
    if (freed) malloc_trim(0);
#endif
}

SDL_Texture* SdlTextures::level(TextureId id, int wanted, bool& skip) {
    skip = false;
    if (id == 0) return nullptr;
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    const int count = static_cast<int>(e.levels.size());
    wanted = std::clamp(wanted, 0, count - 1);
    // Marks the level asked for, even when it is empty. A level that merely stands in is not
    // marked, so it ages and can be freed once the right one is there.
    e.drawn[static_cast<std::size_t>(wanted)] = draws_;
    if (SDL_Texture* t = e.levels[static_cast<std::size_t>(wanted)]) return t;
    if (e.source && !e.making) queue(id, e, wanted);
    // A smaller level blurs a little; a larger one only costs filtering.
    for (int d = 1; d < count; ++d) {
        if (wanted + d < count && e.levels[static_cast<std::size_t>(wanted + d)])
            return e.levels[static_cast<std::size_t>(wanted + d)];
        if (wanted - d >= 0 && e.levels[static_cast<std::size_t>(wanted - d)])
            return e.levels[static_cast<std::size_t>(wanted - d)];
    }
    skip = true;
    return nullptr;
}

}  // namespace engine::platform
