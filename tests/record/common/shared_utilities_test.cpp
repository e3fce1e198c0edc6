/*
 * Checks the small helpers shared by the record code: CSV splitting, text resource lookup, rate
 * draws and a tick counter. Draws are made predictable by script(), which installs a
 * ScriptedRandom as the process-wide source just before the call under test. The resource tests
 * write real files into a temporary folder and point the library at it through ResourceFolder,
 * whose destructor puts the earlier folder back, since the default-folder test depends on that
 * shared setting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "base/random.h"
#include "log_sink.h"
#include "record/common/count.h"
#include "record/common/csv.h"
#include "record/common/rate.h"
#include "record/common/text_resource.h"

namespace {

// Hands out the given raw numbers in order; integer draws take them modulo the span.
class ScriptedRandom : public base::RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint64_t> v) : values(std::move(v)) {}
    // Each draw uses up one value, so a script must hold at least as many values as the code under
    // test draws.
    std::uint64_t next_u64() override {
        auto v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<std::uint64_t> values;
};

// The source stays installed until the next call, so each case scripts its own draw first.
void script(std::deque<std::uint64_t> v) {
    base::rng::set_source(std::make_shared<ScriptedRandom>(std::move(v)));
}

// A float draw of exactly t * sum for t in [0, 1] on the 2^24 grid.
std::uint64_t float_draw(std::uint32_t k) {
    // Puts k in the top 24 bits of the draw. k must stay below 2^24, or its high bits are shifted
    // out; 1u << 22 stands for a quarter.
    return static_cast<std::uint64_t>(k) << 40;
}

// The process id keeps test runs going on at the same time out of each other's folders.
std::filesystem::path temp_folder() {
    auto dir = std::filesystem::temp_directory_path() / ("virelle_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Output_dat");
    return dir;
}

// Binary mode keeps line ends as given. The temporary stream closes at the end of the statement,
// so the bytes are on file before the next read.
void write(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Points the text resources at a folder while alive, and back at the one before.
class ResourceFolder {
public:
    // The initializer reads the current folder before the body replaces it.
    explicit ResourceFolder(const std::filesystem::path& folder) : before_(My_Library::resource_folder()) {
        My_Library::set_resource_folder(folder.string());
    }
    // Also runs when a failed ASSERT leaves the test early, so later tests still find their
    // folder.
    ~ResourceFolder() { My_Library::set_resource_folder(before_); }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

private:
    std::string before_;
};

}  // namespace

TEST(Csv, SplitsLinesAndCellsWithoutQuotingOrTrimming) {
    // The comment line and the empty line give no row, a single slash is ordinary text, a lone \r
    // ends a line, and a trailing comma adds an empty last cell. A line holding one space still
    // counts as a row.
    const auto rows = My_Library::my_CSV::Parse_CSV("//comment\r\n\n/x,1\r a,,b,\nz\n \n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"/x", "1"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{" a", "", "b", ""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"z"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{" "}));
}

TEST(TextResource, ReadsCsvThenTxtAndRefusesNamesOutsideTheFolder) {
    const auto dir = temp_folder();
    const ResourceFolder in_dir(dir);
    write(dir / "Output_dat" / "A.csv", "x,1\n");
    write(dir / "Output_dat" / "A.txt", "from txt");
    write(dir / "B.txt", "b,2,\n");
    write(dir / "C_BackUp.csv", "old");
    // Exists on disk, as C_BackUp.csv does, so a refusal below comes from the name and not from a
    // missing file.
    write(dir.parent_path() / "outside.csv", "secret");

    EXPECT_EQ(My_Library::load_text_resource("Output_dat/A"), "x,1\n");
    auto rows = My_Library::my_CSV::Load_CSV("B");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at(0), (std::vector<std::string>{"b", "2", ""}));
    EXPECT_FALSE(My_Library::my_CSV::Load_CSV("Missing"));
    // "Output_dat/../B" leads back to B.txt, which loads under its plain name, yet the path is
    // refused.
    for (auto name : {"C_BackUp", "../outside", "/etc/passwd", "Output_dat/../B", "Output_dat\\A", ""})
        EXPECT_FALSE(My_Library::load_text_resource(name)) << name;
    std::filesystem::remove_all(dir);
}

TEST(TextResource, DefaultFolderIsTheRepositoryResources) {
    const std::filesystem::path folder = My_Library::resource_folder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "resources");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "settings.json")) << folder;
    EXPECT_TRUE(My_Library::load_text_resource("Output_dat/INI_State")) << folder;
}

TEST(JudgeRate, DrawsAtTheRatesOwnPrecision) {
    struct Case {
        float rate;
        std::uint64_t u;
        bool expected;
    };
    // 12.5 draws in [0, 1000) and passes below 125; 0.5 below 5 of 1000; 30 below 30 of 100.
    const Case cases[] = {{12.5f, 124, true}, {12.5f, 125, false}, {12.5f, 1000 + 124, true}, {0.5f, 4, true},
                          {0.5f, 5, false},   {30.0f, 29, true},   {30.0f, 30, false},        {100.0f, 99, true},
                          {0.0f, 0, false},   {-5.0f, 0, false}};
    // The draw 1000 + 124 wraps to 124 and passes; a rate of 0 fails even on the lowest draw, as 0
    // is not below 0.
    for (const auto& c : cases) {
        script({c.u});
        EXPECT_EQ(My_Library::My_Rate::Judge_Rate(c.rate), c.expected) << c.rate << " " << c.u;
    }
    script({49});
    EXPECT_TRUE(My_Library::My_Rate::Judge_Rate(50));
}

TEST(RateDict, WalksInInsertionOrderAndZeroPicksTheFirstKey) {
    base::ordered_map<char, float> zero_first;
    zero_first.insert_or_assign('A', 0.0f);
    zero_first.insert_or_assign('B', 10.0f);
    script({float_draw(0)});
    // A key wins once the running sum reaches the roll, equality included, so a roll of 0 picks
    // the first key despite its zero weight.
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(zero_first), 'A');
    script({float_draw(1)});
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(zero_first), 'B');

    // Insertion order, not key order: 'z' first takes the lower part of the roll.
    base::ordered_map<char, std::int32_t> ints;
    ints.insert_or_assign('z', 1);
    ints.insert_or_assign('a', 3);
    script({float_draw(1u << 22)});  // a quarter of the sum, exactly the first weight
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(ints), 'z');
    // One grid step above a quarter of the sum of 4 lies just over 1, past the weight of 'z'.
    script({float_draw((1u << 22) + 1)});
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(ints), 'a');
    script({float_draw((1u << 24) - 1)});
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(ints), 'a');

    EXPECT_THROW(My_Library::My_Rate::Rate_Dict(base::ordered_map<char, float>{}), std::invalid_argument);
}

TEST(RateDict, FallsBackToTheFirstKeyWithALogLineWhenNothingIsReached) {
    // Declared before the sink so that it outlives the lambda that refers to it.
    std::vector<std::string> lines;
    const test_support::ScopedLogSink sink([&](base::log::Level, std::string_view m) { lines.emplace_back(m); });
    base::ordered_map<int, float> nan_weights;
    // One NaN makes the sum NaN, and comparisons with it are false, so no key is reached.
    nan_weights.insert_or_assign(7, std::numeric_limits<float>::quiet_NaN());
    nan_weights.insert_or_assign(8, 1.0f);
    script({float_draw(1u << 23)});
    EXPECT_EQ(My_Library::My_Rate::Rate_Dict(nan_weights), 7);
    EXPECT_EQ(lines, (std::vector<std::string>{"エラー"}));
}

TEST(Counter, ResetTakesEffectOnTheNextTick) {
    My_Library::my_COUNT_DAT_T c;
    c.Update();
    c.Update();
    EXPECT_EQ(c.cnt(), 2);
    c.Reset_flag = true;
    // The tick that sees the flag sets the count to 0 without also counting itself; the next one
    // gives 1.
    c.Update();
    EXPECT_EQ(c.cnt(), 0);
    EXPECT_FALSE(c.Reset_flag);
    c.Update();
    EXPECT_EQ(c.cnt(), 1);
    c.Reset_flag = true;
    // INI() clears the count and a pending reset at once, without waiting for a tick.
    c.INI();
    EXPECT_EQ(c.cnt(), 0);
    EXPECT_FALSE(c.Reset_flag);
}
