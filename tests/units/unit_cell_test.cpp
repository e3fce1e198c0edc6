// The unit cell against the real font (textures in memory, no renderer): at every scale its creators draw it at,
// each text it shows stands whole and at the floor or above on the screen.
#include <gtest/gtest.h>

#include <string>

#include "app/catalogue_fill.h"
#include "catalog/units/unit_catalog.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "record/store.h"
#include "record/store_life.h"
#include "shell/load_asset.h"
#include "ui/theme.h"
#include "units/unit_cell.h"

namespace {

using UK = CHAR_DATA_battle::UNIT_KND;

struct Case {
    float scale;
    UK unit;
    Common_Unit_button::UNIT_BUTTON_KND kind = Common_Unit_button::UNIT_BUTTON_KND::FORMATION_VIEW;
};

// The real font, the catalogues, a record owning the catalogue's longest name and a short one, and a canvas.
struct UnitCell : ::testing::Test {
    engine::Object* root = nullptr;
    void SetUp() override {
        engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
        engine::World::get().reset();
        app::fill_catalogues();
        SAVE_DAT_scr::link_catalogues();
        SAVE_DAT_scr::Create_Records();
        for (auto k : {UK::CLAUSE_QZ, UK::YOUSEI_SLASH}) SAVE_DAT_scr::Add_Unit(k, 1);
        engine::World::get().register_scene("C", [this](engine::Scene& s) {
            root = &s.add("Canvas");
            root->size = {1600.0f, 900.0f};
        });
        engine::World::get().load_scene("C");
        engine::World::get().frame(1.0 / 60);
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        engine::World::get().reset();
        engine::render::Fonts::shutdown();
    }
};

TEST_F(UnitCell, EveryTextStandsWholeAtTheFloorAtEachScaleItIsDrawnAt) {
    // Life size, the list's three quarters, the formation slots' halves, the editor's for six and a
    // nine-unit team's; the catalogue's longest name, a short one and an empty slot.
    const Case cases[] = {{1.0f, UK::CLAUSE_QZ},
                          {0.75f, UK::CLAUSE_QZ},
                          {0.55f, UK::CLAUSE_QZ},
                          {0.5f, UK::CLAUSE_QZ},
                          {0.49f, UK::CLAUSE_QZ},
                          {0.75f, UK::YOUSEI_SLASH},
                          {0.5f, UK::YOUSEI_SLASH},
                          {0.5f, UK::None},
                          {0.75f, UK::None},
                          {0.32f, UK::CLAUSE_QZ},
                          {0.32f, UK::None},
                          // The appearance list's cells, short of discs: the block's word, the count and the sort line.
                          {0.75f, UK::CLAUSE_QZ, Common_Unit_button::UNIT_BUTTON_KND::APP_CHIP},
                          {1.0f, UK::YOUSEI_SLASH, Common_Unit_button::UNIT_BUTTON_KND::APP_CHIP}};
    for (const auto& c : cases) {
        engine::Ref<Common_Unit_button> cell;
        auto& o = units::unit_cell().into(cell).mount(*root);
        cell->SetUp(0, c.unit, c.kind);
        o.scale = glm::vec3(c.scale);
        // One frame to refit to the scale, one to fit the texts, one for the name's banner to follow.
        for (int i = 0; i < 3; ++i) engine::World::get().frame(1.0 / 60);
        int shown = 0;
        for (auto* d : o.descendants()) {
            auto* t = d->get<engine::Text>();
            if (!t || !d->active_in_hierarchy() || t->text().empty()) continue;
            ++shown;
            const auto& rep = t->report();
            SCOPED_TRACE(d->name + " \"" + t->text() + "\" at scale " + std::to_string(c.scale));
            EXPECT_TRUE(rep.fits && !rep.overflow && !rep.cut);
            EXPECT_GE(rep.used_size * c.scale, theme::text_floor - 0.05f);
        }
        // A unit shows its name, level and rank (a cell drawn small its rank and level, the smallest its rank alone);
        // an empty slot its word.
        EXPECT_GE(shown, c.unit == UK::None || c.scale < 0.45f ? 1 : c.scale < 0.65f ? 2 : 3);
        o.destroy();
        engine::World::get().frame(1.0 / 60);
    }
}

// Where a picture's region `part` (fractions from its top left) is drawn in `img`'s own rectangle, as Image draws it:
// the region its picture shows of `whole`, stretched to the object's box or fitted into it.
engine::render::Rect drawn_part(const engine::Image& img, const engine::render::Picture& whole,
                                const engine::render::Rect& part) {
    const auto& o = img.object();
    engine::render::Rect r{glm::vec2(o.position) - o.size / 2.0f, glm::vec2(o.position) + o.size / 2.0f};
    const auto& pic = *img.picture;
    if (img.preserve_aspect) {
        const glm::vec2 ps = pic.pixel_size();
        const float k = std::min(o.size.x / ps.x, o.size.y / ps.y);
        r = {r.centre() - ps * k / 2.0f, r.centre() + ps * k / 2.0f};
    }
    const glm::vec2 span = whole.uv_max - whole.uv_min, shown = pic.uv_max - pic.uv_min;
    auto at = [&](glm::vec2 f) {
        const glm::vec2 t = (whole.uv_min + span * f - pic.uv_min) / shown;  // 0..1 across what is drawn, v down
        return glm::vec2{r.min.x + t.x * r.size().x, r.max.y - t.y * r.size().y};
    };
    const glm::vec2 a = at(part.min), b = at(part.max);
    return {glm::min(a, b), glm::max(a, b)};
}

float area(const engine::render::Rect& r) {
    return r.empty() ? 0.0f : r.size().x * r.size().y;
}

engine::render::Rect box_of(const engine::Object& o) {
    const glm::vec2 half = o.size * glm::vec2(o.scale) / 2.0f;
    return {glm::vec2(o.position) - half, glm::vec2(o.position) + half};
}

TEST_F(UnitCell, EveryBadgeAndPlateStandsBesideTheHeadOrBelowTheChin) {
    // Every icon is a square picture, as the bake makes them.
    const auto kept = Load_Asset::None_img;
    const auto icon = std::make_shared<const engine::render::Picture>(engine::render::Picture{
        .texture = 1, .texture_size = {512.0f, 512.0f}, .uv_min = {0.5f, 0.0f}, .uv_max = {1.0f, 0.5f}});
    Load_Asset::None_img = icon;
    using BK = Common_Unit_button::UNIT_BUTTON_KND;
    // Every unit with its own name (the longest take three lines), in another's appearance, short of discs and with
    // a sort value, in the list, the formation slots, the stage screen's card and the smallest slots.
    for (auto unit : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (unit == UK::None || unit == UK::Test) continue;
        SAVE_DAT_scr::Add_Unit(unit, 1);
        SAVE_DAT_scr::UNIT_DAT(unit)->App_knd = UK::RURIRUZA_ZE;
    }
    for (auto unit : CHAR_DATA_battle::UNIT_KND_ALL())
        for (const float scale : {1.0f, 0.75f, 0.55f, 0.5f, 0.49f, 0.4f})
            for (auto kind : {BK::FORMATION_VIEW, BK::APP_CHIP}) {
                // The appearance list is a list: its cells are drawn at the list's scales only.
                if (unit == UK::None || unit == UK::Test || (kind == BK::APP_CHIP && scale < 0.75f)) continue;
                SCOPED_TRACE(base::enum_name(unit) + " at scale " + std::to_string(scale) + " as " +
                             base::enum_name(kind));
                engine::Ref<Common_Unit_button> cell;
                auto& o = units::unit_cell().into(cell).mount(*root);
                cell->SetUp(0, unit, kind);
                if (kind == BK::APP_CHIP) cell->Set_Sort_text(true, "HP:9,999");
                o.scale = glm::vec3(scale);
                for (int i = 0; i < 3; ++i) engine::World::get().frame(1.0 / 60);
                const auto& img = *cell->Unit_img;
                ASSERT_TRUE(img.picture);
                const auto face = drawn_part(img, *icon, units::ICON_FACE);
                const auto head = drawn_part(img, *icon, units::ICON_HEAD);
                const auto box = box_of(img.object());
                // The face is drawn whole, and large: a sixth of the cell's width or more; the head whole from the
                // picture's top (hair, a hat) down to the chin.
                EXPECT_GE(area(face.intersect(box)), area(face) * 0.99f);
                EXPECT_GE(face.size().x, units::UNIT_CELL_W / 6.0f);
                EXPECT_GE(area(head.intersect(box)), area(head) * 0.99f);
                // The figure fills its box, cut at its edges, and stands in the well.
                auto whole = drawn_part(img, *icon, {{0.0f, 0.0f}, {1.0f, 1.0f}});
                whole = {whole.min - 0.5f, whole.max + 0.5f};
                EXPECT_TRUE(whole.contains(box.min) && whole.contains(box.max));
                const auto* well = o.find("Icon_well");
                ASSERT_NE(well, nullptr);
                const auto w = box_of(*well);
                EXPECT_TRUE(w.contains(box.min) && w.contains(box.max));
                // Every badge, plate and drawn line the cell shows stands clear of the head.
                for (auto* d : o.descendants()) {
                    if (d == &o || !d->active_in_hierarchy() || d->parent() != &o) continue;
                    if (d == &img.object() || d == well || d->name == "Inner" || d->name == "Sel_img" ||
                        d->name == "Not_Sel_obj" || d->name == "EX_sel_Box" || d->name == "Push_box_obj")
                        continue;
                    engine::render::Rect r = box_of(*d);
                    if (auto* t = d->get<engine::Text>()) {
                        if (t->text().empty()) continue;
                        const auto lines = t->report().bounds;
                        r = {lines.min + glm::vec2(d->position), lines.max + glm::vec2(d->position)};
                    }
                    EXPECT_TRUE(r.intersect(head).empty()) << d->name;
                }
                o.destroy();
                engine::World::get().frame(1.0 / 60);
            }
    Load_Asset::None_img = kept;
}

}  // namespace
