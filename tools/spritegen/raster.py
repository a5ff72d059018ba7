"""Draws sprite shapes into an RGBA PNG the way the game's atlas does (AtlasShape.cpp):
signed distances, one texel of anti-aliasing or the shape's softness, a smooth step on
soft edges, and colour to colour2 from the shape's top to its bottom. Canvas units have
y up; the picture's rows go down. Standard library only.
"""
import math
import struct
import zlib


def _colour(hex_text):
    v = [int(hex_text[i:i + 2], 16) / 255.0 for i in range(0, len(hex_text), 2)]
    return v + [1.0] * (4 - len(v))


def _segment(px, py, a, b):
    abx, aby = b[0] - a[0], b[1] - a[1]
    len2 = abx * abx + aby * aby
    t = max(0.0, min(1.0, ((px - a[0]) * abx + (py - a[1]) * aby) / len2)) if len2 > 0 else 0.0
    return math.hypot(px - (a[0] + abx * t), py - (a[1] + aby * t))


def _inside(px, py, pts):
    # Non-zero winding, as the game fills a star drawn as one outline.
    winding = 0
    for i, a in enumerate(pts):
        b = pts[(i + 1) % len(pts)]
        side = (b[0] - a[0]) * (py - a[1]) - (px - a[0]) * (b[1] - a[1])
        if a[1] <= py:
            if b[1] > py and side > 0:
                winding += 1
        elif b[1] <= py and side < 0:
            winding -= 1
    return winding != 0


def _distance(shape, px, py):
    if "rect" in shape:
        x, y, w, h = shape["rect"]
        hx, hy = w / 2, h / 2
        r = max(0.0, min(shape.get("radius", 0), hx, hy))
        qx = abs(px - (x + hx)) - (hx - r)
        qy = abs(py - (y + hy)) - (hy - r)
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    if "circle" in shape:
        x, y, r = shape["circle"]
        return math.hypot(px - x, py - y) - r
    if "ring" in shape:
        x, y, r, w = shape["ring"]
        return abs(math.hypot(px - x, py - y) - r) - w / 2
    if "line" in shape:
        a, b = shape["line"]
        return _segment(px, py, a, b) - shape["width"] / 2
    pts = shape["poly"]
    d = min(_segment(px, py, pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts)))
    return -d if _inside(px, py, pts) else d


def _bounds(shape):
    if "rect" in shape:
        x, y, w, h = shape["rect"]
        lo, hi = [x, y], [x + w, y + h]
    elif "circle" in shape or "ring" in shape:
        x, y, r = (shape.get("circle") or shape["ring"])[:3]
        r += shape["ring"][3] / 2 if "ring" in shape else 0
        lo, hi = [x - r, y - r], [x + r, y + r]
    else:
        pts = shape.get("poly") or shape["line"]
        grow = shape["width"] / 2 if "line" in shape else 0
        lo = [min(p[0] for p in pts) - grow, min(p[1] for p in pts) - grow]
        hi = [max(p[0] for p in pts) + grow, max(p[1] for p in pts) + grow]
    pad = shape.get("soft", 0) + 1.0
    return [lo[0] - pad, lo[1] - pad], [hi[0] + pad, hi[1] + pad]


def draw(size, shapes, pixels):
    """The shapes of a size[0] x size[1] canvas into a pixels x pixels picture, as rows of
    premultiplied RGBA floats."""
    scale = pixels / size[0]
    out = [[[0.0] * 4 for _ in range(pixels)] for _ in range(pixels)]
    for shape in shapes:
        soft = shape.get("soft", 0)
        colour = _colour(shape["color"])
        colour2 = _colour(shape.get("color2", shape["color"]))
        lo, hi = _bounds(shape)
        grad_lo, grad_hi = lo[1] + soft + 1.0, hi[1] - soft - 1.0
        fade = max(1.0 / scale, soft)
        c0, c1 = max(0, math.floor(lo[0] * scale)), min(pixels, math.ceil(hi[0] * scale))
        r0 = max(0, math.floor(pixels - hi[1] * scale))
        r1 = min(pixels, math.ceil(pixels - lo[1] * scale))
        for row in range(r0, r1):
            v = (pixels - (row + 0.5)) / scale
            g = min(1.0, max(0.0, (v - grad_lo) / (grad_hi - grad_lo))) if grad_hi > grad_lo else 1.0
            c = [b + (a - b) * g for a, b in zip(colour, colour2)]
            for col in range(c0, c1):
                u = (col + 0.5) / scale
                cover = min(1.0, max(0.0, 0.5 - _distance(shape, u, v) / fade))
                if soft > 0:
                    cover = cover * cover * (3.0 - 2.0 * cover)
                a = c[3] * cover
                if a <= 0:
                    continue
                t = out[row][col]
                keep = 1.0 - a
                out[row][col] = [c[0] * a + t[0] * keep, c[1] * a + t[1] * keep, c[2] * a + t[2] * keep, a + t[3] * keep]
    return out


def write_png(path, picture):
    """Premultiplied rows to a straight-alpha RGBA PNG."""
    raw = bytearray()
    for row in picture:
        raw.append(0)
        for r, g, b, a in row:
            k = 1.0 / a if a > 0 else 0.0
            raw += bytes(min(255, round(v * 255)) for v in (r * k, g * k, b * k, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(picture[0]), len(picture), 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))
