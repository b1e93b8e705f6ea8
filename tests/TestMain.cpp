// The test programs' main: before any test runs, the player's folders (HOME and the XDG config
// and data folders) point into a private temp folder, so no test can read or write the real
// settings, preferences or saves, whatever its fixture forgets. The folder goes at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string MakeTestHome() {
    char pattern[] = "/tmp/wardly-test-home-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("wardly_tests: no temp folder for the test home");
        std::exit(1);
    }
    const std::string home = pattern;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    return home;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string home = MakeTestHome();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return result;
}
