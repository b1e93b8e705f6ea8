// The save decoder: whatever bytes a save file or a cloud copy holds, decoding never crashes,
// and anything it accepts writes back and reads again to the same document.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "persistence/MasterLoader.h"
#include "persistence/SaveSerializer.h"

using Management::SaveLoad::MasterLoader;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Arch::Save::ShowDocument(text, nullptr);
    auto decoded = Arch::Save::Decode<MasterLoader>(text);
    if (decoded.status == Arch::Save::DecodeStatus::Ok) {
        if (!decoded.value) Fuzz::Violated("an accepted save gave no game");
        const std::string written = Arch::Save::SerializeToText(*decoded.value);
        auto again = Arch::Save::Decode<MasterLoader>(written);
        if (again.status != Arch::Save::DecodeStatus::Ok) Fuzz::Violated("a save did not read back");
        if (Arch::Save::SerializeToText(*again.value) != written)
            Fuzz::Violated("a save changed on its way through the store");
    }
    return 0;
}
