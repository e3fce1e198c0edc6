// A small key-value store for secrets on the device: one JSON file of mode 0600, rewritten atomically. Its values
// are never logged. The client keeps its session here; the game may keep its account beside it.
#pragma once
#include <optional>
#include <string>

namespace backend {

class CredentialStore {
public:
    explicit CredentialStore(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> get(const std::string& key) const;
    // False when the file cannot be written.
    bool set(const std::string& key, const std::string& value);
    bool erase(const std::string& key);
    bool clear();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes `bytes` to `path` through a temporary file created with mode 0600; the old file stays on failure.
bool write_private_file(const std::string& path, const std::string& bytes);

}  // namespace backend
