// The gacha screen over a real scene: its turning backdrop, how a banner poses its previewed character, the rate
// list's description panel, and the wallet's wording.
#include <gtest/gtest.h>

#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "engine/scene/world.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_paform.h"
#include "gacha_shop/gacha_rate_list.h"
#include "gacha_shop/gacha_scene.h"
#include "shell/empty_asset_store.h"
#include "shell/load_asset.h"
#include "text_colours.h"
#include "ui/theme.h"

namespace {

using Gacha_main::Gacha_knd_frame;
using Gacha_main::Gacha_Screen;

// Every test here runs on a freshly built gacha scene. The screen pointer is filled in by the
// scene builder, and it points into an object the scene owns, so it is good only until the world
// is reset in TearDown.
class GachaSceneTest : public GachaTest {
protected:
    Gacha_Screen* m = nullptr;
    std::unique_ptr<engine::assets::Store> store;

    // The order matters: the world is emptied first, and the asset store is in place before
    // load_scene, so that whatever the scene loads goes to the empty store. Load_Asset gets a bare
    // pointer, so the fixture has to keep the store alive.
    void SetUp() override {
        GachaTest::SetUp();
        auto& world = engine::World::get();
        world.reset();
        store = empty_asset_store();
        Load_Asset::set_store(store.get());
        world.register_scene("Gacha_scene", [this](engine::Scene& s) {
            Gacha_main::build_gacha_scene(s);
            m = s.find("Canvas")->get<Gacha_Screen>();
        });
        world.load_scene("Gacha_scene");
        step(2, 1.0 / 60);
    }
    // Undoes SetUp backwards: the scene goes while its store is still set, then the pointer is
    // cleared before the fixture's member frees the store.
    void TearDown() override {
        engine::World::get().reset();
        Load_Asset::set_store(nullptr);
        GachaTest::TearDown();
    }
    static void step(int frames, double dt) {
        for (int i = 0; i < frames; ++i) engine::World::get().frame(dt);
    }
};

TEST_F(GachaSceneTest, BackgroundPicturesTurnToAndFroAndDriftSideways) {
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->BackGround_img_00 && m->BackGround_img_01);
    // Thirty seconds in: the first picture at its widest turn, the second a quarter period behind.
    step(300, 0.1);
    // 300 frames of 0.1 s make 30 s, and the two frames of SetUp add at most 2/60 = 0.033 s, which
    // the tolerance of 0.05 takes in.
    const float c = m->BackGround_cnt;
    ASSERT_NEAR(c, 30.0f, 0.05f);
    EXPECT_NEAR(m->BackGround_img_00->rotation.z, 270.0f, 0.1f);
    EXPECT_NEAR(m->BackGround_img_00->position.x, 464.9f, 1.0f);
    // 190.9 is 270 × sin 45°. The two pictures stand at different angles and have drifted equally
    // far to opposite sides.
    EXPECT_NEAR(m->BackGround_img_01->rotation.z, 190.9f, 0.5f);
    EXPECT_NEAR(m->BackGround_img_01->position.x, -464.9f, 1.0f);
    EXPECT_FLOAT_EQ(m->BackGround_img_00->position.y, 0.0f);
    // The performance turns its own pair by the same rule.
    engine::Object a, b;
    // Works on bare objects outside any scene, since the pose follows from the count passed in. At
    // count 0 the second picture is already turned, though not yet shifted.
    Gacha_main::Turn_BackGround(0.0f, &a, &b);
    EXPECT_FLOAT_EQ(a.rotation.z, 0.0f);
    EXPECT_NEAR(b.rotation.z, 190.9f, 0.5f);
    EXPECT_NEAR(b.position.x, 0.0f, 1e-3f);
}

TEST_F(GachaSceneTest, APreviewedCharacterStandsOnItsStandAtFullModelScale) {
    using WM = CHAR_DATA_cafe::CHAR_ANIM_KND;
    using UM = CHAR_DATA_battle::CHAR_ANIM_KND;
    auto& stand = m->object().add_child("stand");
    auto& model = stand.add_child("model");
    // A frame built by hand, given just the two objects that the pose is written to.
    Gacha_knd_frame f;
    f.Preview_base = engine::Ref<engine::Object>(&stand);
    f.Loading_model->Anim_obj = engine::Ref<engine::Object>(&model);
    const auto worker = CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE;
    const auto unit = CHAR_DATA_battle::UNIT_KND::AOJI_QZ;
    const glm::vec2 w_at = CHAR_DATA_cafe::Out_Worker_base_dat(worker)->correct_Stand_Front_XY * 64.0f;
    const glm::vec2 u_at = CHAR_DATA_battle::Out_Unit_base_dat(unit).look_stand * 512.0f;
    // Both offsets must differ from zero, or a pose that left them out would pass as well. For the
    // unit, 0.3 × 512 = 153.6.
    ASSERT_GT(w_at.y, 0.0f);
    ASSERT_NEAR(u_at.y, 153.6f, 1e-3f);
    struct Case {
        bool staff, right;
        glm::vec3 stand, at, scale;
    };
    // Staff stand 150 to the right of where units stand. Facing left only negates the x scale; the
    // offset on the stand is not mirrored.
    const Case cases[] = {
        {true, true, {150, -150, 0}, {w_at, 0}, {512, 512, 512}},
        {true, false, {150, -150, 0}, {w_at, 0}, {-512, 512, 512}},
        {false, true, {0, -150, 0}, {u_at, 0}, {512, 512, 512}},
        {false, false, {0, -150, 0}, {u_at, 0}, {-512, 512, 512}},
    };
    for (const auto& c : cases) {
        // Puts both objects somewhere wrong before each case. Left and right expect the same
        // positions, so without this the second case could pass on what the first one wrote.
        stand.position = model.position = glm::vec3(9.0f);
        if (c.staff) {
            f.preview_worker_knd = worker;
            f.Set_Animation_Worker(WM::WALK, c.right);
        } else {
            f.preview_unit_knd = unit;
            f.Set_Animation_Unit(UM::ATTACK, c.right);
        }
        EXPECT_EQ(stand.position, c.stand) << c.staff << c.right;
        EXPECT_EQ(model.position, c.at) << c.staff << c.right;
        EXPECT_EQ(model.scale, c.scale) << c.staff << c.right;
    }
}

TEST_F(GachaSceneTest, ALongPressShowsThePrizesDescriptionAlone) {
    auto* list = m->Rate_list.get();
    ASSERT_NE(list, nullptr);
    list->object().set_active(true);
    list->SetUp_LIST(Gacha_DATA::GACHA_KND::WORKER_ALPHA);
    // Finds the first row whose prize satisfies the test, or null when the banner has none; the
    // loop below asserts on that before using the row. The pointers belong to the list and hold
    // only while it is not set up again.
    auto row_of = [&](auto pred) -> Gacha_main::Gacha_list_frame* {
        for (auto& r : list->Gacha_list_frame)
            if (r && pred(r->row.prize)) return r.get();
        return nullptr;
    };
    const auto furniture = ITEM_DATA::FURNITURE_KND::WOOD_TABLE;
    struct Case {
        Gacha_main::Gacha_list_frame* row;
        std::string begins;
    };
    const Case cases[] = {
        {row_of([](const auto& p) { return p.Worker_knd == CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE; }),
         "(LV.09時点でのステータス)\n移動速度["},
        {row_of([](const auto& p) { return p.Dish_knd == DISH_DATA::DISH_KND::TAKOYAKI_00; }),
         "(LV.10時点でのステータス)\n調理数["},
        {row_of([&](const auto& p) { return p.Furniture_knd == furniture; }),
         ITEM_DATA::Out_Furniture_knd_dat(furniture)->info_text},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.row, nullptr) << c.begins;
        // Called directly in place of a timed press. The three rows share one panel, so each call
        // has to replace the text of the row before.
        c.row->Set_info_frame();
        const auto shown = list->Info_text->text();
        // Comparing from the first character means that anything put before the description, such
        // as the prize's name, fails. A text shorter than expected fails too, as substr from 0
        // does not throw.
        EXPECT_EQ(shown.substr(0, c.begins.size()), c.begins);
        EXPECT_TRUE(list->Info_frame_obj->active_self());
    }
}

TEST_F(GachaSceneTest, TheWalletNamesThePremiumItemByItsCatalogueName) {
    // Remembers whether the catalogue name was seen at all; the check inside the loop would also
    // pass on a screen without texts.
    bool named = false;
    for (auto* o : m->object().descendants())
        if (auto* t = o->get<engine::Text>()) {
            EXPECT_EQ(t->text().find("ジェム"), std::string::npos) << o->name << ": " << t->text();
            named = named || t->text() == ITEM_DATA::Out_Item_knd_dat(ITEM_DATA::ITEM_KND::GEM_STONE)->name;
        }
    EXPECT_TRUE(named);
}

TEST_F(GachaSceneTest, TheConfirmationsRedFiguresReadOnEveryPanel) {
    const test_support::GameFont font;
    SAVE_DAT_scr::GEM(10000);
    const auto dat = Gacha_DATA::Out_Gacha_dat(Gacha_DATA::GACHA_KND::UNIT_BETA);
    // Pay_dat.front() is undefined on an empty list, so the banner and its first way to pay are
    // checked before the click.
    ASSERT_TRUE(dat && !dat->Pay_dat.empty());
    m->Click_Cost_Button(Gacha_DATA::GACHA_KND::UNIT_BETA, dat->Pay_dat.front());
    step(1, 1.0 / 60);
    auto& main = *m->Message_Main_text;
    // The text keeps its red tags; they are drawn in the palette's red.
    ASSERT_NE(main.text().find("<color=red>"), std::string::npos) << main.text();
    // least_contrast gives the worst figure for the text, so the red parts must reach 3.0 on each
    // of the four backgrounds.
    for (const auto panel : {theme::ink, theme::well, theme::panel, theme::panel_light})
        EXPECT_GE(test_support::least_contrast(main, panel), 3.0);
}

}  // namespace
