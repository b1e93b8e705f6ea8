#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Line breaks of a text that wraps inside a width, found on the whole text so that a text
// typed out character by character keeps every word on the line it will end on. Lines break
// after a run of spaces (or at a newline); a word wider than the whole width is cut where it
// no longer fits. `width` measures a piece of the text in the same units as `maxWidth`.
struct TextWrap {
    using Measure = std::function<float(std::string_view)>;

    // Byte offsets where each line after the first starts.
    static std::vector<size_t> LineStarts(std::string_view text, float maxWidth,
                                          const Measure& width);

    // The first `shownBytes` bytes of `text` laid out on those lines: a newline at each line
    // start, the spaces that end a line dropped.
    static std::string Reveal(std::string_view text, const std::vector<size_t>& lineStarts,
                              size_t shownBytes);

    // Bytes of the first `characters` characters of UTF-8 text (a sequence counts as one).
    static size_t BytesOfCharacters(std::string_view text, size_t characters);
};

}  // namespace Engine
