/*
 * Serves the game's repeatable draws from one replaceable source, and takes unpredictable bytes
 * and strings from OpenSSL instead. The rng functions share the current source, so a seed repeats
 * a run only while the order of draws stays the same: one draw more or less shifts the results
 * after it. Nothing here locks that source.
 */
#include "base/random.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace base {

namespace {

// Advances x in place, so repeated calls on one variable fill the state with different words.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::shared_ptr<RandomSource>& current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(0x5EED);
    return source;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t SeededRandom::next_u64() {
    // Taken from the state before the update below. The order of the xor steps matters too:
    // changing it changes the numbers of existing seeds.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

namespace rng {

std::int32_t range(std::int32_t lo, std::int32_t hi) {
    // Returns without a draw, so an empty range leaves the source where it was.
    if (hi <= lo) return lo;
    // Widened before subtracting: from -2147483648 to 2147483647 the span is 4294967295, too large
    // for int32.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(source().next_u64() % span));
}

float value() {
    // The top 24 bits on a grid of 1/2^24; the last step of the grid is 1 itself, so both ends come up.
    const std::uint32_t k = static_cast<std::uint32_t>(source().next_u64() >> 40);
    if (k == (1u << 24) - 1) return 1.0f;
    return static_cast<float>(k) / static_cast<float>(1u << 24);
}

float range(float lo, float hi) {
    // Draws even when lo equals hi, unlike the integer form.
    const float t = value();
    return lo + (hi - lo) * t;
}

void seed(std::uint64_t s) {
    current() = std::make_shared<SeededRandom>(s);
}

void set_source(std::shared_ptr<RandomSource> s) {
    current() = s ? std::move(s) : std::make_shared<SeededRandom>(0x5EED);
}

RandomSource& source() {
    // The reference can dangle once seed or set_source replaces the source, so fetch it anew for
    // each use.
    return *current();
}

}  // namespace rng

void secure_random_bytes(void* out, std::size_t length) {
    if (RAND_bytes(static_cast<unsigned char*>(out), static_cast<int>(length)) != 1)
        throw std::runtime_error("the system's random source failed");
}

std::string secure_random_string(std::size_t length, std::string_view alphabet) {
    std::string out;
    out.reserve(length);
    // Rejection sampling keeps every character equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    while (out.size() < length) {
        unsigned char b = 0;
        secure_random_bytes(&b, 1);
        // With 62 characters the limit is 248: bytes 248 to 255 are drawn again, as they would
        // favour the first eight characters. The alphabet must hold 1 to 256 characters.
        if (b < limit) out += alphabet[b % alphabet.size()];
    }
    return out;
}

}  // namespace base
