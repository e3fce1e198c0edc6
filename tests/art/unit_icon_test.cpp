// Every unit's icon holds its figure's top: the head with its hat, a raised blade, a ghost's crown stand inside the
// picture with clear rows above them, and the face keeps its place, so that the cells which show an icon from its
// top down to the chin show the whole head.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/enum.h"
#include "catalog/units/unit_assets.h"
#include "catalog/units/unit_catalog.h"
#include "source_tree.h"

namespace {

using test_support::source_dir;

// The first row from the top with a pixel drawn at half cover or more; the height when none is.
int top_row(GdkPixbuf* pb) {
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_get_pixels(pb);
    if (n < 4) return 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[static_cast<std::ptrdiff_t>(y) * stride + x * n + 3] >= 128) return y;
    return h;
}

TEST(UnitIcons, EveryFiguresTopStandsInsideItsIcon) {
    const std::string pack = source_dir() + "/build/pack/";
    if (!std::filesystem::exists(pack + "catalogue.json")) GTEST_SKIP() << "no baked pack (VIRELLE_BAKE off)";
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    int seen = 0;
    for (auto k : CHAR_DATA_battle::UNIT_KND_ALL()) {
        if (k == CHAR_DATA_battle::UNIT_KND::None || k == CHAR_DATA_battle::UNIT_KND::Test) continue;
        const std::string path = pack + CHAR_DATA_battle::unit_icon_path(k);
        SCOPED_TRACE(path);
        GError* error = nullptr;
        GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
        if (error) g_error_free(error);
        ASSERT_NE(pb, nullptr);
        ++seen;
        const int h = gdk_pixbuf_get_height(pb);
        const int top = top_row(pb);
        // Drawn, and clear of the top edge by the frame's step of room: 8 rows at the 256-pixel size.
        EXPECT_LT(top, h / 2);
        EXPECT_GE(top, h / 32) << "the figure's top stands too near the icon's edge";
        g_object_unref(pb);
    }
    EXPECT_GT(seen, 40);
}

}  // namespace
