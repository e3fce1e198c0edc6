// The main story tree: the front menu, events, daily stages and the veterans' battles. The back-number branch is
// built by its own table builder, right after "Root/BACK_NUMBER".
#include "story/tree/story_tree.h"

#include <stdexcept>

#include "base/log.h"

namespace STORY_DAT {

namespace {

using BGM_control::BGM_KND;
using STAGE_DAT::STAGE_KND;

// One row of the build tables. Rows use designated initialisers, so a row names just the fields
// that differ from the defaults here, and must name them in the order they are declared.
struct NodeRow {
    std::string path{};
    std::string name{};
    STAGE_KND stage = STAGE_KND::None;
    std::vector<std::string> children{};
    // Open unless the row says otherwise, the opposite of the node's own default. add_node copies
    // the value over in every case, so the node's default has no effect on rows.
    bool app_flag = true;
    std::vector<std::string> app_stage_path{};
    std::string seal_text{};
    std::vector<BGM_KND> bgm{};  // empty keeps the default
    bool root_level = false;     // no parent
};

// Cuts at the last slash: "Root/EVENT/SPELL" gives "Root/EVENT". A path with no slash comes back
// whole, because rfind gives npos and substr then takes the full string; such a row needs
// root_level, or its node would become its own parent.
std::string parent_of(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

void add_node(const NodeRow& row) {
    auto node = std::make_shared<Story_tree_dat_T>(row.name, row.stage);
    if (!row.root_level) node->Parent_path = parent_of(row.path);
    node->Chiled_name = row.children;
    // Copied only when the row has music of its own. Overwriting with an empty list would take
    // away BATTLE_NORMAL and leave the battle no last entry to start.
    if (!row.bgm.empty()) node->bgm_knd = row.bgm;
    node->app_flag = row.app_flag;
    node->app_stage_path = row.app_stage_path;
    node->Seal_text = row.seal_text;
    // A path that is already in the tree gets the new node in place of the old one, so of two rows
    // with the same path the later one wins.
    Story_tree().insert_or_assign(row.path, std::move(node));
}

// Locked for this build: a node that names only itself and has no stage and no children never opens.
NodeRow sealed(std::string path, std::string name) {
    // The path is copied into both fields and not moved, since it is needed twice.
    return {.path = path,
            .name = std::move(name),
            .app_flag = false,
            .app_stage_path = {path},
            .seal_text = "β版では選択できません"};
}

// The nodes that have to stand before the back-number branch. "QZ" is listed as a child here, but
// neither table has a row for it: that branch comes from Set_STORY_QZ.
std::vector<NodeRow> front_rows() {
    return {
        {.path = "TEST", .name = "テストストーリー", .stage = STAGE_KND::TEST_00, .root_level = true},
        {.path = "Root",
         .name = "記憶の書庫",
         .children = {"MAIN_STORY", "SUB_STORY", "BACK_NUMBER", "EVENT", "DAILY", "REKISEN"},
         .root_level = true},
        {.path = "Root/BACK_NUMBER", .name = "バックナンバー", .children = {"QZ", "TKV", "DWP", "GuLaT"}},
    };
}

// Adding a row does not link it to its parent. A new entry that should appear in a menu also needs
// its last path segment in the parent's children, at the place where it should be shown.
std::vector<NodeRow> rest_rows() {
    return {
        sealed("Root/BACK_NUMBER/TKV", "翠環 月鎖譜"),
        sealed("Root/BACK_NUMBER/DWP", "翠環 風織録"),
        sealed("Root/BACK_NUMBER/GuLaT", "翠環 星槌記"),
        {.path = "Root/REKISEN",
         .name = "歴戦の記憶",
         .children = {"KUROHEBI_01", "AOJI_01", "HAZEWALK_01", "XMAS_01"}},
        {.path = "Root/REKISEN/KUROHEBI_01",
         .name = "つよい烏蛇",
         .stage = STAGE_KND::EX_BATTLE_KUROHEBI,
         .bgm = {BGM_KND::QZ_KUROHEBI}},
        {.path = "Root/REKISEN/AOJI_01",
         .name = "つよいza",
         .stage = STAGE_KND::EX_BATTLE_AOJI,
         .bgm = {BGM_KND::QZ_AOJI}},
        {.path = "Root/REKISEN/HAZEWALK_01", .name = "つよい翠環霞巡譚[プレ]", .stage = STAGE_KND::EX_BATTLE_HAZEWALK},
        {.path = "Root/REKISEN/XMAS_01", .name = "クリスマス戦線", .stage = STAGE_KND::EX_BATTLE_XMAS},
        // Reached only by its path: the parent does not list it.
        {.path = "Root/REKISEN/MELON_01", .name = "めろん", .stage = STAGE_KND::EX_BATTLE_MELON},
        {.path = "Root/EVENT", .name = "イベント", .children = {"SPELL", "SPELL_UPGRADE", "SEASON"}},
        {.path = "Root/EVENT/SPELL",
         .name = "スペルの記憶\n【スペルチップ入手】",
         .children = {"FIRE", "WATER", "THUNDER", "EARTH", "WIND", "SPILIT", "SAINT", "DARK", "NORMAL"}},
        {.path = "Root/EVENT/SPELL/FIRE", .name = "【火炎】の記憶", .stage = STAGE_KND::SPELL_FIRE},
        {.path = "Root/EVENT/SPELL/WATER", .name = "【水氷】の記憶", .stage = STAGE_KND::SPELL_WATER},
        {.path = "Root/EVENT/SPELL/THUNDER", .name = "【電雷】の記憶", .stage = STAGE_KND::SPELL_THUNDER},
        {.path = "Root/EVENT/SPELL/EARTH", .name = "【土金】の記憶", .stage = STAGE_KND::SPELL_EARTH},
        {.path = "Root/EVENT/SPELL/WIND", .name = "【風爆】の記憶", .stage = STAGE_KND::SPELL_WIND},
        {.path = "Root/EVENT/SPELL/SPILIT", .name = "【霊幻】の記憶", .stage = STAGE_KND::SPELL_SPIRIT},
        {.path = "Root/EVENT/SPELL/SAINT", .name = "【光聖】の記憶", .stage = STAGE_KND::SPELL_SAINT},
        {.path = "Root/EVENT/SPELL/DARK", .name = "【闇冥】の記憶", .stage = STAGE_KND::SPELL_DARK},
        {.path = "Root/EVENT/SPELL/NORMAL", .name = "【無无】の記憶", .stage = STAGE_KND::SPELL_NORMAL},
        {.path = "Root/EVENT/SPELL_UPGRADE",
         .name = "スペル深化の記憶\n【スペル強化アイテム入手】",
         .children = {"STRIKE", "SLASH", "SHOT", "MAGIC", "SCIENCE", "TRICK"}},
        {.path = "Root/EVENT/SPELL_UPGRADE/STRIKE", .name = "【打撃】の記憶", .stage = STAGE_KND::SPELL_STRIKE},
        {.path = "Root/EVENT/SPELL_UPGRADE/SLASH", .name = "【斬撃】の記憶", .stage = STAGE_KND::SPELL_SLASH},
        {.path = "Root/EVENT/SPELL_UPGRADE/SHOT", .name = "【射撃】の記憶", .stage = STAGE_KND::SPELL_SHOT},
        {.path = "Root/EVENT/SPELL_UPGRADE/MAGIC", .name = "【呪文】の記憶", .stage = STAGE_KND::SPELL_MAGIC},
        {.path = "Root/EVENT/SPELL_UPGRADE/SCIENCE", .name = "【科学】の記憶", .stage = STAGE_KND::SPELL_SCIENCE},
        {.path = "Root/EVENT/SPELL_UPGRADE/TRICK", .name = "【奇術】の記憶", .stage = STAGE_KND::SPELL_TRICK},
        {.path = "Root/EVENT/SEASON", .name = "季節イベント", .children = {"04"}},
        {.path = "Root/EVENT/SEASON/04", .name = "卯月[四月]", .children = {"APRIL_FOOL"}},
        {.path = "Root/EVENT/SEASON/04/APRIL_FOOL",
         .name = "四月馬鹿イベント",
         .stage = STAGE_KND::SEASON_04_APRIL_FOOL},
        {.path = "Root/DAILY", .name = "デイリー", .children = {"EXP", "MONEY", "ZBC", "DISC"}},
        {.path = "Root/DAILY/EXP", .name = "経験の記憶【EXP稼ぎ】", .stage = STAGE_KND::DY_EXP_01},
        {.path = "Root/DAILY/MONEY", .name = "金持ちの記憶【金策】", .stage = STAGE_KND::DY_MONEY_01},
        {.path = "Root/DAILY/ZBC", .name = "変異の記憶【ＺＢＣ入手】", .stage = STAGE_KND::ZBC_01},
        {.path = "Root/DAILY/DISC", .name = "深化の記憶【ＤＩＳＣ入手】", .stage = STAGE_KND::DISC_01},
    };
}

// Strict lookup: an unknown path throws with the path in the message, and no empty node is made
// for it.
Story_tree_dat_T& node_at(const std::string& path) {
    auto& tree = Story_tree();
    auto it = tree.find(path);
    if (it == tree.end()) throw std::out_of_range("story node: " + path);
    return *it->second;
}

// The reference points into the shared optional, so it follows the next change of Story_now_path
// and must not be kept across one.
const std::string& current_path() {
    if (!Story_now_path) throw std::out_of_range("story node: no current path");
    return *Story_now_path;
}

}  // namespace

// Gives both maps an entry for each difficulty, all false, so that a fresh node counts as neither
// cleared nor completed.
Story_tree_dat_T::Story_tree_dat_T(std::string name, STAGE_DAT::STAGE_KND stage)
    : Name(std::move(name)), stage_knd(stage) {
    for (auto diff : base::enum_values<GAME_DATA::DIFF_KND>()) {
        Clear_flag.emplace(diff, false);
        Complete_flag.emplace(diff, false);
    }
}

// A function-local static is built on the first call, so the tree is ready even for code that runs
// before main.
StoryTree& Story_tree() {
    static StoryTree tree;
    return tree;
}

void Ini_Story_tree() {
    // A filled tree counts as built. A node inserted before this call would therefore stop the
    // whole build.
    if (!Story_tree().empty()) return;
    for (const auto& row : front_rows()) add_node(row);
    // Runs between the two tables because the tree keeps its build order: 3 front rows, then 87
    // back-number nodes, then 35 further rows make the 125.
    Set_STORY_QZ();
    for (const auto& row : rest_rows()) add_node(row);
}

Story_tree_dat_T& Out_Now_STORY() {
    return node_at(current_path());
}

// Unlike Out_Now_STORY this tolerates an unknown path, but an unset one still throws through
// current_path. A result of None does not tell a menu node from an unknown path; the log line
// does.
STAGE_DAT::STAGE_KND Now_Stage_knd() {
    const auto& path = current_path();
    auto it = Story_tree().find(path);
    if (it == Story_tree().end()) {
        base::log::errorf("Error:Story_now_path={0}", path);
        return STAGE_KND::None;
    }
    return it->second->stage_knd;
}

}  // namespace STORY_DAT
