// The playtest scripts take their pictures into the shot folder, which ctest gives each build of its own, so that a
// run leaves no picture in the system's temporary folder nor anywhere outside the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "source_tree.h"

TEST(ScriptShots, EveryShotLandsInTheShotFolder) {
    const std::filesystem::path tests = std::filesystem::path(test_support::source_dir()) / "tests";
    int shots = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
        if (entry.path().extension() != ".play") continue;
        std::istringstream lines(test_support::read_whole(entry.path().string()));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            std::istringstream words(line);
            std::string command, path;
            if (!(words >> command >> path) || command != "shot") continue;
            ++shots;
            if (path.size() >= 2 && path.front() == '"') path = path.substr(1, path.size() - 2);
            const std::filesystem::path p(path);
            EXPECT_TRUE(p.is_relative() && p.lexically_normal().begin()->string() != "..")
                << entry.path().lexically_relative(tests).string() << " line " << n << ": shot " << path;
        }
    }
    EXPECT_GT(shots, 100);  // the scripts were found
}
