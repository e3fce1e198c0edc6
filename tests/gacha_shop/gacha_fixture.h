// The record fixture with the gacha catalogue filled from the shipped prize files and the log lines kept.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gacha_shop/gacha_catalog.h"
#include "record/common/csv.h"
#include "record/record_fixture.h"

class GachaTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        Gacha_DATA::Set_Gacha_dat();
        base::log::set_sink([this](base::log::Level l, std::string_view m) {
            if (l >= base::log::Level::Warning) lines.emplace_back(m);
        });
    }
    std::vector<std::string> lines;
};

// A banner read from prize-list rows written in the test; the rows must read.
inline Gacha_DATA::GACHA_DAT_T banner(std::string_view text) {
    Gacha_DATA::GACHA_DAT_T d;
    EXPECT_TRUE(Gacha_DATA::Read_Gacha_rows(d, My_Library::my_CSV::Parse_CSV(text)));
    return d;
}
