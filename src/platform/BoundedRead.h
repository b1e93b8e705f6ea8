#pragma once
#include <cstddef>
#include <string>

namespace Engine {

// The one way the game reads a file it did not write itself in this run (a save, a cloud copy,
// settings, preferences, designer data): the size is checked before anything is read, never more
// than the limit is read, and only a regular file (or a link to one) is read at all. A FIFO, a
// device or a link to one is refused at once instead of blocking the game or feeding it bytes
// without end.
struct BoundedRead {
    enum class Status {
        Ok,
        Missing,     // no such file (or a dangling link)
        NotRegular,  // a folder, FIFO, device or socket
        TooBig,      // more bytes than the limit
        Failed,      // could not be opened or read
    };
    Status status = Status::Failed;
    std::string bytes;  // the whole file when Ok, empty otherwise
    std::string error;  // one line saying why, naming the file, when not Ok

    bool ok() const { return status == Status::Ok; }

    static BoundedRead File(const std::string& path, size_t maxBytes);
};

}  // namespace Engine
