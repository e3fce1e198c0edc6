// Work off the main thread: a job runs on the worker (or, without one, inside `drain`) and hands back a
// continuation that runs on the main thread. Jobs must touch only what they captured.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::assets {

class WorkQueue {
public:
    using Continuation = std::function<void()>;
    using Job = std::function<Continuation()>;
    // The worker waits while this many continuations wait for the main thread: what they hold (decoded pictures)
    // does not pile up while the main thread is busy.
    static constexpr std::size_t MAX_WAITING = 4;

    explicit WorkQueue(bool threaded);
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void submit(Job job);
    // Main thread: without a worker, runs up to `max_jobs` jobs first; then runs continuations until `budget_ms`
    // has passed (at least one).
    void drain(int max_jobs, double budget_ms);
    bool idle() const;

private:
    void run();

    const bool threaded_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Continuation> results_;
    int busy_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::assets
