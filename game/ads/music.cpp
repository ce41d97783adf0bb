// The theme music objects: each plays its context's track, looping, from every room start and
// stops it at that room's end.
#include <string_view>

#include "engine/core/world.h"
#include "game/ads/registry.h"

namespace game {

namespace {

struct Theme {
    std::string_view kind;
    std::string_view track;
};

// clang-format off
constexpr Theme kThemes[] = {
    {.kind = "theme_menu", .track = "snd_menu"},
    {.kind = "theme_lvlselect", .track = "snd_lvlselect"},
    {.kind = "theme_bolum", .track = "snd_game"},  // the rooms of a level
    {.kind = "theme_boss", .track = "snd_boss"},
    {.kind = "theme_endless", .track = "snd_endless"},
    {.kind = "theme_olum", .track = "snd_olum"},  // death
};
// clang-format on

// Music outranks every effect but the ship explosion, which shares its priority.
constexpr int kMusicPriority = 10;

class ThemeMusic final : public engine::Instance {
public:
    explicit ThemeMusic(std::string_view track) : trackName_(track) {}

    void onCreate() override { track_ = world().assets().sound(trackName_); }
    void onRoomStart() override { world().playSound(track_, kMusicPriority, true); }
    void onRoomEnd() override { world().stopSound(track_); }

private:
    std::string_view trackName_;
    engine::SoundId track_ = -1;
};

}  // namespace

void registerThemes(Behaviours& b) {
    for (const Theme& t : kThemes) b.add<ThemeMusic>(std::string(t.kind), t.track);
}

}  // namespace game
