"""Plane geometry for the path generator: circuits drawn as polygons with rounded corners,
turned into cubic Bézier anchors with their per-anchor events.

Coordinates are (x, z) on the ground; y is always 0. A turn is positive when it turns the
heading the way a positive rotation about +y does (from +z towards +x), the sense in which
the car view leans its body for a positive drift kind.
"""

import math

MAX_ARC_PIECE = math.radians(150.0)  # longer arcs are split; one cubic per piece


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    n = length(a)
    if n == 0:
        raise ValueError("zero-length direction")
    return (a[0] / n, a[1] / n)


def turn_sign(a, b):
    """+1 when heading a turns to heading b positively (about +y), -1 the other way."""
    c = a[1] * b[0] - a[0] * b[1]
    return 1 if c > 0 else -1


def rotate(v, angle):
    """v turned by angle (radians) about +y: +z goes towards +x for a positive angle."""
    c, s = math.cos(angle), math.sin(angle)
    return (v[0] * c + v[1] * s, -v[0] * s + v[1] * c)


def bezier(p0, p1, p2, p3, u):
    v = 1.0 - u
    return (v * v * v * p0[0] + 3 * v * v * u * p1[0] + 3 * v * u * u * p2[0] + u * u * u * p3[0],
            v * v * v * p0[1] + 3 * v * v * u * p1[1] + 3 * v * u * u * p2[1] + u * u * u * p3[1])


class Node:
    """An anchor: its position and what a passing car is told when it gets there."""

    def __init__(self, pos, event):
        self.pos = pos
        self.event = event  # None, ('drift', kind), ('end',), ('reward',), ('cube', level), ('zone',)


class Segment:
    def __init__(self, p0, h1, h2, p3):
        self.points = (p0, h1, h2, p3)


def straight(a, b):
    d = sub(b, a)
    return Segment(a, add(a, mul(d, 1.0 / 3.0)), add(a, mul(d, 2.0 / 3.0)), b)


class Fillet:
    """The rounded corner at polygon vertex p between the edges from prev and to next."""

    def __init__(self, prev, p, nxt, radius, drift):
        a = unit(sub(p, prev))
        b = unit(sub(nxt, p))
        self.angle = math.atan2(abs(a[1] * b[0] - a[0] * b[1]), dot(a, b))
        self.sign = turn_sign(a, b)
        self.radius = radius
        self.drift = drift * self.sign
        t = radius * math.tan(self.angle / 2.0)
        self.cut = t
        self.start = sub(p, mul(a, t))
        self.end = add(p, mul(b, t))
        self.heading_in = a
        normal = rotate(a, self.sign * math.pi / 2.0)
        self.centre = add(self.start, mul(normal, radius))
        self.arc = self.angle * radius

    def pieces(self):
        """The arc as cubic segments, with the anchors between them."""
        count = max(1, math.ceil(self.angle / MAX_ARC_PIECE - 1e-9))
        phi = self.angle / count
        h = 4.0 / 3.0 * math.tan(phi / 4.0) * self.radius
        out = []
        heading = self.heading_in
        pos = self.start
        for _ in range(count):
            new_heading = rotate(heading, self.sign * phi)
            radial = sub(pos, self.centre)
            end = add(self.centre, rotate(radial, self.sign * phi))
            out.append(Segment(pos, add(pos, mul(heading, h)), sub(end, mul(new_heading, h)), end))
            pos, heading = end, new_heading
        return out


def project_on(a, b, q):
    """Distance along a->b of the foot of q, and how far q lies off the line."""
    d = unit(sub(b, a))
    along = dot(sub(q, a), d)
    foot = add(a, mul(d, along))
    return along, length(sub(q, foot))


def build_route(points, radii, drifts, closed, marks=()):
    """Nodes and segments of a polygon route with rounded corners.

    points: the polygon; points[0] is the start and keeps a sharp corner (on a closed
    route, a cusp where the lap ends and begins), every other vertex with a radius is
    rounded; a radius of None fits the corner to the one before it with no straight between.
    drifts: the drift strength of each rounded corner (0: no drift).
    marks: (event, (x, z)) put on the straight nearest to the point, as anchors.
    """
    n = len(points)
    corners = range(1, n) if closed else range(1, n - 1)
    fillets = {}
    for i in corners:
        nxt = points[(i + 1) % n]
        radius = radii[i]
        if radius is None:
            # Fitted: the corner starts where the one before it ends, with no straight between.
            probe = Fillet(points[i - 1], points[i], nxt, 1.0, 0)
            room = length(sub(points[i], points[i - 1])) - (fillets[i - 1].cut if i - 1 in fillets else 0.0)
            radius = room / probe.cut
        if radius > 0:
            fillets[i] = Fillet(points[i - 1], points[i], nxt, radius, drifts[i])
    # The straights, each from the end of one corner to the start of the next.
    straights = []
    last = n if closed else n - 1
    for i in range(last):
        j = (i + 1) % n
        a = fillets[i].end if i in fillets else points[i]
        b = fillets[j].start if j in fillets else points[j]
        full = length(sub(points[j], points[i]))
        used = (fillets[i].cut if i in fillets else 0.0) + (fillets[j].cut if j in fillets else 0.0)
        if used > full + 1e-6:
            raise ValueError("corners %d and %d overlap: %.1f of %.1f" % (i, j, used, full))
        straights.append((a, b, []))
    for event, q in marks:
        best = None
        for k, (a, b, lst) in enumerate(straights):
            if length(sub(b, a)) < 1e-6:
                continue
            along, off = project_on(a, b, q)
            if 0.0 < along < length(sub(b, a)) and (best is None or off < best[0]):
                best = (off, k, along)
        if best is None or best[0] > 3.0:
            raise ValueError("mark %s at %s lies on no straight" % (event, q))
        straights[best[1]][2].append((best[2], event))

    nodes = [Node(points[0], None)]
    segments = []

    def arrive(pos, event):
        # A straight without length joins two corners: the anchor between them starts the
        # second one straight away (a few hundredths of rounding are absorbed).
        if length(sub(pos, nodes[-1].pos)) < 0.05:
            nodes[-1].event = event
        else:
            segments.append(straight(nodes[-1].pos, pos))
            nodes.append(Node(pos, event))

    for i in range(last):
        a, b, lst = straights[i]
        d = unit(sub(points[(i + 1) % n], points[i]))
        for along, event in sorted(lst):
            arrive(add(a, mul(d, along)), event)
        j = (i + 1) % n
        if closed and j == 0:
            segments.append(straight(nodes[-1].pos, points[0]))
            break
        if j in fillets:
            f = fillets[j]
            arrive(f.start, ('drift', f.drift) if f.drift else ('end',))
            pieces = f.pieces()
            for k, seg in enumerate(pieces):
                segments.append(seg)
                last_piece = k == len(pieces) - 1
                nodes.append(Node(seg.points[3], ('end',) if last_piece else (('drift', f.drift) if f.drift else ('end',))))
        else:
            arrive(points[j], ('end',))
    return nodes, segments, fillets
