#include "engine/platform/sdl_textures.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using engine::platform::DecodedImage;
using engine::platform::SdlTextures;
using engine::platform::TextureId;

// A renderer that draws into memory: no display needed.
struct Renderer {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Renderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

std::vector<std::uint8_t> png_of(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = px + static_cast<std::ptrdiff_t>(y) * s->pitch + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 90, p[3] = 255;
        }
    std::vector<std::uint8_t> out(std::size_t{4} << 20);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

int width_of(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return w;
}

// Draws `frames` frames in which the picture is asked for at `level`.
void draw(SdlTextures& textures, TextureId id, int level, std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        textures.begin_draw();
        bool skip = false;
        textures.level(id, level, skip);
    }
}

TEST(SdlTextures, AnEncodedPictureIsMadeWhenFirstDrawnAtTheLevelAskedFor) {
    Renderer r;
    SdlTextures textures(r.renderer);
    const auto png = png_of(512, 256);
    const TextureId id = textures.create_from_image(png, {});
    EXPECT_EQ(textures.info(id).width, 512);  // known from the header before any decoding
    EXPECT_EQ(textures.info(id).levels, 6);
    EXPECT_FALSE(textures.busy());

    bool skip = false;
    EXPECT_EQ(textures.level(id, 2, skip), nullptr);
    EXPECT_TRUE(skip);  // nothing to draw yet: not a white square
    textures.finish();
    EXPECT_EQ(width_of(textures.level(id, 2, skip)), 128);
    // The full size was not made; the level at hand stands in while it is.
    EXPECT_EQ(width_of(textures.level(id, 0, skip)), 128);
    EXPECT_FALSE(skip);
    textures.finish();
    EXPECT_EQ(width_of(textures.level(id, 0, skip)), 512);
}

TEST(SdlTextures, LargeLevelsWaitForTheirFirstDrawAndAreFreedWhenNotDrawnLately) {
    Renderer r;
    SdlTextures textures(r.renderer);
    const auto png = png_of(512, 512);
    const auto* bytes = reinterpret_cast<const char*>(png.data());
    auto source = std::make_shared<const std::string>(bytes, png.size());
    const TextureId id =
        textures.create_levels(engine::platform::picture_levels(engine::platform::decode_image(png)), source);
    const TextureId plain =
        textures.create_levels(engine::platform::picture_levels(engine::platform::decode_image(png)), nullptr);

    // The large full size waits for its first draw, the half size standing in.
    bool skip = false;
    EXPECT_EQ(width_of(textures.level(id, 0, skip)), 256);
    EXPECT_EQ(width_of(textures.level(plain, 0, skip)), 512);
    textures.finish();
    EXPECT_EQ(width_of(textures.level(id, 0, skip)), 512);

    // Drawn at the quarter size for a while: the two larger levels go, the quarter and smaller stay.
    draw(textures, id, 2, SdlTextures::KEEP_DRAWS + 2 * SdlTextures::SWEEP_EVERY);
    draw(textures, plain, 2, SdlTextures::KEEP_DRAWS + 2 * SdlTextures::SWEEP_EVERY);
    EXPECT_EQ(width_of(textures.level(id, 1, skip)), 128);
    EXPECT_EQ(width_of(textures.level(id, 5, skip)), 16);
    textures.finish();
    EXPECT_EQ(width_of(textures.level(id, 1, skip)), 256);
    // Without its encoded bytes a picture could not be made again: it keeps every level.
    EXPECT_EQ(width_of(textures.level(plain, 0, skip)), 512);
    EXPECT_FALSE(textures.busy());
}

TEST(SdlTextures, ABrokenPictureDrawsNothingAndIsNotTriedAgain) {
    Renderer r;
    SdlTextures textures(r.renderer);
    auto png = png_of(64, 64);
    std::memset(png.data() + 40, 0x5a, png.size() - 52);  // the header stays, the pixels are gone
    const TextureId id = textures.create_from_image(png, {});
    const TextureId gone = textures.create_from_image(png_of(64, 64), {});
    bool skip = false;
    textures.level(id, 0, skip);
    textures.level(gone, 0, skip);
    textures.destroy(gone);  // its work is thrown away when it arrives
    textures.finish();
    EXPECT_EQ(textures.level(id, 0, skip), nullptr);
    EXPECT_TRUE(skip);
    EXPECT_FALSE(textures.busy());
    EXPECT_EQ(textures.info(gone).levels, 0);
}

TEST(Images, SizesComeFromTheHeaderAlone) {
    const auto png = png_of(300, 7);
    // The smallest baseline JPEG header: start, one table marker to skip, then the frame of 640x480.
    const std::vector<std::uint8_t> jpg{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff,
                                        0xc0, 0x00, 0x0b, 0x08, 0x01, 0xe0, 0x02, 0x80, 0x03};
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool ok;
        int width, height;
    };
    const std::array<Case, 4> cases{{
        {png, true, 300, 7},
        {jpg, true, 640, 480},
        {{png.begin(), png.begin() + 20}, false, 0, 0},  // cut inside the header
        {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, 0, 0},
    }};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(engine::platform::image_size(c.bytes, w, h), c.ok);
        EXPECT_EQ(w, c.width);  // untouched when the header is not understood
        EXPECT_EQ(h, c.height);
    }
}

TEST(Images, LevelsHalveAndTransparentTexelsTakeTheirNeighboursColour) {
    DecodedImage image{64, 32, std::string(std::size_t{64} * 32 * 4, '\0')};
    image.rgba[0] = '\xc8', image.rgba[3] = '\xff';  // one red texel in a transparent corner
    const auto levels = engine::platform::picture_levels(image);
    ASSERT_EQ(levels.size(), 3u);  // 64, 32, 16 wide: halves while both sides exceed 8
    EXPECT_EQ(levels[2].width, 16);
    EXPECT_EQ(levels[2].height, 8);
    EXPECT_EQ(static_cast<std::uint8_t>(levels[0].rgba[4]), 0xc8);  // the texel beside it
    EXPECT_EQ(levels[0].rgba[7], '\0');                             // still transparent
    const auto tail = engine::platform::picture_levels(image, 9);
    ASSERT_EQ(tail.size(), 1u);  // past the end: the last level
    EXPECT_EQ(tail[0].width, 16);
    const auto run = engine::platform::picture_levels(image, 0, 1);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1].width, 32);
}

}  // namespace
