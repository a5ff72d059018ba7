#!/usr/bin/env python3
"""Writes the showroom's 24 slot templates data/CarPos/CarPos_{i}.json.

Each slot is a car model of the lot ("CarSkin/CarSkin{i+1}") shrunk to the showroom's
scale and standing on its place of a 4 x 6 grid laid out across the showroom camera's
view: columns along the camera's right, rows away from it. The root carries the place,
its first child the mesh (the landing effect copies the mesh from there).

Run from the repository root: python3 tools/showroomgen/showroomgen.py
"""
import json
import math
import os

YAW = math.radians(136.9)          # the showroom camera's heading
CENTRE = (24.3, -14.0)
COLUMNS, ROWS = 4, 6
COLUMN_STEP, ROW_STEP = 1.2, 0.95
SCALE = 0.17
FACING = -43.1 + 25.0              # three-quarter view towards the camera


def slot(i):
    col, row = i % COLUMNS, i // COLUMNS
    fx, fz = math.sin(YAW), math.cos(YAW)
    rx, rz = math.cos(YAW), -math.sin(YAW)
    a = (col - (COLUMNS - 1) / 2) * COLUMN_STEP
    b = ((ROWS - 1) / 2 - row) * ROW_STEP
    return CENTRE[0] + rx * a + fx * b, CENTRE[1] + rz * a + fz * b


def main():
    out = os.path.join("data", "CarPos")
    os.makedirs(out, exist_ok=True)
    for i in range(24):
        x, z = slot(i)
        tmpl = {
            "name": f"CarPos_{i}",
            "position": [round(x, 3), 0.06, round(z, 3)],
            "rotation": [0, FACING, 0],
            "children": [{
                "name": "body",
                "scale": [SCALE, SCALE, SCALE],
                "components": [{"type": "MeshRenderer", "mesh": f"CarSkin/CarSkin{i + 1}", "material": "car"}],
            }],
        }
        with open(os.path.join(out, f"CarPos_{i}.json"), "w") as f:
            json.dump(tmpl, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
