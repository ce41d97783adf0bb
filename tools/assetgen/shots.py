"""Shots: glowing bolts, longer than tall, pointing right (the engine turns them)."""
import math

from . import palette
from .canvas import with_alpha


def bolt(c, sprite, frame, colour):
    w, h = sprite.width, sprite.height
    pulse = 0.85 + 0.15 * math.cos(2 * math.pi * frame / max(1, sprite.frames))
    cy = h / 2
    r = max(1.0, h / 2 - 1)
    if w > h * 1.3:
        c.line(r + 0.5, cy, w - r - 0.5, cy, r * 2, with_alpha(colour, 0.55 * pulse))
        c.line(r + 1.0, cy, w - r - 0.5, cy, max(1.0, r), with_alpha(palette.WHITE, 0.95))
        c.glow(w * 0.7, cy, max(w, h) * 0.5, colour, 0.35 * pulse)
    else:
        c.circle(w / 2, cy, r, with_alpha(colour, 0.6 * pulse))
        c.circle(w / 2, cy, max(0.8, r * 0.55), palette.WHITE)
        c.glow(w / 2, cy, r * 1.4, colour, 0.5 * pulse)


def player_shot(c, sprite, frame, rng):
    bolt(c, sprite, frame, palette.PLAYER_SHOT)


def enemy_shot(c, sprite, frame, rng):
    bolt(c, sprite, frame, palette.ENEMY_SHOT)


def boss_shot(c, sprite, frame, rng):
    bolt(c, sprite, frame, palette.BOSS_SHOT)


def special_shot(c, sprite, frame, rng):
    """The special bullet: a bright star-shaped charge, with a golden trail when it is long."""
    w, h = sprite.width, sprite.height
    if w > h * 1.5:
        c.line(h / 2, h / 2, w - h, h / 2, max(2.0, h * 0.5), with_alpha(palette.SHIP_ACCENTS[5], 0.7))
        c.line(h / 2, h / 2, w - h, h / 2, max(1.0, h * 0.2), palette.WHITE)
    cx, cy = (w - h / 2, h / 2) if w > h * 1.5 else (w / 2, h / 2)
    r = min(w, h) / 2 - 1
    points = []
    for i in range(16):
        angle = math.pi * 2 * i / 16 + frame * 0.3
        radius = r if i % 2 == 0 else r * 0.45
        points.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    c.glow(cx, cy, r * 1.2, palette.SHIP_ACCENTS[5], 0.8)
    c.polygon(points, palette.SHIP_ACCENTS[5], outline=palette.WHITE, width=1.0)
    c.circle(cx, cy, r * 0.3, palette.WHITE)
