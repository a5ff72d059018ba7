#!/usr/bin/env python3
"""Writes data/Atlas/UI.json: the UI's sprites as shapes (see src/engine/render/atlas/AtlasDesc.h),
and the program's icon, drawn from the same kind of shapes, into dist/icons/ (the hicolor
theme's sizes).

The game draws the sprites into its atlas at load. Run from the repository root:
    python3 tools/spritegen/spritegen.py
"""
import json
import math
import os

import raster

OUT = os.path.join("data", "Atlas", "UI.json")
ICONS = os.path.join("dist", "icons", "hicolor")
ICON_SIZES = (48, 64, 128, 256)


def rect(x, y, w, h, color, radius=0, color2=None, soft=0):
    s = {"rect": [x, y, w, h], "color": color}
    if radius:
        s["radius"] = radius
    if color2:
        s["color2"] = color2
    if soft:
        s["soft"] = soft
    return s


def circle(x, y, r, color, color2=None, soft=0):
    s = {"circle": [x, y, r], "color": color}
    if color2:
        s["color2"] = color2
    if soft:
        s["soft"] = soft
    return s


def ring(x, y, r, width, color, soft=0):
    s = {"ring": [x, y, r, width], "color": color}
    if soft:
        s["soft"] = soft
    return s


def line(a, b, width, color):
    return {"line": [list(a), list(b)], "width": width, "color": color}


def poly(points, color, color2=None, soft=0):
    s = {"poly": [[round(x, 2), round(y, 2)] for x, y in points], "color": color}
    if color2:
        s["color2"] = color2
    if soft:
        s["soft"] = soft
    return s


def star_points(cx, cy, outer, inner, n=5, turn=90.0):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


STYLES = {
    # A pill button: a soft shadow, a darker lip below and a glossy face.
    # Sliced: the middle stretches, so the sprite itself is only a little wider than its
    # two rounded ends.
    "button": {
        "size": [120, 84], "border": [40, 40, 40, 40],
        "shapes": [
            rect(4, 0, 112, 78, "00000040", radius=32, soft=4),
            rect(4, 4, 112, 76, "$edge", radius=32),
            rect(4, 11, 112, 69, "$top", radius=32, color2="$face"),
            rect(24, 58, 72, 14, "FFFFFF40", radius=7),
        ],
    },
    "round": {
        "size": [96, 96],
        "shapes": [
            circle(48, 44, 44, "00000040", soft=4),
            circle(48, 47, 43, "$edge"),
            circle(48, 51, 40, "$top", color2="$face"),
            rect(28, 70, 40, 12, "FFFFFF40", radius=6),
        ],
    },
    "badge": {
        "size": [72, 72],
        "shapes": [
            circle(36, 34, 33, "00000040", soft=3),
            circle(36, 36, 32, "FFFFFF"),
            circle(36, 36, 28, "$top", color2="$face"),
        ],
    },
    "flag": {
        "size": [96, 64], "shapes": [rect(0, 0, 96, 64, "00000030", radius=6)],
    },
}

BUTTON_COLOURS = {
    "green": {"top": "7EE07A", "face": "3FB24A", "edge": "23803A"},
    "orange": {"top": "FFC35A", "face": "F5901E", "edge": "C2620E"},
    "blue": {"top": "6FC8FF", "face": "2A8CE8", "edge": "1A5FB0"},
    "purple": {"top": "C79BFF", "face": "8A4FE0", "edge": "5E2FA8"},
    "red": {"top": "FF8A7A", "face": "E8473A", "edge": "A82A22"},
    "grey": {"top": "D5D9DE", "face": "A3AAB3", "edge": "717982"},
    "yellow": {"top": "FFE57A", "face": "F5C232", "edge": "C08E12"},
}

BUTTONS = {
    "btnSure": "green", "btnCollect": "green", "btnUpgrade": "green", "btnUpgradeMini": "green",
    "btnBuy": "green", "btnBuySuccess": "grey", "btnUnlock": "orange", "btnNewCar": "orange",
    "btnBoost": "orange", "btnSpin": "purple", "btnAD": "purple", "btnAd": "purple",
    "btnDiamond": "blue", "btnPurch": "blue", "btnOrder": "blue", "btnWait": "blue",
    "btnWorld": "blue", "btnRepair": "orange", "btnFlyBonus": "yellow", "btnBottomClose": "red",
    "btnCollectLock": "grey", "btnLock": "grey", "bottomUnlock": "blue",
    "btnYellow": "yellow", "btnRed": "red",
}

# btnSet and btnSign carry their glyphs: the top panel draws them (top_panel_sprites).
ROUND_BUTTONS = {"btnRound": "green"}


def icon_coin(size=64, plus=False):
    c = size / 2
    shapes = [
        circle(c, c - 1, c - 2, "00000030", soft=2),
        circle(c, c, c - 3, "FFE37A", color2="E39A1C"),
        circle(c, c, c - 9, "F6B82C", color2="FFD24E"),
        ring(c, c, c - 9, 2.5, "FFF3B8C0"),
        poly(star_points(c, c - 1, size * 0.24, size * 0.1), "FFF3B8", color2="FFE07A"),
    ]
    if plus:
        shapes += [circle(size - 14, 14, 12, "3FB24A"), rect(size - 22, 12, 16, 4, "FFFFFF", radius=2),
                   rect(size - 16, 6, 4, 16, "FFFFFF", radius=2)]
    return {"size": [size, size], "shapes": shapes}


def icon_diamond():
    top = [(10, 42), (20, 54), (44, 54), (54, 42), (32, 10)]
    return {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in top], "00000030", soft=2),
        poly(top, "7FDBFF", color2="1E7FE0"),
        poly([(10, 42), (54, 42), (32, 10)], "4FB8F5", color2="1A6FD0"),
        poly([(20, 54), (26, 42), (32, 54)], "C8F0FF"),
        poly([(32, 54), (38, 42), (44, 54)], "A6E4FF"),
        poly([(18, 42), (32, 14), (26, 42)], "9EDCFFA0"),
    ]}


def icon_lock(body="F5B82E", body2="D98E1A"):
    return {"size": [64, 64], "shapes": [
        ring(32, 38, 13, 7, "8E98A3"),
        rect(12, 6, 40, 32, "00000030", radius=8, soft=2),
        rect(12, 8, 40, 32, body, radius=8, color2=body2),
        circle(32, 27, 5, "7A4A10"),
        rect(30, 14, 4, 12, "7A4A10", radius=2),
    ]}


def icon_star(fill="FFD84A", fill2="F29A12"):
    pts = star_points(32, 33, 30, 13)
    return {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in pts], "00000030", soft=2),
        poly(pts, fill, color2=fill2),
        poly(star_points(32, 35, 16, 7), "FFF2A8A0"),
    ]}


def icon_arrow(colour="5FD35A", colour2="2F9E3C"):
    pts = [(32, 60), (58, 32), (42, 32), (42, 4), (22, 4), (22, 32), (6, 32)]
    return {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in pts], "00000040", soft=2),
        poly(pts, colour, color2=colour2),
    ]}


def icon_close():
    return {"size": [64, 64], "shapes": [
        line((16, 16), (48, 48), 10, "FFFFFF"), line((16, 48), (48, 16), 10, "FFFFFF")]}


def icon_speed():
    bolt = [(38, 62), (12, 28), (30, 28), (22, 2), (52, 38), (34, 38)]
    return {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in bolt], "00000040", soft=2),
        poly(bolt, "FFE45A", color2="F59A12")]}


def icon_car(w=96, h=64, body="E8473A", body2="B8281E"):
    k = w / 96
    return {"size": [w, h], "shapes": [
        rect(6 * k, 6, w - 12 * k, 10, "00000030", radius=5, soft=3),
        rect(22 * k, 30, 50 * k, 26, body, radius=12),
        rect(28 * k, 36, 17 * k, 15, "BFE8FF", radius=4),
        rect(49 * k, 36, 17 * k, 15, "BFE8FF", radius=4),
        rect(6 * k, 14, w - 12 * k, 24, body, radius=10, color2=body2),
        rect(w - 14 * k, 24, 8 * k, 6, "FFE9A0", radius=3),
        circle(26 * k, 15, 10, "2E3338"), circle(26 * k, 15, 4.5, "C9CED4"),
        circle(w - 26 * k, 15, 10, "2E3338"), circle(w - 26 * k, 15, 4.5, "C9CED4"),
    ]}


def icon_hand():
    # A pointing hand: the index finger up at the palm's left, the other fingers curled
    # just above the palm's top, the thumb out to the left.
    skin, skin2, edge = "FFE2C4", "F5C69E", "B9835A"
    shapes = []
    for g, colour, colour2 in ((3, edge, None), (0, skin, skin2)):
        shapes += [
            rect(28 - g, 48 - g, 20 + 2 * g, 66 + 2 * g, colour, radius=10 + g, color2=colour2),
            rect(46 - g, 42 - g, 17 + 2 * g, 24 + 2 * g, colour, radius=8 + g, color2=colour2),
            rect(61 - g, 40 - g, 17 + 2 * g, 24 + 2 * g, colour, radius=8 + g, color2=colour2),
            rect(76 - g, 38 - g, 15 + 2 * g, 22 + 2 * g, colour, radius=7 + g, color2=colour2),
            rect(26 - g, 6 - g, 66 + 2 * g, 52 + 2 * g, colour, radius=18 + g, color2=colour2),
            rect(8 - g, 30 - g, 30 + 2 * g, 18 + 2 * g, colour, radius=9 + g, color2=colour2),
        ]
    shapes.append(rect(32, 100, 12, 8, "FFFFFF80", radius=4))
    return {"size": [100, 120], "shapes": shapes}


def icon_human():
    return {"size": [64, 64], "shapes": [
        circle(32, 44, 13, "FFD2A8", color2="F0B585"),
        rect(12, 4, 40, 28, "3F8FE0", radius=14, color2="2A6BC0"),
    ]}


def icon_road():
    return {"size": [64, 64], "shapes": [
        poly([(20, 62), (44, 62), (60, 2), (4, 2)], "5E6670", color2="474E57"),
        rect(29, 46, 6, 12, "FFFFFF", radius=2), rect(29, 26, 6, 14, "FFFFFF", radius=2),
        rect(28, 4, 8, 16, "FFFFFF", radius=2),
    ]}


def icon_price():
    tag = [(6, 36), (30, 60), (58, 60), (58, 32), (34, 8)]
    return {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in tag], "00000030", soft=2),
        poly(tag, "FF9A5A", color2="E8602A"),
        circle(48, 50, 5, "FFFFFF"),
    ]}


def moved(shapes, dx, dy):
    return scaled(shapes, 1, dx, dy)


def scaled(shapes, k, dx, dy):
    """The shapes k times their size, then moved by (dx, dy)."""
    out = []
    for shape in json.loads(json.dumps(shapes)):
        for key in ("rect", "circle", "ring"):
            if key in shape:
                shape[key] = [v * k for v in shape[key]]
                shape[key][0] += dx
                shape[key][1] += dy
        for key in ("poly", "line"):
            if key in shape:
                shape[key] = [[x * k + dx, y * k + dy] for x, y in shape[key]]
        for key in ("radius", "soft", "width"):
            if key in shape:
                shape[key] *= k
        out.append(shape)
    return out


def icon_app(car):
    """The program's icon: the title's red car on the road under a blue sky, a coin above."""
    shapes = [
        rect(6, 2, 116, 118, "00000050", radius=28, soft=4),
        rect(6, 6, 116, 116, "8FD6FF", radius=26, color2="2A8CE8"),
        rect(6, 6, 116, 44, "6CCB5F", radius=26, color2="3E9E4A"),
        rect(6, 30, 116, 20, "6CCB5F"),
        rect(12, 18, 104, 26, "5E6670", radius=13, color2="474E57"),
    ]
    shapes += [rect(24 + 24 * i, 29, 12, 4, "FFFFFFC0", radius=2) for i in range(4)]
    shapes += scaled(car, 0.44, 11, 22)
    shapes += scaled(icon_coin()["shapes"], 0.62, 74, 76)
    return {"size": [128, 128], "shapes": shapes}


def write_icons(icon):
    for px in ICON_SIZES:
        folder = os.path.join(ICONS, "%dx%d" % (px, px), "apps")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "lapyard.png")
        raster.write_png(path, raster.draw(icon["size"], icon["shapes"], px))
        print(path)


def icon_earnings():
    shapes = []
    for y in (10, 20, 30):
        shapes += [rect(8, y - 2, 40, 12, "C2780E", radius=6), rect(8, y, 40, 12, "FFD24E", radius=6, color2="F0A020")]
    return {"size": [64, 64], "shapes": shapes + moved(icon_coin(40)["shapes"], 24, 22)}


def icon_skin():
    return {"size": [64, 64], "shapes": [
        circle(32, 32, 28, "F2E3C6", color2="D9C29A"),
        circle(20, 40, 6, "E8473A"), circle(34, 46, 6, "3FB24A"), circle(46, 36, 6, "2A8CE8"),
        circle(40, 20, 7, "FFFFFF"),
    ]}


def gift(colour, colour2, ribbon):
    return {"size": [80, 80], "shapes": [
        rect(10, 4, 60, 44, "00000030", radius=6, soft=3),
        rect(10, 6, 60, 44, colour, radius=6, color2=colour2),
        rect(6, 42, 68, 16, colour, radius=5),
        rect(34, 6, 12, 52, ribbon), rect(6, 46, 68, 8, ribbon),
        ring(30, 64, 8, 5, ribbon), ring(50, 64, 8, 5, ribbon),
    ]}


def chest(colour, colour2):
    return {"size": [88, 72], "shapes": [
        rect(6, 2, 76, 46, "00000030", radius=6, soft=3),
        rect(6, 4, 76, 40, colour, radius=6, color2=colour2),
        rect(6, 38, 76, 28, colour, radius=14),
        rect(6, 36, 76, 6, "5A3410"),
        rect(36, 26, 16, 18, "FFD24E", radius=3), circle(44, 33, 3, "5A3410"),
    ]}


def bonus_badge(top, face, icon):
    s = {"style": "badge", "colors": {"top": top, "face": face}, "shapes": []}
    for shape in icon["shapes"]:
        shape = json.loads(json.dumps(shape))
        # icons are drawn on 64 units; put them in the 72 badge, a little smaller
        k, o = 0.7, 36 - 32 * 0.7
        for key in ("rect",):
            if key in shape:
                r = shape[key]
                shape[key] = [round(r[0] * k + o, 2), round(r[1] * k + o, 2), round(r[2] * k, 2), round(r[3] * k, 2)]
                if "radius" in shape:
                    shape["radius"] = round(shape["radius"] * k, 2)
        for key in ("circle", "ring"):
            if key in shape:
                c = shape[key]
                shape[key] = [round(c[0] * k + o, 2), round(c[1] * k + o, 2), round(c[2] * k, 2)] + [round(v * k, 2) for v in c[3:]]
        for key in ("poly", "line"):
            if key in shape:
                shape[key] = [[round(x * k + o, 2), round(y * k + o, 2)] for x, y in shape[key]]
                if "width" in shape:
                    shape["width"] = round(shape["width"] * k, 2)
        s["shapes"].append(shape)
    return s


def flags():
    W, H = 96, 64

    def stripes_h(colours):
        h = H / len(colours)
        return [rect(0, H - (i + 1) * h, W, h + 0.01, c) for i, c in enumerate(colours)]

    def stripes_v(colours, widths=None):
        widths = widths or [1] * len(colours)
        total, x, out = sum(widths), 0.0, []
        for c, w in zip(colours, widths):
            ww = W * w / total
            out.append(rect(x, 0, ww + 0.01, H, c))
            x += ww
        return out

    def union(x0, y0, w, h):
        cx, cy = x0 + w / 2, y0 + h / 2
        return [rect(x0, y0, w, h, "1F3A8A"),
                line((x0, y0), (x0 + w, y0 + h), h * 0.2, "FFFFFF"), line((x0, y0 + h), (x0 + w, y0), h * 0.2, "FFFFFF"),
                line((x0, y0), (x0 + w, y0 + h), h * 0.08, "D72631"), line((x0, y0 + h), (x0 + w, y0), h * 0.08, "D72631"),
                rect(cx - h * 0.16, y0, h * 0.32, h, "FFFFFF"), rect(x0, cy - h * 0.16, w, h * 0.32, "FFFFFF"),
                rect(cx - h * 0.09, y0, h * 0.18, h, "D72631"), rect(x0, cy - h * 0.09, w, h * 0.18, "D72631")]

    usa = stripes_h(["C8102E", "FFFFFF"] * 3 + ["C8102E"]) + [rect(0, H - 35, 42, 35, "1F3A8A")]
    for r in range(3):
        for c in range(4):
            usa.append(circle(6 + c * 10 + (r % 2) * 2, H - 7 - r * 10, 2.2, "FFFFFF"))
    maple = [(48, 50), (43, 40), (36, 43), (39, 30), (33, 33), (34, 26), (45, 22), (46, 14), (50, 14), (51, 22),
             (62, 26), (63, 33), (57, 30), (60, 43), (53, 40)]
    out = {
        "flag_USA": usa,
        "flag_France": stripes_v(["1F3A8A", "FFFFFF", "D72631"]),
        "flag_UK": union(0, 0, W, H),
        "flag_Canada": stripes_v(["D72631", "FFFFFF", "D72631"], [1, 2, 1]) + [poly(maple, "D72631")],
        "flag_Australia": [rect(0, 0, W, H, "1F3A8A")] + union(0, H / 2, W / 2, H / 2) +
                          [poly(star_points(24, 16, 9, 4, 7), "FFFFFF")] +
                          [poly(star_points(x, y, 4.5, 2, 7), "FFFFFF") for x, y in ((72, 50), (60, 34), (84, 36), (72, 12))],
        "flag_Germany": stripes_h(["1A1A1A", "DD1C1A", "FFCE00"]),
        "flag_China": [rect(0, 0, W, H, "DE2910"), poly(star_points(18, 46, 11, 4.4), "FFDE00")] +
                      [poly(star_points(x, y, 3.6, 1.5), "FFDE00") for x, y in ((34, 58), (40, 50), (40, 40), (34, 32))],
        "flag_Barbados": stripes_v(["00267F", "FFC726", "00267F"]) +
                         [rect(46, 14, 4, 34, "1A1A1A"), poly([(36, 46), (40, 30), (56, 30), (60, 46), (56, 46), (53, 34), (43, 34), (40, 46)], "1A1A1A"),
                          poly([(44, 50), (48, 56), (52, 50)], "1A1A1A")],
        "flag_Lock": [rect(0, 0, W, H, "8E98A3", color2="6E7781")] + [
            ring(48, 38, 9, 5, "D5D9DE"), rect(35, 14, 26, 22, "D5D9DE", radius=5), circle(48, 26, 3.5, "6E7781")],
    }
    return {name: {"style": "flag", "shapes": shapes} for name, shapes in out.items()}


# --- The bottom panel: the round facility buttons and their icons, the "new" point, the
# timer tips' pill and the car statistic's icon.
def bottom_panel_sprites():
    out = {}
    # The locked statistic: a darker grey than the other grey buttons, so its white texts read.
    out["bottomLock"] = {"style": "button", "colors": {"top": "9AA3AD", "face": "747E89", "edge": "505860"}}
    out["bottomRound"] = {"size": [96, 96], "shapes": [
        circle(48, 44, 44, "00000050", soft=4),
        circle(48, 47, 43, "FFFFFF"),
        circle(48, 48, 39, "5BC0F8", color2="1F78D1"),
        rect(30, 70, 36, 10, "FFFFFF50", radius=5)]}
    out["bottomTip"] = {"size": [80, 48], "border": [24, 22, 24, 22], "shapes": [
        rect(2, 0, 76, 46, "00000050", radius=22, soft=3),
        rect(2, 3, 76, 43, "233A5E", radius=21, color2="14233B")]}
    out["imgNew"] = {"size": [40, 40], "shapes": [
        circle(20, 19, 19, "00000040", soft=2),
        circle(20, 20, 18, "FFFFFF"),
        circle(20, 20, 14, "FF5A4A", color2="D81E1E"),
        rect(18, 16, 4, 14, "FFFFFF", radius=2), circle(20, 11, 2.4, "FFFFFF")]}
    out["icon_world"] = {"size": [64, 64], "shapes": [
        circle(32, 31, 28, "00000030", soft=2),
        circle(32, 32, 27, "4FC3F7", color2="1A78C8"),
        poly([(14, 44), (24, 52), (34, 48), (32, 38), (22, 34), (12, 36)], "5FD35A", color2="2F9E3C"),
        poly([(36, 24), (46, 30), (54, 26), (52, 14), (42, 10), (34, 14)], "5FD35A", color2="2F9E3C"),
        ring(32, 32, 27, 3, "FFFFFF90")]}
    out["icon_wait"] = {"size": [64, 64], "shapes": [
        rect(6, 4, 52, 8, "8A5220", radius=3), rect(10, 10, 6, 14, "8A5220"), rect(48, 10, 6, 14, "8A5220"),
        rect(6, 22, 52, 10, "C98A4A", radius=4, color2="A66A30"),
        circle(22, 48, 9, "FFD2A8"), rect(13, 30, 18, 14, "E8473A", radius=7),
        circle(42, 48, 9, "FFD2A8"), rect(33, 30, 18, 14, "3F8FE0", radius=7)]}
    out["icon_order"] = {"size": [64, 64], "shapes": [
        rect(12, 2, 42, 56, "00000030", radius=6, soft=2),
        rect(12, 4, 40, 54, "FFF6E0", radius=6, color2="EADBB8"),
        rect(22, 52, 20, 10, "8A5220", radius=4),
        rect(20, 40, 24, 4, "6E7781", radius=2), rect(20, 30, 24, 4, "6E7781", radius=2),
        rect(20, 20, 16, 4, "6E7781", radius=2),
        line((36, 16), (41, 10), 4, "3FB24A"), line((41, 10), (52, 24), 4, "3FB24A")]}
    out["icon_repair"] = {"size": [64, 64], "shapes": [
        line((14, 12), (44, 42), 10, "A3AAB3"),
        circle(48, 46, 12, "D5D9DE", color2="A3AAB3"), circle(52, 50, 6, "1F78D1"),
        circle(14, 12, 7, "717982")]}
    out["icon_shop"] = {"size": [64, 64], "shapes": icon_diamond()["shapes"] + [
        circle(50, 50, 12, "FFFFFF"), circle(50, 50, 10, "3FB24A"),
        rect(43, 48, 14, 4, "FFFFFF", radius=2), rect(48, 43, 4, 14, "FFFFFF", radius=2)]}
    out["icon_noads"] = {"size": [64, 64], "shapes": [
        circle(32, 32, 28, "FFFFFF"),
        rect(13, 19, 38, 26, "F5901E", radius=7, color2="E06A10"),
        poly([(27, 24), (27, 40), (40, 32)], "FFFFFF"),
        ring(32, 32, 26, 5, "E8473A"), line((14, 14), (50, 50), 5, "E8473A")]}
    out["icon_manager"] = {"size": [64, 64], "shapes": [
        circle(32, 40, 14, "FFD2A8", color2="F0B585"),
        rect(20, 50, 24, 8, "2E3338", radius=3),
        rect(10, 4, 44, 24, "2E3338", radius=12), poly([(32, 28), (28, 20), (32, 6), (36, 20)], "E8473A")]}
    out["icon_ultra"] = {"size": [64, 64], "shapes": [
        poly(star_points(32, 32, 29, 13), "C79BFF", color2="8A4FE0"),
        poly([(36, 54), (20, 30), (31, 30), (26, 10), (44, 36), (33, 36)], "FFE45A")]}
    out["icon_Cars"] = icon_car(64, 64)
    return out


# --- The top panel's sprites: the settings and sign-in faces, the spin and new-skin round
# buttons, the balance boxes, and the refit icons the flying tips show ("Refit{id}" and the
# world-specific "Refit{id}_{world}"). ---

def glyph_gear(cx=48, cy=51, colour="FFFFFF"):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(line((cx + 13 * math.cos(a), cy + 13 * math.sin(a)),
                          (cx + 24 * math.cos(a), cy + 24 * math.sin(a)), 9, colour))
    return teeth + [circle(cx, cy, 17, colour), circle(cx, cy, 7, "1A5FB0")]


def glyph_calendar(cx=48, cy=50):
    return [rect(cx - 22, cy - 20, 44, 40, "FFFFFF", radius=6),
            rect(cx - 22, cy + 8, 44, 12, "E8473A", radius=5),
            rect(cx - 13, cy + 14, 5, 12, "5E2F08", radius=2), rect(cx + 8, cy + 14, 5, 12, "5E2F08", radius=2),
            poly([(cx - 10, cy - 4), (cx - 3, cy - 12), (cx + 11, cy + 2), (cx + 7, cy + 5), (cx - 3, cy - 5), (cx - 7, cy - 1)],
                 "3FB24A")]


def glyph_wheel(cx=48, cy=51):
    colours = ["FFD24E", "E8473A", "6FC8FF", "7EE07A", "FF9A5A", "FFFFFF"]
    shapes = [circle(cx, cy, 27, "FFFFFF")]
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 + 90), math.radians(i * 60 + 150)
        pts = [(cx, cy)] + [(cx + 24 * math.cos(a0 + (a1 - a0) * k / 6), cy + 24 * math.sin(a0 + (a1 - a0) * k / 6))
                            for k in range(7)]
        shapes.append(poly(pts, c))
    return shapes + [circle(cx, cy, 6, "5E2FA8"), poly([(cx - 6, cy + 30), (cx + 6, cy + 30), (cx, cy + 20)], "E8473A")]


def refit_icon(kind, main, main2, accent):
    shadow = "00000030"
    if kind == 1001:  # street lights: a pole with a glowing lamp
        shapes = [rect(29, 4, 6, 44, "5E6670", radius=3), rect(20, 2, 24, 6, "474E57", radius=3),
                  rect(30, 44, 18, 5, "5E6670", radius=2), circle(46, 42, 13, accent + "60", soft=6),
                  circle(46, 42, 8, accent), rect(38, 46, 16, 7, main, radius=3, color2=main2)]
    elif kind == 1002:  # hot-air balloon
        shapes = [circle(32, 40, 20, main, color2=main2), poly([(14, 36), (50, 36), (38, 18), (26, 18)], main2),
                  rect(29, 20, 6, 40, accent + "C0", radius=3), line((25, 18), (27, 10), 2, "5A3410"),
                  line((39, 18), (37, 10), 2, "5A3410"), rect(24, 2, 16, 10, "B9783A", radius=3, color2="8A5220")]
    elif kind == 1003:  # billboard on two posts
        shapes = [rect(16, 4, 5, 26, "5E6670", radius=2), rect(43, 4, 5, 26, "5E6670", radius=2),
                  rect(6, 24, 52, 34, shadow, radius=5, soft=2), rect(6, 26, 52, 32, main, radius=5, color2=main2),
                  rect(12, 32, 40, 20, "FFFFFF", radius=3), rect(16, 38, 22, 8, accent, radius=3)]
    elif kind == 1004:  # speed boost pad: two chevrons
        shapes = [rect(6, 8, 52, 48, main2, radius=10), rect(8, 10, 48, 44, main, radius=9, color2=main2)]
        for dx in (0, 16):
            shapes.append(poly([(16 + dx, 16), (26 + dx, 16), (38 + dx, 32), (26 + dx, 48), (16 + dx, 48), (28 + dx, 32)],
                               accent))
    elif kind == 1005:  # fountain: a basin with water arcs
        shapes = [rect(8, 6, 48, 16, main2, radius=6), rect(8, 8, 48, 14, main, radius=6, color2=main2),
                  rect(28, 20, 8, 18, main, radius=3), circle(32, 42, 8, accent, soft=2)]
        for side in (-1, 1):
            shapes.append(line((32, 44), (32 + side * 12, 52), 4, accent))
            shapes.append(line((32 + side * 12, 52), (32 + side * 20, 28), 4, accent))
    else:  # grandstand: stepped seats under a roof
        shapes = [rect(6, 4, 52, 12, main2, radius=3), rect(12, 16, 40, 12, main, radius=3),
                  rect(18, 28, 28, 12, main2, radius=3), rect(4, 48, 56, 8, accent, radius=4),
                  rect(8, 40, 4, 10, "5E6670"), rect(52, 40, 4, 10, "5E6670")]
        for x in (12, 22, 32, 42, 52):
            shapes.append(circle(x, 10, 3, "FFFFFF"))
    return {"size": [64, 64], "shapes": shapes}


# Refit id -> the plain look (main, shade, accent); world id -> the look of its own art.
REFIT_LOOKS = {1001: ("3F8FE0", "2A6BC0", "FFE45A"), 1002: ("E8473A", "B8281E", "FFD24E"),
               1003: ("2A8CE8", "1A5FB0", "F5901E"), 1004: ("3FB24A", "23803A", "FFFFFF"),
               1005: ("A3AAB3", "717982", "6FC8FF"), 1006: ("B9783A", "8A5220", "E8473A")}
WORLD_LOOKS = {2: ("8A4FE0", "5E2FA8", "FFE45A"), 3: ("F5C232", "C08E12", "1A1A1A"),
               4: ("DE2910", "A81E0C", "FFDE00"), 5: ("00267F", "001A5A", "FFC726")}
WORLD_REFITS = {2: (1002, 1003, 1004), 3: (1003,), 4: (1002, 1003), 5: (1002, 1003, 1004, 1005, 1006)}


def top_panel_sprites():
    out = {
        "btnSet": {"style": "round", "colors": BUTTON_COLOURS["blue"], "shapes": glyph_gear()},
        "btnSign": {"style": "round", "colors": BUTTON_COLOURS["orange"], "shapes": glyph_calendar()},
        "btnSpinRound": {"style": "round", "colors": BUTTON_COLOURS["purple"], "shapes": glyph_wheel()},
        "btnNewCarRound": {"style": "round", "colors": BUTTON_COLOURS["orange"],
                           "shapes": moved(icon_car(64, 44, "FFFFFF", "E5E5E5")["shapes"], 16, 30)},
        "hud_box": {"size": [64, 56], "border": [28, 26, 28, 26], "shapes": [
            rect(0, 0, 64, 54, "00000040", radius=26, soft=3),
            rect(1, 3, 62, 52, "17324F", radius=26),
            rect(4, 6, 56, 46, "22466E", radius=23, color2="1B3A5C")]},
    }
    for rid, look in REFIT_LOOKS.items():
        out["Refit%d" % rid] = refit_icon(rid, *look)
    for world, ids in WORLD_REFITS.items():
        for rid in ids:
            out["Refit%d_%d" % (rid, world)] = refit_icon(rid, *WORLD_LOOKS[world])
    return out


# --- The reward and world-map windows: row backgrounds, badges, and the refit pictures the
# unlock window shows ("Tip" + the refit's icon name: the top panel's refit icon on a round
# frame). ---

def row_bg():
    return {"size": [120, 120], "border": [40, 40, 40, 40], "shapes": [
        rect(4, 0, 112, 114, "00000038", radius=26, soft=5),
        rect(4, 5, 112, 111, "FFFFFF", radius=26),
        rect(10, 86, 100, 24, "FFFFFF80", radius=12)]}


def icon_ad():
    return {"size": [64, 48], "shapes": [
        rect(2, 2, 60, 44, "00000040", radius=10, soft=2),
        rect(2, 4, 60, 42, "8A4FE0", radius=10, color2="5E2FA8"),
        rect(10, 12, 28, 24, "FFFFFF", radius=5),
        poly([(38, 24), (54, 14), (54, 34)], "FFFFFF")]}


def icon_check():
    return {"size": [64, 64], "shapes": [
        circle(32, 30, 30, "00000040", soft=3),
        circle(32, 32, 29, "FFFFFF"),
        circle(32, 32, 25, "7EE07A", color2="2F9E3C"),
        line((18, 33), (28, 22), 7, "FFFFFF"), line((27, 22), (46, 42), 7, "FFFFFF")]}


def tag_badge(top, face):
    pts = star_points(40, 40, 38, 30, n=12)
    return {"size": [80, 80], "shapes": [
        poly([(x, y - 2) for x, y in pts], "00000040", soft=2),
        poly(pts, top, color2=face),
        circle(40, 40, 22, "FFFFFF50"),
        poly(star_points(40, 41, 16, 7), "FFFFFF")]}


def window_sprites():
    out = {"bg_row": row_bg(), "imgAD": icon_ad(), "icon_check": icon_check(),
           "tag_new": tag_badge("FF8A7A", "E8473A"), "tag_super": tag_badge("C79BFF", "8A4FE0")}
    frame = [circle(40, 40, 39, "00000030", soft=3), circle(40, 40, 37, "FFFFFF", color2="E8F0FB")]
    for rid, look in REFIT_LOOKS.items():
        out["TipRefit%d" % rid] = {"size": [80, 80], "shapes": frame + moved(refit_icon(rid, *look)["shapes"], 8, 8)}
    for world, ids in WORLD_REFITS.items():
        for rid in ids:
            out["TipRefit%d_%d" % (rid, world)] = {
                "size": [80, 80], "shapes": frame + moved(refit_icon(rid, *WORLD_LOOKS[world])["shapes"], 8, 8)}
    return out


def wheel_sprites():
    """The lucky wheel's disc (six slices, slice 0 centred at the top), its pointer, the
    big prize pictures of the result window and the sign-in days' pictures."""
    out = {}
    size, c, r = 512, 256, 244
    shapes = [circle(c, c - 4, r + 10, "00000040", soft=6), circle(c, c, r + 10, "C2620E"),
              circle(c, c, r + 4, "FFD24E", color2="F0A020")]
    colours = (("FF8A7A", "E8473A"), ("7FD0FF", "2A8CE8"), ("8CEB7A", "3FB24A"),
               ("FFE27A", "F5A623"), ("C79BFF", "8A4FE0"), ("FFB36B", "F5801E"))
    for i, (a, b) in enumerate(colours):
        # up is +y in the shapes' space; slice i is centred at 90 - 60 i degrees
        mid = 90 - 60 * i
        pts = [(c, c)]
        for k in range(13):
            ang = math.radians(mid - 30 + 5 * k)
            pts.append((c + r * math.cos(ang), c + r * math.sin(ang)))
        shapes.append(poly(pts, a, color2=b))
    for i in range(6):
        ang = math.radians(90 - 60 * i - 30)
        shapes.append(line((c, c), (c + r * math.cos(ang), c + r * math.sin(ang)), 6, "FFFFFF"))
    for i in range(12):
        ang = math.radians(15 + 30 * i)
        shapes.append(circle(c + (r - 2) * math.cos(ang), c + (r - 2) * math.sin(ang), 6, "FFFFFF"))
    shapes += [circle(c, c, 40, "C2620E"), circle(c, c, 34, "FFD24E", color2="F0A020"), circle(c, c, 12, "FFFFFF")]
    out["wheel"] = {"size": [size, size], "shapes": shapes}
    out["wheel_pointer"] = {"size": [72, 96], "shapes": [
        poly([(36, 2), (6, 70), (66, 70)], "00000040", soft=3),
        poly([(36, 6), (10, 74), (62, 74)], "E8473A", color2="B8281E"),
        circle(36, 74, 20, "FFFFFF"), circle(36, 74, 12, "E8473A")]}
    # Drawn at three times the badge's size: the wheel shows them at 0.3, the result at 1.
    def big(top, face, icon):
        return {"size": [216, 216], "shapes": [
            circle(108, 102, 99, "00000040", soft=9), circle(108, 108, 96, "FFFFFF"),
            circle(108, 108, 84, top, color2=face)] + scaled(icon["shapes"], 2.1, 41, 41)}
    out["BonusSpeedBig"] = big("6FC8FF", "2A8CE8", icon_speed())
    out["BonusGoldBig"] = big("FFE57A", "F5A623", icon_coin())
    out["BonusEXPBig"] = big("C79BFF", "8A4FE0", icon_star())
    out["bonusDiamond"] = {"size": [216, 216], "shapes": scaled(icon_diamond()["shapes"], 3.375, 0, 0)}
    for n, count in ((1, 1), (2, 2), (3, 3)):
        shapes = []
        for k in range(count):
            shapes += moved(icon_diamond()["shapes"], 6 + 18 * k - 9 * (count - 1), 6 * (k % 2))
        out["sign_diamond_%d" % n] = {"size": [96, 80], "shapes": shapes}
    for skin, (body, body2) in ((3, ("3FB24A", "23803A")), (21, ("8A4FE0", "5E2FA8"))):
        out["sign_skin_%d" % skin] = icon_car(96, 64, body, body2)
    return out


# --- The facilities window's waiting-area icons: the customers (people under the canopy)
# and the queue (a line of people before the counter). ---

def facility_sprites():
    out = {}
    out["Wait_Customers"] = {"size": [96, 96], "shapes": [
        rect(8, 4, 80, 10, "8A5220", radius=4), rect(14, 12, 8, 22, "8A5220"), rect(74, 12, 8, 22, "8A5220"),
        rect(6, 32, 84, 14, "C98A4A", radius=6, color2="A66A30"),
        circle(28, 72, 12, "FFD2A8"), rect(16, 46, 24, 20, "E8473A", radius=9),
        circle(68, 72, 12, "FFD2A8"), rect(56, 46, 24, 20, "3F8FE0", radius=9),
        circle(48, 64, 10, "FFD2A8"), rect(38, 42, 20, 16, "3FB24A", radius=8)]}
    queue = []
    for i, colour in enumerate(("E8473A", "F5901E", "3FB24A", "3F8FE0")):
        x = 14 + 22 * i
        queue += [circle(x, 70, 9, "FFD2A8"), rect(x - 9, 44, 18, 20, colour, radius=8)]
    out["Wait_Queue"] = {"size": [96, 96], "shapes": [
        rect(4, 30, 88, 8, "6E7781", radius=4)] + queue + [
        poly([(70, 14), (90, 22), (70, 30)], "5FD35A", color2="2F9E3C"), rect(40, 18, 32, 8, "5FD35A", radius=3)]}
    return out


def main():
    sprites = {}
    for name, colour in BUTTONS.items():
        sprites[name] = {"style": "button", "colors": BUTTON_COLOURS[colour]}
    for name, colour in ROUND_BUTTONS.items():
        sprites[name] = {"style": "round", "colors": BUTTON_COLOURS[colour]}
    sprites["btnClose"] = {"size": [72, 72], "shapes": [
        circle(36, 33, 33, "00000040", soft=3), circle(36, 35, 32, "FFFFFF"),
        circle(36, 36, 28, "FF8A7A", color2="E8473A"),
        line((25, 25), (47, 47), 8, "FFFFFF"), line((25, 47), (47, 25), 8, "FFFFFF")]}
    sprites["bg_panel"] = {"size": [120, 120], "border": [44, 44, 44, 44], "shapes": [
        rect(6, 0, 108, 112, "00000050", radius=30, soft=8),
        rect(6, 6, 108, 108, "3B5D8F", radius=30),
        rect(11, 11, 98, 98, "FFFFFF", radius=26, color2="E8F0FB")]}
    sprites["bg_title"] = {"size": [120, 72], "border": [36, 30, 36, 30], "shapes": [
        rect(4, 2, 112, 66, "00000040", radius=22, soft=4),
        rect(4, 6, 112, 64, "C2620E", radius=22),
        rect(4, 12, 112, 58, "FFC35A", radius=22, color2="F5901E")]}
    sprites["bar_bg"] = {"size": [64, 40], "border": [20, 20, 20, 20], "shapes": [
        rect(0, 0, 64, 40, "00000060", radius=20),
        rect(3, 3, 58, 34, "0F2A1C", radius=17)]}
    for name, top, face in (("bar_fill", "FFE27A", "F5A623"), ("bar_fill_green", "8CEB7A", "3FB24A"),
                            ("bar_fill_blue", "7FD0FF", "2A8CE8")):
        sprites[name] = {"size": [512, 28], "border": [14, 14, 14, 14], "shapes": [
            rect(0, 0, 512, 28, top, radius=14, color2=face),
            rect(10, 17, 492, 7, "FFFFFF50", radius=3.5)]}
    sprites["bg_loading"] = {"size": [16, 128], "shapes": [rect(0, 0, 16, 128, "4FB6E8", color2="2E6B4A")]}
    sprites["bg_ground"] = {"size": [16, 128], "shapes": [rect(0, 0, 16, 128, "6CCB5F", color2="3E9E4A")]}
    sprites["circle"] = {"size": [64, 64], "shapes": [circle(32, 32, 31, "FFFFFF")]}
    sprites["ring"] = {"size": [64, 64], "shapes": [ring(32, 32, 27, 6, "FFFFFF")]}
    sprites["dot"] = {"size": [32, 32], "shapes": [circle(16, 16, 8, "FFFFFF", soft=7)]}
    sprites["spark"] = {"size": [32, 32], "shapes": [poly(star_points(16, 16, 15, 3.5, 4), "FFFFFF"),
                                                   circle(16, 16, 5, "FFFFFF", soft=3)]}
    sprites["coin"] = icon_coin()
    sprites["gold"] = icon_coin()
    # Shown at its own size in the reward tip: drawn large enough to read there.
    sprites["icon_moregold"] = {"size": [160, 160], "shapes": scaled(icon_coin(plus=True)["shapes"], 2.5, 0, 0)}
    sprites["diamond"] = icon_diamond()
    sprites["imgDiamond"] = icon_diamond()
    sprites["lock"] = icon_lock()
    sprites["star"] = icon_star()
    sprites["arrow"] = icon_arrow()
    sprites["imgArrow"] = icon_arrow()
    sprites["close"] = icon_close()
    sprites["speed"] = icon_speed()
    sprites["icon_Speed"] = icon_speed()
    sprites["car"] = icon_car()
    sprites["icon_car"] = icon_car()
    sprites["logo_car"] = icon_car(240, 150)
    sprites["logo_car"]["shapes"] = [
        rect(12, 8, 216, 18, "00000030", radius=9, soft=6),
        rect(58, 70, 118, 60, "E8473A", radius=28),
        rect(72, 82, 42, 36, "BFE8FF", radius=8), rect(122, 82, 42, 36, "BFE8FF", radius=8),
        rect(14, 30, 212, 58, "FF6B5A", radius=24, color2="C8281E"),
        rect(30, 70, 180, 8, "FFFFFF40", radius=4),
        rect(204, 54, 18, 12, "FFE9A0", radius=5), rect(16, 54, 12, 10, "FFB3A8", radius=4),
        circle(62, 32, 24, "2E3338"), circle(62, 32, 11, "C9CED4"),
        circle(178, 32, 24, "2E3338"), circle(178, 32, 11, "C9CED4")]
    # A skin's car in two layers: the body in white, for the window to tint with the skin's
    # paint, and the windows, wheels and lamps over it in their own colours.
    sprites["carPaint"] = {"size": [240, 150], "shapes": [
        rect(12, 8, 216, 18, "00000030", radius=9, soft=6),
        rect(58, 70, 118, 60, "EDEDED", radius=28),
        rect(14, 30, 212, 58, "FFFFFF", radius=24, color2="BDBDBD"),
        rect(30, 70, 180, 8, "FFFFFF60", radius=4)]}
    sprites["carDetail"] = {"size": [240, 150], "shapes": [
        rect(72, 82, 42, 36, "BFE8FF", radius=8), rect(122, 82, 42, 36, "BFE8FF", radius=8),
        rect(204, 54, 18, 12, "FFE9A0", radius=5), rect(16, 54, 12, 10, "FF8A7A", radius=4),
        circle(62, 32, 24, "2E3338"), circle(62, 32, 11, "C9CED4"),
        circle(178, 32, 24, "2E3338"), circle(178, 32, 11, "C9CED4")]}
    # The way back: a white arrow pointing left, for a round button.
    back = [(4, 32), (32, 60), (32, 42), (60, 42), (60, 22), (32, 22), (32, 4)]
    sprites["iconBack"] = {"size": [64, 64], "shapes": [
        poly([(x, y - 2) for x, y in back], "00000040", soft=2), poly(back, "FFFFFF")]}
    sprites["hand"] = icon_hand()
    sprites["icon_human"] = icon_human()
    sprites["icon_Road"] = icon_road()
    sprites["icon_Price"] = icon_price()
    sprites["icon_Earnings"] = icon_earnings()
    sprites["icon_skin"] = icon_skin()
    sprites["BonusSpeed"] = bonus_badge("6FC8FF", "2A8CE8", icon_speed())
    sprites["BonusGold"] = bonus_badge("FFE57A", "F5A623", icon_coin())
    sprites["BonusEXP"] = bonus_badge("C79BFF", "8A4FE0", icon_star())
    for i, (c, c2, r) in enumerate((("E8473A", "B8281E", "FFD24E"), ("2A8CE8", "1A5FB0", "FFFFFF"),
                                    ("3FB24A", "23803A", "FFD24E"), ("8A4FE0", "5E2FA8", "FFFFFF"))):
        # The flyer's confirmation shows its gift at the gift's own size.
        sprites["flyBonus_0%d" % i] = {"size": [160, 160], "shapes": scaled(gift(c, c2, r)["shapes"], 2, 0, 0)}
    for i, (c, c2) in enumerate((("B9783A", "8A5220"), ("A3AAB3", "717982"), ("F5C232", "C08E12"), ("8A4FE0", "5E2FA8")), 1):
        sprites["chest_%d" % i] = chest(c, c2)
    sprites.update(flags())
    sprites.update(top_panel_sprites())
    sprites.update(bottom_panel_sprites())
    sprites.update(window_sprites())
    sprites.update(wheel_sprites())
    sprites.update(facility_sprites())
    doc = {"styles": STYLES, "sprites": dict(sorted(sprites.items()))}
    with open(OUT, "w") as f:
        json.dump(doc, f, indent=1, separators=(",", ": "))
        f.write("\n")
    print("%s: %d sprites" % (OUT, len(sprites)))
    write_icons(icon_app(sprites["logo_car"]["shapes"]))


if __name__ == "__main__":
    main()
