// A baked character model put together from its sheet as the game draws it in its default pose, front or rear
// view, and brought down to the size the game shows it at; for the tests that look at figures.
#pragma once
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace model_picture {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double luminance(const Rgb& c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
inline double contrast(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}
inline Rgb hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// A picture being put together, premultiplied RGBA in 0..1, with the part that shows at each pixel (-1: none).
struct Canvas {
    int w = 0, h = 0;
    std::vector<double> px;  // premultiplied r, g, b, a
    std::vector<int> owner;  // index into the model's parts
    double* at(int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const double* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    int owner_at(int x, int y) const { return owner[static_cast<std::size_t>(y) * w + x]; }
};

inline GdkPixbuf* decode_png(const std::string& b64) {
    gsize size = 0;
    guchar* png = g_base64_decode(b64.c_str(), &size);
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    const bool ok = gdk_pixbuf_loader_write(loader, png, size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr);
    g_free(png);
    GdkPixbuf* pb = ok ? GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader))) : nullptr;
    g_object_unref(loader);
    return pb;
}

enum class View { Front, Rear };

// The model in its default pose, in sheet pixels: each part's pivot where its parents' positions put it, drawn in
// the view's order. The rear view is the figure mirrored about its vertical axis, as the game draws it; the canvas
// is laid out about the figure's axis, so that both views of one model share their frame.
inline Canvas compose(const nlohmann::json& model, View view = View::Front) {
    GdkPixbuf* sheet = decode_png(model["sheet"]["png_base64"].get<std::string>());
    if (!sheet) return {};
    const bool rear = view == View::Rear;
    const char* order_key = rear ? "back_order" : "order";
    const double ppu = model["pixels_per_unit"].get<double>();
    std::map<std::string, const nlohmann::json*> by_name;
    for (const auto& p : model["parts"]) by_name[p["name"].get<std::string>()] = &p;
    auto place = [&](const nlohmann::json& p) {
        double x = 0, y = 0;
        for (const nlohmann::json* q = &p; q;) {
            x += (*q)["position"][0].get<double>(), y += (*q)["position"][1].get<double>();
            const auto parent = (*q)["parent"].get<std::string>();
            q = by_name.count(parent) ? by_name[parent] : nullptr;
        }
        return std::pair{(rear ? -x : x) * ppu, -y * ppu};  // sheet pixels, y down
    };
    // Drawn in this view; any view's parts lay out the frame.
    std::vector<std::pair<int, const nlohmann::json*>> order, framing;
    for (int i = 0; i < static_cast<int>(model["parts"].size()); ++i) {
        const auto& p = model["parts"][static_cast<std::size_t>(i)];
        if (p["rect"][2].get<int>() == 0) continue;
        if (p.value(order_key, p["order"].get<int>()) >= 0) order.emplace_back(i, &p);
        if (p["order"].get<int>() >= 0 || p.value("back_order", p["order"].get<int>()) >= 0)
            framing.emplace_back(i, &p);
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return (*a.second).value(order_key, 0) < (*b.second).value(order_key, 0);
    });
    // The cell's left and right edges about the pivot, mirrored in the rear view.
    auto span = [&](const nlohmann::json& p) {
        const double w = p["rect"][2].get<double>(), px = p["pivot"][0].get<double>();
        return rear ? std::pair{px - w, px} : std::pair{-px, w - px};
    };
    double half = 0, y0 = 1e9, y1 = -1e9;
    for (const auto& [i, p] : framing) {
        const auto [x, y] = place(*p);
        const auto [l, r] = span(*p);
        half = std::max({half, std::abs(x + l), std::abs(x + r)});
        const double top = y - (*p)["pivot"][1].get<double>();
        y0 = std::min(y0, top), y1 = std::max(y1, top + (*p)["rect"][3].get<double>());
    }
    Canvas c;
    c.w = 2 * static_cast<int>(std::ceil(half)) + 2, c.h = static_cast<int>(std::ceil(y1 - y0)) + 2;
    c.px.assign(static_cast<std::size_t>(c.w) * c.h * 4, 0.0);
    c.owner.assign(static_cast<std::size_t>(c.w) * c.h, -1);
    const double axis = c.w / 2.0;
    const guchar* src = gdk_pixbuf_get_pixels(sheet);
    const int stride = gdk_pixbuf_get_rowstride(sheet), n = gdk_pixbuf_get_n_channels(sheet);
    for (const auto& [index, p] : order) {
        const auto [px, py] = place(*p);
        const auto& r = (*p)["rect"];
        const int cw = r[2].get<int>();
        const int ox = static_cast<int>(std::lround(axis + px + span(*p).first));
        const int oy = static_cast<int>(std::lround(py - (*p)["pivot"][1].get<double>() - y0)) + 1;
        for (int y = 0; y < r[3].get<int>(); ++y)
            for (int x = 0; x < cw; ++x) {
                const int sx = rear ? cw - 1 - x : x;
                const guchar* s = src + static_cast<std::ptrdiff_t>(r[1].get<int>() + y) * stride +
                                  static_cast<std::ptrdiff_t>(r[0].get<int>() + sx) * n;
                const double a = n == 4 ? s[3] / 255.0 : 1.0;
                if (a == 0) continue;
                const int cx = ox + x, cy = oy + y;
                if (cx < 0 || cy < 0 || cx >= c.w || cy >= c.h) continue;
                double* d = c.at(cx, cy);
                for (int k = 0; k < 3; ++k) d[k] = s[k] / 255.0 * a + d[k] * (1 - a);
                d[3] = a + d[3] * (1 - a);
                if (a >= 0.5) c.owner[static_cast<std::size_t>(cy) * c.w + cx] = index;
            }
    }
    g_object_unref(sheet);
    return c;
}

// Brought down by a whole factor with a box filter, as the game's smaller texture levels do; a pixel belongs to
// the part that shows at the middle of its box.
inline Canvas shrink(const Canvas& c, int f) {
    Canvas s;
    s.w = c.w / f, s.h = c.h / f;
    s.px.assign(static_cast<std::size_t>(s.w) * s.h * 4, 0.0);
    s.owner.assign(static_cast<std::size_t>(s.w) * s.h, -1);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i)
                    for (int k = 0; k < 4; ++k) s.at(x, y)[k] += c.at(x * f + i, y * f + j)[k] / (f * f);
            s.owner[static_cast<std::size_t>(y) * s.w + x] = c.owner_at(x * f + f / 2, y * f + f / 2);
        }
    return s;
}

}  // namespace model_picture
