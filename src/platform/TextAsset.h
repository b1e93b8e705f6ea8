#pragma once
#include <string>

namespace Engine {

// A designer text asset: a text file under the assets folder, referenced by a data asset.
// `name` is the path it was read from, relative to the assets' data folder; an asset that was
// never assigned (or whose file could not be read) has no name.
struct TextAsset {
    std::string name;
    std::string text;

    bool IsSet() const { return !name.empty(); }
};

}  // namespace Engine
