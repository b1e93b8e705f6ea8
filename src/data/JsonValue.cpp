/*
 * Implements the strict scalar readers and the error they throw. A reader throws with an empty
 * path because it doesn't know its own key; ReadField and the vector reader catch the error and
 * add their key or index through Inside, so the path grows from the inside out.
 */
#include "data/JsonValue.h"

namespace Arch::Json {
namespace {

std::string Describe(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : path + ": " + problem;
}

}  // namespace

ReadError::ReadError(std::string path_, std::string problem_)
    : std::runtime_error(Describe(path_, problem_)),
      path(std::move(path_)),
      problem(std::move(problem_)) {}

// "level" inside "[2]" becomes "[2].level", and that inside "upgradable_contents" becomes
// "upgradable_contents[2].level": a dot goes before a key but not before an index.
ReadError ReadError::Inside(const std::string& outer) const {
    if (path.empty()) return ReadError(outer, problem);
    const bool index = path.front() == '[';
    return ReadError(outer + (index ? "" : ".") + path, problem);
}

void ThrowWrongType(const nlohmann::json& j, const char* expected) {
    std::string found = j.type_name();
    // Numbers also show their value, since 2.5 refused as an integer would otherwise read only
    // "found number".
    if (j.is_number()) found += " " + j.dump();
    throw ReadError("", std::string("expected ") + expected + ", found " + found);
}

void ThrowOutOfRange(const std::string& value, const std::string& target) {
    throw ReadError("", value + " does not fit " + target);
}

std::string IntegerName(int bits, bool isSigned) {
    return std::string("a ") + std::to_string(bits) + "-bit " + (isSigned ? "signed" : "unsigned") +
           " integer";
}

void ReadValue(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) ThrowWrongType(j, "a boolean");
    out = j.get<bool>();
}

void ReadValue(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) ThrowWrongType(j, "a string");
    out = j.get<std::string>();
}

void ReadValue(const nlohmann::json& j, double& out) {
    if (!j.is_number()) ThrowWrongType(j, "a number");
    out = j.get<double>();
}

void ReadValue(const nlohmann::json& j, float& out) {
    if (!j.is_number()) ThrowWrongType(j, "a number");
    const double d = j.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined; 1e39
    // is refused here. Lost precision is accepted.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        ThrowOutOfRange(j.dump(), "a float");
    out = static_cast<float>(d);
}

}  // namespace Arch::Json
