// The title: the app's version over a moving background, the wait for the backend log-in, the size of what must be
// downloaded first, and START, which runs the start-up sequence once per title: server time, start-up file,
// maintenance and version gates, the day's cloud backup, the load of the record and the server's gifts.
#pragma once
#include <string>

#include "engine/assets/store.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

class OP_scr : public engine::Component {
public:
    engine::Ref<engine::Object> BackGround_img_00;
    engine::Ref<engine::Object> BackGround_img_01;
    float BackGround_cnt = 0.0f;
    float BackGround_Rot_00 = 0.0f;
    float BackGround_Rot_01 = 0.0f;
    engine::Ref<engine::Object> OP_frame;
    engine::Ref<engine::Text> version_text;
    engine::Ref<engine::Object> Load_Faild_Window;
    engine::Ref<engine::Text> Load_Faild_text;
    engine::Ref<engine::Object> Start_Button;
    engine::Ref<engine::Object> Load_window;
    engine::Ref<engine::Object> Check_frame;
    engine::Ref<engine::Object> Progress_frame;
    engine::Ref<engine::Image> Progress_bar;
    engine::Ref<engine::Object> Finish_frame;
    engine::Ref<engine::Text> Load_text;
    float Download_size = 0.0f;
    engine::Ref<engine::Object> Cach_Clear_Window;
    engine::Ref<engine::Object> Cach_Clear_frame_Check;
    engine::Ref<engine::Object> Cach_Clear_frame_Finish;
    engine::Ref<engine::Object> Cach_button;
    engine::Ref<engine::Object> Contact_button;
    engine::Ref<engine::Object> Loading_obj;
    float ServerWait_cnt = 0.0f;
    bool Login_Finish_flag = false;
    engine::Ref<engine::Object> ServerTime_Error_Window;
    engine::Ref<engine::Text> ServerTime_Error_text;
    engine::Ref<engine::Object> Maintenance_window;
    engine::Ref<engine::Text> Maintenance_text;
    bool Click_START_Corutine = false;  // the start-up routine was started in this title

    // The last start-up stopped because the app is older than the server's minimum.
    static inline bool Want_Update_flag = false;

    void awake() override;
    void start() override;
    void update() override;

    void Click_START_button();
    void Push_info_OK_button();
    void Click_SaveFaild_button();
    void Click_DownLoad_OK_button();
    void Click_Download_NG_button();
    void Click_Download_Finish_button();
    void Chach_Claer();
    void Chach_Claer_OK();
    void Chach_Claer_NG();
    void Cach_Clear_Finish();
    void Click_Contact_Button();
    void Click_ServerTime_Error_Button();
    void Click_Maintenance_Button_OK();

    void App_DownLoad_window();
    void App_Start_Warning();
    // The window that stops the start-up: no server, maintenance (the server's message) or an old app.
    void show_stop_window();
    // 2050 -> "000.002.050"
    static std::string Change_GAME_VER(int version);
    // The damaged-save notice's text for a backup date yyyyMMdd.
    static std::string damaged_save_text(int backup_date);
    // The notice's text when a damaged file had no readable backup.
    static std::string damaged_not_restored_text();
    // The notice's text when a save stopped part-way could not be kept.
    static std::string save_not_kept_text();

private:
    engine::Routine Start_INI_Work();
    engine::Routine Get_Catalog_and_Download_size();
    // The cloud backup of the main file, started by the start-up routine, which waits for it to end.
    engine::Routine Upload_BackUp();
    bool Upload_running_flag = false;
    void show_damaged_save_notice();
    void show_download_size(std::int64_t bytes);
    engine::assets::RequestPtr size_query_;
    void start_colour(bool ready);
    bool declined_ = false;  // the download was declined: START offers it again
    bool started_ok_ = false;
    std::int64_t first_frame_ = 0;
    bool login_asked_ = false;  // once per title entry
};

namespace shell {
void build_title(engine::Scene& scene);
}
