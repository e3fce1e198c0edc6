// Salted slow password hashes (PBKDF2-HMAC-SHA256) and session tokens. Only hashes are ever stored.
#pragma once
#include <string>
#include <string_view>

namespace backend::secrets {

// "pbkdf2-sha256$ITERATIONS$SALT$HASH" with salt and hash in Base64.
std::string hash_password(std::string_view password, int iterations);
// Constant-time comparison; false for a malformed stored text.
bool verify_password(std::string_view password, std::string_view stored);
// 32 random bytes from the system's source, as hex.
std::string new_token();
// Hex SHA-256, which is how the store keeps session tokens.
std::string sha256_hex(std::string_view bytes);

}  // namespace backend::secrets
