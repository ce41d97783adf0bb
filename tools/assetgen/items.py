"""Pickups: glowing capsules that drift toward the ship's side of the screen."""
import math

from . import palette
from .canvas import shade, with_alpha

PICKUP_COLOURS = [palette.SHIP_ACCENTS[2], palette.SHIP_ACCENTS[1], palette.SHIP_ACCENTS[5], palette.SHIP_ACCENTS[4]]


def pickup(c, sprite, frame, rng):
    w, h = sprite.width, sprite.height
    name = sprite.name
    colour = PICKUP_COLOURS[sum(map(ord, name)) % len(PICKUP_COLOURS)]
    pulse = 0.6 + 0.4 * math.cos(2 * math.pi * frame / max(1, sprite.frames))
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1.5
    c.glow(cx, cy, r * 1.3, colour, 0.5 * pulse)
    c.box(cx - r, cy - r * 0.75, cx + r, cy + r * 0.75, with_alpha(shade(colour, 0.35), 0.9), radius=r * 0.7,
          outline=colour, width=2.0)
    letter = "W" if "310" in name else "+"
    c.text(cx, cy, letter, max(1, int(r / 5)), palette.WHITE, centred=True)
