// Every picture and sound the asset manifest names exists in the repository and fits its line:
// the window refuses to start otherwise. After adding or resizing a sprite, run
// `python3 tools/make_assets.py --missing` (or without --missing for a resized one).
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/manifest.h"
#include "game/starlane.h"
#include "support/source_data.h"

namespace {

// Checks the files named by the manifest through their leading bytes: signatures for pictures and
// sounds, and the PNG size against the sprite's line. The manifest is loaded on the first call of
// assets and shared by the tests. head may return fewer bytes than asked, so callers assert the
// length before they index or pass the bytes to bigEndian, which checks no bounds.
std::vector<unsigned char> head(const std::filesystem::path& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(n);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    // Cuts the buffer to what was read; a file that cannot be opened gives an empty vector and so
    // fails the caller's length check.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Needs four bytes from `at` on, highest first: 00 00 02 D0 gives 2 * 256 + 208 = 720. Each byte
// is widened before its shift, since a high byte moved 24 places would overflow a signed int.
std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

const engine::Assets& assets() {
    static const engine::Assets loaded = [] {
        const auto paths = testing_support::sourceData();
        return engine::loadManifest(paths.assets / "manifest", paths.assets, true);
    }();
    return loaded;
}

TEST(AssetFilesTest, EverySpritePictureIsAPngOfItsFramesSideBySide) {
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const auto& sprite : assets().sprites()) {
        // A sprite without a file has no picture to check.
        if (sprite.file.empty()) continue;
        // A PNG has 8 signature bytes, then the header chunk's length and type, so the width
        // stands at 16 and the height at 20.
        const auto bytes = head(assets().folder / sprite.file, 24);
        ASSERT_EQ(bytes.size(), 24u) << sprite.file;
        ASSERT_TRUE(std::equal(png.begin(), png.end(), bytes.begin())) << sprite.file << " is not a PNG";
        // Four frames 72 wide need a picture 288 wide.
        EXPECT_EQ(bigEndian(bytes, 16),
                  static_cast<std::uint32_t>(sprite.width) * static_cast<std::uint32_t>(sprite.frames))
            << sprite.file << ": width for " << sprite.frames << " frames of " << sprite.width;
        EXPECT_EQ(bigEndian(bytes, 20), static_cast<std::uint32_t>(sprite.height)) << sprite.file;
    }
}

TEST(AssetFilesTest, EverySoundIsAWaveFileAndEveryFontIsThere) {
    for (const auto& sound : assets().sounds()) {
        // Bytes 4 to 7 hold the RIFF size and are not compared.
        const auto bytes = head(assets().folder / sound.file, 12);
        ASSERT_EQ(bytes.size(), 12u) << sound.file;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << sound.file;
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.end()), "WAVE") << sound.file;
    }
    for (const auto& font : assets().fonts()) EXPECT_TRUE(std::filesystem::exists(font.file)) << font.file;
}

TEST(AssetFilesTest, TheAssetFolderStaysUnderTwentyMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets().folder))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LT(total, 20u * 1024 * 1024);
}

}  // namespace
