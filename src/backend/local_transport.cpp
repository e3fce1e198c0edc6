#include "backend/service.h"
#include "backend/transport.h"

namespace backend {

void LocalTransport::send(Id id, Request request) {
    Response response = service_.handle(request);
    // Silence is kept as nothing at all; the client's time limit turns it into an error.
    if (!response.silent) incoming_.emplace_back(id, std::move(response));
}

void LocalTransport::cancel(Id id) {
    std::erase_if(incoming_, [id](const auto& a) { return a.first == id; });
    for (std::size_t i = ready_pos_; i < ready_.size(); ++i) {
        if (ready_[i].first == id) ready_[i].first = 0;
    }
}

std::vector<Transport::Id> LocalTransport::pump() {
    // Answers given so far become ready; those given while they are delivered wait for the next pump.
    if (ready_pos_ >= ready_.size()) {
        ready_.clear();
        ready_pos_ = 0;
    }
    for (auto& a : incoming_) ready_.push_back(std::move(a));
    incoming_.clear();
    return {};
}

std::optional<std::pair<Transport::Id, Response>> LocalTransport::next_answer() {
    while (ready_pos_ < ready_.size()) {
        auto a = std::move(ready_[ready_pos_++]);
        if (a.first != 0) return a;
    }
    return std::nullopt;
}

}  // namespace backend
