#pragma once

#include "host/app/core/runtime/ReadingThreads.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <thread>
#include <vector>

namespace orv {
namespace host {
namespace app {

// Each of count items' rank in the order of less(int, int): items that
// neither comes before the other have equal ranks, so that a stable sort by
// ranks keeps them as it finds them, as a stable sort by less would, while
// each of its comparisons compares two numbers. A large count is sorted in
// pieces on the reading threads, merged pairwise on them; less must then be
// safe to call on several threads at once.
template <class Less>
std::vector<int> sortRanks(std::size_t count, const Less &less)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Fewer items take longer on threads than without them.
    constexpr std::size_t leastPiece = 4096;
    const std::size_t pieces =
        std::max<std::size_t>(1, std::min<std::size_t>(readingThreads(), count / leastPiece));
    std::vector<std::size_t> bounds;
    for (std::size_t piece = 0; piece <= pieces; ++piece)
        bounds.push_back(count * piece / pieces);
    const auto at = [&order](std::size_t offset) {
        return order.begin() + static_cast<std::ptrdiff_t>(offset);
    };
    std::vector<std::thread> workers;
    if (pieces == 1)
        std::sort(order.begin(), order.end(), less);
    else
        for (std::size_t piece = 0; piece < pieces; ++piece)
            workers.emplace_back(
                [&, piece] { std::sort(at(bounds[piece]), at(bounds[piece + 1]), less); });
    for (std::thread &worker : workers)
        worker.join();
    while (bounds.size() > 2) {
        workers.clear();
        std::vector<std::size_t> merged;
        for (std::size_t piece = 0; piece + 1 < bounds.size(); piece += 2) {
            merged.push_back(bounds[piece]);
            if (piece + 2 < bounds.size())
                workers.emplace_back([&, piece] {
                    std::inplace_merge(at(bounds[piece]), at(bounds[piece + 1]),
                                       at(bounds[piece + 2]), less);
                });
        }
        merged.push_back(count);
        for (std::thread &worker : workers)
            worker.join();
        bounds = std::move(merged);
    }
    std::vector<int> ranks(count);
    int rank = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && less(order[i - 1], order[i]))
            rank = static_cast<int>(i);
        ranks[static_cast<std::size_t>(order[i])] = rank;
    }
    return ranks;
}

} // namespace app
} // namespace host
} // namespace orv
