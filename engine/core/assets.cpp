/*
 * Keeps sprites, fonts and sounds in three lists, where an id is the position in its list, and
 * pairs each list with a map from name to id. Adding fills both. The two families of name lookups
 * share one helper and differ in what they do with its -1: pass it on, or throw.
 */
#include "engine/core/assets.h"

#include <stdexcept>

namespace engine {

namespace {
template <class Map>
int lookup(const Map& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? -1 : it->second;
}
template <class Map>
int require(const Map& map, std::string_view name, const char* what) {
    const int id = lookup(map, name);
    if (id < 0) throw std::invalid_argument(std::string("unknown ") + what + " '" + std::string(name) + "'");
    return id;
}
}  // namespace

SpriteId Assets::addSprite(SpriteInfo info) {
    const auto id = static_cast<SpriteId>(sprites_.size());
    // The name has to be copied into the map before info is moved from. A repeated name keeps its
    // first id in the map, though the new entry is still stored under its own id.
    spriteIds_.emplace(info.name, id);
    sprites_.push_back(std::move(info));
    return id;
}

FontId Assets::addFont(FontInfo info) {
    const auto id = static_cast<FontId>(fonts_.size());
    fontIds_.emplace(info.name, id);
    fonts_.push_back(std::move(info));
    return id;
}

SoundId Assets::addSound(SoundInfo info) {
    const auto id = static_cast<SoundId>(sounds_.size());
    soundIds_.emplace(info.name, id);
    sounds_.push_back(std::move(info));
    return id;
}

SpriteId Assets::findSprite(std::string_view name) const { return lookup(spriteIds_, name); }
FontId Assets::findFont(std::string_view name) const { return lookup(fontIds_, name); }
SoundId Assets::findSound(std::string_view name) const { return lookup(soundIds_, name); }
SpriteId Assets::sprite(std::string_view name) const { return require(spriteIds_, name, "sprite"); }
FontId Assets::font(std::string_view name) const { return require(fontIds_, name, "font"); }
SoundId Assets::sound(std::string_view name) const { return require(soundIds_, name, "sound"); }

std::string_view Assets::spriteName(SpriteId id) const {
    // A bad id gives an empty view here, where spriteInfo would throw. The view points into the
    // stored sprite, so don't hold it across addSprite, which may move the list.
    if (id < 0 || id >= static_cast<SpriteId>(sprites_.size())) return {};
    return sprites_[static_cast<std::size_t>(id)].name;
}

}  // namespace engine
