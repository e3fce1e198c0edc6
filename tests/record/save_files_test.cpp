/*
 * Pins down how the main save and the event save are written and read back. The main-save tests
 * start from the fixture's live() record: one changes fields and sends them through encode and
 * decode, the other opens the encoded bytes as a SaveContainer, alters single keys and decodes the
 * result into a fresh record. Between them they fix which input is clamped, which is defaulted and
 * which is refused with SaveError. The event test builds its own record and uses a separate pair
 * of functions.
 */
#include "record/save_files.h"

#include <chrono>
#include <cstdio>

#include "record/save_container.h"
#include "record/save_graph.h"
#include "record_fixture.h"

using namespace SAVE_DAT_scr;

namespace {

// Changes across every kind of key, so a round trip shows each writer and reader agree.
void play_a_while(PLAYER_DAT_0_2_50_T& r) {
    r.gem = 1234;
    r.cafe_lv = 7;
    r.BGM_val = 0.3333333f;
    // The quotes, the backslash and the multi-byte text all have to survive escaping inside the
    // stored text.
    r.cafe_name = "カフェ\"名\"\\";
    // at() throws on a missing entry, so live() must already hold the units, workers, chips,
    // furniture and stages picked here.
    r.Unit_dat.at(1)->LV(40);
    r.Unit_dat.at(1)->get_flag = true;
    r.Unit_dat.at(1)->Spell_dat.begin()->second->LV = 7;
    r.Worker_dat.at(2)->HAVE_NUM(2);
    r.Worker_dat.at(2)->app_flag = true;
    r.Item_Spell_Chip.at(5)->frame_num = {1, 2, 3, 4};
    r.Furniture_dat.at(3).at(2)->knd = ITEM_DATA::FURNITURE_KND::WOOD_TABLE;
    r.Furniture_dat.at(3).at(2)->grenn_bar_val = 0.00001f;
    r.stage_dat.at(9)->mission_clear_flag[6][2] = true;
    r.stage_dat.at(9)->clear_flag[3] = true;
    r.Stage_chalenge_num.insert_or_assign("Root/DAILY/EXP", 1);
    auto post = std::make_shared<POST_BOX_T_0_2_50>();
    post->index = 7;
    // Single-digit parts show the zero padding: this time must read back as 20230405060708.
    post->limit_time = make_time(*base::DateTime::from_civil(2023, 4, 5, 6, 7, 8));
    post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND::GEM_STONE, 500));
    r.post_dat.push_back(post);
    r.post_index.insert_or_assign(7, *base::DateTime::from_civil(2026, 1, 1));
    r.Limit_Item_num.at(ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R) = 3;
    r.New_flag[2] = true;
}

}  // namespace

TEST_F(RecordTest, MainFileRoundTripsEveryKindOfKey) {
    play_a_while(live());
    const std::string bytes = Encode_SAVE_DAT(live());
    PLAYER_DAT_0_2_50_T back;
    Decode_SAVE_DAT(back, bytes);
    // Encoding again compares every written field at once, but a field the writer drops would
    // still match, so the checks below look at values too.
    EXPECT_EQ(Encode_SAVE_DAT(back), bytes);
    EXPECT_EQ(back.gem, 1234);
    EXPECT_EQ(back.cafe_name, "カフェ\"名\"\\");
    EXPECT_EQ(back.BGM_val, 0.3333333f);
    EXPECT_EQ(back.Unit_dat.at(1)->LV(), 40);
    EXPECT_EQ(back.Worker_dat.at(2)->HAVE_NUM(), 2);
    EXPECT_EQ(back.stage_dat.at(9)->mission_clear_flag[6][2], true);
    // The neighbouring row stays false, which would catch a reader that mixes up rows.
    EXPECT_EQ(back.stage_dat.at(9)->mission_clear_flag[7][2], false);
    EXPECT_EQ(back.post_dat.at(0)->limit_time->text(), "20230405060708");
    EXPECT_EQ(back.post_dat.at(0)->gift_list.at(0)->knd_name, "GEM_STONE");
    EXPECT_EQ(back.Limit_Item_num.at(ITEM_DATA::LIMIT_ITEM_KND::NORMAL_ZBC_R), 3);

    record::SaveContainer c;
    c.decode(bytes);
    const auto keys = c.keys();
    EXPECT_EQ(keys.front(), "post_dat");
    EXPECT_EQ(keys.back(), "Stage_chalenge_num");
    EXPECT_TRUE(c.contains("Wall_X_dat_15") && !c.contains("Wall_X_dat_16") && c.contains("Wall_Y_dat_13"));
    // Four of the 73 keys stand for row families and are replaced by one key per row, giving 131.
    EXPECT_EQ(keys.size(), 73 - 4 + 16 + 14 + 16 + 16u);  // four row families
}

TEST_F(RecordTest, MainFileReadRulesAndDamage) {
    GAME_define::SAVE_CRYPT_flag = false;
    // Errors thrown while reading pass straight out of edit, which the EXPECT_THROW loop relies
    // on.
    auto edit = [&](auto&& change) {
        record::SaveContainer c;
        c.decode(Encode_SAVE_DAT(live()));
        change(c);
        PLAYER_DAT_0_2_50_T out;
        Decode_SAVE_DAT(out, c.encode());
        return out;
    };
    auto unit_list = [](const std::string& units) { return "[" + units + "]"; };
    auto r = edit([&](record::SaveContainer& c) {
        c.put_list("Unit_dat", unit_list("{\"Base_knd\":12,\"LV\":120,\"LV_cap\":95,\"TIER\":7,\"DISC_NUM\":20000}"));
        c.put_list("Worker_dat", "[{\"LV\":3,\"app_flag\":true}]");
        for (int i = 0; i < 20; ++i) c.put_list("Wall_X_dat_" + std::to_string(i), "[]");
        c.remove("Floor_dat_1");
        c.remove("gem");
        c.remove("cafe_lv");
    });
    // LV is held to 90 although LV_cap keeps its 95, so the stored cap is not the limit applied
    // here.
    EXPECT_EQ(r.Unit_dat.at(12)->LV(), 90);
    EXPECT_EQ(r.Unit_dat.at(12)->LV_cap, 95);
    EXPECT_EQ(r.Unit_dat.at(12)->TIER(), 4);
    EXPECT_EQ(r.Unit_dat.at(12)->DISC_NUM(), 9999);
    EXPECT_EQ(r.Worker_dat.at(0)->HAVE_NUM(), 0);
    EXPECT_TRUE(r.Worker_dat.at(0)->app_flag);
    // Twenty rows were put in and 16 are kept.
    EXPECT_EQ(r.Wall_X_dat.size(), 16u);
    // With row 1 gone only row 0 is read: loading stops at the first gap instead of skipping it.
    EXPECT_EQ(r.Floor_dat.size(), 1u);
    EXPECT_EQ(r.gem, 0);
    EXPECT_EQ(r.cafe_lv, 0);

    // Unlike the missing gem above, which becomes 0, each of these must fail the whole load. The
    // date text has 13 digits where a full time has 14, and the last case is JSON cut off midway.
    for (const auto& change : std::vector<std::function<void(record::SaveContainer&)>>{
             [&](auto& c) { c.put_list("Unit_dat", unit_list("{\"Base_knd\":3},{\"Base_knd\":3}")); },
             [](auto& c) { c.remove("Next_Day"); },
             [](auto& c) { c.put_text("Next_Day", "2025061110000"); },
             [](auto& c) { c.put_list("post_index", "[{\"index\":1},{\"index\":1}]"); },
             [](auto& c) { c.put_list("stage_dat", "[{\"mission_clear_flag_EASY\":[1,0]}]"); },
             [](auto& c) { c.put_list("Dish_dat", "[{\"LV\":\"high\"}]"); },
             [](auto& c) { c.put_text("Item_Normal", "{\"target\":[1,2"); },
         }) {
        EXPECT_THROW(edit(change), record::SaveError);
    }
}

TEST_F(RecordTest, EventRecordIsAnObjectGraph) {
    EVENT_SAVE_DAT_T e;
    e.Event_ver = 20220101;
    e.bool_list.insert_or_assign(EVENT_KND::APRIL_FOOL_2022, true);
    e.bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, false);
    e.int_list.insert_or_assign(EVENT_KND::OSHOUGATSU_2022, -4);
    e.float_list.insert_or_assign(EVENT_KND::INI_LOGIN, 0.5f);
    const std::string bytes = Encode_EVENT_SAVE_DAT(e);
    EXPECT_EQ(bytes[0], 0);  // a serialisation header record
    auto back = Decode_EVENT_SAVE_DAT(bytes);
    EXPECT_EQ(back->Event_ver, 20220101);
    EXPECT_EQ(back->bool_list.begin()->first, EVENT_KND::APRIL_FOOL_2022);
    EXPECT_EQ(back->int_list.at(EVENT_KND::OSHOUGATSU_2022), -4);
    EXPECT_EQ(back->float_list.at(EVENT_KND::INI_LOGIN), 0.5f);
    // A graph written from a different root type must be refused, not read as an empty event
    // record.
    EXPECT_THROW(Decode_EVENT_SAVE_DAT(graph::write_layout(LAYOUT_SAVE_T())), record::SaveError);
}
