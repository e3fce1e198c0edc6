/*
 * Keeps named text values in memory and turns them into the bytes of a save file and back. The
 * typed put methods format their value and end in put_text, and the typed reads parse the text
 * again, so the file records no types and the caller has to know which read fits a key. encode and
 * decode are mirror images: JSON, then cipher, then Base64 on the way out, and the reverse on the
 * way in, with the cipher steps depending on SAVE_CRYPT_flag. save and load add the file access
 * around them.
 */
#include "record/save_container.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "record/common/game_define.h"
#include "record/json_writer.h"
#include "record/save_cipher.h"
#include "record/settings.h"

namespace record {

namespace {
// The UTF-8 byte-order mark. encode puts it before enciphered and plain bodies alike; decode also
// accepts a file without it.
constexpr std::string_view BOM = "\xEF\xBB\xBF";
}

// Throws std::invalid_argument, which is not a SaveError, so a handler for damaged files does not
// catch it. It also keeps empty keys out of the map, which decode would refuse to read back.
void SaveContainer::check_key(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("invalid key!!");
}

void SaveContainer::put_text(const std::string& key, std::string value) {
    check_key(key);
    map_.insert_or_assign(key, std::move(value));
}
void SaveContainer::put_int(const std::string& key, std::int64_t value) {
    put_text(key, std::to_string(value));
}
void SaveContainer::put_float(const std::string& key, float value) {
    put_text(key, base::float_text(value));
}
void SaveContainer::put_bool(const std::string& key, bool value) {
    put_text(key, value ? "1" : "0");
}
// The array is pasted in unchecked, so the caller must pass valid JSON: [1,2] is stored as
// {"target":[1,2]}.
void SaveContainer::put_list(const std::string& key, std::string_view array_json) {
    std::string wrapped;
    wrapped.reserve(array_json.size() + 12);
    wrapped += "{\"target\":";
    wrapped += array_json;
    wrapped += '}';
    put_text(key, std::move(wrapped));
}

std::string SaveContainer::read_text(const std::string& key, const std::string& fallback) const {
    check_key(key);
    auto it = map_.find(key);
    return it == map_.end() ? fallback : it->second;
}

// from_chars takes neither leading white space nor a plus sign, so both are removed first. The
// whole text must be used up and fit 32 bits: "+12" gives 12, while "12a", "2147483648" and an
// empty text give nothing.
std::optional<std::int32_t> SaveContainer::parse_int(std::string_view text) {
    auto t = base::trim(text);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

std::optional<float> SaveContainer::parse_float(std::string_view text) {
    auto t = base::trim(text);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    float v = 0;
    // from_chars ignores the locale, so the decimal sign is a point everywhere and "1,5" is
    // refused at the comma.
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

std::int32_t SaveContainer::read_int(const std::string& key, std::int32_t fallback) const {
    check_key(key);
    auto it = map_.find(key);
    if (it == map_.end()) return fallback;
    // The fallback is for a missing key only. A stored text that does not parse, such as "abc",
    // reads as 0 even when the fallback is 5; read_float does the same.
    return parse_int(it->second).value_or(0);
}

float SaveContainer::read_float(const std::string& key, float fallback) const {
    check_key(key);
    auto it = map_.find(key);
    if (it == map_.end()) return fallback;
    return parse_float(it->second).value_or(0.0f);
}

bool SaveContainer::read_bool(const std::string& key, bool fallback) const {
    check_key(key);
    auto it = map_.find(key);
    if (it == map_.end()) return fallback;
    // Any other stored text, an empty one included, reads as false and not as the fallback.
    return it->second == "1" || base::to_lower_ascii(it->second) == "true";
}

const std::string* SaveContainer::read_list_text(const std::string& key) const {
    check_key(key);
    auto it = map_.find(key);
    if (it == map_.end()) {
        base::log::warning("指定されたセーブ項目が見つかりませんでした[" + key + "]");
        return nullptr;
    }
    // Points into the map, so use it before the container is next changed.
    return &it->second;
}

void SaveContainer::remove(const std::string& key) {
    check_key(key);
    map_.erase(key);
}

// Returns copies, so a caller can remove entries while going through the list.
std::vector<std::string> SaveContainer::keys() const {
    std::vector<std::string> out;
    out.reserve(map_.size());
    for (const auto& [k, v] : map_) out.push_back(k);
    return out;
}

std::string SaveContainer::encode() const {
    std::string json;
    std::size_t total = 32;
    // Only an estimate to save reallocations: an eighth of each value for escapes, and 8 for
    // quotes and commas. Text that outgrows it is still written in full.
    for (const auto& [k, v] : map_) total += k.size() + v.size() + v.size() / 8 + 8;
    json.reserve(total);
    json += "{\"keys\":[";
    bool first = true;
    for (const auto& [k, v] : map_) {
        if (!first) json += ',';
        first = false;
        JsonWriter::append_string(json, k);
    }
    json += "],\"values\":[";
    first = true;
    // Must go through the map in the same order as the loop over the keys, since a value belongs
    // to its key by position alone.
    for (const auto& [k, v] : map_) {
        if (!first) json += ',';
        first = false;
        JsonWriter::append_string(json, v);
    }
    json += "]}";

    std::string out(BOM);
    if (GAME_define::SAVE_CRYPT_flag) {
        const auto& s = settings();
        auto cipher = cipher::encrypt_zero_padded(json, s.save_key, s.save_iv);
        if (!cipher) throw SaveError("save cipher: the key and vector must be 16 characters each");
        out += cipher::base64_encode(*cipher);
    } else {
        out += json;
    }
    // Does not disturb reading: base64_decode skips it, and to the JSON parser it is white space.
    out += '\n';
    return out;
}

void SaveContainer::decode(std::string_view bytes) {
    // The mark has to go first, as its bytes are outside the Base64 alphabet and would make the
    // whole file fail.
    if (base::starts_with(bytes, BOM)) bytes.remove_prefix(BOM.size());
    std::string plain;
    if (GAME_define::SAVE_CRYPT_flag) {
        auto raw = cipher::base64_decode(bytes);
        if (!raw) throw SaveError("save file: not Base64");
        const auto& s = settings();
        auto dec = cipher::decrypt_no_padding(*raw, s.save_key, s.save_iv);
        if (!dec) throw SaveError("save file: cipher text length is not a multiple of 16");
        plain = std::move(*dec);
    } else {
        plain = std::string(bytes);
    }
    // The zero padding stays as trailing NULs; the JSON reader ignores them and is strict otherwise.
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    // With exceptions off, a parse failure comes back as a discarded value. The cipher does not
    // check its result, so text deciphered with a wrong key normally first shows up here.
    auto json = nlohmann::json::parse(plain, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw SaveError("save file: JSON cannot be parsed");
    auto k = json.find("keys");
    auto v = json.find("values");
    if (k == json.end() || v == json.end() || !k->is_array() || !v->is_array())
        throw SaveError("save file: keys or values missing");
    // Every key has its value: lists of unequal length are not a file this game wrote.
    if (k->size() != v->size()) throw SaveError("save file: keys and values differ in number");
    const std::size_t n = k->size();
    // Filled on the side and moved in at the end, so a throw at any entry leaves the current map
    // as it was.
    base::ordered_map<std::string, std::string> fresh;
    fresh.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& key = (*k)[i];
        const auto& value = (*v)[i];
        if (!key.is_string() || !value.is_string()) throw SaveError("save file: a key or value is not a text");
        auto name = key.get<std::string>();
        if (name.empty()) throw SaveError("save file: empty key");
        // `name` has been moved from by the time the message is built, so the key is taken from
        // the JSON again.
        if (!fresh.emplace(std::move(name), value.get<std::string>()).second)
            throw SaveError("save file: repeated key " + key.get<std::string>());
    }
    map_ = std::move(fresh);
}

void SaveContainer::save(const std::string& path) const {
    // Encoded before the disk is touched, so a cipher failure leaves the existing file alone.
    // Failures after this are StorageError, which a caller must catch ahead of its base SaveError
    // to tell them apart.
    const std::string bytes = encode();
    if (!base::files::make_dirs(base::files::parent(path))) throw StorageError("cannot create folder for " + path);
    if (!base::files::write_atomic(path, bytes)) throw StorageError("cannot write " + path);
}

void SaveContainer::load(const std::string& path) {
    base::files::make_dirs(base::files::parent(path));
    // A missing file counts as an empty container and not as an error, whereas one that exists but
    // cannot be read throws and keeps the map.
    if (!base::files::exists(path)) {
        map_.clear();
        return;
    }
    auto bytes = base::files::read(path);
    if (!bytes) throw SaveError("cannot read " + path);
    decode(*bytes);
}

}  // namespace record
