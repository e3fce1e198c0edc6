// The game's look: dark panels, warm text, four accent colours, spacing in steps of 8, text 22 or larger and
// targets 56 or higher. Screens take their colours and sizes from here, never their own.
#pragma once
#include "engine/render/color.h"
#include "engine/render/text.h"

namespace theme {

using engine::render::Color;

inline constexpr Color ink = Color::rgb(0x2a2140);
inline constexpr Color panel = Color::rgb(0x352c55);
inline constexpr Color panel_light = Color::rgb(0x433a66);
inline constexpr Color well = Color::rgb(0x211a38);
inline constexpr Color text = Color::rgb(0xfff6e5);
inline constexpr Color muted = Color::rgb(0xb3a9d1);
inline constexpr Color jade = Color::rgb(0x35b597);
inline constexpr Color amber = Color::rgb(0xf5b843);
inline constexpr Color coral = Color::rgb(0xef6555);
inline constexpr Color sky = Color::rgb(0x58a8ee);
inline constexpr Color outline = Color::rgb(0x1a1430);
inline constexpr Color dim = Color{0.05f, 0.03f, 0.1f, 0.55f};  // behind a modal window

// The colour a colour tag ("<color=red>") is drawn in on the dark panels: the tag's own when it reads there (3 : 1
// or more on the lightest panel), else the accent nearest its hue (coral for red, sky for blue, amber, jade), else
// the tag's hue lightened until it reads; a grey becomes the muted text. A text style's `tag_color`.
Color tag_on_panel(Color tag);
// The colour an edge that a rule tints (a list row's frame) is drawn in on the dark panels: the accent nearest its
// hue a little further round the wheel than a tag goes, since an edge carries no words; else as a tag.
Color edge_on_panel(Color edge);
// The colour a dark fill that a rule names by its own value (a row or a switch tinted green, black or a grey) is drawn
// in among the dark panels: a grey the shade between the panel and the lightest panel that its lightness gives, a
// colour the accent nearest its hue mixed into the well; so that the fill keeps what sets it apart and the text the
// panels carry reads on it.
Color fill_on_panel(Color fill);
// Contrast ratio of two opaque colours, 1 to 21.
float contrast(Color a, Color b);

inline constexpr float step = 8.0f;
inline constexpr float radius = 16.0f;
inline constexpr float target_height = 64.0f;  // at least 56

// Text styles by role.
struct TextRole {
    float size;
    Color color;
    bool bold_face = false;
};
inline constexpr TextRole title{44, text};
inline constexpr TextRole heading{34, text};
inline constexpr TextRole body{28, text};
inline constexpr TextRole small{22, muted};
inline constexpr TextRole value{30, amber};
inline constexpr TextRole caption{18, muted};  // gauge captions only
// No text shrinks to fit its box below this size; a box too small for its text grows, wraps or scrolls instead.
inline constexpr float text_floor = 22.0f;
// The floor in the units of something drawn at this scale on the screen, in whole pixels.
float floor_at(float drawn_scale);

engine::render::TextStyle style(const TextRole& role,
                                engine::render::HorizontalAlign align = engine::render::HorizontalAlign::Centre);

// Button looks by purpose.
struct ButtonLook {
    Color fill;
    Color label = text;
};
inline constexpr ButtonLook primary{jade};
inline constexpr ButtonLook quiet{panel_light};
inline constexpr ButtonLook danger{coral};
inline constexpr ButtonLook valued{amber, ink};
inline constexpr ButtonLook info{sky};
// A switch (automatic battle, talk skip): off a quiet face with a muted caption and a dark lamp, on a lit coral face
// with a bright caption and a glowing amber lamp, so that on never reads as the darker of the two.
inline constexpr ButtonLook switch_off{panel_light, muted};
inline constexpr ButtonLook switch_on{coral, text};
// A sealed button: shown, not pressable.
inline constexpr ButtonLook sealed{Color::rgb(0x5d5675), muted};

}  // namespace theme
