/*
 * Checks the base helpers through their public calls: enum reflection, number conversion, text
 * formatting, dates, random numbers, strings and the search for the resources folder. Each test is
 * independent and mostly compares a result with a literal worked out beforehand. The random and
 * folder tests also touch process-wide state (generator, working folder, an environment variable),
 * so they put back what they replace before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/numbers.h"
#include "base/program_folder.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/text_format.h"

namespace sample {
// The values are deliberately out of order: D has none of its own and so follows B as 3, which
// puts it below C although it is declared last.
VIRELLE_ENUM(KIND, std::int16_t, None = -1, A = 0, C = 5, B = 2, D)
}

TEST(Enum, NamesValuesAndAscendingWalk) {
    using sample::KIND;
    EXPECT_EQ(base::enum_name(KIND::C), "C");
    EXPECT_EQ(base::enum_name(KIND::D), "D");
    EXPECT_EQ(static_cast<int>(KIND::D), 3);
    EXPECT_EQ(base::enum_parse<KIND>("B"), KIND::B);
    EXPECT_FALSE(base::enum_parse<KIND>("b").has_value());
    // A value with no enumerator comes back as its number in text, not as an empty name.
    EXPECT_EQ(base::enum_name(static_cast<KIND>(9)), "9");
    const auto& walk = base::enum_values<KIND>();
    // The walk goes by value (-1, 0, 2, 3, 5), not by declaration.
    EXPECT_EQ(walk, (std::vector<KIND>{KIND::None, KIND::A, KIND::B, KIND::D, KIND::C}));
    EXPECT_EQ(base::enum_count<KIND>(), 5u);
}

TEST(Numbers, SaturatingTruncationAndTolerantLimit) {
    EXPECT_EQ(base::f2i(2.9f), 2);
    EXPECT_EQ(base::f2i(-2.9f), -2);
    // 1e20 does not fit an int, and a plain cast would be undefined behaviour, so the result
    // sticks at the nearest end of the range.
    EXPECT_EQ(base::f2i(1e20f), 2147483647);
    EXPECT_EQ(base::f2i(std::numeric_limits<float>::infinity()), 2147483647);
    EXPECT_EQ(base::f2i(-1e20), -2147483647 - 1);
    EXPECT_EQ(base::limit(5, 0, 10), 5);
    EXPECT_EQ(base::limit(-3, 4, 0), 4);  // min > max: below min gives min
    EXPECT_EQ(base::clamp_to<std::uint8_t>(300), 255);
    EXPECT_EQ(base::clamp_to<std::uint16_t>(-4), 0);
}

// Halves round away from zero here: 2.5 gives 3, -2.5 gives -3 and 2.25 gives 2.3. A placeholder
// without a matching argument stays in the text as written.
TEST(TextFormat, PatternsOfTheGame) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {base::cformat("{0}_{1:D9}.bin", "Virelle_save", 2050), "Virelle_save_000002050.bin"},
        {base::cformat("{0:#,0}", 1234567), "1,234,567"},
        {base::cformat("{0:#,0}", -1234), "-1,234"},
        {base::cformat("{0:F0}", 104.49999f), "104"},
        {base::cformat("{0:F0}", 2.5f), "3"},
        {base::cformat("{0:F0}", -2.5f), "-3"},
        {base::cformat("{0:F2}", 1.005), "1.00"},  // 1.005 is stored just below
        {base::cformat("{0:00}", 7), "07"},
        {base::cformat("{0:0.0}", 2.25f), "2.3"},
        {base::cformat("{1}-{0}", "a", "b"), "b-a"},
        {base::cformat("{2}", 1), "{2}"},
        {base::float_text(1e-05f), "1E-05"},
        {base::float_text(0.1f), "0.1"},
        {base::float_text(1234567.0f), "1234567"},
        {base::float_text(0.0034999999f), "0.0035"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(DateTime, YearOneRoundTripsAndCivilArithmetic) {
    base::DateTime first;
    EXPECT_EQ(first.format("yyyyMMddHHmmss"), "00010101000000");
    auto back = base::DateTime::parse_exact("00010101000000", "yyyyMMddHHmmss");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, first);
    auto d = base::DateTime::from_civil(2024, 2, 28, 23, 59, 59).value();
    // 2024 is a leap year, so one second past 28 February is the 29th; 2023 has no such day and is
    // refused below.
    EXPECT_EQ(d.add_seconds(1).format("yyyy/MM/dd-HH:mm:ss"), "2024/02/29-00:00:00");
    EXPECT_EQ(d.day_of_week(), 3);  // Wednesday
    EXPECT_EQ(base::DateTime::from_civil(2026, 12, 28).value().day_of_week(), 1);
    EXPECT_EQ(d.date_number(), 20240228);
    EXPECT_FALSE(base::DateTime::from_civil(2023, 2, 29));
    EXPECT_EQ(base::TimeSpan::from_dhms(1, 2, 3, 4).text(), "01:02:03:04");
    EXPECT_EQ(base::TimeSpan::parse("7.00:00:00")->days(), 7);
    // The local time depends on the machine's zone, so only success is checked. Without the Z the
    // text names no zone and is refused.
    auto iso = base::DateTime::parse_iso_to_local("2025-06-11T09:30:00Z");
    ASSERT_TRUE(iso);
    EXPECT_FALSE(base::DateTime::parse_iso_to_local("2025-06-11T09:30:00"));
}

TEST(DateTime, SpansAndDatesSaturateInsteadOfOverflowing) {
    using base::DateTime;
    using base::TimeSpan;
    // The span range is symmetric, from -MAX to MAX. That is why negating the smallest 64-bit
    // value, which has no positive counterpart, must give MAX.
    constexpr std::int64_t MAX = TimeSpan::MAX_TICKS;
    const struct {
        TimeSpan got;
        std::int64_t want;
    } spans[] = {
        {*TimeSpan::parse("99999999:00:00:00"), MAX},  // a post limit typed with too many digits
        {*TimeSpan::parse("-99999999:00:00:00"), -MAX},
        {*TimeSpan::parse("2147483647.23:59:59"), MAX},
        {TimeSpan::from_dhms(1, 0, 0, 0), TimeSpan::TICKS_PER_DAY},
        {TimeSpan(MAX) + TimeSpan(1), MAX},
        {TimeSpan(-MAX) - TimeSpan(MAX), -MAX},
        {-TimeSpan(std::numeric_limits<std::int64_t>::min()), MAX},
        {TimeSpan::from_seconds(1e300), MAX},
        {TimeSpan::from_seconds(-1e300), -MAX},
        {TimeSpan::from_seconds(std::numeric_limits<double>::quiet_NaN()), 0},
        {TimeSpan::from_seconds(1.5), 15'000'000},
    };
    // A second is 10,000,000 ticks, so 1.5 s is 15,000,000; not-a-number counts as an empty span.
    for (const auto& c : spans) EXPECT_EQ(c.got.ticks(), c.want);
    const DateTime day = DateTime::from_civil(2026, 12, 29).value();
    EXPECT_EQ(day + TimeSpan(MAX), DateTime::max_value());
    EXPECT_EQ(day - TimeSpan(MAX), DateTime::min_value());
    EXPECT_EQ(DateTime::max_value().add(TimeSpan(MAX)), DateTime::max_value());
    EXPECT_EQ(day.add_days(1e300), DateTime::max_value());
    EXPECT_EQ(day.add_seconds(-1e300), DateTime::min_value());
    EXPECT_EQ(day.add_days(1.5).format("yyyy/MM/dd-HH:mm:ss"), "2026/12/30-12:00:00");
}

TEST(Random, RangesAndRepeatability) {
    base::rng::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        int v = base::rng::range(0, 100);
        ASSERT_GE(v, 0);
        // The upper end of an integer range is excluded, unlike that of a float range further
        // down.
        ASSERT_LT(v, 100);
        first.push_back(v);
    }
    // Seeding again must restart the same sequence, so the draws have to match in number, order
    // and bounds.
    base::rng::seed(42);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(base::rng::range(0, 100), first[i]);
    EXPECT_EQ(base::rng::range(0.0f, 0.0f), 0.0f);
    // Both ends of a float range can come up: script the source to its two extremes.
    struct Fixed : base::RandomSource {
        std::uint64_t v;
        explicit Fixed(std::uint64_t x) : v(x) {}
        std::uint64_t next_u64() override { return v; }
    };
    // All bits set is the largest draw and must reach 5.0 exactly; zero must give 2.0.
    base::rng::set_source(std::make_shared<Fixed>(~0ull));
    EXPECT_EQ(base::rng::range(2.0f, 5.0f), 5.0f);
    base::rng::set_source(std::make_shared<Fixed>(0));
    EXPECT_EQ(base::rng::range(2.0f, 5.0f), 2.0f);
    // Takes the scripted source out again, since the source is shared and later draws would
    // otherwise keep getting its constant.
    base::rng::set_source(nullptr);
    EXPECT_EQ(base::rng::range(3, 3), 3);
    auto name = base::secure_random_string(16, "abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(name.size(), 16u);
}

TEST(Strings, SplitKeepsEmptyCellsAndUtf8Decodes) {
    // The trailing comma opens a fourth, empty cell.
    auto cells = base::split("a,,b,", ',');
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1], "");
    EXPECT_EQ(cells[3], "");
    // CR LF counts as one break, a lone CR or LF also ends a line, and the final break adds no
    // empty line: a, b, c.
    EXPECT_EQ(base::split_lines("a\r\nb\rc\n").size(), 3u);
    EXPECT_EQ(base::utf8_length("翠環カフェ"), 5u);
    // These are the first two bytes of a three-byte sequence; the cut-off character decodes to the
    // replacement character.
    EXPECT_EQ(base::utf8_decode("\xE3\x81")[0], U'\uFFFD');
}

TEST(ProgramFolder, ResourcesAreFoundAboveTheProgramFromAnyWorkingFolder) {
    // The test program lies in the build folder inside the source tree, whose resources it finds.
    const char* given = std::getenv("VIRELLE_RESOURCES");
    // Copied because changing the environment may invalidate the pointer; afterwards the pointer
    // serves only to tell unset from set.
    const std::string kept = given ? given : "";
    ::unsetenv("VIRELLE_RESOURCES");
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    // Asked while the working folder is elsewhere; a relative answer would change meaning once
    // that folder is restored.
    const std::filesystem::path found = base::resources_folder();
    std::filesystem::current_path(working);
    EXPECT_TRUE(found.is_absolute()) << found;
    EXPECT_TRUE(std::filesystem::is_regular_file(found / "settings.json")) << found;
    EXPECT_TRUE(base::program_folder().starts_with(found.parent_path().string())) << base::program_folder();

    ::setenv("VIRELLE_RESOURCES", "/srv/virelle/resources", 1);
    // The variable takes precedence over the search and is read anew on this call, so the earlier
    // answer was not kept.
    EXPECT_EQ(base::resources_folder(), "/srv/virelle/resources");
    if (given)
        ::setenv("VIRELLE_RESOURCES", kept.c_str(), 1);
    else
        ::unsetenv("VIRELLE_RESOURCES");
}
