// Small components that scenes attach to interface objects: a two-colour vertical gradient on a text, a mirrored
// image, a text on a named drawing layer, an endlessly scrolling texture offset and the shared font's size bounds.
#pragma once
#include <glm/glm.hpp>

#include <span>
#include <string>

#include "engine/platform/draw_batch.h"
#include "engine/render/color.h"
#include "engine/scene/object.h"

// The text on its object takes colorTop at the top corners of each glyph and colorBottom at the bottom ones, in
// place of its own red, green and blue; each corner keeps its alpha.
class Text_Gradation : public engine::Cloneable<Text_Gradation> {
public:
    engine::render::Color colorTop = engine::render::WHITE;
    engine::render::Color colorBottom = engine::render::WHITE;
    void on_enable() override { hook(); }
    void start() override { hook(); }  // a text added after this component
    void on_disable() override;
    // Recolours quads of six vertices (top-left, top-right, bottom-right, bottom-right, bottom-left, top-left).
    static void recolour(std::span<engine::platform::Vertex> quads, engine::render::Color top,
                         engine::render::Color bottom);

private:
    void hook();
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

// Scrolls the picture of the image on its object endlessly: its offset (picture widths) is repeat(t * speed, 2) - 1
// on both axes, t the game time.
class UV_Scroll : public engine::Cloneable<UV_Scroll> {
public:
    float scrollSpeedX = 0.1f;
    float scrollSpeedY = 0.1f;
    static glm::vec2 offset_at(double t, float speed_x, float speed_y);
    void start() override { set_offset({0.0f, 0.0f}); }
    void update() override;

private:
    void set_offset(glm::vec2 offset);
};

class Font_common : public engine::Cloneable<Font_common> {
public:
    int font_knd = 0;
    int max_size = 999;
    int min_size = 1;
    void awake() override;
    static float bounded(float size, int max_size, int min_size);
};
