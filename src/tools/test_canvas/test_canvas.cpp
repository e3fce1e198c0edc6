#include "tools/test_canvas/test_canvas.h"

#include "base/log.h"
#include "catalog/units/unit_catalog.h"
#include "record/common/game_define.h"
#include "record/paths.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/load_asset.h"
#include "shell/scene_frame.h"

namespace TestScene_Canvas {

const std::string& Log_Text() {
    return log_string;
}
void Log_Text(std::string value) {
    log_string = std::move(value);
}

void Canvas::start() {
    if (Test_img) {
        Test_img->object().position = {150.0f, 0.0f, 0.0f};
        Test_img->object().set_active(false);  // shown once a picture has come
    }
    log_string += record::data_dir();
    if (Test_obj) {
        constexpr auto knd = CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE;
        model_loader_.Set_Battle_Unit(knd, CHAR_DATA_battle::Out_Unit_base_dat(knd).img_scale * 512.0f, *Test_obj, "");
    }
}

void Canvas::update() {
    model_loader_.Loading_Calc();
    if (!Test_text) return;
    if (Test_text->text() != log_string) Test_text->text(log_string);
}

void Canvas::Click_Test_Button() {
    log_string.clear();
    Load_Asset::Catalog_Update();
}

void Canvas::Set_Check_Catalog() {
    if (GAME_define::CACH_FLAG) Load_Asset::Check_New_Catalog();
}

void Canvas::Click_Cache_Clear_Button() {
    Load_Asset::Delete_Caching_Asset();
    log_string = "キャッシュを削除しました\n";
}

void Canvas::Set_PreLoad() {
    try {
        Load_Asset::Pre_Load();
    } catch (const std::exception& e) {
        base::log::errorf("先読みに失敗しました：{}", e.what());
    }
}

void Canvas::Click_Save_data_Button() {
    log_string = "セーブデータの出力\n";
    if (!SAVE_DAT_scr::SAVE_DAT) {
        base::log::warning("セーブデータがありません");
        return;
    }
    log_string += OUT_SAVE(*SAVE_DAT_scr::SAVE_DAT);
}

void Canvas::Set_BGM_vol() {
    if (!SAVE_DAT_scr::SAVE_DAT) {
        base::log::warning("セーブデータがないので音量を変えません");
        return;
    }
    SAVE_DAT_scr::BGM_VAL(0.5f);
    // A record that was never loaded is the new-game record: writing it would replace the player's save.
    if (SAVE_DAT_scr::LOAD_FINISH_flag)
        SAVE_DAT_scr::Save_SaveData();
    else
        base::log::warning("セーブデータを読み込んでいないので保存しません");
    // Our character models are always drawn unlit, so there is no shader to swap on their parts; the model only
    // goes back to its place.
    if (Test_obj) Test_obj->position = {0.0f, 0.0f, 0.0f};
}

void Canvas::load_picture(const std::string& address) {
    auto request = Load_Asset::Load_AddressAssets(Load_Asset::full_address(address), Load_Asset::AssetType::Picture);
    if (!request) return;
    request->then([img = Test_img](const engine::assets::Request& r) {
        if (!r.succeeded() || !img) return;
        img->picture = std::make_shared<engine::render::Picture>(r.picture());
        img->object().set_active(true);
    });
}

void Canvas::Set_Image_01() {
    load_picture("Img/Cafe_logo.png");
}
void Canvas::Set_Image_Add() {
    load_picture("Img/Test_TOM.png");
}

void Canvas::Click_EXP_Button() {
    log_string = OUT_EXP();
}

}  // namespace TestScene_Canvas

namespace tools {

void build_test_canvas(engine::Scene& scene) {
    // The record the buttons read: loaded as the title loads it, when nothing has loaded it yet.
    if (!SAVE_DAT_scr::LOAD_FINISH_flag) {
        try {
            SAVE_DAT_scr::INI_Calc();
        } catch (const std::exception& e) {
            base::log::errorf("セーブデータを読み込めません：{}", e.what());
        }
    }
    auto& root = shell::ui_root(scene);
    auto& canvas = root.add<TestScene_Canvas::Canvas>();
    canvas.build(root);
}

}  // namespace tools
