"""Writes mono 16-bit WAV files."""
import array
import math
import wave

RATE = 22050


def write(path, samples, peak=0.9):
    """Normalises the samples to the given peak, with a soft limit, and writes them."""
    top = max((abs(s) for s in samples), default=0.0) or 1.0
    gain = peak / top
    data = array.array("h", (int(32767 * math.tanh(s * gain * 1.2) / math.tanh(1.2)) for s in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())
