#pragma once
#include <string>

namespace Engine {

// One game per data folder: a second game on the same folder would write the same saves. The
// lock is an advisory lock on "<folder>/wardly.lock", held for the life of the object and
// released by the system when the process ends however it ends, so a crashed game never leaves
// the folder locked. The file holds the holder's process id for the message of the refused one.
class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False with the reason in `error` when another process (or another lock object) holds the
    // folder, or the lock file cannot be made.
    bool Acquire(const std::string& folder, std::string* error);
    void Release();
    bool Held() const { return fd >= 0; }

    static std::string LockPath(const std::string& folder) { return folder + "/wardly.lock"; }

  private:
    int fd = -1;
};

}  // namespace Engine
