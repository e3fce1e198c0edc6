/*
 * Drives the asset store end to end against an in-process backend serving a temporary pack, with
 * two smaller tests for address kinds and catalogue parsing. Requests move only when polled:
 * settle() alternates client and store polls until a request is done, while tests that care about
 * the exact poll call store.poll() themselves. The pack's fetch counter tells a download from an
 * answer out of memory or disk, and a second Store over the same cache folder plays the part of a
 * restart. A Pack is declared before the stores that use it, because their source holds references
 * into it and they must be destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/assets/pack_fixture.h"

namespace {

using namespace assets_test;

// Only the last ending counts, and its case does not matter: Img/X.PNG is a picture, but
// Img/A.png.prefab is bytes. The folder has no say either, as the prefab under Img shows.
TEST(AssetKind, TheEndingPicksOnlyTheKind) {
    struct Case {
        const char* address;
        AssetKind kind;
    };
    for (Case c : {Case{"Img/Item/A.png", AssetKind::Picture}, Case{"Img/Battle/Buff/Buff_X.jpg", AssetKind::Picture},
                   Case{"Img/X.PNG", AssetKind::Picture}, Case{"Sound/SE/Button.mp3", AssetKind::Sound},
                   Case{"Img/Battle/CHAR/A/A.prefab", AssetKind::Bytes}, Case{"Img/A.png.prefab", AssetKind::Bytes},
                   Case{"Effect/Gacha_eff/Open.asset", AssetKind::Bytes}, Case{"Talk/001.txt", AssetKind::Bytes}})
        EXPECT_EQ(kind_for(c.address), c.kind) << c.address;
}

TEST(Catalogue, ReadsTheBakersFormatAndRefusesDamage) {
    // Sixty-four hex digits, the length of a SHA-256 in hex, so the entries pass the format check.
    // Nothing is hashed in this test.
    const std::string sum(64, 'a');
    auto c = Catalogue::parse(R"({"version":1,"assets":{"Img/B.png":{"size":5,"sha256":")" + sum +
                              R"(","labels":["preload"]},"Img/A.png":{"size":0,"sha256":")" + sum + R"("}}})");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ(c->entries().begin()->first, "Img/B.png");  // the file's order stays
    EXPECT_EQ(c->with_label("preload"), std::vector<std::string>{"Img/B.png"});
    EXPECT_EQ(Catalogue::parse(c->to_json()), c);

    // Each text breaks one rule: cut-off JSON, an unsupported version, a negative size, a sum that
    // is not 64 hex digits, and labels given as a string instead of an array.
    for (const std::string& bad :
         {std::string("{"), std::string(R"({"version":2,"assets":{}})"),
          R"({"version":1,"assets":{"a":{"size":-1,"sha256":")" + sum + R"("}}})",
          std::string(R"({"version":1,"assets":{"a":{"size":1,"sha256":"xyz"}}})"),
          R"({"version":1,"assets":{"a":{"size":1,"sha256":")" + sum + R"(","labels":"preload"}}})"})
        EXPECT_FALSE(Catalogue::parse(bad)) << bad;
}

TEST(AssetStore, CompletesOnALaterPollWithHandlersInOrderAndLateHandlersToo) {
    Pack pack;
    pack.put("Talk/intro.txt", "hello");
    Store store(pack.options());
    std::vector<std::string> order;
    // The pack lists this file as Talk/intro.txt. The longer form works because the fixture passes
    // Assets/Resources_moved/ as the address root; both forms name the same asset.
    RequestPtr r = store.load_bytes("Assets/Resources_moved/Talk/intro.txt");
    for (const char* name : {"first", "second", "third"}) {
        r->then([&order, name](const Request& q) {
            // While handlers run the outcome is already known, so succeeded() is true, but done()
            // and full progress come only after the last handler. Code that waits on done() can
            // therefore rely on the handlers' effects.
            EXPECT_FALSE(q.done());
            EXPECT_LT(q.progress(), 1.0f);  // the loading screen must not move on before the handlers ran
            EXPECT_TRUE(q.succeeded());
            order.push_back(name);
        });
    }
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(pack.settle(store, r));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(r->text(), "hello");
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);

    // Attached after completion: runs on the next poll, not inside `then`.
    r->then([&order](const Request&) { order.push_back("late"); });
    EXPECT_EQ(order.size(), 3u);
    store.poll();
    EXPECT_EQ(order.back(), "late");
    store.poll();
    EXPECT_EQ(order.size(), 4u);  // once

    // Answered from memory, still on a later poll; a load started by a handler waits for the poll after.
    RequestPtr again = store.load_bytes("Talk/intro.txt");
    RequestPtr inner;
    again->then([&](const Request&) {
        // This runs inside store.poll(). Were the new request finished in the same poll, a handler
        // that keeps loading could hold that poll forever; as it is, a chain of loads advances one
        // link per poll.
        inner = store.load_bytes("Talk/intro.txt");
        order.push_back("again");
    });
    EXPECT_FALSE(again->done());
    store.poll();
    EXPECT_TRUE(again->done());
    // Still the one download from the first load. The fixture counts asset fetches only, so
    // catalogue requests never show up in this number.
    EXPECT_EQ(pack.fetches, 1);
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->done());
    store.poll();
    EXPECT_TRUE(inner->done());
    EXPECT_EQ(inner->text(), "hello");

    // A broken handler neither stops the ones after it nor other requests; the poll reports it afterwards.
    RequestPtr x = store.load_bytes("Talk/intro.txt");
    RequestPtr y = store.load_bytes("Talk/intro.txt");
    x->then([](const Request&) { throw std::runtime_error("broken handler"); });
    x->then([&order](const Request&) { order.push_back("after the broken one"); });
    y->then([&order](const Request&) { order.push_back("other request"); });
    // All three handlers run within this one poll, and only then does the exception come out. A
    // caller that catches it finds both requests finished and nothing left running.
    EXPECT_THROW(store.poll(), std::runtime_error);
    EXPECT_TRUE(x->done() && y->done());
    EXPECT_EQ(order.at(order.size() - 2), "after the broken one");
    EXPECT_EQ(order.back(), "other request");
    EXPECT_EQ(store.running(), 0u);

    // A handler that holds its own request, as the loading screen's do, lets go of it once it ran.
    std::weak_ptr<Request> held;
    {
        RequestPtr self = store.load_bytes("Talk/intro.txt");
        // The handler is stored in the request and owns a pointer to it, which makes a reference
        // cycle. The request can be freed only if the store or request drops its handlers after
        // running them; the weak pointer checks that once the local pointer is gone.
        self->then([self](const Request&) {});
        held = self;
        ASSERT_TRUE(pack.settle(store, self));
    }
    EXPECT_TRUE(held.expired());
}

TEST(AssetStore, FailuresReachFullProgressOnlyAfterTheirHandlers) {
    Pack pack;
    pack.put("Img/Item/Gone.png", png(2, 2, 0xff0000ff));
    std::filesystem::remove(pack.pack_dir() + "/Img/Item/Gone.png");  // listed, but the server has lost it
    Store store(pack.options());
    // Two ways to fail: the first address is not in the catalogue at all, the second is listed but
    // its file can no longer be served. Both must end the same way for the caller.
    for (std::string address : {"Img/Item/Unknown.png", "Img/Item/Gone.png"}) {
        RequestPtr r = store.load_picture(address);
        bool ran = false;
        r->then([&](const Request& q) {
            ran = true;
            EXPECT_EQ(q.status(), RequestStatus::Failed);
            EXPECT_LT(q.progress(), 1.0f);
            EXPECT_FALSE(q.error().empty());
        });
        ASSERT_TRUE(pack.settle(store, r)) << address;
        EXPECT_TRUE(ran);
        EXPECT_FLOAT_EQ(r->progress(), 1.0f);
        // A failed request still hands out a picture, with texture 0, so callers can read it
        // without checking the status first.
        EXPECT_EQ(r->picture().texture, 0u);
        EXPECT_FALSE(store.resident(address));
    }

    // Without any catalogue every request fails, and still completes.
    Pack empty;
    // The fixture's constructor writes an empty catalogue, with which a label query would succeed
    // with size 0. The file has to be missing for the query to fail, and this pack's cache folder
    // is new, so no saved catalogue can step in.
    std::filesystem::remove(empty.pack_dir() + "/catalogue.json");
    Store lost(empty.options());
    RequestPtr size = lost.download_size_of_label("preload");
    ASSERT_TRUE(empty.settle(lost, size));
    EXPECT_EQ(size->status(), RequestStatus::Failed);
}

TEST(AssetStore, ABadSumIsNeverCachedAndADamagedCacheFileIsFetchedAgain) {
    Pack pack;
    pack.put("Model/unit.prefab", "true model");
    // Both texts are ten bytes long, so a size check would let this through and only the sum can
    // reject it.
    pack.put_file("Model/unit.prefab", "tampered!!");  // same size, other bytes
    {
        Store store(pack.options());
        RequestPtr r = store.load_bytes("Model/unit.prefab");
        ASSERT_TRUE(pack.settle(store, r));
        EXPECT_EQ(r->status(), RequestStatus::Failed);
        EXPECT_EQ(r->bytes(), nullptr);
        EXPECT_TRUE(pack.cached_files().empty());
        EXPECT_FALSE(store.cached("Model/unit.prefab"));
        RequestPtr label = store.download_size("Model/unit.prefab");
        ASSERT_TRUE(pack.settle(store, label));
        // The rejected download left nothing in the cache, so all ten bytes are still to be
        // fetched.
        EXPECT_EQ(label->size(), 10);
    }

    // The catalogue never stopped describing this text, so putting the file back is enough for the
    // sum to match again.
    pack.put_file("Model/unit.prefab", "true model");
    {
        Store store(pack.options());
        RequestPtr r = store.load_bytes("Model/unit.prefab");
        ASSERT_TRUE(pack.settle(store, r));
        ASSERT_TRUE(r->succeeded());
        ASSERT_EQ(pack.cached_files().size(), 1u);
    }
    // Damage on disk: the next read notices and downloads again.
    const std::string file = pack.cache_dir() + "/files/" + pack.cached_files().at(0);
    // Again ten bytes. The store that loaded the file is already gone, so the next load cannot be
    // answered from its memory and has to read the disk.
    ASSERT_TRUE(base::files::write_atomic(file, "true mode!"));
    Store store(pack.options());
    EXPECT_TRUE(store.cached("Model/unit.prefab"));  // same size: only a read can tell
    // Earlier attempts, the rejected one included, have raised the counter, so the test compares
    // against its value here instead of a fixed number.
    const int before = pack.fetches;
    RequestPtr r = store.load_bytes("Model/unit.prefab");
    ASSERT_TRUE(pack.settle(store, r));
    ASSERT_TRUE(r->succeeded());
    EXPECT_EQ(r->text(), "true model");
    EXPECT_EQ(pack.fetches, before + 1);
    // The fresh bytes replace the damaged ones under the same file name, so the cache is repaired
    // and not merely bypassed.
    EXPECT_EQ(*base::files::read(file), "true model");
}

TEST(AssetStore, TheCacheSurvivesARestartWithoutTheBackend) {
    Pack pack;
    pack.put("Img/Item/A.png", png(3, 2, 0x11223344));
    pack.put("Sound/SE/Button.mp3", "not really mp3 but bytes");
    {
        Store store(pack.options(true));
        RequestPtr a = store.load_picture("Img/Item/A.png");
        RequestPtr b = store.load("Sound/SE/Button.mp3");
        ASSERT_TRUE(pack.settle(store, a));
        ASSERT_TRUE(pack.settle(store, b));
        ASSERT_TRUE(a->succeeded() && b->succeeded());
    }
    EXPECT_EQ(pack.fetches, 2);

    // The pack is gone from the server; the second run reads its catalogue and files from disk.
    std::filesystem::remove_all(pack.pack_dir());
    Store store(pack.options(true));
    // True right after construction, before any poll, so the saved catalogue is read while the
    // store is being built.
    EXPECT_TRUE(store.has_catalogue());
    EXPECT_TRUE(store.cached("Img/Item/A.png"));
    RequestPtr a = store.load_picture("Assets/Resources_moved/Img/Item/A.png");
    RequestPtr b = store.load_sound("Sound/SE/Button.mp3");
    ASSERT_TRUE(pack.settle(store, a));
    ASSERT_TRUE(pack.settle(store, b));
    ASSERT_TRUE(a->succeeded()) << a->error();
    ASSERT_TRUE(b->succeeded()) << b->error();
    EXPECT_EQ(pack.fetches, 2);

    const engine::render::Picture& p = a->picture();
    ASSERT_NE(p.texture, 0u);
    EXPECT_EQ(p.pixel_size(), glm::vec2(3.0f, 2.0f));
    // Column 2, row 1 is the last pixel of the 3 x 2 picture, so a wrong row length or channel
    // order would show here. The colour comes back unchanged despite its alpha of 0x44, which
    // means it is not multiplied by alpha on the way.
    EXPECT_EQ(engine::platform::memory_texture_pixel(p.texture, 2, 1), 0x11223344u);
    ASSERT_NE(b->sound(), nullptr);
    // The text is 24 bytes long and is no valid sound, yet the load succeeded: the clip keeps the
    // encoded bytes, and being undecodable does not fail the request.
    EXPECT_EQ(engine::audio::clip_bytes(*b->sound()), 24u);

    // Release frees the texture; a later load makes a new one.
    store.release("Assets/Resources_moved/Img/Item/A.png");
    EXPECT_FALSE(store.resident("Img/Item/A.png"));
    // Zero levels means the texture no longer exists. The request still carries the old id after
    // the release, so a picture taken from it must not be drawn from then on.
    EXPECT_EQ(engine::platform::memory_textures().info(p.texture).levels, 0);
    store.release_all();
    EXPECT_FALSE(store.resident("Sound/SE/Button.mp3"));
}

TEST(AssetStore, LabelSizesCountOnlyWhatIsNotCachedAndTheLabelDownloads) {
    Pack pack;
    pack.put("Img/A.png", std::string(100, 'a'), {"preload"});
    pack.put("Img/B.png", std::string(200, 'b'), {"preload", "battle"});
    pack.put("Img/C.png", std::string(400, 'c'));
    Store store(pack.options());
    auto label_size = [&](const std::string& label) {
        RequestPtr r = store.download_size_of_label(label);
        EXPECT_TRUE(pack.settle(store, r));
        EXPECT_TRUE(r->succeeded());
        return r->size();
    };
    // 100 for A plus 200 for B; C has no label and does not count. A label that nothing carries
    // gives 0 and still succeeds.
    EXPECT_EQ(label_size("preload"), 300);
    EXPECT_EQ(label_size("battle"), 200);
    EXPECT_EQ(label_size("nothing"), 0);

    RequestPtr a = store.load_bytes("Img/A.png");  // bytes: the ending picks nothing but the cache kind
    ASSERT_TRUE(pack.settle(store, a));
    EXPECT_EQ(label_size("preload"), 200);

    RequestPtr download = store.download_label("preload");
    std::vector<float> seen;
    // Progress is sampled once per frame and must never go back. The cap of 100 frames turns a
    // download that hangs into a failed assertion instead of an endless loop.
    while (!download->done() && seen.size() < 100) {
        pack.frame(store);
        seen.push_back(download->progress());
    }
    ASSERT_TRUE(download->succeeded()) << download->error();
    // Only B's 200 bytes, because A was already in the cache when the label download began.
    EXPECT_EQ(download->size(), 200);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(label_size("preload"), 0);
    EXPECT_TRUE(store.cached("Img/B.png"));
    EXPECT_FALSE(store.cached("Img/C.png"));

    // Three sizes are asked for at once but only the last is settled, so the test relies on the
    // first two being answered by then. An unknown address fails, unlike an unknown label, which
    // counts as 0.
    RequestPtr one = store.download_size("Img/C.png");
    RequestPtr none = store.download_size("Img/B.png");
    RequestPtr unknown = store.download_size("Img/D.png");
    ASSERT_TRUE(pack.settle(store, unknown));
    EXPECT_EQ(one->size(), 400);
    EXPECT_EQ(none->size(), 0);
    EXPECT_EQ(unknown->status(), RequestStatus::Failed);

    store.clear_cache();
    EXPECT_FALSE(store.cached("Img/B.png"));
    EXPECT_EQ(label_size("preload"), 300);
}

TEST(AssetStore, ANewCatalogueInvalidatesOnlyChangedFiles) {
    Pack pack;
    pack.put("Img/A.png", "first A");
    pack.put("Img/B.png", "same B");
    Store store(pack.options());
    for (const char* address : {"Img/A.png", "Img/B.png"}) {
        RequestPtr r = store.load_bytes(address);
        ASSERT_TRUE(pack.settle(store, r));
    }
    RequestPtr check = store.check_catalogue();
    ASSERT_TRUE(pack.settle(store, check));
    EXPECT_FALSE(check->update_available());

    pack.put("Img/A.png", "second A!");
    check = store.check_catalogue();
    ASSERT_TRUE(pack.settle(store, check));
    EXPECT_TRUE(check->update_available());
    // Checking only reports a difference; cached() keeps judging by the catalogue in use until
    // update_catalogue() replaces it.
    EXPECT_TRUE(store.cached("Img/A.png"));  // the old catalogue is still in use

    RequestPtr update = store.update_catalogue();
    ASSERT_TRUE(pack.settle(store, update));
    ASSERT_TRUE(update->succeeded());
    EXPECT_FALSE(store.cached("Img/A.png"));
    EXPECT_TRUE(store.cached("Img/B.png"));
    // The file of the first A is removed from disk by the update, not just ignored; only B's
    // remains.
    EXPECT_EQ(pack.cached_files().size(), 1u);

    // Drops the copy of the first A held in memory, so the load below cannot be answered from it.
    store.release("Img/A.png");
    RequestPtr a = store.load_bytes("Img/A.png");
    ASSERT_TRUE(pack.settle(store, a));
    EXPECT_EQ(a->text(), "second A!");

    // Baked anew while a stale catalogue is in use: the mismatch brings in the backend's catalogue.
    pack.put("Img/B.png", "changed B");
    // Starts from the catalogue saved on disk, which still lists B with the 6 bytes of "same B",
    // while the backend now serves the 9 bytes of "changed B". Clearing the cache forces a
    // download, and that is what uncovers the mismatch.
    Store stale(pack.options());
    stale.clear_cache();
    RequestPtr b = stale.load_bytes("Img/B.png");
    ASSERT_TRUE(pack.settle(stale, b));
    ASSERT_TRUE(b->succeeded()) << b->error();
    EXPECT_EQ(b->text(), "changed B");
    EXPECT_EQ(stale.catalogue().find("Img/B.png")->size, 9);

    // The update is kept: a restart uses it.
    Store later(pack.options());
    EXPECT_TRUE(later.cached("Img/B.png"));
    EXPECT_EQ(later.catalogue().find("Img/A.png")->size, 9);
}

TEST(AssetStore, ManyPicturesDecodeOffTheMainThread) {
    Pack pack;
    std::vector<std::string> addresses;
    for (int i = 0; i < 24; ++i) {
        addresses.push_back("Img/Many/" + std::to_string(i) + ".png");
        // The index lands in the blue byte: picture 5 is 0x00ff05ff, and 23 at most never carries
        // into green. Every picture thus has its own colour, and pixels delivered to the wrong
        // request would be noticed.
        pack.put(addresses.back(), png(64, 64, 0x00ff00ffu + static_cast<std::uint32_t>(i) * 0x100));
    }
    Store store(pack.options(true));
    std::vector<RequestPtr> loads;
    std::vector<int> finished;
    for (int i = 0; i < 24; ++i) {
        loads.push_back(store.load(addresses[static_cast<std::size_t>(i)]));
        // Only the number of finished loads is checked later, not their order, so the test asks
        // for no particular order between different addresses.
        loads.back()->then([&finished, i](const Request&) { finished.push_back(i); });
    }
    // The same address twice in flight is fetched once.
    RequestPtr twin = store.load(addresses[0]);
    for (auto& r : loads) ASSERT_TRUE(pack.settle(store, r));
    ASSERT_TRUE(pack.settle(store, twin));
    EXPECT_EQ(finished.size(), 24u);
    // 25 requests but 24 downloads: the twin shares the fetch of the first address and ends up
    // with the same texture.
    EXPECT_EQ(pack.fetches, 24);
    EXPECT_EQ(twin->picture().texture, loads[0]->picture().texture);
    for (int i = 0; i < 24; ++i) {
        const auto& p = loads[static_cast<std::size_t>(i)]->picture();
        EXPECT_EQ(engine::platform::memory_texture_pixel(p.texture, 5, 5),
                  0x00ff00ffu + static_cast<std::uint32_t>(i) * 0x100);
    }
    EXPECT_EQ(store.running(), 0u);
}

}  // namespace

namespace {

TEST(AssetStore, LoadedSoundsPlayAsEffectsAndAsMusic) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::audio::open());
    auto tone = base::files::read(source_dir() + "/tests/engine/audio/data/tone_4s.mp3");
    ASSERT_TRUE(tone);
    Pack pack;
    pack.put("Sound/SE/Tone.mp3", *tone);
    pack.put("Sound/BGM/Tone.mp3", *tone);
    StoreOptions options = pack.options(true);
    // The limit equals the file size here and is one byte less for the music store below, so the
    // two stores sit on either side of the boundary.
    options.effect_decode_limit = tone->size();
    Store store(options);
    RequestPtr effect = store.load("Sound/SE/Tone.mp3");
    ASSERT_TRUE(pack.settle(store, effect));
    ASSERT_TRUE(effect->succeeded());
    EXPECT_GT(engine::audio::effect_frames(*effect->sound()), 0u);
    EXPECT_NE(engine::audio::play_effect(effect->sound(), 1.0f, 0.75f), 0u);

    options = pack.options(true);
    options.effect_decode_limit = tone->size() - 1;
    Store music_store(options);
    RequestPtr track = music_store.load("Sound/BGM/Tone.mp3");
    ASSERT_TRUE(pack.settle(music_store, track));
    // A clip above the effect limit is still loaded and can be played as music.
    EXPECT_TRUE(engine::audio::music::play(track->sound(), true));
    // Runs while the stores and clips are still alive, so their destructors must cope with audio
    // that is already closed.
    engine::audio::close();
}

}  // namespace
