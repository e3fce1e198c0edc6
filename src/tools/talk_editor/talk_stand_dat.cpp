// One character row of the talk editor's page panel: the controls of every column, filled from one slot entry,
// each edit stored in the row's working copy and at once confirmed into the page.
#include "base/text_format.h"
#include "engine/widgets/scroll_view.h"
#include "tools/talk_editor/page_edit.h"
#include "tools/talk_editor/talk_editor.h"

#include <algorithm>

using K = TEST_Talk::CHARDAT_SORT_KND;
using I = TEST_Talk::CHARDAT_INPUT_KND;

namespace {
constexpr int MAX_ANIMATIONS = 8;
}

void TEST_Talk_Stand_Dat::SetUp(int index, const talk::Talk_dat_T& T_dat) {
    Obj_Index = index;
    const auto& E = T_dat.Char_dat.at(static_cast<std::size_t>(Obj_Index));
    const auto& cast = TALK_MAIN->talk_char_knd;
    Input_List.clear();
    float x0 = 0.0f;
    for (const auto& [knd, column] : TEST_Talk::Char_Dat_Sort_list()) {
        const float W = column.size.x;
        // The values first, then the controls that show them, then the handlers: showing calls no handler.
        std::vector<std::string> placeholders;
        int n = 1;
        switch (knd) {
            case K::CHAR_NUM: Char_num = E.char_num; break;
            case K::FACE_NUM:
                Face_num = E.face_num;
                placeholders = {"Face"};
                break;
            case K::ACTIVE_FLAG: Active_flag = E.Active_flag; break;
            case K::STAND_XY:
                Stand_XY = E.Stand_XY;
                placeholders = {"Stand_X", "Stand_Y"};
                n = 2;
                break;
            case K::STAND_MOVE_TIME:
                Stand_Move_Time = E.Stand_Move_time;
                placeholders = {"Move_Time"};
                break;
            case K::STAND_SIZE:
                Stand_Scale = E.Stand_Scale;
                placeholders = {"S_SIZE"};
                break;
            case K::STAND_FLIP: Stand_Flip = E.Stand_Flip; break;
            case K::FACE_XY:
                Face_XY = E.Face_XY;
                placeholders = {"Face_X", "Face_Y"};
                n = 2;
                break;
            case K::FACE_FLIP: Face_Flip = E.Face_Flip; break;
            case K::ANIMATION_NUM:
                Anim_Num = static_cast<int>(E.Anim_knd.size());
                placeholders = {"AnimNum"};
                break;
            case K::ANIMATION_KND:
                Animation_list = E.Anim_knd;
                n = Anim_Num;
                break;
            default: break;
        }
        auto& controls = Input_List[static_cast<int>(knd)];
        const float s = n > 0 ? W / static_cast<float>(n) : 0.0f;
        for (int g = 0; g < n; ++g) {
            const glm::vec2 size = column.input_knd == I::TOGGLE ? glm::vec2(50.0f, 50.0f) : glm::vec2(s, 50.0f);
            const glm::vec2 centre{x0 + s * static_cast<float>(g) + s / 2.0f, -25.0f};
            engine::Object* made = nullptr;
            switch (column.input_knd) {
                case I::DROPDOWN: {
                    std::vector<std::string> options;
                    int chosen = 0;
                    if (knd == K::OBJ_NUM) {
                        for (std::size_t i = 0; i < cast.size(); ++i) options.push_back(std::to_string(i));
                        chosen = Obj_Index;
                    } else if (knd == K::CHAR_NUM) {
                        for (auto c : cast) options.emplace_back(base::enum_name(c));
                        chosen = Char_num;
                    } else {
                        for (auto a : base::enum_values<talk::TEXT_ANIMATION>())
                            options.emplace_back(base::enum_name(a));
                        chosen = static_cast<int>(Animation_list.at(static_cast<std::size_t>(g)));
                    }
                    auto& d = TEST_TALK->DropDown_obj(object(), options, size, centre);
                    d.value(chosen);
                    made = &d.object();
                    break;
                }
                case I::INPUT_FIELD: {
                    auto& t =
                        TEST_TALK->InputField_obj(object(), placeholders.at(static_cast<std::size_t>(g)), size, centre);
                    std::string shown;
                    switch (knd) {
                        case K::FACE_NUM: shown = std::to_string(Face_num); break;
                        case K::STAND_XY: shown = base::float_text(g == 0 ? Stand_XY.x : Stand_XY.y); break;
                        case K::STAND_MOVE_TIME: shown = base::float_text(Stand_Move_Time); break;
                        case K::STAND_SIZE: shown = base::fixed(Stand_Scale, 1); break;
                        case K::FACE_XY: shown = base::float_text(g == 0 ? Face_XY.x : Face_XY.y); break;
                        case K::ANIMATION_NUM: shown = std::to_string(Anim_Num); break;
                        default: break;
                    }
                    t.text(shown);
                    made = &t.object();
                    break;
                }
                case I::TOGGLE: {
                    auto& t = TEST_TALK->Toggle_obj(object(), size, centre);
                    t.is_on(knd == K::ACTIVE_FLAG ? Active_flag : knd == K::STAND_FLIP ? Stand_Flip : Face_Flip, false);
                    made = &t.object();
                    break;
                }
            }
            controls.emplace_back(made);
        }
        x0 += W;
    }

    // The handlers.
    auto dropdown = [this](K knd, int g) {
        return Input_List.at(static_cast<int>(knd)).at(static_cast<std::size_t>(g))->get<engine::Dropdown>();
    };
    auto input = [this](K knd, int g) {
        return Input_List.at(static_cast<int>(knd))
            .at(static_cast<std::size_t>(g))
            ->get_in_children<engine::TextInput>(true);
    };
    auto toggle = [this](K knd) { return Input_List.at(static_cast<int>(knd)).at(0)->get<engine::Toggle>(); };
    dropdown(K::OBJ_NUM, 0)->on_change = [this](int v) { Input_Obj_Num(v); };
    dropdown(K::CHAR_NUM, 0)->on_change = [this](int v) { Input_Char_Num(v); };
    input(K::FACE_NUM, 0)->on_end_edit = [this](const std::string& t) { Input_Face_Num(t); };
    toggle(K::ACTIVE_FLAG)->on_change = [this](bool v) { Input_Active_Flag(v); };
    input(K::STAND_XY, 0)->on_end_edit = [this](const std::string& t) { Input_Stand_X(t); };
    input(K::STAND_XY, 1)->on_end_edit = [this](const std::string& t) { Input_Stand_Y(t); };
    input(K::STAND_MOVE_TIME, 0)->on_end_edit = [this](const std::string& t) { Input_Stand_Move_Time(t); };
    input(K::STAND_SIZE, 0)->on_end_edit = [this](const std::string& t) { Input_Stand_Scale(t); };
    toggle(K::STAND_FLIP)->on_change = [this](bool v) { Input_Stand_Flip_Flag(v); };
    input(K::FACE_XY, 0)->on_end_edit = [this](const std::string& t) { Input_Face_X(t); };
    input(K::FACE_XY, 1)->on_end_edit = [this](const std::string& t) { Input_Face_Y(t); };
    toggle(K::FACE_FLIP)->on_change = [this](bool v) { Input_Face_Flip_Flag(v); };
    input(K::ANIMATION_NUM, 0)->on_end_edit = [this](const std::string& t) { Input_Animation_Num(t); };
    for (int g = 0; g < Anim_Num; ++g)
        dropdown(K::ANIMATION_KND, g)->on_change = [this](int v) { Input_Animation_Knd(v); };
}

void TEST_Talk_Stand_Dat::confirm() {
    if (TEST_TALK) TEST_TALK->Click_PageEdit_Confirm();
}

namespace {

// Stores a parsed number; a text that holds none leaves the working copy as it was.
template <class T, class P>
void store(T& field, const std::string& text, P parse) {
    if (auto v = parse(text)) field = *v;
}

}  // namespace

void TEST_Talk_Stand_Dat::Input_Obj_Num(int value) {
    Obj_Index = value;
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Char_Num(int value) {
    Char_num = value;
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Face_Num(const std::string& text) {
    store(Face_num, text, talk_editor::parse_int);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Active_Flag(bool on) {
    Active_flag = on;
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Stand_X(const std::string& text) {
    store(Stand_XY.x, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Stand_Y(const std::string& text) {
    store(Stand_XY.y, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Stand_Move_Time(const std::string& text) {
    store(Stand_Move_Time, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Stand_Scale(const std::string& text) {
    store(Stand_Scale, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Stand_Flip_Flag(bool on) {
    Stand_Flip = on;
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Face_X(const std::string& text) {
    store(Face_XY.x, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Face_Y(const std::string& text) {
    store(Face_XY.y, text, talk_editor::parse_float);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Face_Flip_Flag(bool on) {
    Face_Flip = on;
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Animation_Num(const std::string& text) {
    store(Anim_Num, text, talk_editor::parse_int);
    // Room for eight lists in the column; a face frame plays no more at once.
    Anim_Num = std::min(Anim_Num, MAX_ANIMATIONS);
    confirm();
}
void TEST_Talk_Stand_Dat::Input_Animation_Knd(int) {
    Animation_list.clear();
    for (const auto& o : Input_List.at(static_cast<int>(K::ANIMATION_KND)))
        if (auto* d = o ? o->get<engine::Dropdown>() : nullptr)
            if (auto a = base::enum_from_int<talk::TEXT_ANIMATION>(d->value())) Animation_list.push_back(*a);
    confirm();
}
