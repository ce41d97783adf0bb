"""A minimal PNG writer (8-bit RGB or RGBA, no interlace), deterministic for a given image."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, rows, alpha):
    """rows: one bytes object per row, 3 or 4 bytes a pixel. Each row is filtered with the
    filter that gives the smallest sum of absolute values, the usual heuristic."""
    bpp = 4 if alpha else 3
    raw = bytearray()
    prev = bytes(width * bpp)
    for row in rows:
        raw += _best_filter(row, prev, bpp)
        prev = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def _best_filter(row, prev, bpp):
    n = len(row)
    sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(n))
    up = bytes((row[i] - prev[i]) & 0xFF for i in range(n))
    candidates = [(0, row), (1, sub), (2, up)]
    best = min(candidates, key=lambda c: sum(b if b < 128 else 256 - b for b in c[1]))
    return bytes([best[0]]) + best[1]


def write(path, width, height, rows, alpha=True):
    with open(path, "wb") as out:
        out.write(encode(width, height, rows, alpha))
