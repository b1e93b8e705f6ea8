#pragma once
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/JsonValue.h"
#include "platform/JsonLimits.h"

namespace Arch::Json {

// The one JSON entry point of the game. Keys are matched exactly, unknown keys are ignored and a
// missing key leaves its field as the record initialises it (zero or empty). Nothing here
// throws: every failure is reported and gives none.
class JsonReader {
  public:
    // Logs "Error message: " + the reader's message on failure.
    template <class T>
    static std::optional<T> LoadJson(std::string_view jsonString) {
        std::string error;
        std::optional<T> value = TryLoadJson<T>(jsonString, error);
        if (!value) LogError(error);
        return value;
    }

    // The same without logging; the reader's message goes to `error`. For tools that report
    // problems themselves (the data check).
    template <class T>
    static std::optional<T> TryLoadJson(std::string_view jsonString, std::string& error) {
        if (auto problem = Engine::JsonShapeProblem(jsonString, Engine::JsonLimits::Assets())) {
            error = *problem;
            return std::nullopt;
        }
        try {
            const nlohmann::json document =
                nlohmann::json::parse(jsonString.data(), jsonString.data() + jsonString.size());
            T value{};
            ReadValue(document, value);
            return value;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown failure while reading JSON";
        }
        return std::nullopt;
    }

  private:
    static void LogError(const std::string& message);
};

}  // namespace Arch::Json
