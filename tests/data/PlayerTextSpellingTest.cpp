// Every text of the designer data and scenes that the player reads spells a word one way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(PlayerTextSpelling, EachWordIsSpelledOneWayAcrossTheData) {
    struct Case {
        const char* wrong;       // a spelling the player must not meet
        const char* identifier;  // code names that contain it and are never shown
    };
    const Case cases[] = {
        {"Gynecolog", "GynecologyDepartment|GYNECOLOGY_RnD|gynecologyRnD"},
    };
    int files = 0;
    for (const char* folder : {"data", "scenes", "prefabs"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(WARDLY_SOURCE_ASSETS) / folder)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            ++files;
            const std::string text = ReadAll(e.path());
            for (const Case& c : cases) {
                const std::string shown = std::regex_replace(text, std::regex(c.identifier), "");
                EXPECT_EQ(shown.find(c.wrong), std::string::npos)
                    << e.path() << " spells \"" << c.wrong << "\"";
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
