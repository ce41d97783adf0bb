/*
 * Draws command lists through the real CanvasRenderer into a memory surface and checks single
 * pixels of the result. The fixture writes its own sprite sheet to a temporary folder, so textures
 * load from a file through the usual path. Each test builds commands, calls draw, which also
 * copies the picture back, and then reads colours with at. The last test builds further texture
 * sets on the same renderer to check which loading error is reported.
 */
#include "engine/sdl/canvas_renderer.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

using engine::DrawCommand;
using Type = engine::DrawCommand::Type;

// All in ARGB order, alpha in the top byte, to match the surface and the pixels read back.
constexpr Uint32 kGreen = 0xFF00FF00, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Draws commands with SDL's software renderer into a 64 x 64 picture. The sprite "s" has two
// frames of 8 x 4 with its origin at (2, 1): frame 0 red with a green top-left pixel, frame 1 blue.
class CanvasRendererTest : public ::testing::Test {
protected:
    // The sheet must be on disk and the sprite in assets before the textures are made, and the
    // canvas comes last because it uses both textures and fonts.
    CanvasRendererTest() {
        // Two frames of 8 pixels side by side make the sheet 16 wide.
        engine::sdl::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* px = static_cast<Uint32*>(picture->pixels);
        // The pitch is in bytes, so dividing by 4 turns a row offset into an index of 32-bit
        // pixels.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x) px[y * picture->pitch / 4 + x] = x < 8 ? kRed : kBlue;
        // The one odd corner shows which way round a frame is drawn, which a plain red frame could
        // not.
        px[0] = kGreen;
        std::filesystem::create_directories(folder.path() / "sprites");
        IMG_SavePNG(picture.get(), (folder.path() / "sprites" / "s.png").string().c_str());
        assets.folder = folder.path();
        engine::SpriteInfo s;
        s.name = "s";
        s.file = "sprites/s.png";
        s.frames = 2;
        s.width = 8;
        s.height = 4;
        s.originX = 2;
        s.originY = 1;
        sprite = assets.addSprite(s);
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(target.get());
        textures.emplace(renderer, assets);
        fonts.emplace(renderer, assets);
        canvas.emplace(renderer, assets, *textures, *fonts);
    }
    // SDL_DestroyRenderer also frees the renderer's textures, so everything built on it goes
    // first, newest first. The target surface is a member and outlives this body, as the renderer
    // needs.
    ~CanvasRendererTest() override {
        canvas.reset();
        fonts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
    }

    DrawCommand spriteAt(double x, double y, int frame = 0) const {
        DrawCommand c;
        c.type = Type::Sprite;
        c.sprite = sprite;
        c.frame = frame;
        c.at = {x, y};
        return c;
    }
    // Reads the pixels back at once, so at sees the latest draw; 64 * 4 is the bytes in one row.
    void draw(const std::vector<DrawCommand>& commands) {
        canvas->draw(commands);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 64 * 4);
    }
    // Row by row: (1, 2) is element 129. Coordinates must lie in 0 to 63.
    Uint32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * 64 + x)]; }

    testing_support::TempFolder folder;
    engine::Assets assets;
    engine::SpriteId sprite = -1;
    engine::sdl::SurfaceHandle target;
    SDL_Renderer* renderer = nullptr;
    std::optional<engine::sdl::SpriteTextures> textures;
    std::optional<engine::sdl::Fonts> fonts;
    std::optional<engine::sdl::CanvasRenderer> canvas;
    std::vector<Uint32> pixels = std::vector<Uint32>(64 * 64);
};

// With origin (2, 1), a sprite at (20, 20) covers x 18 to 25 and y 19 to 22. Mirrored at x 40 it
// covers 34 to 41, so its left edge lands at 41.
TEST_F(CanvasRendererTest, SpritesStandOnTheirOriginWithTheirFrame) {
    auto mirrored = spriteAt(40, 20);
    mirrored.xscale = -1;
    auto faded = spriteAt(50, 50);
    faded.alpha = 0;
    draw({spriteAt(20, 20), spriteAt(20, 30, 1), spriteAt(20, 40, 3), mirrored, faded});
    EXPECT_EQ(at(18, 19), kGreen);  // the top-left pixel, 2 left of and 1 above the origin
    EXPECT_EQ(at(25, 22), kRed);    // the bottom-right pixel
    EXPECT_EQ(at(26, 20), kBlack);
    EXPECT_EQ(at(18, 29), kBlue);   // frame 1
    EXPECT_EQ(at(18, 39), kBlue);   // frame 3 of 2 is frame 1
    EXPECT_EQ(at(41, 19), kGreen);  // mirrored about its origin: the top-left pixel is on the right
    EXPECT_EQ(at(34, 22), kRed);
    EXPECT_EQ(at(50, 50), kBlack);  // alpha 0 draws nothing
}

TEST_F(CanvasRendererTest, AnglesTurnCounterClockwiseAboutTheOrigin) {
    auto turned = spriteAt(20, 40);
    turned.angle = 90;
    draw({turned});
    EXPECT_EQ(at(21, 35), kRed);  // 4.5 px right of the origin now stands 4.5 px above it
    EXPECT_EQ(at(25, 40), kBlack);
}

TEST_F(CanvasRendererTest, RectanglesHoldBothCornersAndTheClearColourFills) {
    DrawCommand clear;
    clear.type = Type::Clear;
    clear.colour = engine::kRed;
    DrawCommand rect;
    rect.type = Type::FilledRect;
    rect.at = {5, 5};
    // `to` is inclusive, so the rectangle is 3 x 2 pixels; the checks at (8, 5) and (5, 7) lie
    // just outside.
    rect.to = {7, 6};
    rect.colour = engine::kWhite;
    DrawCommand skipped = rect;
    // A corner that is not a number must make the command draw nothing; it comes last and is
    // black, so it could otherwise cover the white.
    skipped.at = {std::nan(""), 0};
    skipped.colour = engine::kBlack;
    draw({clear, rect, skipped});
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_EQ(at(7, 6), kWhite);
    EXPECT_EQ(at(8, 5), kRed);
    EXPECT_EQ(at(5, 7), kRed);
    EXPECT_EQ(at(0, 0), kRed);
}

}  // namespace

// Pictures decode side by side on worker threads; the start still stops at the first bad file in
// sprite order, whatever finished decoding first, with the reason.
TEST_F(CanvasRendererTest, TheFirstBadPictureInSpriteOrderStopsTheStart) {
    const auto file = [&](const std::string& name) { return folder.path() / "sprites" / (name + ".png"); };
    // The copy decodes well and fails only on its size, unlike the other two bad files.
    std::filesystem::copy_file(file("s"), file("wide"));  // 16 px wide where 8 are asked for
    { std::ofstream(file("junk")) << "not a picture"; }
    // Each case puts two bad files in a row and expects the first one's name and reason, so
    // decoding failures and size failures each get to come first.
    const struct {
        std::vector<std::string> files;  // after twenty good sprites
        std::string named, reason;
    } cases[] = {
        {{"missing", "junk"}, "missing.png", "cannot be read as a picture"},
        {{"junk", "wide"}, "junk.png", "cannot be read as a picture"},
        {{"wide", "missing"}, "wide.png", "is 16 x 4 but its manifest line asks for 8 x 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        engine::Assets many;
        many.folder = folder.path();
        // The size is always 8 x 4 per frame; the frame count decides whether the 16-pixel sheet
        // fits: 2 for the good sprites, 1 for the bad.
        const auto add = [&](const std::string& name, const std::string& picture, int frames) {
            engine::SpriteInfo s;
            s.name = name;
            s.file = "sprites/" + picture + ".png";
            s.frames = frames;
            s.width = 8;
            s.height = 4;
            many.addSprite(s);
        };
        // Twenty good pictures ahead of the bad ones give the decoding work to spread.
        for (int i = 0; i < 20; ++i) add("good" + std::to_string(i), "s", 2);
        for (std::size_t i = 0; i < c.files.size(); ++i) add("bad" + std::to_string(i), c.files[i], 1);
        try {
            engine::sdl::SpriteTextures made(renderer, many);
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
