/*
 * Checks how effects emit, move, end and draw their particles, using two small effects written as
 * JSON and one baked effect. load_effect turns the text into an asset; an Effect component plays
 * it, and advance or the world's frames move it on. play draws from the game's random source,
 * which the fixture seeds so that runs repeat. Counts are checked after whole steps of 1/16 s, on
 * which the bursts, rates and lifetimes of the first effect fall exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/random.h"
#include "engine/animation/particles_effect.h"
#include "engine/scene/world.h"
#include "engine/widgets/draw_context.h"

using namespace engine;
using namespace engine::animation;

namespace {

// Binary fractions of a second keep the rate arithmetic exact: 16 a second over steps of 1/16 s.
const char* kCounted = R"({"format": "virelle-effect", "version": 1, "name": "Counted", "lifetime": 2.0,
 "emitters": [{"shape": {"kind": "sphere", "radius": 0.5}, "burst": [{"time": 0, "count": 10}],
   "lifetime": [1, 1], "speed": [1, 3], "gravity": -2, "size_over_life": [[0, 0.4], [1, 0.1]],
   "colour_over_life": [[0, "#ffffffff"], [1, "#ef655500"]], "blend": "add"},
  {"shape": {"kind": "circle", "radius": 1}, "rate": 16, "lifetime": [1, 1], "speed": [1, 1], "start": 0.125,
   "duration": 0.5}]})";

// Emitter 0 scatters particles along a line without giving them a speed. Emitter 1 has no angle
// and no spread, so its particles leave in one direction at speed 2, and any turn or speed-up can
// be read straight from their velocity.
const char* kAimed = R"({"format": "virelle-effect", "version": 1, "name": "Aimed", "lifetime": 1.0,
 "emitters": [{"shape": {"kind": "line", "radius": 0.5}, "burst": [{"time": 0, "count": 20}], "lifetime": [1, 1]},
              {"shape": {"kind": "cone", "angle": 0, "spread": 0}, "burst": [{"time": 0, "count": 5}],
               "lifetime": [1, 1], "speed": [2, 2]}]})";

constexpr float STEP = 1.0f / 16.0f;

// Gives each test an empty world and the same random seed.
class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        base::rng::seed(42);
    }
    Effect& make(const char* json) {
        auto& o = World::get().active_scene().add("Effect");
        return o.add<Effect>(load_effect(json));
    }
};

TEST_F(EffectTest, BurstsAndRateGiveExactCountsOverTime) {
    Effect& fx = make(kCounted);
    fx.play();
    const std::vector<std::pair<int, std::size_t>> expected = {
        {1, 10},                      // the burst at once
        {2, 10},                      // the rate starts at 0.125 s
        {6, 14},                      // 4 by 0.375 s
        {10, 18},                     // 8 by 0.625 s, when the rate stops
        {12, 18}, {16, 18}, {17, 8},  // the burst's particles reach their lifetime of 1 s
        {26, 0},
    };
    // Counted across the rows: each row goes on from the step the last one reached, without
    // playing the effect again.
    int step = 0;
    for (const auto& [at, count] : expected) {
        while (step < at) {
            fx.advance(STEP);
            ++step;
        }
        // The rate adds one particle a step from 0.125 to 0.625 s, 8 in total. The last of these
        // is born at step 10 and gone by step 26, after its 1 s of life.
        EXPECT_EQ(fx.particle_count(), count) << "after step " << at;
    }
    EXPECT_TRUE(fx.running());  // the effect itself lasts 2 s
}

TEST_F(EffectTest, TheGameSeedRepeatsARun) {
    auto run = [this](std::uint64_t seed) {
        base::rng::seed(seed);
        Effect& fx = make(kCounted);
        fx.play();
        for (int i = 0; i < 8; ++i) fx.advance(STEP);
        std::vector<float> xs;
        for (const auto& p : fx.particles()) xs.push_back(p.position.x);
        return xs;
    };
    const auto a = run(7), b = run(7), c = run(8);
    // The 10 of the burst and 6 from the rate between 0.125 and 0.5 s.
    ASSERT_EQ(a.size(), 16u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Playing takes one draw from the game's source, however many particles follow.
    base::rng::seed(7);
    // The comma throws one draw away and then reads the next value, which is what the game should
    // see after a single play.
    const float after_one = (base::rng::source().next_u64(), base::rng::value());
    base::rng::seed(7);
    Effect& fx = make(kCounted);
    fx.play();
    for (int i = 0; i < 8; ++i) fx.advance(STEP);
    // The effect's many particles must not use up the game's random numbers, or adding an effect
    // would change later results elsewhere. So the source may be only one draw further on here.
    EXPECT_EQ(base::rng::value(), after_one);
}

TEST_F(EffectTest, EndsAtItsLifetimeOrTheSetEndTime) {
    Effect& fx = make(kCounted);
    fx.play();
    for (int i = 0; i < 31; ++i) fx.advance(STEP);  // 1.9375 s
    EXPECT_TRUE(fx.alive());
    fx.advance(STEP);  // 2 s
    EXPECT_FALSE(fx.running());
    EXPECT_FALSE(fx.alive());
    EXPECT_EQ(fx.particle_count(), 0u);

    fx.end_time(0.25f);
    fx.speed(2.0f);  // twice as fast: over after 0.125 s
    fx.play();
    fx.advance(STEP);
    EXPECT_TRUE(fx.alive());
    // Two steps at double speed make 0.25 s of effect time, the set end. The burst's particles
    // would live for 1 s, but the end removes them as well.
    fx.advance(STEP);
    EXPECT_FALSE(fx.alive());

    fx.play();
    fx.advance(STEP);
    // Speed and end time still hold from above, so the effect is at 0.125 s: the burst is out and
    // the rate has yet to add anything.
    fx.stop();  // no more emission; the particles live on
    EXPECT_FALSE(fx.running());
    EXPECT_EQ(fx.particle_count(), 10u);
    // With true, the living particles are cleared too.
    fx.stop(true);
    EXPECT_EQ(fx.particle_count(), 0u);
}

TEST_F(EffectTest, DestroysItsObjectWhenDoneIfAsked) {
    auto& world = World::get();
    Effect& keep = make(kCounted);
    Effect& gone = make(kCounted);
    // A Ref turns false once its object is destroyed, so it can be asked safely after the effect
    // is gone.
    Ref<Object> kept(&keep.object()), destroyed(&gone.object());
    gone.destroy_when_done = true;
    gone.end_time(0.5f);
    keep.end_time(0.5f);
    for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
    // A whole second has passed, longer than the end time of 0.5 s, but the clock starts only with
    // play.
    EXPECT_TRUE(destroyed);  // never played: nothing to be done with
    gone.play();
    keep.play();
    for (int i = 0; i < 20; ++i) world.frame(1.0 / 60);
    // 20 frames are 0.33 s, before the end; the next 20 bring it to 0.67 s, after it.
    EXPECT_TRUE(destroyed);
    for (int i = 0; i < 20; ++i) world.frame(1.0 / 60);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(kept);
}

TEST_F(EffectTest, InputsAimAndStretchTheEmittersAndPowerSpeedsThemUp) {
    Effect& fx = make(kAimed);
    fx.input(0, 2.0f);  // a vector of (2, 0, 0): the line spans it
    fx.input(9, 5.0f);  // ignored
    fx.play();
    fx.advance(STEP);
    // 20 from the line and 5 from the cone; the unknown input 9 changes nothing.
    ASSERT_EQ(fx.particle_count(), 25u);
    for (const auto& p : fx.particles())
        if (p.emitter == 0) {
            EXPECT_GE(p.position.x, 0.0f);
            EXPECT_LE(p.position.x, 2.0f);
            EXPECT_EQ(p.position.y, 0.0f);
        }

    // A target straight above turns the cone's +x upwards; power 1 doubles the speed.
    fx.input(0, 0.0f);
    fx.input(3, 1.0f);
    fx.target({0.0f, 5.0f, 0.0f});
    fx.play();
    fx.advance(STEP);
    for (const auto& p : fx.particles())
        if (p.emitter == 1) {
            EXPECT_NEAR(p.velocity.x, 0.0f, 1e-5f);
            // The file's speed of 2, doubled to 4. This effect has no gravity, so the velocity is
            // still the starting one after a step.
            EXPECT_NEAR(p.velocity.y, 4.0f, 1e-5f);
        }
}

TEST_F(EffectTest, DrawsOneFacingQuadPerParticleInEachSpace) {
    Effect& fx = make(kCounted);
    fx.play();
    fx.advance(STEP);
    render::DrawList list;
    DrawContext ctx(list);
    // A screen-space effect at scale 120.
    ctx.set_state(render::transform_2d({0, 0}, 0, {120, 120}), {}, 0, 0, 1.0f, true, true);
    fx.draw(ctx);
    EXPECT_EQ(list.item_count(), 10u);
    // In the café's world: 45 px a unit at camera size 10.
    list.clear();
    render::OrthoCamera cam{.centre = {0, 0}, .size = 10.0f};
    ctx.set_state(glm::mat3(1.0f), {}, 0, 0, 1.0f, false, true);
    ctx.set_cameras(&cam, nullptr);
    fx.draw(ctx);
    EXPECT_EQ(list.item_count(), 10u);
    // Behind the battle camera nothing is drawn.
    list.clear();
    render::PerspectiveCamera persp;
    // This camera looks towards +z, as the battle's does from z = -25. At z = 10 the particles
    // around the origin are therefore behind it.
    persp.position = {0, 5, 10};
    ctx.set_cameras(nullptr, &persp);
    fx.draw(ctx);
    EXPECT_EQ(list.item_count(), 0u);
}

TEST(EffectFormat, BakedEffectsLoadAndPlay) {
    // Unknown shape kinds and blend modes are refused, not replaced by a default.
    EXPECT_THROW(
        load_effect(R"({"format": "virelle-effect", "version": 1, "emitters": [{"shape": {"kind": "star"}}]})"),
        FormatError);
    EXPECT_THROW(load_effect(R"({"format": "virelle-effect", "version": 1, "emitters": [{"blend": "screen"}]})"),
                 FormatError);
    const std::string pack = std::string(VIRELLE_BUILD_DIR) + "/../pack/";
    std::ifstream in(pack + "Effect/Battle_eff/Flash_Bom_eff/Flash_Bom_eff.asset", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (text.empty()) GTEST_SKIP() << "the pack is not baked";
    World::get().reset();
    std::vector<std::string> asked;
    // Stands in for the texture store: it notes each address asked for and hands back a fixed id,
    // so no picture files are read.
    auto asset = load_effect(text, [&](const std::string& address) {
        asked.push_back(address);
        return platform::TextureId{0};
    });
    // 100 frames at 60 a second, about 1.67 s.
    EXPECT_FLOAT_EQ(asset->lifetime, 100.0f / 60.0f);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "Effect/Texture/glow.png");
    // A bomb's flash is light and adds up over a body that lies over the cells; its smoke lies over too.
    int added = 0;
    for (const auto& e : asset->emitters) {
        if (e.texture_address.ends_with("smoke.png")) {
            EXPECT_EQ(e.blend, platform::Blend::Normal);
        }
        added += e.blend == platform::Blend::Add;
    }
    EXPECT_GE(added, 2);
    EXPECT_EQ(asset->emitters.front().blend, platform::Blend::Normal);
    EXPECT_EQ(asset->emitters.at(1).blend, platform::Blend::Add);
    auto& fx = World::get().active_scene().add("Fx").add<Effect>(asset);
    fx.play();
    for (int i = 0; i < 20; ++i) fx.advance(1.0f / 60);
    EXPECT_GT(fx.particle_count(), 0u);
    // 110 frames in total are 1.83 s, past the lifetime, so neither the effect nor a particle may
    // be left.
    for (int i = 0; i < 90; ++i) fx.advance(1.0f / 60);
    EXPECT_FALSE(fx.alive());
}

}  // namespace
