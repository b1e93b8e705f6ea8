/*
 * Takes and drops an exclusive flock on a data folder's lock file. The open descriptor carries the
 * lock and is stored in the object only after flock succeeds, so a refused Acquire leaves the
 * object holding nothing.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    // The folder held before is given up first, even if the new one is then refused.
    Release();
    const std::string path = LockPath(folder);
    const int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (f < 0) {
        if (error) *error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since pread and close may overwrite errno.
        const int err = errno;
        std::string holder;
        char buffer[32] = {};
        const ssize_t n = ::pread(f, buffer, sizeof buffer - 1, 0);
        for (ssize_t i = 0; i < n && buffer[i] >= '0' && buffer[i] <= '9'; ++i) holder += buffer[i];
        ::close(f);
        if (error) {
            if (err == EWOULDBLOCK)
                *error = "another wardly" + (holder.empty() ? "" : " (process " + holder + ")") +
                         " is using the data folder " + folder;
            else
                *error = "cannot lock " + path + ": " + std::strerror(err);
        }
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only under the lock, so a refused caller never wipes the holder's id.
    if (::ftruncate(f, 0) == 0) {
        // The process id is only for the message; a failed write changes nothing else.
        [[maybe_unused]] const ssize_t written = ::pwrite(f, pid.data(), pid.size(), 0);
    }
    fd = f;
    return true;
}

void DataFolderLock::Release() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

}  // namespace Engine
