// Injected failures, set by the embedding program or tests (never over HTTP): the next N calls of a kind fail with
// a chosen error, or calls of a kind go unanswered.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "backend/result.h"
#include "base/enum.h"

namespace backend {

VIRELLE_ENUM(CallKind, std::uint8_t, Any = 0, Time = 1, StartFile = 2, SignUp = 3, LogIn = 4, Query = 5, SaveRecord = 6,
             DeleteRecord = 7, FetchFile = 8, UploadFile = 9, DeleteFile = 10, Asset = 11, Catalogue = 12)

class Faults {
public:
    // The next `count` calls of `kind` (Any: of every kind) fail with `code`.
    void fail_next(CallKind kind, int count, ErrorCode code = ErrorCode::Unavailable);
    // Calls of `kind` (Any: all) get no answer while set.
    void silence(CallKind kind, bool on = true);
    void clear();

    struct Outcome {
        bool silent = false;
        std::optional<ErrorCode> failure;
    };
    // Consumes one planned failure for this call, if any.
    Outcome take(CallKind kind);

private:
    std::mutex mutex_;
    std::map<CallKind, std::pair<int, ErrorCode>> failing_;
    std::set<CallKind> silent_;
};

}  // namespace backend
