// What comes with the app itself rather than from the asset store: the title's two sounds, its music and the
// placeholder picture, read from the installed pack folder.
#pragma once
#include <string>

#include "engine/audio/audio.h"
#include "engine/platform/textures.h"
#include "engine/widgets/graphic.h"

namespace shell::package {

void set_folder(const std::string& dir);
void set_textures(engine::platform::Textures* textures);
engine::platform::Textures* textures();
// "Img/None_img" -> the folder's "Img/None_img.png"; a plain picture when there is none.
engine::PictureRef picture(const std::string& name);
// "Sound/SE/Op/op_start" -> "Sound/SE/Op/op_start.mp3"; null when there is none.
engine::audio::ClipPtr sound(const std::string& name);

}  // namespace shell::package
