// Drawing. Draw events record commands into a list that a renderer presents; headless runs keep
// the list so tests can read what a frame drew. The drawing state (alpha, colour, font and
// alignment) is global and stays as last set across instances, frames and rooms.
//
// Alpha: explicit draws (a sprite at a point, text, lines, rectangles) use the global alpha; the
// default draw and draw-self use the instance's own alpha and blend colour. Plain sprite draws are
// not tinted by the drawing colour. A draw with a non-finite coordinate is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/types.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawCommand {
    enum class Type { Clear, Sprite, Text, Line, FilledRect };
    Type type = Type::Sprite;
    SpriteId sprite = kNoSprite;
    int frame = 0;
    Point at;  // sprite position, text anchor, line start, rectangle top-left
    Point to;  // line end, rectangle bottom-right
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double width = 1;  // line width
    Colour colour = kWhite;
    double alpha = 1;
    FontId font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    std::string text;  // '#' already turned into '\n'
};

class Draw {
public:
    void setAlpha(double a) { alpha_ = a; }
    void setColour(Colour c) { colour_ = c; }
    void setFont(FontId f) { font_ = f; }
    void setHAlign(HAlign h) { halign_ = h; }
    void setVAlign(VAlign v) { valign_ = v; }
    double alpha() const { return alpha_; }
    Colour colour() const { return colour_; }
    FontId font() const { return font_; }
    HAlign halign() const { return halign_; }
    VAlign valign() const { return valign_; }

    void sprite(SpriteId sprite, int frame, Point at);
    // A sprite with its own transform and look: what draw-self and the default draw use.
    void spriteExt(SpriteId sprite, int frame, Point at, double xscale, double yscale, double angle, Colour blend,
                   double alpha);
    void text(Point at, std::string_view text);  // '#' breaks lines; empty text draws nothing
    void line(Point from, Point to, double width);
    void filledRect(Point topLeft, Point bottomRight);
    void clear(Colour colour);

    void setGuiSize(double w, double h) {
        guiW_ = w;
        guiH_ = h;
    }
    void setCanvasGui() { setGuiSize(kCanvas.width, kCanvas.height); }  // the GUI layer in canvas pixels
    double guiWidth() const { return guiW_; }
    double guiHeight() const { return guiH_; }

    // The commands of the frame being drawn; the world starts a new list every frame.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void beginFrame() { commands_.clear(); }
    // Headless runs that never look at pictures can turn recording off.
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }

private:
    void push(DrawCommand&& c);

    double alpha_ = 1;
    Colour colour_ = kWhite;
    FontId font_ = -1;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    double guiW_ = kCanvas.width;
    double guiH_ = kCanvas.height;
    bool recording_ = true;
    std::vector<DrawCommand> commands_;
};

// Presents a frame's commands: a window, or nothing at all in headless runs.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void present(const std::vector<DrawCommand>& commands) = 0;
};

}  // namespace engine
