/*
 * Drives the story-select scene over a tree of nodes keyed by path. Move_Tree is the centre: it
 * shows the front page for "Root", the stage screen for a node without children and a chapter list
 * for the others, then stores the path that the back button works from. Chapter entries are
 * rebuilt on each visit and send their own path back to Move_Tree when clicked. Set_Up has to run
 * first, since it copies the bound references into the statics that navigation uses. While
 * Load_failed_flag is set, the canvas skips both its set-up and its updates.
 */
#include "units/story_select/story_canvas.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/stages/stage_catalog.h"
#include "engine/scene/time.h"
#include "record/game_clock.h"
#include "record/game_data_setup.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/bgm_control.h"
#include "shell/scene_load.h"
#include "shell/se_control.h"
#include "shell/stamina_window.h"
#include "ui/refs.h"
#include "ui/theme.h"
#include "units/button_common.h"
#include "units/story_select/stage_screen.h"

using GAME_DATA::DIFF_KND;
using SE = SE_control::SE_KND;

namespace {

using ui::set_text;
using ui::show;

// The tree keeps ownership of the node. An unknown path gives null and is not inserted, so callers
// test the result before using it.
STORY_DAT::Story_tree_dat_T* node_at(const std::string& path) {
    auto& tree = STORY_DAT::Story_tree();
    auto it = tree.find(path);
    return it == tree.end() ? nullptr : it->second.get();
}

constexpr float ENTRY_PITCH = 200.0f;

// The height the text needs at a width (the label keeps its fixed size otherwise).
float needed_height(engine::Text& t, float width) {
    // The mode is switched only for the measurement and put back only if it was off before, so a
    // label that already sizes itself stays that way.
    const bool fixed = !t.auto_height;
    t.auto_height = true;
    const float h = t.preferred_size(width).y;
    if (fixed) t.auto_height = false;
    return h;
}

}  // namespace

// --- Chapter entries ---

void STORY_Button::SetUp(const std::string& story_path) {
    path = story_path;
    auto* node = node_at(story_path);
    // Hidden first and shown again by the first mark found, so an entry with no cleared
    // difficulty, or with no node, shows no empty strip.
    show(Diff_BOX_base, false);
    for (auto& m : Diff_BOX_list)
        if (m) m->destroy();
    Diff_BOX_list.clear();
    if (!node) return;
    // AB_EX is the last value visited; a difficulty numbered above it would get no mark.
    for (int d = 0; d <= static_cast<int>(DIFF_KND::AB_EX); ++d) {
        const auto k = static_cast<DIFF_KND>(d);
        // A difficulty missing from the map counts as not reached; contains() guards at(), which
        // would throw on a missing key.
        const bool complete = node->Complete_flag.contains(k) && node->Complete_flag.at(k);
        const bool clear = node->Clear_flag.contains(k) && node->Clear_flag.at(k);
        if (!complete && !clear) continue;
        show(Diff_BOX_base, true);
        if (!Diff_BOX_base) continue;
        auto c = GAME_DATA::DIFF_COLOR.contains(k) ? GAME_DATA::DIFF_COLOR.at(k) : GAME_DATA::Color{1, 1, 1, 1};
        auto made = Diff_BOX_obj;
        auto& mark = made.named(std::string("Diff_BOX_") + std::string(base::enum_name(k))).mount(*Diff_BOX_base);
        if (auto* t = mark.get<engine::Text>()) {
            // One mark per difficulty, and completion wins when both flags are set.
            t->text(complete ? Diff_BOX_Complete_img : Diff_BOX_Clear_img);
            t->color = {c.r, c.g, c.b, c.a};
        }
        // The place follows the difficulty alone, so a missing mark leaves a gap.
        mark.position = {-35.0f * static_cast<float>(d), 0.0f, 0.0f};
        Diff_BOX_list.emplace_back(&mark);
    }
    event_list = story_rules::stage_events(node->stage_knd);
    // Without events now_event keeps its earlier value. Its caption is still written, but the
    // frame is hidden just below.
    if (!event_list.empty()) now_event = event_list.front();
    Reset_Event_frame();
    show(Event_frame, !event_list.empty());
    units::tint_button(object(), node->app_flag ? engine::render::WHITE : theme::coral);
    // The lock picture is also the state that Click tests, so its visibility must follow app_flag.
    show(Seal_img, !node->app_flag);
    if (!node->app_flag) set_text(Seal_text, node->Seal_text);
    show(Challenge_num_frame, false);
    const auto& counts = SAVE_DAT_scr::Get_Stage_challenge();
    // Only paths with an entry in the challenge counts get the tries badge. The number is padded
    // to two digits, so 3 reads 03, and it turns coral at zero.
    if (auto it = counts.find(story_path); it != counts.end()) {
        show(Challenge_num_frame, true);
        set_text(Challenge_num_text, base::cformat("残り:{0:D2}回", it->second));
        if (Challenge_num_text) Challenge_num_text->color = it->second > 0 ? theme::text : theme::coral;
    }
}

void STORY_Button::Reset_Event_frame() {
    set_text(Event_text, story_rules::event_caption(now_event));
}

void STORY_Button::Click() {
    SE_control::Start_SE(SE::SELECT_03);
    // The select sound has already played by now, so a locked entry still answers the touch but
    // does not navigate.
    if (Seal_img && Seal_img->active_self()) return;
    STORY_Canvas::Push_Button(path);
}

void STORY_Button::update() {
    if (event_list.empty()) return;
    button_cnt += engine::time::delta();
    // Each event's caption stays for two seconds. An entry without events returned above and never
    // counts time.
    if (button_cnt < 2.0f) return;
    auto it = std::find(event_list.begin(), event_list.end(), now_event);
    // Steps to the next event and wraps round, so the last is followed by the first. If now_event
    // is not in the list, the short-circuit avoids stepping past the end and the cycle starts at
    // the front.
    if (it == event_list.end() || ++it == event_list.end()) it = event_list.begin();
    now_event = *it;
    button_cnt = 0.0f;
    Reset_Event_frame();
}

// --- Help ---

void STORY_Help::awake() {
    Help_Pages::awake();
    // The page is not filled here but on the next update, which clears the flag after SetUp, so
    // the text is built and measured once per request instead of every frame.
    Reflesh_flag = true;
}

void STORY_Help::update() {
    if (!Reflesh_flag) return;
    SetUp();
    Reflesh_flag = false;
}

void STORY_Help::SetUp() {
    show(Help_button, true);
    set_text(Help_Top_Text, "記憶の書庫");
    // clang-format off
    static const char* const lines[] = {
        "やっとできた、いわゆるストーリー＆戦闘要素です",
        "●バックナンバーの翠環霞巡譚【ruzi】編を最後までクリアするとＳランク『ravu[霞]』が手に入るぞ！（難易度EASYで一度のみ）",
        "",
        "●とりあえずデイリーステージをやった後はバックナンバーのステージを順番にやっていくといいよ～",
        "",
        "●スタミナはステージを失敗しても消費しません！　クリアした時のみ消費するので気楽にチャレンジしよー",
        "",
        "●ストーリーシーンは色々あって封印してあります。β版用のものを後々アプデで追加します。難易度UNREALもその時解禁します。",
        "",
        "●必須ユニットが設定されているステージはそのユニットが編成にいないと開始できません。編成名の横の「！」マークをタッチすると必須ユニットが確認できます。",
        "",
        "●【ボム】はキャラに設定されている特定の技を消費ＭＰ無し、詠唱無しで唱える事ができます。",
        "　技によって消費するボム数が異なり、ステージによって使用できるボム数が設定されております。",
        "　ステージによってはボムが全く使えないステージもあります。",
        "　使用するにはDEEP:01以上まで強化してある必要があります",
        "",
        "●【フラッシュボム】は使用すると１ターン『フラッシュボム待機状態』になります。",
        "　『フラッシュボム待機状態』中にダメージを受けると、ダメージを軽減し、カウンターを行います。",
        "　技の種類によっては敵が射程範囲にいないと発動しないフラッシュボムもあります。",
        "　フラッシュボムの使用にはフラッシュゲージを消費します。",
        "　フラッシュゲージは自然に毎ターン増加し、様々な行動でも増加します。",
        "　ゲージの消費量は技によって異なります。",
        "　使用するにはDEEP:02以上まで強化してある必要があります",
        "",
        "●「ホーミング」の能力を持つ技はユニットを指定して攻撃します。",
        "　ステージ上の対象を直接タッチするか、画面左右にあるユニットのボタンをタッチすることで対象を変更できます。",
        "　ホーミングは敵が移動しても必ず敵に向かって飛んでいきます。",
    };
    // clang-format on
    std::string body;
    // Every string ends its own line, so the empty ones in the table become the blank lines
    // between paragraphs.
    for (const char* l : lines) body += std::string(l) + "\n";
    set_text(Help_Main_Text, body);
    if (Help_Main_Text) {
        auto& o = Help_Main_Text->object();
        // Measured after the text is set, because the height depends on it. The width stays fixed
        // and only the height changes; the parent is made 16 taller, so a text of 1200 gives a
        // content height of 1216.
        o.size.y = needed_height(*Help_Main_Text, o.size.x);
        // The scroll content follows the text.
        if (auto* p = o.parent()) p->size.y = o.size.y + 16.0f;
    }
}

// --- The scene manager ---

STORY_DAT::DiffFlags STORY_Canvas::Cheack_Clear_flag(const std::string& pass_name) {
    return story_rules::Cheack_Clear_flag(pass_name);
}

STORY_DAT::DiffFlags STORY_Canvas::Cheack_Complete_flag(const std::string& pass_name) {
    return story_rules::Cheack_Complete_flag(pass_name);
}

void STORY_Canvas::Set_Up() {
    if (SceneChanger::Load_failed_flag) return;
    // The statics outlive a scene, so each set-up overwrites them all before Move_Tree below makes
    // use of them.
    Front_Screen = Front_Screen_SERI;
    Chapter_Screen = Chapter_Screen_SERI;
    Stage_Screen = Stage_Screen_SERI;
    Chapter_Scroll_View = Chapter_Scroll_View_SERI;
    Chapter_Scroll_content = Chapter_Scroll_content_SERI;
    Top_text = Top_text_SERI;
    Return_button_obj = Return_button_obj_SERI;
    Story_Button_obj = Story_Button_obj_SERI;
    Stage_Screen_scr = Stage_Screen ? engine::Ref<STORY_Stage_Screen>(Stage_Screen->get<STORY_Stage_Screen>())
                                    : engine::Ref<STORY_Stage_Screen>();
    // Drops the references from an earlier set-up without destroying their objects, so
    // Create_Button_List will not touch those entries.
    Chapter_Button_dat.clear();
    Cheack_Clear_flag("Root");
    Cheack_Complete_flag("Root");
    std::string start = "Root";
    // After a battle Story_now_path still names the stage that was played, and its parent is the
    // chapter to reopen: a stage at "Root/A/B" with parent "Root/A" starts on that list. If the
    // path, the node or the parent is missing, the scene starts at "Root". This must be read
    // before Move_Tree overwrites the path.
    if (Battle_Return_flag && STORY_DAT::Story_now_path) {
        if (auto* node = node_at(*STORY_DAT::Story_now_path); node && node->Parent_path) start = *node->Parent_path;
    }
    Move_Tree(start);
    SAVE_DAT_scr::Set_Stage_Event();
    // Lowered once used, so that the next ordinary visit starts at "Root".
    Battle_Return_flag = false;
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    SAVE_DAT_scr::set_New_Flag(SAVE_DAT_scr::NEW_FLAG::STORY, false);
}

void STORY_Canvas::Move_Tree(const std::string& stage_path) {
    auto* node = node_at(stage_path);
    // A path outside the tree changes nothing.
    if (!node) return;
    // Tested before the number of children, since otherwise "Root" would be opened as a chapter
    // list like any other parent node.
    if (stage_path == "Root") {
        Start_Front_screen();
        End_Chapter_screen();
        End_STAGE_screen();
    } else if (node->Chiled_name.empty()) {
        // A stage missing from the catalogue cannot be shown.
        if (!STAGE_DAT_available(node->stage_knd)) return;
        // The catalogue check comes before any screen is switched, so a refused stage leaves the
        // present page in place.
        End_Front_screen();
        End_Chapter_screen();
        Start_STAGE_screen(stage_path);
    } else {
        End_Front_screen();
        Start_Chapter_screen(stage_path);
        End_STAGE_screen();
    }
    // The early returns above skip this, so the stored path and the title change only together
    // with the screen.
    STORY_DAT::Story_now_path = stage_path;
    set_text(Top_text, node->Name);
}

bool STORY_Canvas::STAGE_DAT_available(STAGE_DAT::STAGE_KND stage_knd) {
    // None is ruled out first, so the catalogue is asked only about a real stage kind.
    return stage_knd != STAGE_DAT::STAGE_KND::None && STAGE_DAT::Out_Stage_dat(stage_knd) != nullptr;
}

void STORY_Canvas::Push_Button(const std::string& path) {
    Move_Tree(path);
}

void STORY_Canvas::Push_Back_Button() {
    SE_control::Start_SE(SE::CANCEL_01);
    if (!STORY_DAT::Story_now_path) return;
    auto* node = node_at(*STORY_DAT::Story_now_path);
    // Goes up one level through the stored parent path. On a node without a parent the button only
    // plays its sound.
    if (node && node->Parent_path) Move_Tree(*node->Parent_path);
}

void STORY_Canvas::Create_Button_List(const std::string& pass_name) {
    auto* node = node_at(pass_name);
    const std::size_t n = node ? node->Chiled_name.size() : 0;
    // Sized from the number of names plus a fixed margin: three children give 3 * 200 + 450 =
    // 1050.
    if (Chapter_Scroll_content) Chapter_Scroll_content->size.y = ENTRY_PITCH * static_cast<float>(n) + 450.0f;
    if (Chapter_Scroll_View) Chapter_Scroll_View->vertical_position(1.0f);
    // The old entries go even if the new path has no node, so nothing of the previous chapter is
    // left in the list.
    for (auto& b : Chapter_Button_dat)
        if (b) b->object().destroy();
    Chapter_Button_dat.clear();
    if (!node || !Chapter_Scroll_content) return;
    // Counts the entries built, not the names, so a child without a node leaves no hole: if the
    // second of three is missing, the third takes its place at -400.
    int k = 0;
    for (const auto& s : node->Chiled_name) {
        const std::string p = base::cformat("{0}/{1}", pass_name, s);
        auto* child = node_at(p);
        if (!child) continue;
        // Comes before the entry's SetUp, which reads app_flag for the tint and the lock; the
        // other way round, a chapter unlocked by this visit would still look sealed.
        story_rules::try_unlock(*child);
        engine::Ref<STORY_Button> b;
        // Falls back on a fresh default entry when Set_Up has not yet stored the scene's template.
        auto made = Story_Button_obj ? *Story_Button_obj : story_select::story_button();
        auto& o = made.named(p).into(b).mount(*Chapter_Scroll_content);
        o.set_active(true);
        Chapter_Button_dat.push_back(b);
        // The caption is set here because STORY_Button::SetUp fills in the marks, badges and lock
        // but not the name.
        if (b->button_text) b->button_text->text(child->Name);
        b->SetUp(p);
        o.position = {0.0f, -ENTRY_PITCH * static_cast<float>(k) - 200.0f, 0.0f};  // from the content's top edge
        ++k;
    }
}

void STORY_Canvas::Start_Front_screen() {
    show(Front_Screen, true);
}
void STORY_Canvas::End_Front_screen() {
    show(Front_Screen, false);
}
void STORY_Canvas::Start_Chapter_screen(const std::string& path) {
    // The entries are in place before the screen becomes visible.
    Create_Button_List(path);
    show(Chapter_Screen, true);
}
void STORY_Canvas::End_Chapter_screen() {
    show(Chapter_Screen, false);
}
void STORY_Canvas::Start_STAGE_screen(const std::string& path) {
    show(Stage_Screen, true);
    if (Stage_Screen_scr) Stage_Screen_scr->SetUp(path);
}
void STORY_Canvas::End_STAGE_screen() {
    show(Stage_Screen, false);
}

void STORY_Canvas::Click_Stamina_Plus_Button() {
    if (Stamina_Recover_window) Stamina_Recover_window->Setup(0);
}

void STORY_Canvas::Click_Quest_Button() {
    // The window is shown before its callback runs. The callback is optional: without one the
    // click just shows the window and plays the sound. The cancel and post-box handlers below
    // follow the same pattern.
    show(Quest_window, true);
    if (Mission_SetUp) Mission_SetUp();
    SE_control::Start_SE(SE::COOKING_MENU_02);
}
void STORY_Canvas::Click_Quest_Cancel() {
    show(Quest_window, false);
    if (Mission_End) Mission_End();
    SE_control::Start_SE(SE::CANCEL_01);
}
void STORY_Canvas::Click_Post_Button() {
    show(PostBox_window, true);
    if (PostBox_SetUp) PostBox_SetUp();
    SE_control::Start_SE(SE::COOKING_MENU_02);
}
void STORY_Canvas::Click_Post_Cancel() {
    show(PostBox_window, false);
    if (PostBox_End) PostBox_End();
    SE_control::Start_SE(SE::CANCEL_01);
}

void STORY_Canvas::update() {
    // While the scene is about to be entered again nothing was bound: leave the statics alone.
    if (SceneChanger::Load_failed_flag) return;
    BackGround_cnt += engine::time::delta();
    const float t = BackGround_cnt;
    const float pi = 3.14159265f;
    // A slow swing with a period of 120 seconds: 0 at the start, 270 after 30 seconds, 0 again
    // after 60, then the other way.
    if (BackGround_img_00) BackGround_img_00->rotation.z = std::sin(t * pi / 60.0f) * 270.0f;
    // The same swing 15 seconds ahead of the first, peaking at 15 seconds instead of 30, so the
    // two pictures do not turn in step.
    if (BackGround_img_01) BackGround_img_01->rotation.z = std::cos((t - 15.0f) * pi / 60.0f) * 270.0f;
    // Stamina advances here by the frame's time; fixed_update only displays it.
    GAME_DATA::Update_Stamina(engine::time::delta());
    // A path not yet set counts as "Root", where there is nothing to go back to and the button is
    // hidden.
    if (Return_button_obj) Return_button_obj->set_active(STORY_DAT::Story_now_path.value_or("Root") != "Root");
}

void STORY_Canvas::fixed_update() {
    if (SceneChanger::Load_failed_flag) return;
    const auto next = GAME_DATA::Get_Next_Stamina_time();
    const int now = SAVE_DAT_scr::NOW_STAMINA(), max = SAVE_DAT_scr::MAX_STAMINA();
    // Minutes and seconds are padded to two digits, so 4 minutes 5 seconds reads 04:05.
    set_text(Stamina_text,
             base::cformat("スタミナ：{0}/{1}\nNEXT {2:D2}:{3:D2}", now, max, next.minutes(), next.seconds()));
    // The gauge shows the stored share of the maximum, 45 of 60 filling 0.75. A maximum of zero
    // gives an empty gauge instead of a division by zero.
    if (Stamina_gauge)
        if (auto* img = Stamina_gauge->get<engine::Image>())
            img->fill.amount = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f;
}
