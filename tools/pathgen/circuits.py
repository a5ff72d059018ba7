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


# The customers' walks: in from the edge of the ground to the head of the queue, snaking
# through the last stretch where the queue stands, and out again. They keep away from every
# lap, so nobody walks across a road.
ENTER_EAST = [(150, 62, 0), (128, 52, 6), (116, 52, 3), (116, 46, 3), (130, 46, 3), (130, 40, 3), (112, 40, 5),
              (104, 30, 3), (98.27, 27.54, 0)]
OUTER_NORTH = [(98.27, 27.54, 0), (94, 40, 6), (96, 54, 8), (120, 72, 0)]
ENTER_NORTH = [(104, 80, 0), (104, 62, 4), (86, 62, 3), (86, 56, 3), (110, 56, 3), (110, 50, 3), (90, 50, 4),
               (92, 40, 4), (98.27, 27.54, 0)]
OUTER_EAST = [(98.27, 27.54, 0), (112, 22, 6), (134, 30, 10), (165, 24, 0)]

# World 0 (worlds 6 and 7 show its road model, so they drive it too): a ring round the lot.
W0 = [
    [(-2.3, 14, 16.85), (-36, 14, 16.85), (-36, -66, 18), (118, -66, 20), (124, -9.7, 20)],
    [(-2.3, 14, 16.85), (-36, 14, 16.85), (-36, -66, 18), (24, -66, 24), (51, -93, 24), (118, -93, 20),
     (124, -9.7, 20)],
    [(-2.3, 14, 16.85), (-36, 14, 16.85), (-36, -66, 18), (24, -66, 24), (58, -100, 24), (150, -100, 12),
     (150, -57.7, 12), (126, -57.7, 12, 2), (126, -33.7, 12, 2), (150, -33.7, 12), (150, -9.7, None)],
]

# World 1: a compact hook east of the lot, passing the station the other way round.
W1 = [
    [(-2.3, 14, 12), (40, 14, 11.85), (40, -9.7, 11.85), (115, -9.7, 12), (115, -54, 12), (25, -54, 12),
     (25, -12, 12)],
    [(-2.3, 30.3, 10), (32, 30.3, 10), (32, 10.3, 10), (52, 10.3, 10), (52, -9.7, 10), (115, -9.7, 12),
     (115, -54, 12), (25, -54, 12), (25, -12, 12)],
    [(-2.3, 30.3, 10), (32, 30.3, 10), (32, 10.3, 10), (52, 10.3, 10), (52, -9.7, 10), (115, -9.7, 12),
     (115, -54, 10), (80, -54, 10), (80, -34, 10, 2), (60, -34, 10, 2), (60, -54, 10), (25, -54, 10), (25, -12, 12)],
]

# World 2: the grand circuit, a wide ring with a long diagonal back to the station.
W2 = [
    [(-2.3, 24, 21.85), (-46, 24, None), (-46, -96, 22), (60, -96, 24), (130, -9.7, 9)],
    [(-2.3, 24, 21.85), (-46, 24, None), (-46, -26, 11.5), (-69, -26, 11.5), (-69, -96, 22), (60, -96, 24),
     (130, -9.7, 9)],
    [(-2.3, 24, 21.85), (-46, 24, None), (-46, -26, 11.5), (-69, -26, 11.5), (-69, -96, 22), (0, -96, 12),
     (0, -72, 12, 2), (24, -72, 12, 2), (24, -96, 12), (70, -96, 24), (130, -9.7, 9)],
]

# World 3: an octagon, its corners cut on the diagonal.
W3 = [
    [(-2.3, 14, 13.85), (-30, 14, None), (-30, -50, 22), (8.7, -88.7, 22), (72.2, -88.7, 22), (112, -48.9, 22),
     (112, -9.7, 12)],
    [(-2.3, 14, 20.85), (-44, 14, None), (-44, -50, 22), (2, -96, 22), (80, -96, 22), (124, -52, 22),
     (124, -9.7, 12)],
    [(-2.3, 14, 20.85), (-44, 14, None), (-44, -50, 22), (2, -96, 22), (42, -96, 12), (42, -72, 12, 2),
     (66, -72, 12, 2), (66, -96, 12), (106, -96, 22), (150, -52, 22), (150, -9.7, 12)],
]

# World 4: a ring with steps, west and south-east.
W4 = [
    [(-2.3, 10, 13), (-28.3, 10, None), (-28.3, -72, 16), (56, -72, 10), (56, -52, 10), (120, -52, 12),
     (120, -9.7, 12)],
    [(-2.3, 10, 13), (-28.3, 10, None), (-28.3, -35, 12), (-52.3, -35, 12), (-52.3, -59, 12), (-28.3, -59, 12),
     (-28.3, -105, 16), (56, -105, 12), (56, -81, 12), (120, -81, 12), (120, -9.7, 12)],
    [(-2.3, 10, 13), (-28.3, 10, None), (-28.3, -35, 12), (-52.3, -35, 12), (-52.3, -59, 12), (-28.3, -59, 12),
     (-28.3, -105, 16), (56, -105, 12), (56, -63, 12, 2), (80, -63, 12, 2), (80, -87, 12), (124, -87, 12),
     (124, -9.7, 12)],
]

# World 5: wide sweeping curves east of the lot.
W5 = [
    [(-2.3, 24, 20), (48, 24, 16.85), (48, -9.7, None), (134, -9.7, 16), (134, -50, 24), (104, -80, 24),
     (30, -80, 20), (30, -12, 12)],
    [(-2.3, 40, 20), (48, 40, 15.85), (48, -9.7, 15.85), (134, -9.7, 16), (134, -50, 24), (104, -80, 24),
     (30, -80, 20), (30, -12, 12)],
    [(-2.3, 40, 20), (48, 40, 15.85), (48, -9.7, 15.85), (134, -9.7, 16), (134, -50, 24), (104, -80, 24),
     (82.06, -80, None), (82.06, -56, 12, 2), (58.06, -56, 12, 2), (58.06, -80, 12), (30, -80, None), (30, -12, 12)],
]

# The variants of road levels 2 and 3 keep the road and add anchors on its straights. A lap
# gets either speed cubes or speed-up zones, never both, so a car there stays within the
# speed its anchor checks keep up with.
VARIANTS = {
    0: ([[cube(-36, -25), cube(80, -93)], [zone(-36, -18), zone(120.9, -53), zone(50, -11.1)]],
        [[cube(-36, -25), cube(100, -100)], [zone(-36, -18), zone(85, -100), zone(55, -11.1)],
         [cube(-36, -17), cube(-36, -34), cube(40, -11.3)]]),
    1: ([[cube(70, -54), cube(-2.3, 4)], [zone(92, -54)]],
        [[cube(-2.3, 4)], [zone(-2.3, -2)]]),
    2: ([[cube(-15, -96), cube(25, -96), cube(105.1, -40.3)], [zone(-30, -96), zone(79.85, -71.5)]],
        [[cube(90.04, -67.2), cube(107.16, -42.58)], [zone(87.9, -70.3), zone(45, -11.3)]]),
    3: ([[cube(-21, -73), cube(102, -74)], [zone(41, -96), zone(50, -11.2)]],
        [[cube(-21, -73), cube(128, -74)], [zone(110, -10.3), zone(45, -11.3)], [cube(110, -10.3), cube(45, -11.3)]]),
    4: ([[cube(16, -105), cube(120, -45)], [zone(88, -81), zone(45, -11.3)]],
        [[cube(16, -105), cube(124, -48)], [zone(124, -60), zone(45, -11.3)], [zone(16, -105)]]),
    5: ([[cube(100, -9.7), cube(72, -80)], [zone(-2.3, 0), zone(72, -80)]],
        [[cube(100, -9.7), cube(30, -44)], [zone(30, -44), zone(-2.3, 2)], [cube(-2.3, 4)]]),
    6: ([[cube(-36, -15), cube(121.3, -46)], [zone(80, -93), zone(-36, -30)]],
        [[cube(103, -100), cube(55, -11.1)], [zone(-36, -20), zone(110, -100)], [cube(-36, -30), cube(120, -100)]]),
    7: ([[cube(121.3, -46), cube(20, -11.6)], [zone(-36, -35), zone(121.3, -46)]],
        [[cube(-36, -20), cube(90, -100), cube(30, -11.5)], [zone(90, -100), zone(-36, -18)],
         [zone(120, -100), zone(40, -11.3)]]),
}

# Worlds 6 and 7 show the road model of world 0 (with their own decorations), so they drive
# its circuits; their variants put the cubes and zones elsewhere.
DESIGNS = {0: W0, 1: W1, 2: W2, 3: W3, 4: W4, 5: W5, 6: W0, 7: W0}
WALKS = {0: (ENTER_EAST, OUTER_NORTH), 1: (ENTER_NORTH, OUTER_EAST), 2: (ENTER_EAST, OUTER_EAST),
         3: (ENTER_NORTH, OUTER_EAST), 4: (ENTER_EAST, OUTER_NORTH), 5: (ENTER_NORTH, OUTER_EAST),
         6: (ENTER_EAST, OUTER_NORTH), 7: (ENTER_EAST, OUTER_EAST)}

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
