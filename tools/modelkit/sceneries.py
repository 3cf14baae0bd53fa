"""Scenery building blocks: the ground, hills, sky dome, trees, fences, buildings, a windsock and a flag.
World coordinates: Y up, the pilot stands at the origin, lengths in metres."""

import math
import random

from .mesh import Mesh, RampMaterial, blob, box, mul, rot_y, surface, translate, tube
from .noise import Noise2D

LIGHT = (0.35, 0.85, -0.55)  # towards the sun: high, behind the pilot who looks towards +Z


def flipped(mesh):
    out = Mesh()
    for mat, ps, ns, ts in mesh.faces:
        out.faces.append((mat, (ps[0], ps[2], ps[1]), tuple(mul(n, -1.0) for n in (ns[0], ns[2], ns[1])),
                          (ts[0], ts[2], ts[1])))
    return out


# ---------------------------------------------------------------------------------------------
# Ground


def ground(rects, max_cell):
    """Flat ground at y = 0 from rectangles (x0, z0, x1, z1, material); later rectangles lie on top.
    The result has no overlapping faces, and no face longer than max_cell."""
    xs, zs = set(), set()
    for x0, z0, x1, z1, _ in rects:
        xs.update((x0, x1))
        zs.update((z0, z1))

    def split(values):
        values = sorted(values)
        out = [values[0]]
        for v in values[1:]:
            steps = max(1, int(math.ceil((v - out[-1]) / max_cell - 1e-9)))
            start = out[-1]
            out += [start + (v - start) * k / steps for k in range(1, steps + 1)]
        return out

    xs, zs = split(xs), split(zs)

    def material_at(x, z):
        for x0, z0, x1, z1, m in reversed(rects):
            if x0 <= x <= x1 and z0 <= z <= z1:
                return m
        return None

    mesh = Mesh()
    for j in range(len(zs) - 1):
        za, zb = zs[j], zs[j + 1]
        i = 0
        while i < len(xs) - 1:
            m = material_at((xs[i] + xs[i + 1]) / 2, (za + zb) / 2)
            k = i + 1
            while (k < len(xs) - 1 and material_at((xs[k] + xs[k + 1]) / 2, (za + zb) / 2) is m
                   and xs[k + 1] - xs[i] <= max_cell + 1e-9):
                k += 1
            if m is not None:
                xa, xb = xs[i], xs[k]
                mesh.quad(m, (xa, 0.0, za), (xa, 0.0, zb), (xb, 0.0, zb), (xb, 0.0, za))
            i = k
    return mesh


def hills(inner, outer, rings, sectors, height, material, zone):
    """A ring of hills around the field, below the ground at its inner edge; height(r, angle) in metres,
    zone(r, angle, h) gives the terrain colour band (texture v) of each vertex."""
    grid, ts = [], []
    for i in range(rings + 1):
        t = i / rings
        r = inner + (outer - inner) * t ** 1.3
        row, trow = [], []
        for j in range(sectors):
            a = 2 * math.pi * j / sectors
            h = height(r, a)
            row.append((r * math.sin(a), h, r * math.cos(a)))
            trow.append(zone(r, a, h))
        grid.append(row)
        ts.append(trow)
    mesh = Mesh()
    surface(mesh, grid, material, closed=True, smooth=True, centre=lambda i: (0.0, -5000.0, 0.0), ts=ts)
    return mesh


def sky_dome(radius, height, base, material, rings=8, sectors=32):
    """A flattened dome seen from inside, reaching just below the horizon."""
    grid = []
    for i in range(rings + 1):
        el = math.radians(-4 + 94 * i / rings)
        row = []
        for j in range(sectors):
            a = 2 * math.pi * j / sectors
            c = math.cos(el)
            row.append((radius * c * math.sin(a), base + height * math.sin(el), radius * c * math.cos(a)))
        grid.append(row)
    mesh = Mesh()
    surface(mesh, grid, material, closed=True, smooth=True, centre=lambda i: (0.0, base, 0.0))
    return flipped(mesh)


# ---------------------------------------------------------------------------------------------
# Trees


class Trees:
    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.noise = Noise2D(seed + 1)
        self.foliage = RampMaterial("foliage", [(54, 94, 36), (70, 108, 40), (46, 82, 40), (88, 116, 44),
                                                (62, 100, 52)], dark=0.4, bright=1.15)
        self.conifer = RampMaterial("conifer", [(34, 66, 40), (42, 74, 44), (30, 58, 36)], dark=0.4, bright=1.15)
        self.bark = RampMaterial("bark", [(92, 72, 54)])

    def broadleaf(self, mesh, x, z, h):
        rnd = self.rnd
        band = self.foliage.band(rnd.randrange(len(self.foliage.colours)))
        tube(mesh, [(x, -0.2, z), (x, h * 0.5, z)], [h * 0.045, h * 0.03], 6, self.bark, caps=False)
        a = rnd.uniform(0, 2 * math.pi)
        crowns = [(0.0, 0.62, 0.0, 0.35),
                  (math.sin(a) * 0.16, rnd.uniform(0.62, 0.78), math.cos(a) * 0.16, rnd.uniform(0.25, 0.3))]
        seed = rnd.uniform(0, 100)
        for cx, cy, cz, cr in crowns:
            r = cr * h
            disp = lambda v: 0.85 + 0.3 * self.noise.at(v[0] * 2.1 + seed, v[2] * 2.1 + v[1] * 1.7 + seed)
            blob(mesh, self.foliage, (x + cx * h, cy * h, z + cz * h), (r, r * 0.9, r), disp, 1,
                 ts=lambda v: band)
        return mesh

    def spruce(self, mesh, x, z, h):
        band = self.conifer.band(self.rnd.randrange(len(self.conifer.colours)))
        tube(mesh, [(x, -0.2, z), (x, h * 0.25, z)], h * 0.035, 5, self.bark, caps=False)
        for y0, y1, r in [(0.15, 0.72, 0.25), (0.5, 1.0, 0.17)]:
            cone = Mesh()
            tube(cone, [(x, y0 * h, z), (x, y1 * h, z)], [r * h, 0.0], 8, self.conifer,
                 ts=[[band] * 8, [band] * 8])
            mesh.add(cone)
        return mesh


# ---------------------------------------------------------------------------------------------
# Structures


def fence(mesh, points, material, post_gap=2.5, height=1.1):
    """A post-and-rail fence along a polyline."""
    for a, b in zip(points, points[1:]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        n = max(1, int(round(length / post_gap)))
        d = ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
        for k in range(n + 1):
            x = a[0] + (b[0] - a[0]) * k / n
            z = a[1] + (b[1] - a[1]) * k / n
            box(mesh, material, (x - 0.06, -0.05, z - 0.06), (x + 0.06, height, z + 0.06))
        ang = math.atan2(d[0], d[1])
        for y in (0.45, 0.9):
            rail = box(Mesh(), material, (-0.025, y, 0.0), (0.025, y + 0.1, length))
            mesh.add(rail.transformed(rot_y(ang)).transformed(translate(a[0], 0.0, a[1])))
    return mesh


def gabled_building(width, depth, wall, ridge, walls, roof, door=None, door_size=None, trim=None, overhang=0.3):
    """A building with its door wall facing -Z, centred on the origin: width along X, depth along Z."""
    m = Mesh()
    w, d = width / 2, depth / 2
    # walls (counter-clockwise seen from outside)
    m.quad(walls, (w, 0, -d), (-w, 0, -d), (-w, wall, -d), (w, wall, -d))  # front, -Z
    m.quad(walls, (-w, 0, d), (w, 0, d), (w, wall, d), (-w, wall, d))  # back, +Z
    m.quad(walls, (w, 0, d), (w, 0, -d), (w, wall, -d), (w, wall, d))  # +X
    m.quad(walls, (-w, 0, -d), (-w, 0, d), (-w, wall, d), (-w, wall, -d))  # -X
    # gables under a ridge running along Z
    m.tri(walls, (w, wall, -d), (-w, wall, -d), (0, ridge, -d))
    m.tri(walls, (-w, wall, d), (w, wall, d), (0, ridge, d))
    # roof with overhang, thin slabs
    o = overhang
    drop = o * (ridge - wall) / w
    for side in (1, -1):
        eave = (side * (w + o), wall - drop)
        top = (0.0, ridge)
        p = [(eave[0], eave[1], -d - o), (eave[0], eave[1], d + o), (top[0], top[1], d + o), (top[0], top[1], -d - o)]
        if side < 0:
            p = [p[1], p[0], p[3], p[2]]
        m.quad(roof, *p)
        under = [(q[0], q[1] - 0.08, q[2]) for q in p]
        m.quad(roof, under[3], under[2], under[1], under[0])
    if door is not None:
        dw, dh = door_size
        m.quad(door, (dw / 2, 0.0, -d - 0.04), (-dw / 2, 0.0, -d - 0.04), (-dw / 2, dh, -d - 0.04),
               (dw / 2, dh, -d - 0.04))
        if trim is not None:
            box(m, trim, (-dw / 2 - 0.15, dh, -d - 0.1), (dw / 2 + 0.15, dh + 0.2, -d))
            for x in (-dw / 2 - 0.15, dw / 2):
                box(m, trim, (x, 0.0, -d - 0.1), (x + 0.15, dh, -d))
    return m


def windsock(states, mast_height, sock_length, pole, stripes, heading):
    """A mast with a striped sock swinging in the wind; one mesh per state."""
    out = []
    segments = 5
    for k in range(states):
        phase = 2 * math.pi * k / states
        m = Mesh()
        tube(m, [(0.0, -0.2, 0.0), (0.0, mast_height + 0.1, 0.0)], [0.05, 0.035], 8, pole)
        swing = heading + 0.14 * math.sin(phase)
        droop = 0.22 + 0.06 * math.sin(phase + 1.3)
        pts = []
        for s in range(segments + 1):
            t = s / segments
            along = t * sock_length
            wave = 0.06 * math.sin(phase * 2 + t * 5.0) * t
            a = swing + wave
            y = mast_height - math.sin(droop) * along * (0.6 + 0.6 * t)
            pts.append((0.12 * math.sin(a) + math.sin(a) * along, y, 0.12 * math.cos(a) + math.cos(a) * along))
        radii = [0.22 - 0.12 * (s / segments) for s in range(segments + 1)]
        for s in range(segments):
            band = stripes.band(s % 2)
            tube(m, [pts[s], pts[s + 1]], [radii[s], radii[s + 1]], 12, stripes,
                 caps=(s == 0 or s == segments - 1), ts=[[band] * 12, [band] * 12])
        tube(m, [(0.0, mast_height, 0.0), pts[0]], 0.012, 5, pole)
        out.append(m)
    return out


def flag(states, pole_height, width, height, pole, cloth, heading):
    """A pole with a waving flag of horizontal stripes (bands of the cloth material); one mesh per state."""
    out = []
    cols, rows = 8, len(cloth.colours)
    for k in range(states):
        phase = 2 * math.pi * k / states
        m = Mesh()
        tube(m, [(0.0, -0.2, 0.0), (0.0, pole_height, 0.0)], [0.05, 0.03], 8, pole)
        box(m, pole, (-0.05, pole_height, -0.05), (0.05, pole_height + 0.1, 0.05))
        for side in (1, -1):  # two sheets a centimetre apart: each side shows its own face
            grid = []
            for c in range(cols + 1):
                u = c / cols
                wave = 0.12 * u * math.sin(phase - u * 4.0)
                sag = 0.05 * u * u
                grid.append([(u * width, pole_height - height + height * r / rows - sag, wave + side * 0.006)
                             for r in range(rows + 1)])
            sheet = surface(Mesh(), grid, cloth, closed=False, smooth=True,
                            centre=lambda i: (0.0, 0.0, -side * 10.0))
            # each row of quads is one stripe: its band from the height of the face
            for mat, ps, ns, _ in sheet.faces:
                r = int((sum(p[1] for p in ps) / 3 - (pole_height - height)) / height * rows + 0.02 * rows)
                b = cloth.band(max(0, min(rows - 1, r)))
                m.faces.append((mat, ps, ns, (b, b, b)))
        out.append(m.transformed(rot_y(heading)))
    return out


def hay_bale(mesh, material, x, z, radius, length, yaw):
    b = Mesh()
    tube(b, [(0.0, radius, -length / 2), (0.0, radius, length / 2)], radius, 12, material)
    mesh.add(b.transformed(rot_y(yaw)).transformed(translate(x, -0.02, z)))
    return mesh
