"""The circuits of every world and road level (README.md tells how to read them).

A lap is the list of its corners after the join point, in driving order: (x, z, radius[,
drift strength]); the hairpins of road level 3 get drift strength 2, the others 1.
"""

import layout as L


def zone(x, z):
    """A speed-up zone from here to the next anchor."""
    return (("zone",), (x, z))


def cube(x, z):
    """A speed cube, for cars of a world whose SpeedUp refit is at its top level."""
    return (("cube", L.CUBE_LEVEL), (x, z))


# The customers' walks: in from the near edge of the ground to the head of the queue,
# snaking in front of the station where the queue stands (in the lower part of the
# picture), and out again past the canopy. They keep away from every lap, so nobody walks
# across a road.
ENTER_SOUTH = [(70, 78, 0), (70, 56, 5), (94, 56, 3), (94, 50, 3), (72, 50, 3), (72, 44, 3), (96, 44, 4),
               (98.27, 27.54, 0)]
OUTER_SOUTH = [(98.27, 27.54, 0), (106, 40, 6), (112, 60, 8), (130, 90, 0)]
ENTER_WEST = [(56, 60, 0), (56, 52, 4), (88, 52, 3), (88, 46, 3), (66, 46, 3), (66, 40, 3), (94, 40, 4),
              (98.27, 27.54, 0)]
OUTER_EAST = [(98.27, 27.54, 0), (112, 22, 6), (134, 30, 10), (165, 24, 0)]

# Every lap leaves the join point towards the station, turns west along the road past the
# booth (the reward), runs round the lot and comes back along the lot's front from the east.

# World 0 (worlds 6 and 7 show its road model, so they drive it too): a ring round the lot.
W0 = [
    [(106, -9.7, 10), (50, -9.7, 14), (50, -84, 16), (150, -84, 16), (150, -22, 12)],
    [(106, -9.7, 10), (50, -9.7, 14), (50, -70, 18), (80, -100, 20), (160, -100, 16), (160, -22, 12)],
    [(106, -9.7, 10), (50, -9.7, 14), (50, -70, 18), (80, -100, 20), (175, -100, 12), (175, -76, 12),
     (151, -76, 12, 2), (151, -52, 12, 2), (175, -52, 12), (175, -22, None)],
]

# World 1: a compact loop close round the lot.
W1 = [
    [(106, -9.7, 10), (60, -9.7, 10), (60, -76, 12), (136, -76, 12), (136, -22, 12)],
    [(106, -9.7, 10), (60, -9.7, 10), (60, -40, 10), (40, -40, 10), (40, -76, 12), (136, -76, 12), (136, -22, 12)],
    [(106, -9.7, 10), (60, -9.7, 10), (60, -40, 10), (40, -40, 10), (40, -76, 12), (80, -76, 10),
     (80, -96, 10, 2), (100, -96, 10, 2), (100, -76, 10), (136, -76, 12), (136, -22, 12)],
]

# World 2: the grand circuit, a wide ring with a long diagonal back to the lot.
W2 = [
    [(106, -9.7, 10), (40, -9.7, 20), (40, -110, 22), (120, -110, 24), (176, -22, 12)],
    [(106, -9.7, 10), (40, -9.7, 16), (40, -50, 10), (20, -50, 10), (20, -110, 20), (120, -110, 24),
     (176, -22, 12)],
    [(106, -9.7, 10), (40, -9.7, 16), (40, -50, 10), (20, -50, 10), (20, -110, 20), (64, -110, 12),
     (64, -86, 12, 2), (88, -86, 12, 2), (88, -110, 12), (130, -110, 24), (176, -22, 12)],
]

# World 3: an octagon, its corners cut on the diagonal.
W3 = [
    [(106, -9.7, 10), (60, -9.7, 14), (44, -26, 14), (44, -70, 16), (70, -96, 16), (130, -96, 16),
     (156, -70, 16), (156, -22, 12)],
    [(106, -9.7, 10), (52, -9.7, 14), (34, -28, 14), (34, -76, 16), (60, -104, 16), (140, -104, 16),
     (166, -78, 16), (166, -22, 12)],
    [(106, -9.7, 10), (54, -9.7, 16), (34, -30, 16), (34, -76, 16), (60, -104, 16), (92, -104, 12),
     (92, -80, 12, 2), (116, -80, 12, 2), (116, -104, 12), (148, -104, 16), (174, -78, 16), (174, -22, 12)],
]

# World 4: a ring with steps, west and north-east.
W4 = [
    [(106, -9.7, 10), (60, -9.7, 10), (60, -44, 10), (40, -44, 10), (40, -92, 14), (124, -92, 8), (124, -76, 8),
     (152, -76, 10), (152, -22, 12)],
    [(106, -9.7, 10), (58, -9.7, 10), (58, -42, 10), (38, -42, 10), (38, -62, 10), (20, -62, 8), (20, -110, 14),
     (124, -110, 10), (124, -90, 10), (160, -90, 10), (160, -22, 12)],
    [(106, -9.7, 10), (58, -9.7, 10), (58, -42, 10), (38, -42, 10), (38, -62, 10), (20, -62, 8), (20, -110, 14),
     (60, -110, 12), (60, -86, 12, 2), (84, -86, 12, 2), (84, -110, 12), (124, -110, 10), (124, -90, 10),
     (160, -90, 10), (160, -22, 12)],
]

# World 5: wide sweeping curves.
W5 = [
    [(106, -9.7, 10), (52, -9.7, 16), (52, -46, 16), (22, -76, 20), (22, -118, 20), (150, -118, 30),
     (170, -60, 20), (140, -22, 16)],
    [(106, -9.7, 10), (52, -9.7, 16), (52, -46, 16), (18, -80, 20), (18, -122, 20), (156, -122, 30),
     (178, -60, 20), (144, -22, 16)],
    [(106, -9.7, 10), (52, -9.7, 16), (52, -46, 16), (18, -80, 20), (18, -122, 20), (70, -122, 12),
     (70, -98, 12, 2), (94, -98, 12, 2), (94, -122, 12), (156, -122, 30), (178, -60, 20), (144, -22, 16)],
]

# The variants of road levels 2 and 3 keep the road and add anchors on its straights. A lap
# gets either speed cubes or speed-up zones, never both, so a car there stays within the
# speed its anchor checks keep up with.
VARIANTS = {
    0: ([[cube(50, -40), cube(120, -100)], [zone(50, -40), zone(160, -60), zone(130, -22)]],
        [[cube(50, -40), cube(120, -100)], [zone(50, -40), zone(120, -100), zone(130, -22)],
         [cube(50, -36.5), cube(50, -49.7), cube(140, -22)]]),
    1: ([[cube(90, -76), cube(136, -45)], [zone(110, -76)]],
        [[cube(136, -45)], [zone(136, -50)]]),
    2: ([[cube(20, -75), cube(80, -110), cube(148, -66)], [zone(20, -75), zone(148, -66)]],
        [[cube(153, -66), cube(20, -75)], [zone(147, -78), zone(130, -22)]]),
    3: ([[cube(34, -50), cube(100, -104)], [zone(166, -50), zone(130, -22)]],
        [[cube(34, -50), cube(174, -50)], [zone(34, -52), zone(130, -22)], [cube(174, -50), cube(140, -22)]]),
    4: ([[cube(20, -83), cube(160, -60)], [zone(70, -110), zone(160, -50)]],
        [[cube(20, -83), cube(160, -50)], [zone(160, -60), zone(130, -22)], [zone(20, -83)]]),
    5: ([[cube(60, -122), cube(110, -122)], [zone(60, -122), zone(110, -122)]],
        [[cube(120, -122), cube(122, -22)], [zone(120, -122), zone(122, -22)], [cube(120, -122)]]),
    6: ([[cube(50, -38), cube(160, -60)], [zone(120, -100), zone(50, -45)]],
        [[cube(130, -100), cube(140, -22)], [zone(50, -40), zone(110, -100)], [cube(50, -45), cube(150, -100)]]),
    7: ([[cube(160, -60), cube(130, -22)], [zone(50, -50), zone(160, -60)]],
        [[cube(50, -40), cube(110, -100), cube(140, -22)], [zone(110, -100), zone(50, -40)],
         [zone(150, -100), zone(140, -22)]]),
}

# Worlds 6 and 7 show the road model of world 0 (with their own decorations), so they drive
# its circuits; their variants put the cubes and zones elsewhere.
DESIGNS = {0: W0, 1: W1, 2: W2, 3: W3, 4: W4, 5: W5, 6: W0, 7: W0}
WALKS = {0: (ENTER_SOUTH, OUTER_SOUTH), 1: (ENTER_WEST, OUTER_EAST), 2: (ENTER_SOUTH, OUTER_EAST),
         3: (ENTER_WEST, OUTER_EAST), 4: (ENTER_SOUTH, OUTER_SOUTH), 5: (ENTER_WEST, OUTER_EAST),
         6: (ENTER_SOUTH, OUTER_SOUTH), 7: (ENTER_SOUTH, OUTER_EAST)}

WORLDS = {}
for w in range(8):
    design = DESIGNS[w]
    WORLDS[w] = {
        "roads": [{"corners": design[0]},
                  {"corners": design[1], "variants": VARIANTS[w][0]},
                  {"corners": design[2], "variants": VARIANTS[w][1]}],
        "enter": WALKS[w][0],
        "outer": WALKS[w][1],
    }
