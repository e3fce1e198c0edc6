// The story's 64 talk scripts: each follows the authoring rules, plays to its end headless with every picture it
// asks for listed by the scan, keeps its people on the screen and off the text, and finds every picture and track in
// the baked pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/strings.h"
#include "story/talk/talk_test.h"
#include "talk_fixture.h"

using talk::CSV_INDEX;
using talk::TEXT_ANIMATION;

namespace {

// Yields an empty string when the file can't be opened, which the pack check below relies on to
// tell that there is no pack.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rows may stop before the last column; a cell past the end of its row reads as empty instead of
// being out of range.
std::string cell(const std::vector<std::string>& row, CSV_INDEX c) {
    const auto i = static_cast<std::size_t>(c);
    return i < row.size() ? row[i] : std::string();
}

class StoryScripts : public talk_test::TalkWorld {};

}  // namespace

TEST_F(StoryScripts, TheTreeNamesExactlyTheShippedScripts) {
    const auto names = story::story_talk_scripts();
    EXPECT_EQ(names.size(), 64u);
    std::set<std::string> files;
    // The stem drops the extension, which leaves names in the tree's form, such as
    // QZ/QZ_YABUSAME_01_01_S. Directory order is unspecified, hence the comparison as sets.
    for (const auto& e : std::filesystem::directory_iterator(talk_test::source_dir() + "/resources/Talk_dat/QZ"))
        files.insert("QZ/" + e.path().stem().string());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), files);
    EXPECT_EQ(names.front(), "QZ/QZ_YABUSAME_01_01_S");
}

TEST_F(StoryScripts, FollowTheAuthoringRules) {
    std::set<TEXT_ANIMATION> animations;
    int cafe_scripts = 0;
    // Kept across all scripts, so a repeated line is caught in whichever script it turns up again,
    // the same one included.
    std::map<std::string, std::string> first_script_of_line;
    for (const auto& name : story::story_talk_scripts()) {
        SCOPED_TRACE(name);
        const auto rows = talk::read_script(name);
        ASSERT_TRUE(rows);
        const auto script = talk::load_script(*rows);
        EXPECT_GE(script.pages.size(), 4u);
        EXPECT_LE(script.pages.size(), 10u);
        const std::size_t slots = script.cast.size();
        ASSERT_GE(slots, 1u);
        for (auto k : script.cast)
            if (talk::coloured_stand(k)) ++cafe_scripts;

        std::smatch m;
        // The groups are route, stage, chapter and S or E: QZ/QZ_YABUSAME_01_05_S gives 05 as
        // m[3], a boss chapter. The matches point into name, which must stay alive while m is
        // read.
        ASSERT_TRUE(std::regex_match(name, m, std::regex("QZ/QZ_(YABUSAME|TSUBAKURA)_(\\d\\d)_(\\d\\d)_([SE])")));
        const bool boss = m[3] == "05";
        std::vector<int> starts;
        // Row 0 is the cast, so row r of the sheet is page r - 1 of the loaded script.
        for (std::size_t r = 1; r < rows->size(); ++r) {
            const auto& row = rows->at(r);
            SCOPED_TRACE(r);
            // ACTIVE names every slot on every page.
            std::set<int> named;
            const std::string active = cell(row, CSV_INDEX::ACTIVE);
            // A cell such as 0=True@1=False yields slots 0 and 1. The set drops repeats, so naming
            // one slot twice does not make up for leaving another out.
            for (auto e : base::split(active, '@')) named.insert(std::stoi(std::string(base::split(e, '=').at(0))));
            EXPECT_EQ(named.size(), slots);
            const auto& page = script.pages.at(r - 1);
            // Values from 0 up are indexes into the node's bgm_knd, -2 stops the music and -1
            // gives no instruction. Index 1 is the boss theme, so it is accepted in chapter 05
            // only.
            EXPECT_TRUE(page.bgm_num == -2 || page.bgm_num == -1 || page.bgm_num == 0 || (boss && page.bgm_num == 1))
                << page.bgm_num;
            if (page.bgm_num >= 0) starts.push_back(page.bgm_num);
            for (const auto& e : page.Char_dat) animations.insert(e.Anim_knd.begin(), e.Anim_knd.end());
            // A speaker is on stage.
            if (page.talk_char >= 0) {
                const auto& e = page.Char_dat.at(static_cast<std::size_t>(page.talk_char));
                // A page may keep a face from an earlier one with -1, so the face is resolved
                // through the pages before it; 0 would mean a hidden slot.
                EXPECT_GE(talk::resolve_face(script.pages, r - 1, e), 1);
            }
            // No line is copied from another script.
            if (base::utf8_length(page.talk_text) > 8) {
                // emplace leaves an existing entry untouched, so on a repeat the iterator still
                // names the script that had the line first.
                auto [it, fresh] = first_script_of_line.emplace(page.talk_text, name);
                EXPECT_TRUE(fresh) << page.talk_text << " also in " << it->second;
            }
        }
        // Page 1 shows somebody and places every slot.
        EXPECT_FALSE(cell(rows->at(1), CSV_INDEX::STAND_XY).empty());
        EXPECT_FALSE(cell(rows->at(1), CSV_INDEX::FACE_XY).empty());
        // A boss talk that starts the stage music starts the boss theme after it.
        if (boss && m[4] == "S" && !starts.empty()) {
            // Only real starts are in the list: pages with 0, -1 and 1 leave 0 and 1, which
            // passes, while a lone 0 fails.
            EXPECT_EQ(starts.back(), 1);
        }
    }
    for (auto a : base::enum_values<TEXT_ANIMATION>()) {
        if (a != TEXT_ANIMATION::None && a != TEXT_ANIMATION::Num) {
            EXPECT_TRUE(animations.contains(a)) << base::enum_name(a);
        }
    }
    // The counter goes up per matching cast member, not per script, so exactly one member in all
    // the scripts may match.
    EXPECT_EQ(cafe_scripts, 1);
}

TEST_F(StoryScripts, EachPlaysToItsEndOnScreenWithThePicturesItListed) {
    const std::string catalogue = read(talk_test::source_dir() + "/build/pack/catalogue.json");
    const bool have_pack = !catalogue.empty();
    // The quotes are part of the search, so an address can't match as a piece of a longer one.
    auto in_pack = [&](const std::string& address) {
        return catalogue.find("\"" + address + "\"") != std::string::npos;
    };
    for (const auto& a : talk::stage_pictures()) {
        EXPECT_TRUE(!have_pack || in_pack(a)) << a;
    }

    for (const auto& name : story::story_talk_scripts()) {
        SCOPED_TRACE(name);
        warnings.clear();
        const std::string path = story::node_of_script(name);
        ASSERT_FALSE(path.empty());
        // The player takes its music from the current node, so the path has to be set before Play.
        STORY_DAT::Story_now_path = path;
        const auto& node = *STORY_DAT::Story_tree().at(path);
        // Only what the scan lists is in the cache (besides the stage's own marks).
        Load_Asset::Address_Sprite.clear();
        stock_all(talk::stage_pictures());
        const auto pictures = Talk_main::Check_Talk_Resource(name);
        ASSERT_FALSE(pictures.empty());
        stock_all(pictures);
        for (const auto& a : pictures) {
            EXPECT_TRUE(!have_pack || in_pack(a)) << a;
        }

        ASSERT_TRUE(talk->Play(name));
        // A copy, so the page count is still at hand once the talk has ended.
        const auto pages = talk->Talk_dat;
        std::set<int> seen;
        // 7200 passes, 120 seconds at 60 frames a second, keep a talk that never ends from hanging
        // the test.
        for (int f = 0; f < 60 * 120 && talk->Talk_flag; ++f) {
            frame();
            if (!(talk->Talk_flag && !talk->OP_flag && !talk->END_flag)) continue;
            // A page already looked at is only tapped on, every twelfth pass, until the index
            // moves or the ending starts.
            if (!seen.insert(talk->now_talk_index).second) {
                if (f % 12 == 0) talk->Click_talk();
                continue;
            }
            // A page has just been shown: let the stands arrive, then look at the stage.
            frame(12);
            const auto& page = pages.at(static_cast<std::size_t>(talk->now_talk_index));
            if (page.bgm_num >= 0 && have_pack) {
                const auto track = BGM_control::address(node.bgm_knd.at(static_cast<std::size_t>(page.bgm_num)));
                EXPECT_TRUE(in_pack(track)) << track;
            }
            for (const auto& s : talk->Stand_img_obj_list) {
                if (!s.obj->active_self()) continue;
                // Positions are centres, so half the drawn size is added on either side: a 512 x
                // 768 figure at scale 0.7 reaches 179.2 sideways and 268.8 up.
                const glm::vec2 half = s.obj->size * s.obj->scale.x / 2.0f;
                const glm::vec3 p = s.obj->position;
                EXPECT_GE(p.x - half.x, -800.0f) << s.obj->name << " page " << talk->now_talk_index;
                EXPECT_LE(p.x + half.x, 800.0f) << s.obj->name << " page " << talk->now_talk_index;
                // The canvas runs from -450 to 450 in height and the closed bar takes 150 of it,
                // which leaves 300 as its lower edge.
                EXPECT_LE(p.y + half.y, 300.0f) << s.obj->name << " reaches into the top bar";
                EXPECT_GT(p.y + half.y, -180.0f) << s.obj->name << " hides behind the text box";
            }
            for (const auto& fr : talk->Face_Frame_list) {
                if (!fr->object().active_self()) continue;
                // The frame's resting place is used, because a performance such as IN moves the
                // object itself for a while.
                const glm::vec2 c = fr->ini_XY, half = fr->object().size / 2.0f;
                EXPECT_GE(c.x - half.x, -800.0f) << fr->object().name;
                EXPECT_LE(c.x + half.x, 800.0f) << fr->object().name;
                EXPECT_LE(c.y + half.y, 450.0f) << fr->object().name;
                EXPECT_GT(c.y - half.y, -180.0f) << fr->object().name << " covers the text box";
            }
            talk->Click_talk();
        }
        EXPECT_FALSE(talk->Talk_flag) << "still playing";
        EXPECT_EQ(seen.size(), pages.size());
        // The message is built only on failure, so front is never called on an empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
}
