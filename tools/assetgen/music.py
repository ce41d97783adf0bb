"""Six looping theme tracks, one per context, written from short chord charts."""
import random

from . import synth
from .wav import RATE

# Chord roots as MIDI numbers with a quality; each chord lasts one bar of four beats.
MINOR = (0, 3, 7)
MAJOR = (0, 4, 7)

TRACKS = {
    # name: tempo, chords, bars, drum pattern (16 steps: k kick, s snare, h hat), lead density
    "snd_menu": dict(bpm=96, chords=[(57, MINOR), (53, MAJOR), (48, MAJOR), (55, MAJOR)], bars=8,
                     drums="k.......k.......", hats=False, arp="up", lead=0.25, pad=0.10, bass="whole"),
    "snd_lvlselect": dict(bpm=112, chords=[(48, MAJOR), (55, MAJOR), (57, MINOR), (53, MAJOR)], bars=8,
                          drums="k...s...k.k.s...", hats=True, arp="updown", lead=0.35, pad=0.08, bass="half"),
    "snd_game": dict(bpm=132, chords=[(52, MINOR), (48, MAJOR), (50, MAJOR), (47, MAJOR)], bars=8,
                     drums="k...s...k.k.s..k", hats=True, arp="up16", lead=0.55, pad=0.06, bass="eighth"),
    "snd_boss": dict(bpm=144, chords=[(50, MINOR), (46, MAJOR), (43, MINOR), (45, MAJOR)], bars=8,
                     drums="k.k.s..kk.k.s.s.", hats=True, arp="down16", lead=0.6, pad=0.07, bass="eighth"),
    "snd_endless": dict(bpm=124, chords=[(53, MINOR), (49, MAJOR), (56, MAJOR), (51, MAJOR)], bars=8,
                        drums="k...k...k...k...", hats=True, arp="up16", lead=0.4, pad=0.08, bass="offbeat"),
    "snd_olum": dict(bpm=72, chords=[(57, MINOR), (50, MINOR), (52, MAJOR), (57, MINOR)], bars=4,
                     drums="", hats=False, arp="slow", lead=0.2, pad=0.12, bass="whole"),
}


def render(name):
    track = TRACKS[name]
    rng = random.Random(name)
    beat = 60.0 / track["bpm"]
    bar = beat * 4
    length = bar * track["bars"]
    buf = [0.0] * int(length * RATE)
    pad = [0.0] * len(buf)
    chords = track["chords"]
    scale_steps = (0, 2, 3, 5, 7, 8, 10, 12) if chords[0][1] == MINOR else (0, 2, 4, 5, 7, 9, 11, 12)
    key = chords[0][0] + 12
    for b in range(track["bars"]):
        root, quality = chords[b % len(chords)]
        start = b * bar
        # Pad: the chord held over the bar, detuned saws, filtered afterwards.
        for step in quality:
            synth.note(pad, start, bar, synth.note_freq(root + 12 + step), "saw", track["pad"], attack=0.25,
                       release=0.4, detune=0.004)
        _bass(buf, track["bass"], start, beat, root - 12)
        _arpeggio(buf, track["arp"], start, beat, root, quality)
        _drums(buf, track, start, beat, rng)
        _lead(buf, track["lead"], start, beat, key, scale_steps, rng, b == track["bars"] - 1)
    pad = synth.lowpass(pad, 1400, wrap=True)
    return [a + p for a, p in zip(buf, pad)]


def _bass(buf, style, start, beat, root):
    freq = synth.note_freq(root)
    if style == "whole":
        synth.note(buf, start, beat * 3.8, freq, "triangle", 0.35, attack=0.02, release=0.2)
    elif style == "half":
        for i in range(2):
            synth.note(buf, start + i * 2 * beat, beat * 1.8, freq, "triangle", 0.35, release=0.1)
    elif style == "offbeat":
        for i in range(4):
            synth.note(buf, start + (i + 0.5) * beat, beat * 0.4, freq, "saw", 0.2, release=0.05)
    else:
        for i in range(8):
            octave = 12 if i % 4 == 3 else 0
            synth.note(buf, start + i * beat / 2, beat * 0.42, synth.note_freq(root + octave), "saw", 0.18,
                       release=0.04)


def _arpeggio(buf, style, start, beat, root, quality):
    tones = [root + 12 + s for s in quality] + [root + 24]
    if style == "slow":
        for i, t in enumerate(tones):
            synth.pluck(buf, start + i * beat, synth.note_freq(t + 12), 0.10, decay=0.5, kind="triangle")
        return
    per_beat = 4 if style.endswith("16") else 2
    order = tones if style.startswith("up") else list(reversed(tones))
    if style == "updown":
        order = tones + tones[-2:0:-1]
    for i in range(4 * per_beat):
        t = order[i % len(order)]
        synth.pluck(buf, start + i * beat / per_beat, synth.note_freq(t + 12), 0.07, decay=0.09, kind="pulse")


def _drums(buf, track, start, beat, rng):
    pattern = track["drums"]
    for i, hit in enumerate(pattern):
        at = start + i * beat / 4
        if hit == "k":
            synth.kick(buf, at, 0.55)
        elif hit == "s":
            synth.snare(buf, at, rng, 0.28)
    if track["hats"]:
        for i in range(8):
            synth.hat(buf, start + (i + 0.5) * beat / 2, rng, 0.09)


def _lead(buf, density, start, beat, key, scale, rng, last_bar):
    """A short melody from the key's scale: stepwise, ending each phrase on the key note."""
    degree = 0
    for i in range(8):
        if last_bar and i >= 6:
            synth.note(buf, start + 6 * beat / 2, beat * 0.9, synth.note_freq(key + 12), "square", 0.06,
                       attack=0.01, release=0.12, vibrato=0.004)
            return
        if rng.random() > density:
            continue
        degree = max(0, min(len(scale) - 1, degree + rng.choice((-2, -1, 1, 1, 2))))
        synth.note(buf, start + i * beat / 2, beat * 0.4, synth.note_freq(key + 12 + scale[degree]), "square",
                   0.06, attack=0.01, release=0.08, vibrato=0.004)
