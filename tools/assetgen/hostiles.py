"""Enemies (facing left), turrets, asteroids, boss bodies and guns, the hazard mine."""
import math

from . import palette
from .canvas import mix, shade, with_alpha
from .ships import Layout


def family_hull(name):
    """A hull colour per enemy family, stable for a name."""
    family = name.rstrip("0123456789_").replace("spr_", "")
    return palette.ENEMY_HULLS[sum(map(ord, family)) % len(palette.ENEMY_HULLS)]


def _gradient(base, top, span, light=1.25, fall=0.6):
    return lambda x, y: shade(base, light - fall * (y - top) / span)


def raider(c, sprite, frame, rng):
    """A winged attack craft with a glowing eye, nose to the left."""
    w, h = sprite.width, sprite.height
    hull = family_hull(sprite.name)
    layout = Layout(0.5, w - 1.0, h / 2, h / 2 - 1.5, mirrored=True)
    blink = 0.6 + 0.4 * math.sin(2 * math.pi * frame / max(1, sprite.frames))
    wing = [layout.point(u, v) for u, v in [(0.1, -1.0), (0.45, -0.8), (0.75, -0.2), (0.75, 0.2), (0.45, 0.8), (0.1, 1.0), (0.3, 0.0)]]
    body = [layout.point(u, v) for u, v in [(0.0, -0.35), (0.55, -0.45), (1.0, 0.0), (0.55, 0.45), (0.0, 0.35)]]
    c.polygon(wing, _gradient(shade(hull, 0.7), 0, h), outline=shade(hull, 0.35), width=1.2)
    c.polygon(body, _gradient(hull, h * 0.2, h * 0.6), outline=shade(hull, 0.4), width=1.2)
    ex, ey = layout.point(0.7, 0.0)
    r = max(1.5, h * 0.12)
    c.circle(ex, ey, r, mix(palette.ENEMY_GLOW, palette.WHITE, 0.2 * blink))
    c.glow(ex, ey, r * 3, palette.ENEMY_GLOW, 0.6 * blink)
    tx, ty = layout.point(0.0, 0.0)
    c.glow(tx + 2, ty, max(2.0, h * 0.2), palette.FLAME, 0.5 + 0.3 * blink)


def saucer(c, sprite, frame, rng):
    """A saucer with a dome and a ring of lights that run round it."""
    w, h = sprite.width, sprite.height
    hull = family_hull(sprite.name)
    cx, cy = w / 2, h * 0.58
    c.ellipse(cx, cy, w / 2 - 1.5, h * 0.26, _gradient(hull, cy - h * 0.26, h * 0.52), outline=shade(hull, 0.4))
    c.ellipse(cx, cy - h * 0.18, w * 0.22, h * 0.26, with_alpha(mix(palette.CANOPY, hull, 0.4), 0.9),
              outline=shade(hull, 0.5), width=1.0)
    lights = 5
    for i in range(lights):
        x = cx - w * 0.36 + i * w * 0.72 / (lights - 1)
        lit = (i + frame) % 3 == 0
        c.circle(x, cy + h * 0.04, max(1.0, h * 0.05), palette.ENEMY_GLOW if lit else shade(palette.ENEMY_GLOW, 0.45))
        if lit:
            c.glow(x, cy + h * 0.04, max(2.0, h * 0.14), palette.ENEMY_GLOW, 0.5)


def turret(c, sprite, frame, rng):
    """A gun emplacement: an armoured base with its barrel to the left."""
    w, h = sprite.width, sprite.height
    hull = family_hull(sprite.name)
    c.box(w * 0.30, h * 0.35, w - 1.5, h - 1.5, _gradient(hull, h * 0.35, h * 0.65), radius=h * 0.12,
          outline=shade(hull, 0.4))
    c.circle(w * 0.62, h * 0.42, h * 0.26, _gradient(shade(hull, 1.1), h * 0.16, h * 0.5), outline=shade(hull, 0.4))
    recoil = 2.0 * (frame % 2)
    c.line(1.5 + recoil, h * 0.42, w * 0.55, h * 0.42, max(2.0, h * 0.16), shade(palette.HULL_DARK, 1.3))
    c.glow(3 + recoil, h * 0.42, max(2.0, h * 0.15), palette.ENEMY_GLOW, 0.7)


def charger(c, sprite, frame, rng):
    """A ram: a heavy arrowhead with a hot core."""
    w, h = sprite.width, sprite.height
    hull = family_hull(sprite.name)
    layout = Layout(0.5, w - 1.0, h / 2, h / 2 - 1.5, mirrored=True)
    body = [layout.point(u, v) for u, v in [(0.0, -1.0), (0.35, -0.7), (1.0, 0.0), (0.35, 0.7), (0.0, 1.0), (0.2, 0.0)]]
    c.polygon(body, _gradient(hull, 0, h), outline=shade(hull, 0.35), width=1.5)
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * frame / max(1, sprite.frames))
    cx, cy = layout.point(0.45, 0.0)
    c.circle(cx, cy, h * 0.12, mix(palette.FLAME, palette.WHITE, pulse * 0.5))
    c.glow(cx, cy, h * 0.35, palette.FLAME, 0.5 + 0.4 * pulse)


def flier(c, sprite, frame, rng):
    """A diagonal flier: a spinning diamond."""
    w, h = sprite.width, sprite.height
    hull = family_hull(sprite.name)
    cx, cy = w / 2, h / 2
    squeeze = 0.35 + 0.65 * abs(math.cos(math.pi * frame / max(1, sprite.frames)))
    pts = [(cx, 1.5), (cx + (w / 2 - 1.5) * squeeze, cy), (cx, h - 1.5), (cx - (w / 2 - 1.5) * squeeze, cy)]
    c.polygon(pts, _gradient(hull, 0, h), outline=shade(hull, 0.35), width=1.2)
    c.circle(cx, cy, min(w, h) * 0.12, palette.ENEMY_GLOW)
    c.glow(cx, cy, min(w, h) * 0.35, palette.ENEMY_GLOW, 0.6)


def chaser(c, sprite, frame, rng):
    """The homing chaser: an orb with fins that turn."""
    w, h = sprite.width, sprite.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1.5
    hull = family_hull(sprite.name)
    for i in range(6):
        a = math.pi * 2 * i / 6 + frame * math.pi / 6
        tip = (cx + math.cos(a) * r, cy + math.sin(a) * r)
        side1 = (cx + math.cos(a + 0.4) * r * 0.55, cy + math.sin(a + 0.4) * r * 0.55)
        side2 = (cx + math.cos(a - 0.4) * r * 0.55, cy + math.sin(a - 0.4) * r * 0.55)
        c.polygon([tip, side1, side2], shade(hull, 0.8), outline=shade(hull, 0.4), width=1.0)
    c.circle(cx, cy, r * 0.6, _gradient(hull, cy - r, 2 * r), outline=shade(hull, 0.4))
    c.circle(cx - r * 0.15, cy, r * 0.22, palette.ENEMY_GLOW)
    c.glow(cx - r * 0.15, cy, r * 0.6, palette.ENEMY_GLOW, 0.6)


def rock(c, sprite, frame, rng):
    """An asteroid: a lumpy outline, lit from the top left, with craters; frames turn it."""
    w, h = sprite.width, sprite.height
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 1.5, h / 2 - 1.5
    bumps = [rng.uniform(0.78, 1.0) for _ in range(13)]
    turn = 2 * math.pi * frame / max(1, sprite.frames)
    pts = []
    for i, k in enumerate(bumps):
        a = 2 * math.pi * i / len(bumps) + turn
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    tint = mix(palette.ROCK, (0.55, 0.40, 0.30, 1.0), rng.random() * 0.6)

    def lit(x, y):
        t = ((x - cx) / rx + (y - cy) / ry) * 0.5
        return shade(tint, 1.15 - 0.55 * (t + 0.5))
    c.polygon(pts, lit, outline=shade(tint, 0.4), width=1.3)
    for _ in range(4):
        a = rng.uniform(0, 2 * math.pi) + turn
        d = rng.uniform(0.1, 0.5)
        r = rng.uniform(0.10, 0.2) * min(rx, ry)
        x, y = cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d
        c.circle(x, y, r, shade(tint, 0.62), outline=shade(tint, 1.2), width=0.8)


def boss_body(c, sprite, frame, rng):
    """A boss: a tall armoured hull facing left with a pulsing core and lit panels."""
    w, h = sprite.width, sprite.height
    number = next((int(ch) for ch in sprite.name if ch.isdigit()), 1)
    hull = palette.ENEMY_HULLS[(number - 1) % len(palette.ENEMY_HULLS)]
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * frame / max(1, sprite.frames))
    outer = [(w * 0.25, 1.5), (w - 1.5, h * 0.12), (w - 1.5, h * 0.88), (w * 0.25, h - 1.5), (1.5, h * 0.7), (w * 0.12, h / 2), (1.5, h * 0.3)]
    c.polygon(outer, _gradient(shade(hull, 0.8), 0, h, 1.2, 0.7), outline=shade(hull, 0.35), width=2.0)
    inner = [(w * 0.32, h * 0.1), (w * 0.88, h * 0.18), (w * 0.88, h * 0.82), (w * 0.32, h * 0.9), (w * 0.2, h / 2)]
    c.polygon(inner, _gradient(hull, h * 0.1, h * 0.8), outline=shade(hull, 0.5), width=1.5)
    for i in range(5):
        y = h * (0.2 + 0.15 * i)
        c.line(w * 0.55, y, w * 0.82, y, 2.0, with_alpha(shade(hull, 0.5), 0.9))
        lit = (i + frame) % 4 == 0
        c.circle(w * 0.86, y, 2.5, palette.ENEMY_GLOW if lit else shade(palette.ENEMY_GLOW, 0.4))
    cx, cy = w * 0.42, h / 2
    r = min(w, h) * 0.16
    c.circle(cx, cy, r, mix(shade(palette.BOSS_SHOT, 0.6), palette.WHITE, 0.3 * pulse), outline=shade(hull, 0.3), width=2.0)
    c.glow(cx, cy, r * 2.2, palette.BOSS_SHOT, 0.5 + 0.4 * pulse)
    c.text(w * 0.72, h * 0.9 - 12, str(number), 2, with_alpha(palette.UI_LABEL, 0.8), centred=True)


def boss_gun(c, sprite, frame, rng):
    """A boss gun: an armoured block with a long barrel to the left, flashing as it fires."""
    w, h = sprite.width, sprite.height
    number = next((int(ch) for ch in sprite.name if ch.isdigit()), 1)
    hull = palette.ENEMY_HULLS[(number - 1) % len(palette.ENEMY_HULLS)]
    c.box(w * 0.38, 1.5, w - 1.5, h - 1.5, _gradient(shade(hull, 0.9), 0, h), radius=h * 0.18, outline=shade(hull, 0.35), width=1.6)
    c.line(1.5, h / 2, w * 0.5, h / 2, max(3.0, h * 0.2), shade(palette.HULL_DARK, 1.2))
    c.line(1.5, h / 2, w * 0.5, h / 2, max(1.0, h * 0.06), shade(palette.HULL_DARK, 0.6))
    c.circle(w * 0.7, h / 2, h * 0.18, palette.BOSS_SHOT if frame % 2 else shade(palette.BOSS_SHOT, 0.5))
    if frame % 2:
        c.glow(3, h / 2, h * 0.4, palette.BOSS_SHOT, 0.8)


def mine(c, sprite, frame, rng):
    """The hazard: a spiked mine whose light beats."""
    w, h = sprite.width, sprite.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1.5
    pulse = 0.5 + 0.5 * math.cos(2 * math.pi * frame / max(1, sprite.frames))
    spikes = []
    for i in range(24):
        a = math.pi * 2 * i / 24
        k = r if i % 2 == 0 else r * 0.7
        spikes.append((cx + math.cos(a) * k, cy + math.sin(a) * k))
    c.polygon(spikes, (0.45, 0.45, 0.5, 1.0), outline=(0.2, 0.2, 0.25, 1.0), width=1.2)
    c.circle(cx, cy, r * 0.62, _gradient((0.35, 0.33, 0.38, 1.0), cy - r, 2 * r), outline=(0.15, 0.15, 0.2, 1.0))
    c.circle(cx, cy, r * 0.22, mix(shade(palette.ENEMY_GLOW, 0.5), palette.ENEMY_GLOW, pulse))
    c.glow(cx, cy, r * 0.9, palette.ENEMY_GLOW, 0.3 + 0.6 * pulse)


def explosion(c, sprite, frame, rng):
    """A burst of fire, growing over the frames."""
    w, h = sprite.width, sprite.height
    t = (frame + 1) / max(1, sprite.frames)
    cx, cy = w / 2, h / 2
    r = (min(w, h) / 2 - 1) * (0.4 + 0.6 * t)
    c.glow(cx, cy, r * 1.2, palette.FLAME, 1.0 - 0.5 * t)
    for _ in range(7):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.1, 0.6) * r
        c.circle(cx + math.cos(a) * d, cy + math.sin(a) * d, r * rng.uniform(0.2, 0.35),
                 with_alpha(mix(palette.FLAME_CORE, palette.FLAME, t), 0.8 - 0.5 * t))
