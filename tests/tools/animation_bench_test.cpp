/*
 * Tests the preview cells for staff, units and furniture, and the bench whose buttons and inputs
 * drive them. Each fixture builds a small object tree and wires the cell's references by hand, and
 * give_model() stands in for the loader. The tests then request motions or facings and read back
 * positions, scales, labels and model parameters. The catalogues must be filled before a cell is
 * set up. Their records are shared, so a change made through a looked-up pointer shows in the
 * cell's next layout.
 */
#include "tools/animation_bench/animation_bench.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "catalogues.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "catalog/items/item_catalog.h"
#include "engine/animation/model_asset.h"

namespace {

using CafeAnim = CHAR_DATA_cafe::CHAR_ANIM_KND;
using BattleAnim = CHAR_DATA_battle::CHAR_ANIM_KND;
using CAFE_DATA::DIRECTION;
using ITEM_DATA::FURNITURE_KND;
using tools::Test_Furniture_scr;
using tools::Test_Unit_Anim;
using tools::Test_Worker_Anim;

// Loaded once and shared by the models of all the tests. Its single motion belongs to MOTION_STATE
// 0, so for other motions the tests read the parameter values and not a playing clip.
engine::animation::ControllerPtr controller() {
    static const auto c = engine::animation::load_controller(
        R"({"format": "virelle-controller", "version": 1, "model": "Test",
            "parameters": {"para_X": "float", "para_Y": "float", "MOTION_STATE": "int"},
            "default": {"para_X": 0, "para_Y": 1, "MOTION_STATE": 0},
            "motions": [{"name": "STANBY", "when": {"MOTION_STATE": 0}, "duration": 1.0}]})");
    return c;
}

// A model as the loader leaves it: an "Anim" child of the cell's model parent.
void give_model(Loading_Model_T& loader, engine::Object& parent) {
    auto& anim = parent.add_child("Anim");
    // The first argument is null: the tests read only parameters and speed from this model.
    anim.add<engine::animation::Model>(nullptr, controller());
    loader.Anim_obj = engine::Ref<engine::Object>(&anim);
}

// Collects messages of level Warning and above for as long as it lives. The sink holds a pointer
// to this object, so it must stay where it was constructed.
struct Logged {
    std::vector<std::string> warnings;
    Logged() {
        base::log::set_sink([this](base::log::Level l, std::string_view m) {
            if (l >= base::log::Level::Warning) warnings.emplace_back(m);
        });
    }
    // Puts the default sink back, without which the listener in the test main fails the test.
    ~Logged() { base::log::set_sink(nullptr); }
};

// A staff cell with its chair, model parent, dish and label, set up and ready for requests. The
// members are references into root and label_obj, so those objects are declared before whatever
// refers to them.
struct StaffCell {
    engine::Object root{"Worker"};
    Test_Worker_Anim& cell = root.add<Test_Worker_Anim>();
    engine::Object& chair = root.add_child("Furniture_obj");
    engine::Object& anim = root.add_child("Anim_obj");
    engine::Object& dish = root.add_child("Have_obj");
    engine::Object label_obj;
    engine::Text& label = label_obj.add<engine::Text>();
    StaffCell() {
        // The expected seat positions multiply the chair's seat point by this 50.
        chair.scale = glm::vec3(50.0f);
        cell.Furniture_obj = engine::Ref<engine::Object>(&chair);
        cell.Anim_obj = engine::Ref<engine::Object>(&anim);
        cell.Have_obj = engine::Ref<engine::Object>(&dish);
        cell.Direction_text = engine::Ref<engine::Text>(&label);
        cell.Reset_Furniture();
        dish.scale = glm::vec3(39.0f);
        // The model goes in before SetUp_Model(), because a cell without a model drops its
        // motions.
        give_model(cell.Loading_Model, anim);
        cell.SetUp_Model();
    }
    engine::animation::Model& model() { return *cell.model(); }
};

TEST(StaffPreview, FacingsMotionsAndPlacement) {
    fill_catalogues();
    // This is the shared record, so the offsets have to be written before the StaffCell below is
    // built and lays itself out with them.
    auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(CHAR_DATA_cafe::WORKER_KND::RURIRUZA_ZE);
    rec->correct_Stand_Front_XY = {0.0f, 2.35f};
    rec->correct_Stand_Back_XY = {1.0f, 1.0f};
    rec->correct_Sit_Front_XY = {0.05f, 1.48f};
    StaffCell s;
    // Set up: standing, facing back, mirrored, the front offsets; 2.35 units are 152.75 plus the lift of 12.5.
    EXPECT_EQ(s.anim.position.x, 0.0f);
    EXPECT_NEAR(s.anim.position.y, 165.25f, 1e-4f);
    EXPECT_EQ(s.anim.scale, glm::vec3(-650.0f, 650.0f, 650.0f));
    EXPECT_EQ(s.label.text(), "後");
    EXPECT_FALSE(s.chair.active_self());
    EXPECT_FALSE(s.dish.active_self());

    struct Case {
        DIRECTION d;
        const char* word;
        float para_y, x_scale;
        glm::vec2 stand;
    };
    // Two views and a mirror make the four facings. RIGHT, like BACK, uses the offsets named
    // Front; FRONT and LEFT use those named Back, with para_Y -1. BACK and FRONT have a negative x
    // scale, RIGHT and LEFT a positive one.
    for (const Case& c : {Case{DIRECTION::FRONT, "前", -1.0f, -650.0f, {1.0f, 1.0f}},
                          Case{DIRECTION::RIGHT, "右", 1.0f, 650.0f, {0.0f, 2.35f}},
                          Case{DIRECTION::LEFT, "左", -1.0f, 650.0f, {1.0f, 1.0f}}}) {
        s.cell.Set_Worker_Animation(CafeAnim::WALK, c.d);
        EXPECT_EQ(s.label.text(), c.word);
        EXPECT_EQ(s.model().get("para_X"), 1.0f);
        EXPECT_EQ(s.model().get("para_Y"), c.para_y);
        EXPECT_EQ(s.anim.scale.x, c.x_scale);
        // For FRONT, {1, 1} * 1.3 * 50 is {65, 65}, and the lift makes it {65, 77.5}.
        const glm::vec2 p = c.stand * 1.3f * 50.0f + glm::vec2(0.0f, 12.5f);
        EXPECT_EQ(s.anim.position, glm::vec3(p, 0.0f)) << c.word;
    }
    // Only CARRY shows the dish, and the same request again plays it again (no toggling).
    s.cell.Set_Worker_Animation(CafeAnim::CARRY, DIRECTION::RIGHT);
    s.cell.Set_Worker_Animation(CafeAnim::CARRY, DIRECTION::RIGHT);
    EXPECT_TRUE(s.dish.active_self());
    EXPECT_FALSE(s.chair.active_self());
    EXPECT_EQ(s.cell.Worker_now_anim_knd, CafeAnim::CARRY);

    // Seated: the chair shows and the model sits at the chair plus its seat point (chair scale 50) plus the offset.
    const auto chair = ITEM_DATA::Out_Furniture_knd_dat(FURNITURE_KND::NORMAL_CHAIR_BLOWN);
    const glm::vec2 h = chair->Have_XY.at(DIRECTION::RIGHT);
    s.cell.Set_Worker_Animation(CafeAnim::SIT, DIRECTION::RIGHT);
    // Kept now, because the EAT request below changes the model's speed.
    const float sit_speed = s.model().speed();
    EXPECT_TRUE(s.chair.active_self());
    EXPECT_FALSE(s.dish.active_self());
    // RIGHT takes the Front sitting offset: {0.05, 1.48} * 1.3 * 50 is {3.25, 96.2}. The lift of
    // 12.5 used when standing is not added here.
    const glm::vec2 seat =
        glm::vec2(s.cell.Furniture_XYZ) + glm::vec2(h.x * 50.0f, h.y * 50.0f) + glm::vec2(0.05f, 1.48f) * 1.3f * 50.0f;
    EXPECT_EQ(glm::vec2(s.anim.position), seat);
    // EAT differs from SIT only in speed: the eating speed at level 1.
    s.cell.Set_Worker_Animation(CafeAnim::EAT, DIRECTION::RIGHT);
    EXPECT_EQ(glm::vec2(s.anim.position), seat);
    EXPECT_EQ(s.model().speed(), rec->get_EAT_SPD(1));
    // Sitting has no speed of its own and plays at the standing one.
    EXPECT_EQ(sit_speed, tools::worker_motion_speed(*rec, CafeAnim::STANBY));

    // A motion while the model loads is dropped.
    s.cell.Loading_Model.Loading_flag = true;
    s.cell.Set_Worker_Animation(CafeAnim::WALK, DIRECTION::FRONT);
    EXPECT_EQ(s.cell.Worker_now_anim_knd, CafeAnim::EAT);
}

TEST(StaffPreview, DefaultSpeedsAndACellWithoutModel) {
    const CHAR_DATA_cafe::Worker_base_T plain(CHAR_DATA_cafe::WORKER_KND::None);  // speeds 100, eating 1
    for (auto a : {CafeAnim::STANBY, CafeAnim::WALK, CafeAnim::CARRY, CafeAnim::ACTION, CafeAnim::SIT})
        EXPECT_EQ(tools::worker_motion_speed(plain, a), 0.375f) << base::enum_name(a);
    EXPECT_EQ(tools::worker_motion_speed(plain, CafeAnim::EAT), 0.8f);

    fill_catalogues();
    Logged log;
    engine::Object root;
    auto& cell = root.add<Test_Worker_Anim>();
    cell.Anim_obj = engine::Ref<engine::Object>(&root.add_child("Anim_obj"));
    // No model was given, so the request leaves both motion and facing at their initial values and
    // logs a single warning.
    cell.Set_Worker_Animation(CafeAnim::SIT, DIRECTION::LEFT);
    EXPECT_EQ(cell.Worker_now_anim_knd, CafeAnim::STANBY);
    EXPECT_EQ(cell.Worker_now_direction, DIRECTION::BACK);
    ASSERT_EQ(log.warnings.size(), 1u);
}

TEST(UnitPreview, MotionsStopOnRepeatAndEndAfterThreeSeconds) {
    fill_catalogues();
    engine::Object root;
    auto& cell = root.add<Test_Unit_Anim>();
    auto& anim = root.add_child("Anim_obj");
    cell.Anim_obj = engine::Ref<engine::Object>(&anim);
    // Adds a child of the given name that carries an effect with an empty asset, enough to ask
    // whether it runs.
    auto effect = [&root](const char* name) {
        auto& o = root.add_child(name);
        return engine::Ref<engine::animation::Effect>(
            &o.add<engine::animation::Effect>(std::make_shared<engine::animation::EffectAsset>()));
    };
    cell.Move_Eff = effect("Move_eff");
    cell.Spell_Eff = effect("Spell_effect");  // not the expected object: left out
    give_model(cell.Loading_Model, anim);
    // Comes after the effects and the model are wired, since it sets the cell up from them.
    cell.SetUp_Model();
    auto& model = *cell.model();

    // Moving forward slides the model towards positive x. The move effect sits at x -75, on the
    // side the model comes from, and is mirrored.
    cell.Set_Animation(BattleAnim::MOVE_FRONT);
    EXPECT_EQ(model.get("MOTION_STATE"), 1.0f);
    EXPECT_TRUE(cell.Move_Eff->running());
    EXPECT_EQ(cell.Move_Eff->object().position, glm::vec3(-75.0f, 0.0f, 0.0f));
    EXPECT_EQ(cell.Move_Eff->object().scale, glm::vec3(-2.0f, 2.0f, 2.0f));
    float last = 0.0f;
    for (int i = 0; i < 8; ++i) {  // 8 frames of 1/60 s: still inside the slide
        cell.step(1.0f / 60.0f);
        EXPECT_GT(anim.position.x, last);
        last = anim.position.x;
    }
    // Another second of frames moves nothing: the slide has ended with the eighth frame, short of
    // 300, and the model holds its place.
    for (int i = 0; i < 60; ++i) cell.step(1.0f / 60.0f);
    EXPECT_EQ(anim.position.x, last);
    EXPECT_LT(last, 300.0f);
    // The time since the request is now about 4.1 seconds, past the limit of three, so the cell
    // returns to standing and the model to the origin.
    cell.step(3.0f);
    EXPECT_EQ(cell.Unit_now_anim_knd, BattleAnim::STANBY);
    EXPECT_EQ(anim.position, glm::vec3(0.0f));

    // Moving back is the opposite case: x goes negative and the effect is not mirrored.
    cell.Set_Animation(BattleAnim::MOVE_BACK);
    for (int i = 0; i < 5; ++i) cell.step(1.0f / 60.0f);
    EXPECT_LT(anim.position.x, 0.0f);
    EXPECT_EQ(cell.Move_Eff->object().scale, glm::vec3(2.0f, 2.0f, 2.0f));
    // The motion that plays, asked again, stops; the reset button always stands.
    cell.Set_Animation(BattleAnim::MOVE_BACK);
    EXPECT_EQ(cell.Unit_now_anim_knd, BattleAnim::STANBY);
    EXPECT_EQ(anim.position, glm::vec3(0.0f));
    // The motion's clock is cleared too, so the next motion gets its full three seconds.
    EXPECT_EQ(cell.Anim_cnt, 0.0f);
    cell.Set_Animation(BattleAnim::SPELL);
    EXPECT_FALSE(cell.Spell_Eff->running());
    EXPECT_EQ(model.get("MOTION_STATE"), 4.0f);
    cell.Click_Reset_Button();
    EXPECT_EQ(cell.Unit_now_anim_knd, BattleAnim::STANBY);
}

// A furniture cell with a decoration and a dish. Both are children of the furniture object, so
// their positions and scales are in its units, and the factor 50 applies to the furniture alone.
// SetUp_Furniture() is left to the test.
struct FurnitureCell {
    engine::Object root{"Furniture"};
    Test_Furniture_scr& cell = root.add<Test_Furniture_scr>();
    engine::Object& furniture = root.add_child("Furniture_obj");
    engine::Object& deco = furniture.add_child("Deco_obj");
    engine::Object& dish = furniture.add_child("Dish_obj");
    engine::Object label_obj;
    engine::Text& label = label_obj.add<engine::Text>();
    explicit FurnitureCell(FURNITURE_KND knd) {
        // Each object needs its Image before the layout, which sets pictures and mirroring on it.
        furniture.add<engine::Image>();
        deco.add<engine::Image>();
        dish.add<engine::Image>();
        cell.Furniture_knd = knd;
        cell.Deco_knd = FURNITURE_KND::Deco_TOM;
        cell.Furniture_obj = engine::Ref<engine::Object>(&furniture);
        cell.Deco_obj = engine::Ref<engine::Object>(&deco);
        cell.Dish_obj = engine::Ref<engine::Object>(&dish);
        cell.Direction_text = engine::Ref<engine::Text>(&label);
    }
};

TEST(FurniturePreview, LayoutByFacingAndCatalogue) {
    fill_catalogues();
    const auto table = ITEM_DATA::Out_Furniture_knd_dat(FURNITURE_KND::WOOD_TABLE);
    // The decoration checks below rely on a table that can carry one, so the test stops here if
    // the catalogue says otherwise.
    ASSERT_TRUE(table->Deco_flag);
    FurnitureCell f(FURNITURE_KND::WOOD_TABLE);
    f.cell.SetUp_Furniture(DIRECTION::BACK);
    auto* image = f.furniture.get<engine::Image>();
    EXPECT_TRUE(image->flip_x);
    EXPECT_EQ(f.label.text(), "後");
    EXPECT_EQ(f.furniture.scale, table->Scale * 50.0f);
    // Catalogue offsets are in units of 50, as the scale is.
    EXPECT_EQ(f.furniture.position.y, table->correct_XY.at(DIRECTION::BACK).y * 50.0f);
    EXPECT_TRUE(f.deco.active_self());
    EXPECT_TRUE(f.dish.active_self());
    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(FURNITURE_KND::Deco_TOM);
    const glm::vec3 s = table->Deco_scale * deco->Scale;
    EXPECT_EQ(f.deco.scale, s);
    // The decoration stands at the table's holding point for this facing, moved by its own offset.
    // That offset is multiplied by the combined scale, so it shrinks or grows with the picture.
    const glm::vec2 at = table->Have_XY.at(DIRECTION::BACK) + deco->correct_XY.at(DIRECTION::BACK) * glm::vec2(s);
    EXPECT_EQ(glm::vec2(f.deco.position), at);

    f.cell.SetUp_Furniture(DIRECTION::RIGHT);
    EXPECT_FALSE(image->flip_x);
    // None keeps the facing; Num reads as the front and leaves the mirroring.
    f.cell.SetUp_Furniture(DIRECTION::None);
    EXPECT_EQ(f.cell.now_direction, DIRECTION::RIGHT);
    f.cell.SetUp_Furniture(DIRECTION::Num);
    EXPECT_EQ(f.label.text(), "前");
    EXPECT_FALSE(image->flip_x);
    // While the furniture loads, the picture and its mirroring stay.
    f.cell.Load_furniture.Loading_flag = true;
    // BACK mirrored the picture earlier in this test, so an unmirrored picture here shows that the
    // step was skipped. The label still follows the new facing.
    f.cell.SetUp_Furniture(DIRECTION::BACK);
    EXPECT_FALSE(image->flip_x);
    EXPECT_EQ(f.label.text(), "後");

    // A chair holds nothing.
    FurnitureCell chair(FURNITURE_KND::NORMAL_CHAIR_BLOWN);
    chair.cell.SetUp_Furniture(DIRECTION::BACK);
    EXPECT_FALSE(chair.deco.active_self());
    EXPECT_FALSE(chair.dish.active_self());
}

TEST(AnimationBench, WindowsDriveTheirCellsAndApplyOffsets) {
    fill_catalogues();
    tools::Animation_test bench;
    // The staff buttons record motion and facing even with no cells.
    bench.Click_Cafe_WALK();
    EXPECT_EQ(bench.ALL_Cafe_now_anim_knd, CafeAnim::WALK);
    bench.Click_Cafe_DIRECTION();
    EXPECT_EQ(bench.ALL_Cafe_now_anim_knd, CafeAnim::WALK);
    EXPECT_EQ(bench.ALL_Cafe_now_direction, DIRECTION::LEFT);
    bench.Click_Cafe_WALK();
    EXPECT_EQ(bench.ALL_Cafe_now_anim_knd, CafeAnim::STANBY);
    bench.Click_Cafe_STANBY();
    EXPECT_EQ(bench.ALL_Cafe_now_anim_knd, CafeAnim::STANBY);
    // The facing runs through a cycle of four, so four clicks end where they began.
    for (int i = 0; i < 4; ++i) bench.Click_Cafe_DIRECTION();  // FRONT, RIGHT, BACK, LEFT
    EXPECT_EQ(bench.ALL_Cafe_now_direction, DIRECTION::LEFT);

    // Furniture offsets go into the shared records at the current facing and lay the cell out again.
    FurnitureCell f(FURNITURE_KND::WOOD_TABLE);
    // The cell has not been laid out yet; it still has its initial facing, BACK, and the offsets
    // below are written for that facing.
    bench.Furniture_list.emplace_back(&f.root);
    engine::Object inputs;
    auto input = [&inputs](const char* text) {
        auto& t = inputs.add_child().add<engine::TextInput>();
        t.text(text);
        return engine::Ref<engine::TextInput>(&t);
    };
    bench.Switch_Sel_Furniture(f.root);
    // Each axis is applied on its own. The empty text and "x" are not numbers and leave their old
    // values, while "1" and "0.25" are written.
    bench.Furniture_X_text = input("");
    bench.Furniture_Y_text = input("1");
    bench.Deco_X_text = input("x");
    bench.Deco_Y_text = input("0.25");
    const auto table = ITEM_DATA::Out_Furniture_knd_dat(FURNITURE_KND::WOOD_TABLE);
    const auto deco = ITEM_DATA::Out_Furniture_knd_dat(FURNITURE_KND::Deco_TOM);
    // Read before the apply, because the pointers lead to the very records it changes.
    const float old_x = table->correct_XY.at(DIRECTION::BACK).x;
    const float deco_x = deco->correct_XY.at(DIRECTION::BACK).x;
    bench.Reset_Furniture_XY();
    EXPECT_EQ(table->correct_XY.at(DIRECTION::BACK), glm::vec2(old_x, 1.0f));
    EXPECT_EQ(deco->correct_XY.at(DIRECTION::BACK), glm::vec2(deco_x, 0.25f));
    // The cell was laid out again with the new offset: 1 * 50.
    EXPECT_EQ(f.furniture.position.y, 50.0f);
    // Only the current facing is written; LEFT keeps its own offset.
    EXPECT_NE(table->correct_XY.at(DIRECTION::LEFT).y, 1.0f);

    // The staff apply writes the whole table, also when nothing parses.
    StaffCell s;
    bench.Sel_Worker_obj = engine::Ref<engine::Object>(&s.root);
    // The process id in the name keeps test programs that run at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("virelle_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Set before the apply, so that the table is written to the temporary directory.
    bench.output = (dir / "Worker_XY.csv").string();
    bench.Sel_Worker_Stand_F_Y_val = input("3");
    bench.Reset_Worker_XY();
    // The cell faces BACK, which uses the Front standing offset: 3 * 1.3 * 50 is 195, plus the
    // lift of 12.5.
    EXPECT_NEAR(s.anim.position.y, 207.5f, 1e-4f);
    const auto text = base::files::read(bench.output);
    ASSERT_TRUE(text);
    // The leading newline makes the name match only at the start of a row, with at least one line
    // before it.
    EXPECT_NE(text->find("\nRURIRUZA_ZE,"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
