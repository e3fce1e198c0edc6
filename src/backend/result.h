// What every backend call answers with: ok, or an error code and a message.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"

namespace backend {

VIRELLE_ENUM(ErrorCode, std::uint8_t, None = 0, NameTaken = 1, BadCredentials = 2, NotSignedIn = 3, NotFound = 4,
             Refused = 5, BadRequest = 6, TooLarge = 7, Unavailable = 8, Timeout = 9, Network = 10, Server = 11,
             TooManyAttempts = 12)

struct Result {
    bool ok = false;
    ErrorCode code = ErrorCode::None;
    std::string message;
};

// Text fields of a record, in the order they were saved.
using Fields = base::ordered_map<std::string, std::string>;

struct Record {
    std::string id;
    std::string class_name;
    Fields fields;
};

struct User {
    std::string name;
};

struct AssetEntry {
    std::string address;  // relative path inside the pack, "/" between folders
    std::int64_t size = 0;
    std::string sha256;  // lower-case hex
};

// The "Date_get.js" answer: `date` is ISO 8601 with a zone; `json` is the answer's text as it came.
struct DateResult : Result {
    std::string date;
    std::string formatted;
    std::string json;
};

struct BytesResult : Result {
    std::string bytes;
};

struct UserResult : Result {
    User user;
};

struct RecordsResult : Result {
    std::vector<Record> records;
};

struct SaveResult : Result {
    std::string id;
};

struct CatalogueResult : Result {
    std::vector<AssetEntry> entries;
};

}  // namespace backend
