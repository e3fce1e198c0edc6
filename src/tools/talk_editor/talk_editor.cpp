/*
 * Drives the editor screen over a live dialogue player whose cast and pages are the edited data.
 * Creation only starts the loading of the stage pictures and sounds; the per-frame update waits
 * for them, then parses the opened script, and later polls the picture loads and follows the
 * player's page turns. Handlers change the data through the plain page functions and then redraw,
 * either at once or when the needed pictures are in. `Now_PageNum` and the player's
 * `now_talk_index` must agree after a redraw with the player, or update takes the difference for a
 * page turn.
 */
#include "tools/talk_editor/talk_editor.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "engine/animation/tween.h"
#include "engine/widgets/canvas.h"
#include "record/common/text_resource.h"
#include "shell/scene_frame.h"
#include "shell/se_control.h"
#include "story/tree/talk_cast.h"
#include "tools/talk_editor/page_edit.h"
#include "tools/talk_editor/script_writer.h"
#include "ui/build.h"
#include "ui/theme.h"

using CHAR_DATA_talk::TALK_CHAR_KND;

namespace {

constexpr const char* PAGE_SOUND = "Sound/SE/Common/button_02.mp3";

// An empty list counts as done. Every entry must hold a request, since it is read without a test.
bool all_done(const std::vector<engine::assets::RequestPtr>& list) {
    for (const auto& r : list)
        if (!r->done()) return false;
    return true;
}

// The script's pictures that the asset store holds. The others are left out (a load that fails opens the error
// window, whose OK would drop every unsaved edit); the player draws the placeholder in their place.
std::vector<std::string> available_pictures(const Talk_main& talk) {
    auto list = Talk_main::Get_Resouce_Path(talk.talk_char_knd, talk.Talk_dat);
    auto* store = Load_Asset::store();
    // Without a store or a catalogue there is nothing to check against, so the list goes back
    // unfiltered.
    if (!store || !store->has_catalogue()) return list;
    std::vector<std::string> out;
    for (const auto& a : list) {
        // The catalogue may know a picture under the address as written or under its full address;
        // either one is enough.
        if (store->catalogue().find(a) || store->catalogue().find(Load_Asset::full_address(a)))
            out.push_back(a);
        else
            base::log::warningf("会話の絵がありません：{0}", a);
    }
    return out;
}

}  // namespace

// One table for the whole program, made on first use. It outlives any single editor, which is why
// create() clears it before filling it.
base::ordered_map<TEST_Talk::CHARDAT_SORT_KND, TEST_Talk::CHAR_DAT_SORT_DAT>& TEST_Talk::Char_Dat_Sort_list() {
    static base::ordered_map<CHARDAT_SORT_KND, CHAR_DAT_SORT_DAT> table;
    return table;
}

bool TEST_Talk::has_page() const {
    return TALK_MAIN && Now_PageNum >= 0 && static_cast<std::size_t>(Now_PageNum) < TALK_MAIN->Talk_dat.size();
}

// Null without a player or when the index lies outside the pages. The pointer leads into the page
// vector, so adding or deleting a page makes it stale; fetch it again after such a change.
talk::Talk_dat_T* TEST_Talk::current_page() {
    return has_page() ? &TALK_MAIN->Talk_dat[static_cast<std::size_t>(Now_PageNum)] : nullptr;
}

void TEST_Talk::status(const std::string& text, bool ok) {
    if (!Status_text) return;
    Status_text->text(text);
    Status_text->color = ok ? theme::jade : theme::coral;
}

// --- Creation ---

void TEST_Talk::create() {
    CharNum = 1;
    if (CharNum_Input) CharNum_Input->text("1");
    SetCharKnd_Dropdown();
    Now_PageNum = 0;
    Ini_Debug_Window();

    // The column table, refilled by every editor, and its header row.
    using K = CHARDAT_SORT_KND;
    using I = CHARDAT_INPUT_KND;
    struct Column {
        K knd;
        const char* name;
        float width;
        I input;
        int count = 1;
    };
    static const Column columns[] = {
        {K::OBJ_NUM, "obj番号", 80, I::DROPDOWN},           {K::CHAR_NUM, "キャラ番号", 250, I::DROPDOWN},
        {K::FACE_NUM, "表情番号", 80, I::INPUT_FIELD},      {K::ACTIVE_FLAG, "有効", 60, I::TOGGLE},
        {K::STAND_XY, "立絵座標", 160, I::INPUT_FIELD, 2},  {K::STAND_MOVE_TIME, "立時間", 80, I::INPUT_FIELD},
        {K::STAND_SIZE, "立寸", 80, I::INPUT_FIELD},        {K::STAND_FLIP, "立反", 60, I::TOGGLE},
        {K::FACE_XY, "顔グラ座標", 160, I::INPUT_FIELD, 2}, {K::FACE_FLIP, "顔反", 60, I::TOGGLE},
        {K::ANIMATION_NUM, "ア数", 60, I::INPUT_FIELD},     {K::ANIMATION_KND, "アニメーション種類", 400, I::DROPDOWN},
    };
    auto& table = Char_Dat_Sort_list();
    table.clear();
    for (const auto& c : columns) {
        auto& d = table[c.knd];
        d.name = c.name;
        d.size = {c.width, 40.0f};
        d.input_knd = c.input;
        d.input_num = c.count;
    }
    // The header row is built from here on, after the table has its columns.
    build_header_row();

    if (TALK_MAIN) TALK_MAIN->TEST_flag = true;
    // The stage's own pictures and the common sounds (the skip dialog's, the page turn's) come first: the player
    // asks for them as soon as a script starts.
    stage_list_ = talk::stage_pictures();
    const auto sounds = SE_control::Get_SE_path_COMMON();
    stage_list_.insert(stage_list_.end(), sounds.begin(), sounds.end());
    Load_Asset::LOAD_ADDRESS(stage_list_);
    // From here update() takes over: a script read at opening is not parsed until this list has
    // loaded.
    stage_pending_ = true;
}

// Rebuilds the cast lists to match `CharNum` and carries the old choices over by position. With
// choices 3 and 5 and a new count of 3, the first two lists get 3 and 5 again and the third keeps
// its starting value; with a count of 1 the 5 is lost. The values must be read before the objects
// are destroyed.
void TEST_Talk::SetCharKnd_Dropdown() {
    std::vector<int> kept;
    for (auto& d : CharKnd_Dropdown_list)
        if (d) {
            kept.push_back(d->value());
            d->object().destroy();
        }
    CharKnd_Dropdown_list.clear();
    // A count of 0 or less leaves no lists at all.
    if (CharNum < 1 || !CharKnd_frame_content) return;
    for (int i = 0; i < CharNum; ++i) {
        auto& d = Dropdown_obj(i);
        if (static_cast<std::size_t>(i) < kept.size()) d.value(kept[static_cast<std::size_t>(i)]);
        CharKnd_Dropdown_list.emplace_back(&d);
    }
}

namespace {

// A closed panel (scale 0) takes no pointer.
void take_pointer(engine::Object& panel, bool on) {
    auto* g = panel.get<engine::Group>();
    // The group is added on first use, so a panel needs no preparation by the layout.
    if (!g) g = &panel.add<engine::Group>();
    g->interactable = on;
    g->blocks_pointer = on;
}

}  // namespace

void TEST_Talk::Ini_Debug_Window() {
    for (auto* p : {&SaveFrame, &TalkConfig_Frame, &PageConfig_Frame, &TalkEdit_Frame})
        if (*p) {
            (*p)->set_active(true);
            (*p)->scale = glm::vec3(0.0f);
            take_pointer(**p, false);
        }
    SaveFrame_flag = TalkConfig_flag = PageConfig_flag = TalkEdit_flag = false;
}

// Parses `Input_Text` into the player and brings the panels in line with it. `TALK_MAIN` must be
// set.
void TEST_Talk::Ini_TalkDat() {
    Now_PageNum = 0;
    TALK_MAIN->now_talk_index = 0;
    // A script that cannot be read leaves the editor empty, so that nothing half-read can be written over it.
    if (!TALK_MAIN->SetUp(talk::ScriptText{Input_Text})) {
        // An empty cast also makes check_script refuse, so a save fails until a cast has been
        // chosen. With `Talk_flag` down, Set_Page does nothing.
        TALK_MAIN->talk_char_knd.clear();
        TALK_MAIN->Talk_dat.clear();
        TALK_MAIN->Talk_flag = false;
        TALK_MAIN->object().set_active(false);
        status("会話データを読み込めません（記録を見てください）", false);
        refill_page_list();
        return;
    }
    Load_Sprite.Reset_Loading();
    Load_Sprite.Set_Sprite(available_pictures(*TALK_MAIN), nullptr, 1.0f, "");
    // The first page is shown from this callback, not here. It holds `this`, so it must not run
    // once the editor is gone.
    Load_Sprite.Finish_calc.push_back([this] { End_Resource_LoadAsync(); });
    Load_Sound.Reset_Loading();
    Load_Sound.Set_Sound({PAGE_SOUND});

    CharNum = static_cast<int>(TALK_MAIN->talk_char_knd.size());
    if (CharNum_Input) CharNum_Input->text(std::to_string(CharNum));
    SetCharKnd_Dropdown();
    // The list value is the number of the enum member, which Click_AppChar_Confirm casts back. The
    // second bound matters when the lists could not be made and the vector is empty.
    for (std::size_t i = 0; i < TALK_MAIN->talk_char_knd.size() && i < CharKnd_Dropdown_list.size(); ++i)
        if (CharKnd_Dropdown_list[i]) CharKnd_Dropdown_list[i]->value(static_cast<int>(TALK_MAIN->talk_char_knd[i]));
    refill_page_list();
    // No opening: the window stands at once and the first page comes when its pictures are in.
    TALK_MAIN->OP_flag = false;
    if (TALK_MAIN->UI_Window) {
        // A scale tween still running would overwrite the scale set on the next line.
        engine::tween::kill_all(*TALK_MAIN->UI_Window);
        TALK_MAIN->UI_Window->scale = glm::vec3(1.0f);
    }
}

void TEST_Talk::End_Resource_LoadAsync() {
    base::log::info("読み込み完了しました");
    Set_Page();
}

void TEST_Talk::update() {
    if (stage_pending_) {
        // Until the stage list is in, each frame ends here, so neither the loaders nor the page
        // following run.
        if (!Load_Asset::Check_Load_Finish_ADDRESS(stage_list_)) return;
        // Cleared before the script is set up, so that the setup runs once.
        stage_pending_ = false;
        if (Input_set) Ini_TalkDat();
    }
    Load_Sprite.Loading_Calc();
    Load_Sound.Loading_Calc();
    // A picture that cannot be had ends the wait too: the player draws the placeholder in its place.
    if (Load_Sprite.Loading_flag && all_done(Load_Sprite.Handle_list)) {
        base::log::warning("読み込めない絵があります（仮の絵で表示します）");
        Load_Sprite.Reset_Loading();
        Set_Page();
    }
    if (!TALK_MAIN) return;
    // Follows a page turn made in the player itself: with the editor on page 2 and the player on
    // 3, the editor moves to 3, and show_page writes the same index back, so the next frame sees
    // no difference. An index outside the pages is ignored, and so is any turn while `OP_flag` is
    // up.
    const int index = TALK_MAIN->now_talk_index;
    if (index != Now_PageNum && index >= 0 && static_cast<std::size_t>(index) < TALK_MAIN->Talk_dat.size() &&
        !TALK_MAIN->OP_flag) {
        Now_PageNum = index;
        Set_Page();
    }
}

// --- Showing a page ---

void TEST_Talk::Set_Page() {
    if (!TALK_MAIN || !TALK_MAIN->Talk_flag) return;
    show_page(true);
}

// Rebuilds the panels from the stored page. Row edits that were not confirmed are dropped, since
// the rows are destroyed and made anew. `with_player` also sends the player to this page; without
// it only the panels change.
void TEST_Talk::show_page(bool with_player) {
    for (auto& r : CharDat_Frame_List)
        if (r) r->object().destroy();
    CharDat_Frame_List.clear();
    auto* page = current_page();
    if (!page) return;  // no pages: nothing to show until one is added
    if (Page_DropDown) Page_DropDown->value(Now_PageNum);
    if (with_player) {
        TALK_MAIN->now_talk_index = Now_PageNum;
        TALK_MAIN->Set_Talk();
    }
    const int cast = static_cast<int>(TALK_MAIN->talk_char_knd.size());
    // Bounded by the cast and by the page's entries, so a page with fewer entries than the cast
    // shows fewer rows.
    for (int i = 0; i < cast && static_cast<std::size_t>(i) < page->Char_dat.size(); ++i) {
        auto& row = CharDat_Frame_obj(i);
        auto* r = row.get<TEST_Talk_Stand_Dat>();
        // Both links are set before SetUp so that they are in place while it runs.
        r->TALK_MAIN = TALK_MAIN;
        r->TEST_TALK = this;
        r->SetUp(i, *page);
        CharDat_Frame_List.emplace_back(r);
    }
    // Kept as the exact string the field receives: the confirm handler compares against it to tell
    // whether the speed was typed over.
    shown_spd_text_ = base::fixed(page->text_spd, 1);
    if (TalkCharNum_Input) TalkCharNum_Input->text(std::to_string(page->talk_char));
    if (TalkSpd_Input) TalkSpd_Input->text(shown_spd_text_);
    if (BGM_num_Input) BGM_num_Input->text(std::to_string(page->bgm_num));
    // Converts for display only; the stored text keeps its "@" marks.
    if (TalkEdit_Input) TalkEdit_Input->text(base::at_to_newline(page->talk_text));
    if (NameEdit_Input) NameEdit_Input->text(page->name);
    if (TalkEdit_text) TalkEdit_text->text(base::at_to_newline(page->talk_text));
    if (NameEdit_text) NameEdit_text->text(page->name);

    // The text box preview in the player's colours.
    constexpr theme::Color WHITE{1, 1, 1, 1}, BLACK{0, 0, 0, 1};
    if (TalkEdit_text_gradation) TalkEdit_text_gradation->colorTop = WHITE;
    if (NameEdit_text) NameEdit_text->color = WHITE;
    if (Name_frame_Color) Name_frame_Color->color = BLACK;
    const int s = page->talk_char;
    // With a cast of 3, speakers 0 to 2 take the colours of their cast member. -1 is a valid "no
    // speaker" and gets the neutral colours silently; 3 or -2 gets them with a warning.
    if (s != -1 && s >= 0 && s < cast) {
        const auto& e = CHAR_DATA_talk::Talk_char_base_dat().at(TALK_MAIN->talk_char_knd[static_cast<std::size_t>(s)]);
        if (Name_back_Color) Name_back_Color->color = e.Color_Frame;
        if (Talk_frame_Color) Talk_frame_Color->color = e.Color_Frame;
        if (TalkEdit_text_gradation) TalkEdit_text_gradation->colorBottom = e.Color_Text;
    } else {
        if (s != -1) base::log::warning("talk_charの数値が範囲外です");
        if (Name_back_Color) Name_back_Color->color = theme::Color{0, 0, 0, 0.5f};
        if (Talk_frame_Color) Talk_frame_Color->color = BLACK;
        if (TalkEdit_text_gradation) TalkEdit_text_gradation->colorBottom = theme::Color{1, 1, 0, 1};
    }
}

void TEST_Talk::refill_page_list() {
    if (!Page_DropDown) return;
    Page_DropDown->clear_options();
    std::vector<std::string> options;
    // Options count from 0, so the position in the list is the page index and can be passed as the
    // value directly. Without a player the list ends up empty.
    for (std::size_t i = 0; TALK_MAIN && i < TALK_MAIN->Talk_dat.size(); ++i) options.push_back(std::to_string(i));
    Page_DropDown->add_options(options);
    Page_DropDown->value(Now_PageNum);
}

// --- Page confirm and reset ---

void TEST_Talk::Click_PageEdit_Confirm() {
    auto* page = current_page();
    if (!page) return;
    for (auto& r : CharDat_Frame_List) {
        // A row is matched by its own `Obj_Index`, not by its place in the list; one without a
        // valid slot is skipped.
        if (!r || r->Obj_Index < 0 || static_cast<std::size_t>(r->Obj_Index) >= page->Char_dat.size()) continue;
        auto& e = page->Char_dat[static_cast<std::size_t>(r->Obj_Index)];
        e.char_num = r->Char_num;
        e.face_num = r->Face_num;
        e.Active_flag = r->Active_flag;
        e.Stand_XY = r->Stand_XY;
        e.Stand_Move_time = r->Stand_Move_Time;
        e.Stand_Flip = r->Stand_Flip;
        e.Stand_Scale = r->Stand_Scale;
        e.Face_XY = r->Face_XY;
        e.Face_Flip = r->Face_Flip;
        e.Anim_knd.clear();
        // The stored list gets exactly `Anim_Num` items: with a count of 3 and two chosen, the
        // third is `None`; with a count of 1, the second choice is dropped.
        for (int k = 0; k < r->Anim_Num; ++k)
            e.Anim_knd.push_back(static_cast<std::size_t>(k) < r->Animation_list.size()
                                     ? r->Animation_list[static_cast<std::size_t>(k)]
                                     : talk::TEXT_ANIMATION::None);
    }
    // A field that holds no number keeps the stored value; the speed only when its text was changed, since its
    // one-decimal display would round a stored 1.27 to 1.3.
    if (TalkCharNum_Input)
        if (auto v = talk_editor::parse_int(TalkCharNum_Input->text())) page->talk_char = *v;
    if (TalkSpd_Input && TalkSpd_Input->text() != shown_spd_text_)
        if (auto v = talk_editor::parse_float(TalkSpd_Input->text())) page->text_spd = *v;
    if (BGM_num_Input)
        if (auto v = talk_editor::parse_int(BGM_num_Input->text())) page->bgm_num = *v;
    preload_and_redraw();
}

// Asks for the pictures the script needs now and leaves the redraw to the end of the load. Callers
// must have made sure that `TALK_MAIN` is set.
void TEST_Talk::preload_and_redraw() {
    Load_Sprite.Reset_Loading();
    Load_Sprite.Set_Sprite(available_pictures(*TALK_MAIN), nullptr, 1.0f, "");
    Load_Sprite.Finish_calc.push_back([this] { End_Resource_LoadAsync(); });
}

void TEST_Talk::Click_PageEdit_Reset() {
    // Redrawing from the stored page is the reset: it replaces the rows and fields that were not
    // confirmed.
    Set_Page();
}

// --- Pages ---

void TEST_Talk::Click_Prev_Page() {
    // The test for empty pages also protects the clamp below, whose upper bound would otherwise be
    // -1.
    if (!TALK_MAIN || !TALK_MAIN->Talk_flag || TALK_MAIN->Talk_dat.empty()) return;
    Now_PageNum = std::clamp(Now_PageNum - 1, 0, static_cast<int>(TALK_MAIN->Talk_dat.size()) - 1);
    Set_Page();
}

void TEST_Talk::Click_Next_Page() {
    if (!TALK_MAIN || !TALK_MAIN->Talk_flag || TALK_MAIN->Talk_dat.empty()) return;
    Now_PageNum = std::clamp(Now_PageNum + 1, 0, static_cast<int>(TALK_MAIN->Talk_dat.size()) - 1);
    Set_Page();
}

void TEST_Talk::OnValue_Page_DropDown(int value) {
    if (!TALK_MAIN || !TALK_MAIN->Talk_flag || TALK_MAIN->Talk_dat.empty()) {
        // The list has already moved to the picked value, so it is put back to the current page.
        if (Page_DropDown) Page_DropDown->value(Now_PageNum);
        return;
    }
    Now_PageNum = std::clamp(value, 0, static_cast<int>(TALK_MAIN->Talk_dat.size()) - 1);
    Set_Page();
}

void TEST_Talk::Click_Restart_Button() {
    if (TALK_MAIN) TALK_MAIN->Reset_Talk();
}

void TEST_Talk::after_page_change() {
    // The options come first, so that the index of an added page exists in the list when show_page
    // selects it.
    refill_page_list();
    // The panels always show the new current page, also while the player is stopped (it is not redrawn then).
    show_page(TALK_MAIN->Talk_flag);
    preload_and_redraw();
}

void TEST_Talk::Click_Add_Page(bool next_flag) {
    if (!TALK_MAIN) return;
    // Works without pages too, where add_page supplies a default one. The copy is taken from the
    // stored page, not from unconfirmed row edits.
    Now_PageNum = talk_editor::add_page(TALK_MAIN->Talk_dat, TALK_MAIN->talk_char_knd.size(), Now_PageNum, next_flag);
    after_page_change();
}

void TEST_Talk::Click_Delete_Page() {
    if (!TALK_MAIN || TALK_MAIN->Talk_dat.empty()) return;
    Now_PageNum = talk_editor::delete_page(TALK_MAIN->Talk_dat, TALK_MAIN->talk_char_knd.size(), Now_PageNum);
    after_page_change();
}

// --- Cast ---

void TEST_Talk::SetCharKnd_Num(const std::string& text) {
    // Text that is no number counts as 1, but "0" is a number and removes the lists.
    CharNum = talk_editor::parse_int(text).value_or(1);
    SetCharKnd_Dropdown();
}

void TEST_Talk::Click_AppChar_Confirm() {
    if (!TALK_MAIN) return;
    std::vector<TALK_CHAR_KND> choices;
    // The value is checked against the enum before the cast, so a list without a valid choice adds
    // no member.
    for (auto& d : CharKnd_Dropdown_list)
        if (d && base::enum_contains<TALK_CHAR_KND>(d->value()))
            choices.push_back(static_cast<TALK_CHAR_KND>(d->value()));
    TALK_MAIN->talk_char_knd = talk_editor::cast_from_choices(choices);
    // The pages must fit the new cast before the player starts again on them. Shrinking cuts
    // entries for good: going from 3 members to 2 and back gives slot 2 a default entry. With an
    // empty cast the pages lose all their entries.
    talk_editor::fit_pages_to_cast(TALK_MAIN->Talk_dat, TALK_MAIN->talk_char_knd.size());
    TALK_MAIN->Reset_Talk();
    preload_and_redraw();
    status(base::cformat("登場人物を{0}人にしました", TALK_MAIN->talk_char_knd.size()), true);
}

// --- Text and name ---

void TEST_Talk::Input_Talk_text(const std::string& text) {
    auto* page = current_page();
    if (!page) return;
    const auto t = talk_editor::without_commas(text);
    // The field gets the cleaned text back, so "a,b" is shown as the "ab" that is stored.
    if (TalkEdit_Input) TalkEdit_Input->text(t);
    // Text and name go into the page at once, without the page confirm.
    page->talk_text = t;
    show_page(TALK_MAIN->Talk_flag);
}

void TEST_Talk::Input_Name_text(const std::string& text) {
    auto* page = current_page();
    if (!page) return;
    const auto t = talk_editor::without_commas(text);
    if (NameEdit_Input) NameEdit_Input->text(t);
    page->name = t;
    show_page(TALK_MAIN->Talk_flag);
}

// --- Panels ---

void TEST_Talk::toggle_panel(engine::Ref<engine::Object>& panel, bool& flag) {
    if (panel) {
        engine::tween::kill_all(*panel);
        engine::tween::scale(*panel, glm::vec3(flag ? 0.0f : 1.0f), 0.2f);
        take_pointer(*panel, !flag);
    }
    // Flipped even when the panel is missing.
    flag = !flag;
}

void TEST_Talk::Click_TalkConfig_Button() {
    toggle_panel(TalkConfig_Frame, TalkConfig_flag);
}
void TEST_Talk::Click_TalkEdit_Button() {
    toggle_panel(TalkEdit_Frame, TalkEdit_flag);
}
void TEST_Talk::Click_PageConfig_Button() {
    toggle_panel(PageConfig_Frame, PageConfig_flag);
}
void TEST_Talk::Click_SAVE_and_LOAD_Button() {
    toggle_panel(SaveFrame, SaveFrame_flag);
}

// --- Writing ---

void TEST_Talk::Click_SAVE_Button() {
    if (!TALK_MAIN) return;
    // Without a path field the path is empty, which write_script refuses.
    const std::string path = SavePath_text ? SavePath_text->text() : std::string();
    // On a failure the reason is in the log, and the panel stays open for another path.
    if (!talk_editor::write_script(path, TALK_MAIN->talk_char_knd, TALK_MAIN->Talk_dat)) {
        status("書き出せませんでした（記録を見てください）", false);
        return;
    }
    status("書き出しました：" + base::files::file_name(path), true);
    // The same toggle as the panel's button: it closes the panel because it is open at this point.
    Click_SAVE_and_LOAD_Button();
}

namespace tools {

void build_talk_editor(engine::Scene& scene, const std::string& input_file) {
    // Fills the character table whose colours show_page looks up, so it has to run before any page
    // is drawn.
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    auto& root = shell::ui_root(scene);
    // A quiet stage behind the player: an evening room with a window.
    ui::group(1600.0f, 900.0f, ui::backdrop().named("Wall"),
              ui::plate(1600.0f, 260.0f, theme::well, 0.0f).named("Floor").at(0.0f, -320.0f),
              ui::plate(420.0f, 300.0f, theme::panel_light, 24.0f).named("Window").at(480.0f, 120.0f),
              ui::plate(380.0f, 260.0f, theme::panel, 18.0f).named("Window_glass").at(480.0f, 120.0f),
              ui::plate(90.0f, 90.0f, theme::text, 45.0f).named("Moon").at(560.0f, 180.0f))
        .named("Backdrop")
        .mount(root);
    auto& talk = story::build_talk_player(root);
    // The editor sits above the player, on a canvas of its own: the player hides itself when a script ends.
    auto& layer = root.add_child("TEST_Talk");
    layer.size = {1600.0f, 900.0f};
    layer.add<engine::Canvas>("UI_FRONT", 60);
    auto& editor = layer.add<TEST_Talk>();
    editor.TALK_MAIN = &talk;
    // The layout makes the fields, `SavePath_text` among them, so it comes before the input is
    // handled and before create().
    editor.build(layer);
    if (!input_file.empty()) {
        if (editor.SavePath_text) editor.SavePath_text->text(input_file);
        // The input is tried as a file path first and as a script name only when no file can be
        // read.
        if (auto text = base::files::read(input_file)) {
            editor.Input_Text = *text;
            editor.Input_set = true;
        } else {
            // A script name ("QZ/QZ_YABUSAME_01_01_S", with or without "Talk_dat/"): saving goes over its file.
            const std::string name = base::starts_with(input_file, "Talk_dat/") ? input_file : "Talk_dat/" + input_file;
            if (auto named = My_Library::load_text_resource(name)) {
                editor.Input_Text = *named;
                editor.Input_set = true;
                // For "QZ/A" this is the resource folder followed by "/Talk_dat/QZ/A.csv". The
                // save path changes to it only if that file exists; otherwise the input stays
                // there as typed.
                const auto file = std::filesystem::path(My_Library::resource_folder() + "/" + name + ".csv")
                                      .lexically_normal()
                                      .string();
                if (editor.SavePath_text && base::files::exists(file)) editor.SavePath_text->text(file);
            } else {
                // `Input_set` stays false, so the editor opens without a script.
                base::log::errorf("会話データが見つかりません：{0}", input_file);
            }
        }
    }
    // Last, because it resets the fields and starts the loading that update() waits for.
    editor.create();
}

}  // namespace tools
