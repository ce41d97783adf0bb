"""Stars and the seven full-room backgrounds: deep space with a nebula and distant stars."""
import math
import random

from .canvas import with_alpha

STAR_TINTS = [(1.0, 1.0, 1.0, 1.0), (0.75, 0.85, 1.0, 1.0), (1.0, 0.92, 0.75, 1.0), (0.7, 0.8, 1.0, 1.0)]


def star(c, sprite, frame, rng):
    """A point of light; over several frames it twinkles."""
    w, h = sprite.width, sprite.height
    number = next((int(ch) for ch in sprite.name if ch.isdigit()), 1)
    tint = STAR_TINTS[(number - 1) % len(STAR_TINTS)]
    level = 0.55 + 0.45 * math.cos(2 * math.pi * frame / max(1, sprite.frames)) if sprite.frames > 1 else 0.8
    if w <= 3:
        for y in range(h):
            for x in range(w):
                edge = (x in (0, w - 1)) + (y in (0, h - 1))
                c.blend(x, y, with_alpha(tint, level * (1.0 if w < 3 or edge == 0 else 0.35 if edge == 2 else 0.6)), 1.0)
        return
    c.glow(w / 2, h / 2, w / 2 + 0.5, tint, 1.6 * level)
    if w >= 6:
        c.line(w / 2, 0.5, w / 2, h - 0.5, 0.8, with_alpha(tint, 0.5 * level))
        c.line(0.5, h / 2, w - 0.5, h / 2, 0.8, with_alpha(tint, 0.5 * level))


# Nebula colour pairs for the seven backgrounds.
NEBULAE = [
    ((0.10, 0.20, 0.55), (0.45, 0.10, 0.45)),
    ((0.05, 0.35, 0.40), (0.10, 0.15, 0.45)),
    ((0.45, 0.12, 0.20), (0.20, 0.08, 0.40)),
    ((0.12, 0.30, 0.18), (0.05, 0.18, 0.40)),
    ((0.40, 0.22, 0.08), (0.30, 0.06, 0.22)),
    ((0.20, 0.10, 0.50), (0.05, 0.30, 0.45)),
    ((0.08, 0.12, 0.30), (0.35, 0.30, 0.50)),
]


class ValueNoise:
    """Smooth 2D noise on a lattice, wrapped so it tiles over the given period."""

    def __init__(self, seed, period):
        r = random.Random(seed)
        self.period = period
        self.grid = [[r.random() for _ in range(period)] for _ in range(period)]

    def at(self, x, y):
        p = self.period
        xi, yi = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - xi, y - yi
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        a = g[yi % p][xi % p]
        b = g[yi % p][(xi + 1) % p]
        c = g[(yi + 1) % p][xi % p]
        d = g[(yi + 1) % p][(xi + 1) % p]
        return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def background_rows(width, height, index):
    """The RGB rows of background number index (1 to 7)."""
    near, far = NEBULAE[(index - 1) % len(NEBULAE)]
    noise = ValueNoise(1000 + index, 64)
    # The nebula varies slowly, so it is computed on a coarse grid and interpolated.
    step = 8
    gw, gh = width // step + 2, height // step + 2
    density = [[0.0] * gw for _ in range(gh)]
    hue = [[0.0] * gw for _ in range(gh)]
    for gy in range(gh):
        for gx in range(gw):
            x, y = gx * step / 160.0, gy * step / 160.0
            v = sum(noise.at(x * f + 7 * i, y * f + 3 * i) / f for i, f in enumerate((1, 2, 4, 8)))
            v = max(0.0, v / 1.875 - 0.42) * 1.9
            density[gy][gx] = v * v
            hue[gy][gx] = noise.at(x * 0.7 + 31, y * 0.7 + 17)
    rng = random.Random(2000 + index)
    stars = {}
    for _ in range(900):
        x, y = rng.randrange(width), rng.randrange(height)
        stars[(x, y)] = rng.random() ** 3 * 0.8 + 0.15
    rows = []
    for y in range(height):
        gy, fy = divmod(y, step)
        fy /= step
        row = bytearray()
        vertical = 0.5 + 0.5 * y / height
        for x in range(width):
            gx, fx = divmod(x, step)
            fx /= step
            d = _lerp2(density, gx, gy, fx, fy)
            t = _lerp2(hue, gx, gy, fx, fy)
            base = 0.012 + 0.02 * vertical
            r = base * 0.6 + d * (near[0] + (far[0] - near[0]) * t)
            g = base * 0.7 + d * (near[1] + (far[1] - near[1]) * t)
            b = base * 1.6 + d * (near[2] + (far[2] - near[2]) * t)
            s = stars.get((x, y))
            if s is not None:
                r, g, b = r + s, g + s, b + s * 1.05
            row += bytes((_byte(r), _byte(g), _byte(b)))
        rows.append(bytes(row))
    return rows


def _lerp2(grid, gx, gy, fx, fy):
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = grid[gy][gx]
    b = grid[gy][gx + 1]
    c = grid[gy + 1][gx]
    d = grid[gy + 1][gx + 1]
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def _byte(v):
    return max(0, min(255, int(v * 255 + 0.5)))


def background_index(name):
    digits = "".join(ch for ch in name if ch.isdigit())
    return int(digits) if digits else 1

