/*
 * Drives the title scene: it polls the log-in, measures what must be downloaded and takes the
 * player from START to the next scene. Routines, update() and the tap handlers pass results to
 * each other through member flags and the record's global flags. A tap on START runs the server
 * checks and loads the save; unless that load fails, it ends in the download window, the start
 * notice or the stop window. Download_size, filled by the size query, decides between the first
 * two.
 */
#include "shell/title.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "engine/platform/platform.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "record/account.h"
#include "record/cloud_backup.h"
#include "record/common/game_define.h"
#include "record/game_clock.h"
#include "record/game_data_setup.h"
#include "record/settings.h"
#include "record/startup_file.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/bgm_control.h"
#include "shell/contact_button.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "ui/build.h"
#include "ui/refs.h"
#include "ui/skins.h"

namespace {

using ui::set_text;
using ui::show;
using ui::shown;

void select_sound() {
    SE_control::Start_SE(SE_control::SE_KND::OP_SELECT, -1.0f, 1.0f);
}

}  // namespace

// Zero-padding to nine digits keeps the cuts at 3 and 6 in range for small numbers: 1002003
// becomes 001002003 and then 001.002.003.
std::string OP_scr::Change_GAME_VER(int version) {
    const std::string digits = base::cformat("{0:D9}", version);
    return digits.substr(0, 3) + "." + digits.substr(3, 3) + "." + digits.substr(6);
}

std::string OP_scr::damaged_save_text(int backup_date) {
    // Padding to eight digits gives the three substr calls fixed columns, and stoi drops leading
    // zeros: 20240305 prints as 2024年3月5日.
    const std::string d = base::cformat("{0:D8}", backup_date);
    const int year = std::stoi(d.substr(0, 4)), month = std::stoi(d.substr(4, 2)), day = std::stoi(d.substr(6, 2));
    return base::cformat(
        "セーブデータの一部に破損が確認されました。\n"
        "バックアップデータ({0}年{1}月{2}日)\n"
        "から読み込みを行います。\n"
        "お問い合わせよりご報告頂けると幸いです。",
        year, month, day);
}

std::string OP_scr::damaged_not_restored_text() {
    return "セーブデータの一部に破損が確認されました。\n"
           "復元できるバックアップデータがありませんでした。\n"
           "破損したデータは消さずに保管してあります。\n"
           "お問い合わせよりご報告頂けると幸いです。";
}

std::string OP_scr::save_not_kept_text() {
    return "セーブデータの一部に破損が確認されました。\n"
           "最後のセーブを反映できなかったため、\n"
           "その前のセーブデータから読み込みを行います。\n"
           "お問い合わせよりご報告頂けると幸いです。";
}

void OP_scr::awake() {
    show(OP_frame, false);
    show(Cach_Clear_Window, false);
    show(Cach_button, true);
    show(Contact_button, true);
    show(Loading_obj, false);
    // While true, update() polls the log-in; it turns false on success, failure or timeout, so in
    // spite of its name it means that the wait is still running.
    Login_Finish_flag = true;
}

void OP_scr::start() {
    // Leaving a paused scene by the error window's OK must not leave the game paused.
    engine::time::scale(1.0f);
    BGM_control::Start_BGM(BGM_control::BGM_KND::CAFE_OP);
    set_text(version_text, base::cformat("version {0}", record::settings().app_version));
    show(Load_window, false);
    show(Check_frame, false);
    show(Progress_frame, false);
    show(Finish_frame, false);
    show(ServerTime_Error_Window, false);
    if (GAME_define::CACH_FLAG && Load_Asset::store()) start_routine(Get_Catalog_and_Download_size());
    show_damaged_save_notice();
    ServerWait_cnt = 0.0f;
    start_colour(false);
    first_frame_ = engine::time::frame_count();
}

// Runs from start() and again after the load in Start_INI_Work(), since that load can raise the
// flags anew. With no flag set it hides the window.
void OP_scr::show_damaged_save_notice() {
    // A damaged file with nothing to restore is told too; a first start (no files at all) is not damage.
    const bool lost = SAVE_DAT_scr::DAMAGED_NOT_RESTORED_flag;
    const bool restored = SAVE_DAT_scr::SAVE_LOAD_FAILD_flag && !SAVE_DAT_scr::BACKUP_NOT_FOUND_flag;
    const bool not_kept = SAVE_DAT_scr::SAVE_NOT_KEPT_flag;
    // The window holds one message, so the heaviest loss wins: nothing restored, then a backup
    // restored, then a last save that was not kept.
    if (lost)
        set_text(Load_Faild_text, damaged_not_restored_text());
    else if (restored)
        set_text(Load_Faild_text, damaged_save_text(SAVE_DAT_scr::LOAD_BACKUP_DATE));
    else if (not_kept)
        set_text(Load_Faild_text, save_not_kept_text());
    show(Load_Faild_Window, lost || restored || not_kept);
}

void OP_scr::start_colour(bool ready) {
    if (!Start_Button) return;
    if (auto* skin = Start_Button->get<ui::ButtonSkin>()) skin->look.fill = ready ? theme::coral : theme::outline;
}

engine::Routine OP_scr::Get_Catalog_and_Download_size() {
    // Waits test a field through `this` only: GCC 12 may destroy a co_await operand twice, so its lambdas must
    // hold nothing that owns memory.
    co_await engine::wait_until([this] { return engine::time::frame_count() > first_frame_; });
    size_query_ = Load_Asset::Check_Download_Size("preload", true);
    if (!size_query_) co_return;
    co_await engine::wait_until([this] { return size_query_->done(); });
    // Nothing to fetch, or no answer, ends the routine here with the cache untouched and
    // Download_size unchanged.
    if (!size_query_->succeeded() || size_query_->size() < 1) co_return;
    Load_Asset::Delete_Caching_Asset();
    // The first size was measured with the old cache in place; after the deletion it has to be
    // asked for again, and this second answer is the one shown to the player.
    size_query_ = Load_Asset::Check_Download_Size("preload", true);
    co_await engine::wait_until([this] { return size_query_->done(); });
    if (!size_query_->succeeded()) co_return;
    show_download_size(size_query_->size());
}

void OP_scr::show_download_size(std::int64_t bytes) {
    Scene_Load::Check_Free_Size(bytes);
    // Bytes become units of 1024 x 1024, so 157286400 reads as 150.00. A value above zero later
    // makes Start_INI_Work() open the download window before the start notice.
    Download_size = static_cast<float>(bytes) / 1024.0f / 1024.0f;
    set_text(Load_text, base::cformat("ゲームデータをダウンロードします。\n"
                                      "よろしいですか？\n"
                                      "(データサイズ約{0:F2}ＭＢ)\n"
                                      "※Wi-Fi環境を推奨します。",
                                      Download_size));
}

void OP_scr::update() {
    // The log-in's slow password work starts once the title has been drawn.
    if (!login_asked_ && engine::time::frame_count() > first_frame_) {
        login_asked_ = true;
        Login_Calc::On_Title_Entry();
    }
    constexpr float pi = std::numbers::pi_v<float>;
    BackGround_cnt += engine::time::delta();
    const float t = BackGround_cnt;
    // Each step lies between 0 and 0.1, so a ring slows down and speeds up but never turns back.
    // The first is fastest at t = 30 and stands still at t = 90; the second uses the cosine and is
    // fastest at t = 0.
    BackGround_Rot_00 -= (std::sin(t * pi / 60.0f) + 1.0f) / 20.0f;
    BackGround_Rot_01 += (std::cos(t * pi / 60.0f) + 1.0f) / 20.0f;
    if (BackGround_img_00) {
        BackGround_img_00->rotation = {0.0f, 0.0f, BackGround_Rot_00};
        BackGround_img_00->position = {-500.0f, 250.0f * std::sin(t * pi / 200.0f), 0.0f};
    }
    if (BackGround_img_01) {
        BackGround_img_01->rotation = {0.0f, 0.0f, BackGround_Rot_01};
        // Shifting t by half of the 400-long period puts this ring opposite the other: at t = 100
        // the first is at y = 250 and this one at -250.
        BackGround_img_01->position = {500.0f, 250.0f * std::sin((t - 200.0f) * pi / 200.0f), 0.0f};
    }

    if (Login_Finish_flag) {
        ServerWait_cnt += engine::time::delta();
        std::string failure;
        // The timeout is tested before the log-in result, so an answer first seen in the frame
        // that reaches 10 is still reported as a timeout.
        if (ServerWait_cnt >= 10.0f) {
            failure =
                "ログインがタイムアウトしました。\nしばらく時間をおいてからもう一度アプリを起動しなおしてください。";
        } else if (Login_Calc::Login_Finish && !Login_Calc::Login_Success) {
            failure = "ログインに失敗しました。\nしばらく時間をおいてからもう一度アプリを起動しなおしてください。";
        } else if (Login_Calc::Login_Finish && Login_Calc::Login_Success) {
            start_colour(true);
            ServerWait_cnt = 0.0f;
            Login_Finish_flag = false;
        } else {
            start_colour(false);
        }
        if (!failure.empty()) {
            start_colour(false);
            if (ServerTime_Error_text) ServerTime_Error_text->text(ServerTime_Error_text->text() + failure);
            show(ServerTime_Error_Window, true);
            ServerWait_cnt = 0.0f;
            // Ending the poll here also keeps the message from being appended again in the next
            // frame.
            Login_Finish_flag = false;
        }
    }

    if (shown(Progress_frame) && shown(Load_window)) {
        if (Progress_bar) Progress_bar->fill.amount = Load_Asset::Get_Pre_Download_Rate();
        // An empty handle list means the download is over, unless the error window is up; in that
        // case the progress frame stays.
        if (Load_Asset::Pre_Download_handle_list.empty() && !Error_Window::Error_flag) {
            show(Check_frame, false);
            show(Progress_frame, false);
            show(Finish_frame, true);
            // At zero, a later tap on START no longer offers the download.
            Download_size = 0.0f;
        }
    }
}

engine::Routine OP_scr::Upload_BackUp() {
    SAVE_DAT_scr::UploadSaveFile(
        base::cformat("{0}_{1:D9}.bin", SAVE_DAT_scr::MAIN_SAVE_NAME, SAVE_DAT_scr::MAIN_SAVE_VERSION[0]));
    // Only the end of the upload is awaited; its outcome is not read here, so the start-up goes on
    // either way.
    co_await engine::wait_until([] { return SAVE_DAT_scr::SAVE_Upload_Finish_flag; });
    Upload_running_flag = false;
}

// Passes the server time, the start-up file and the app version in that order, then makes the
// cloud backup. CAN_GAME_START_flag begins as true; the first check that fails clears it, and the
// later steps are skipped. With SERVER_FLAG off the routine goes straight to the load.
engine::Routine OP_scr::Start_INI_Work() {
    GAME_DATA::CAN_GAME_START_flag = true;
    Want_Update_flag = false;
    show(Loading_obj, true);
    if (GAME_define::SERVER_FLAG) {
        // Cleared before the request, or a value left from an earlier try would end the wait at
        // once.
        GAME_DATA::Finish_RELOAD_SERVER_TIME_flag = false;
        GAME_DATA::RELOAD_SERVER_BASE_TIME();
        co_await engine::wait_until([] { return GAME_DATA::Finish_RELOAD_SERVER_TIME_flag; });
        if (!GAME_DATA::Success_RELOAD_SERVER_TIME_flag) {
            GAME_DATA::CAN_GAME_START_flag = false;
            base::log::warning("サーバーの時間取得：失敗");
        }
        if (GAME_DATA::CAN_GAME_START_flag) {
            GAME_DATA::INI_BAAS();
            co_await engine::wait_until([] { return GAME_DATA::Finish_BAAS_flag; });
            GAME_DATA::CAN_GAME_START_flag = GAME_DATA::start_file_allows_play();
        }
        if (GAME_DATA::CAN_GAME_START_flag) {
            if (record::version_number(record::settings().app_version) < GAME_DATA::INI_GAME_ver) {
                Want_Update_flag = true;
                GAME_DATA::CAN_GAME_START_flag = false;
            }
        }
        if (GAME_DATA::CAN_GAME_START_flag) {
            // Raised before the routine is started, so the wait below cannot end ahead of the
            // upload, and a routine that finishes early is not overwritten.
            Upload_running_flag = true;
            start_routine(Upload_BackUp());
            co_await engine::wait_until([this] { return !Upload_running_flag; });
        }
    }
    show(Loading_obj, false);
    if (GAME_DATA::CAN_GAME_START_flag) {
        SAVE_DAT_scr::INI_Calc();
        // A save file that could not be read at all raised the storage error window, whose OK brings the title back
        // for another try: the game does not start on a record that was never loaded.
        if (!SAVE_DAT_scr::LOAD_FINISH_flag) co_return;
        // The load may have fallen back to a backup just now: tell the player at once.
        show_damaged_save_notice();
        GAME_DATA::Input_INI_post_dat();
        show(Cach_button, false);
        show(Contact_button, false);
        // Together with declined_ and Download_size this lets START reopen the download window
        // after a refusal.
        started_ok_ = true;
        if (Download_size > 0.0f)
            App_DownLoad_window();
        else
            App_Start_Warning();
    } else {
        show_stop_window();
        base::log::warning("ゲーム開始できないよ～");
    }
    co_await engine::next_frame();
}

void OP_scr::show_stop_window() {
    std::string text;
    bool from_server = false;
    // Connection trouble is tested first: without the server's time INI_BAAS() was not called in
    // this run, so the maintenance flag tells nothing new.
    if (!GAME_DATA::Success_RELOAD_SERVER_TIME_flag || !GAME_DATA::Success_INI_Maint_flag) {
        text = "サーバーに接続できませんでした。\nしばらく時間をおいてから\nもう一度アプリを起動しなおしてください。";
    } else if (GAME_DATA::INI_Maint_flag) {
        text = GAME_DATA::INI_Maint_text;
        from_server = true;
    } else if (Want_Update_flag) {
        text =
            "ゲームのバージョンが古いのでゲームを起動できません。\n"
            "最新版はver" +
            Change_GAME_VER(GAME_DATA::INI_GAME_ver) +
            "です。\n"
            "ダウンロードストアに移動します。\n"
            "<size=22>"
            "※お住まいの地域によってはまだ最新バージョンがストアにアップロードされてない場合があります。\n"
            "誤ってアプリの再インストールをしないようご注意下さい。</size>";
    }
    if (Maintenance_text) {
        // The server's message is drawn as typed and cut to the window; the game's own texts keep their tags.
        if (from_server) {
            ui::show_plain(*Maintenance_text, text);
        } else {
            Maintenance_text->style().rich = true;
            Maintenance_text->text(text);
        }
    }
    show(Maintenance_window, true);
}

void OP_scr::Click_START_button() {
    if (Click_START_Corutine) {
        // A declined download is offered again rather than leaving START dead.
        if (declined_ && started_ok_ && Download_size > 0.0f) {
            // Dropped at once, so further taps do nothing until the player declines again.
            declined_ = false;
            select_sound();
            App_DownLoad_window();
        }
        return;
    }
    // Nothing resets this within the title, so the start-up routine runs at most once until the
    // scene is loaded again.
    Click_START_Corutine = true;
    start_routine(Start_INI_Work());
}

void OP_scr::Push_info_OK_button() {
    select_sound();
    SceneChanger::Changer_Scene(Scene_Load::SCENE_KND::ZURU);
}

void OP_scr::Click_SaveFaild_button() {
    select_sound();
    show(Load_Faild_Window, false);
}

void OP_scr::Click_DownLoad_OK_button() {
    select_sound();
    show(Check_frame, false);
    show(Finish_frame, false);
    show(Progress_frame, true);
    Load_Asset::Pre_Load();
}

void OP_scr::Click_Download_NG_button() {
    select_sound();
    show(Load_window, false);
    declined_ = true;
}

void OP_scr::Click_Download_Finish_button() {
    show(Load_window, false);
    App_Start_Warning();
    select_sound();
}

void OP_scr::Chach_Claer() {
    select_sound();
    show(Cach_Clear_Window, true);
    show(Cach_Clear_frame_Check, true);
    show(Cach_Clear_frame_Finish, false);
}

void OP_scr::Chach_Claer_OK() {
    select_sound();
    if (Load_Asset::store()) {
        Load_Asset::Delete_Caching_Asset();
        // With the cache gone the amount to download has changed, so it is measured again and
        // Download_size follows.
        start_routine(Get_Catalog_and_Download_size());
    }
    show(Cach_Clear_frame_Check, false);
    show(Cach_Clear_frame_Finish, true);
}

void OP_scr::Chach_Claer_NG() {
    select_sound();
    show(Cach_Clear_Window, false);
}

void OP_scr::Cach_Clear_Finish() {
    select_sound();
    show(Cach_Clear_Window, false);
}

void OP_scr::Click_Contact_Button() {
    shell::press_contact(Contact_button);
}

void OP_scr::Click_ServerTime_Error_Button() {
    select_sound();
    engine::World::get().load_scene("OP");
}

void OP_scr::Click_Maintenance_Button_OK() {
    select_sound();
    // Only a stop for an old app opens the store page; the title is reloaded in either case.
    if (Want_Update_flag) {
        const auto& page = record::settings().store_page_address;
        if (page.empty())
            base::log::info("no store page address is set");
        else
            engine::platform::open_url(page);
    }
    engine::World::get().load_scene("OP");
}

void OP_scr::App_DownLoad_window() {
    show(Load_window, true);
    show(Check_frame, true);
    show(Progress_frame, false);
    show(Finish_frame, false);
}

void OP_scr::App_Start_Warning() {
    SE_control::Start_SE(SE_control::SE_KND::OP_START, -1.0f, 1.0f);
    show(OP_frame, true);
}
