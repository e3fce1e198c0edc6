// The service's clock: the system clock, moved by an offset or held at a fixed time. Only the embedding program and
// tests set it; nothing reachable over HTTP does.
#pragma once
#include <mutex>
#include <optional>

namespace backend {

class ServerClock {
public:
    // Seconds since 1970-01-01 UTC.
    double now() const;
    void add_offset(double seconds);
    // Holds the clock at this instant until `run()`.
    void set_fixed(double unix_seconds);
    void run();
    void reset();

private:
    mutable std::mutex mutex_;
    double offset_ = 0;
    std::optional<double> fixed_;
};

}  // namespace backend
