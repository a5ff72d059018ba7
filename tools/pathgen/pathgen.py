#!/usr/bin/env python3
"""Writes the paths of every world and road level into data/paths/world{0..7}.json.

    python3 tools/pathgen/pathgen.py [--preview DIR] [OUTPUT_DIR]

Each circuit (circuits.py) is a polygon with rounded corners that starts and ends where the cars
join it, in front of the parking lot. The generator turns it into Bézier anchors, puts the
drift, reward, speed-cube and speed-up data on them, checks every rule of check.py and
only then writes anything. The output is the same on every run. See README.md.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import check  # noqa: E402
import layout as L  # noqa: E402
import preview as pv  # noqa: E402
from circuits import WORLDS  # noqa: E402
from geometry import build_route  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "paths"))


def pair(event):
    if event is None or event[0] == "end":
        return [0, 0]
    if event[0] == "drift":
        return [event[1], 0]
    if event[0] == "reward":
        return [L.REWARD_POINT, 0]
    if event[0] == "cube":
        return [L.SPEED_CUBE_POINT, L.CUBE_LEVEL]
    if event[0] == "zone":
        return [L.SPEED_UP_POINT, 0]
    raise ValueError(event)


def num(v):
    r = round(v, 3)
    return 0.0 if r == 0 else r


def as_path(name, nodes, segments, closed):
    points = []
    for seg in segments:
        points += seg.points[:3]
    if not closed:
        points.append(segments[-1].points[3])
    data = []
    if closed:
        # The data of anchor k is read when the car reaches the probe of anchor k, which on
        # a closed path is anchor k + 1: so each anchor carries the event of the next one,
        # and the last anchor (whose probe is a control point) carries nothing.
        data = [pair(nodes[k + 1].event) for k in range(len(nodes) - 1)] + [[0, 0]]
    return {
        "name": name,
        "closed": closed,
        "points": [[num(p[0]), 0.0, num(p[1])] for p in points],
        "drifts": data,
    }


def lap(name, corners, marks=()):
    """corners: (x, z, radius[, drift strength]) after the join point, in driving order."""
    pts = [L.JOIN] + [(c[0], c[1]) for c in corners]
    radii = [0.0] + [c[2] for c in corners]
    drifts = [0] + [c[3] if len(c) > 3 else 1 for c in corners]
    nodes, segments, _ = build_route(pts, radii, drifts, True, marks)
    return as_path(name, nodes, segments, True)


def walk(name, corners):
    """corners: (x, z, radius) from the first point to the last; end points have radius 0."""
    pts = [(c[0], c[1]) for c in corners]
    radii = [c[2] for c in corners]
    nodes, segments, _ = build_route(pts, radii, [0] * len(pts), False)
    return as_path(name, nodes, segments, False)


REWARD = [(("reward",), L.BOOTH)]


def build_world(world):
    plan = WORLDS[world]
    roads = []
    for road, levels in enumerate(plan["roads"], start=1):
        corners = levels["corners"]
        laps = [lap("lap", corners, REWARD)]
        for k, marks in enumerate(levels.get("variants", [])):
            laps.append(lap("lap_boost%d" % (k + 1), corners, REWARD + marks))
        roads.append({
            "road": road,
            "lap": laps,
            "enter": [walk("enter", plan["enter"])],
            "outer": [walk("outer", plan["outer"])],
        })
    return {"format": 1, "world": world, "roads": roads}


def validate(world, doc):
    problems = []
    denses = []
    for road_set in doc["roads"]:
        road = road_set["road"]
        d = {"lap": [], "enter": [], "outer": []}
        for k, path in enumerate(road_set["lap"]):
            name = "world %d road %d lap %d" % (world, road, k)
            d["lap"].append(check.check_lap(path, road, k, problems, name))
        for kind in ("enter", "outer"):
            name = "world %d road %d %s" % (world, road, kind)
            d[kind].append(check.check_walk(road_set[kind][0], [x for x in d["lap"] if x], kind, problems, name))
        denses.append(d)
    return problems, denses


def main(argv):
    out = DEFAULT_OUT
    preview = None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--preview":
            preview = args.pop(0)
        else:
            out = a
    docs = {}
    failed = False
    for world in range(8):
        doc = build_world(world)
        problems, denses = validate(world, doc)
        for p in problems:
            print(p, file=sys.stderr)
        failed = failed or bool(problems)
        docs[world] = doc
        for road_set, d in zip(doc["roads"], denses):
            lengths = ", ".join("%.0f" % x.length for x in d["lap"] if x)
            print("world %d road %d: laps %s; enter %.0f, outer %.0f" %
                  (world, road_set["road"], lengths, d["enter"][0].length, d["outer"][0].length))
            if preview:
                os.makedirs(preview, exist_ok=True)
                pv.draw_set(road_set, d, os.path.join(preview, "world%d_road%d.png" % (world, road_set["road"])))
    if failed:
        print("not written: the circuits break the rules above", file=sys.stderr)
        return 1
    os.makedirs(out, exist_ok=True)
    for world, doc in docs.items():
        with open(os.path.join(out, "world%d.json" % world), "w") as f:
            f.write(dump(doc))
    return 0


def dump(doc):
    """The JSON text: one path point per line, so a change to a circuit reads well in a diff."""
    def path_text(p, ind):
        points = (",\n" + ind + "   ").join(json.dumps(q) for q in p["points"])
        rows = [p["drifts"][i:i + 8] for i in range(0, len(p["drifts"]), 8)]
        drifts = (",\n" + ind + "   ").join(", ".join(json.dumps(d) for d in row) for row in rows)
        return (ind + "{\"name\": %s, \"closed\": %s,\n" % (json.dumps(p["name"]), json.dumps(p["closed"])) +
                ind + " \"points\": [\n" + ind + "   " + points + "],\n" +
                ind + " \"drifts\": [" + ("\n" + ind + "   " + drifts if drifts else "") + "]}")

    roads = []
    for r in doc["roads"]:
        lists = []
        for key in ("lap", "enter", "outer"):
            lists.append('    "%s": [\n' % key + ",\n".join(path_text(p, "     ") for p in r[key]) + "]")
        roads.append('   {"road": %d,\n' % r["road"] + ",\n".join(lists) + "}")
    text = '{"format": %d, "world": %d,\n "roads": [\n' % (doc["format"], doc["world"]) + ",\n".join(roads) + "]}\n"
    if json.loads(text) != doc:
        raise AssertionError("the writer lost something")
    return text


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
