/*
 * Logs the failures of LoadJson; TryLoadJson returns its message instead.
 */
#include "data/JsonReader.h"

#include "platform/Log.h"

namespace Arch::Json {

void JsonReader::LogError(const std::string& message) {
    Engine::Log::Error("Error message: " + message);
}

}  // namespace Arch::Json
