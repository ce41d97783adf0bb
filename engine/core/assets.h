// The named pictures, fonts and sounds of a game, as the engine core sees them: sizes, origins,
// frame counts and collision shapes. Pixel data and audio samples belong to the back ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/shape.h"
#include "engine/core/types.h"

namespace engine {

struct SpriteInfo {
    std::string name;
    std::string file;  // relative to the asset folder; empty when the sprite draws nothing
    int frames = 1;
    double width = 0;
    double height = 0;
    double originX = 0;
    double originY = 0;
    double speed = 1;  // frames advanced per step at image_speed 1
    Mask mask;
};

struct FontInfo {
    std::string name;
    std::string file;
    int size = 16;
};

struct SoundInfo {
    std::string name;
    std::string file;
};

class Assets {
public:
    SpriteId addSprite(SpriteInfo info);
    FontId addFont(FontInfo info);
    SoundId addSound(SoundInfo info);

    // Lookups by name; -1 when the name is unknown.
    SpriteId findSprite(std::string_view name) const;
    FontId findFont(std::string_view name) const;
    SoundId findSound(std::string_view name) const;

    // Lookups that must succeed; an unknown name throws std::invalid_argument naming it.
    SpriteId sprite(std::string_view name) const;
    FontId font(std::string_view name) const;
    SoundId sound(std::string_view name) const;

    const SpriteInfo& spriteInfo(SpriteId id) const { return sprites_.at(static_cast<std::size_t>(id)); }
    const FontInfo& fontInfo(FontId id) const { return fonts_.at(static_cast<std::size_t>(id)); }
    const SoundInfo& soundInfo(SoundId id) const { return sounds_.at(static_cast<std::size_t>(id)); }
    std::string_view spriteName(SpriteId id) const;

    const std::vector<SpriteInfo>& sprites() const { return sprites_; }
    const std::vector<FontInfo>& fonts() const { return fonts_; }
    const std::vector<SoundInfo>& sounds() const { return sounds_; }

    std::filesystem::path folder;  // where the files named above live

private:
    std::vector<SpriteInfo> sprites_;
    std::vector<FontInfo> fonts_;
    std::vector<SoundInfo> sounds_;
    std::unordered_map<std::string, int> spriteIds_;
    std::unordered_map<std::string, int> fontIds_;
    std::unordered_map<std::string, int> soundIds_;
};

}  // namespace engine
