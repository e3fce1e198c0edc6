// The platform against the offscreen video driver: events arrive translated, pictures decode, the font is found.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/font_file.h"
#include "engine/platform/platform.h"

using namespace engine::platform;

namespace {

std::vector<InputEvent> pump(Platform& p) {
    std::vector<InputEvent> out;
    p.poll_events(out);
    return out;
}

}  // namespace

TEST(Platform, TranslatesSystemEventsIntoCanvasCoordinates) {
    auto p = Platform::create({.headless = true});
    std::vector<InputEvent> ignored;
    p->poll_events(ignored);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;  // window top-left is canvas (0, 900), y up
    e.button.y = 0;
    e.button.clicks = 1;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 800;
    e.button.y = 450;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "あ");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTEDITING_EXT;  // a composition longer than the short event holds
    e.editExt.text = SDL_strdup("ながいにゅうりょくのとちゅうです");
    e.editExt.start = 99;
    e.editExt.length = 2;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_v;
    e.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.repeat = 1;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // An injected event comes before the system's.
    p->push_event({.kind = EventKind::Wheel, .wheel = {0.0f, 1.0f}});

    const auto events = pump(*p);
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, EventKind::Wheel);
    EXPECT_EQ(events[1].kind, EventKind::MouseDown);
    EXPECT_EQ(events[1].button, MouseButton::Left);
    EXPECT_EQ(events[1].position, glm::vec2(100.0f, 900.0f));
    EXPECT_EQ(events[2].kind, EventKind::MouseUp);
    EXPECT_EQ(events[2].button, MouseButton::Right);
    EXPECT_EQ(events[2].position, glm::vec2(800.0f, 450.0f));
    EXPECT_EQ(events[3].kind, EventKind::TextInput);
    EXPECT_EQ(events[3].text, "あ");
    EXPECT_EQ(events[4].kind, EventKind::TextEditing);
    EXPECT_EQ(events[4].text, "ながいにゅうりょくのとちゅうです");
    EXPECT_EQ(events[4].edit_start, 16);  // clamped to the composition's code points
    EXPECT_EQ(events[5].key, KeyCode::Character);
    EXPECT_EQ(events[5].character, U'v');
    EXPECT_EQ(events[5].modifiers, modifier::CTRL);
    EXPECT_EQ(events[6].key, KeyCode::Enter);
    EXPECT_TRUE(events[6].repeat);
    EXPECT_EQ(events[7].kind, EventKind::Quit);
}

TEST(Platform, TexturesDecodeAndRefuseBadBytes) {
    auto p = Platform::create({.headless = true});
    Textures& t = p->textures();
    const std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_THROW(t.create_from_image(junk), TextureError);
    EXPECT_THROW(t.create_from_image({}), TextureError);
    EXPECT_THROW(t.create(0, 5, nullptr), TextureError);
    // Smaller levels down to 8 pixels for pictures; none for atlases.
    const auto big = t.create(256, 128, nullptr);
    EXPECT_EQ(t.info(big).levels, 5);  // 256, 128, 64, 32, 16 wide
    EXPECT_EQ(t.info(t.create(256, 128, nullptr, {.smaller_levels = false})).levels, 1);
    t.destroy(big);
    EXPECT_EQ(t.info(big).levels, 0);

    // A PNG written by the renderer reads back through the same decoder.
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 0, 255, 128};
    const auto small = memory_textures().create(2, 1, px.data());
    EXPECT_EQ(memory_texture_pixel(small, 1, 0), 0x0000ff80u);
    EXPECT_EQ(memory_texture_pixel(small, 2, 0), 0u);
}

TEST(Platform, OpensOnlyWebAddresses) {
    // None of these may start a process.
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://x.example/\na", "ftp://x.example"})
        EXPECT_FALSE(open_url(url)) << url;
}

TEST(Platform, FindsTheHeaviestJapaneseFace) {
    const FontLocation where = find_game_font();
    EXPECT_NE(where.path.find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(where.path.find("Bold"), std::string::npos) << where.path;
    auto face = FontFace::open(where, 32);
    EXPECT_TRUE(face->has_glyph(U'闡'));
    const GlyphPicture g = face->draw(U'漢');
    EXPECT_TRUE(g.found);
    EXPECT_NEAR(g.advance, 32.0f, 0.5f);
    EXPECT_GT(g.width, 20);
    EXPECT_GT(g.top, 20);  // ink mostly above the baseline
    EXPECT_EQ(g.alpha.size(), static_cast<std::size_t>(g.width * g.height));
    const GlyphPicture none = face->draw(0x10FFFD);
    EXPECT_FALSE(none.found);

    // Faces share the open file; each draws at its own size, weight and outline whatever drew last.
    auto small = FontFace::open(where, 20);
    auto outlined = FontFace::open(where, 32, false, 3);
    EXPECT_EQ(outlined->metrics().ascent, face->metrics().ascent);  // the outline is added when drawing
    EXPECT_LT(small->draw(U'漢').width, g.width);
    EXPECT_GT(outlined->draw(U'漢').width, g.width + 4);
    const GlyphPicture again = face->draw(U'漢');
    EXPECT_EQ(again.width, g.width);
    EXPECT_EQ(again.alpha, g.alpha);
    EXPECT_THROW(FontFace::open({.path = "/nonexistent.ttf"}, 20), FontError);
}
