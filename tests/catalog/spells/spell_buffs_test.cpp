/*
 * Tests the functions that spell effects call to put buffs, debuffs, shields and gauge changes on
 * a unit. Chance is scripted: one raw value is returned for every draw, so 0 forces the lowest
 * rolls and all bits set the highest, and the number of draws shows which path was taken. Results
 * are read back from a FakeUnit. The random source and the flash gauge are global and must be
 * released after use.
 */
#include <gtest/gtest.h>

#include <deque>

#include "base/random.h"
#include "catalog/spells/spell_buffs.h"
#include "fake_unit.h"

using namespace Spell_State;

namespace {

// Counts the draws; every draw returns the same raw value.
class CountingSource : public base::RandomSource {
public:
    explicit CountingSource(std::uint64_t value) : value_(value) {}
    std::uint64_t next_u64() override {
        ++draws;
        return value_;
    }
    int draws = 0;

private:
    std::uint64_t value_;
};

class SpellBuffs : public ::testing::Test {
protected:
    void SetUp() override { fill_spell_catalog(); }
    // Drops the scripted source, so its fixed value does not reach later tests.
    void TearDown() override { base::rng::set_source(nullptr); }
    // Installs a new source and returns it as well, so the caller can read how many draws were
    // made since this call.
    std::shared_ptr<CountingSource> script(std::uint64_t value) {
        auto s = std::make_shared<CountingSource>(value);
        base::rng::set_source(s);
        return s;
    }
    // Uses checked access at each level, so a spell without such an effect throws instead of
    // returning a bad reference.
    static const SP_EFFECTs_t& effect_of(SPELL_KND knd, std::size_t i = 0) {
        return Out_spell_state(knd).damage_dat.at(0).SP_Effects.at(i);
    }
};

}  // namespace

TEST_F(SpellBuffs, BuffsAlwaysLandDebuffsMeetImmunityAndResistance) {
    FakeUnit a, r;
    a.luck = 200;  // luck never matters for a buff
    SP_EFFECTs_t up = effect_of(SPELL_KND::ATK_UP_01);
    up.rate = 0;  // never read for a buff
    // The lowest and the highest roll must both land: with a rate of 0, only skipping the roll can
    // explain that.
    for (std::uint64_t raw : {0ull, ~0ull}) {
        script(raw);
        EXPECT_TRUE(up.function(&a, r, up, false));
    }
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::ATK).val, 1);
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::ATK).cnt, 4);

    const auto& poison = effect_of(SPELL_KND::POISON_GAS);
    for (float marker : {RESIST_REFLECTION, RESIST_ABSORPTION, RESIST_PERFECT_NO_EFFECT}) {
        // A new unit for each marker, so that no buff or resistance carries over.
        FakeUnit immune;
        immune.base_resist[BUFF_KND::POISON] = marker;
        auto source = script(0);
        EXPECT_FALSE(poison.function(nullptr, immune, poison, true));
        EXPECT_EQ(source->draws, 0);  // nothing drawn for an immunity
    }
    FakeUnit resisting;
    resisting.base_resist[BUFF_KND::POISON] = 100;  // NO_EFFECT goes through the roll and fails
    auto source = script(0);
    EXPECT_FALSE(poison.function(nullptr, resisting, poison, true));
    EXPECT_GT(source->draws, 0);

    FakeUnit half;
    // The resistance takes away the whole base chance of 50, and a critical doubles nothing.
    half.extra_resist[BUFF_KND::POISON] = 50;  // chance 0, critical or not
    script(0);
    EXPECT_FALSE(poison.function(nullptr, half, poison, true));

    FakeUnit plain;
    script(~0ull);  // the highest roll: a critical 2 × 50 still lands
    EXPECT_TRUE(poison.function(nullptr, plain, poison, true));
    EXPECT_EQ(plain.Out_Buff_dat(BUFF_KND::POISON).val, -1);

    FakeUnit winced;
    // The unit already winces, so a second wince is refused even on the lowest roll.
    winced.buffs[BUFF_KND::WINCE] = {1, 2};
    SP_EFFECTs_t wince{.function = Spell_COMMON_BUFF, .buff_knd = BUFF_KND::WINCE, .val = -1, .time = 2};
    script(0);
    EXPECT_FALSE(wince.function(nullptr, winced, wince, true));
}

TEST_F(SpellBuffs, LuckSwingFavoursTheReceiver) {
    FakeUnit lucky_attacker, r;
    lucky_attacker.luck = 300;  // clamped to 100
    // The negative value makes this a debuff, so unlike a buff it has to pass the roll.
    SP_EFFECTs_t e{.function = Spell_COMMON_BUFF, .buff_knd = BUFF_KND::ATK, .val = -1, .time = 4, .rate = 50};
    script(0);  // lowest swing and roll: r = 0
    EXPECT_TRUE(e.function(&lucky_attacker, r, e, false));
    // Only the raw value changes between the two calls, so the result turns on the draws alone.
    script(~0ull);
    EXPECT_FALSE(e.function(&lucky_attacker, r, e, false));
    // With no attacker the swing is 0 and the roll alone decides; both draws still happen.
    FakeUnit r2;
    auto source = script(0);
    EXPECT_TRUE(e.function(nullptr, r2, e, false));
    EXPECT_EQ(source->draws, 2);
}

TEST_F(SpellBuffs, FlashChargeCancelAndShield) {
    std::int32_t gauge = 6000;
    // The setter clamps as it stores, so the gauge stays between 0 and its maximum; the charge
    // adds 1000 to the 6000 set above.
    set_flash_gauge({.get = [&] { return gauge; },
                     .set = [&](std::int32_t v) { gauge = std::clamp(v, 0, BATTLE_DATA::MAX_FLASH_BOM_GAUGE); }});
    FakeUnit r;
    const auto& charge = effect_of(SPELL_KND::CHARGE_FLASH);
    EXPECT_TRUE(charge.function(nullptr, r, charge, false));
    EXPECT_EQ(gauge, 7000);
    // The callbacks refer to the local gauge and must be gone before it is.
    set_flash_gauge({});

    r.buffs[BUFF_KND::ATK] = {2, 3};
    r.buffs[BUFF_KND::DEF] = {-1, 3};
    r.buffs[BUFF_KND::POISON] = {-1, 3};
    // WINCE has a positive value but is not an advantage. The reset below must not judge by sign
    // alone: ATK at 2 is cleared, while WINCE at 1 stays, as do the two negative ones.
    r.buffs[BUFF_KND::WINCE] = {1, 1};
    const auto& cancel = effect_of(SPELL_KND::ALL_BUFF_RESET);
    EXPECT_TRUE(cancel.function(nullptr, r, cancel, false));
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::ATK).val, 0);
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::DEF).val, -1);
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::POISON).val, -1);
    EXPECT_EQ(r.Out_Buff_dat(BUFF_KND::WINCE).val, 1);

    const auto& shield = Out_spell_state(SPELL_KND::MELON_BARRIER).damage_dat[0].SP_Buff.at(0);
    auto source = script(~0ull);
    EXPECT_TRUE(shield.function(nullptr, r, shield, false));
    EXPECT_EQ(source->draws, 2);  // swing and roll, even when it cannot fail
    // Guards the index 0 used in the lines that follow.
    ASSERT_EQ(r.sp_buffs.size(), 1u);
    EXPECT_EQ(r.sp_buffs[0].State_knd, SP_BUFF_KND::SHIELD);
    EXPECT_EQ(r.sp_buffs[0].override_range_knd, DAMAGE_RANGE_KND::WIDE_01);
}
