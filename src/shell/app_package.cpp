/*
 * Reads the app's own pictures and sounds by name from one folder and remembers each result. The
 * folder and the texture maker are set from outside; until both are there, picture() gives a plain
 * picture. Callers share the remembered objects.
 */
#include "shell/app_package.h"

#include <map>

#include "base/files.h"
#include "base/log.h"
#include "engine/render/shapes.h"

namespace shell::package {

namespace {
std::string folder;
engine::platform::Textures* textures_ = nullptr;
std::map<std::string, engine::audio::ClipPtr> sounds;
// Made once each: screens built again and again (the loading scene, the title) share one texture.
std::map<std::string, engine::PictureRef> pictures;
}  // namespace

void set_folder(const std::string& dir) {
    folder = dir;
    // Remembered pictures came from the earlier folder, so they are dropped and read again on
    // demand.
    pictures.clear();
}
void set_textures(engine::platform::Textures* textures) {
    textures_ = textures;
    // Texture ids belong to the object that made them, so no picture may outlive a change of it.
    pictures.clear();
}
engine::platform::Textures* textures() {
    return textures_;
}

engine::PictureRef picture(const std::string& name) {
    auto plain = std::make_shared<const engine::render::Picture>();
    // Returned without being stored, so a call made too early does not fix the plain picture to
    // this name.
    if (!textures_ || folder.empty()) return plain;
    if (auto it = pictures.find(name); it != pictures.end()) return it->second;
    engine::PictureRef made = plain;
    if (auto bytes = base::files::read(base::files::join(folder, name + ".png"))) {
        try {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            const auto id = textures_->create_from_image({data, bytes->size()});
            const auto info = textures_->info(id);
            made = std::make_shared<const engine::render::Picture>(
                engine::render::Picture::whole(id, {static_cast<float>(info.width), static_cast<float>(info.height)}));
        } catch (const std::exception& e) {
            base::log::warningf("the app's picture {} cannot be read: {}", name, e.what());
        }
    }
    // Failures are stored too: a missing or unreadable file is tried once, until the map is
    // cleared.
    pictures[name] = made;
    return made;
}

engine::audio::ClipPtr sound(const std::string& name) {
    if (auto it = sounds.find(name); it != sounds.end()) return it->second;
    engine::audio::ClipPtr clip;
    if (!folder.empty())
        if (auto bytes = base::files::read(base::files::join(folder, name + ".mp3")))
            clip = engine::audio::make_clip(std::move(*bytes), name);
    // A missing file is stored as null, so later calls do not go to the disk.
    sounds[name] = clip;
    return clip;
}

}  // namespace shell::package
