/*
 * Replaces a file by way of a synced neighbour and reads a file back whole, using plain POSIX
 * calls and returning false on failure.
 */
#include "DurableWrite.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

bool durableWrite(const std::string &path, const char *data, std::size_t size)
{
    const std::string beside = path + ".new";
    const int descriptor = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0)
        return false;
    bool written = true;
    for (std::size_t done = 0; written && done < size;) {
        const ssize_t count = ::write(descriptor, data + done, size - done);
        // A write may take fewer bytes than asked, so the loop goes on from done; zero or an error
        // ends it as a failure.
        written = count > 0;
        if (written)
            done += std::size_t(count);
    }
    const bool synced = written && ::fdatasync(descriptor) == 0;
    // The descriptor is closed whatever happened before, but the rename needs write, sync and
    // close to have worked, so until then the target keeps its old content.
    return ::close(descriptor) == 0 && synced && std::rename(beside.c_str(), path.c_str()) == 0;
}

bool readWhole(const std::string &path, std::string &bytes)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    struct stat status;
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    // The size is fixed here; if the file shrinks while being read, the result is false.
    bytes.resize(std::size_t(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(descriptor, &bytes[done], bytes.size() - done);
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    ::close(descriptor);
    return done == bytes.size();
}

} // namespace bench
