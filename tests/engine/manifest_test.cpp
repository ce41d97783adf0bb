/*
 * Checks how text manifests become assets: which options are read, which defaults fill the gaps,
 * and how a bad line is reported. Each test writes a manifest to a temporary folder through load
 * and either looks assets up by name or expects a ManifestError.
 */
#include "engine/core/manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

// Writes one manifest file and reads the folder back.
engine::Assets load(const testing_support::TempFolder& folder, const std::string& text) {
    // The stream closes at the end of this statement, so the text is on disk before loadManifest
    // reads the folder. A second call with the same folder overwrites the file.
    std::ofstream(folder.path() / "art.txt") << text;
    return engine::loadManifest(folder.path(), folder.path(), false);
}

TEST(ManifestTest, ReadsEveryOptionAndTheDefaults) {
    testing_support::TempFolder folder;
    const auto assets = load(folder,
                             "# the ships\n"
                             "sprite ship size=64x32 origin=63,16 frames=3 speed=0.5 mask=ellipse:2,4,61,27\n"
                             "sprite marker size=10x10 file=- mask=none\n"
                             "sprite plain size=8x4\n"
                             "font big file=fonts/big.ttf size=24\n"
                             "sound boom\n");
    const auto& ship = assets.spriteInfo(assets.sprite("ship"));
    // Without file= the path comes from the kind and the name: sprites/NAME.png here,
    // sounds/NAME.wav for sounds.
    EXPECT_EQ(ship.file, "sprites/ship.png");
    EXPECT_EQ(ship.frames, 3);
    EXPECT_DOUBLE_EQ(ship.width, 64);
    EXPECT_DOUBLE_EQ(ship.originX, 63);
    EXPECT_DOUBLE_EQ(ship.speed, 0.5);
    EXPECT_EQ(ship.mask.kind, engine::MaskKind::Ellipse);
    // Mask edges are given as left, top, right, bottom, so 27 is the fourth number.
    EXPECT_DOUBLE_EQ(ship.mask.bottom, 27);
    const auto& marker = assets.spriteInfo(assets.sprite("marker"));
    // A dash means that the sprite has no picture, which differs from leaving file= out.
    EXPECT_TRUE(marker.file.empty());
    EXPECT_EQ(marker.mask.kind, engine::MaskKind::None);
    const auto& plain = assets.spriteInfo(assets.sprite("plain"));
    EXPECT_EQ(plain.mask.kind, engine::MaskKind::Rectangle);
    // The default mask is the whole picture with inclusive edges: 8 pixels wide gives 0 to 7, and
    // 4 high gives 0 to 3.
    EXPECT_DOUBLE_EQ(plain.mask.right, 7);
    EXPECT_DOUBLE_EQ(plain.mask.bottom, 3);
    EXPECT_EQ(assets.fontInfo(assets.font("big")).size, 24);
    EXPECT_EQ(assets.soundInfo(assets.sound("boom")).file, "sounds/boom.wav");
}

TEST(ManifestTest, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The large numbers guard against narrowing to 32 bits: 4294967296 would turn into 0, and
    // 4294967308 into 12, which would pass as a good font size.
    const Case cases[] = {
        {"sprite s", "needs size=WxH"},
        {"sprite s size=0x4", "a size must be positive"},
        {"sprite s size=4", "size needs two numbers"},
        {"sprite s size=4xnan", "bad size"},
        {"sprite s size=4x4 frames=0", "bad frame count '0'"},
        {"sprite s size=4x4 frames=4294967296", "bad frame count '4294967296'"},
        {"sprite s size=4x4 mask=star", "unknown mask kind 'star'"},
        {"sprite s size=4x4 mask=rect:1,2,3", "a mask needs four edges"},
        {"sprite s size=4x4 colour=red", "unknown sprite option 'colour'"},
        {"sprite s size=4x4 loose", "expected key=value, got 'loose'"},
        {"font f size=12", "needs file="},
        {"font f file=a.ttf size=4294967308", "bad font size"},
        {"sound", "expected a kind of asset and a name"},
        {"music m", "unknown asset type 'music'"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        try {
            load(folder, std::string("sprite fine size=2x2\n") + c.line + "\n");
            // Reached only if nothing was thrown. It records the failure without ending the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const engine::ManifestError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("art.txt:2: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    testing_support::TempFolder folder;
    // Each line is valid alone; the repeated name is the error.
    EXPECT_THROW(load(folder, "sound a\nsound a\n"), engine::ManifestError);
}

}  // namespace
