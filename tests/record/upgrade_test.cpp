#include "record/legacy_stage.h"
#include "record/nrbf/nrbf.h"
#include "record/save_files.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;
namespace nrbf = record::nrbf;

namespace {

// An old record of the version's root type, filled the way an old release would have left it.
std::shared_ptr<PLAYER_DAT_T> old_record(int version) {
    std::shared_ptr<PLAYER_DAT_T> r;
    switch (version) {
        case 2000: r = std::make_shared<PLAYER_DAT_T>(); break;
        case 2005: r = std::make_shared<PLAYER_DAT_0_2_05_T>(); break;
        case 2010: r = std::make_shared<PLAYER_DAT_0_2_10_T>(); break;
        case 2012: r = std::make_shared<PLAYER_DAT_0_2_12_T>(); break;
        case 2025: r = std::make_shared<PLAYER_DAT_0_2_15_T>(); break;
        case 2030: r = std::make_shared<PLAYER_DAT_0_2_30_T>(); break;
        default: r = std::make_shared<PLAYER_DAT_0_2_40_T>(); break;
    }
    r->first_flag = false;
    r->gem = 1234;
    r->cafe_lv = 7;
    // Lists of older releases are shorter than today's enumerations.
    r->Item_Normal.resize(40);
    r->Worker_dat.resize(10);
    r->Normal_mission_save_dat.resize(50);
    auto post = std::make_shared<POST_BOX_T>();
    post->name = "古い郵便";
    post->gift_list.push_back(std::make_shared<GIFT_T>(ITEM_DATA::ITEM_KND::GEM_STONE, 500));
    r->post_dat.push_back(post);
    auto& old_unit = *r->Unit_dat.at(1);
    old_unit.LV(40);
    old_unit.get_flag = true;
    old_unit.spell_knd = {Spell_State::SPELL_KND::IG, Spell_State::SPELL_KND::CHARGE_BEAM};
    old_unit.spell_flag = {true, false, true, false};  // four entries: the normal attack and three free slots
    r->Unit_dat.insert_or_assign(9999,
                                 std::make_shared<CHAR_DATA_battle::UNIT_DAT_T>(CHAR_DATA_battle::UNIT_KND::None));
    if (auto* v40 = dynamic_cast<PLAYER_DAT_0_2_40_T*>(r.get())) {
        v40->PLAYER_DAT_0_2_40_T::Unit_dat.at(1)->LV(40);
        v40->PLAYER_DAT_0_2_40_T::Unit_dat.at(1)->get_flag = true;
    }
    if (auto* v10 = dynamic_cast<PLAYER_DAT_0_2_10_T*>(r.get())) {
        v10->stage_dat.resize(60);  // an older stage list
        v10->stage_dat.at(5)->talk_skip_flag = true;
        v10->stage_dat.at(5)->clear_flag[1] = true;
    }
    return r;
}

}  // namespace

class UpgradeTest : public RecordTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeTest, EveryOlderVersionArrivesWithItsValues) {
    const int version = GetParam();
    const std::string name = versioned_name(MAIN_SAVE_NAME, version);
    ASSERT_TRUE(record::ensure_save_dir());
    ASSERT_TRUE(base::files::write_atomic(save_path(name), graph::write_player(*old_record(version), version)));
    INI_Calc();
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag && !BACKUP_NOT_FOUND_flag) << "main read failed";
    EXPECT_EQ(GEM(), 1234);
    EXPECT_EQ(CAFE_LV(), 7);
    const auto& unit = *UNIT_DAT(CHAR_DATA_battle::UNIT_KND::RURIRUZA_ZE);
    EXPECT_EQ(unit.LV(), 40);
    EXPECT_TRUE(unit.get_flag);
    EXPECT_EQ(live().Item_Normal.size(), base::enum_count<ITEM_DATA::ITEM_KND>());
    EXPECT_EQ(live().Worker_dat.size(), 18u);
    EXPECT_EQ(live().Normal_mission_save_dat.size(), 79u);
    EXPECT_EQ(live().stage_dat.size(), 99u);
    EXPECT_TRUE(base::files::exists(save_path("Virelle_save_000002050.bin")));
    if (version <= 2030) {
        // The old slot arrays are read within their lengths.
        EXPECT_EQ(unit.Spell_dat.at(101)->spell_knd, Spell_State::SPELL_KND::IG);
        EXPECT_EQ(unit.Spell_dat.at(102)->spell_knd, Spell_State::SPELL_KND::CHARGE_BEAM);
        EXPECT_FALSE(unit.Spell_dat.at(101)->use_flag);
        EXPECT_TRUE(unit.Spell_dat.at(102)->use_flag);
        EXPECT_TRUE(unit.Spell_dat.at(104)->use_flag);  // no fifth element: the new value stays
        EXPECT_FALSE(base::files::exists(save_path(name)));
        for (const auto& s : live().stage_dat) EXPECT_FALSE(s->talk_skip_flag);
    } else {
        EXPECT_TRUE(base::files::exists(save_path(name)) ==
                    base::files::list(record::save_dir(), "BackUp_" + name.substr(0, name.size() - 4) + "*").empty());
    }
    if (version >= 2010) {
        EXPECT_TRUE(live().stage_dat.at(5)->clear_flag[1]);
    }
    // The old post arrives as an item gift without a category.
    ASSERT_FALSE(out_POST_BOX_DAT().empty());
    const auto& gift = *out_POST_BOX_DAT().back()->gift_list.at(0);
    EXPECT_EQ(std::tuple(gift.item_knd, gift.num, gift.category, gift.knd_name),
              std::tuple(ITEM_DATA::ITEM_KND::GEM_STONE, 500, GIFT_CATEGORY::None, std::string()));
    // The old file survives as a backup.
    EXPECT_EQ(base::files::list(record::save_dir(), "BackUp_" + name.substr(0, name.size() - 4) + "*").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Versions, UpgradeTest, ::testing::Values(2000, 2005, 2010, 2012, 2025, 2030, 2040, 2041));

TEST_F(RecordTest, ReiKunFixOnlyForTheFileLabelled2040) {
    auto rec = std::dynamic_pointer_cast<PLAYER_DAT_0_2_40_T>(old_record(2040));
    const auto key = static_cast<int>(CHAR_DATA_battle::UNIT_KND::REI_KUN);
    rec->PLAYER_DAT_0_2_40_T::Unit_dat.at(key)->Spell_dat.at(103)->LV = 9;
    const std::string bytes = graph::write_player(*rec, 2040);
    auto a = Upgrade_PLAYER(graph::read_player(bytes, 2040), 2040);
    auto b = Upgrade_PLAYER(graph::read_player(bytes, 2041), 2041);
    EXPECT_EQ(a->Unit_dat.at(key)->Spell_dat.at(103)->spell_knd, Spell_State::SPELL_KND::GERO_PUNCH);
    EXPECT_EQ(a->Unit_dat.at(key)->Spell_dat.at(103)->LV, 0);
    EXPECT_EQ(b->Unit_dat.at(key)->Spell_dat.at(103)->LV, 9);
    // A root of another version's type is no record of this one.
    EXPECT_THROW(graph::read_player(bytes, 2030), record::SaveError);
}

TEST_F(RecordTest, OldestFilesReadTheirLayoutAndStageCompanions) {
    ASSERT_TRUE(record::ensure_save_dir());
    LAYOUT_SAVE_T layout;
    layout.Floor_dat.at(2).at(3)->knd = ITEM_DATA::FLOOR_KND::TEST_01;
    layout.Wall_X_dat.at(1).at(1)->knd = ITEM_DATA::WALL_KND::WOOD_00;
    layout.Worker_Cheam_list.at(0)->knd = CHAR_DATA_cafe::WORKER_KND::TSUBAKURA_QZ;
    base::files::write_atomic(save_path("Virelle_layout_000002000.bin"), graph::write_layout(layout));
    std::vector<std::shared_ptr<STAGE_DAT::STAGE_SAVE_DAT_T>> stages(50);  // fewer stage keys than today
    stages[12] = std::make_shared<STAGE_DAT::STAGE_SAVE_DAT_T>(12);
    stages[12]->clear_flag[2] = true;
    stages[12]->mission_clear_flag[2][1] = true;
    base::files::write_atomic(save_path("Virelle_stage_000002000.bin"), graph::write_stage_array(stages));
    base::files::write_atomic(save_path("Virelle_version.bin"), "1");
    base::files::write_atomic(save_path("Virelle_save_000002000.bin"), graph::write_player(*old_record(2000), 2000));
    EVENT_SAVE_DAT_T old_event;
    old_event.bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, true);
    base::files::write_atomic(save_path("Virelle_Event_save.bin"), graph::write_event(old_event));

    INI_Calc();
    EXPECT_FALSE(SAVE_LOAD_FAILD_flag);
    EXPECT_EQ(get_Layout_Floor(2, 3)->knd, ITEM_DATA::FLOOR_KND::TEST_01);
    EXPECT_EQ(get_Layout_Wall_X(1, 1)->knd, ITEM_DATA::WALL_KND::WOOD_00);
    EXPECT_EQ(get_STAGE_DAT(STAGE_DAT::STAGE_KND::BN_QZ_YABUSAME_02_04)->mission_clear_flag[2][1], true);
    EXPECT_TRUE(EVENT_SAVE_DAT->bool_list.at(EVENT_KND::XMAS_PRESENT));
    for (auto name : {"Virelle_layout_000002000.bin", "Virelle_stage_000002000.bin", "Virelle_version.bin",
                      "Virelle_save_000002000.bin"})
        EXPECT_FALSE(base::files::exists(save_path(name))) << name;
    EXPECT_TRUE(base::files::exists(save_path("Virelle_Event_save_000002025.bin")));
}

TEST_F(RecordTest, AStageFileOfAnotherTypeChangesNothingAndTheUpgradeGoesOn) {
    ASSERT_TRUE(record::ensure_save_dir());
    auto array_of = [](nrbf::TypeSpec type, std::vector<nrbf::Value> values) {
        auto a = nrbf::make_array(std::move(type), {static_cast<std::int32_t>(values.size())});
        a->elements = std::move(values);
        return nrbf::write(a);
    };
    auto num = [](int v) { return nrbf::Value(nrbf::prim_int(nrbf::Prim::Int32, v)); };
    const nrbf::TypeSpec ints = nrbf::primitive_type(nrbf::Prim::Int32);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"numbers", array_of(ints, {num(3), num(1), num(4)})},
        {"no numbers", array_of(ints, {})},
        {"texts", array_of(nrbf::string_type(), {std::string("x")})},
        {"objects", array_of(nrbf::TypeSpec{nrbf::BinaryType::Object, {}, {}}, {num(7)})},
        {"the layout record", graph::write_layout(LAYOUT_SAVE_T{})},
    };
    const std::string path = save_path("Virelle_stage_000002000.bin");
    auto& slots = STAGE_DAT::stage_save_dat;
    for (const auto& c : cases) {
        slots.assign(static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM), nullptr);
        const auto kept = slots[7] = std::make_shared<STAGE_DAT::STAGE_SAVE_DAT_T>(7);
        ASSERT_TRUE(base::files::write_atomic(path, c.bytes));
        EXPECT_NO_THROW(STAGE_DAT::LOAD_STAGE_DAT()) << c.what;
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM)) << c.what;
        EXPECT_EQ(slots[7], kept) << c.what;
    }
    slots.assign(static_cast<std::size_t>(STAGE_DAT::STAGE_KND_NUM), nullptr);
    // The oldest record beside such a file upgrades from its own values, not from a backup.
    ASSERT_TRUE(base::files::write_atomic(path, cases[0].bytes));
    ASSERT_TRUE(base::files::write_atomic(save_path("Virelle_save_000002000.bin"),
                                          graph::write_player(*old_record(2000), 2000)));
    INI_Calc();
    EXPECT_FALSE(base::files::exists(save_path("Virelle_save_000002000.bin.damaged")));
    EXPECT_EQ(GEM(), 1234);
    EXPECT_EQ(live().stage_dat.size(), 99u);
}

TEST_F(RecordTest, FailedUpgradeKeepsTheOldFileAndItsCompanions) {
    ASSERT_TRUE(record::ensure_save_dir());
    auto bytes = graph::write_player(*old_record(2030), 2030);
    bytes.resize(bytes.size() / 2);
    base::files::write_atomic(save_path("Virelle_save_000002030.bin"), bytes);
    base::files::write_atomic(save_path("Virelle_stage_000002000.bin"), "");
    INI_Calc();
    EXPECT_TRUE(SAVE_LOAD_FAILD_flag);
    EXPECT_TRUE(base::files::exists(save_path("Virelle_save_000002030.bin.damaged")));
    EXPECT_TRUE(base::files::exists(save_path("Virelle_stage_000002000.bin")));
    EXPECT_EQ(GEM(), 0);
}
