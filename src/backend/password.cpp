/*
 * Turns passwords into hash texts that describe themselves, checks passwords against them, and
 * makes session tokens and digests. A stored text carries its own iteration count and salt, so
 * verify_password can repeat what hash_password did even after the configured count has changed.
 * OpenSSL does the derivation and the Base64 work; the helpers fit its buffers and padding to C++
 * containers.
 */
#include "backend/password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "base/random.h"
#include "base/strings.h"

namespace backend::secrets {

namespace {

constexpr std::string_view PREFIX = "pbkdf2-sha256";
constexpr int MAX_ITERATIONS = 10'000'000;

std::string base64(const unsigned char* data, std::size_t size) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes: 16 bytes need 4 * 6 + 1 = 25, and the resize leaves 24.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::vector<unsigned char> unbase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return {};
    std::vector<unsigned char> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here: 24
    // characters ending in "==" decode to 18 bytes, of which 16 are kept.
    std::size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations,
                                  std::size_t length) {
    std::vector<unsigned char> out(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                          out.data()) != 1)
        throw std::runtime_error("password hash failed");
    return out;
}

}  // namespace

std::string hash_password(std::string_view password, int iterations) {
    std::vector<unsigned char> salt(16);
    base::secure_random_bytes(salt.data(), salt.size());
    auto key = derive(password, salt, iterations, 32);
    return std::string(PREFIX) + "$" + std::to_string(iterations) + "$" + base64(salt.data(), salt.size()) + "$" +
           base64(key.data(), key.size());
}

bool verify_password(std::string_view password, std::string_view stored) {
    auto parts = base::split(stored, '$');
    if (parts.size() != 4 || parts[0] != PREFIX) return false;
    int iterations = 0;
    for (char c : parts[1]) {
        // Tested before multiplying, so the int cannot overflow: 1,000,000 may still take a digit,
        // giving at most 10,000,009, and the range check below refuses what is over the bound.
        if (c < '0' || c > '9' || iterations > MAX_ITERATIONS / 10) return false;
        iterations = iterations * 10 + (c - '0');
    }
    auto salt = unbase64(parts[2]);
    auto expected = unbase64(parts[3]);
    if (iterations < 1 || iterations > MAX_ITERATIONS || salt.empty() || expected.empty()) return false;
    // Derived to the stored hash's own length, so the comparison reads past neither buffer.
    auto key = derive(password, salt, iterations, expected.size());
    return CRYPTO_memcmp(key.data(), expected.data(), key.size()) == 0;
}

std::string new_token() {
    std::array<unsigned char, 32> bytes{};
    base::secure_random_bytes(bytes.data(), bytes.size());
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // High four bits first: 0xa7 becomes "a7".
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
    return out;
}

std::string sha256_hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
    return out;
}

}  // namespace backend::secrets
