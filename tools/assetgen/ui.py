"""Buttons, icons and panels of the screens. Labelled buttons are drawn over their labels, so
their pictures are frames that leave the middle clear."""
import math

from . import palette
from .canvas import mix, shade, with_alpha


def panel(c, x0, y0, x1, y1, accent=palette.UI_LINE, fill=palette.UI_FILL):
    """A filled panel with a bright rim and corner marks."""
    radius = min(12.0, (y1 - y0) / 5)
    top = y0

    def gradient(x, y):
        return shade(fill, 1.0 + 0.35 * (1 - (y - top) / max(1, y1 - y0)))
    c.box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, gradient, radius=radius)
    c.frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, accent, width=2.5, radius=radius)
    corners(c, x0 + 4, y0 + 4, x1 - 4, y1 - 4, shade(accent, 1.3))


def corners(c, x0, y0, x1, y1, colour, length=None):
    length = length or min(18.0, (x1 - x0) / 5, (y1 - y0) / 3)
    for (x, y, dx, dy) in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        c.line(x, y, x + dx * length, y, 3.0, colour)
        c.line(x, y, x, y + dy * length, 3.0, colour)


def label_frame(c, x0, y0, x1, y1, accent=palette.UI_LINE):
    """A frame with a faint edge glow and a clear middle, for buttons drawn over their label."""
    radius = min(14.0, (y1 - y0) / 4)
    for i in range(6):
        c.frame(x0 + 1 + i, y0 + 1 + i, x1 - 1 - i, y1 - 1 - i, with_alpha(accent, 0.10 - i * 0.015), width=1.0,
                radius=max(0.0, radius - i))
    c.frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, accent, width=2.5, radius=radius)
    corners(c, x0 + 5, y0 + 5, x1 - 5, y1 - 5, shade(accent, 1.35))


def labelled_button(c, sprite, frame, rng):
    label_frame(c, 0, 0, sprite.width, sprite.height)


def strip(c, sprite, frame, rng):
    """A full-width band: lines at its top and bottom edges that fade out to the sides."""
    w, h = sprite.width, sprite.height
    for x in range(w):
        fade = 1 - abs(x - w / 2) / (w / 2)
        a = min(1.0, fade * 1.6)
        for y in (1, 2, h - 3, h - 2):
            c.blend(x, y, palette.UI_LINE, a)
        for y in range(3, 12):
            c.blend(x, y, palette.UI_LINE, a * 0.05 * (12 - y) / 9)
            c.blend(x, h - 1 - y, palette.UI_LINE, a * 0.05 * (12 - y) / 9)


def pause_choice(c, sprite, frame, rng):
    """A pause-menu button: a frame round the label (left) and an icon panel (right)."""
    w, h = sprite.width, sprite.height
    split = w / 2
    label_frame(c, 0, 0, split - 6, h)
    panel(c, split + 6, 0, w, h)
    cx, cy = split + 6 + (w - split - 6) / 2, h / 2
    if "deneme3" in sprite.name:
        icon_play(c, cx, cy, h * 0.28)
    else:
        icon_menu(c, cx, cy, h * 0.3)


def icon_play(c, cx, cy, r, colour=palette.UI_LABEL):
    c.polygon([(cx - r * 0.7, cy - r), (cx + r, cy), (cx - r * 0.7, cy + r)], colour, outline=shade(colour, 1.4), width=1.5)


def icon_menu(c, cx, cy, r, colour=palette.UI_LABEL):
    for i in (-1, 0, 1):
        c.box(cx - r, cy + i * r * 0.6 - r * 0.14, cx + r, cy + i * r * 0.6 + r * 0.14, colour, radius=r * 0.12)


def icon_restart(c, cx, cy, r, colour=palette.UI_LABEL):
    def ring(x, y):
        d = math.hypot(x - cx, y - cy)
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        band = abs(d - r) - r * 0.13
        return band if 20 < angle < 330 else max(band, 1.5)
    c.shape(ring, colour, (cx - r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 1.3))
    tip_angle = math.radians(20)
    tx, ty = cx + math.cos(tip_angle) * r, cy + math.sin(tip_angle) * r
    c.polygon([(tx - r * 0.35, ty - r * 0.05), (tx + r * 0.35, ty - r * 0.05), (tx, ty + r * 0.4)], colour)


def icon_power(c, cx, cy, r, colour=palette.UI_LABEL):
    def ring(x, y):
        d = math.hypot(x - cx, y - cy)
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        band = abs(d - r) - r * 0.13
        return band if not (240 < angle < 300) else max(band, 1.5)
    c.shape(ring, colour, (cx - r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 1.3))
    c.line(cx, cy - r * 1.1, cx, cy - r * 0.1, r * 0.26, colour)


def icon_back(c, cx, cy, r, colour=palette.UI_LABEL):
    c.polygon([(cx - r, cy), (cx - r * 0.1, cy - r * 0.8), (cx - r * 0.1, cy - r * 0.3), (cx + r, cy - r * 0.3),
               (cx + r, cy + r * 0.3), (cx - r * 0.1, cy + r * 0.3), (cx - r * 0.1, cy + r * 0.8)], colour,
              outline=shade(colour, 1.4), width=1.2)


def icon_speaker(c, cx, cy, r, crossed, colour=palette.UI_LABEL):
    c.polygon([(cx - r, cy - r * 0.35), (cx - r * 0.5, cy - r * 0.35), (cx + r * 0.05, cy - r * 0.85),
               (cx + r * 0.05, cy + r * 0.85), (cx - r * 0.5, cy + r * 0.35), (cx - r, cy + r * 0.35)], colour)
    if crossed:
        c.line(cx + r * 0.35, cy - r * 0.4, cx + r * 1.05, cy + r * 0.4, r * 0.16, (1.0, 0.3, 0.25, 1.0))
        c.line(cx + r * 0.35, cy + r * 0.4, cx + r * 1.05, cy - r * 0.4, r * 0.16, (1.0, 0.3, 0.25, 1.0))
        return
    for k in (0.45, 0.8):
        def arc(x, y, k=k):
            d = math.hypot(x - (cx + r * 0.1), y - cy)
            angle = math.degrees(math.atan2(y - cy, x - (cx + r * 0.1)))
            band = abs(d - r * k) - r * 0.07
            return band if -50 < angle < 50 else max(band, 1.5)
        c.shape(arc, colour, (cx, cy - r, cx + r * 1.2, cy + r))


def menu_picture(c, sprite, frame, rng):
    """The picture button that leads to the ad test panel."""
    w, h = sprite.width, sprite.height
    panel(c, 0, 0, w, h)
    cx, cy = w / 2, h * 0.42
    r = min(w, h) * 0.22
    c.ellipse(cx, cy, r, r * 0.45, with_alpha(palette.UI_LINE, 0.25), outline=palette.UI_LINE, width=2.0)
    c.line(cx, cy, cx + r * 0.9, cy - r * 0.9, 2.5, palette.UI_LINE)
    c.circle(cx + r * 0.9, cy - r * 0.9, 4, palette.UI_LABEL)
    c.text(w / 2, h * 0.78, "AD TEST", 3, palette.UI_LABEL, centred=True)


def icon_button(c, sprite, frame, rng):
    """A picture-only control: a panel with the icon its name stands for."""
    w, h = sprite.width, sprite.height
    name = sprite.name
    panel(c, 0, 0, w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.3
    if "getback" in name:
        icon_back(c, cx, cy, r)
    elif "unmute" in name:
        icon_speaker(c, cx - r * 0.2, cy, r, crossed=True)
    elif "mute" in name:
        icon_speaker(c, cx - r * 0.2, cy, r, crossed=False)


def corner_button(c, sprite, frame, rng):
    """A game-over button whose label stands on its left edge: a clear frame with an icon on the right."""
    w, h = sprite.width, sprite.height
    label_frame(c, 0, 0, w, h)
    cx, cy, r = w * 0.8, h / 2, h * 0.22
    if sprite.name.endswith("27611"):
        icon_power(c, cx, cy, r)
    else:
        icon_restart(c, cx, cy, r)


def pause_control(c, sprite, frame, rng):
    """The pause corner: a pause sign at the top of a faint panel over the whole key."""
    w, h = sprite.width, sprite.height
    c.box(2, 2, w - 2, h - 2, with_alpha(palette.UI_FILL, 0.35), radius=12)
    c.frame(2, 2, w - 2, h - 2, with_alpha(palette.UI_LINE, 0.45), width=1.5, radius=12)
    cx, cy = w / 2, min(h / 2, 52)
    size = min(w, h) * 0.24
    c.circle(cx, cy, size * 1.5, with_alpha(palette.UI_FILL, 0.8), outline=palette.UI_LINE, width=2.5)
    for dx in (-0.45, 0.45):
        c.box(cx + dx * size - size * 0.22, cy - size * 0.7, cx + dx * size + size * 0.22, cy + size * 0.7,
              palette.UI_LABEL, radius=2)


def restart_picture(c, sprite, frame, rng):
    w, h = sprite.width, sprite.height
    panel(c, 0, 0, w, h)
    c.text(w / 2, h / 2, "GET READY", 5, palette.UI_LABEL, centred=True, shadow=(0, 0, 0, 0.8))


def level_tile(c, sprite, frame, rng):
    """A level-select button: a tile with the level's number (the extra set shows infinity)."""
    w, h = sprite.width, sprite.height
    digits = "".join(ch for ch in sprite.name if ch.isdigit())
    panel(c, 0, 0, w, h)
    if digits:
        scale = 5 if len(digits) == 1 else 4
        c.text(w / 2, h / 2, digits, scale, palette.UI_LABEL, centred=True, shadow=(0, 0, 0, 0.8))
        return
    r = w * 0.16
    for sx in (-1, 1):
        def loop(x, y, sx=sx):
            return abs(math.hypot(x - (w / 2 + sx * r), y - h * 0.42) - r) - r * 0.18
        c.shape(loop, palette.UI_LABEL, (0, 0, w, h))
    c.text(w / 2, h * 0.78, "ENDLESS", 2, palette.UI_LABEL, centred=True)


def locked_tile(c, sprite, frame, rng):
    """A locked level: a dim tile with a padlock."""
    w, h = sprite.width, sprite.height
    panel(c, 0, 0, w, h, accent=palette.UI_DIM, fill=(0.04, 0.06, 0.10, 0.7))
    cx, cy, r = w / 2, h * 0.56, min(w, h) * 0.2
    c.box(cx - r, cy - r * 0.4, cx + r, cy + r * 0.9, palette.UI_DIM, radius=3)

    def shackle(x, y):
        d = math.hypot(x - cx, y - (cy - r * 0.4))
        band = abs(d - r * 0.62) - r * 0.13
        return band if y <= cy - r * 0.4 else max(band, abs(x - cx) - r * 0.75 if y > cy else band)
    c.shape(shackle, palette.UI_DIM, (cx - r, cy - r * 1.3, cx + r, cy))


def text_button(c, sprite, frame, rng):
    """An ad test panel button: a panel with its words."""
    w, h = sprite.width, sprite.height
    panel(c, 0, 0, w, h)
    words = {"objLoadInterstitial": ["LOAD", "AD"], "objShowInterstitial": ["SHOW", "AD"],
             "objToggleTest": ["TEST ADS"]}.get(sprite.name.replace("spr_", ""), ["BUTTON"])
    scale = 3 if h < 60 else 4
    line = 8 * scale + 4
    top = h / 2 - line * (len(words) - 1) / 2
    for i, word in enumerate(words):
        c.text(w / 2, top + i * line, word, scale, palette.UI_LABEL, centred=True)


def rewards_base(c, sprite, frame, rng):
    """The special-bullet button: a dim socket for the charge."""
    w, h = sprite.width, sprite.height
    panel(c, 0, 0, w, h, accent=palette.UI_DIM)
    c.text(w / 2, h / 2, "SPECIAL", 2, shade(palette.UI_DIM, 1.6), centred=True)


def rewards_ready(c, sprite, frame, rng):
    """The charge overlay of the special-bullet button: lit while a charge is held."""
    w, h = sprite.width, sprite.height
    c.box(2, 2, w - 2, h - 2, with_alpha(palette.SHIP_ACCENTS[5], 0.22), radius=8)
    c.frame(2, 2, w - 2, h - 2, palette.SHIP_ACCENTS[5], width=2.5, radius=8)
    c.text(w / 2, h / 2, "FIRE", 3, palette.WHITE, centred=True, shadow=(0.4, 0.3, 0, 0.9))


def ring_marker(c, sprite, frame, rng):
    """A warp gate or a switch marker: a glowing ring, its number inside when it has one."""
    w, h = sprite.width, sprite.height
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 2, h / 2 - 2
    spin = frame / max(1, sprite.frames)
    accent = mix(palette.UI_LINE, palette.SHIP_ACCENTS[4], 0.5 if "warp" in sprite.name else 0.0)
    c.ellipse(cx, cy, rx, ry, with_alpha(accent, 0.15), outline=accent, width=2.5)
    for i in range(6):
        a = 2 * math.pi * (i / 6 + spin)
        c.circle(cx + math.cos(a) * rx * 0.8, cy + math.sin(a) * ry * 0.8, max(1.0, min(rx, ry) * 0.08), palette.WHITE)
    digits = "".join(ch for ch in sprite.name if ch.isdigit())
    if digits and min(w, h) >= 20:
        c.text(cx, cy, digits[-1], max(1, int(min(w, h) / 16)), palette.UI_LABEL, centred=True)


def emblem(c, sprite, frame, rng):
    """Anything else: a glowing badge with the kind's initial, so every sprite has a look."""
    w, h = sprite.width, sprite.height
    name = sprite.name.replace("spr_", "")
    hue = palette.ENEMY_HULLS[sum(map(ord, name)) % len(palette.ENEMY_HULLS)]
    c.box(1, 1, w - 1, h - 1, with_alpha(shade(hue, 1.2), 0.85), radius=min(w, h) / 4,
          outline=shade(hue, 1.6), width=1.5)
    letter = next((ch for ch in name if ch.isalpha()), "?")
    scale = max(1, int(min(w, h) / 12))
    c.text(w / 2, h / 2, letter, scale, palette.WHITE, centred=True)
