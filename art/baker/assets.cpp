/*
 * Pairs SVG text with a key and a deferred render, and reads lists and sources from one shared art
 * folder. That folder starts as the compiled-in path, so set_art_dir must run before the reads it
 * should affect.
 */
#include "baker/assets.h"

#include <sstream>

#include "baker/render.h"

namespace bake {

namespace {
std::string art_folder = VIRELLE_ART_DIR;
}

void set_art_dir(const std::string& dir) {
    art_folder = dir;
}
const std::string& art_dir() {
    return art_folder;
}

Asset picture(const std::string& address, int w, int h, const std::string& svg) {
    // A 64 by 32 PNG gets a key starting pic-1|png|64x32|, then the whole SVG; the lambda copies
    // the SVG because it can outlive this call.
    return {address, std::string(kPictureVersion) + "|png|" + std::to_string(w) + "x" + std::to_string(h) + "|" + svg,
            [svg, w, h] { return svg_to_png(svg, w, h); }};
}

Asset jpeg_picture(const std::string& address, int w, int h, const std::string& svg) {
    return {address, std::string(kPictureVersion) + "|jpg|" + std::to_string(w) + "x" + std::to_string(h) + "|" + svg,
            [svg, w, h] { return svg_to_jpeg(svg, w, h); }};
}

std::vector<std::vector<std::string>> read_list(const std::string& name) {
    std::istringstream in(read_file(art_folder + "/lists/" + name + ".txt"));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::vector<std::string> row;
        for (std::string w; ls >> w;) row.push_back(w);
        // A line of only spaces passes the empty test but yields no words.
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

std::string source_text(const std::vector<std::string>& files) {
    std::string all;
    for (const auto& f : files) all += read_file(art_folder + "/baker/" + f) + "\n";
    return all;
}

}  // namespace bake
