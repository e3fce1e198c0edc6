// The battle drawn through the real renderer (offscreen video driver) in a test: where a piece of the field is drawn,
// found as the pixels that change when it is taken away, and the lens the field is seen through.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_scene_fixture.h"
#include "canvas_shot.h"
#include "engine/animation/model.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/widgets/inspect.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"

namespace battle_test {

using test_support::Shot;

// Rows (down from the top) and columns of the canvas where a piece was drawn.
struct Extent {
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
    bool found() const { return bottom >= top; }
    // In canvas pixels from the centre, y up.
    float top_y() const { return 450.0f - static_cast<float>(top); }
    float bottom_y() const { return 450.0f - static_cast<float>(bottom); }
    bool meets(const Extent& o) const {
        return found() && o.found() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    // A rectangle of the interface (canvas pixels from the centre, y up) in rows and columns.
    static Extent of(const engine::render::Rect& r) {
        return {static_cast<int>(450.0f - r.max.y), static_cast<int>(450.0f - r.min.y),
                static_cast<int>(800.0f + r.min.x), static_cast<int>(800.0f + r.max.x)};
    }
};

class DrawnFigureTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (catalogue.empty()) GTEST_SKIP() << "the pack is not baked";
        platform = engine::platform::Platform::create({.headless = true});
        // Every figure's model, its pictures sent to the renderer, as in the game.
        shell::package::set_textures(&platform->textures());
        more_assets = Load_Asset::Get_Unit_Path(fighting_kinds());
    }
    void TearDown() override {
        engine::inspect::enable(false);
        BattleSceneTest::TearDown();
        shell::package::set_textures(nullptr);
        platform.reset();
    }

    // The story stage at its first main step, every figure with its model, the view at rest.
    battle_ui::BattleStage* load_shown(STAGE_DAT::STAGE_KND key, GAME_DATA::DIFF_KND diff) {
        auto* s = load_to_main(key, diff, false);
        if (!s) return nullptr;
        for (int f = 0; f < 120; ++f) frame(1.0 / 60);
        for (const auto& v : s->units)
            if (!v.Unit_Anim) return nullptr;
        return s;
    }

    // The smallest story board.
    battle_ui::BattleStage* load_drawn() {
        STAGE_DAT::STAGE_KND key = STAGE_DAT::STAGE_KND::None;
        std::size_t least = ~std::size_t{0};
        for (const auto& [path, node] : STORY_DAT::Story_tree()) {
            if (node->stage_knd == STAGE_DAT::STAGE_KND::None || path.find("TEST") != std::string::npos) continue;
            const auto st = STAGE_DAT::Out_Stage_dat(node->stage_knd);
            if (const std::size_t cells = std::size_t{st->stage_size_X} * st->stage_size_Y; cells < least)
                least = cells, key = node->stage_knd;
        }
        weak_team(STAGE_DAT::Out_Stage_dat(key)->unit_num);
        return load_shown(key, GAME_DATA::DIFF_KND::EASY);
    }

    // The story stage of nine friends that fields the most enemies, with nine friends: the first nine kinds, or
    // those given.
    battle_ui::BattleStage* load_crowded(std::vector<CHAR_DATA_battle::UNIT_KND> kinds = {}) {
        STAGE_DAT::STAGE_KND key = STAGE_DAT::STAGE_KND::None;
        GAME_DATA::DIFF_KND diff = GAME_DATA::DIFF_KND::EASY;
        std::size_t most = 0;
        for (const auto& [path, node] : STORY_DAT::Story_tree()) {
            if (node->stage_knd == STAGE_DAT::STAGE_KND::None || path.find("TEST") != std::string::npos) continue;
            const auto st = STAGE_DAT::Out_Stage_dat(node->stage_knd);
            if (st->unit_num != GAME_DATA::BATTLE_MAMBER::MAMBER_09) continue;
            for (auto d : STAGE_DAT::PLAY_DIFFS)
                if (auto it = st->e_dat.find(d); it != st->e_dat.end() && it->second.size() > most)
                    most = it->second.size(), key = node->stage_knd, diff = d;
        }
        if (kinds.empty()) kinds = fighting_kinds();
        kinds.resize(9);
        team(GAME_DATA::BATTLE_MAMBER::MAMBER_09, kinds, 1, 0);
        return load_shown(key, diff);
    }

    Shot draw() { return test_support::draw_shot(*platform); }

    // Where the piece is drawn: the pixels that change when it is taken away. The screen's interface is put aside
    // meanwhile, so that only the field is drawn.
    Extent drawn(engine::Object& piece) {
        return drawn_with([&](bool on) { piece.set_active(on); }, piece.active_self());
    }
    // The same for a piece of the interface, drawn over everything else as the game draws it.
    Extent drawn_on_screen(engine::Object& piece) {
        return drawn_with([&](bool on) { piece.set_active(on); }, piece.active_self(), false);
    }
    // The same for a part of a figure's model, such as its head.
    Extent drawn_part(engine::Object& model_obj, const char* part) {
        auto* m = model_obj.get<engine::animation::Model>();
        auto* p = m ? m->part(part) : nullptr;
        if (!p) return {};
        return drawn_with([p](bool on) { p->visible = on; }, p->visible);
    }
    template <class Show>
    Extent drawn_with(Show&& show, bool was, bool field_only = true) {
        auto* ui_root = field_only ? engine::World::get().active_scene().root().find_descendant("Canvas") : nullptr;
        if (ui_root) ui_root->set_active(false);
        show(true);
        const Shot with = draw();
        show(false);
        const Shot without = draw();
        show(was);
        if (ui_root) ui_root->set_active(true);
        Extent e;
        for (int y = 0; y < with.h; ++y)
            for (int x = 0; x < with.w; ++x)
                if (with.diff(without, x, y) > 24) {
                    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
                    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                }
        return e;
    }

    // The interface as this frame draws it: every text and picture with its rectangle.
    void draw_inspected() {
        engine::inspect::enable(true);
        engine::inspect::begin_frame();
        draw();
    }
    // The rectangles drawn for a piece of the interface and everything under it.
    static std::vector<engine::render::Rect> drawn_rects(const engine::Object& piece, bool texts, bool images) {
        std::vector<engine::render::Rect> out;
        const auto under = [&](const engine::inspect::Shown& s) {
            for (const engine::Object* o = s.object.get(); o; o = o->parent())
                if (o == &piece) return true;
            return false;
        };
        if (texts)
            for (const auto& t : engine::inspect::texts())
                if (under(t))
                    if (auto r = engine::inspect::visible_rect(t)) out.push_back(*r);
        if (images)
            for (const auto& i : engine::inspect::images())
                if (under(i))
                    if (auto r = engine::inspect::visible_rect(i)) out.push_back(*r);
        return out;
    }

    // Where a piece of the interface stands on the canvas (pixels from the centre, y up), its scale and its parents'
    // included.
    static engine::render::Rect box_on_canvas(const engine::Object& piece) {
        const glm::mat4 m = piece.world_matrix();
        const glm::vec2 lo = -piece.pivot * piece.size, hi = (glm::vec2(1.0f) - piece.pivot) * piece.size;
        engine::render::Rect r{glm::vec2(m * glm::vec4(lo, 0.0f, 1.0f)), glm::vec2(m * glm::vec4(lo, 0.0f, 1.0f))};
        for (const glm::vec2 c : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
            const glm::vec2 q{m * glm::vec4(c, 0.0f, 1.0f)};
            r.min = glm::min(r.min, q);
            r.max = glm::max(r.max, q);
        }
        return r;
    }

    // The lens as it stands this frame.
    engine::render::PerspectiveCamera lens(const battle_ui::BattleStage& s) const {
        engine::render::PerspectiveCamera l;
        l.position = s.camera_obj->position;
        l.pitch = s.camera->pitch;
        l.field_of_view = s.camera->field_of_view;
        l.centre = s.camera->view_centre;
        return l;
    }

    // A close-up on the unit as an attack takes it, `aside` world units off to a side, once the view is there.
    void close_up(battle_ui::BattleStage& s, const Unit& u, float aside) {
        s.camera_angle(30.0f, 0.0f);
        s.camera_point(u.Camera_Forcus_XYZ() + glm::vec3(aside, 0.0f, 0.0f), 0.0f, 20.0f, false);
        frame(1.0 / 60);
        frame(1.0 / 60);
    }

    static battle_ui::BattleStage::UnitView* view_of(battle_ui::BattleStage& s, const Unit* u) {
        for (auto& v : s.units)
            if (v.unit == u) return &v;
        return nullptr;
    }

    std::unique_ptr<engine::platform::Platform> platform;
};

}  // namespace battle_test
