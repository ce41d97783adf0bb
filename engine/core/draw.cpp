/*
 * Turns draw calls into self-contained commands, in call order. Each call checks its input, copies
 * the drawing state it needs into a command and hands it to push, so a later change of colour,
 * alpha or font leaves commands already recorded as they were.
 */
#include "engine/core/draw.h"

#include <cmath>

namespace engine {

namespace {
bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

DrawCommand command(DrawCommand::Type type, Point at, Colour colour, double alpha) {
    DrawCommand c;
    c.type = type;
    c.at = at;
    c.colour = colour;
    c.alpha = alpha;
    return c;
}
}  // namespace

void Draw::push(DrawCommand&& c) {
    // The other draws test recording_ first to avoid building a command for nothing; clear relies
    // on this test alone.
    if (recording_) commands_.push_back(std::move(c));
}

void Draw::sprite(SpriteId sprite, int frame, Point at) { spriteExt(sprite, frame, at, 1, 1, 0, kWhite, alpha_); }

void Draw::spriteExt(SpriteId sprite, int frame, Point at, double xscale, double yscale, double angle, Colour blend,
                     double alpha) {
    // A negative sprite id, such as the -1 findSprite gives for an unknown name, draws nothing.
    if (!recording_ || !finite(at) || sprite < 0) return;
    DrawCommand c = command(DrawCommand::Type::Sprite, at, blend, alpha);
    c.sprite = sprite;
    c.frame = frame;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    push(std::move(c));
}

void Draw::text(Point at, std::string_view text) {
    if (!recording_ || !finite(at) || text.empty()) return;
    // Text takes the global colour as well as the alpha, unlike a plain sprite, which passes
    // white.
    DrawCommand c = command(DrawCommand::Type::Text, at, colour_, alpha_);
    c.font = font_;
    c.halign = halign_;
    c.valign = valign_;
    c.text.assign(text);
    for (char& ch : c.text)
        if (ch == '#') ch = '\n';
    push(std::move(c));
}

void Draw::line(Point from, Point to, double width) {
    if (!recording_ || !finite(from) || !finite(to)) return;
    DrawCommand c = command(DrawCommand::Type::Line, from, colour_, alpha_);
    c.to = to;
    c.width = width;
    push(std::move(c));
}

void Draw::filledRect(Point topLeft, Point bottomRight) {
    if (!recording_ || !finite(topLeft) || !finite(bottomRight)) return;
    DrawCommand c = command(DrawCommand::Type::FilledRect, topLeft, colour_, alpha_);
    c.to = bottomRight;
    push(std::move(c));
}

// The global alpha is left out, so a faded drawing state cannot make the clear see-through.
void Draw::clear(Colour colour) { push(command(DrawCommand::Type::Clear, {}, colour, 1)); }

}  // namespace engine
