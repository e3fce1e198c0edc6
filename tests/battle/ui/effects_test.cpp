// The effect player's schedules, its flash and cut-in, the pop-up count-up and the result frames' count-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/catalogue_fill.h"
#include "battle/core/battle_data.h"
#include "battle/ui/damage_pop.h"
#include "battle/ui/effect_player.h"
#include "battle/ui/result_unit_frame.h"
#include "catalog/units/unit_levels.h"
#include "engine/scene/scene.h"
#include "engine/world/sprite_renderer.h"

namespace {

using battle_ui::EffectRun;
using K = Effect_dat::EFFECT_KND;

struct Cue {
    int tick;
    std::string what;
    float volume, pitch;
};

// Records what a schedule asks for, tick by tick.
class Recorder : public battle_ui::EffectStage {
public:
    int tick = 0;
    std::vector<Cue> cues;
    std::vector<std::pair<int, float>> cuts;  // tick, seconds of each camera move
    void sound(const std::string& se, float v, float p) override { cues.push_back({tick, se, v, p}); }
    void cam_cell(glm::vec2, float s, std::int32_t, glm::vec3) override { cuts.push_back({tick, s}); }
    void cam_point(glm::vec3, float s, std::int32_t) override { cuts.push_back({tick, s}); }
    void cam_at_range(glm::vec3, float s, float) override { cuts.push_back({tick, s}); }
    void cam_stage() override { cuts.push_back({tick, 1.0f}); }
    float random(float lo, float) override { return lo; }
    glm::vec3 cell_point(glm::vec2 c) const override { return {5.12f * c.x, 0.0f, 5.12f * c.y}; }
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { app::fill_catalogues(); }

    // Plays a kind's schedule over its whole life and returns the sounds of its catalogue list by number.
    Recorder play(K knd, bool reverse = false) {
        Recorder rec;
        EffectRun run;
        run.knd = knd;
        run.reverse_flag = reverse;
        run.has_unit = true;
        run.A = {1, 1};
        run.T = {3, 1};
        run.Base_Grid = run.A;
        run.Target_Grid = run.T;
        run.Base_XYZ = rec.cell_point(run.A);
        run.Target_XYZ = rec.cell_point(run.T);
        const auto end = Effect_dat::Out_effect_dat(knd).end_time;
        for (run.cnt = 0; run.cnt < end; ++run.cnt) {
            rec.tick = run.cnt;
            battle_ui::choreograph(run, rec);
            if (knd == K::MAGIC_IG) last_emitter = run.emitter_pos = run.emitter_local.value_or(run.emitter_pos);
        }
        return rec;
    }
    static std::vector<int> ticks_of(const Recorder& r, const std::string& se) {
        std::vector<int> out;
        for (const auto& c : r.cues)
            if (c.what == se) out.push_back(c.tick);
        return out;
    }
    static std::string S(K knd, int n) { return Effect_dat::Out_effect_dat(knd).se_knd.at(n - 1); }
    glm::vec3 last_emitter{0.0f};
};

TEST_F(EffectsTest, SchedulesPlayTheirSoundsOnTheirTicks) {
    {
        const auto r = play(K::SHOT_GUN);
        ASSERT_EQ(r.cues.size(), 5u);
        const float pitches[] = {1.0f, 1.15f, 1.3f, 1.45f, 0.5f};
        const int ticks[] = {0, 3, 6, 9, 25};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.cues[i].tick, ticks[i]);
            EXPECT_NEAR(r.cues[i].pitch, pitches[i], 1e-5f);
        }
    }
    {
        const auto r = play(K::SLIT_SNAKE);
        const std::string s1 = S(K::SLIT_SNAKE, 1), s2 = S(K::SLIT_SNAKE, 2);
        // Tick 0 asks for S1 twice (placement and the periodic cue); the sound service thins the second.
        EXPECT_EQ(ticks_of(r, s1), (std::vector<int>{0, 0, 8, 16, 24, 32, 40}));
        const auto t2 = ticks_of(r, s2);
        ASSERT_FALSE(t2.empty());
        EXPECT_EQ(t2.front(), 40);
        EXPECT_EQ(t2.back(), 96);
        EXPECT_EQ(t2.size(), 15u);
    }
    {
        const auto r = play(K::KAKUMEI_NO_TAN);
        int at80 = 0, at84 = 0, after160 = 0;
        for (const auto& c : r.cues) {
            at80 += c.tick == 80;
            at84 += c.tick == 84;
            after160 += c.tick > 160;
        }
        EXPECT_EQ(at80, 2);
        EXPECT_EQ(at84, 1);
        EXPECT_EQ(after160, 0);
    }
    // The status kinds and the charge play nothing of their own.
    for (K k : {K::CHARGE_SPELL, K::BUFF_ONFIRE, K::BUFF_PARALYSIS, K::BUFF_SLEEP, K::BUFF_DEATH})
        EXPECT_TRUE(play(k).cues.empty()) << base::enum_name(k);
    // A cut, not an easing, on tick 51.
    const auto haaku = play(K::HAAKU_TO_KEGA);
    bool cut = false;
    for (auto [t, s] : haaku.cuts) cut |= t == 51 && s == 0.0f;
    EXPECT_TRUE(cut);
}

TEST_F(EffectsTest, TheLobbedArcLandsOnTheTargetForBothSides) {
    for (bool reverse : {false, true}) {
        play(K::MAGIC_IG, reverse);
        // Start at the attack offset (none here), 35 steps of the flight vector; the rises sum to nothing.
        // Under the object turned by 180 degrees the same flight reads mirrored.
        EXPECT_NEAR(last_emitter.x, reverse ? -10.24f : 10.24f, 1e-3f) << reverse;
        EXPECT_NEAR(last_emitter.y, 0.0f, 1e-3f) << reverse;
    }
}

TEST_F(EffectsTest, ThePlayerNamesPlacesAndEndsItsEffects) {
    engine::Scene scene("effects");
    Recorder rec;
    auto& root = scene.add("EFFECT_ROOT");
    battle_ui::Effect_battle p(root, rec);
    for (K k : {K::MOVE, K::CHARGE_SPELL, K::MAGIC_CIRCLE_01})
        p.Enter_Eff(k, 0, glm::vec3{0, 0, 0}, glm::vec3{0, 0, 0}, false);
    EXPECT_EQ(p.name_of(2), "Effect_02(MAGIC_CIRCLE_01)");
    p.Enter_Eff(K::None, 0, glm::vec3{}, glm::vec3{}, false);
    EXPECT_EQ(p.running(), 3u);
    // CHARGE_SPELL (end time 10) goes on its eleventh advance.
    for (int i = 0; i < 10; ++i) p.tick();
    EXPECT_EQ(p.running(), 3u);
    p.tick();
    EXPECT_EQ(p.running(), 2u);
    p.Delete_ALL_Eff();
    p.Enter_Eff(K::MOVE, 0, glm::vec3{}, glm::vec3{}, false);
    EXPECT_EQ(p.name_of(0), "Effect_00(MOVE)");

    // The opening flash: opaque while held, then fading, hidden on the 30th advance.
    p.Set_Flash(battle_ui::Effect_battle::FLASH_KND::FADE_IN, {0, 0, 0, 1}, 10, 20);
    for (int i = 0; i < 21; ++i) p.tick();
    EXPECT_FLOAT_EQ(p.flash_colour().a, 1.0f);
    for (int i = 21; i < 29; ++i) p.tick();
    EXPECT_NEAR(p.flash_colour().a, 0.2f, 1e-5f);
    EXPECT_TRUE(p.flash_shown());
    p.tick();
    EXPECT_FALSE(p.flash_shown());

    // The cut-in's name fades in from tick 70, out from 100, and goes at 120; the cut-in ends at 420.
    p.Enter_Bom_Eff("ボム");
    for (int i = 0; i <= 85; ++i) p.tick();
    EXPECT_TRUE(p.bomb_name_shown());
    EXPECT_NEAR(p.bomb_name_alpha(), 0.5f, 1e-5f);
    for (int i = 86; i <= 120; ++i) p.tick();
    EXPECT_FALSE(p.bomb_name_shown());
    for (int i = 121; i < 420; ++i) p.tick();
    EXPECT_FALSE(p.bomb_running());
}

namespace {

// A player whose pop-ups go under their own root, as the battle scene sets it up.
struct PopStage {
    engine::Scene scene{"effects"};
    Recorder rec;
    engine::Object& pops = scene.add("DAMAGE_NUM");
    battle_ui::Effect_battle player{scene.add("EFFECT_ROOT"), rec};
    PopStage() { player.damage_root = engine::Ref<engine::Object>(&pops); }
};

}  // namespace

TEST_F(EffectsTest, PopUpsStartAtTheHitsPointOneUnitNearerTheCamera) {
    PopStage stage;
    auto& p = stage.player;
    const glm::vec3 hit{3.0f, 0.4f, 7.0f}, at = hit + glm::vec3(0.0f, 0.0f, -1.0f);
    std::vector<battle_ui::Damage_eff*> made{p.Set_Damage_EFF(-17, hit, 0, 100.0f, false), p.Set_Miss_EFF(hit, 0),
                                             p.Set_CRI_EFF(hit, 0), p.Set_NO_DAMAGE_EFF(hit, 0),
                                             p.Set_NO_EFFECT_EFF(hit, 0)};
    for (auto* pop : made) {
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->object().position, at) << pop->object().name;
        EXPECT_EQ(pop->object().parent(), &stage.pops);
    }
}

TEST_F(EffectsTest, TheCriticalWordStandsAboveTheNumberItComesWith) {
    PopStage stage;
    auto& p = stage.player;
    const glm::vec3 hit{3.0f, 0.4f, 7.0f};
    auto* number = p.Set_Damage_EFF(-627, hit, 0, 100.0f, false);
    auto* word = p.Set_CRI_EFF(hit, 0);
    ASSERT_TRUE(number && word);
    number->Calc_Damage_img();
    word->Calc_Damage_img();
    ASSERT_EQ(word->object().child_count(), 1u);
    // The digits pop up at most 0.75 above the point and stand about one digit high: the word clears them.
    EXPECT_GE(word->object().child(0).position.y, 0.75f + 0.5f);
    EXPECT_EQ(word->object().position, number->object().position);
}

namespace {

// The rectangle a number's shown digits cover, in the world, across and up (the digits face the camera).
struct Row {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    float gap_to(const Row& o) const {
        return std::max(std::max(o.lo.x - hi.x, lo.x - o.hi.x), std::max(o.lo.y - hi.y, lo.y - o.hi.y));
    }
};
Row row_of(const battle_ui::Damage_eff& pop) {
    Row r;
    for (const auto& c : pop.object().children()) {
        if (!c->active_self()) continue;
        const auto* sp = c->get<engine::SpriteRenderer>();
        const glm::vec2 at = glm::vec2(c->world_position()),
                        half = sp->local_size() * glm::vec2(c->lossy_scale()) / 2.0f;
        r.lo = glm::min(r.lo, at - half);
        r.hi = glm::max(r.hi, at + half);
    }
    return r;
}

}  // namespace

// An area hit lands on two units side by side in one tick, and both numbers pop up at once: however long they are,
// they never touch (a "123" and a "456" would read as "123456"), each stays over its own unit, and a number with
// room beside it keeps its place.
TEST_F(EffectsTest, NumbersOverUnitsSideBySideStandApart) {
    // The digit sheets as baked: ten pictures of 112 x 150 pixels.
    auto digit = std::make_shared<const engine::render::Picture>(engine::render::Picture::whole(0, {112, 150}));
    const auto kept = battle_ui::Effect_battle::NUM_img_00;
    battle_ui::Effect_battle::NUM_img_00.fill(digit);
    constexpr float CELL = 5.12f;
    struct Case {
        std::int32_t left, right;
        float cells_apart;
    };
    for (const Case c : {Case{-123, -456, 1}, Case{-1234, -5678, 1}, Case{-9'999'999, -12, 1}, Case{57, -123, 1},
                         Case{-1234, -5678, 2}}) {
        SCOPED_TRACE(testing::Message() << c.left << " and " << c.right << ", " << c.cells_apart << " cells apart");
        PopStage stage;
        auto& p = stage.player;
        const glm::vec3 a{0.0f, 3.0f, 7.0f}, b = a + glm::vec3(c.cells_apart * CELL, 0.0f, 0.0f);
        auto* left = p.Set_Damage_EFF(c.left, a, 0, 100.0f, false);
        auto* left_word = p.Set_CRI_EFF(a + glm::vec3(0, 1, 0), 0);
        auto* right = p.Set_Damage_EFF(c.right, b, 1, 100.0f, false);
        auto* right_word = p.Set_CRI_EFF(b + glm::vec3(0, 1, 0), 1);
        ASSERT_TRUE(left && right && left_word && right_word);
        for (int i = 0; i < 40; ++i) left->fixed_update(), right->fixed_update();
        // Through the hop, the spread row and the small row.
        for (const float t : {0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.8f, 1.2f}) {
            left->change_cnt = right->change_cnt = t;
            left->Calc_Damage_img();
            right->Calc_Damage_img();
            const Row l = row_of(*left), r = row_of(*right);
            EXPECT_GE(l.gap_to(r), 0.5f) << "at " << t << " s";
            EXPECT_LT(std::abs((l.lo.x + l.hi.x) / 2.0f - a.x), CELL / 2.0f) << "at " << t << " s";
            EXPECT_LT(std::abs((r.lo.x + r.hi.x) / 2.0f - b.x), CELL / 2.0f) << "at " << t << " s";
        }
        // Each critical word stands over its own number as it would alone.
        EXPECT_FLOAT_EQ(right_word->object().position.y - right->object().position.y,
                        left_word->object().position.y - left->object().position.y);
        if (c.cells_apart > 1) {
            EXPECT_EQ(right->object().position, b + glm::vec3(0, 0, -1)) << "moved with room to spare";
        }
    }
    battle_ui::Effect_battle::NUM_img_00 = kept;
}

TEST(DamageCountUp, ReachesEveryValueAndNeverPassesIt) {
    struct Case {
        std::int32_t value;
        int ticks;
    };
    for (const Case c :
         {Case{0, 0}, Case{-5, 5}, Case{10, 8}, Case{100, 28}, Case{12345, 25}, Case{BATTLE_DATA::DAMAGE_CAP, 27}}) {
        std::int32_t v = 0;
        int n = 0;
        while (v != std::abs(c.value) && n < 100) v = battle_ui::count_up(v, c.value), ++n;
        EXPECT_EQ(n, c.ticks) << c.value;
    }
    // From 10,200 up the strides overshoot; the shown value stops at the target.
    for (std::int32_t target = 10200; target < 10300; ++target) {
        std::int32_t v = 0;
        for (int i = 0; i < 60; ++i) {
            v = battle_ui::count_up(v, -target);
            ASSERT_LE(v, target);
        }
        EXPECT_EQ(v, target);
    }
    EXPECT_NEAR(battle_ui::Damage_eff::settled_x(0, 3), -0.75f, 1e-6f);
    EXPECT_NEAR(battle_ui::Damage_eff::settled_x(2, 3), 0.95f, 1e-6f);
}

TEST(ResultCountUp, CountsLevelsOneATickAndSettlesOnTheRecord) {
    using battle_ui::ExpCountUp;
    // A gain worth three levels from level 1 raises the shown level on three different ticks.
    const auto need = [](int lv) { return CHAR_DATA_battle::Need_LVup_exp(lv); };
    const int gain = need(1) + need(2) + need(3);
    auto c = ExpCountUp::start(1, 0, 10, gain);
    std::vector<int> level_ticks;
    for (int t = 0; t < 200 && c.get_EXP > 0; ++t)
        if (c.step(4, 0)) level_ticks.push_back(t);
    EXPECT_EQ(level_ticks.size(), 3u);
    EXPECT_EQ(c.Ini_LV, 4);
    // A big gain counts down by 500 a tick.
    auto big = ExpCountUp::start(1, 0, 90, 100000);
    big.step(90, 0);
    EXPECT_EQ(big.get_EXP, 99500);
    // At the cap nothing counts and the bar is full; once done the frame shows the record.
    auto capped = ExpCountUp::start(10, 5, 10, 500);
    EXPECT_EQ(capped.get_EXP, 0);
    EXPECT_TRUE(capped.at_cap());
    EXPECT_FLOAT_EQ(capped.fill(), 1.0f);
    capped.step(10, 7);
    EXPECT_EQ(capped.Ini_Exp, 7);
}

}  // namespace
