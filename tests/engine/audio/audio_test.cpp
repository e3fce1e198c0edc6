/*
 * Checks resampling as plain arithmetic, then effects and music on SDL's dummy driver, and last
 * the silent mode, where music follows a clock instead of a device. The engine's state is global,
 * so a test brackets its work with open() and close(). The driver variable has to be set before
 * open() and is overwritten each time, because another test may have left a different driver
 * there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "engine/audio/audio.h"
#include "engine/audio/resample.h"
#include "source_tree.h"

namespace {

using namespace engine::audio;

std::string tone_mp3() {
    auto bytes = base::files::read(test_support::source_dir() + "/tests/engine/audio/data/tone_4s.mp3");
    // Throws because the fatal ASSERT macros work only in functions returning void; the test
    // framework reports the exception as a failure of the calling test.
    if (!bytes) throw std::runtime_error("tone_4s.mp3 missing");
    return *bytes;
}

void sleep_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST(Resample, LengthFollowsPitchAndValuesInterpolate) {
    struct Case {
        std::size_t frames;
        float pitch;
        std::size_t expected;
    };
    // The length is frames divided by pitch, rounded down: 1000 / 1.5 gives 666. A clip that is
    // not empty keeps at least one frame, so 1 at pitch 2 stays 1, while 0 stays 0.
    for (Case c : {Case{1000, 1.0f, 1000}, Case{1000, 2.0f, 500}, Case{1000, 0.5f, 2000}, Case{1000, 1.5f, 666},
                   Case{999, 2.0f, 499}, Case{1, 2.0f, 1}, Case{0, 0.5f, 0}})
        EXPECT_EQ(resampled_frames(c.frames, c.pitch), c.expected) << c.frames << " at " << c.pitch;

    // A stereo ramp: left rises by 100 a frame, right falls; the channels must stay apart.
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 8; ++i) {
        ramp.push_back(static_cast<std::int16_t>(i * 100));
        ramp.push_back(static_cast<std::int16_t>(-i * 100));
    }
    // Eight frames become four, so eight samples. Output frame 1 reads source frame 2, hence 200
    // and -200 at indexes 2 and 3.
    auto fast = resample(ramp, 2, 2.0f);
    ASSERT_EQ(fast.size(), 8u);
    EXPECT_EQ(fast[2], 200);
    EXPECT_EQ(fast[3], -200);
    EXPECT_EQ(fast[6], 600);
    auto slow = resample(ramp, 2, 0.5f);
    ASSERT_EQ(slow.size(), 32u);
    EXPECT_EQ(slow[2], 50);  // half-way between frames 0 and 1
    EXPECT_EQ(slow[3], -50);
    // Index 30 is the left sample of output frame 15, which falls at source position 7.5. There is
    // no frame 8 to blend with, so frame 7's value of 700 is used.
    EXPECT_EQ(slow[30], 700);  // the last frame holds at the end
}

TEST(AudioDummyDevice, EffectsDecodeOncePerPitchAndOutliveTheirClip) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(open());
    ClipPtr clip = make_clip(tone_mp3(), "tone");
    ASSERT_TRUE(prepare_effect(*clip));
    const std::size_t base = effect_frames(*clip, 1.0f);
    // The margin is 0.05 seconds, or 2205 frames, since MP3 encoding can pad a sound at its ends.
    EXPECT_NEAR(static_cast<double>(base), 4.0 * 44100, 0.05 * 44100);  // four seconds at the device's rate
    EXPECT_EQ(effect_frames(*clip, 2.0f), resampled_frames(base, 2.0f));
    EXPECT_EQ(effect_frames(*clip, 0.5f), resampled_frames(base, 0.5f));
    EXPECT_EQ(effect_frames(*clip, 9.0f), resampled_frames(base, 2.0f));  // clamped to 2

    EffectId a = play_effect(clip, 0.5f, 1.5f);
    EffectId b = play_effect(clip, 1.0f, 1.0f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_TRUE(effect_playing(a));
    EXPECT_EQ(effects_playing(), 2);
    stop_effect(a);
    EXPECT_FALSE(effect_playing(a));
    EXPECT_TRUE(effect_playing(b));

    // The scene let go of its clip; the sound plays on.
    clip.reset();
    update();
    EXPECT_TRUE(effect_playing(b));
    stop_all_effects();
    EXPECT_FALSE(effect_playing(b));
    EXPECT_EQ(effects_playing(), 0);

    // Data that cannot be decoded gives id 0, not an exception.
    EXPECT_EQ(play_effect(make_clip("not a sound"), 1.0f, 1.0f), 0u);
    close();
}

TEST(AudioDummyDevice, MusicPositionRoundTripsAndLoops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(open());
    ClipPtr track = make_clip(tone_mp3(), "track");
    ASSERT_TRUE(music::play(track, false, 1.0));
    EXPECT_TRUE(music::playing());
    // The dummy device plays in real time, so the position has moved on a little by the time it is
    // read.
    EXPECT_NEAR(music::position(), 1.0, 0.2);
    music::position(2.5);
    EXPECT_NEAR(music::position(), 2.5, 0.2);
    music::volume(0.25f);
    EXPECT_FLOAT_EQ(music::volume(), 0.25f);

    // Once: it ends at the track's end.
    music::position(3.9);
    // About 0.1 seconds are left to play; the loop allows up to two seconds before giving up.
    for (int i = 0; i < 100 && music::playing(); ++i) sleep_ms(20);
    EXPECT_FALSE(music::playing());

    // Looping: past the end it goes on from the start.
    ASSERT_TRUE(music::play(track, true, 3.9));
    // Passes the end with some 0.3 seconds to spare, so a position below 2.0 can only come from
    // starting over.
    sleep_ms(400);
    EXPECT_TRUE(music::playing());
    EXPECT_LT(music::position(), 2.0);

    music::stop();
    EXPECT_FALSE(music::playing());
    EXPECT_EQ(music::position(), 0.0);
    EXPECT_EQ(music::clip(), nullptr);
    EXPECT_FALSE(music::play(make_clip("not a sound"), false, 0.0));
    EXPECT_FALSE(music::playing());
    close();
}

TEST(AudioSilent, RunsWithoutADeviceOnItsClock) {
    double now = 100.0;
    // False means there is no device, not that the engine is unusable: music still runs below. The
    // clock refers to the local variable, so close() must come before it goes out of scope.
    EXPECT_FALSE(open({.enabled = false, .clock = [&] { return now; }}));
    EXPECT_FALSE(has_device());
    ClipPtr clip = make_clip(tone_mp3(), "tone");
    EXPECT_FALSE(prepare_effect(*clip));
    EXPECT_EQ(play_effect(clip), 0u);
    EXPECT_EQ(effects_playing(), 0);
    stop_all_effects();

    ASSERT_TRUE(music::play(clip, false, 2.0));
    EXPECT_TRUE(music::playing());
    EXPECT_DOUBLE_EQ(music::position(), 2.0);
    now += 1.5;
    EXPECT_DOUBLE_EQ(music::position(), 3.5);
    // Well past the end of the four-second tone, and not looping, yet the music goes on: without a
    // device the position is only the start plus elapsed clock time.
    music::position(10.0);
    now += 0.5;
    EXPECT_DOUBLE_EQ(music::position(), 10.5);
    music::stop();
    EXPECT_FALSE(music::playing());
    EXPECT_DOUBLE_EQ(music::position(), 0.0);
    close();
}

TEST(AudioSilent, AMissingDriverMeansSilence) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(open());
    EXPECT_EQ(play_effect(make_clip(tone_mp3())), 0u);
    // Effects are refused without a device, but music reports that it plays, so code that waits on
    // its position keeps working.
    EXPECT_TRUE(music::play(make_clip(tone_mp3()), true));
    EXPECT_TRUE(music::playing());
    close();
}

}  // namespace
