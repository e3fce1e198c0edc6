/*
 * Loads assets by address, looking first in memory, then in the disk cache, then at the download
 * source. Reading, hashing and decoding run as jobs on the work queue; each job returns a
 * continuation that touches the store's state when poll() drains the queue. Outcomes are only
 * staged, and poll() is the one place where requests complete and handlers run, so a request is
 * never done when the call that made it returns. Loads of the same address and kind share one
 * flight. Callbacks hold a weak token, so that an answer which comes after the store has gone is
 * dropped.
 */
#include "engine/assets/store.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/work_queue.h"

namespace engine::assets {

namespace {

// Only `s` is folded, so `end` has to be given in lower case: "A.PNG" ends with ".png".
bool ends_with_nocase(const std::string& s, std::string_view end) {
    if (s.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = s[s.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

// What a load leaves in memory, shared by every request of that address and kind.
struct Asset {
    render::Picture picture;
    audio::ClipPtr sound;
    std::shared_ptr<const std::string> bytes;
};

}  // namespace

// Goes by the extension alone; an address with any other ending is loaded as plain bytes.
AssetKind kind_for(const std::string& address) {
    if (ends_with_nocase(address, ".png") || ends_with_nocase(address, ".jpg") || ends_with_nocase(address, ".jpeg"))
        return AssetKind::Picture;
    if (ends_with_nocase(address, ".mp3")) return AssetKind::Sound;
    return AssetKind::Bytes;
}

// Before completion the handler just waits in the request. Once the request is done, the
// completion pass will not come round again, so the request puts itself on the store's late list
// for the next poll. Adding several handlers lists it several times, which does no harm: the first
// pass empties the handlers.
void Request::then(Handler handler) {
    handlers_.push_back(std::move(handler));
    if (done_ && late_) late_->push_back(weak_from_this());
}

struct Store::Impl {
    using Key = std::pair<AssetKind, std::string>;
    using Apply = std::function<void(Request&)>;

    // An outcome that waits for poll(). `apply` fills in the result fields just before the
    // handlers run, so a request shows no result early.
    struct Staged {
        RequestPtr request;
        RequestStatus status;
        std::string error;
        Apply apply;
    };
    // One load under way, with all the requests that wait for it. `asked_catalogue` limits a
    // checksum mismatch to one extra catalogue fetch per flight.
    struct Flight {
        std::vector<RequestPtr> waiters;
        bool asked_catalogue = false;
    };

    // An empty cache directory switches the disk off altogether. Otherwise a catalogue kept from
    // an earlier run is used as it is, without asking the source, until update_catalogue() or a
    // checksum mismatch brings another.
    explicit Impl(StoreOptions o) : options(std::move(o)), work(options.worker_thread) {
        if (options.cache_dir.empty()) return;
        if (!base::files::make_dirs(files_dir()))
            base::log::warningf("asset cache {} cannot be made", options.cache_dir);
        if (auto text = base::files::read(catalogue_path())) {
            if (auto c = Catalogue::parse(*text))
                catalogue = std::move(*c);
            else
                base::log::warning("the cached asset catalogue is damaged; a new one is fetched");
        }
    }

    StoreOptions options;
    std::optional<Catalogue> catalogue;
    std::shared_ptr<int> token = std::make_shared<int>(0);  // callbacks that outlive the store see it expire
    // Done requests that were given another handler. The pointers are weak, so the list does not
    // keep a request alive that nobody else holds.
    std::shared_ptr<std::vector<std::weak_ptr<Request>>> late = std::make_shared<std::vector<std::weak_ptr<Request>>>();
    // Number of polls begun; requests are stamped with it, which lets poll() tell those made
    // during the current poll from older ones.
    std::int64_t polls = 0;
    // Keeps each request alive until it is done, even when the caller drops its pointer at once.
    std::vector<RequestPtr> live;
    std::vector<Staged> staged;
    std::map<Key, Asset> resident;
    // The kind is part of the key, so one address loaded both as a picture and as bytes makes two
    // flights and two resident assets.
    std::map<Key, Flight> flights;
    bool fetching_catalogue = false;
    std::vector<std::function<void(bool, const std::string&)>> catalogue_waiters;
    WorkQueue work;  // last: its worker stops before the rest goes

    std::string files_dir() const { return base::files::join(options.cache_dir, "files"); }
    std::string catalogue_path() const { return base::files::join(options.cache_dir, "catalogue.json"); }
    std::string file_path(const std::string& sha) const { return base::files::join(files_dir(), sha); }

    // Lets callers name an asset with or without the root: with the root "Assets/", both
    // "Assets/Img/X.png" and "Img/X.png" give "Img/X.png", which is the form the catalogue is
    // searched for.
    std::string resolve(const std::string& address) const {
        const std::string& root = options.address_root;
        if (!root.empty() && address.compare(0, root.size(), root) == 0) return address.substr(root.size());
        return address;
    }

    // Runs `f` on the main thread unless the store is gone by then.
    template <class F>
    auto guard(F f) {
        // The token is held weakly, since a strong copy in a waiting callback would keep it from
        // expiring. The check comes before `f`, because `f` usually captures `this`.
        return [weak = std::weak_ptr<int>(token), f = std::move(f)](auto&&... args) mutable {
            if (weak.expired()) return;
            f(std::forward<decltype(args)>(args)...);
        };
    }

    RequestPtr make(const std::string& key) {
        auto r = std::make_shared<Request>();
        r->key_ = key;
        r->created_poll_ = polls;
        r->late_ = late;
        live.push_back(r);
        return r;
    }

    // Changes nothing in the request itself; its status, error and result stay as they were until
    // poll() takes the staged entry.
    void finish(const RequestPtr& r, RequestStatus status, std::string error = {}, Apply apply = {}) {
        staged.push_back({r, status, std::move(error), std::move(apply)});
    }
    void fail(const RequestPtr& r, std::string error) { finish(r, RequestStatus::Failed, std::move(error)); }

    // Held at 0.99 because 1 is set by poll() on completion only.
    static void progress(const RequestPtr& r, float value) { r->progress_ = std::min(value, 0.99f); }

    // --- catalogue ---

    void with_catalogue(std::function<void(bool, const std::string&)> then) {
        // With a catalogue in hand `then` runs right here, inside the caller's call; otherwise it
        // joins the waiters, and one fetch serves them all.
        if (catalogue) return then(true, {});
        catalogue_waiters.push_back(std::move(then));
        if (fetching_catalogue) return;
        // Set before the fetch starts, as the answer may come inside the call, for instance when
        // there is no source.
        fetching_catalogue = true;
        fetch_catalogue(guard([this](std::optional<Catalogue> c, const std::string& error) {
            fetching_catalogue = false;
            // An update may have put a catalogue in use while this fetch was under way; that one
            // is kept.
            if (c && !catalogue) adopt(std::move(*c));
            // Moved out before the loop, so that a waiter which asks for the catalogue again does
            // not change the list being walked.
            auto waiters = std::move(catalogue_waiters);
            catalogue_waiters.clear();
            // What counts is whether a catalogue is in use now, not whether this fetch worked, so
            // the error is passed on only when there is none.
            for (auto& w : waiters) w(catalogue.has_value(), catalogue ? std::string() : error);
        }));
    }

    // Hands over either a parsed catalogue or an error text and does not put the catalogue in use;
    // that is left to the caller, which is how check_catalogue() can look without changing
    // anything.
    void fetch_catalogue(std::function<void(std::optional<Catalogue>, const std::string&)> done) {
        if (!options.source.catalogue) return done(std::nullopt, "no asset source");
        options.source.catalogue(guard([done = std::move(done)](const Fetched& f) {
            if (!f.ok) return done(std::nullopt, "asset catalogue unavailable: " + f.error);
            auto c = Catalogue::parse(f.bytes);
            if (!c) return done(std::nullopt, "asset catalogue malformed");
            done(std::move(c), {});
        }));
    }

    // Puts a catalogue in use; cached files of addresses whose sum changed or that left are removed.
    bool adopt(Catalogue next) {
        // Must be worked out before `next` is moved from. Assets already in memory are not touched
        // here, whatever the new sums are.
        const bool changed = !catalogue || !(*catalogue == next);
        if (catalogue && !options.cache_dir.empty()) {
            // Cache files are named by their sum, so addresses with equal content share a file. If
            // A and B both had sum s1 and only B moves to s2, the file s1 has to stay for A.
            std::map<std::string, bool> still_used;
            for (const auto& [address, e] : next.entries()) still_used[e.sha256] = true;
            for (const auto& [address, e] : catalogue->entries()) {
                const CatalogueEntry* n = next.find(address);
                if ((n && n->sha256 == e.sha256) || still_used.count(e.sha256)) continue;
                const std::string path = file_path(e.sha256);
                if (base::files::exists(path)) base::files::remove(path);
            }
        }
        if (!options.cache_dir.empty() && changed && !base::files::write_atomic(catalogue_path(), next.to_json()))
            base::log::warningf("asset catalogue cannot be kept in {}", options.cache_dir);
        catalogue = std::move(next);
        return changed;
    }

    // A quick test by presence and size; the content is not hashed here. start_load() does check
    // the sum when it reads the file.
    bool is_cached(const std::string& address) const {
        if (!catalogue || options.cache_dir.empty()) return false;
        const CatalogueEntry* e = catalogue->find(address);
        if (!e) return false;
        // With an error code, a file that disappears between the two calls counts as not cached
        // instead of throwing.
        std::error_code ec;
        const std::string path = file_path(e->sha256);
        if (!base::files::exists(path)) return false;
        auto bytes = std::filesystem::file_size(path, ec);
        return !ec && static_cast<std::int64_t>(bytes) == e->size;
    }

    // Downloads wait in line so that a long list does not open hundreds of transfers at once.
    int downloading = 0;
    std::deque<std::pair<std::string, std::function<void(Fetched)>>> download_line;

    void fetch(const std::string& address, std::function<void(Fetched)> done) {
        download_line.emplace_back(address, std::move(done));
        start_downloads();
    }
    void start_downloads() {
        // A limit of zero or less still lets one transfer run, or the line would never move. With
        // a limit of 4 and 10 waiting, 4 start now and each that ends makes room for the next.
        while (downloading < std::max(1, options.max_downloads) && !download_line.empty()) {
            // The item leaves the line and is counted before the source is called, because an
            // answer inside that call comes back into start_downloads().
            auto [address, done] = std::move(download_line.front());
            download_line.pop_front();
            ++downloading;
            options.source.fetch(address, guard([this, done = std::move(done)](Fetched f) {
                                     // The place is given up before `done` runs, so a download
                                     // that `done` asks for can take it at once.
                                     --downloading;
                                     done(std::move(f));
                                     start_downloads();
                                 }));
        }
    }

    // --- loads ---

    void start_load(const RequestPtr& r, AssetKind kind) {
        // Needs a catalogue in use, so it is called only from with_catalogue() after success.
        const std::string address = resolve(r->key_);
        const CatalogueEntry* entry = catalogue->find(address);
        if (!entry) return fail(r, "not in the asset catalogue: " + address);
        if (kind == AssetKind::Picture && !options.textures) return fail(r, "no textures for pictures");
        const Key key{kind, address};
        // Already in memory: no flight is needed, but the result is staged like any other and
        // arrives with a poll.
        if (auto it = resident.find(key); it != resident.end()) {
            Asset a = it->second;
            return finish(r, RequestStatus::Succeeded, {}, [a](Request& q) { put(q, a); });
        }
        // The first request for a key creates the flight and starts the work; later ones only join
        // its waiters and share the outcome.
        auto [flight, fresh] = flights.try_emplace(key);
        flight->second.waiters.push_back(r);
        if (!fresh) return;
        // A copy, since `entry` points into the catalogue, and adopt() may replace that while the
        // job is under way.
        const CatalogueEntry want = *entry;
        const std::string path = options.cache_dir.empty() ? std::string() : file_path(want.sha256);
        if (!path.empty() && base::files::exists(path)) {
            // The job works on captured copies alone. The store's state is left to the returned
            // continuation, which first checks that the store still exists.
            work.submit([this, key, want, path, limit = options.effect_decode_limit,
                         weak = std::weak_ptr<int>(token)]() -> WorkQueue::Continuation {
                auto bytes = base::files::read(path);
                // The size is compared first, so a cut-off file is found without hashing it.
                if (!bytes || static_cast<std::int64_t>(bytes->size()) != want.size ||
                    sha256_hex(*bytes) != want.sha256) {
                    base::files::remove(path);  // damaged on disk: download it anew
                    return [this, key, want, weak] {
                        if (!weak.expired()) download(key, want);
                    };
                }
                return decoded(key, decode(key, std::move(*bytes), limit), weak);
            });
            return;
        }
        download(key, want);
    }

    // The flight must exist already; a retry after a mismatch comes through here again with the
    // new entry and the same waiters.
    void download(const Key& key, const CatalogueEntry& want) {
        if (!options.source.fetch) return flight_failed(key, "no asset source");
        fetch(key.second, guard([this, key, want](Fetched f) {
                  if (!f.ok) return flight_failed(key, "download of " + key.second + " failed: " + f.error);
                  // Halfway once the bytes are here; checking and decoding are still to come.
                  if (auto it = flights.find(key); it != flights.end())
                      for (auto& w : it->second.waiters) progress(w, 0.5f);
                  const std::string path = options.cache_dir.empty() ? std::string() : file_path(want.sha256);
                  work.submit([this, key, want, path, bytes = std::move(f.bytes), limit = options.effect_decode_limit,
                               weak = std::weak_ptr<int>(token)]() mutable -> WorkQueue::Continuation {
                      // Checked before anything is written, so that bytes which do not match the
                      // sum are not stored under its name.
                      if (static_cast<std::int64_t>(bytes.size()) != want.size || sha256_hex(bytes) != want.sha256) {
                          return [this, key, want, weak] {
                              if (!weak.expired()) mismatch(key, want);
                          };
                      }
                      // A failed write costs only another download later; the load itself goes on
                      // with the bytes in memory.
                      if (!path.empty() && !base::files::write_atomic(path, bytes))
                          base::log::warningf("asset {} cannot be cached", key.second);
                      return decoded(key, decode(key, std::move(bytes), limit), weak);
                  });
              }));
    }

    // The pack may have been baked anew since the catalogue in use was fetched: ask once for the backend's
    // catalogue, and try again when it lists another sum. Otherwise the file is damaged and the load fails.
    void mismatch(const Key& key, const CatalogueEntry& want) {
        auto it = flights.find(key);
        if (it == flights.end()) return;
        const std::string error = "checksum mismatch: " + key.second;
        // The second mismatch of a flight ends it; without this flag a source that keeps sending
        // wrong bytes would be asked for ever.
        if (it->second.asked_catalogue) return flight_failed(key, error);
        it->second.asked_catalogue = true;
        fetch_catalogue(guard([this, key, want, error](std::optional<Catalogue> c, const std::string&) {
            const CatalogueEntry* now = c ? c->find(key.second) : nullptr;
            // No catalogue, an address that is no longer listed or an unchanged sum all mean that
            // another download could not help.
            if (!now || now->sha256 == want.sha256) return flight_failed(key, error);
            // Copied before the move below, because `now` points into `c`.
            const CatalogueEntry next = *now;
            adopt(std::move(*c));
            download(key, next);
        }));
    }

    // Worker side: what can be made without the main thread.
    struct Decoded {
        std::vector<platform::DecodedImage> levels;  // a picture with its smaller levels
        std::shared_ptr<const std::string> encoded;  // the picture as stored, to make dropped levels again
        Asset asset;
        std::string error;
    };
    // Static, so it cannot reach the store's state from a job. An exception becomes an error text,
    // which decoded() turns into a failed flight on the main thread.
    static Decoded decode(const Key& key, std::string bytes, std::size_t effect_limit) {
        Decoded d;
        try {
            switch (key.first) {
                case AssetKind::Picture: {
                    // `p` points into `bytes`, so the image has to be decoded before the string is
                    // moved into `encoded`.
                    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
                    d.levels = platform::picture_levels(platform::decode_image({p, bytes.size()}));
                    d.encoded = std::make_shared<const std::string>(std::move(bytes));
                    break;
                }
                case AssetKind::Sound: {
                    // The length is taken before the bytes are moved into the clip.
                    const std::size_t n = bytes.size();
                    d.asset.sound = audio::make_clip(std::move(bytes), key.second);
                    // Sounds whose stored size is within the limit are prepared here, in the job;
                    // longer ones are left as clips. With a limit of 100000, a file of exactly
                    // 100000 bytes is still prepared.
                    if (n <= effect_limit) audio::prepare_effect(*d.asset.sound);
                    break;
                }
                case AssetKind::Bytes: d.asset.bytes = std::make_shared<const std::string>(std::move(bytes)); break;
            }
        } catch (const std::exception& e) {
            d.error = key.second + " cannot be decoded: " + e.what();
        }
        return d;
    }

    // Wraps the result in a continuation, because a texture is made on the main thread and not in
    // the job.
    WorkQueue::Continuation decoded(Key key, Decoded d, std::weak_ptr<int> weak) {
        return [this, key = std::move(key), d = std::move(d), weak = std::move(weak)]() mutable {
            if (weak.expired()) return;
            if (!d.error.empty()) return flight_failed(key, d.error);
            // Only pictures have levels; sounds and bytes arrive with their asset already filled
            // in.
            if (!d.levels.empty()) {
                try {
                    // Read before the levels are moved away. The picture takes the size of the
                    // first level.
                    const glm::vec2 size{static_cast<float>(d.levels.front().width),
                                         static_cast<float>(d.levels.front().height)};
                    const platform::TextureId id =
                        options.textures->create_levels(std::move(d.levels), std::move(d.encoded));
                    d.asset.picture = render::Picture::whole(id, size);
                } catch (const std::exception& e) {
                    return flight_failed(key, key.second + " cannot become a texture: " + e.what());
                }
            }
            flight_done(key, d.asset);
        };
    }

    static void put(Request& q, const Asset& a) {
        q.picture_ = a.picture;
        q.sound_ = a.sound;
        q.bytes_ = a.bytes;
    }

    // Erases the flight and makes the asset resident in one go, so a load that comes next finds it
    // in memory instead of starting again. The waiters are moved out first because erasing the
    // flight would drop them.
    void flight_done(const Key& key, const Asset& asset) {
        auto it = flights.find(key);
        if (it == flights.end()) return;
        auto waiters = std::move(it->second.waiters);
        flights.erase(it);
        resident[key] = asset;
        for (auto& w : waiters) finish(w, RequestStatus::Succeeded, {}, [asset](Request& q) { put(q, asset); });
    }

    // Nothing of the failure is kept: the next load of this key starts a new flight. The warning
    // is logged once, however many requests were waiting.
    void flight_failed(const Key& key, const std::string& error) {
        auto it = flights.find(key);
        if (it == flights.end()) return;
        auto waiters = std::move(it->second.waiters);
        flights.erase(it);
        base::log::warning(error);
        for (auto& w : waiters) fail(w, error);
    }

    // Drops the asset in each kind it was loaded as. A picture's texture is destroyed at once,
    // even if a request still holds the picture. A flight under way is not stopped, and its asset
    // becomes resident when it lands.
    void release(const std::string& address) {
        for (AssetKind kind : base::enum_values<AssetKind>()) {
            auto it = resident.find({kind, address});
            if (it == resident.end()) continue;
            if (it->second.picture.texture && options.textures) options.textures->destroy(it->second.picture.texture);
            resident.erase(it);
        }
    }

    // --- label downloads ---

    struct LabelRun {
        RequestPtr request;
        std::int64_t total = 0;
        std::int64_t done = 0;
        // Parts that have not reported yet; the request finishes when this reaches zero.
        int left = 0;
        std::string first_error;
    };

    // Called once for each part, whether it worked or not. Failed parts add their bytes too, so
    // the progress still moves toward the total: with parts of 300 and 100 bytes, the first to
    // report 300 gives 0.75. Only the first error is kept.
    void label_part_done(const std::shared_ptr<LabelRun>& run, std::int64_t bytes, const std::string& error) {
        run->done += bytes;
        if (!error.empty() && run->first_error.empty()) run->first_error = error;
        // The total is zero when all the parts are empty files, and then there is nothing to
        // divide by.
        if (run->total > 0) progress(run->request, static_cast<float>(run->done) / static_cast<float>(run->total));
        // An error does not end the run early: the other parts are still fetched and cached, so a
        // later attempt has less to do.
        if (--run->left > 0) return;
        if (run->first_error.empty()) {
            const std::int64_t got = run->done;
            finish(run->request, RequestStatus::Succeeded, {}, [got](Request& q) { q.size_ = got; });
        } else {
            const std::int64_t got = run->done;
            finish(run->request, RequestStatus::Failed, run->first_error, [got](Request& q) { q.size_ = got; });
        }
    }

    // Fills the disk cache only; nothing is decoded or made resident. Files that are already
    // cached are left out of both the list and the total.
    void start_label_download(const RequestPtr& r, const std::string& label) {
        auto run = std::make_shared<LabelRun>();
        run->request = r;
        std::vector<std::pair<std::string, CatalogueEntry>> todo;
        for (const auto& address : catalogue->with_label(label)) {
            if (is_cached(address)) continue;
            // The entry is copied, as the catalogue may be replaced before the download ends.
            todo.emplace_back(address, *catalogue->find(address));
            run->total += todo.back().second.size;
        }
        if (todo.empty()) return finish(r, RequestStatus::Succeeded);
        if (!options.source.fetch) return fail(r, "no asset source");
        // Set for the whole list before the first fetch: a source that fails inside the call
        // reports its part at once, and a count raised one by one would reach zero too early.
        run->left = static_cast<int>(todo.size());
        for (const auto& item : todo) {
            const std::string& address = item.first;
            const CatalogueEntry& want = item.second;
            fetch(address, guard([this, run, address, want](Fetched f) {
                      if (!f.ok)
                          return label_part_done(run, want.size, "download of " + address + " failed: " + f.error);
                      const std::string path = options.cache_dir.empty() ? std::string() : file_path(want.sha256);
                      // The same check as for a load, but a mismatch just fails this part, without
                      // asking for a newer catalogue.
                      work.submit([this, run, address, want, path, bytes = std::move(f.bytes),
                                   weak = std::weak_ptr<int>(token)]() -> WorkQueue::Continuation {
                          std::string error;
                          if (static_cast<std::int64_t>(bytes.size()) != want.size || sha256_hex(bytes) != want.sha256)
                              error = "checksum mismatch: " + address;
                          else if (!path.empty() && !base::files::write_atomic(path, bytes))
                              error = "asset " + address + " cannot be cached";
                          return [this, run, want, error, weak] {
                              if (!weak.expired()) label_part_done(run, want.size, error);
                          };
                      });
                  }));
        }
    }

    // --- the poll ---

    void run_handlers(Request& r, std::exception_ptr& first) {
        // A handler is let go once it ran: one that holds its own request must not keep it alive for ever.
        while (r.handlers_run_ < r.handlers_.size()) {
            Request::Handler handler;
            // The handler is taken out and the index moved on before the call, because a handler
            // may add another with then(), which can reallocate the vector. The new one is picked
            // up by this same loop.
            handler.swap(r.handlers_[r.handlers_run_++]);
            try {
                handler(r);
            } catch (...) {
                // Later handlers still run; the first exception is thrown again at the end of
                // poll().
                if (!first) first = std::current_exception();
            }
        }
        r.handlers_.clear();
        r.handlers_run_ = 0;
    }

    void poll() {
        // Raised first, so that requests made before this poll carry a smaller number. One made at
        // 5 completes in poll 6; one made during poll 6 is held until poll 7.
        ++polls;
        // Runs before the batch is taken, so loads whose continuations finish here can complete in
        // this same poll.
        work.drain(options.jobs_per_poll, options.budget_ms);
        std::exception_ptr first;
        // Requests staged before this poll began complete now; those made by handlers wait for the next.
        auto batch = std::move(staged);
        staged.clear();
        for (auto& s : batch) {
            // Reached by requests that were made and staged while the queue was drained.
            if (s.request->created_poll_ >= polls) {
                staged.push_back(std::move(s));
                continue;
            }
            Request& r = *s.request;
            // Status, error and result are in place before the handlers run, so handlers can read
            // them.
            r.status_ = s.status;
            r.error_ = std::move(s.error);
            if (s.apply) s.apply(r);
            r.completed_poll_ = polls;
            run_handlers(r, first);
            // Set only after the handlers have run: a then() called from one of them extends the
            // current run instead of going to the late list.
            r.done_ = true;
            r.progress_ = 1.0f;
        }
        std::erase_if(live, [](const RequestPtr& r) { return r->done_; });
        // Moved out, so that handlers which add to done requests fill a new list for the next
        // poll.
        auto pending = std::move(*late);
        late->clear();
        for (auto& w : pending)
            if (auto r = w.lock()) run_handlers(*r, first);
        // Thrown last, when the whole batch is complete and the lists are in order, so one failing
        // handler does not hold back other requests.
        if (first) std::rethrow_exception(first);
    }
};

Store::Store(StoreOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Store::~Store() = default;

void Store::poll() {
    impl_->poll();
}

// Returns at once; a missing catalogue, an unknown address or a failed download is reported
// through the request and not by this call.
RequestPtr Store::load(const std::string& address, AssetKind kind) {
    RequestPtr r = impl_->make(address);
    impl_->with_catalogue([this, r, kind](bool ok, const std::string& error) {
        if (!ok) return impl_->fail(r, error);
        impl_->start_load(r, kind);
    });
    return r;
}

void Store::release(const std::string& address) {
    impl_->release(impl_->resolve(address));
}

void Store::release_all() {
    while (!impl_->resident.empty()) impl_->release(impl_->resident.begin()->first.second);
}

bool Store::resident(const std::string& address) const {
    const std::string a = impl_->resolve(address);
    for (AssetKind kind : base::enum_values<AssetKind>())
        if (impl_->resident.count({kind, a})) return true;
    return false;
}

// The answer is what would have to be downloaded: 0 for a file that is already cached, otherwise
// its full listed size.
RequestPtr Store::download_size(const std::string& address) {
    RequestPtr r = impl_->make(address);
    impl_->with_catalogue([this, r](bool ok, const std::string& error) {
        if (!ok) return impl_->fail(r, error);
        const std::string a = impl_->resolve(r->key());
        const CatalogueEntry* e = impl_->catalogue->find(a);
        if (!e) return impl_->fail(r, "not in the asset catalogue: " + a);
        const std::int64_t size = impl_->is_cached(a) ? 0 : e->size;
        impl_->finish(r, RequestStatus::Succeeded, {}, [size](Request& q) { q.size_ = size; });
    });
    return r;
}

// Adds up the uncached files only: with sizes 300 and 100 and the first one cached, the answer is
// 100. A label that no address carries gives 0.
RequestPtr Store::download_size_of_label(const std::string& label) {
    RequestPtr r = impl_->make(label);
    impl_->with_catalogue([this, r, label](bool ok, const std::string& error) {
        if (!ok) return impl_->fail(r, error);
        std::int64_t size = 0;
        for (const auto& a : impl_->catalogue->with_label(label))
            if (!impl_->is_cached(a)) size += impl_->catalogue->find(a)->size;
        impl_->finish(r, RequestStatus::Succeeded, {}, [size](Request& q) { q.size_ = size; });
    });
    return r;
}

RequestPtr Store::download_label(const std::string& label) {
    RequestPtr r = impl_->make(label);
    impl_->with_catalogue([this, r, label](bool ok, const std::string& error) {
        if (!ok) return impl_->fail(r, error);
        impl_->start_label_download(r, label);
    });
    return r;
}

// Also false while there is no catalogue, because the file's name comes from the sum listed there.
bool Store::cached(const std::string& address) const {
    return impl_->is_cached(impl_->resolve(address));
}

// Removes the asset files only; the kept catalogue and everything in memory stay.
void Store::clear_cache() {
    if (impl_->options.cache_dir.empty()) return;
    const std::string dir = impl_->files_dir();
    for (const auto& name : base::files::list(dir, "*")) base::files::remove(base::files::join(dir, name));
}

// Compares the source's catalogue with the one in use and then drops it; having none in use counts
// as a difference.
RequestPtr Store::check_catalogue() {
    RequestPtr r = impl_->make("catalogue");
    impl_->fetch_catalogue(impl_->guard([this, r](std::optional<Catalogue> c, const std::string& error) {
        if (!c) return impl_->fail(r, error);
        const bool differs = !impl_->catalogue || !(*impl_->catalogue == *c);
        impl_->finish(r, RequestStatus::Succeeded, {}, [differs](Request& q) { q.update_available_ = differs; });
    }));
    return r;
}

// Unlike check_catalogue(), this puts the fetched catalogue in use, which also removes cached
// files it no longer needs. The flag tells whether anything changed.
RequestPtr Store::update_catalogue() {
    RequestPtr r = impl_->make("catalogue");
    impl_->fetch_catalogue(impl_->guard([this, r](std::optional<Catalogue> c, const std::string& error) {
        if (!c) return impl_->fail(r, error);
        const bool changed = impl_->adopt(std::move(*c));
        impl_->finish(r, RequestStatus::Succeeded, {}, [changed](Request& q) { q.update_available_ = changed; });
    }));
    return r;
}

bool Store::has_catalogue() const {
    return impl_->catalogue.has_value();
}

const Catalogue& Store::catalogue() const {
    static const Catalogue none;
    return impl_->catalogue ? *impl_->catalogue : none;
}

// A request counts until the poll that completes it has run its handlers.
std::size_t Store::running() const {
    return impl_->live.size();
}

}  // namespace engine::assets
