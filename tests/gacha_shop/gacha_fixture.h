// The record fixture with the gacha catalogue filled from the shipped prize files and the log lines kept.
#pragma once
#include <string>
#include <vector>

#include "gacha_shop/gacha_catalog.h"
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
