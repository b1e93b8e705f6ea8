#include "platform/TarArchive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

// width - 1 octal digits (the low ones, zero-filled) and a terminating NUL.
void Octal(char* field, size_t width, uint64_t value) {
    field[width - 1] = '\0';
    for (size_t i = width - 1; i-- > 0;) {
        field[i] = static_cast<char>('0' + (value & 7));
        value >>= 3;
    }
}

}  // namespace

void TarArchive::Add(std::string_view name, std::string_view bytes, int64_t unixSeconds) {
    char h[512];
    std::memset(h, 0, sizeof h);
    std::string_view prefix, rest = name;
    if (name.size() > 100) {
        // Split at a '/' so the last part fits the name field and the rest the prefix field.
        size_t cut = name.rfind('/', 155);
        while (cut != std::string_view::npos && name.size() - cut - 1 > 100)
            cut = cut == 0 ? std::string_view::npos : name.rfind('/', cut - 1);
        if (cut != std::string_view::npos) {
            prefix = name.substr(0, cut);
            rest = name.substr(cut + 1);
        } else {
            rest = name.substr(name.size() - 100);
        }
    }
    if (!rest.empty()) std::memcpy(h, rest.data(), std::min<size_t>(rest.size(), 100));
    Octal(h + 100, 8, 0644);
    Octal(h + 108, 8, 0);
    Octal(h + 116, 8, 0);
    Octal(h + 124, 12, bytes.size());
    Octal(h + 136, 12, static_cast<uint64_t>(std::max<int64_t>(0, unixSeconds)));
    h[156] = '0';
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    std::memcpy(h + 265, "wardly", 6);
    std::memcpy(h + 297, "wardly", 6);
    if (!prefix.empty()) std::memcpy(h + 345, prefix.data(), std::min<size_t>(prefix.size(), 155));
    // The checksum is summed with its own field as spaces.
    std::memset(h + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : h) sum += c;
    Octal(h + 148, 7, sum);
    h[155] = ' ';
    body.append(h, sizeof h);
    body.append(bytes);
    body.append((512 - bytes.size() % 512) % 512, '\0');
    ++files;
}

std::string TarArchive::Finish() const {
    std::string out = body;
    out.append(1024, '\0');
    return out;
}

}  // namespace Engine
