// Threads that take shares of one piece of work side by side, such as stripes of a picture too large for one core to
// draw in a frame's time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pier {

class WorkShares {
public:
    // `helpers` threads beside the caller's own; with none, all runs on the caller's thread.
    explicit WorkShares(int helpers);
    ~WorkShares();
    WorkShares(const WorkShares&) = delete;
    WorkShares& operator=(const WorkShares&) = delete;

    // As many shares as the caller's thread and the helpers can take at once.
    int most() const { return static_cast<int>(helpers_.size()) + 1; }
    // Runs `share(0)` to `share(count - 1)`, each once, on the caller's thread and the helpers, and returns when all
    // are done. No two shares may write the same memory.
    void run(int count, const std::function<void(int)>& share);

private:
    void help();
    // Takes the next share of the current run and says whether there was one.
    bool take_one(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* share_ = nullptr;
    int count_ = 0, next_ = 0, unfinished_ = 0;
    std::uint64_t run_ = 0;
    bool is_closing_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace pier
