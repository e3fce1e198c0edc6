// An icon's bake key holds its framing rule, so a pack kept from before a change of the rule draws its icons again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "baker/assets.h"
#include "baker/icon_frame.h"
#include "source_tree.h"

namespace {

namespace fs = std::filesystem;

TEST(IconKey, AChangedFramingRuleGivesTheIconANewKey) {
    const std::string whole = "<circle cx='0' cy='-200' r='100' fill='#fff'/>";
    const auto kept = bake::unit_icon("Img/Battle/CHAR/A/A_icon.png", whole, 150.0);
    EXPECT_EQ(bake::unit_icon("Img/Battle/CHAR/A/A_icon.png", whole, 150.0).key, kept.key);
    // The same recipes with the room above the figure's top changed.
    const std::string original = bake::art_dir();
    const std::string art = std::string(VIRELLE_BUILD_DIR) + "/icon_key_art";
    fs::remove_all(art);
    fs::create_directories(art);
    fs::copy(original + "/baker", art + "/baker", fs::copy_options::recursive);
    std::string rule = test_support::read_whole(art + "/baker/icon_frame.cpp");
    const std::string room = "kIconRoom = 8";
    const auto at = rule.find(room);
    ASSERT_NE(at, std::string::npos);
    rule.replace(at, room.size(), "kIconRoom = 5");
    std::ofstream(art + "/baker/icon_frame.cpp", std::ios::binary | std::ios::trunc) << rule;
    bake::set_art_dir(art);
    const auto changed = bake::unit_icon("Img/Battle/CHAR/A/A_icon.png", whole, 150.0);
    bake::set_art_dir(original);
    fs::remove_all(art);
    EXPECT_NE(changed.key, kept.key);
}

}  // namespace
