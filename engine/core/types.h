// Basic value types shared by every part of the engine.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using KindId = int;  // object number of a kind
using InstanceId = std::uint32_t;
using SpriteId = int;  // -1: no sprite
using FontId = int;
using SoundId = int;
using RoomId = int;  // index in the room order
using TimelineId = int;
using KeyCode = int;

inline constexpr SpriteId kNoSprite = -1;
inline constexpr InstanceId kNoInstance = 0;  // ids start at 1

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Axis-aligned rectangle given by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Axis-aligned box given by its edges (right and bottom inclusive).
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool intersects(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// Colour packed with red in the low byte, as the game writes it (255 is red).
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    static constexpr Colour fromPacked(std::uint32_t bgr) {
        return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
                static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
    }
    constexpr std::uint32_t packed() const { return r | (g << 8) | (static_cast<std::uint32_t>(b) << 16); }
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kBlack{0, 0, 0};

// A value the game stores in maps, fields and room set-ups: a 64-bit real or a text.
using Value = std::variant<double, std::string>;

}  // namespace engine
