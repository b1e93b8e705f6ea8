#pragma once
#include <string>
#include <vector>

namespace Management::Scriptable {

// Where the designer-data loaders report authoring errors: the debug log while the game runs,
// or a list when the data check collects them to print.
class DataProblems {
  public:
    DataProblems() = default;  // each problem becomes an error line of the debug log
    explicit DataProblems(std::vector<std::string>& collected) : list(&collected) {}

    void Report(const std::string& line) const;

  private:
    std::vector<std::string>* list = nullptr;
};

}  // namespace Management::Scriptable
