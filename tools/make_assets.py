#!/usr/bin/env python3
"""Makes every picture and sound that the asset manifest names (assets/manifest/*.txt).

Each sprite gets a PNG of its frames side by side, painted in a style chosen from its name and
fitted to its size and origin; each sound named in the manifest gets a WAV. Fonts come from a
system package and are not made here. The output is the same on every run.

    python3 tools/make_assets.py                 # everything
    python3 tools/make_assets.py --missing       # only files that do not exist yet
    python3 tools/make_assets.py --only 'ship'   # names matching a regular expression
"""
import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import backdrop, effects, manifest, music, png, styles, wav  # noqa: E402
from assetgen.canvas import Canvas  # noqa: E402


def make_sprite(sprite, path):
    if styles.is_background(sprite.name):
        index = backdrop.background_index(sprite.name)
        png.write(path, sprite.width, sprite.height, backdrop.background_rows(sprite.width, sprite.height, index),
                  alpha=False)
        return
    painter = styles.painter_for(sprite.name)
    if sprite.frames == 1:
        strip = Canvas(sprite.width, sprite.height)
        painter(strip, sprite, 0, random.Random(sprite.name))
    else:
        strip = Canvas(sprite.width * sprite.frames, sprite.height)
        for frame in range(sprite.frames):
            one = Canvas(sprite.width, sprite.height)
            painter(one, sprite, frame, random.Random(sprite.name))
            strip.paste(one, frame * sprite.width, 0)
    png.write(path, strip.width, strip.height, strip.rows())


def make_sound(sound, path):
    if sound.name in effects.EFFECTS:
        make, peak = effects.EFFECTS[sound.name]
        wav.write(path, make(random.Random(sound.name)), peak)
    elif sound.name in music.TRACKS:
        wav.write(path, music.render(sound.name), 0.8)
    else:
        raise SystemExit(f"{sound.where}: no generator for sound '{sound.name}' (add one to tools/assetgen)")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", default=os.path.join(root, "assets"), help="the asset folder")
    parser.add_argument("--only", help="make only the assets whose names match this regular expression")
    parser.add_argument("--missing", action="store_true", help="make only files that do not exist yet")
    args = parser.parse_args()

    sprites, sounds = manifest.read(os.path.join(args.assets, "manifest"))
    jobs = [(s, make_sprite) for s in sprites if s.file] + [(s, make_sound) for s in sounds]
    made = 0
    for asset, make in jobs:
        if os.path.isabs(asset.file):
            continue
        path = os.path.join(args.assets, asset.file)
        if args.only and not re.search(args.only, asset.name):
            continue
        if args.missing and os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        make(asset, path)
        made += 1
        print(f"made {os.path.relpath(path, args.assets)}")
    print(f"{made} files made")


if __name__ == "__main__":
    main()
