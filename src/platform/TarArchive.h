#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A POSIX ustar archive, written by the game itself (every tar tool opens it): each file is a
// 512-byte header (name, mode 0644, size and time in octal, checksum) followed by its bytes
// padded to 512, and the archive ends with two empty blocks. Names longer than 100 bytes are
// split into the header's prefix field at a '/', or cut.
class TarArchive {
  public:
    void Add(std::string_view name, std::string_view bytes, int64_t unixSeconds);
    // The whole archive (with its end blocks).
    std::string Finish() const;
    size_t Files() const { return files; }

  private:
    std::string body;
    size_t files = 0;
};

}  // namespace Engine
