#pragma once

#include "host/app/core/project/ProjectJson.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

// How a long list of variables is read on several threads: cut into blocks
// where a variable probably starts, the blocks read by a reader on each thread,
// the blocks joined in order. The defaults are the program's; tests lower
// the sizes to cut small files.
struct BlockReading {
    // A list of fewer bytes is read on the calling thread alone.
    std::size_t smallestList = std::size_t(2) << 20;
    // No block is cut shorter than this many bytes.
    std::size_t smallestBlock = std::size_t(256) << 10;
    // Blocks for each thread, so that one slow block does not hold the others up.
    std::size_t blocksPerThread = 4;
    // 0: readingThreads().
    unsigned threads = 0;
};

// What a read did with its list of variables.
struct BlockReport {
    // Where the blocks after the first began (at a variable's "{", if the
    // guess was right), in the file's order.
    std::vector<std::size_t> cuts;
    // Whether the project holds what the blocks read; false when the list
    // was read in one piece (a short list, a cut that was no variable's
    // start, a fault anywhere, a name given twice).
    bool joined = false;
};

// readKept with the block reading given, telling what it did in report
// (when not null). The project, the error and the source are those of the
// read in one piece, whatever the blocks.
[[nodiscard]] bool readKept(std::shared_ptr<const char> text, std::size_t size, Project &project,
                            ReadError &error, const Progress &progress, const BlockReading &blocks,
                            BlockReport *report);

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
