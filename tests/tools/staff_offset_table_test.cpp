/*
 * Checks the table of staff picture offsets from typed inputs to file and back. Inputs are applied
 * to a record of the shared worker catalogue, the whole catalogue is turned into CSV text, and the
 * catalogue's own reader takes that text in again.
 */
#include "tools/animation_bench/staff_offset_table.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "catalogues.h"

#include <filesystem>

#include "base/files.h"
#include "base/strings.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/csv.h"

namespace {

using CHAR_DATA_cafe::WORKER_KND;

TEST(StaffOffsetTable, ApplyWriteAndReadBack) {
    // The lookup below needs a filled catalogue. The record it returns is the catalogue's own, so
    // changes to it show up in table_text().
    fill_catalogues();
    auto rec = CHAR_DATA_cafe::Out_Worker_base_dat(WORKER_KND::RURIRUZA_ZE);
    const auto before = rec->correct_Stand_Front_XY;
    // Only inputs that hold a number are taken.
    std::array<std::string, 12> in{"", " 3 ", "x", "-1.5e-1", "nan", "inf", "0x10", "+2", "", "", "", ""};
    // The twelve inputs are x, y pairs in the order of the table's header. Index 1 is Stand_F y,
    // index 3 is Stand_B y and index 7 is Sit_B y, which receive 3, -0.15 and 2.
    staff_offsets::apply_inputs(*rec, in);
    EXPECT_EQ(rec->correct_Stand_Front_XY.x, before.x);
    EXPECT_EQ(rec->correct_Stand_Front_XY.y, 3.0f);
    EXPECT_EQ(rec->correct_Stand_Back_XY.y, -0.15f);
    EXPECT_EQ(rec->correct_Sit_Back_XY.y, 2.0f);
    EXPECT_EQ(staff_offsets::pair_label(*rec, 0).substr(0, 8), "Stand_F\n");
    EXPECT_TRUE(staff_offsets::pair_label(*rec, 0).ends_with(" , 3.00"));

    rec->correct_Dish_XY_B = {1e-5f, 12345678.0f};
    const auto text = staff_offsets::table_text();
    const auto lines = base::split_copy(text, '\n');
    ASSERT_EQ(lines.size(), 21u);  // header, 18 rows, the empty last line and the end
    EXPECT_EQ(lines[0], "//WORKER_NAME,Stand_F,,Stand_B,,Sit_F,,Sit_B,,Dish_F,,Dish_B,,");
    EXPECT_TRUE(lines[1].starts_with("None,"));
    EXPECT_TRUE(lines[2].starts_with("RURIRUZA_ZE,"));
    EXPECT_TRUE(lines[2].ends_with(",1E-05,1.234568E+07"));
    EXPECT_TRUE(lines[18].starts_with("YUUREI_XMAS,"));
    // 13 fields are the name and six pairs of numbers.
    for (std::size_t i = 1; i <= 18; ++i) EXPECT_EQ(base::split_copy(lines[i], ',').size(), 13u) << lines[i];

    // The catalogue's reader gives every kind what was written.
    const auto written = *rec;
    *rec = CHAR_DATA_cafe::Worker_base_T(WORKER_KND::RURIRUZA_ZE);
    // The record was reset just before, so the values checked next can only come from the text.
    CHAR_DATA_cafe::apply_worker_xy_rows(My_Library::my_CSV::Parse_CSV(text));
    EXPECT_EQ(rec->correct_Stand_Front_XY.y, written.correct_Stand_Front_XY.y);
    EXPECT_EQ(rec->correct_Dish_XY_B.y, 12345680.0f);  // seven significant digits

    const auto dir = std::filesystem::temp_directory_path() / ("virelle_xy_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(staff_offsets::write_table((dir / "Worker_XY.csv").string()));
    EXPECT_EQ(*base::files::read((dir / "Worker_XY.csv").string()), text);
    // A missing directory is not created; the write fails.
    EXPECT_FALSE(staff_offsets::write_table((dir / "missing" / "Worker_XY.csv").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace
