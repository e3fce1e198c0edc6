// The recipe families; each appends the assets it makes to the list.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "baker/pack.h"

namespace bake {

// Version of the picture renderer in every picture key, so a renderer change redraws everything.
inline constexpr const char* kPictureVersion = "pic-1";

Asset picture(const std::string& address, int w, int h, const std::string& svg);
Asset jpeg_picture(const std::string& address, int w, int h, const std::string& svg);

// Whitespace-separated rows of art/lists/NAME.txt, comments and blank lines left out.
std::vector<std::vector<std::string>> read_list(const std::string& name);
void set_art_dir(const std::string& dir);
const std::string& art_dir();
// Text of the named baker sources, for keys of assets made by code rather than SVG.
std::string source_text(const std::vector<std::string>& files);

void add_item_icons(std::vector<Asset>& out);
void add_battle_icons(std::vector<Asset>& out);
void add_cafe_pictures(std::vector<Asset>& out);
void add_menu_pictures(std::vector<Asset>& out);
void add_scene_pictures(std::vector<Asset>& out);
void add_battle_pictures(std::vector<Asset>& out);
void add_battle_backgrounds(std::vector<Asset>& out);
void add_characters(std::vector<Asset>& out);
void add_effects(std::vector<Asset>& out);
void add_menu_art(std::vector<Asset>& out);
void add_gacha_art(std::vector<Asset>& out);
// Name and text of each menu effect, for the stills.
std::vector<std::pair<std::string, std::string>> menu_effect_texts();
void add_sounds(std::vector<Asset>& out);
void add_music(std::vector<Asset>& out);

struct SheetItem;
// Front and rear views of every staff figure side by side, for looking at.
std::vector<SheetItem> write_character_previews(const std::string& dir);
// A still of every particle effect.
std::vector<SheetItem> write_effect_previews(const std::string& dir);

}  // namespace bake
