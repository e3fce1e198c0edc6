// SVG to PNG or JPEG through librsvg and cairo, and the contact sheets.
#pragma once
#include <string>
#include <vector>

namespace bake {

// Renders an SVG document onto a transparent w x h canvas.
std::string svg_to_png(const std::string& svg, int w, int h);
// The same flattened onto an opaque background, as JPEG.
std::string svg_to_jpeg(const std::string& svg, int w, int h, int quality = 90);

struct SheetItem {
    std::string label;
    std::string path;  // a baked PNG or JPEG
};
// Tiles the pictures (cell x cell each, fitted) with their labels into PNG files prefix_NN.png.
void write_contact_sheets(const std::vector<SheetItem>& items, const std::string& prefix, int cell, int columns,
                          int per_sheet);

}  // namespace bake
