// The help button of a scene and the window of explanations it opens; each scene fills the pages its own way.
#pragma once
#include "engine/scene/object.h"
#include "engine/widgets/text.h"

namespace units {

class Help_Pages : public engine::Component {
public:
    engine::Ref<engine::Object> Help_Window;
    engine::Ref<engine::Object> Help_button;
    engine::Ref<engine::Text> Help_Top_Text;
    engine::Ref<engine::Text> Help_Main_Text;

    // The window starts closed.
    void awake() override;
    void Open_Help_Window();
    void Close_Help_Window();
};

}  // namespace units
