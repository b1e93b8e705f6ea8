// The session record reader: any bytes give a record or a clear reason, never a crash; a record
// that reads shows as JSON lines, with every answer's fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/SessionRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace R = Engine::Record;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto s = R::Parse(bytes, &error);
    if (!s) {
        if (error.empty()) Fuzz::Violated("a refused record without a reason");
        return 0;
    }
    if (s->formatVersion != R::kFormatVersion) Fuzz::Violated("a record of another version was read");
    std::string lines;
    R::ShowLines(*s, lines);
    if (lines.empty() || lines.back() != '\n') Fuzz::Violated("the JSON lines do not end a line");
    for (const R::OpEntry& e : s->ops) {
        if (e.op == R::Op::Answer) (void)R::Payload::Show(e.answer.payload);
        if (e.op == R::Op::Pull && e.pull.kind == R::PullKind::Sync) (void)R::Payload::Show(e.pull.payload);
        if (e.op == R::Op::Step && (e.frameMicros < 0 || e.frameMicros > 60'000'000))
            Fuzz::Violated("a frame length out of range was read");
    }
    return 0;
}
