// The game's one source of chance. Replaceable from outside so a run repeats from its seed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace base {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t next_u64() = 0;
};

// xoshiro256**, seeded through splitmix64: the same numbers on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    std::uint64_t next_u64() override;

private:
    std::uint64_t s_[4];
};

namespace rng {

// Integer in [lo, hi); gives lo when hi <= lo.
std::int32_t range(std::int32_t lo, std::int32_t hi);
// Float in [lo, hi], both ends possible; [0, 0] gives 0.
float range(float lo, float hi);
// Float in [0, 1].
float value();

void seed(std::uint64_t seed);
// Hands in another source (tests script the draws); null restores a seeded default.
void set_source(std::shared_ptr<RandomSource> source);
RandomSource& source();

}  // namespace rng

// From the system's random source, never the game's seedable one: for account names and passwords.
std::string secure_random_string(std::size_t length, std::string_view alphabet);
void secure_random_bytes(void* out, std::size_t length);

}  // namespace base
