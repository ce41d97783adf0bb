"""The five player ships, facing right, their respawn-grace looks and ship-choice pictures.

Ships are laid out in unit coordinates: u from the tail (0) to the nose (1), v across the nose
line (-1 to 1). The nose is the middle of the right edge, where the manifest's size puts it (ship
four's beams start 85 px right of and 10 px below its origin (0, 10): the middle of 86 x 40)."""
import math

from . import palette
from .canvas import mix, shade, with_alpha

# Parts of each design: (kind, points or parameters). "poly" is a polygon of (u, v) points,
# "canopy" an ellipse (u, v, ru, rv), "engine" an exhaust at (u, v) with a size.
DESIGNS = {
    1: [("poly", "wing", [(0.05, -0.95), (0.32, -0.90), (0.62, -0.22), (0.62, 0.22), (0.32, 0.90), (0.05, 0.95), (0.16, 0.0)]),
        ("poly", "hull", [(0.0, -0.30), (0.55, -0.38), (0.86, -0.16), (1.0, 0.0), (0.86, 0.16), (0.55, 0.38), (0.0, 0.30)]),
        ("canopy", (0.64, 0.0, 0.13, 0.20)),
        ("engine", (0.0, 0.0, 0.28))],
    2: [("poly", "wing", [(0.10, -1.0), (0.40, -0.95), (0.75, -0.55), (0.70, -0.35), (0.30, -0.35)]),
        ("poly", "wing", [(0.10, 1.0), (0.40, 0.95), (0.75, 0.55), (0.70, 0.35), (0.30, 0.35)]),
        ("poly", "hull", [(0.0, -0.26), (0.60, -0.30), (1.0, 0.0), (0.60, 0.30), (0.0, 0.26)]),
        ("canopy", (0.66, 0.0, 0.12, 0.16)),
        ("engine", (0.0, -0.62, 0.18)), ("engine", (0.0, 0.62, 0.18)), ("engine", (0.0, 0.0, 0.2))],
    3: [("poly", "wing", [(0.0, -0.95), (0.45, -0.95), (0.58, -0.60), (0.58, 0.60), (0.45, 0.95), (0.0, 0.95), (0.10, 0.0)]),
        ("poly", "hull", [(0.0, -0.45), (0.70, -0.45), (0.92, -0.22), (1.0, 0.0), (0.92, 0.22), (0.70, 0.45), (0.0, 0.45)]),
        ("canopy", (0.74, 0.0, 0.11, 0.22)),
        ("engine", (0.0, -0.72, 0.2)), ("engine", (0.0, 0.0, 0.3)), ("engine", (0.0, 0.72, 0.2))],
    4: [("poly", "wing", [(0.05, -0.90), (0.30, -0.85), (0.50, -0.20), (0.50, 0.20), (0.30, 0.85), (0.05, 0.90)]),
        ("poly", "hull", [(0.0, -0.22), (0.50, -0.30), (0.90, -0.12), (1.0, 0.0), (0.90, 0.12), (0.50, 0.30), (0.0, 0.22)]),
        ("canopy", (0.52, 0.0, 0.12, 0.17)),
        ("emitter", (0.97, 0.0, 0.16)),
        ("engine", (0.0, 0.0, 0.24))],
    5: [("poly", "wing", [(0.0, -1.0), (0.20, -1.0), (0.85, -0.12), (0.85, 0.12), (0.20, 1.0), (0.0, 1.0), (0.12, 0.0)]),
        ("poly", "hull", [(0.0, -0.28), (0.50, -0.28), (1.0, 0.0), (0.50, 0.28), (0.0, 0.28)]),
        ("canopy", (0.58, 0.0, 0.13, 0.16)),
        ("engine", (0.0, -0.5, 0.16)), ("engine", (0.0, 0.5, 0.16))],
}


class Layout:
    """Maps a design's unit coordinates into a box, nose at the right (or left when mirrored)."""

    def __init__(self, x0, x1, nose_y, half_height, mirrored=False):
        self.tail = x0 + (x1 - x0) * 0.14  # room for the exhaust flame
        self.nose = x1
        self.x0 = x0
        self.nose_y = nose_y
        self.half = half_height
        self.mirrored = mirrored
        self.left = x0

    def point(self, u, v):
        x = self.tail + u * (self.nose - self.tail)
        if self.mirrored:
            x = self.left + self.nose - x
        return x, self.nose_y + v * self.half

    def size(self, du, dv):
        return du * (self.nose - self.tail), dv * self.half


def ship_number(name):
    """Which of the five ships a sprite name shows (1 when it names none)."""
    words = {"two": 2, "three": 3, "four": 4, "five": 5}
    for word, n in words.items():
        if word in name:
            return n
    digits = [ch for ch in name if ch.isdigit()]
    return int(digits[-1]) if digits and 1 <= int(digits[-1]) <= 5 else 1


def nose_line(sprite):
    return sprite.height / 2


def paint_design(c, layout, number, frame, frames, accent, hull=palette.HULL, glow=True):
    flicker = 0.75 + 0.25 * math.sin(2 * math.pi * frame / max(1, frames))
    for part in DESIGNS[number]:
        kind = part[0]
        if kind == "engine":
            u, v, size = part[1]
            x, y = layout.point(u, v)
            length, radius = layout.size(0.16 * flicker, size)
            radius = max(1.2, abs(radius) * 0.5)
            direction = 1 if layout.mirrored else -1
            tip = x + direction * max(2.0, length)
            c.line(x, y, tip, y, radius * 2, with_alpha(palette.FLAME, 0.85))
            c.line(x, y, x + (tip - x) * 0.5, y, radius, palette.FLAME_CORE)
            if glow:
                c.glow(x + (tip - x) * 0.4, y, radius * 3.5, palette.FLAME, 0.5)
        elif kind == "poly":
            role, points = part[1], part[2]
            pts = [layout.point(u, v) for u, v in points]
            top = min(p[1] for p in pts)
            bottom = max(p[1] for p in pts)
            span = max(1.0, bottom - top)
            if role == "hull":
                base = hull

                def colour(x, y, base=base, top=top, span=span):
                    t = (y - top) / span
                    return shade(base, 1.25 - 0.6 * t)
                outline = shade(palette.HULL_DARK, 0.8)
            else:
                base = mix(accent, palette.HULL_DARK, 0.35)

                def colour(x, y, base=base, top=top, span=span):
                    t = (y - top) / span
                    return shade(base, 1.15 - 0.5 * t)
                outline = shade(accent, 0.45)
            c.polygon(pts, colour, outline=outline, width=1.2)
        elif kind == "canopy":
            u, v, ru, rv = part[1]
            x, y = layout.point(u, v)
            rx, ry = layout.size(ru, rv)
            c.ellipse(x, y, max(1.5, rx), max(1.0, abs(ry)), shade(palette.CANOPY, 0.7), outline=shade(accent, 0.9), width=1.0)
            c.ellipse(x + rx * 0.2, y - abs(ry) * 0.3, max(0.8, rx * 0.4), max(0.6, abs(ry) * 0.3), with_alpha(palette.WHITE, 0.7))
        elif kind == "emitter":
            u, v, size = part[1]
            x, y = layout.point(u, v)
            r = max(1.5, layout.size(0, size)[1])
            c.circle(x, y, r, accent)
            if glow:
                c.glow(x, y, r * 3, accent, 0.8 * flicker)
    # Accent stripe along the hull.
    a = layout.point(0.05, 0.0)
    b = layout.point(0.45, 0.0)
    c.line(a[0], a[1], b[0], b[1], max(1.0, layout.half * 0.12), with_alpha(accent, 0.9))


def ship(c, sprite, frame, rng):
    number = ship_number(sprite.name)
    ny = nose_line(sprite)
    half = max(2.0, min(ny, sprite.height - ny) - 1.5)
    layout = Layout(0.5, sprite.width - 1.0, ny, half)
    paint_design(c, layout, number, frame, sprite.frames, palette.SHIP_ACCENTS[number])


def grace_ship(c, sprite, frame, rng):
    """The ship during its respawn grace: paler, inside a pulsing shield."""
    number = ship_number(sprite.name)
    ny = nose_line(sprite)
    half = max(2.0, min(ny, sprite.height - ny) - 1.5)
    layout = Layout(0.5, sprite.width - 1.0, ny, half)
    pulse = 0.5 + 0.5 * math.cos(2 * math.pi * frame / max(1, sprite.frames))
    paint_design(c, layout, number, frame, sprite.frames, palette.SHIP_ACCENTS[number],
                 hull=mix(palette.HULL, palette.SHIELD, 0.45))
    cx, rx = sprite.width / 2, sprite.width / 2 - 1
    c.ellipse(cx, ny, rx, half + 0.5, with_alpha(palette.SHIELD, 0.10 + 0.12 * pulse),
              outline=with_alpha(palette.SHIELD, 0.55 + 0.4 * pulse), width=1.6)


def ship_choice(c, sprite, frame, rng):
    """A ship-choice slot: a panel with the slot's ship and its number."""
    from . import ui
    number = ship_number(sprite.name)
    accent = palette.SHIP_ACCENTS[number]
    ui.panel(c, 0, 0, sprite.width, sprite.height, accent)
    w, h = sprite.width, sprite.height
    layout = Layout(w * 0.18, w * 0.82, h * 0.42, h * 0.24)
    paint_design(c, layout, number, 0, 1, accent)
    c.text(w / 2, h * 0.82, f"SHIP {number}", 3, palette.UI_LABEL, centred=True, shadow=(0, 0, 0, 0.8))
