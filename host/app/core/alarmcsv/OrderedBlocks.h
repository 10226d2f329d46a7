#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace orv {
namespace host {
namespace app {

// Makes the results of blocks 0 to count - 1 on up to threads threads, each
// with a State of its own (an alarm reader: the page's model reaches the host
// of its thread), and hands them to take on this thread in block order, as
// soon as each is there. No thread runs more than ahead blocks beyond the one
// taken last, so that few results wait in memory. A failure on any thread
// stops the others and is thrown here. Where no thread can be started, every
// block is made here.
template <class State, class Result, class Make, class Take>
void makeInOrder(std::size_t count, unsigned threads, std::size_t ahead, Make make, Take take)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Result>> made(count);
    std::size_t next = 0;  // the first block no thread has claimed
    std::size_t taken = 0; // blocks handed to take
    std::exception_ptr failure;
    const auto work = [&] {
        State state;
        for (;;) {
            std::size_t block = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock,
                             [&] { return failure || next >= count || next < taken + ahead; });
                if (failure || next >= count)
                    return;
                block = next++;
            }
            try {
                Result result = make(state, block);
                const std::lock_guard<std::mutex> lock(mutex);
                made[block].emplace(std::move(result));
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    const std::size_t wanted = std::min<std::size_t>(threads, count);
    if (wanted > 1) {
        try {
            while (workers.size() < wanted)
                workers.emplace_back(work);
        } catch (const std::system_error &) {
            // The system gives no more threads (a limit of the user's): those
            // started make every block.
        }
    }
    if (workers.empty()) {
        State state;
        for (std::size_t block = 0; block < count; ++block)
            take(make(state, block));
        return;
    }
    const auto stop = [&] {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
        changed.notify_all();
    };
    try {
        for (std::size_t block = 0; block < count; ++block) {
            std::optional<Result> result;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return failure || made[block].has_value(); });
                if (failure)
                    break;
                result.swap(made[block]);
                taken = block + 1;
            }
            changed.notify_all();
            take(std::move(*result));
        }
    } catch (...) {
        stop();
    }
    for (std::thread &worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace app
} // namespace host
} // namespace orv
