/*
 * Enciphers and deciphers whole byte strings with AES-128-CBC, and converts bytes to Base64 text
 * and back. Both cipher directions share one helper around OpenSSL's EVP calls, while the Base64
 * pair is written by hand and independent of it. Nothing is kept between calls, and input that
 * breaks the rules comes back as nullopt.
 */
#include "record/save_cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace record::cipher {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<std::string> run(bool encrypt, std::string_view in, std::string_view key, std::string_view iv) {
    // OpenSSL gets the key and vector as bare pointers and reads 16 bytes from each, so their
    // lengths have to be checked here. Whole blocks are required because padding is switched off
    // below.
    if (key.size() != 16 || iv.size() != 16 || in.size() % 16 != 0) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // EVP pads by default: left on, enciphering would append a block of its own and deciphering
    // would look for that padding at the end.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::string out(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // Empty input skips the update, leaves both counts at 0 and gives an empty string, not
    // nullopt.
    if (!in.empty() && EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                                        static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int decode_char(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::string> encrypt_zero_padded(std::string_view plain, std::string_view key16, std::string_view iv16) {
    std::string padded(plain);
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and 0 stay 0.
    padded.resize((padded.size() + 15) / 16 * 16, '\0');
    return run(true, padded, key16, iv16);
}

std::optional<std::string> decrypt_no_padding(std::string_view cipher_text, std::string_view key16,
                                              std::string_view iv16) {
    return run(false, cipher_text, key16, iv16);
}

std::string base64_encode(std::string_view bytes) {
    // Prefilled with "=", so the tail below only writes the characters that carry data.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        o[0] = ALPHABET[(v >> 18) & 63];
        o[1] = ALPHABET[(v >> 12) & 63];
        o[2] = ALPHABET[(v >> 6) & 63];
        o[3] = ALPHABET[v & 63];
    }
    // One leftover byte fills two characters and two fill three: the single byte "A" (0x41) gives
    // 16 and 16, hence "QQ==".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t v = b[i] << 16;
        if (rest == 2) v |= b[i + 1] << 8;
        o[0] = ALPHABET[(v >> 18) & 63];
        o[1] = ALPHABET[(v >> 12) & 63];
        if (rest == 2) o[2] = ALPHABET[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0, count = 0, pad = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v') continue;
        if (c == '=') {
            ++pad;
            ++count;
            continue;
        }
        if (pad > 0) return std::nullopt;  // data after padding
        int d = decode_char(c);
        if (d < 0) return std::nullopt;
        // Only the low `bits` bits are still pending; older ones may shift off the top unharmed.
        acc = (acc << 6) | static_cast<std::uint32_t>(d);
        bits += 6;
        ++count;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // The count includes "=", so unpadded text such as "QQ" is refused. Leftover bits that don't
    // fill a byte are dropped.
    if (count % 4 != 0 || pad > 2) return std::nullopt;
    return out;
}

}  // namespace record::cipher
