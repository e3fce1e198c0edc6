/*
 * Picks a talk script by list or by typed name, loads its assets and plays it. Click_Play only
 * records the request and starts the load; update polls the load and starts the player when it has
 * finished. A non-empty pending_ marks a waiting request.
 */
#include "story/talk/talk_test.h"

#include "base/log.h"
#include "shell/bgm_control.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/talk/talk_main.h"
#include "story/tree/story_tree.h"

namespace story {

std::vector<std::string> story_talk_scripts() {
    STORY_DAT::Ini_Story_tree();
    std::vector<std::string> out;
    // A script used by several nodes is listed once for each use.
    for (const auto& [path, node] : STORY_DAT::Story_tree())
        for (const auto& script : {node->talk_path_S, node->talk_path_E})
            if (script) out.push_back(*script);
    return out;
}

std::string node_of_script(const std::string& name) {
    STORY_DAT::Ini_Story_tree();
    // The first match in tree order wins, and an unset talk path equals no name.
    for (const auto& [path, node] : STORY_DAT::Story_tree())
        if (node->talk_path_S == name || node->talk_path_E == name) return path;
    return {};
}

void TalkTest::awake() {
    scripts = story_talk_scripts();
    show_name();
}

void TalkTest::show_name() {
    if (Script_name_text && !scripts.empty())
        Script_name_text->text(scripts.at(static_cast<std::size_t>(index)) + "  (" + std::to_string(index + 1) + "/" +
                               std::to_string(scripts.size()) + ")");
}

void TalkTest::Click_Prev() {
    if (scripts.empty()) return;
    // Adding the size first keeps the dividend from going negative: with 5 scripts, index 0 gives
    // (0 + 5 - 1) % 5 = 4.
    index = (index + static_cast<int>(scripts.size()) - 1) % static_cast<int>(scripts.size());
    show_name();
}

void TalkTest::Click_Next() {
    if (scripts.empty()) return;
    index = (index + 1) % static_cast<int>(scripts.size());
    show_name();
}

namespace {

// What a battle at the script's node would have loaded for it: the pictures, the node's music and the common sounds.
std::vector<std::string> assets_for(const std::string& name, const std::string& path) {
    std::vector<std::string> list = Talk_main::Check_Talk_Resource(name);
    list.insert(list.end(), talk::stage_pictures().begin(), talk::stage_pictures().end());
    // A script outside the tree has no node, and at() would throw on the empty path.
    if (!path.empty())
        for (auto k : STORY_DAT::Story_tree().at(path)->bgm_knd) list.push_back(BGM_control::address(k));
    const auto sounds = SE_control::Get_SE_path_COMMON();
    list.insert(list.end(), sounds.begin(), sounds.end());
    return list;
}

}  // namespace

void TalkTest::Click_Play() {
    if (!talk || talk->Talk_flag) return;
    std::string name = Script_input ? Script_input->text() : std::string();
    if (name.empty() && !scripts.empty()) name = scripts.at(static_cast<std::size_t>(index));
    if (Script_input) Script_input->text("");
    const std::string path = node_of_script(name);
    // Pages name music by its position in the node's list, so the current node is set before
    // playing.
    if (!path.empty()) STORY_DAT::Story_now_path = path;
    pending_list_ = assets_for(name, path);
    Load_Asset::LOAD_ADDRESS(pending_list_);
    // update takes an empty pending_ as no request, so a blank stands in for an empty name.
    pending_ = name.empty() ? std::string(" ") : name;
    if (Status_text) Status_text->text("読み込み中…");
}

void TalkTest::update() {
    if (pending_.empty() || !Load_Asset::Check_Load_Finish_ADDRESS(pending_list_)) return;
    const std::string name = std::move(pending_);
    // A moved-from string has unspecified content; clearing it stops the next update from starting
    // again.
    pending_.clear();
    // As before a battle: the opening talk starts in silence.
    BGM_control::Stop_BGM();
    // The callback captures copies of these references, so it does not depend on this component.
    engine::Ref<engine::Text> status = Status_text;
    engine::Ref<engine::Object> picker = Picker;
    const bool playing = talk->Play(name, [status, picker] {
        if (status) status->text("再生終了");
        if (picker) picker->set_active(true);
    });
    // The picker stays visible when the script could not start, so another can be chosen.
    if (playing && Picker) Picker->set_active(false);
    if (Status_text) Status_text->text((playing ? "再生中：" : "会話データがありません：") + name);
}

}  // namespace story
