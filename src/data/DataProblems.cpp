/*
 * Routes each authoring problem to the collecting list when there is one, otherwise to the error
 * log.
 */
#include "data/DataProblems.h"

#include "platform/Log.h"

namespace Management::Scriptable {

void DataProblems::Report(const std::string& line) const {
    if (list) {
        list->push_back(line);
        return;
    }
    Engine::Log::Error(line);
}

}  // namespace Management::Scriptable
