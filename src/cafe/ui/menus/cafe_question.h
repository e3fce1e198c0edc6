// A yes/no window for the café's menus: it shows one question at a time under a number that tells its asker
// which question it is; the asker polls the answer (−1 while none, 0 yes, 1 no) on its own frame and closes it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "ui/build.h"

class Cafe_question : public engine::Component {
public:
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> question_text;
    engine::Ref<engine::Image> question_img;
    engine::Ref<engine::Object> img_frame;

    std::int32_t number = -1;
    std::int32_t selection = -1;

    // Shows the question (a picture above it when given).
    void Enter_Message(std::int32_t num, const std::string& text, const engine::PictureRef& picture = nullptr);
    void Delete_Message();
    bool shown() const { return number >= 0; }
    void Click_Yes() { selection = 0; }
    void Click_No() { selection = 1; }
};

namespace cafe_menus {
// The window, hidden; into() finds the component.
ui::Element question_window(const std::string& yes_text, const std::string& no_text);
}  // namespace cafe_menus
