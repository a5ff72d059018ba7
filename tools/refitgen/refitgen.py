#!/usr/bin/env python3
"""Writes the station decorations of the eight worlds: data/Refit/refit1.json ..
refit8.json (one view per world, a child per refit named after its id, the elements in the
order the refit's levels show them), their meshes in data/Meshes/Refit/ and
data/Road/RefitRoot.json.

Every element holds two looks, "normal" and "super" (the refit's super upgrade), built
from the mesh shapes the engine reads from data. Places are picked per world from fixed
candidates round the station, skipping those too near a lap of any road level or a
customer walk of that world, so no decoration stands on the road or in the queue. The
speed boost follows the road level: one child per level, its pads on that level's three
longest straights.

Run from the repository root:  python3 tools/refitgen/refitgen.py
With --check it writes nothing and fails when a committed file differs from what it makes.
"""

import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Each world's accent (its kerb colour) and second colour, as RRGGBB.
ACCENT = ["E63833", "F28C26", "1AD9FF", "3373E6", "FA7359", "FF801A", "CC4D26", "8C59FA"]
SECOND = ["3380E6", "4D9EB3", "F240D9", "E63338", "33B39E", "F26619", "E6B833", "D9D9F5"]
GOLD = "F5C533"
GOLD_DARK = "C99A1E"
STEEL = "5A5E66"
WHITE = "F4F4F0"
STONE = "BDB8AD"
WATER = "6FD3F7"

# Where the camera looks from (the nearest of its places): boards and stands face it.
VIEWPOINT = (50.6, 96.8)

# Candidates per refit, best first: (x, z) on the ground, or (x, y, z) in the air.
CANDIDATES = {
    "lamps": [(60, -2.5), (70, -2.5), (79, -2.5), (95, -2.0), (113, -2.0), (113, 8.0), (52, -2.5), (122, -2.0)],
    "balloons": [(96, 30, 30), (64, 34, 20), (84, 30, -30), (110, 40, 50), (56, 40, 46)],
    "boards": [(122, 4), (58, 10), (130, -3), (61, 28), (118, 24), (50, 2), (136, 8)],
    "fountains": [(72, 34), (62, 46), (114, 14), (108, 44), (118, 34), (60, 58), (52, 40), (124, 20), (40, 50),
                  (112, 26), (56, 36)],
    "stands": [(70, 14), (120, 20), (44, 6), (132, 2), (38, 16), (148, 4), (62, 30), (50, 22), (128, 14), (40, 30),
               (136, 20), (34, 2)],
}


def load_paths(world):
    with open(os.path.join(ROOT, "data", "paths", "world%d.json" % world)) as f:
        data = json.load(f)
    laps, walks, plain = [], [], {}
    for road in data["roads"]:
        for kind, paths in road.items():
            if kind == "road":
                continue
            for p in paths:
                pts = [(q[0], q[2]) for q in p["points"]]
                if kind == "lap":
                    laps.append(pts + [pts[0]])
                    if p["name"] == "lap":
                        plain[road["road"]] = pts + [pts[0]]
                else:
                    walks.append(pts)
    return laps, walks, plain


def seg_dist(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    l2 = dx * dx + dz * dz
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / l2))
    return math.hypot(p[0] - (ax + t * dx), p[1] - (az + t * dz))


def line_dist(p, line):
    return min(seg_dist(p, line[i], line[i + 1]) for i in range(len(line) - 1))


def pick(world, kind, count, laps, walks, road_gap, walk_gap, taken=None, size=0.0):
    """The first `count` candidates clear of the laps, the walks and of what stands already
    (`taken`: ground places with their sizes), which the chosen join."""
    chosen = []
    for c in CANDIDATES[kind]:
        ground = (c[0], c[-1])
        if taken is not None and any(math.hypot(ground[0] - t[0], ground[1] - t[1]) < size + t[2] for t in taken):
            continue
        if any(line_dist(ground, lap) < road_gap for lap in laps):
            continue
        if any(line_dist(ground, w) < walk_gap for w in walks):
            continue
        chosen.append(c)
        if taken is not None:
            taken.append((ground[0], ground[1], size))
        if len(chosen) == count:
            return chosen
    raise SystemExit("world %d: only %d places for %s, %d needed" % (world, len(chosen), kind, count))


def facing(x, z):
    # Yaw (degrees about +Y) that turns an object's +Z towards the camera.
    return round(math.degrees(math.atan2(VIEWPOINT[0] - x, VIEWPOINT[1] - z)), 1)


def part(shape, colour, pos=(0, 0, 0), rot=None, scale=None, **fields):
    p = {"shape": shape, "colour": colour}
    p.update(fields)
    p["position"] = [round(v, 3) for v in pos]
    if rot:
        p["rotation"] = list(rot)
    if scale:
        p["scale"] = list(scale)
    return p


# Where the super looks glint, by the function that makes them.
GLINTS = {"lamp": (0, 7.8, 0), "fountain": (0, 5.4, 0)}

# Mesh descriptions written so far, by name: data/Meshes/<name>.json.
MESHES = {}


def mesh(name, parts):
    MESHES[name] = {"parts": parts}
    return name


def look(name, lit, glow=None, glint=None):
    node = {"name": name, "components": [{"type": "MeshRenderer", "material": "Default", "mesh": mesh(MESH_PREFIX[0] + name, lit)}]}
    if glint:
        # A glint every two seconds where the super look shines.
        node["components"].append({"type": "CreateEffect", "pos": list(glint)})
    if glow:
        node["children"] = [{"name": "glow", "components": [
            {"type": "MeshRenderer", "material": "Unlit", "mesh": mesh(MESH_PREFIX[0] + name + "Glow", glow)}]}]
    return node


# The mesh name of the looks being made: "Refit/<kind><world>_".
MESH_PREFIX = [""]


def element(name, pos, yaw, normal, super_):
    e = {"name": name, "position": [round(v, 3) for v in pos], "children": [normal, super_]}
    if yaw:
        e["rotation"] = [0, yaw, 0]
    return e


# --- the decorations, each as its two looks ---

def lamp(accent, sup):
    pole = GOLD if sup else STEEL
    lit = [part("cylinder", pole, (0, 3.5, 0), radius=0.28, height=7.0, segments=6, capped=False),
           part("cylinder", pole, (0, 0.15, 0), radius=0.7, height=0.3, segments=8),
           part("box", pole, (0, 7.1, 0), size=[3.6, 0.3, 0.3])]
    light = "FFF3B0" if not sup else "FFFFFF"
    glow = [part("sphere", light, (-1.6, 6.6, 0), radius=0.7 if not sup else 0.9, segments=8, rings=4),
            part("sphere", light, (1.6, 6.6, 0), radius=0.7 if not sup else 0.9, segments=8, rings=4)]
    if sup:
        glow.append(part("sphere", accent, (0, 7.8, 0), radius=0.5, segments=6, rings=3))
    return lit, glow


def balloon(accent, second, sup):
    env = GOLD if sup else accent
    band = WHITE if sup else second
    lit = [part("sphere", env, (0, 7.5, 0), radius=4.2, segments=10, rings=6, scale=[1, 1.15, 1]),
           part("cylinder", band, (0, 7.5, 0), radius=4.3, height=1.4, segments=10),
           part("cylinder", env, (0, 3.0, 0), radius=1.6, height=1.6, segments=10, capped=False),
           part("box", "8A5A32", (0, 0, 0), size=[1.8, 1.3, 1.8])]
    for sx in (-1, 1):
        for sz in (-1, 1):
            lit.append(part("box", "6B4A2E", (0.75 * sx, 1.3, 0.75 * sz), size=[0.1, 1.6, 0.1]))
    glow = None
    if sup:
        glow = [part("sphere", "FFE070", (0, 12.6, 0), radius=0.8, segments=6, rings=3)]
    return lit, glow


def board(accent, second, sup):
    frame = GOLD if sup else STEEL
    lit = [part("box", frame, (-3.5, 3.0, 0), size=[0.5, 6.0, 0.5]),
           part("box", frame, (3.5, 3.0, 0), size=[0.5, 6.0, 0.5]),
           part("box", frame, (0, 8.0, 0), size=[11.0, 5.6, 0.5]),
           part("box", accent, (0, 8.0, 0.3), size=[10.0, 4.6, 0.1]),
           part("cylinder", GOLD, (-2.6, 8.0, 0.4), rot=[90, 0, 0], radius=1.6, height=0.12, segments=12),
           part("box", second, (1.8, 8.8, 0.4), size=[4.2, 0.9, 0.1]),
           part("box", WHITE, (1.8, 7.2, 0.4), size=[4.2, 0.9, 0.1])]
    glow = None
    if sup:
        glow = [part("sphere", "FFF6C0", (x, 11.2, 0.2), radius=0.4, segments=6, rings=3) for x in (-4.5, -1.5, 1.5, 4.5)]
    return lit, glow


def pad(sup):
    base = "2C2F36"
    arrow = "3DF5FF" if sup else "FF9A1F"
    lit = [part("box", base, (0, 0.09, 0), size=[5.6, 0.08, 4.2])]
    glow = []
    for dz in (-1.0, 0.6):
        for side in (-1, 1):
            glow.append(part("box", arrow, (0.9 * side, 0.16, dz), rot=[0, -40 * side, 0], size=[0.5, 0.06, 2.2]))
    return lit, glow


def fountain(accent, sup):
    rim = GOLD if sup else STONE
    lit = [part("cylinder", rim, (0, 0.45, 0), radius=3.2, height=0.9, segments=12),
           part("cylinder", rim, (0, 1.8, 0), radius=0.5, height=2.8, segments=8, capped=False),
           part("cylinder", rim, (0, 3.2, 0), radius=1.6, height=0.4, segments=10)]
    glow = [part("cylinder", WATER, (0, 0.93, 0), radius=2.8, height=0.06, segments=12),
            part("sphere", "CFF4FF", (0, 4.2, 0), radius=0.9 if not sup else 1.2, segments=8, rings=4)]
    if sup:
        glow.append(part("sphere", accent, (0, 5.4, 0), radius=0.45, segments=6, rings=3))
    return lit, glow


def stand(accent, second, sup):
    roof = GOLD if sup else second
    lit = []
    for i in range(3):
        lit.append(part("box", "D8D4CC", (0, 0.5 + 0.9 * i, -1.6 * i), size=[12.0, 1.0 + 1.8 * i, 1.6]))
        lit.append(part("box", accent if i % 2 == 0 else second, (0, 1.1 + 1.8 * i, -1.6 * i + 0.2), size=[11.2, 0.35, 1.0]))
    for x in (-5.6, 5.6):
        lit.append(part("box", STEEL, (x, 3.5, -4.0), size=[0.35, 7.0, 0.35]))
    lit.append(part("box", roof, (0, 7.2, -2.4), rot=[-12, 0, 0], size=[12.8, 0.35, 6.0]))
    glow = None
    if sup:
        glow = [part("box", accent, (x, 8.6, -4.6), size=[0.9, 0.6, 0.08]) for x in (-5.6, 0, 5.6)]
    return lit, glow


def both(make, *args, name="", world=0):
    MESH_PREFIX[0] = "Refit/%s%d_" % (name, world)
    n_lit, n_glow = make(*args, False)
    s_lit, s_glow = make(*args, True)
    return look("normal", n_lit, n_glow), look("super", s_lit, s_glow, GLINTS.get(make.__name__))


def straights(lap, count):
    segs = []
    for i in range(len(lap) - 1):
        a, b = lap[i], lap[i + 1]
        segs.append((math.hypot(b[0] - a[0], b[1] - a[1]), a, b))
    # Merge runs of points on one line into one straight.
    runs = []
    for length, a, b in segs:
        d = (b[0] - a[0], b[1] - a[1])
        if runs:
            la, lb, ll = runs[-1]
            pd = (lb[0] - la[0], lb[1] - la[1])
            cross = pd[0] * d[1] - pd[1] * d[0]
            if abs(cross) < 1e-6 * max(1.0, ll * length) and (pd[0] * d[0] + pd[1] * d[1]) > 0 and lb == a:
                runs[-1] = (la, b, ll + length)
                continue
        runs.append((a, b, length))
    runs.sort(key=lambda r: -r[2])
    out = []
    for a, b, length in runs[:count]:
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        yaw = round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 1)
        out.append((mid, yaw))
    return out


def world_view(world):
    laps, walks, plain = load_paths(world)
    accent, second = ACCENT[world], SECOND[world]
    children = []

    taken = []
    lamps = pick(world, "lamps", 5, laps, walks, 5.5, 5.0, taken, 2.0)
    normal, super_ = both(lamp, accent, name="Lamp", world=world)
    children.append({"name": "1001", "children": [
        element("Lamp%d" % (i + 1), (x, 0, z), 0, normal, super_) for i, (x, z) in enumerate(lamps)]})

    balloons = pick(world, "balloons", 3, laps, walks, 0.0, 0.0)
    normal, super_ = both(balloon, accent, second, name="Balloon", world=world)
    children.append({"name": "1002", "children": [
        element("Balloon%d" % (i + 1), (x, y, z), 0, normal, super_) for i, (x, y, z) in enumerate(balloons)]})

    boards = pick(world, "boards", 4, laps, walks, 9.0, 7.0, taken, 6.0)
    normal, super_ = both(board, accent, second, name="Board", world=world)
    children.append({"name": "1003", "children": [
        element("Board%d" % (i + 1), (x, 0, z), facing(x, z), normal, super_) for i, (x, z) in enumerate(boards)]})

    levels = []
    normal, super_ = both(pad, name="Pad", world=world)
    for level in (1, 2, 3):
        pads = straights(plain[level], 3)
        # The level's child stands at its pads' middle: it pops in about that point, and
        # its tip sets off from there.
        cx = round(sum(p[0][0] for p in pads) / len(pads), 3)
        cz = round(sum(p[0][1] for p in pads) / len(pads), 3)
        levels.append({"name": "Road%d" % level, "position": [cx, 0, cz], "children": [
            element("Pad%d" % (i + 1), (mx - cx, 0, mz - cz), yaw, normal, super_)
            for i, ((mx, mz), yaw) in enumerate(pads)]})
    children.append({"name": "1004", "children": levels})

    stands = pick(world, "stands", 4, laps, walks, 12.0, 8.0, taken, 6.5)
    normal, super_ = both(stand, accent, second, name="Stand", world=world)
    children.append({"name": "1006", "children": [
        element("Stand%d" % (i + 1), (x, 0, z), facing(x, z), normal, super_) for i, (x, z) in enumerate(stands)]})

    fountains = pick(world, "fountains", 5, laps, walks, 9.0, 6.0, taken, 3.5)
    normal, super_ = both(fountain, accent, name="Fountain", world=world)
    children.append({"name": "1005", "children": [
        element("Fountain%d" % (i + 1), (x, 0, z), 0, normal, super_) for i, (x, z) in enumerate(fountains)]})

    children.sort(key=lambda c: c["name"])
    return {"name": "refit%d" % (world + 1), "components": [{"type": "Refit"}], "children": children}


# What the run makes, by path, before it is written or compared.
OUTPUT = {}


def write(path, data):
    OUTPUT[path] = json.dumps(data, indent=1) + "\n"


def mesh_text(description):
    return '{"parts": [\n ' + ",\n ".join(json.dumps(p) for p in description["parts"]) + "\n]}\n"


def main():
    out = os.path.join(ROOT, "data", "Refit")
    for world in range(8):
        write(os.path.join(out, "refit%d.json" % (world + 1)), world_view(world))
    write(os.path.join(ROOT, "data", "Road", "RefitRoot.json"), {"name": "RefitRoot"})
    for name, description in sorted(MESHES.items()):
        OUTPUT[os.path.join(ROOT, "data", "Meshes", name + ".json")] = mesh_text(description)
    if "--check" in sys.argv[1:]:
        stale = []
        for path, text in sorted(OUTPUT.items()):
            try:
                with open(path) as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(os.path.relpath(path, ROOT))
        for path in stale:
            print("refitgen: %s differs from what tools/refitgen/refitgen.py makes" % path)
        return 1 if stale else 0
    for path, text in OUTPUT.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
