"""The game's sound effects: short shots and explosions."""
import math

from . import synth
from .wav import RATE


def zap(length, f0, f1, kind, noise, rng, vibrato=0.0):
    """A falling tone with a little noise: a shot."""
    out = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        freq = f1 + (f0 - f1) * math.exp(-t * 5 / length)
        freq *= 1 + vibrato * math.sin(2 * math.pi * 30 * t)
        phase += freq / RATE
        env = math.exp(-t * 4 / length) * min(1.0, i / 40)
        out.append((synth.osc(kind, phase) * (1 - noise) + rng.uniform(-1, 1) * noise) * env)
    return synth.lowpass(out, 6000)


def explosion(length, rng, bright, thump):
    body = synth.noise_burst(length, rng, bright, 150, 3.2 / length)
    for i in range(min(len(body), int(0.3 * RATE))):
        t = i / RATE
        body[i] += math.sin(2 * math.pi * (40 + 60 * math.exp(-t * 12)) * t) * math.exp(-t * 9) * thump
    return body


def boss_explosion(rng):
    total = [0.0] * int(1.8 * RATE)
    for k, at in enumerate((0.0, 0.35, 0.7)):
        burst = explosion(1.1, rng, 3500 - 800 * k, 0.8)
        offset = int(at * RATE)
        for i, s in enumerate(burst):
            if offset + i < len(total):
                total[offset + i] += s * (1.0 - 0.2 * k)
    return total


# name: (function making the samples, peak level). Peaks keep the frequent shots quieter.
EFFECTS = {
    "snd_spaceship_bullet": (lambda rng: zap(0.09, 1500, 520, "square", 0.08, rng), 0.42),
    "snd_enemy_bullet": (lambda rng: zap(0.08, 760, 260, "pulse", 0.1, rng), 0.30),
    "snd_boss_bullet": (lambda rng: zap(0.16, 420, 140, "saw", 0.15, rng, vibrato=0.08), 0.50),
    "snd_spaceship_explode": (lambda rng: explosion(0.95, rng, 4200, 1.0), 0.92),
    "snd_enemy_explode": (lambda rng: explosion(0.42, rng, 5000, 0.6), 0.62),
    "snd_boss_explode": (boss_explosion, 0.95),
}
