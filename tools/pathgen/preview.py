"""Draws path sets as PNG pictures for people to look at: the lot, the station, the laps with
their anchors (red: drift starts, grey: drift ends, gold: reward, blue: speed cubes, green:
speed-up zones) and the customers' walks. Seen from above with -z up, as the camera sees it.
Standard library only.
"""

import struct
import zlib

import check
import layout as L

SCALE = 4  # pixels per unit
X0, Z0, X1, Z1 = L.PLAY_AREA


class Canvas:
    def __init__(self):
        self.w = int((X1 - X0) * SCALE)
        self.h = int((Z1 - Z0) * SCALE)
        self.px = bytearray(b"\xf4\xf1\xe8" * (self.w * self.h))

    def to_px(self, x, z):
        return int((x - X0) * SCALE), int((z - Z0) * SCALE)

    def dot(self, x, z, colour, r=1):
        cx, cy = self.to_px(x, z)
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    X, Y = cx + dx, cy + dy
                    if 0 <= X < self.w and 0 <= Y < self.h:
                        i = 3 * (Y * self.w + X)
                        self.px[i:i + 3] = bytes(colour)

    def box(self, b, colour):
        for x in range(int(b[0] * SCALE), int(b[2] * SCALE)):
            for z in (b[1], b[3]):
                self.dot(x / SCALE, z, colour, 0)
        for zz in range(int(b[1] * SCALE), int(b[3] * SCALE)):
            for x in (b[0], b[2]):
                self.dot(x, zz / SCALE, colour, 0)

    def grid(self):
        for x in range(int(X0), int(X1) + 1, 10):
            for zz in range(int(Z0 * SCALE), int(Z1 * SCALE)):
                self.dot(x, zz / SCALE, (225, 222, 212) if x else (190, 180, 170), 0)
        for z in range(int(Z0), int(Z1) + 1, 10):
            for xx in range(int(X0 * SCALE), int(X1 * SCALE)):
                self.dot(xx / SCALE, z, (225, 222, 212) if z else (190, 180, 170), 0)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[3 * y * self.w:3 * (y + 1) * self.w]) for y in range(self.h))

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


EVENT_COLOURS = {
    L.REWARD_POINT: (230, 170, 0),
    L.SPEED_CUBE_POINT: (40, 90, 230),
    L.SPEED_UP_POINT: (30, 170, 60),
}


def draw_set(road_set, denses, out):
    c = Canvas()
    c.grid()
    c.box(L.LOT_BOX, (120, 120, 120))
    for sx, sz in L.SPACES:
        c.box((sx - 1.2, sz - 2.4, sx + 1.2, sz + 2.4), (150, 150, 150))
    c.box(L.STATION_BOX, (120, 80, 40))
    c.dot(*L.BOOTH, (230, 170, 0), 4)
    c.dot(*L.DOOR, (120, 80, 40), 4)
    lap_colours = [(60, 60, 60), (40, 90, 230), (30, 150, 60), (150, 60, 160)]
    for k, (path, dense) in enumerate(zip(road_set["lap"], denses["lap"])):
        col = lap_colours[k % len(lap_colours)]
        for p in dense.pos[::4]:
            c.dot(p[0], p[1], col, 1 if k == 0 else 0)
    for walk, col in (("enter", (200, 60, 60)), ("outer", (160, 100, 200))):
        for p in denses[walk][0].pos[::4]:
            c.dot(p[0], p[1], col, 0)
    # Events of every lap where the car meets them (at the probe of the anchor).
    for path in road_set["lap"]:
        for (kind, value), q in zip(path["drifts"], check.probes(path)):
            if kind in EVENT_COLOURS:
                c.dot(q[0], q[1], EVENT_COLOURS[kind], 3)
            elif kind != 0:
                c.dot(q[0], q[1], (220, 40, 40), 2)
            else:
                c.dot(q[0], q[1], (140, 140, 140), 2)
    c.dot(*L.JOIN, (0, 0, 0), 3)
    c.save(out)
