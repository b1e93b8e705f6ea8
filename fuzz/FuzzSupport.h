#pragma once
// Shared by the fuzz targets: a private copy of the shipped assets that a target may overwrite
// one file of per input, and a quiet log.
#include <cstdint>
#include <cstdlib>
#include <stdlib.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Fuzz {

// The shipped assets folder (WARDLY_SOURCE_ASSETS unless WARDLY_ASSETS says otherwise).
inline std::string ShippedAssets() {
    const char* env = std::getenv("WARDLY_ASSETS");
    return env && *env ? env : WARDLY_SOURCE_ASSETS;
}

// A fresh copy of the assets in a private temp folder, made once per process.
inline const std::string& AssetsCopy() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/wardly-fuzz-XXXXXX";
        std::string root = ::mkdtemp(pattern) ? pattern : "/tmp/wardly-fuzz";
        std::filesystem::copy(ShippedAssets(), root + "/assets",
                              std::filesystem::copy_options::recursive);
        Engine::Paths::SetDataDir(root + "/data");
        Engine::Paths::SetConfigDir(root + "/config");
        Engine::Paths::SetAssetsDir(root + "/assets");
        return root + "/assets";
    }();
    return dir;
}

// Every *.json below `folder` of the assets copy, relative to the copy, sorted, so a selector
// byte names the same file in every run.
inline std::vector<std::string> JsonFilesUnder(const std::string& folder) {
    std::vector<std::string> out;
    const std::string base = AssetsCopy();
    for (const auto& e : std::filesystem::recursive_directory_iterator(base + "/" + folder))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(std::filesystem::relative(e.path(), base).string());
    std::sort(out.begin(), out.end());
    return out;
}

// Replaces one file of the assets copy for the life of the object.
class SwappedFile {
  public:
    SwappedFile(const std::string& relative, std::string_view bytes)
        : path(AssetsCopy() + "/" + relative) {
        std::string error;
        original = Engine::AtomicFile::Read(path, Engine::JsonLimits::Save().maxBytes, &error).value_or("");
        Put(bytes);
    }
    ~SwappedFile() { Put(original); }
    SwappedFile(const SwappedFile&) = delete;
    SwappedFile& operator=(const SwappedFile&) = delete;

  private:
    // Plain writes: a private temp copy needs no crash safety, and a sync per input is slow.
    void Put(std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string path;
    std::string original;
};

inline void QuietLog() {
    Engine::Log::SetQuiet(true);
    // Error lines are part of the expected behaviour on hostile input; keep them off the
    // fuzzer's output.
    Engine::Log::SetFile("/dev/null");
}

// Stops the run as a crash: the fuzzer keeps the input that got here.
[[noreturn]] inline void Violated(const char* what) {
    std::fprintf(stderr, "fuzz invariant violated: %s\n", what);
    std::abort();
}

}  // namespace Fuzz
