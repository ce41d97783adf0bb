"""An RGBA canvas with anti-aliased shapes drawn from signed distances.

Colours are (r, g, b, a) tuples of reals in 0..1. Internally the canvas keeps premultiplied
colour, so painting is a plain "over" blend."""
import math

from . import font


def coverage(distance):
    """Pixel coverage of a shape edge at a signed distance (negative inside)."""
    return min(1.0, max(0.0, 0.5 - distance))


# ---- signed distances, in pixels

def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_ellipse(x, y, cx, cy, rx, ry):
    # Scaled-circle distance: exact on the axes and close enough elsewhere for small sprites.
    k = math.hypot((x - cx) / rx, (y - cy) / ry)
    return (k - 1.0) * min(rx, ry)


def sd_box(x, y, x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def sd_segment(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * dx + py * dy) / length2))
    return math.hypot(px - dx * t, py - dy * t) - r


def sd_polygon(x, y, points):
    best = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * dx / (by - ay):
            inside = not inside
    return -best if inside else best


def mix(a, b, t):
    """Blend of two colours."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(colour, factor):
    """The colour made lighter (factor > 1) or darker (factor < 1), alpha kept."""
    r, g, b, a = colour
    if factor >= 1:
        t = min(1.0, factor - 1)
        return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)
    return (r * factor, g * factor, b * factor, a)


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


class Canvas:
    def __init__(self, width, height, fill=(0.0, 0.0, 0.0, 0.0)):
        self.width = width
        self.height = height
        r, g, b, a = fill
        self.px = [r * a, g * a, b * a, a] * (width * height)

    # ---- painting

    def blend(self, x, y, colour, amount):
        """Paints one pixel with a colour at a coverage amount."""
        if amount <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        r, g, b, a = colour
        a *= amount
        if a <= 0:
            return
        i = (y * self.width + x) * 4
        p = self.px
        keep = 1.0 - a
        p[i] = r * a + p[i] * keep
        p[i + 1] = g * a + p[i + 1] * keep
        p[i + 2] = b * a + p[i + 2] * keep
        p[i + 3] = a + p[i + 3] * keep

    def add(self, x, y, colour, amount):
        """Adds light to one pixel (for glows): colour times amount, clamped."""
        if amount <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        i = (y * self.width + x) * 4
        p = self.px
        a = colour[3] * amount
        p[i] = min(1.0, p[i] + colour[0] * a)
        p[i + 1] = min(1.0, p[i + 1] + colour[1] * a)
        p[i + 2] = min(1.0, p[i + 2] + colour[2] * a)
        p[i + 3] = min(1.0, p[i + 3] + a)

    def shape(self, distance, colour, bounds, outline=None, width=1.5):
        """Fills the shape given by a signed-distance function of (x, y) over the bounds
        (x0, y0, x1, y1); colour may be a function of (x, y). An outline colour draws the edge."""
        x0, y0, x1, y1 = self._clip(bounds)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                d = distance(cx, cy)
                if d > 1.0:
                    continue
                fill = colour(cx, cy) if callable(colour) else colour
                self.blend(x, y, fill, coverage(d))
                if outline is not None:
                    self.blend(x, y, outline, coverage(abs(d + width / 2) - width / 2))

    def glow(self, cx, cy, radius, colour, strength=1.0):
        """Additive soft light falling off from the centre."""
        x0, y0, x1, y1 = self._clip((cx - radius, cy - radius, cx + radius, cy + radius))
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
                if d < 1:
                    self.add(x, y, colour, strength * (1 - d) ** 2)

    def circle(self, cx, cy, r, colour, outline=None, width=1.5):
        self.shape(lambda x, y: sd_circle(x, y, cx, cy, r), colour,
                   (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2), outline, width)

    def ellipse(self, cx, cy, rx, ry, colour, outline=None, width=1.5):
        self.shape(lambda x, y: sd_ellipse(x, y, cx, cy, rx, ry), colour,
                   (cx - rx - 2, cy - ry - 2, cx + rx + 2, cy + ry + 2), outline, width)

    def box(self, x0, y0, x1, y1, colour, radius=0.0, outline=None, width=1.5):
        self.shape(lambda x, y: sd_box(x, y, x0, y0, x1, y1, radius), colour,
                   (x0 - 2, y0 - 2, x1 + 2, y1 + 2), outline, width)

    def frame(self, x0, y0, x1, y1, colour, width=3.0, radius=0.0):
        """The outline of a rounded box, nothing inside."""
        self.shape(lambda x, y: abs(sd_box(x, y, x0, y0, x1, y1, radius) + width / 2) - width / 2,
                   colour, (x0 - 2, y0 - 2, x1 + 2, y1 + 2))

    def line(self, ax, ay, bx, by, width, colour):
        r = width / 2
        self.shape(lambda x, y: sd_segment(x, y, ax, ay, bx, by, r), colour,
                   (min(ax, bx) - r - 2, min(ay, by) - r - 2, max(ax, bx) + r + 2, max(ay, by) + r + 2))

    def polygon(self, points, colour, outline=None, width=1.5):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(lambda x, y: sd_polygon(x, y, points), colour,
                   (min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 2), outline, width)

    def text(self, x, y, text, scale, colour, centred=False, shadow=None):
        """Draws text in the pixel font with its top-left corner (or its centre) at (x, y)."""
        if centred:
            x -= font.text_width(text, scale) / 2
            y -= font.HEIGHT * scale / 2
        if shadow is not None:
            self.text(x + max(1, scale // 2), y + max(1, scale // 2), text, scale, shadow)
        r = scale * 0.45
        for col, row in font.pixels(text):
            px, py = x + col * scale, y + row * scale
            self.box(px, py, px + scale, py + scale, colour, radius=min(r, scale / 3))

    def _clip(self, bounds):
        x0, y0, x1, y1 = bounds
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.width, int(math.ceil(x1)) + 1), min(self.height, int(math.ceil(y1)) + 1))

    # ---- output

    def paste(self, other, ox, oy):
        """Composites another canvas over this one at an offset."""
        for y in range(other.height):
            for x in range(other.width):
                i = (y * other.width + x) * 4
                a = other.px[i + 3]
                if a > 0:
                    p = other.px
                    self.blend(ox + x, oy + y, (p[i] / a, p[i + 1] / a, p[i + 2] / a, a), 1.0)

    def rows(self, alpha=True):
        """The image as PNG rows of straight (not premultiplied) 8-bit colour."""
        out = []
        w = self.width
        for y in range(self.height):
            row = bytearray()
            base = y * w * 4
            for x in range(w):
                i = base + x * 4
                r, g, b, a = self.px[i:i + 4]
                if alpha:
                    if a > 0:
                        row += bytes((_byte(r / a), _byte(g / a), _byte(b / a), _byte(a)))
                    else:
                        row += b"\0\0\0\0"
                else:
                    row += bytes((_byte(r), _byte(g), _byte(b)))
            out.append(bytes(row))
        return out


def _byte(v):
    return max(0, min(255, int(round(v * 255))))
