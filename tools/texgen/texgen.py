#!/usr/bin/env python3
"""Paints the customers' looks and the coin sprite into data/Textures/ (RGBA PNG).

    python3 tools/texgen/texgen.py [OUTPUT_DIR]

A look is a palette of eight flat cells (4 x 2, 8 pixels each); the figure's meshes put
every part's texture coordinates at the centre of its cell, so one material per look
colours skin, shirt, trousers, hair, shoes, cap, eyes and belt at once. The cells are
8 pixels wide so that the smaller mipmap levels still keep each colour apart.

The coin is a gold disc with a darker rim and a light glint, clear outside the rim.
The output is the same on every run.
"""

import math
import os
import struct
import sys
import zlib

CELL = 8
COLUMNS = 4
ROWS = 2

# Cell order: must match the figure's mesh builder (HumanFigure.cpp).
PARTS = ["skin", "shirt", "trousers", "hair", "shoes", "cap", "eyes", "belt"]

LOOKS = {
    "Human1": {  # coral shirt, denim, brown hair
        "skin": (244, 204, 170), "shirt": (238, 86, 74), "trousers": (58, 92, 168),
        "hair": (96, 58, 32), "shoes": (52, 52, 58), "cap": (238, 86, 74),
        "eyes": (34, 30, 30), "belt": (40, 46, 70),
    },
    "Human2": {  # teal shirt, khaki, blonde hair
        "skin": (214, 160, 120), "shirt": (32, 176, 160), "trousers": (196, 164, 104),
        "hair": (246, 206, 96), "shoes": (240, 240, 240), "cap": (32, 176, 160),
        "eyes": (34, 30, 30), "belt": (120, 86, 50),
    },
    "Human3": {  # violet shirt, dark trousers, black hair under a yellow cap
        "skin": (156, 104, 72), "shirt": (150, 90, 220), "trousers": (66, 66, 78),
        "hair": (30, 30, 36), "shoes": (214, 60, 56), "cap": (252, 200, 40),
        "eyes": (24, 20, 20), "belt": (30, 30, 36),
    },
}


def png(path, width, height, rows):
    """rows: list of bytes objects, RGBA, top row first."""
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def look(colours):
    width, height = COLUMNS * CELL, ROWS * CELL
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            part = PARTS[(y // CELL) * COLUMNS + x // CELL]
            row += bytes(colours[part]) + b"\xff"
        rows.append(bytes(row))
    return width, height, rows


def coin(size=32):
    rows = []
    c = (size - 1) / 2.0
    outer, rim = size / 2.0 - 0.5, size / 2.0 - 3.5
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = math.hypot(x - c, y - c)
            alpha = max(0.0, min(1.0, outer - d + 0.5))
            if d > rim:
                rgb = (204, 140, 24)
            else:
                # light from the top left, a glint near it
                shade = 0.88 + 0.12 * ((c - x) + (c - y)) / (2 * rim)
                glint = max(0.0, 1.0 - math.hypot(x - c * 0.6, y - c * 0.6) / (size * 0.16))
                rgb = tuple(min(255, int(v * shade + 80 * glint)) for v in (255, 208, 52))
            row += bytes(rgb) + bytes([int(round(alpha * 255))])
        rows.append(bytes(row))
    return size, size, rows


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "Textures")
    os.makedirs(out, exist_ok=True)
    for name, colours in LOOKS.items():
        png(os.path.join(out, name + ".png"), *look(colours))
    png(os.path.join(out, "Coin.png"), *coin())


if __name__ == "__main__":
    main()
