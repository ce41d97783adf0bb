#include "engine/core/draw.h"

#include <cmath>

namespace engine {

namespace {
bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void Draw::push(DrawCommand&& c) {
    if (recording_) commands_.push_back(std::move(c));
}

void Draw::sprite(SpriteId sprite, int frame, Point at) {
    if (!finite(at) || sprite < 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Sprite;
    c.sprite = sprite;
    c.frame = frame;
    c.at = at;
    c.alpha = alpha_;
    push(std::move(c));
}

void Draw::spriteExt(SpriteId sprite, int frame, Point at, double xscale, double yscale, double angle, Colour blend,
                     double alpha) {
    if (!finite(at) || sprite < 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Sprite;
    c.sprite = sprite;
    c.frame = frame;
    c.at = at;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.colour = blend;
    c.alpha = alpha;
    push(std::move(c));
}

void Draw::text(Point at, std::string_view text) {
    if (!finite(at) || text.empty()) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Text;
    c.at = at;
    c.colour = colour_;
    c.alpha = alpha_;
    c.font = font_;
    c.halign = halign_;
    c.valign = valign_;
    c.text.assign(text);
    for (char& ch : c.text)
        if (ch == '#') ch = '\n';
    push(std::move(c));
}

void Draw::line(Point from, Point to, double width) {
    if (!finite(from) || !finite(to)) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Line;
    c.at = from;
    c.to = to;
    c.width = width;
    c.colour = colour_;
    c.alpha = alpha_;
    push(std::move(c));
}

void Draw::filledRect(Point topLeft, Point bottomRight) {
    if (!finite(topLeft) || !finite(bottomRight)) return;
    DrawCommand c;
    c.type = DrawCommand::Type::FilledRect;
    c.at = topLeft;
    c.to = bottomRight;
    c.colour = colour_;
    c.alpha = alpha_;
    push(std::move(c));
}

void Draw::clear(Colour colour) {
    DrawCommand c;
    c.type = DrawCommand::Type::Clear;
    c.colour = colour;
    push(std::move(c));
}

}  // namespace engine
