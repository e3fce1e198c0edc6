// The main save file's cipher: AES-128-CBC over zero-padded bytes, stored as Base64. Zero padding and a fixed key and
// vector are the file format (every stored file depends on them), so they stay as they are.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace record::cipher {

// Pads with zero bytes to a multiple of 16 (none when already a multiple) and enciphers; empty on a bad key or vector.
std::optional<std::string> encrypt_zero_padded(std::string_view plain, std::string_view key16, std::string_view iv16);
// Deciphers without removing any padding; nullopt when the length is not a multiple of 16 or the key is bad.
std::optional<std::string> decrypt_no_padding(std::string_view cipher_text, std::string_view key16,
                                              std::string_view iv16);

// Standard alphabet with "=" padding, no line breaks.
std::string base64_encode(std::string_view bytes);
// Skips white space; nullopt for any other character outside the alphabet or a bad length or padding.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace record::cipher
