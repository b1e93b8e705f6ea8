#pragma once
#include <cstdio>
#include <string_view>

namespace Base {

// Where the lowest layer reports a recoverable error (a division by zero, a bad power). The
// engine's log installs itself here; until then the line goes to standard error.
using ErrorReporter = void (*)(std::string_view text);

inline ErrorReporter& ErrorReporterSlot() {
    static ErrorReporter reporter = nullptr;
    return reporter;
}
inline void SetErrorReporter(ErrorReporter reporter) { ErrorReporterSlot() = reporter; }
inline void ReportError(std::string_view text) {
    if (ErrorReporter r = ErrorReporterSlot()) {
        r(text);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace Base
