/*
 * Opens a path, judges the open descriptor, then reads it into a string that is returned only when
 * it fits the caller's limit. Each failure leaves through Refuse, so a refused result carries a
 * status and an error line but no bytes. The size from fstat only sets the first buffer; the read
 * loop runs to the end of the file and counts for itself.
 */
#include "platform/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

BoundedRead Refuse(BoundedRead::Status status, std::string error) {
    BoundedRead r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

std::string TooBigLine(const std::string& path, unsigned long long size, size_t maxBytes) {
    return "'" + path + "' is " + std::to_string(size) + " bytes, over the limit of " +
           std::to_string(maxBytes) + "; not read";
}

}  // namespace

BoundedRead BoundedRead::File(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        return Refuse(err == ENOENT ? Status::Missing : Status::Failed,
                      "Cannot open '" + path + "': " + std::strerror(err));
    }
    // Closes the descriptor on every return below. The returned error text is built before this
    // destructor runs, so errno still belongs to the failed call.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Examining the descriptor instead of the path means the file judged here is the same one that
    // is read below.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Refuse(Status::Failed, "Cannot examine '" + path + "': " + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Refuse(Status::NotRegular,
                      "'" + path + "' is " + KindOf(st.st_mode) + ", not a regular file; not read");
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Refuse(Status::TooBig,
                      TooBigLine(path, static_cast<unsigned long long>(st.st_size), maxBytes));

    BoundedRead r;
    r.bytes.resize(static_cast<size_t>(st.st_size));
    size_t have = 0;
    // The file may grow while it is read: read one byte past the limit at most, to tell.
    for (;;) {
        // With a limit of 1000 and a 100-byte file, the full buffer grows to min(1001, 16534) and
        // the next read returns 0, which is the end. Had 1001 bytes arrived, the check would
        // refuse them.
        if (have == r.bytes.size()) {
            if (have > maxBytes) {
                return Refuse(Status::TooBig, TooBigLine(path, have, maxBytes));
            }
            r.bytes.resize(std::min(maxBytes + 1, have + 16384 + have / 2));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + have, r.bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return Refuse(Status::Failed, "Cannot read '" + path + "': " + std::strerror(errno));
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes) return Refuse(Status::TooBig, TooBigLine(path, have, maxBytes));
    r.bytes.resize(have);
    r.status = Status::Ok;
    return r;
}

}  // namespace Engine
