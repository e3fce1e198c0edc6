// Character models and their motion controllers as baked (see art/FORMATS.md): a model is a tree of parts cut
// from one sheet picture; a controller is a list of keyframed motions chosen by parameter values.
//
//     auto model = animation::load_model(request->text(), platform.textures());
//     auto controller = animation::load_controller(other_request->text());
//     object.add<animation::Model>(model, controller);
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "engine/platform/textures.h"

namespace engine::animation {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ModelPart {
    std::string name;
    int parent = -1;         // index into the parts; -1 is the model origin
    glm::vec2 uv_min{0.0f};  // the part's cell on the sheet
    glm::vec2 uv_max{0.0f};
    glm::vec2 size{0.0f};      // the cell, sheet pixels
    glm::vec2 pivot{0.0f};     // sheet pixels from the cell's top-left
    glm::vec2 position{0.0f};  // model units from the parent's pivot, y up
    float rotation = 0.0f;     // degrees counter-clockwise
    glm::vec2 scale{1.0f};
    float alpha = 1.0f;
    int order = 0;       // front view; -1 hidden
    int back_order = 0;  // rear view; -1 hidden
};

// Owns the sheet texture; it is destroyed with the last holder.
struct ModelAsset {
    std::string name;
    float pixels_per_unit = 100.0f;
    float origin_above_feet = 0.0f;
    platform::TextureId texture = 0;
    glm::vec2 texture_size{0.0f};
    std::vector<ModelPart> parts;
    std::vector<int> evaluation_order;                   // parents before their children
    std::vector<std::pair<std::string, int>> drawables;  // lookup name -> part index, in file order

    int part_index(std::string_view part_name) const;  // -1 when missing
    int drawable(std::string_view lookup_name) const;  // by "Drawables", then by part name; -1 when missing

    ModelAsset() = default;
    ModelAsset(const ModelAsset&) = delete;
    ModelAsset& operator=(const ModelAsset&) = delete;
    ~ModelAsset();
    platform::Textures* textures = nullptr;
};
using ModelAssetPtr = std::shared_ptr<const ModelAsset>;

// Throws FormatError on anything that is not a model of the known version (also a broken sheet picture).
ModelAssetPtr load_model(std::string_view json_text, platform::Textures& textures);

VIRELLE_ENUM(TrackProperty, std::uint8_t, Rotation = 0, PositionX = 1, PositionY = 2, ScaleX = 3, ScaleY = 4, Alpha = 5,
             Sprite = 6)

struct Track {
    std::string part;
    TrackProperty property = TrackProperty::Rotation;
    std::vector<glm::vec2> keys;       // (seconds, value), ascending time
    std::vector<std::string> sprites;  // Sprite tracks: the part names; a key's value indexes this list
};

struct Condition {
    int parameter = 0;  // index into Controller::parameters
    float value = 0.0f;
};

struct Motion {
    std::string name;
    std::vector<Condition> when;
    bool rear_view = false;
    float duration = 1.0f;
    bool loop = true;
    std::optional<int> next;  // after a one-shot: the MOTION_STATE whose motion follows
    std::vector<Track> tracks;
};

struct Parameter {
    std::string name;
    bool is_float = false;
    float initial = 0.0f;
};

struct Controller {
    std::string model;
    std::vector<Parameter> parameters;
    std::vector<Motion> motions;

    int parameter_index(std::string_view parameter_name) const;  // -1 when missing
    int motion_index(std::string_view motion_name) const;        // -1 when missing
    // The first motion whose conditions all hold for these parameter values (floats compared rounded); -1.
    int choose(const float* values, std::size_t count) const;
};
using ControllerPtr = std::shared_ptr<const Controller>;

ControllerPtr load_controller(std::string_view json_text);

// Linear between keys, the first and last values held outside them; 0 without keys.
float sample(const std::vector<glm::vec2>& keys, float t);

}  // namespace engine::animation
