/*
 * Carries the game from one scene to the next by way of a loading scene. Changer_Scene() notes the
 * target and starts a fade to black; when that ends the loading scene comes up, and its Loader
 * refreshes the start-up file if due, drops assets no longer wanted, loads the missing ones and
 * prepares the target in the background. The target's own Changer then checks its assets and
 * clears the black. The target kind, address lists and fade state are shared and outlive the
 * scenes, so the target must be set before the loading scene starts.
 */
#include "shell/scene_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "record/account.h"
#include "record/cloud_backup.h"
#include "record/common/game_define.h"
#include "record/game_data_setup.h"
#include "record/paths.h"
#include "record/startup_file.h"
#include "record/store_life.h"
#include "shell/ad_stand_in.h"
#include "shell/asset_lists.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"

namespace Scene_Load {

namespace {

std::function<std::int64_t()> free_mb_source = [] { return base::files::free_mb(record::data_dir()); };

const char* folder_of(SCENE_KND k) {
    switch (k) {
        case SCENE_KND::STORY: return "Story";
        case SCENE_KND::ZURU: return "Cafe";
        case SCENE_KND::ASSEM: return "Assembly";
        case SCENE_KND::SHOP: return "Shop";
        case SCENE_KND::GACHA: return "Gacha";
        case SCENE_KND::CONFIG: return "Config";
        case SCENE_KND::BATTLE: return "Battle";
        case SCENE_KND::AD: return "AD";
        default: return "OP";
    }
}

}  // namespace

const std::vector<std::string> Tips_text_list{
    "家具をタッチするときは\n家具が置いてある床を狙ってタッチすると狙いやすいぞ！",
    "ログインボーナスは郵便箱に届いているぞ！\n毎日欠かさずチェックしよう！",
    "レビューで高評価してくれたりＳＮＳとかで宣伝してくれると制作者がチョー幸せな気持ちになるぞ！",
    "店員にはそれぞれ特殊能力があったりなかったりするぞ！\n店員編成画面などで確認できるぞ！",
    // clang-format off
    "しばらくカフェ画面を開いてないと、売り上げは普段より少ないが自動で営業してくれるぞ！\n"
        "その際はアクセスできる机の数と暇してる店員の数で売り上げが上下するぞ！\n"
        "ただし、入口からアクセスできる椅子や配膳台が全くないとダメだぞ！",
    "β版だからといってバグが許されるわけではない、死すべし！\n発見したら制作者に直訴だ！\n"
        "（バグのご報告お待ちしております）",
    "お客様はカフェの入り口からアクセスできる椅子にしか座ろうとしないぞ！\n"
        "椅子は机の方向にきちんと向けなきゃダメだぞ！",
    // clang-format on
    "カフェの運営の基礎は調理からだ！\n店員をタッチして選択状態にしてから台所をタッチして、調理をしよう！",
    "店員が洗浄中ならばカフェ画面を開いてない間も洗浄をし続けてくれるぞ！",
    "適当に放置しながらまったりプレイすることをオススメするぞ！\nあまり根詰めずに空いた時間にのんびりいこう！",
    "ステージは失敗してもデメリットはないから、どんどん挑戦していこう！",
    "ステージがクリアできない時はイベントステージなどで経験値や育成素材を集めてユニットを強化しよう！",
    "ユニットの強化に使うＤＩＳＣはなかなか集まらないから、慎重に使おう！",
    "一部のステージを除き、戦闘は２０ターン経過すると強制的に敗北しちゃうぞ\n泥仕合は許されないのだ",
};

std::string short_name(SCENE_KND knd) {
    switch (knd) {
        case SCENE_KND::STORY: return "StorySelect_scene";
        case SCENE_KND::ZURU: return "Cafe_main_scene";
        case SCENE_KND::ASSEM: return "Assembly_scene";
        case SCENE_KND::SHOP: return "Shop";
        case SCENE_KND::GACHA: return "Gacha_scene";
        case SCENE_KND::CONFIG: return "Config";
        case SCENE_KND::BATTLE: return "Battle_scene";
        case SCENE_KND::AD: return "Ad_scene";
        default: return "OP";
    }
}

// ZURU gives Assets/Scenes/Cafe/Cafe_main_scene.unity. Folder and file name come from two separate
// switches, so a new kind needs a case in both or it falls back to OP.
std::string SCENE_KND_to_string(SCENE_KND knd) {
    return std::string("Assets/Scenes/") + folder_of(knd) + "/" + short_name(knd) + ".unity";
}

// Takes the short name or the full path. An unknown name also yields OP, so a caller that must
// tell the two apart has to compare the name itself.
SCENE_KND string_to_SCENE_KND(const std::string& name) {
    for (auto k : base::enum_values<SCENE_KND>())
        if (name == short_name(k) || name == SCENE_KND_to_string(k)) return k;
    return SCENE_KND::OP;
}

void Set_Next_Scene(SCENE_KND knd) {
    if (Delete_ALL_Eff) Delete_ALL_Eff();
    // Next_scene_knd still holds the scene being left, so it is copied before the overwrite below.
    // Café to shop: Back becomes ZURU, then Next becomes SHOP.
    Back_scene_knd = Next_scene_knd;
    // Only a café that is on screen and fully set up has anything to save.
    if (Back_scene_knd == SCENE_KND::ZURU && Save_CAFE && Cafe_ready && Cafe_ready()) Save_CAFE();
    Next_scene_knd = knd;
}

void Set_Loading_str(const std::string& line) {
    // Drops the oldest of three lines before adding a fourth. Nothing here clears the list, so a
    // new loading scene begins with the previous one's last lines.
    if (Loading_str_list.size() >= 3) Loading_str_list.erase(Loading_str_list.begin());
    Loading_str_list.push_back(line);
}

// With ALL_flag the full list is returned and nothing is unloaded, though Now_address_list is
// still rewritten. Without it the call also moves the asset state on: Back {A, B} and now {A, C}
// unloads B, stores {A, C} as Back, and takes what is already loaded out of the result.
std::vector<std::string> Get_Scean_Asset_Path(SCENE_KND knd, bool ALL_flag) {
    Now_address_list = Load_Asset::Get_Asset_Address_COMMON();
    std::vector<std::string> own;
    switch (knd) {
        case SCENE_KND::STORY: own = Load_Asset::Get_Asset_Address_STORY(); break;
        case SCENE_KND::ZURU: own = Load_Asset::Get_Asset_Address_CAFE(); break;
        case SCENE_KND::ASSEM: own = Load_Asset::Get_Asset_Address_ASSEM(); break;
        case SCENE_KND::SHOP: own = Load_Asset::Get_Asset_Address_SHOP(); break;
        case SCENE_KND::GACHA: own = Load_Asset::Get_Asset_Address_GACHA(); break;
        case SCENE_KND::CONFIG: own = Load_Asset::Get_Asset_Address_CONFIG(); break;
        case SCENE_KND::BATTLE: own = Load_Asset::Get_Asset_Address_BATTLE(); break;
        case SCENE_KND::AD: own = Load_Asset::Get_Asset_Address_AD(); break;
        default: break;
    }
    Now_address_list.insert(Now_address_list.end(), own.begin(), own.end());
    auto result = Now_address_list;
    if (ALL_flag) return result;
    std::vector<std::string> stale;
    for (const auto& a : Back_address_list)
        if (std::find(Now_address_list.begin(), Now_address_list.end(), a) == Now_address_list.end())
            stale.push_back(a);
    Load_Asset::UNLOAD_ADDRESS(stale);
    Back_address_list = Now_address_list;
    Load_Asset::Remove_Already_Address(result);
    return result;
}

void set_free_mb_source(std::function<std::int64_t()> source) {
    free_mb_source = std::move(source);
}

bool Check_Free_Size(std::int64_t bytes) {
    const std::int64_t free = free_mb_source();
    // Compared in megabytes: 52428800 bytes come to 50, so exactly 50 free is enough, while 49
    // opens the error window with the needed 50.
    const std::int64_t need = base::f2i(static_cast<float>(bytes) / 1024.0f / 1024.0f);
    if (free >= need) return true;
    base::log::error("空き容量がありません:ストレージ[" + std::to_string(free) + "]:読み込み容量[" +
                     std::to_string(bytes) + "]");
    Error_Window::SetUp(MyException(ERROR_KND::Storage_Lack, "Storage_Lack", need));
    return false;
}

namespace {
struct SizeCheck {
    std::vector<engine::assets::RequestPtr> queries;
};
}  // namespace

engine::Routine Check_Download_size_NextScene(std::vector<std::string> list, bool label_flag) {
    auto check = std::make_shared<SizeCheck>();
    if (auto found = Load_Asset::Check_Download_Size(list, label_flag)) check->queries = std::move(*found);
    // A plain pointer: GCC 12 may destroy a co_await operand twice, so its lambda must own nothing.
    SizeCheck* c = check.get();
    // With no queries all_of is true at once, so the wait ends and the size stays 0. Queries that
    // failed add nothing to it either.
    co_await engine::wait_until(
        [c] { return std::all_of(c->queries.begin(), c->queries.end(), [](const auto& q) { return q->done(); }); });
    std::int64_t size = 0;
    for (const auto& q : check->queries)
        if (q->succeeded()) size += q->size();
    if (size < 1) {
        base::log::info("キャッシュから読み込み\n");
    } else {
        base::log::info("ダウンロードして読み込み\n");
        Check_Free_Size(size);
    }
}

void Loader::start() {
    // A scene left while paused must not leave the loading scene waiting on scaled time.
    engine::time::scale(1.0f);
    Set_Loading_str("キャッシュ確認");
    start_routine(Cache_Check());
    Set_Loading_str("Tips初期化");
    if (Tips_text)
        Tips_text->text(Tips_text_list.at(
            static_cast<std::size_t>(base::rng::range(0, static_cast<std::int32_t>(Tips_text_list.size())))));
    Set_Loading_str("ローディングの初期化");
    // Runs beside Cache_Check(); Setup() waits for the Cache_Ready_flag which that routine raises.
    start_routine(Setup());
}

engine::Routine Loader::Cache_Check() {
    co_await engine::wait_until([] { return Load_Asset::store() != nullptr; });
    Cache_Ready_flag = true;
    if (GAME_define::DEBUG_FLAG) base::log::info("キャッシュ準備完了！");
}

engine::Routine Loader::Setup() {
    Set_Loading_str("ローディング開始");
    co_await engine::wait_until([] { return Cache_Ready_flag; });
    if (Delete_ALL_Eff) Delete_ALL_Eff();
    shell::ad_service().hide_banner();
    // A counter at 75 s against the limit of 60 reads the file again; 30 s skips the block. The
    // reset comes before the request, so the next minute runs from here rather than from the
    // answer.
    if (GAME_DATA::Server_Cycle_cnt >= GAME_DATA::Server_Cycle_time && GAME_define::SERVER_FLAG) {
        GAME_DATA::Server_Cycle_cnt = 0.0f;
        GAME_DATA::CAN_GAME_START_flag = true;
        GAME_DATA::INI_BAAS();
        co_await engine::wait_until([] { return GAME_DATA::Finish_BAAS_flag; });
        GAME_DATA::CAN_GAME_START_flag = GAME_DATA::start_file_allows_play();
        // Returning here skips Async_Ope and Finish_SetUp_flag, which update() needs to switch
        // scenes, so the loading scene stays up with the error window.
        if (!GAME_DATA::CAN_GAME_START_flag) {
            Error_Window::SetUp(MyException(ERROR_KND::Searver_Connect, "Server_Error", 0));
            co_return;
        }
        GAME_DATA::Input_INI_post_dat();
    }
    Set_Loading_str("アセットのアドレス取得");
    auto list = Get_Scean_Asset_Path(Next_scene_knd, false);
    Set_Loading_str("ダウンロードサイズチェック");
    if (GAME_define::CACH_FLAG) {
        // The size check is a routine of its own; it runs inside this one's wait, a step per frame.
        size_check_ = Check_Download_size_NextScene(list, false);
        co_await engine::wait_until([this] {
            size_check_.step();
            return size_check_.done();
        });
    }
    Set_Loading_str("ダウンロードorロード開始");
    Load_Asset::LOAD_ADDRESS(list);
    co_await engine::wait_until([] {
        const float r = Load_Asset::Get_Async_Load_Rate();
        // A rate of -1 ends the wait as well; update() treats it as complete too and draws a full
        // bar.
        return r >= 1.0f || r == -1.0f;
    });
    Async_Ope = engine::World::get().load_scene_async(SCENE_KND_to_string(Next_scene_knd));
    // Held back at once, so the scene cannot appear before update() has checked the error window
    // and the minimum display time.
    Async_Ope->allow_activation = false;
    Finish_SetUp_flag = true;
}

void Loader::update() {
    const float t = load_cnt;
    constexpr float pi = std::numbers::pi_v<float>;
    if (load_img_00) {
        // Swings from x = 650 at t = 0 to x = 50 at t = 1 and is back after 2 s, turning as it
        // goes.
        load_img_00->position = {300.0f * std::cos(pi * t) + 350.0f, -300.0f, 0.0f};
        load_img_00->rotation = {0.0f, 0.0f, -360.0f * std::cos(pi * t)};
    }
    if (load_img_01) {
        // One cycle a second: y goes from -360 to -380 and back, and alpha falls from 1.0 to 0.4
        // at the half second.
        load_img_01->position = {340.0f, 10.0f * std::cos(2.0f * pi * t) - 370.0f, 0.0f};
        if (auto* img = load_img_01->get<engine::Image>())
            img->color = engine::render::WHITE.with_alpha(0.7f + 0.3f * std::cos(2.0f * pi * t));
    }
    load_cnt += engine::time::delta();
    if (Loading_progress_text) {
        std::string text;
        // The newest three lines; no break after the last, which would need a fourth line of room.
        for (const auto& l : Loading_str_list) text += (text.empty() ? "" : "\n") + l;
        Loading_progress_text->text(text);
    }
    const float rate = Load_Asset::Get_Async_Load_Rate();
    if (Progress_bar) Progress_bar->fill.amount = rate == -1.0f ? 1.0f : rate;
    // An open error window holds the change back, as does load_cnt until it exceeds LOAD_TIME, so
    // even a quick load shows this screen that long.
    if (Finish_SetUp_flag && !Error_Window::Error_flag && Async_Ope && load_cnt > LOAD_TIME &&
        (rate == -1.0f || rate >= 1.0f) && Async_Ope->progress() >= 0.9f)
        Async_Ope->allow_activation = true;
}

}  // namespace Scene_Load

namespace SceneChanger {

// In means black coming in: the overlay turns opaque over the old scene. Fade_out_start() is the
// opposite and clears a new scene. Both restart the one shared counter.
void Fade_in_start() {
    fade_in_flag = true;
    fade_cnt = 0.0f;
    if (Fade_img) {
        Fade_img->color = engine::render::BLACK.with_alpha(0.0f);
        Fade_img->object().set_active(true);
    }
}

void Fade_out_start() {
    fade_out_flag = true;
    fade_cnt = 0.0f;
    if (Fade_img) {
        Fade_img->color = engine::render::BLACK;
        Fade_img->object().set_active(true);
    }
}

void Changer_Scene(Scene_Load::SCENE_KND knd) {
    // A second press during the fade to black would save and count the change twice.
    if (fade_in_flag) return;
    Scene_Load::Set_Next_Scene(knd);
    Fade_in_start();
}

void Check_Scene_Preparation() {
    Load_failed_flag = false;
    const std::string name = engine::World::get().active_scene().name();
    const auto kind = Scene_Load::string_to_SCENE_KND(name);
    if (!Load_Asset::Check_Load_Finish_ADDRESS(Scene_Load::Get_Scean_Asset_Path(kind, true))) Load_failed_flag = true;
    // Without the exemption the loading scene would keep reloading itself while common assets are
    // missing. A scene opened without its assets is sent through it with itself as the target.
    if (Load_failed_flag && name != Scene_Load::LOADING_SCENE && name != "OP") {
        Scene_Load::Set_Next_Scene(kind);
        engine::World::get().load_scene(Scene_Load::LOADING_SCENE);
    }
}

void Changer::awake() {
    Check_Scene_Preparation();
    Fade_img = fade_img_SERI;
}

void Changer::start() {
    if (Fade_img) Fade_img->object().set_active(false);
    Fade_out_start();
}

void Changer::update() {
    if (fade_in_flag) {
        fade_cnt += engine::time::unscaled_delta();
        // Opaque after 0.5 s: 0.25 s gives alpha 0.5. Real time is counted, so a paused game still
        // fades.
        if (Fade_img) Fade_img->color = engine::render::BLACK.with_alpha(std::min(1.0f, 2.0f * fade_cnt));
        if (fade_cnt >= fade_time) {
            // Cleared before the load because the flag outlives the scene; left set,
            // Changer_Scene() would ignore later presses.
            fade_in_flag = false;
            fade_cnt = 0.0f;
            engine::World::get().load_scene(Scene_Load::LOADING_SCENE);
        }
    }
    if (fade_out_flag) {
        fade_cnt += engine::time::unscaled_delta();
        // A change asked for while this scene still clears owns the overlay (the shared counter runs twice as fast).
        if (Fade_img && !fade_in_flag)
            Fade_img->color = engine::render::BLACK.with_alpha(std::max(0.0f, 1.0f - 2.0f * fade_cnt));
        if (fade_cnt >= fade_time) {
            fade_out_flag = false;
            // If a fade to black began meanwhile, counter and overlay belong to it: a reset would
            // start it over, and hiding the overlay would uncover the scene.
            if (!fade_in_flag) {
                fade_cnt = 0.0f;
                if (Fade_img) Fade_img->object().set_active(false);
            }
        }
    }
}

}  // namespace SceneChanger
