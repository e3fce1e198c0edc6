// The theme's drawn shapes: rounded panels with a dark outline, and buttons with a shadow under them and a light band
// across the top, tinted by hover and press.
#pragma once
#include <optional>

#include "engine/widgets/graphic.h"
#include "ui/theme.h"

namespace ui {

class PanelSkin : public engine::Cloneable<PanelSkin, engine::Graphic> {
public:
    PanelSkin() = default;
    explicit PanelSkin(theme::Color fill_colour, float corner_radius = theme::radius)
        : fill(fill_colour), corner(corner_radius) {}
    theme::Color fill = theme::panel;
    float corner = theme::radius;
    float border = 3.0f;
    theme::Color border_colour = theme::outline;
    bool shadow = true;

protected:
    void paint(engine::DrawContext& ctx) override;
};

// How far below a button's top edge the light band across its face ends, for a button `height` high.
float sheen_bottom(float height);

class ButtonSkin : public engine::Cloneable<ButtonSkin, engine::Graphic> {
public:
    ButtonSkin() = default;
    explicit ButtonSkin(theme::ButtonLook button_look) : look(button_look) {}
    theme::ButtonLook look = theme::primary;
    float corner = 14.0f;
    // A switch's lamp at the left end: none on a plain button.
    std::optional<bool> lamp;

protected:
    void paint(engine::DrawContext& ctx) override;
};

// Shows a button made by ui::button as a switch that is on or off: its face, caption and lamp, untinted.
void set_switch(engine::Object& button, bool on);

// The well of a text field or a drop-down: dark, outlined, sky-edged while the field is being edited; a drop-down
// also shows a chevron at its right end.
class FieldSkin : public engine::Cloneable<FieldSkin, engine::Graphic> {
public:
    bool chevron = false;
    float corner = 12.0f;

protected:
    void paint(engine::DrawContext& ctx) override;
};

// A full-screen dim that blocks everything behind a window.
class Dimmer : public engine::Cloneable<Dimmer, engine::Graphic> {
protected:
    void paint(engine::DrawContext& ctx) override;
};

}  // namespace ui
