/*
 * Works in byte offsets into UTF-8 text and keeps no state between calls. LineStarts fills lines
 * greedily over the full text, BytesOfCharacters turns a character count into a byte count, and
 * Reveal combines the two into the visible part. The offsets given to Reveal must therefore come
 * from the same text.
 */
#include "platform/TextWrap.h"

namespace Engine {

namespace {
// Judged by the lead byte alone. A stray continuation byte counts as 1, so a loop stepping by this
// still advances.
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}
}  // namespace

std::vector<size_t> TextWrap::LineStarts(std::string_view text, float maxWidth,
                                         const Measure& width) {
    std::vector<size_t> starts;
    const size_t n = text.size();
    size_t line = 0;
    while (line < n) {
        // Whole words from `line` while they fit; the next line starts at the first that does not.
        size_t next = n;
        bool anyFits = false;
        size_t at = line;
        for (;;) {
            size_t wordEnd = at;
            while (wordEnd < n && text[wordEnd] != ' ' && text[wordEnd] != '\n') ++wordEnd;
            // Measured from the line's start, so spaces between words count but those after the
            // last word do not. At one unit per byte and maxWidth 5, "ab cd ef" fits up to "ab cd"
            // and breaks at 6.
            if (width(text.substr(line, wordEnd - line)) > maxWidth) {
                if (anyFits) {
                    next = at;
                    break;
                }
                // A word wider than a line: as many of its characters as fit, at least one.
                size_t end = at + SequenceLength(static_cast<unsigned char>(text[at]));
                while (end < wordEnd) {
                    const size_t more = end + SequenceLength(static_cast<unsigned char>(text[end]));
                    if (width(text.substr(line, more - line)) > maxWidth) break;
                    end = more;
                }
                next = end;
                break;
            }
            anyFits = true;
            at = wordEnd;
            while (at < n && text[at] == ' ') ++at;
            if (at >= n) return starts;  // the rest fits
            if (text[at] == '\n') {
                next = at + 1;
                break;
            }
        }
        // A newline that ends the text starts no further line.
        if (next >= n) break;
        starts.push_back(next);
        line = next;
    }
    return starts;
}

std::string TextWrap::Reveal(std::string_view text, const std::vector<size_t>& lineStarts,
                             size_t shownBytes) {
    if (shownBytes > text.size()) shownBytes = text.size();
    std::string out;
    out.reserve(shownBytes + lineStarts.size());
    size_t from = 0;
    for (size_t start : lineStarts) {
        if (start > shownBytes) break;
        // The line before ends where its trailing spaces (or its newline) begin.
        size_t end = start;
        while (end > from && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
        // The trim stopped at `from`, so a blank line still gets its own newline.
        out.append(text.substr(from, end - from));
        out.push_back('\n');
        from = start;
    }
    if (from < shownBytes) out.append(text.substr(from, shownBytes - from));
    return out;
}

size_t TextWrap::BytesOfCharacters(std::string_view text, size_t characters) {
    size_t at = 0;
    for (size_t n = 0; n < characters && at < text.size(); ++n)
        at += SequenceLength(static_cast<unsigned char>(text[at]));
    // A sequence cut short by the end of the text steps past it.
    return at < text.size() ? at : text.size();
}

}  // namespace Engine
