// The test canvas: buttons that exercise the asset service (catalogue check, preload, cache clear, single pictures),
// the player record (a dump of its fields, the music volume with a save) and the level curve, beside the log that
// the asset service writes.
#pragma once
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/player_record.h"
#include "shell/model_loader.h"

namespace TestScene_Canvas {

// The log text (the asset service appends to it: shell/load_asset.h holds it).
const std::string& Log_Text();
void Log_Text(std::string value);

// The battle units' level table, levels 1 to 99, one line each.
std::string OUT_EXP();
// Every field of the record, newest version first, one "name : value" line each.
std::string OUT_SAVE(const SAVE_DAT_scr::PLAYER_DAT_0_2_50_T& record);

class Canvas : public engine::Component {
public:
    engine::Ref<engine::Text> Test_text;
    engine::Ref<engine::Image> Test_img;
    engine::Ref<engine::Object> Test_obj;  // the test character model stands here

    void start() override;
    void update() override;

    void Click_Test_Button();
    void Set_Check_Catalog();
    void Click_Cache_Clear_Button();
    void Set_PreLoad();
    void Click_Save_data_Button();
    void Set_BGM_vol();
    void Set_Image_01();
    void Set_Image_Add();
    void Click_EXP_Button();

    void build(engine::Object& root);

private:
    void load_picture(const std::string& address);
    Loading_Model_T model_loader_;  // brings the test model into Test_obj
};

}  // namespace TestScene_Canvas

namespace tools {
void build_test_canvas(engine::Scene& scene);
}
