// Threads that draw bands of a picture side by side, for a frame too large for one core to draw in its time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pier {

class WorkBands {
public:
    // `helpers` threads beside the caller's own; none draws everything on the caller's thread.
    explicit WorkBands(int helpers);
    ~WorkBands();
    WorkBands(const WorkBands&) = delete;
    WorkBands& operator=(const WorkBands&) = delete;

    // As many bands as the caller's thread and the helpers can take at once.
    int most() const { return static_cast<int>(helpers_.size()) + 1; }
    // Runs `band(0)` to `band(count - 1)`, each once, on the caller's thread and the helpers, and returns when all
    // are done. No two bands may touch the same memory.
    void run(int count, const std::function<void(int)>& band);

private:
    void help();
    // Takes the next band of the current run and says whether there was one.
    bool take_one(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* band_ = nullptr;
    int count_ = 0, next_ = 0, unfinished_ = 0;
    std::uint64_t run_ = 0;
    bool is_closing_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace pier
