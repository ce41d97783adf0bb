// The draw thread against SDL's dummy video driver (no display needed): frames handed over are
// what the canvas shows, the last one is drawn again when no newer one came, and what goes wrong
// on the thread reaches the caller.
#include "engine/sdl/draw_thread.h"

#include <gtest/gtest.h>

#include <fstream>

#include <SDL_image.h>

#include "engine/sdl/window.h"
#include "support/temp_folder.h"

namespace {

using engine::DrawCommand;
using engine::sdl::AdOverlay;
using engine::sdl::DrawThread;
using engine::sdl::SpritePictures;

class DrawThreadTest : public ::testing::Test {
protected:
    DrawThreadTest() { assets.folder = folder.path(); }

    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

    static DrawCommand clear(engine::Colour colour) {
        DrawCommand c;
        c.type = DrawCommand::Type::Clear;
        c.colour = colour;
        return c;
    }

    // The canvas's top-left pixel as 0xAARRGGBB, from a screenshot.
    Uint32 savedPixel(DrawThread& draw) {
        const auto file = folder.path() / "shot.png";
        draw.showAndSave({}, file);
        engine::sdl::SurfaceHandle shot(IMG_Load(file.string().c_str()));
        engine::sdl::SurfaceHandle argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return static_cast<const Uint32*>(argb->pixels)[0];
    }

    testing_support::TempFolder folder;
    engine::Assets assets;
    engine::sdl::SdlSession session;
    engine::sdl::Window window{"draw thread test", false};
};

TEST_F(DrawThreadTest, ShowsTheLatestFrameAndDrawsItAgainWhenNoNewerCame) {
    SpritePictures pictures(assets);
    DrawThread draw(window.get(), assets, pictures);
    draw.waitReady();

    draw.present({clear({255, 0, 0})});
    draw.present({clear({0, 0, 255})});  // only the last before a show counts
    draw.show(AdOverlay{});
    EXPECT_EQ(savedPixel(draw), 0xFF0000FFu);
    EXPECT_EQ(savedPixel(draw), 0xFF0000FFu);  // nothing new: the same frame again

    draw.present({clear({0, 255, 0})});
    EXPECT_EQ(savedPixel(draw), 0xFF00FF00u);
}

TEST_F(DrawThreadTest, FailuresOnTheThreadReachTheCaller) {
    {
        SpritePictures pictures(assets);
        DrawThread draw(window.get(), assets, pictures);
        draw.waitReady();
        EXPECT_THROW(draw.showAndSave({}, folder.path() / "no-such-folder" / "shot.png"), std::runtime_error);
    }

    engine::SpriteInfo broken;
    broken.name = "broken";
    broken.file = "broken.png";
    broken.width = 8;
    broken.height = 8;
    assets.addSprite(broken);
    std::ofstream(folder.path() / "broken.png") << "not a picture";
    SpritePictures pictures(assets);
    DrawThread draw(window.get(), assets, pictures);
    try {
        draw.waitReady();
        FAIL() << "a sprite that cannot be read made the drawing all the same";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.png"), std::string::npos) << e.what();
    }
}

}  // namespace
