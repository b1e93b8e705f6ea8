#pragma once
#include <string>
#include <vector>

namespace Engine {

// Faults in scene data met while building objects (an unknown component type, an unreadable
// prefab, a reference path that leads nowhere) are error lines in the log. While a collector is
// alive they are gathered into it instead, so the data check can report them against the file
// being checked.
class SceneProblems {
public:
    SceneProblems();
    ~SceneProblems();
    SceneProblems(const SceneProblems&) = delete;
    SceneProblems& operator=(const SceneProblems&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Take();

    static void Report(const std::string& line);

private:
    SceneProblems* previous_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace Engine
