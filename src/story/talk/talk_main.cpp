/*
 * Loads a talk script into the cast and page lists, then plays it as an opening, pages turned by
 * taps, and an ending. Reset_Talk builds the slots and starts the opening; update then drives
 * whichever phase the flags name. Set_Talk draws the page at now_talk_index, and Move_Page changes
 * that index or, past the pages, starts the ending. End_Talk tears the slots down and calls the
 * callback left by Play. The opening and the ending share OP_End_cnt as their clock, so whatever
 * starts either must set it to zero.
 */
#include "story/talk/talk_main.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "engine/animation/tween.h"
#include "engine/render/shapes.h"
#include "engine/scene/time.h"
#include "record/record_parts.h"
#include "shell/bgm_control.h"
#include "shell/load_asset.h"
#include "shell/se_control.h"
#include "story/tree/story_tree.h"
#include "ui/refs.h"

namespace {

using engine::render::Color;
namespace tw = engine::tween;

constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color GREY{0.25f, 0.25f, 0.25f, 1.0f};
// With the BLACK frame and YELLOW lower text colour, this is the neutral dress that Reset_Talk and
// speaker_colours give a page without a speaker.
constexpr Color NAME_BACK{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color TEXT_BACK{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color YELLOW{1.0f, 1.0f, 0.0f, 1.0f};

using ui::show;

// Null when the character has no record. Each caller has its own answer: Reset_Talk uses scale 1,
// show_slot hides the slot, speaker_colours takes the neutral colours.
const CHAR_DATA_talk::Talk_Char_dat_T* record_of(CHAR_DATA_talk::TALK_CHAR_KND knd) {
    const auto& cast = CHAR_DATA_talk::Talk_char_base_dat();
    auto it = cast.find(knd);
    return it == cast.end() ? nullptr : &it->second;
}

// The halo behind a stand: a coloured mat round a picture card; behind a figure a soft round glow, a whole disc
// round the head and shoulders that fades out towards its rim, so that no edge of it reads as cut.
void fit_halo(engine::Image& halo, glm::vec2 picture, bool card) {
    auto& o = halo.object();
    // Both branches set the same five fields, because a slot can change from a card to a figure
    // between pages and must keep nothing of the other look.
    if (card) {
        // 24 more in each direction leaves a mat 12 wide on every side: a 200 x 300 card gets a
        // 224 x 324 halo.
        o.size = picture + glm::vec2(24.0f);
        o.position = glm::vec3(0.0f);
        halo.picture = nullptr;
        halo.corner_radius = 20.0f;
        halo.tint = WHITE;
    } else {
        // A square taken from the width alone, its centre raised by a tenth of the height: a 400 x
        // 800 figure gets a 480 disc centred 80 above its middle.
        o.size = glm::vec2(picture.x * 1.2f);
        o.position = {0.0f, picture.y * 0.1f, 0.0f};
        // Asked for at each fitting, never kept: the glow's texture belongs to the renderer that made it.
        halo.picture = std::make_shared<const engine::render::Picture>(engine::render::soft_disc());
        halo.corner_radius = 0.0f;
        halo.tint = WHITE.with_alpha(0.75f);
    }
}

void sound(SE_control::SE_KND knd) {
    SE_control::Start_SE(knd, 0.5f, 1.0f);
}

}  // namespace

// --- Loading ---

bool Talk_main::Loading_Talk_dat(const My_Library::my_CSV::Rows& rows, const std::string& what) {
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    try {
        talk::Loading_Talk_dat(rows, talk_char_knd, Talk_dat);
        // A cast and no page has nothing to show: it is skipped as a broken script is, so the stage goes on.
        if (!Talk_dat.empty()) return true;
        base::log::errorf("会話データにページがありません：{0}", what);
    } catch (const talk::ScriptError& e) {
        base::log::errorf("会話データを読み込めません：{0} {1}", what, e.what());
    }
    // Reached both after a ScriptError and after a script without pages, so false goes with two
    // empty lists and nothing of an earlier script is left to play.
    talk_char_knd.clear();
    Talk_dat.clear();
    return false;
}

bool Talk_main::Loading_Talk_dat(const std::string& name) {
    auto rows = talk::read_script(name);
    if (!rows) {
        base::log::errorf("会話データが見つかりません：{0}", name);
        // Cleared here too, since the overload taking rows, which does it for the other failures,
        // is not reached.
        talk_char_knd.clear();
        Talk_dat.clear();
        return false;
    }
    return Loading_Talk_dat(*rows, name);
}

bool Talk_main::Loading_Talk_dat(const talk::ScriptText& text) {
    return Loading_Talk_dat(My_Library::my_CSV::Parse_CSV(text.text), "(text)");
}

bool Talk_main::SetUp(const std::string& name) {
    if (!Loading_Talk_dat(name)) {
        Talk_flag = false;
        return false;
    }
    // Must follow the loading: the slots are counted from the new cast.
    Reset_Talk();
    return true;
}

bool Talk_main::SetUp(const talk::ScriptText& text) {
    if (!Loading_Talk_dat(text)) {
        Talk_flag = false;
        return false;
    }
    Reset_Talk();
    return true;
}

bool Talk_main::Play(const std::string& name, std::function<void()> done) {
    done_ = std::move(done);
    if (SetUp(name)) return true;
    // Dropped on failure, or a later playback started through SetUp, which leaves done_ alone,
    // would call it at its end.
    done_ = nullptr;
    return false;
}

// Reads into a local script, so no player is touched. A ScriptError passes through to the caller
// here; the overloads taking a name or a text catch it and return an empty list.
std::vector<std::string> Talk_main::Check_Talk_Resource(const My_Library::my_CSV::Rows& rows) {
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    const auto script = talk::load_script(rows);
    return talk::Get_Resouce_Path(script.cast, script.pages);
}

std::vector<std::string> Talk_main::Check_Talk_Resource(const std::string& name) {
    auto rows = talk::read_script(name);
    if (!rows) {
        base::log::errorf("会話データが見つかりません：{0}", name);
        return {};
    }
    try {
        return Check_Talk_Resource(*rows);
    } catch (const talk::ScriptError& e) {
        base::log::errorf("会話データを読み込めません：{0} {1}", name, e.what());
    }
    return {};
}

std::vector<std::string> Talk_main::Check_Talk_Resource(const talk::ScriptText& text) {
    try {
        return Check_Talk_Resource(My_Library::my_CSV::Parse_CSV(text.text));
    } catch (const talk::ScriptError& e) {
        base::log::errorf("会話データを読み込めません：{0}", e.what());
    }
    return {};
}

std::vector<std::string> Talk_main::Get_Resouce_Path(const std::vector<TALK_CHAR_KND>& cast,
                                                     const std::vector<Talk_dat_T>& pages) {
    return talk::Get_Resouce_Path(cast, pages);
}

std::vector<std::string> Talk_main::Node_Talk_Resource(const STORY_DAT::Story_tree_dat_T& node) {
    std::vector<std::string> out;
    // Either path may be unset. The lists are joined as they come, so a picture both scripts ask
    // for is listed twice.
    for (const auto& path : {node.talk_path_S, node.talk_path_E}) {
        if (!path) continue;
        auto list = Check_Talk_Resource(*path);
        out.insert(out.end(), list.begin(), list.end());
    }
    // The stage's own pictures are added only if a script gave some, which keeps the result empty
    // for a node without talk.
    if (!out.empty()) out.insert(out.end(), talk::stage_pictures().begin(), talk::stage_pictures().end());
    return out;
}

// --- Playback ---

void Talk_main::clear_stage() {
    for (auto& s : Stand_img_obj_list)
        if (s.obj) {
            // Tweens are killed before their object goes, so that none is left to write to a
            // destroyed stand; the face frames below follow the same order.
            tw::kill_all(*s.obj);
            s.obj->set_active(false);
            s.obj->destroy();
        }
    Stand_img_obj_list.clear();
    for (auto& f : Face_Frame_list)
        if (f) {
            f->Ini_Animation();
            for (auto* o : engine::all_children(f->object())) tw::kill_all(*o);
            f->object().set_active(false);
            f->object().destroy();
        }
    Face_Frame_list.clear();
}

void Talk_main::Reset_Talk() {
    CHAR_DATA_talk::Ini_Talk_char_base_dat();
    object().set_active(true);
    clear_stage();
    // Slot j is made for cast entry j, and pages address slots by this position in the list. The
    // face frames below must keep the same numbering, as show_slot uses one index for both.
    for (std::size_t j = 0; j < talk_char_knd.size(); ++j) {
        if (!Stand_img_obj || !Char_stand_frame) break;
        auto& o = Stand_img_obj(*Char_stand_frame, base::cformat("Stand_img_{0:D2}", j));
        o.position = glm::vec3(0.0f);
        o.rotation = glm::vec3(0.0f);
        const auto* rec = record_of(talk_char_knd[j]);
        // A starting value: show_slot sets the scale again, with the page's own factor, whenever a
        // page uses the slot.
        o.scale = glm::vec3(rec ? rec->scale : 1.0f);
        o.set_active(false);
        Stand_char_dat_T slot{
            .obj = engine::Ref<engine::Object>(&o), .index = static_cast<int>(j), .L_Exit_flag = j == 0};
        if (auto* c = o.find("Char_img")) slot.char_img = engine::Ref<engine::Image>(c->get<engine::Image>());
        if (auto* h = o.find("Halo")) slot.own_img = engine::Ref<engine::Image>(h->get<engine::Image>());
        Stand_img_obj_list.push_back(slot);
    }
    for (std::size_t i = 0; i < talk_char_knd.size(); ++i) {
        if (!Face_Frame_obj || !Face_Frame_Canvas) break;
        auto& f = Face_Frame_obj(*Face_Frame_Canvas, base::cformat("Face_Frame_{0:D2}", i));
        f.object().rotation = glm::vec3(0.0f);
        f.object().set_active(false);
        Face_Frame_list.emplace_back(&f);
    }
    Talk_flag = true;
    // Exactly zero is what opening_step takes as its first frame.
    OP_End_cnt = 0.0f;
    OP_flag = true;
    END_flag = false;
    now_talk_index = 0;
    if (Name_text) Name_text->text("");
    if (Talk_text) Talk_text->text("");
    show(Name_box, false);
    if (Name_back_Color) Name_back_Color->color = NAME_BACK;
    if (Talk_text_gradation) Talk_text_gradation->colorBottom = YELLOW;
    if (Talk_frame_Color) Talk_frame_Color->color = BLACK;
    show(Warning_Window, false);
    show(Skip_Window, false);
    App_Arrow(false);
    if (UI_Window) {
        tw::kill_all(*UI_Window);
        // The window waits at ten times its size until the opening shrinks it to 1.
        UI_Window->scale = glm::vec3(10.0f);
    }
    set_bars(0.0f);
    // A script without pages has nothing to open on: it closes at once.
    if (Talk_dat.empty()) start_ending();
}

void Talk_main::set_bars(float h) {
    // Keeps the outer edge of each bar on the screen's edge, 450 from the centre, while the height
    // changes. With h = 150 the centres lie at 375 and -375, and the top bar covers 300 to 450.
    // Height 0 switches the bars off.
    for (auto* bar : {Bar_top.get(), Bar_bottom.get()}) {
        if (!bar) continue;
        bar->size = {1600.0f, h};
        bar->position.y = (bar == Bar_top.get() ? 1.0f : -1.0f) * (450.0f - h / 2.0f);
        bar->set_active(h > 0.0f);
    }
}

// Works on the alpha alone, which show_slot preserves when it recolours a frame. The callbacks
// hold a Ref and test it, since an image can be destroyed while its fade is still running.
void Talk_main::fade_faces(float from, float to, float seconds) {
    for (auto& f : Face_Frame_list) {
        if (!f) continue;
        for (auto* img : f->images()) {
            img->color.a = from;
            engine::Ref<engine::Image> ref(img);
            tw::fade(
                engine::Ref<engine::Lived>(img), [ref] { return ref ? ref->color.a : 0.0f; },
                [ref](float a) {
                    if (ref) ref->color.a = a;
                },
                to, seconds)
                .ease(engine::Ease::Linear)
                .unscaled();
        }
    }
}

void Talk_main::update() {
    const float dt = engine::time::unscaled_delta();
    Arrow_cnt += dt;
    // The cosine takes half a second per cycle and swings y between -90 and -110 in the window's
    // own coordinates.
    if (Arrow_img)
        Arrow_img->position = {600.0f, 10.0f * std::cos(4.0f * std::numbers::pi_v<float> * Arrow_cnt) - 100.0f, 0.0f};
    // Talk_flag stays up through the opening and the ending, so those two must be tested first;
    // otherwise the typewriter would run under them.
    if (OP_flag) {
        opening_step(dt);
    } else if (END_flag) {
        ending_step(dt);
    } else if (Talk_flag) {
        if (typewriter_.advance(dt)) App_Arrow(true);
        if (Talk_text) Talk_text->visible_characters = typewriter_.visible();
    }
}

void Talk_main::opening_step(float dt) {
    const float t = OP_End_cnt;
    // True on the first frame, before any time is added, so the tweens are started once and not on
    // each frame.
    if (t == 0.0f) {
        if (UI_Window) {
            UI_Window->scale = glm::vec3(10.0f);
            // The wait and the zoom end at 0.75 s, inside the one second the opening lasts.
            tw::scale(*UI_Window, glm::vec3(1.0f), 0.25f).delay(0.5f).unscaled();
        }
        fade_faces(0.0f, 1.0f, 0.25f);
    }
    // The bars grow between 0.25 s and 0.5 s: at t = 0.35 the height is 0.1 * 600 = 60, and at 0.5
    // it reaches 150.
    set_bars(t < 0.25f ? 0.0f : t < 0.5f ? base::limit((t - 0.25f) * 600.0f, 0.0f, 150.0f) : 150.0f);
    OP_End_cnt += dt;
    if (OP_End_cnt >= 1.0f) {
        OP_flag = false;
        if (UI_Window) {
            // A long frame can end the opening before the zoom has finished, so the tween is
            // stopped and the final scale set directly.
            tw::kill_all(*UI_Window);
            UI_Window->scale = glm::vec3(1.0f);
        }
        Set_Talk();
    }
}

void Talk_main::start_ending() {
    // The skip dialog can be confirmed during the opening. update tests OP_flag first, so leaving
    // it up would keep the ending from running.
    OP_flag = false;
    END_flag = true;
    OP_End_cnt = 0.0f;
    App_Arrow(false);
}

void Talk_main::ending_step(float dt) {
    // The stands vanish at once, while the face frames fade and the window zooms out.
    for (auto& s : Stand_img_obj_list) show(s.obj, false);
    const float t = OP_End_cnt;
    if (t == 0.0f) {
        if (UI_Window) {
            // A skip during the opening can leave its zoom running, and that would pull against
            // this one.
            tw::kill_all(*UI_Window);
            tw::scale(*UI_Window, glm::vec3(10.0f), 0.5f).unscaled();
        }
        fade_faces(1.0f, 0.0f, 0.5f);
    }
    // The bars hold at 150 for the first half second, then close: at t = 0.75 the height is 150 -
    // 0.25 * 300 = 75.
    set_bars(t < 0.5f ? 150.0f : t < 1.0f ? base::limit(150.0f - (t - 0.5f) * 300.0f, 0.0f, 150.0f) : 0.0f);
    OP_End_cnt += dt;
    if (OP_End_cnt >= 1.0f) {
        // The callback runs inside this call and may start another script. Reset_Talk has then
        // already lowered END_flag and raised OP_flag, so the next line does not disturb the new
        // opening.
        End_Talk();
        END_flag = false;
    }
}

void Talk_main::show_slot(const Talk_dat_T& page, const Talk_dat_T::Char_dat_T& e) {
    // Both lists are checked because either one stays empty when its template or its parent is not
    // set.
    if (e.obj_index < 0 || static_cast<std::size_t>(e.obj_index) >= Stand_img_obj_list.size() ||
        static_cast<std::size_t>(e.obj_index) >= Face_Frame_list.size()) {
        base::log::warningf("会話のスロット番号が範囲外です：{0}", e.obj_index);
        return;
    }
    auto& S = Stand_img_obj_list[static_cast<std::size_t>(e.obj_index)];
    auto& F = Face_Frame_list[static_cast<std::size_t>(e.obj_index)];
    // obj_index picks the place on the stage and char_num the cast member, so a character may
    // appear in a slot made for another.
    if (e.char_num < 0 || static_cast<std::size_t>(e.char_num) >= talk_char_knd.size()) {
        base::log::warningf("会話のキャラ番号が範囲外です：{0}", e.char_num);
        return;
    }
    const auto k = talk_char_knd[static_cast<std::size_t>(e.char_num)];
    const auto* rec = record_of(k);
    // A coloured stand shows the face picture itself as a card and has no face frame. The others
    // are a black figure with the face in the frame.
    const bool coloured = talk::coloured_stand(k);
    const int f = talk::resolve_face(Talk_dat, static_cast<std::size_t>(now_talk_index), e);
    if (!talk::showable(k) || !rec || !S.obj || !F) {
        show(S.obj, false);
        if (F) F->object().set_active(false);
        if (!talk::showable(k)) base::log::warningf("会話に出せないキャラです：{0}", base::enum_name(k));
        return;
    }
    (void)page;

    // Stand.
    if (f == 0) {
        // Face 0 means nothing is shown: the stand is hidden here and the face frame further down.
        S.obj->set_active(false);
    } else {
        S.obj->set_active(true);
        const auto address =
            coloured ? CHAR_DATA_talk::face_picture_address(k, f) : CHAR_DATA_talk::stand_picture_address(k);
        if (S.char_img) {
            S.char_img->picture = talk_picture(address);
            // The order matters: the native size gives the slot its size, and the halo is fitted
            // to that.
            S.char_img->set_native_size();
            S.obj->size = S.char_img->object().size;
            if (S.own_img) fit_halo(*S.own_img, S.obj->size, coloured);
        }
    }
    S.obj->scale = glm::vec3(rec->scale * e.Stand_Scale);
    if (S.own_img) S.own_img->color = e.Active_flag ? rec->Color_Stand : BLACK;
    // A figure stays black whether active or not, so its halo, coloured or black, tells who is
    // active; a card is dimmed to grey instead.
    if (S.char_img) S.char_img->color = e.Active_flag ? (coloured ? WHITE : BLACK) : (coloured ? GREY : BLACK);
    // An inactive stand steps 100 outwards and an active one rises by 40. With no offset in the
    // record, slot 0 at x = -400 moves to -500 when inactive, and another slot at 400 moves to
    // 500.
    const float back = e.Active_flag ? 0.0f : 100.0f;
    const glm::vec3 to{e.Stand_XY.x + rec->add_XY.x + back * (S.L_Exit_flag ? -1.0f : 1.0f),
                       e.Stand_XY.y + rec->add_XY.y + (e.Active_flag ? 40.0f : 0.0f), 0.0f};
    // Ends a move still running from the previous page, which would otherwise drag the stand away
    // from its new place.
    tw::kill_all(*S.obj);
    if (e.Stand_Move_time > 0.0f)
        tw::move(*S.obj, to, e.Stand_Move_time).unscaled();
    else
        S.obj->position = to;
    if (S.char_img) S.char_img->flip_x = e.Stand_Flip;
    if (S.own_img) S.own_img->flip_x = e.Stand_Flip;

    // Face frame.
    F->ini_XY = e.Face_XY;
    if (coloured || f == 0) {
        F->object().set_active(false);
        return;
    }
    F->object().set_active(true);
    if (F->Char_img) F->Char_img->picture = talk_picture(CHAR_DATA_talk::face_picture_address(k, f));
    F->Set_Reverse(e.Face_Flip);
    // Each colour keeps the alpha the image already has, so recolouring does not undo a fade.
    if (e.Active_flag) {
        if (F->Back_img) F->Back_img->color = WHITE.with_alpha(F->Back_img->color.a);
        if (F->Char_img) F->Char_img->color = WHITE.with_alpha(F->Char_img->color.a);
        if (F->Frame) F->Frame->color = rec->Color_Frame.with_alpha(F->Frame->color.a);
    } else {
        if (F->Char_img) F->Char_img->color = GREY.with_alpha(F->Char_img->color.a);
        if (F->Frame) F->Frame->color = GREY.with_alpha(F->Frame->color.a);
    }
    F->object().position = {F->ini_XY.x, F->ini_XY.y, 0.0f};
    // Performances add up, so the previous page's are cleared before this page's are started.
    F->Ini_Animation();
    for (auto a : e.Anim_knd) F->Set_Animation(a);
}

engine::PictureRef Talk_main::talk_picture(const std::string& address) const {
    // The editor shows any face number typed: a picture that cannot be had is logged and drawn as the placeholder,
    // instead of the error window (whose OK would drop every unsaved edit).
    if (TEST_flag) {
        const auto it = Load_Asset::Address_Sprite.find(address);
        if (address.empty() || it == Load_Asset::Address_Sprite.end() || !it->second || !it->second->picture) {
            base::log::warningf("会話の絵がありません：{0}", address);
            return Load_Asset::None_img;
        }
    }
    return Load_Asset::Get_Asset_Sprite(address);
}

void Talk_main::speaker_colours(const Talk_dat_T& p) {
    // -1 takes the neutral colours below without a warning. A cast member without a record ends up
    // with the same colours.
    const auto* s = p.talk_char >= 0 && static_cast<std::size_t>(p.talk_char) < talk_char_knd.size()
                        ? record_of(talk_char_knd[static_cast<std::size_t>(p.talk_char)])
                        : nullptr;
    if (s) {
        if (Name_back_Color) Name_back_Color->color = s->Color_Frame;
        if (Talk_frame_Color) Talk_frame_Color->color = s->Color_Frame;
        if (Talk_text_gradation) Talk_text_gradation->colorBottom = s->Color_Text;
        return;
    }
    // Any speaker other than "none" that names no cast member is an authoring slip.
    if (p.talk_char != -1) base::log::warning("talk_charの数値が範囲外です");
    if (Name_back_Color) Name_back_Color->color = NAME_BACK;
    if (Talk_frame_Color) Talk_frame_Color->color = BLACK;
    if (Talk_text_gradation) Talk_text_gradation->colorBottom = YELLOW;
}

// -2 stops the music, any other negative number leaves it as it is, and 0 or more is an index into
// the current story's track list: with three tracks, 0 to 2 are accepted. The stop is tested
// before TEST_flag, so it also works in the editor.
void Talk_main::play_music(int bgm_num) {
    if (bgm_num == -2) {
        BGM_control::Stop_BGM();
        return;
    }
    if (bgm_num < 0 || TEST_flag) return;
    // A story or track that cannot be had costs the page its music and nothing more.
    try {
        const auto& list = STORY_DAT::Out_Now_STORY().bgm_knd;
        if (static_cast<std::size_t>(bgm_num) >= list.size()) {
            base::log::warningf("会話の曲番号が範囲外です：{0}", bgm_num);
            return;
        }
        BGM_control::Start_BGM(list[static_cast<std::size_t>(bgm_num)]);
    } catch (const std::exception& e) {
        base::log::warningf("会話の曲を選べません：{0}", e.what());
    }
}

void Talk_main::Set_Talk() {
    if (now_talk_index < 0 || static_cast<std::size_t>(now_talk_index) >= Talk_dat.size()) return;
    const auto& p = Talk_dat[static_cast<std::size_t>(now_talk_index)];
    // Only the slots listed on the page are touched; the others keep what an earlier page gave
    // them.
    for (const auto& e : p.Char_dat) show_slot(p, e);

    const std::string text = base::at_to_newline(p.talk_text);
    if (Name_text) Name_text->text(p.name);
    show(Name_box, !p.name.empty());
    int count = 0;
    if (Talk_text) {
        // The text goes in first, because the count for the typewriter is read back from the
        // widget.
        Talk_text->text(text);
        count = Talk_text->character_count();
    }
    if (Talk_text_gradation) Talk_text_gradation->colorTop = WHITE;
    if (Talk_back_Color) Talk_back_Color->color = TEXT_BACK;
    if (Name_text) Name_text->color = WHITE;
    if (Name_frame_Color) Name_frame_Color->color = BLACK;
    speaker_colours(p);

    // Click_talk reads a visible arrow as "page finished", so the last page's arrow must go before
    // typing starts, or the next tap would skip this text. When start returns true, the arrow
    // comes back at once.
    App_Arrow(false);
    if (typewriter_.start(count, p.text_spd)) App_Arrow(true);
    // Applied now and not at the next update, so the new text does not appear whole for a frame.
    if (Talk_text) Talk_text->visible_characters = typewriter_.visible();
    play_music(p.bgm_num);
}

void Talk_main::App_Arrow(bool flag) {
    show(Arrow_img, flag);
}

// The first tap on a page still typing completes its text and shows the arrow; the next one turns
// the page.
void Talk_main::Click_talk() {
    if (!Talk_flag || OP_flag || END_flag) return;
    if (Arrow_img && Arrow_img->active_self()) {
        Move_Page(now_talk_index + 1);
        return;
    }
    if (typewriter_.complete() || typewriter_.done()) App_Arrow(true);
    if (Talk_text) Talk_text->visible_characters = typewriter_.visible();
}

// Any index outside the pages ends the talk: with five pages, a tap on page 4 asks for 5 and
// starts the ending.
void Talk_main::Move_Page(int page) {
    now_talk_index = page;
    if (page >= 0 && static_cast<std::size_t>(page) < Talk_dat.size()) {
        SE_control::Start_SE(SE_control::SE_KND::BUTTON_02, 0.5f, 1.0f);
        Set_Talk();
    } else {
        start_ending();
    }
}

void Talk_main::Click_Skip_Button() {
    // OP_flag is not tested, so the opening can be skipped too. Playback goes on behind the
    // dialog.
    if (!Talk_flag || END_flag) return;
    show(Warning_Window, true);
    show(Skip_Window, true);
    if (Skip_Window) {
        Skip_Window->scale = glm::vec3(0.0f);
        tw::scale(*Skip_Window, glm::vec3(1.0f), 0.1f).unscaled();
    }
    sound(SE_control::SE_KND::SELECT_01);
}

void Talk_main::Click_Skip_OK_Button() {
    // The windows are closed before the flags are tested, so the dialog goes away even if the talk
    // has ended meanwhile.
    show(Warning_Window, false);
    show(Skip_Window, false);
    if (!Talk_flag || END_flag) return;
    start_ending();
    // The music ends as it would have after the last page.
    int last = -1;
    // Takes the last page that changes the music: 3, -1, -2, -1 gives -2 and a stop, while 3, -1
    // gives track 3. If no page changes it, last stays -1 and play_music does nothing.
    for (const auto& p : Talk_dat)
        if (p.bgm_num != -1) last = p.bgm_num;
    play_music(last);
    sound(SE_control::SE_KND::SELECT_01);
}

void Talk_main::Click_Skip_NG_Button() {
    show(Warning_Window, false);
    show(Skip_Window, false);
    sound(SE_control::SE_KND::CANCEL_01);
}

void Talk_main::End_Talk() {
    Talk_flag = false;
    object().set_active(false);
    // The editor's previews leave the player record alone.
    if (!TEST_flag) {
        try {
            if (auto save = STORY_DAT::Now_STAGE_save()) save->talk_skip_flag = false;
        } catch (const std::exception& e) {
            base::log::warningf("会話スキップの記録を戻せません：{0}", e.what());
        }
    }
    // Done before the callback, which may start a new script whose slots must not be torn down
    // here.
    clear_stage();
    // Moved out and cleared before the call, so that a Play made inside the callback can store its
    // own callback without losing it afterwards.
    if (auto done = std::move(done_)) {
        done_ = nullptr;
        done();
    }
}
