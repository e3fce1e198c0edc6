/*
 * Passes work through two queues guarded by one mutex: submitted jobs wait in `jobs_`, and the
 * continuations they return wait in `results_` until `drain` runs them on its caller's thread.
 * With a worker, `run` does the first half; without one, `drain` does both. Jobs and continuations
 * are called with the mutex released, so either may submit more work.
 */
#include "engine/assets/work_queue.h"

#include <chrono>

namespace engine::assets {

WorkQueue::WorkQueue(bool threaded) : threaded_(threaded) {
    if (threaded_) thread_ = std::thread([this] { run(); });
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped. One already running is waited for by the join, but its
        // continuation never runs.
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WorkQueue::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (threaded_) wake_.notify_one();
}

void WorkQueue::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // With 3 results waiting, one more job may start and fill the fourth place; with 4 the
            // worker sleeps until `drain` takes one.
            wake_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && results_.size() < MAX_WAITING); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Covers the time a job is in neither queue, so `idle` stays false meanwhile.
            ++busy_;
        }
        Continuation next = job();
        std::lock_guard lock(mutex_);
        --busy_;
        if (next) results_.push_back(std::move(next));
    }
}

void WorkQueue::drain(int max_jobs, double budget_ms) {
    if (!threaded_) {
        for (int i = 0; i < max_jobs; ++i) {
            Job job;
            {
                std::lock_guard lock(mutex_);
                if (jobs_.empty()) break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            if (Continuation next = job()) {
                std::lock_guard lock(mutex_);
                results_.push_back(std::move(next));
            }
        }
    }
    const auto start = std::chrono::steady_clock::now();
    bool first = true;
    for (;;) {
        Continuation next;
        {
            std::lock_guard lock(mutex_);
            if (results_.empty()) return;
            // Without a worker the budget is ignored and `results_` is emptied.
            if (!first && threaded_) {
                const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
                if (spent.count() >= budget_ms) return;
            }
            next = std::move(results_.front());
            results_.pop_front();
        }
        if (threaded_) wake_.notify_one();
        first = false;
        next();
    }
}

bool WorkQueue::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && results_.empty() && busy_ == 0;
}

}  // namespace engine::assets
