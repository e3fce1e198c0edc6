// The unit cell against the real font (textures in memory, no renderer): at every scale its creators draw it at,
// each text it shows stands whole and at the floor or above on the screen.
#include <gtest/gtest.h>

#include <string>

#include "app/catalogue_fill.h"
#include "engine/platform/textures.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "record/store.h"
#include "record/store_life.h"
#include "ui/theme.h"
#include "units/unit_cell.h"

namespace {

using UK = CHAR_DATA_battle::UNIT_KND;

struct Case {
    float scale;
    UK unit;
};

TEST(UnitCell, EveryTextStandsWholeAtTheFloorAtEachScaleItIsDrawnAt) {
    engine::render::Fonts::init(engine::platform::memory_textures(), engine::platform::find_game_font());
    engine::World::get().reset();
    app::fill_catalogues();
    SAVE_DAT_scr::link_catalogues();
    SAVE_DAT_scr::Create_Records();
    for (auto k : {UK::CLAUSE_QZ, UK::YOUSEI_SLASH}) SAVE_DAT_scr::Add_Unit(k, 1);
    // Life size, the list's three quarters, the formation slots' halves, the editor's for six and a
    // nine-unit team's; the catalogue's longest name, a short one and an empty slot.
    const Case cases[] = {{1.0f, UK::CLAUSE_QZ},    {0.75f, UK::CLAUSE_QZ}, {0.55f, UK::CLAUSE_QZ},
                          {0.5f, UK::CLAUSE_QZ},    {0.49f, UK::CLAUSE_QZ}, {0.75f, UK::YOUSEI_SLASH},
                          {0.5f, UK::YOUSEI_SLASH}, {0.5f, UK::None},       {0.75f, UK::None},
                          {0.32f, UK::CLAUSE_QZ},   {0.32f, UK::None}};
    engine::Object* root = nullptr;
    engine::World::get().register_scene("C", [&root](engine::Scene& s) {
        root = &s.add("Canvas");
        root->size = {1600.0f, 900.0f};
    });
    engine::World::get().load_scene("C");
    engine::World::get().frame(1.0 / 60);
    ASSERT_NE(root, nullptr);
    for (const auto& c : cases) {
        engine::Ref<Common_Unit_button> cell;
        auto& o = units::unit_cell().into(cell).mount(*root);
        cell->SetUp(0, c.unit, Common_Unit_button::UNIT_BUTTON_KND::FORMATION_VIEW);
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
        // A unit shows its name, level and rank at the least (its rank alone in the smallest slots); an empty slot
        // its word.
        EXPECT_GE(shown, c.unit == UK::None || c.scale < 0.45f ? 1 : 3);
        o.destroy();
        engine::World::get().frame(1.0 / 60);
    }
    engine::World::get().reset();
    engine::render::Fonts::shutdown();
}

}  // namespace
