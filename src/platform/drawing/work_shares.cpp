/*
 * Shares out one job at a time: `run` posts it under the mutex and joins in, and each thread takes
 * the next number from a common counter, unlocking only while it works.
 */
#include "platform/drawing/work_shares.h"

namespace pier {

WorkShares::WorkShares(int helpers) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { help(); });
}

WorkShares::~WorkShares() {
    {
        // Set under the lock, so that a helper about to sleep cannot miss it.
        const std::lock_guard lock(mutex_);
        is_closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkShares::run(int count, const std::function<void(int)>& share) {
    if (count <= 0) return;
    std::unique_lock lock(mutex_);
    share_ = &share;
    count_ = count;
    next_ = 0;
    unfinished_ = count;
    ++run_;
    if (count > 1) wake_.notify_all();
    while (take_one(lock)) {
    }
    // Helpers may still be busy when no share is left to take, and they use the caller's function
    // until they finish.
    done_.wait(lock, [this] { return unfinished_ == 0; });
    share_ = nullptr;
}

bool WorkShares::take_one(std::unique_lock<std::mutex>& lock) {
    if (next_ >= count_) return false;
    const int share = next_++;
    const std::function<void(int)>& job = *share_;
    lock.unlock();
    job(share);
    lock.lock();
    if (--unfinished_ == 0) done_.notify_all();
    return true;
}

void WorkShares::help() {
    std::uint64_t last_run = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // A helper that wakes after all shares are taken goes back to sleep.
        wake_.wait(lock, [&] { return is_closing_ || (run_ != last_run && next_ < count_); });
        if (is_closing_) return;
        last_run = run_;
        while (take_one(lock)) {
        }
    }
}

}  // namespace pier
