#pragma once

// Writing bytes as every save must before it says "saved", and nothing more:
// into a file beside the target, synced to disk, renamed over the target.
// The floor of any durable save of the same bytes.

#include <cstddef>
#include <string>

namespace bench {

bool durableWrite(const std::string &path, const char *data, std::size_t size);

// The whole file into bytes, with read(2).
bool readWhole(const std::string &path, std::string &bytes);

} // namespace bench
