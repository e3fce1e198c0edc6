// A transport that answers every call at once with a session and keeps the paths it was asked for, as a server at
// any address would: for tests of what the client sends, with nothing on the network.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "backend/transport.h"

namespace backend_test {

class RecordingTransport final : public backend::Transport {
public:
    RecordingTransport(std::string identity, std::vector<std::string>& sent)
        : identity_(std::move(identity)), sent_(sent) {}
    void send(Id id, backend::Request request) override {
        sent_.push_back(request.path);
        answers_.emplace_back(id, backend::Response{.body = R"({"name": "n", "token": "t", "expires": 4102444800})"});
    }
    void cancel(Id) override {}
    std::vector<Id> pump() override { return {}; }
    std::optional<std::pair<Id, backend::Response>> next_answer() override {
        if (answers_.empty()) return std::nullopt;
        auto a = std::move(answers_.front());
        answers_.pop_front();
        return a;
    }
    std::string identity() const override { return identity_; }

private:
    std::string identity_;
    std::vector<std::string>& sent_;
    std::deque<std::pair<Id, backend::Response>> answers_;
};

}  // namespace backend_test
