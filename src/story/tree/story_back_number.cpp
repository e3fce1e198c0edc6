// The back-number branch: two story arcs of seven stage groups, five chapters each, fought in order and framed by
// talk scripts. Chapter 05 of each group is the boss chapter with a title and theme of its own.
#include <array>

#include "base/text_format.h"
#include "story/tree/story_tree.h"

namespace STORY_DAT {

namespace {

using BGM_control::BGM_KND;

constexpr const char* QZ_PATH = "Root/BACK_NUMBER/QZ";

struct Group {
    const char* segment;        // STAGE_01 .. STAGE_EX
    const char* talk_number;    // in the talk script names: 01 .. 06, 07 for the EX group
    const char* heading;        // first title line
    const char* words;          // Japanese part of the second title line; chapters 01-04 are titled with it
    const char* words_english;  // English part of the second title line
    BGM_KND music;              // entry 0 of every chapter
    BGM_KND boss_theme;         // entry 1 of chapter 05
    const char* boss_title;
};

struct Arc {
    const char* segment;
    const char* title;
    std::array<Group, 7> groups;
};

// Both arcs share their titles except STAGE_03's boss chapter, its theme and the EX group's music.
Arc arc(const char* segment, const char* title, bool second) {
    return {segment,
            title,
            {{
                {"STAGE_01", "01", "<size=40>STAGE 01</size>", "次元洞窟", "D-Cavern", BGM_KND::QZ_STAGE_01,
                 BGM_KND::QZ_KUROHEBI, "<size=50>メラニンインブラック</size>\n<size=30>Colt Snake</size>"},
                {"STAGE_02", "02", "<size=40>STAGE 02</size>", "時空の渦", "Emancipation of Time", BGM_KND::QZ_STAGE_02,
                 BGM_KND::QZ_AOJI, "<size=50>攪拌する剛体金剛</size>\n<size=30>Let's Joke!</size>"},
                {"STAGE_03", "03", "<size=40>STAGE 03</size>", "介入者と収穫者", "Curious encounter",
                 BGM_KND::QZ_STAGE_03, second ? BGM_KND::QZ_YABUSAME : BGM_KND::QZ_TSUBAKURA,
                 second ? "<size=50>時空を越える翼</size>\n<size=30>M theory</size>"
                        : "<size=50>インディスワールド</size>\n<size=30>Monochrome eye</size>"},
                {"STAGE_04", "04", "<size=40>STAGE 04</size>", "上下する存在", "Air Master!", BGM_KND::QZ_STAGE_04,
                 BGM_KND::QZ_HOOAKA, "<size=50>エア・マスター！</size>\n<size=30>Soul Dualism</size>"},
                {"STAGE_05", "05", "<size=50>STAGE 05</size>", "陽を娩む塔餤らう塔", "Creation and Destruction",
                 BGM_KND::QZ_STAGE_05, BGM_KND::QZ_KUROJI, "エンドオブヒストリー"},
                {"STAGE_06", "06", "<size=40>STAGE FINAL</size>", "影を放つ暘烏", "And the opponent dies",
                 BGM_KND::QZ_STAGE_06, BGM_KND::QZ_CLAUSE,
                 "<size=50>エンパイアパワー</size>\n<size=30>Eternal Force</size>"},
                {"STAGE_EX", "07", "<size=40>EX STAGE</size>", "刻の果て", "To the End of Time...",
                 second ? BGM_KND::QZ_STAGE_EX_02 : BGM_KND::QZ_STAGE_EX_01, BGM_KND::QZ_TSURUBAMI,
                 "<size=50>永劫舞踏機関</size>\n<size=30>Shall We Dance!!</size>"},
            }}};
}

// Which chapters have a talk before (S) and after (E) the battle.
bool talk_before(bool second, int group, int chapter) {
    const bool ex = group == 6;
    if (!second || ex) return true;
    return chapter == 1 || chapter == 5;
}
bool talk_after(int group, int chapter) {
    return chapter == 5 && group != 5;  // the final group ends without a closing talk
}

std::shared_ptr<Story_tree_dat_T> add(const std::string& path, std::string name, STAGE_DAT::STAGE_KND stage,
                                      const std::string& parent) {
    auto node = std::make_shared<Story_tree_dat_T>(std::move(name), stage);
    node->Parent_path = parent;
    Story_tree().insert_or_assign(path, node);
    return node;
}

}  // namespace

void Set_STORY_QZ() {
    const std::array<Arc, 2> arcs = {arc("YABUSAME", "【鳳聯 藪雨】編", false),
                                     arc("TSUBAKURA", "【燕楽 玄鳥】編", true)};

    auto top = add(QZ_PATH, "翠環 霞巡譚", STAGE_DAT::STAGE_KND::None, "Root/BACK_NUMBER");
    top->Chiled_name = {"YABUSAME", "TSUBAKURA"};
    top->app_flag = true;

    for (int a = 0; a < 2; ++a) {
        const Arc& current = arcs[static_cast<std::size_t>(a)];
        const std::string arc_path = std::string(QZ_PATH) + "/" + current.segment;
        auto arc_node = add(arc_path, current.title, STAGE_DAT::STAGE_KND::None, QZ_PATH);
        for (const auto& group : current.groups) arc_node->Chiled_name.push_back(group.segment);
        arc_node->app_flag = a == 0;
        if (a == 1) arc_node->app_stage_path = {std::string(QZ_PATH) + "/" + arcs[0].segment};

        for (int g = 0; g < 7; ++g) {
            const Group& group = current.groups[static_cast<std::size_t>(g)];
            const std::string group_path = arc_path + "/" + group.segment;
            auto group_node =
                add(group_path,
                    std::string(group.heading) + "\n<size=30>[" + group.words + " " + group.words_english + "]</size>",
                    STAGE_DAT::STAGE_KND::None, arc_path);
            group_node->Chiled_name = {"CHAPTER_01", "CHAPTER_02", "CHAPTER_03", "CHAPTER_04", "CHAPTER_05"};
            group_node->app_flag = g == 0;
            if (g > 0)
                group_node->app_stage_path = {arc_path + "/" + current.groups[static_cast<std::size_t>(g - 1)].segment};

            for (int c = 1; c <= 5; ++c) {
                const std::string chapter = base::cformat("CHAPTER_{0:00}", c);
                const auto stage = static_cast<STAGE_DAT::STAGE_KND>(4 + 35 * a + 5 * g + (c - 1));
                const std::string title =
                    c == 5 ? std::string(group.boss_title) : base::cformat("{0}:{1:00}", group.words, c);
                auto leaf = add(base::cformat("{0}/{1}", group_path, chapter), title, stage, group_path);
                leaf->app_flag = c == 1;
                if (c > 1) leaf->app_stage_path = {group_path + "/" + base::cformat("CHAPTER_{0:00}", c - 1)};
                leaf->bgm_knd = {group.music};
                if (c == 5) leaf->bgm_knd.push_back(group.boss_theme);
                const std::string script = base::cformat("QZ/QZ_{0}_{1}_{2:00}", current.segment, group.talk_number, c);
                if (talk_before(a == 1, g, c)) leaf->talk_path_S = script + "_S";
                if (talk_after(g, c)) leaf->talk_path_E = script + "_E";
            }
        }
    }
}

}  // namespace STORY_DAT
