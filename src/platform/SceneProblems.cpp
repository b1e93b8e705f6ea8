/*
 * Sends problem lines to the innermost live collector, or to the log when there is none.
 */
#include "platform/SceneProblems.h"

#include "platform/Log.h"

namespace Engine {
namespace {
SceneProblems*& Current() {
    static SceneProblems* current = nullptr;
    return current;
}
}  // namespace

SceneProblems::SceneProblems() : previous_(Current()) { Current() = this; }

// Collectors must end in reverse order of creation, or a later one would be unlinked too early.
SceneProblems::~SceneProblems() { Current() = previous_; }

std::vector<std::string> SceneProblems::Take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

void SceneProblems::Report(const std::string& line) {
    if (SceneProblems* c = Current())
        c->lines_.push_back(line);
    else
        Log::Error(line);
}

}  // namespace Engine
