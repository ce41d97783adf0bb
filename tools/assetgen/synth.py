"""Small synthesiser pieces: oscillators, envelopes, drums and a one-pole filter.
Buffers are lists of reals; notes that run past the end wrap round to the start, so a track
written into a buffer of its exact length loops without a seam."""
import math

from .wav import RATE

TWO_PI = 2 * math.pi


def osc(kind, phase):
    """One sample of a waveform at a phase counted in cycles."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TWO_PI * p)
    if kind == "saw":
        return 2 * p - 1
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if p < 0.25 else -1.0
    return 4 * abs(p - 0.5) - 1  # triangle


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def note(buf, start, length, freq, kind="saw", volume=0.2, attack=0.005, release=0.08, detune=0.0, vibrato=0.0):
    """Adds a note (times in seconds) to the buffer, wrapping at its end."""
    n = len(buf)
    s0 = int(start * RATE)
    total = int((length + release) * RATE)
    on = length * RATE
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    step = freq / RATE
    for i in range(total):
        if i < a:
            env = i / a
        elif i < on:
            env = 1.0
        else:
            env = max(0.0, 1.0 - (i - on) / r)
        t = i / RATE
        wobble = 1.0 + vibrato * math.sin(TWO_PI * 5.5 * t)
        v = osc(kind, i * step * wobble)
        if detune:
            v = 0.5 * (v + osc(kind, i * step * (1 + detune)))
        buf[(s0 + i) % n] += v * env * volume


def pluck(buf, start, freq, volume=0.2, decay=0.25, kind="square"):
    """A short note that dies away exponentially."""
    n = len(buf)
    s0 = int(start * RATE)
    total = int(decay * 4 * RATE)
    step = freq / RATE
    for i in range(total):
        env = math.exp(-i / (decay * RATE))
        buf[(s0 + i) % n] += osc(kind, i * step) * env * volume


def kick(buf, start, volume=0.6):
    n = len(buf)
    s0 = int(start * RATE)
    phase = 0.0
    for i in range(int(0.22 * RATE)):
        t = i / RATE
        freq = 45 + 110 * math.exp(-t * 30)
        phase += freq / RATE
        buf[(s0 + i) % n] += math.sin(TWO_PI * phase) * math.exp(-t * 14) * volume


def snare(buf, start, rng, volume=0.3):
    n = len(buf)
    s0 = int(start * RATE)
    for i in range(int(0.16 * RATE)):
        t = i / RATE
        noise = rng.uniform(-1, 1)
        tone = math.sin(TWO_PI * 190 * t)
        buf[(s0 + i) % n] += (noise * 0.8 + tone * 0.4) * math.exp(-t * 22) * volume


def hat(buf, start, rng, volume=0.08, length=0.04):
    n = len(buf)
    s0 = int(start * RATE)
    prev = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        noise = rng.uniform(-1, 1)
        buf[(s0 + i) % n] += (noise - prev) * math.exp(-t * 70) * volume
        prev = noise


def lowpass(samples, cutoff, wrap=False):
    """One-pole low-pass filter; with wrap, the filter state is warmed up over the end first so a
    loop stays seamless."""
    k = 1 - math.exp(-TWO_PI * cutoff / RATE)
    y = 0.0
    if wrap:
        for s in samples[-2000:]:
            y += k * (s - y)
    out = []
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def noise_burst(length, rng, start_cutoff, end_cutoff, decay):
    """Filtered noise whose cutoff slides down: the body of an explosion."""
    out = []
    y = 0.0
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        cutoff = end_cutoff + (start_cutoff - end_cutoff) * math.exp(-t * 6)
        k = 1 - math.exp(-TWO_PI * cutoff / RATE)
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-t * decay))
    return out

