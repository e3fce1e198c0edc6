// Small components that scenes attach to interface objects: a two-colour vertical gradient on a text, a mirrored
// image, a text on a named drawing layer, an endlessly scrolling texture offset and the shared font's size bounds.
#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/render/color.h"
#include "engine/scene/object.h"

class Text_Gradation : public engine::Cloneable<Text_Gradation> {
public:
    engine::render::Color colorTop = engine::render::WHITE;
    engine::render::Color colorBottom = engine::render::WHITE;
    void update() override;
    void on_disable() override;
};

// Mirrors the image on its object about the centre of its rectangle.
class Flip_Image : public engine::Cloneable<Flip_Image> {
public:
    bool FlipX = true;
    bool FlipY = true;
    void update() override;
};

class Text_Layer : public engine::Cloneable<Text_Layer> {
public:
    std::string LayerName = "UI";
    int SortingOrder = 0;
    void awake() override { apply(); }
    // After a change of either value.
    void apply();
};

// The offset (texture widths) of a scrolling texture: repeat(t * speed, 2) - 1 on both axes, t the game time.
class UV_Scroll : public engine::Cloneable<UV_Scroll> {
public:
    float scrollSpeedX = 0.1f;
    float scrollSpeedY = 0.1f;
    glm::vec2 offset{0.0f};
    static glm::vec2 offset_at(double t, float speed_x, float speed_y);
    void start() override { offset = {0.0f, 0.0f}; }
    void update() override;
};

class Font_common : public engine::Cloneable<Font_common> {
public:
    int font_knd = 0;
    int max_size = 999;
    int min_size = 1;
    void awake() override;
    static float bounded(float size, int max_size, int min_size);
};
