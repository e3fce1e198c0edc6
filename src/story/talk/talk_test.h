// A tool scene for trying talk scripts: a battle-like backdrop, a script picker and the dialogue player. The script
// plays with its story node's music, after its pictures have loaded like a battle's.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"

class Talk_main;

namespace story {

// Every talk script of the story tree, in tree order.
std::vector<std::string> story_talk_scripts();
// The path of the story node that plays the script; empty when none does.
std::string node_of_script(const std::string& name);

class TalkTest : public engine::Component {
public:
    engine::Ref<engine::TextInput> Script_input;
    engine::Ref<engine::Text> Script_name_text;
    engine::Ref<engine::Text> Status_text;
    engine::Ref<engine::Object> Picker;
    Talk_main* talk = nullptr;

    std::vector<std::string> scripts;
    int index = 0;

    void awake() override;
    void Click_Prev();
    void Click_Next();
    void Click_Play();
    void update() override;

private:
    std::string pending_;  // the script waiting for its assets
    std::vector<std::string> pending_list_;
    void show_name();
};

void build_talk_test(engine::Scene& scene);

}  // namespace story
