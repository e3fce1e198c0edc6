// How the client reaches the service. A transport never answers inside `send`: answers wait in its queue until the
// client takes them on the main loop.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/wire.h"

namespace backend {

class Service;

class Transport {
public:
    using Id = std::uint64_t;
    virtual ~Transport() = default;

    virtual void send(Id id, Request request) = 0;
    // Forgets a request; its answer, if one comes, is dropped.
    virtual void cancel(Id id) = 0;
    // Moves data without blocking; gives the requests that showed life (bytes moved) since the last pump.
    virtual std::vector<Id> pump() = 0;
    // One answer that was ready at the last pump, or nothing.
    virtual std::optional<std::pair<Id, Response>> next_answer() = 0;
    // Which service this talks to ("local" or the base address), so a stored session is used only there.
    virtual std::string identity() const = 0;
};

// Calls the service in this process: no set-up, no port.
class LocalTransport final : public Transport {
public:
    explicit LocalTransport(Service& service) : service_(service) {}
    void send(Id id, Request request) override;
    void cancel(Id id) override;
    std::vector<Id> pump() override;
    std::optional<std::pair<Id, Response>> next_answer() override;
    std::string identity() const override { return "local"; }

private:
    Service& service_;
    std::vector<std::pair<Id, Response>> incoming_;
    std::vector<std::pair<Id, Response>> ready_;
    std::size_t ready_pos_ = 0;
};

// HTTP to a `virelle_server` at `base_url` ("http://127.0.0.1:8750"), through libcurl's multi interface; for an
// https address, the certificates of `ca_file` are trusted instead of the system's when it is given.
class HttpTransport final : public Transport {
public:
    explicit HttpTransport(std::string base_url, std::string ca_file = {});
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    void send(Id id, Request request) override;
    void cancel(Id id) override;
    std::vector<Id> pump() override;
    std::optional<std::pair<Id, Response>> next_answer() override;
    std::string identity() const override { return base_url_; }

    // Answers larger than this are cut off as an error.
    static constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{512} << 20;

private:
    struct Impl;
    // Sets up a new handle for a transfer of Impl and adds it; the reason when that fails.
    std::optional<std::string> begin(void* transfer, bool fresh_connection);
    std::string base_url_;
    std::string ca_file_;
    Impl* impl_;
};

}  // namespace backend
