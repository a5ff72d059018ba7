"""Checks a written path set against the authoring rules, so a bad circuit fails at
generation time with a readable reason. The game's content test checks the same rules on
the committed files.
"""

import math

import layout as L
from geometry import bezier, length, sub


class Dense:
    """A path sampled finely: positions and the arc length at each."""

    def __init__(self, path, spacing=0.05):
        pts = [(p[0], p[2]) for p in path["points"]]
        closed = path["closed"]
        n = len(pts)
        segs = n // 3 if closed else (n - 1) // 3
        self.pos = [pts[0]]
        self.arc = [0.0]
        self.seg_start = []
        for s in range(segs):
            p0, p1, p2 = pts[3 * s], pts[3 * s + 1], pts[3 * s + 2]
            p3 = pts[(3 * s + 3) % n]
            poly = length(sub(p1, p0)) + length(sub(p2, p1)) + length(sub(p3, p2))
            k = max(8, int(math.ceil(poly / spacing)))
            self.seg_start.append(len(self.pos) - 1)
            for i in range(1, k + 1):
                q = bezier(p0, p1, p2, p3, i / k)
                self.arc.append(self.arc[-1] + length(sub(q, self.pos[-1])))
                self.pos.append(q)
        self.length = self.arc[-1]

    def at(self, s):
        """Position at arc length s (clamped)."""
        s = min(max(s, 0.0), self.length)
        lo, hi = 0, len(self.arc) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.arc[mid] <= s:
                lo = mid
            else:
                hi = mid
        span = self.arc[hi] - self.arc[lo]
        f = (s - self.arc[lo]) / span if span > 0 else 0.0
        a, b = self.pos[lo], self.pos[hi]
        return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)


def probes(path):
    """Where a car looks for each anchor's data: the stored point after the anchor on a
    closed path, its outgoing handle on an open one."""
    pts = path["points"]
    n = len(pts)
    closed = path["closed"]
    anchors = n // 3 if closed else (n + 2) // 3
    out = []
    for i in range(anchors):
        k = 3 * (i + 1) if closed else 3 * (i + 1) - 2
        p = pts[min(max(k, 0), n - 1)]
        out.append((p[0], p[2]))
    return out


def windows(dense, q):
    """Arc intervals where the path passes within the probe radius of q."""
    out = []
    inside = False
    for s, p in zip(dense.arc, dense.pos):
        near = length(sub(p, q)) <= L.PROBE_RADIUS
        if near and not inside:
            out.append([s, s])
        if near:
            out[-1][1] = s
        inside = near
    return out


def segment_distance(q, a, b):
    d = sub(b, a)
    dd = d[0] * d[0] + d[1] * d[1]
    f = 0.0 if dd == 0 else max(0.0, min(1.0, ((q[0] - a[0]) * d[0] + (q[1] - a[1]) * d[1]) / dd))
    return length(sub(q, (a[0] + d[0] * f, a[1] + d[1] * f)))


def simulate(dense, probe_points, data, speed, dt, phase):
    """The anchors a car reports on one lap, frame by frame as the car drives it: speed-up
    zones and speed cubes (with the super refit) speed it up, and every 0.025 s it tests
    the stretch it moved since its last check against the probe points."""
    fired = []
    last = -1
    prev = dense.at(0.0)
    s = 0.0
    zone = 1.0
    boost = 0.0
    since_check = phase
    while True:
        v = speed * zone * (L.BOOST if boost > 0 else 1.0)
        s += dt * v * dense.length / L.LAP_TIME
        cur = dense.at(s)
        since_check += dt
        if since_check >= 0.025:
            since_check = 0.0
            for i, q in enumerate(probe_points):
                if i != last and segment_distance(q, prev, cur) <= L.PROBE_RADIUS:
                    fired.append(i)
                    last = i
                    kind = data[i][0]
                    zone = L.BOOST if kind == L.SPEED_UP_POINT else 1.0
                    if kind == L.SPEED_CUBE_POINT:
                        boost += 2.0
                    break
            prev = cur
        if s >= dense.length:
            return fired
        if boost >= 0:
            boost -= dt * speed * zone * (L.BOOST if boost > 0 else 1.0)


def box_distance(p, box):
    dx = max(box[0] - p[0], 0.0, p[0] - box[2])
    dz = max(box[1] - p[1], 0.0, p[1] - box[3])
    inside = box[0] <= p[0] <= box[2] and box[1] <= p[1] <= box[3]
    return -1.0 if inside else math.hypot(dx, dz)


def check_lap(path, road, index, problems, name):
    def bad(text):
        problems.append("%s: %s" % (name, text))

    dense = Dense(path)
    pts = path["points"]
    n = len(pts) // 3
    data = path["drifts"]
    if not path["closed"] or len(pts) % 3 or len(data) != n:
        bad("a lap is closed with one data pair per anchor")
        return
    kinds = [d[0] for d in data]
    probe_points = probes(path)
    # Data kinds the car understands, and the refit rules of the lap choice.
    for d in data:
        k = d[0]
        if k not in (0, 1, -1, 2, -2, L.REWARD_POINT, L.SPEED_CUBE_POINT, L.SPEED_UP_POINT):
            bad("kind %s is not a kind the car reads" % k)
        if k == L.SPEED_CUBE_POINT and d[1] != L.CUBE_LEVEL:
            bad("a speed cube asks for refit level %s" % d[1])
    boosts = sum(1 for k in kinds if k in (L.SPEED_CUBE_POINT, L.SPEED_UP_POINT))
    if (road == 1 or index == 0) and boosts:
        bad("speed cubes or zones on a lap that runs without the refit")
    if road > 1 and index > 0 and not boosts:
        bad("a variant without speed cubes or zones")
    rewards = [i for i, k in enumerate(kinds) if k == L.REWARD_POINT]
    if len(rewards) != 1:
        bad("%d reward anchors" % len(rewards))
    if data[-1] != [0, 0]:
        bad("the last anchor carries data")
    # Joining: point 0 in front of the lot, heading +z, reached straight from every space.
    if (pts[0][0], pts[0][2]) != L.JOIN:
        bad("the lap does not start where the cars join")
    d0 = sub((pts[1][0], pts[1][2]), (pts[0][0], pts[0][2]))
    if abs(d0[0]) > 1e-6 or d0[1] <= 0:
        bad("the lap does not leave the join point along +z")
    for sp in L.SPACES:
        for s, p in zip(dense.arc, dense.pos):
            if 6.0 < s < dense.length - 6.0 and segment_distance(p, sp, L.JOIN) < 4.0:
                bad("the drive from space %s to the lap crosses it at %.1f" % (sp, s))
                break
    # Probes apart and each met once; the car keeps up at any speed it can reach.
    for i in range(n):
        for j in range(i + 1, n):
            if length(sub(probe_points[i], probe_points[j])) <= 2 * L.PROBE_RADIUS:
                bad("probes of anchors %d and %d are %.2f apart" % (i, j, length(sub(probe_points[i], probe_points[j]))))
    wins = []
    for i, q in enumerate(probe_points):
        w = windows(dense, q)
        if i < n - 1 and len(w) != 1:
            bad("the path passes the probe of anchor %d %d times" % (i, len(w)))
        if i == n - 1 and len(w) > 1:
            bad("the path passes the last probe %d times" % len(w))
        wins += [(a, b, i) for a, b in w]
    wins.sort()
    step = L.check_step(dense.length, L.WORLD_TOP_SPEED)
    # The last anchor's probe may fire or not at the very end (its data is empty), so only
    # the others need a car's step between them.
    inner = [w for w in wins if w[2] != n - 1]
    gaps = [inner[k + 1][0] - inner[k][1] for k in range(len(inner) - 1)]
    wins = inner
    if gaps and min(gaps) < step:
        k = gaps.index(min(gaps))
        bad("probes %d and %d are met %.1f apart, under the %.1f a car can move between checks"
            % (wins[k][2], wins[k + 1][2], min(gaps), step))
    if dense.length > L.MAX_LAP_LENGTH:
        bad("%.0f units long" % dense.length)
    for r in rewards:
        w = [x for x in wins if x[2] == r]
        if r == n - 1 or not w or w[0][1] > dense.length - step:
            bad("the reward is met too late in the lap")
        elif length(sub(probe_points[r], L.BOOTH)) > 3.0:
            bad("the reward point is %.1f from the earnings text" % length(sub(probe_points[r], L.BOOTH)))
    for speed in (1.0, 2.5, L.WORLD_TOP_SPEED):
        for dt, phase in ((1 / 60.0, 0.0), (1 / 60.0, 1 / 60.0), (1 / 30.0, 0.0)):
            fired = simulate(dense, probe_points, data, speed, dt, phase)
            if fired[: n - 1] != list(range(n - 1)) or len(fired) > n or (len(fired) == n and fired[-1] != n - 1):
                bad("at speed %.2f and %.0f frames a second the car reports anchors %s" % (speed, 1 / dt, fired))
                break
    # Keep clear of the lot, the station and the customers, and within view.
    for s, p in zip(dense.arc, dense.pos):
        if 0.5 < s < dense.length - 0.5 and box_distance(p, L.LOT_BOX) < 3.0:
            bad("the lap runs through the lot at %s" % (p,))
            break
    for p in dense.pos:
        if box_distance(p, L.STATION_BOX) < 4.0 or (p[0] > L.CUSTOMER_CORNER[0] - 4 and p[1] > L.CUSTOMER_CORNER[1] - 4):
            bad("the lap runs into the station corner at (%.1f, %.1f)" % p)
            break
        if not (L.PLAY_AREA[0] <= p[0] <= L.PLAY_AREA[2] and L.PLAY_AREA[1] <= p[1] <= L.PLAY_AREA[3]):
            bad("the lap leaves the play area at (%.1f, %.1f)" % p)
            break
    check_self_clearance(dense, bad)
    return dense


def check_self_clearance(dense, bad, clearance=9.0):
    """Two stretches of road must not run closer than a road's width, except where the lap
    ends and begins (the lot entrance)."""
    cell = clearance
    grid = {}
    step = 10
    samples = list(zip(dense.arc, dense.pos))[::step]
    for s, p in samples:
        grid.setdefault((int(p[0] // cell), int(p[1] // cell)), []).append((s, p))
    for s, p in samples:
        cx, cz = int(p[0] // cell), int(p[1] // cell)
        for dx in (-1, 0, 1):
            for dz in (-1, 0, 1):
                for s2, p2 in grid.get((cx + dx, cz + dz), ()):
                    if abs(s2 - s) < clearance * 2.5:
                        continue
                    if min(s, s2) < 15 and max(s, s2) > dense.length - 15:
                        continue
                    if length(sub(p, p2)) < clearance:
                        bad("the road comes within %.1f of itself at (%.1f, %.1f)" % (length(sub(p, p2)), p[0], p[1]))
                        return


def check_walk(path, laps, kind, problems, name):
    def bad(text):
        problems.append("%s: %s" % (name, text))

    dense = Dense(path)
    pts = path["points"]
    if path["closed"] or len(pts) % 3 != 1:
        bad("a walk is an open path")
    end = pts[-1] if kind == "enter" else pts[0]
    if length(sub((end[0], end[2]), L.DOOR)) > 0.5:
        bad("does not meet the queue head")
    if not 50.0 <= dense.length <= 150.0:
        bad("%.0f units long" % dense.length)
    for lap in laps:
        for p in dense.pos[::10]:
            for q in lap.pos[::10]:
                if length(sub(p, q)) < 6.0:
                    bad("comes within %.1f of a lap at (%.1f, %.1f)" % (length(sub(p, q)), p[0], p[1]))
                    return dense
    return dense
