// SVG to PNG or JPEG through librsvg and cairo, and the contact sheets.
#pragma once
#include <string>
#include <vector>

namespace bake {

// Renders an SVG document onto a transparent w x h canvas.
std::string svg_to_png(const std::string& svg, int w, int h);
// The same flattened onto an opaque background, as JPEG.
std::string svg_to_jpeg(const std::string& svg, int w, int h, int quality = 90);

// A box of pixels from a picture's top-left corner.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// A sprite sheet with its empty space taken out. The document is drawn once; from each cell the box that holds its
// visible pixels is cut and the cuts are laid out side by side on a picture as small as they allow. Every cut, its
// place and the gaps between cuts (and around the picture) are whole multiples of `grain` pixels, so each smaller
// level down to 1/grain keeps the cuts apart and reduces each one exactly as it would have been on the whole sheet.
struct PackedSheet {
    std::string png;
    int w = 0, h = 0;
    std::vector<PixelBox> cut;     // per cell, inside the cell; empty for a cell with nothing visible
    std::vector<PixelBox> placed;  // per cell, on the packed picture
};
// The box of the pixels that an SVG document draws at `alpha` (0..255) or more on a w x h canvas; all zero when it
// draws none.
PixelBox drawn_box(const std::string& svg, int w, int h, int alpha);

PackedSheet svg_to_packed_sheet(const std::string& svg, int w, int h, const std::vector<PixelBox>& cells, int grain);

struct SheetItem {
    std::string label;
    std::string path;  // a baked PNG or JPEG
};
// Tiles the pictures (cell x cell each, fitted) with their labels into PNG files prefix_NN.png.
void write_contact_sheets(const std::vector<SheetItem>& items, const std::string& prefix, int cell, int columns,
                          int per_sheet);

}  // namespace bake
