// The character model on an object: draws its parts and plays the controller's motions.
//
// Motions: the parameters ("MOTION_STATE", "para_X", "para_Y", "Rare_val") choose one; a new choice starts when a
// value changes and leads to another motion, so setting the same value every frame does not restart it. A one-shot
// holds its last pose unless it names a `next` state, whose motion then follows (the parameter keeps its value).
// On top, `play` runs one motion by name once on layer 0 with a priority; `playing(0)` asks whether it still runs.
//
// Where it draws: inside a canvas the object's scale maps model units to canvas pixels (300..800); outside, the
// object's world transform maps them to world units, seen through the scene's flat camera or its perspective one
// (standing upright in the x-y plane), as `view` chooses. A negative x scale mirrors; the rear view is drawn mirrored
// as well.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/model_asset.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"
#include "engine/world/world_view.h"

namespace engine::animation {

// What a caller may change on one part (found by its name under "Drawables").
struct PartState {
    std::optional<int> order;  // replaces the part's order in the view shown
    bool visible = true;
};

class Model : public Cloneable<Model> {
public:
    Model() = default;
    Model(ModelAssetPtr model, ControllerPtr controller = nullptr);

    const ModelAssetPtr& model() const { return model_; }
    void model(ModelAssetPtr value);
    const ControllerPtr& controller() const { return controller_; }
    // Resets the parameters to the controller's defaults and chooses the first motion.
    void controller(ControllerPtr value);

    // Unknown names are ignored (false).
    bool set_int(std::string_view name, int value);
    bool set_float(std::string_view name, float value);
    float get(std::string_view name) const;

    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }

    // Plays a motion of the controller once on layer 0 (only layer 0 exists). A lower priority than the motion
    // still running there is refused. Returns whether it started.
    bool play(std::string_view motion_name, int layer = 0, int priority = 2);
    bool playing(int layer = 0) const;
    // Ends the layer-0 motion and the chosen one: the model rests in its default pose until a parameter changes
    // or a motion is played.
    void stop_all();

    // The motion shown (layer 0 first), or null.
    const Motion* current_motion() const;
    float motion_time() const { return layer_motion_ >= 0 ? layer_time_ : time_; }
    bool rear_view() const;

    // Multiplies every part's colour (black silhouettes, fades).
    render::Color color() const { return color_; }
    void color(render::Color value) { color_ = value; }

    // Whole-model sorting. Inside a canvas the model follows its siblings until a layer or order is set (models
    // shown over an interface raise their order by 10000).
    const std::string& sorting_layer() const { return sorting_layer_; }
    void sorting_layer(std::string value);
    std::int32_t sorting_order() const { return sorting_order_; }
    void sorting_order(std::int32_t value);

    // Outside a canvas: the camera it is seen through (the flat one when the scene has it, unless asked).
    world::View view = world::View::Auto;

    // A part by its lookup name (Drawables, then part names); null when there is none. Valid until the model
    // is replaced.
    PartState* part(std::string_view name);
    // Parts in drawing order (back to front) for the view shown, hidden ones left out (valid until the next call).
    const std::vector<int>& draw_order();

    // Advances the motions (the frame step calls it with the scaled frame time).
    void advance(float seconds);
    void update() override;
    void draw(DrawContext& ctx) override;

    // Where a part's pivot lies in model units (after the pose and the rear-view mirror), for tests and tools.
    glm::vec2 part_position(int index);
    // The part's alpha after the pose (before the model's colour).
    float part_alpha(int index);
    // The sheet part drawn for a part (a "sprite" track may swap it).
    int part_sprite(int index);
    // The rectangle that the current pose covers in the object's own units (every part drawn, none faded out);
    // empty when nothing shows.
    std::optional<render::Rect> bounds();
    // The rectangle that one part covers in the current pose, in the same units; empty when it is faded out.
    std::optional<render::Rect> part_bounds(int index);
    // The rectangle that one run of the motion shown covers (the pose at `samples` even times through it), in the
    // same units; the motion's time and state are left as they were.
    std::optional<render::Rect> motion_bounds(int samples = 24);

private:
    void bind();
    void choose();
    void start_motion(int motion);
    void pose();
    std::int32_t effective_order(int part) const;

    ModelAssetPtr model_;
    ControllerPtr controller_;
    std::vector<float> values_;
    // Per motion, per track: the part index it moves (-1: none), and the part indexes its sprites name.
    std::vector<std::vector<int>> track_parts_;
    std::vector<std::vector<std::vector<int>>> sprite_parts_;
    int chosen_ = -1;          // motion chosen by the parameters
    int state_override_ = -1;  // a finished one-shot's `next` state, until a parameter changes
    bool chosen_finished_ = false;
    int layer_motion_ = -1;  // motion on layer 0
    int layer_priority_ = 0;
    float time_ = 0.0f;  // of the chosen motion
    float layer_time_ = 0.0f;
    float speed_ = 1.0f;
    bool stopped_ = false;
    render::Color color_ = render::WHITE;
    std::string sorting_layer_;
    bool sorting_layer_set_ = false;
    std::int32_t sorting_order_ = 0;
    bool sorting_order_set_ = false;
    std::vector<PartState> states_;
    // Pose scratch, sized once per model.
    struct PartPose {
        glm::vec2 position{0.0f};
        float rotation = 0.0f;
        glm::vec2 scale{1.0f};
        float alpha = 1.0f;
        int sprite = 0;
    };
    std::vector<PartPose> pose_;
    std::vector<glm::mat3> matrices_;
    std::vector<float> alphas_;
    std::vector<int> order_;
    bool posed_ = false;
};

}  // namespace engine::animation
