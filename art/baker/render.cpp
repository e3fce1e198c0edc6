/*
 * Draws SVG documents with librsvg onto cairo surfaces and turns the pixels into PNG or JPEG
 * bytes, bounding boxes, packed sprite sheets and contact sheets. Whatever starts from an SVG goes
 * through render_surface, which throws on a bad document and otherwise hands over a surface that
 * the caller must destroy. svg_to_packed_sheet finds the visible part of each cell, lets
 * pack_boxes choose the places and then copies the pixels across. write_contact_sheets works from
 * picture files instead, which load_picture brings into cairo's premultiplied form.
 */
#include "baker/render.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "baker/pack.h"

namespace bake {

namespace {

// cairo calls this for one chunk of the PNG after another, so the bytes are appended; closure is
// the std::string given to the stream writer.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* render_surface(const std::string& svg, int w, int h) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string msg = error ? error->message : "unknown";
        if (error) g_error_free(error);
        throw std::runtime_error("bad SVG: " + msg + "\n" + svg.substr(0, 400));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        std::string msg = error ? error->message : "unknown";
        if (error) g_error_free(error);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
        throw std::runtime_error("SVG render failed: " + msg);
    }
    cairo_destroy(cr);
    g_object_unref(handle);
    // Pending drawing must reach memory before callers read the pixels through
    // cairo_image_surface_get_data.
    cairo_surface_flush(surface);
    return surface;
}

// Cairo keeps premultiplied BGRA; a pixbuf wants straight RGBA.
GdkPixbuf* surface_to_pixbuf(cairo_surface_t* surface, bool alpha) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, w, h);
    const int pstride = gdk_pixbuf_get_rowstride(pb);
    unsigned char* dst = gdk_pixbuf_get_pixels(pb);
    const int n = alpha ? 4 : 3;
    for (std::ptrdiff_t y = 0; y < h; ++y)
        for (std::ptrdiff_t x = 0; x < w; ++x) {
            const unsigned char* p = src + y * stride + x * 4;
            unsigned char* q = dst + y * pstride + x * n;
            const int a = p[3];
            // With alpha, the colour is divided back out: a stored 64 at alpha 128 gives 64 * 255
            // / 128 = 127, and alpha 0 gives 0 without dividing. Without alpha the premultiplied
            // value is kept, which equals the picture laid over black.
            auto un = [&](int c) { return alpha ? (a ? std::min(255, c * 255 / a) : 0) : c; };
            q[0] = static_cast<unsigned char>(un(p[2]));
            q[1] = static_cast<unsigned char>(un(p[1]));
            q[2] = static_cast<unsigned char>(un(p[0]));
            if (alpha) q[3] = static_cast<unsigned char>(a);
        }
    return pb;
}

// Returns null when the file cannot be read as a picture, so a contact sheet shows an empty tile
// instead of stopping. Otherwise the caller owns the surface.
cairo_surface_t* load_picture(const std::string& path) {
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pb) {
        if (error) g_error_free(error);
        return nullptr;
    }
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int n = gdk_pixbuf_get_n_channels(pb), pstride = gdk_pixbuf_get_rowstride(pb);
    const unsigned char* src = gdk_pixbuf_get_pixels(pb);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (std::ptrdiff_t y = 0; y < h; ++y)
        for (std::ptrdiff_t x = 0; x < w; ++x) {
            const unsigned char* p = src + y * pstride + x * n;
            // A picture without an alpha channel counts as fully opaque. Colours are then
            // multiplied by alpha, as cairo expects: 200 at alpha 128 becomes 200 * 128 / 255 =
            // 100.
            const int a = n == 4 ? p[3] : 255;
            unsigned char* q = dst + y * stride + x * 4;
            q[0] = static_cast<unsigned char>(p[2] * a / 255);
            q[1] = static_cast<unsigned char>(p[1] * a / 255);
            q[2] = static_cast<unsigned char>(p[0] * a / 255);
            q[3] = static_cast<unsigned char>(a);
        }
    // cairo must be told that its pixels were written directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(s);
    g_object_unref(pb);
    return s;
}

// Places boxes (their sizes only) on shelves, tallest first, `grain` apart and `grain` in from every edge, trying
// each width and keeping the smallest picture. Empty boxes stay at 0, 0.
std::vector<PixelBox> pack_boxes(const std::vector<PixelBox>& sizes, int grain, int& w, int& h) {
    // Indexes are sorted, not boxes, so the result keeps the order of sizes. The stable sort
    // leaves equal boxes in input order, which makes the layout repeatable.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    int widest = 0, all = grain;
    for (const PixelBox& b : sizes)
        if (b.w > 0 && b.h > 0) widest = std::max(widest, b.w), all += b.w + grain;
    std::vector<PixelBox> best(sizes.size());
    w = h = 0;
    if (widest == 0) return best;
    std::int64_t best_area = -1;
    // With grain 8 and boxes of 16 x 16 and 16 x 8, widths run from 32 to 56, a single row. At 32
    // the second box moves to a new shelf and the picture is 32 x 48, area 1536; at 56 both share
    // a shelf for 56 x 32, area 1792. The first wins.
    for (int width = widest + 2 * grain; width <= std::max(all, widest + 2 * grain); width += grain) {
        std::vector<PixelBox> at(sizes.size());
        int x = grain, y = grain, shelf = 0;
        for (std::size_t i : order) {
            const PixelBox& b = sizes[i];
            if (b.w <= 0 || b.h <= 0) continue;
            // Even the narrowest width holds the widest box with both margins, so a box fits once
            // it starts a shelf, and the first one does not wrap.
            if (x + b.w + grain > width) y += shelf + grain, x = grain, shelf = 0;
            at[i] = {x, y, b.w, b.h};
            x += b.w + grain;
            shelf = std::max(shelf, b.h);
        }
        const int height = y + shelf + grain;
        const std::int64_t area = static_cast<std::int64_t>(width) * height;
        // Equal areas go to the smaller sum of sides, the squarer picture; if that is equal too,
        // the earlier, narrower one stays.
        if (best_area < 0 || area < best_area || (area == best_area && width + height < w + h)) {
            best_area = area, best = std::move(at), w = width, h = height;
        }
    }
    return best;
}

}  // namespace

std::string svg_to_png(const std::string& svg, int w, int h) {
    cairo_surface_t* surface = render_surface(svg, w, h);
    std::string out;
    cairo_surface_write_to_png_stream(surface, append_bytes, &out);
    cairo_surface_destroy(surface);
    return out;
}

std::string svg_to_jpeg(const std::string& svg, int w, int h, int quality) {
    cairo_surface_t* surface = render_surface(svg, w, h);
    GdkPixbuf* pb = surface_to_pixbuf(surface, false);
    cairo_surface_destroy(surface);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    const std::string q = std::to_string(quality);
    // Options are pairs of strings ended by a null pointer, which is why the quality is turned
    // into text. After success the buffer belongs to the caller and needs g_free.
    if (!gdk_pixbuf_save_to_buffer(pb, &buffer, &size, "jpeg", &error, "quality", q.c_str(), nullptr)) {
        g_object_unref(pb);
        if (error) g_error_free(error);
        throw std::runtime_error("JPEG encode failed");
    }
    std::string out(buffer, size);
    g_free(buffer);
    g_object_unref(pb);
    return out;
}

PixelBox drawn_box(const std::string& svg, int w, int h, int alpha) {
    cairo_surface_t* surface = render_surface(svg, w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The bounds start inside out, so the first pixel found sets all four, and an x1 still at -1
    // means that nothing was drawn.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = 0;
            std::memcpy(&px, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4, 4);
            if (static_cast<int>(px >> 24) < alpha) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    cairo_surface_destroy(surface);
    if (x1 < 0) return {};
    // Both ends are inclusive here: columns 3 to 7 give a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// grain must be above zero, as it divides below. Cuts are multiples of it in size only if the
// cells are, because a cut stops at its cell's edge. Both lists get one entry per cell, in the
// order of cells.
PackedSheet svg_to_packed_sheet(const std::string& svg, int w, int h, const std::vector<PixelBox>& cells, int grain) {
    cairo_surface_t* whole = render_surface(svg, w, h);
    const unsigned char* data = cairo_image_surface_get_data(whole);
    const int stride = cairo_image_surface_get_stride(whole);
    auto visible = [&](int x, int y) {
        std::uint32_t px = 0;
        std::memcpy(&px, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return (px >> 24) != 0;  // cairo's ARGB32 is a native-endian word, alpha on top
    };
    PackedSheet out;
    for (const PixelBox& c : cells) {
        int x0 = c.w, y0 = c.h, x1 = 0, y1 = 0;  // visible bounds in the cell, end exclusive
        for (int y = std::max(c.y, 0); y < std::min(c.y + c.h, h); ++y)
            for (int x = std::max(c.x, 0); x < std::min(c.x + c.w, w); ++x)
                if (visible(x, y)) {
                    x0 = std::min(x0, x - c.x), x1 = std::max(x1, x - c.x + 1);
                    y0 = std::min(y0, y - c.y), y1 = std::max(y1, y - c.y + 1);
                }
        // The empty box keeps cut in step with cells; the copying loop skips it.
        if (x1 <= x0) {
            out.cut.push_back({});
            continue;
        }
        // Outwards to the grain, counted from the cell's corner, and never past the cell.
        auto down = [&](int v) { return v / grain * grain; };
        // With grain 8, pixels visible from 13 up to 30 in a cell 60 wide give a cut from 8 to 32;
        // an end of 58 would round to 64 and is held at 60.
        auto up = [&](int v, int limit) { return std::min(limit, (v + grain - 1) / grain * grain); };
        const int cx = down(x0), cy = down(y0);
        out.cut.push_back({cx, cy, up(x1, c.w) - cx, up(y1, c.h) - cy});
    }
    out.placed = pack_boxes(out.cut, grain, out.w, out.h);
    // A sheet with nothing visible keeps one empty grain square, so that it is still a picture.
    if (out.w == 0) out.w = out.h = grain;
    cairo_surface_t* packed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.w, out.h);
    cairo_t* cr = cairo_create(packed);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PixelBox &from = out.cut[i], &to = out.placed[i];
        if (from.w <= 0) continue;
        // The whole sheet is shifted so that the cut's corner lands on its place: cell x 128, cut
        // x 8 and place 16 give 16 - 128 - 8 = -120. Whole-pixel shifts leave the pixels
        // unresampled, and the rectangle keeps the neighbouring cells out.
        cairo_set_source_surface(cr, whole, to.x - cells[i].x - from.x, to.y - cells[i].y - from.y);
        cairo_rectangle(cr, to.x, to.y, to.w, to.h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(packed);
    cairo_surface_write_to_png_stream(packed, append_bytes, &out.png);
    cairo_surface_destroy(packed);
    cairo_surface_destroy(whole);
    return out;
}

// columns and per_sheet must be above zero: one divides, the other moves the loop on. With 50
// items, 24 per sheet and 6 columns the sheets hold 24, 24 and 2, and the last is one row high.
void write_contact_sheets(const std::vector<SheetItem>& items, const std::string& prefix, int cell, int columns,
                          int per_sheet) {
    const int label_h = 28;
    for (std::size_t first = 0, sheet = 0; first < items.size(); first += per_sheet, ++sheet) {
        const int count = static_cast<int>(std::min<std::size_t>(per_sheet, items.size() - first));
        const int rows = (count + columns - 1) / columns;
        const int W = columns * cell, H = rows * (cell + label_h);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
        cairo_t* cr = cairo_create(s);
        for (int i = 0; i < count; ++i) {
            const int cx = (i % columns) * cell, cy = (i / columns) * (cell + label_h);
            // A checker shows transparent margins.
            for (int by = 0; by < cell; by += 16)
                for (int bx = 0; bx < cell; bx += 16) {
                    const bool dark = ((bx + by) / 16) % 2;
                    cairo_set_source_rgb(cr, dark ? 0.55 : 0.62, dark ? 0.6 : 0.67, dark ? 0.55 : 0.62);
                    cairo_rectangle(cr, cx + bx, cy + by, 16, 16);
                    cairo_fill(cr);
                }
            const SheetItem& it = items[first + i];
            if (cairo_surface_t* pic = load_picture(it.path)) {
                const double pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
                // Leaves at least 4 px on each side, and enlarges small pictures. In a cell of
                // 128, a picture of 240 x 60 gets k = min(0.5, 2) and is drawn 120 x 30, 4 px from
                // the left and 49 px from the top.
                const double k = std::min((cell - 8) / pw, (cell - 8) / ph);
                cairo_save(cr);
                cairo_translate(cr, cx + (cell - pw * k) / 2, cy + (cell - ph * k) / 2);
                cairo_scale(cr, k, k);
                cairo_set_source_surface(cr, pic, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_surface_destroy(pic);
            }
            // Painted after the checker, the strip covers squares that overhang the bottom of a
            // cell whose size is not a multiple of 16.
            cairo_set_source_rgb(cr, 0.13, 0.1, 0.22);
            cairo_rectangle(cr, cx, cy + cell, cell, label_h);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 0.96, 0.9);
            cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 13);
            std::string label = it.label;
            if (label.size() > 38) label = "…" + label.substr(label.size() - 36);
            cairo_move_to(cr, cx + 4, cy + cell + 18);
            cairo_show_text(cr, label.c_str());
        }
        cairo_destroy(cr);
        cairo_surface_write_to_png(s, fmt::format("{}_{:02}.png", prefix, sheet).c_str());
        cairo_surface_destroy(s);
    }
}

}  // namespace bake
