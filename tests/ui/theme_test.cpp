// The palette's stand-ins for the colours that the game's texts name in their tags.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/color.h"
#include "text_colours.h"
#include "ui/theme.h"

namespace {

using engine::render::Color;

TEST(TagPalette, EveryTagReadsOnEveryPanelAndKeepsWhatItMeans) {
    const Color panels[] = {theme::ink, theme::well, theme::panel, theme::panel_light};
    struct Case {
        const char* tag;
        std::optional<Color> drawn;  // empty: whatever reads, as long as it reads
        bool kept = false;           // drawn as the tag gives it
    };
    const Case cases[] = {
        // Red and blue of weakness and resistance, of a notice's heading and a price: the palette's red and blue.
        {"red", theme::coral},
        {"#dc0000", theme::coral},
        {"#ec2000", theme::coral},
        {"blue", theme::sky},
        {"#0000dc", theme::sky},
        {"#0050dc", theme::sky},
        {"#0020ec", theme::sky},
        // Magenta (reflection) has no accent near it: it only lightens, and must not turn into the weakness red.
        {"#dc00dc", std::nullopt},
        {"black", theme::muted},
        // What already reads stays as the tag gives it.
        {"#00dcdc", std::nullopt, true},
        {"#00dc00", std::nullopt, true},
        {"#dcdc00", std::nullopt, true},
        {"yellow", std::nullopt, true},
        {"#dcdcdc", std::nullopt, true},
        {"white", std::nullopt, true},
    };
    for (const auto& c : cases) {
        const auto tag = engine::render::parse_color(c.tag);
        ASSERT_TRUE(tag) << c.tag;
        const Color drawn = theme::tag_on_panel(*tag);
        if (c.drawn) {
            EXPECT_EQ(drawn, *c.drawn) << c.tag;
        }
        if (c.kept) {
            EXPECT_EQ(drawn, *tag) << c.tag;
        }
        for (const Color& p : panels) EXPECT_GE(test_support::contrast_ratio(drawn, p), 3.0) << c.tag;
        EXPECT_EQ(drawn.a, tag->a) << c.tag;
    }
    EXPECT_NE(theme::tag_on_panel(Color::rgb(0xdc00dc)), theme::coral);
    EXPECT_EQ(theme::tag_on_panel(Color::rgb(0xdc0000, 0.5f)), theme::coral.with_alpha(0.5f));
}

}  // namespace
