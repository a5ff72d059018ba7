"""The fixed layout every world is built around, and the numbers of the car's anchor test.

All positions are world positions on the ground (x, z); the scene keeps the parking lot,
the path root and the station at the identity placement, so these are also the positions
the game compares with.
"""

# The 24 parking spaces, four rows of six, row 0 in front; cars park facing +z. The lot lies
# beyond the road past the station, on the camera's line of sight, so the player sees the
# station in the lower half of the picture and the lot above it.
SPACES = [(116.0 - 4.0 * (i % 6), -35.5 - 8.0 * (i // 6)) for i in range(24)]
# The lot with room for the cars in it: laps keep their distance from this box.
LOT_BOX = (92.8, -63.5, 119.2, -31.5)  # x min, z min, x max, z max

# Where a car joins its lap and where it leaves it again (point 0 of every lap): in front of
# the lot, so every space reaches it in a straight line without crossing the circuit.
JOIN = (106.0, -22.0)

# The station. The floating earnings text rises from (81.5, 12.3, -9.7): the reward point
# sits on the road right below it. The boarding tip hangs over (98.27, 27.54), the head of
# the queue, where the enter path ends and the outer path begins. The money bag (81.47,
# 17.34) and the station tip (96, 17.5) sit on the building.
BOOTH = (81.5, -9.7)
DOOR = (98.27, 27.54)
STATION_BOX = (76.0, 4.0, 108.0, 36.0)
# Customers queue in front of the station and leave past it; laps stay out of this corner.
CUSTOMER_CORNER = (76.0, 4.0)  # x >= 76 and z >= 4

# Everything a camera framing has to show.
PLAY_AREA = (0.0, -135.0, 200.0, 110.0)

# The car's anchor test: within 2.0 units of a probe point, checked every 0.025 s of frame
# time, which is every 0.033 s at 30 or 60 frames a second; a lap takes 15 s at speed 1. A
# world's speed reaches at most 2.5 (Speed) x 2 (speed bonus) x 1.5 (tap boost); a car adds
# x 1.5 from a speed-up anchor to the next anchor, and x 1.5 for a while after a speed cube
# (2 speed-scaled seconds with the super refit, that is 2/15 of the lap).
PROBE_RADIUS = 2.0
CHECK_INTERVAL = 0.034
LAP_TIME = 15.0
WORLD_TOP_SPEED = 7.5
BOOST = 1.5
MAX_LAP_LENGTH = 600.0

REWARD_POINT = 101
SPEED_CUBE_POINT = 102
SPEED_UP_POINT = 104
CUBE_LEVEL = 3  # the SpeedUp refit's top level: cubes pay off once it is reached


def check_step(length, speed):
    """How far a car on a lap of this length moves between two anchor checks."""
    return length / LAP_TIME * speed * CHECK_INTERVAL
