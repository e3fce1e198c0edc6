// The main save file's key-value container: keys in first-put order, every value a text, written as one JSON object
// {"keys":[...],"values":[...]}, enciphered (with SAVE_CRYPT_flag) and stored as Base64 between a byte-order mark
// and one line feed. Lists are stored as the JSON text {"target":[...]}.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace record {

// Any failure to load or save a container: damaged text, an unreadable or unwritable file.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be written, replaced or made: the storage is full, read-only or gone.
class StorageError : public SaveError {
public:
    using SaveError::SaveError;
};

class SaveContainer {
public:
    void clear() { map_.clear(); }

    void put_text(const std::string& key, std::string value);
    void put_int(const std::string& key, std::int64_t value);
    void put_float(const std::string& key, float value);
    void put_bool(const std::string& key, bool value);
    // `array_json` is the JSON array of the elements; stored inside the wrapper {"target":...}.
    void put_list(const std::string& key, std::string_view array_json);

    std::string read_text(const std::string& key, const std::string& fallback) const;
    std::int32_t read_int(const std::string& key, std::int32_t fallback) const;
    float read_float(const std::string& key, float fallback) const;
    bool read_bool(const std::string& key, bool fallback) const;
    // A stored number's text as a number; nothing when it does not parse.
    static std::optional<std::int32_t> parse_int(std::string_view text);
    static std::optional<float> parse_float(std::string_view text);
    // The stored wrapper text, or nothing (after the warning) when the key is missing.
    const std::string* read_list_text(const std::string& key) const;

    bool contains(const std::string& key) const { return !key.empty() && map_.contains(key); }
    void remove(const std::string& key);
    std::vector<std::string> keys() const;

    // The file's bytes: byte-order mark, body, line feed. Throws SaveError when the cipher cannot run.
    std::string encode() const;
    // Replaces the map from a file's bytes; throws SaveError and keeps the map on any damage.
    void decode(std::string_view bytes);

    // Whole files in a folder (created when missing). save writes atomically; load of a missing file empties the map.
    void save(const std::string& path) const;
    void load(const std::string& path);

private:
    static void check_key(const std::string& key);
    base::ordered_map<std::string, std::string> map_;
};

}  // namespace record
