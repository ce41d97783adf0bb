"""Reads the asset manifest (assets/manifest/*.txt, format in docs/asset-manifest.md)."""
import os
from dataclasses import dataclass


@dataclass
class Sprite:
    name: str
    file: str  # relative to the asset folder; empty when the sprite draws nothing
    frames: int
    width: int
    height: int
    origin_x: float
    origin_y: float
    where: str  # "file:line", for messages


@dataclass
class Sound:
    name: str
    file: str
    where: str


def read(manifest_folder):
    """Every sprite and sound of the manifest, in file and line order."""
    sprites, sounds = [], []
    for entry in sorted(os.listdir(manifest_folder)):
        if not entry.endswith(".txt"):
            continue
        path = os.path.join(manifest_folder, entry)
        with open(path, encoding="utf-8") as text:
            for number, raw in enumerate(text, 1):
                words = raw.split("#", 1)[0].split()
                if len(words) < 2:
                    continue
                kind, name = words[0], words[1]
                options = dict(w.split("=", 1) for w in words[2:] if "=" in w)
                where = f"{path}:{number}"
                if kind == "sprite":
                    file = options.get("file", f"sprites/{name}.png")
                    width, height = (int(float(v)) for v in options["size"].split("x"))
                    ox, oy = (float(v) for v in options.get("origin", "0,0").split(","))
                    sprites.append(Sprite(name, "" if file == "-" else file, int(options.get("frames", 1)),
                                          width, height, ox, oy, where))
                elif kind == "sound":
                    sounds.append(Sound(name, options.get("file", f"sounds/{name}.wav"), where))
    return sprites, sounds
