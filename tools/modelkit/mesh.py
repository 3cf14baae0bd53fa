"""Triangle meshes, the shapes the models are built from, and their export to OBJ + MTL.

The 3D view lights the world with an ambient light only, so a model's shading is baked into it:
a ramp material is a small texture running from shadow (u = 0) to full sun (u = 1), and each vertex
gets the u of its normal against a fixed light direction; v picks a colour band or a pattern.
The faces wind counter-clockwise seen from outside.
"""

import math

from . import png

# ---------------------------------------------------------------------------------------------
# Vector helpers on plain tuples


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return (0.0, 1.0, 0.0) if n < 1e-12 else (a[0] / n, a[1] / n, a[2] / n)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


# ---------------------------------------------------------------------------------------------
# Affine transforms: (3x3 matrix as rows, translation)


def transform(m=((1, 0, 0), (0, 1, 0), (0, 0, 1)), t=(0, 0, 0)):
    return (tuple(tuple(float(x) for x in r) for r in m), tuple(float(x) for x in t))


def rot_x(a):
    c, s = math.cos(a), math.sin(a)
    return transform(((1, 0, 0), (0, c, -s), (0, s, c)))


def rot_y(a):
    """A positive angle turns +Z towards +X (counter-clockwise seen from above)."""
    c, s = math.cos(a), math.sin(a)
    return transform(((c, 0, s), (0, 1, 0), (-s, 0, c)))


def rot_z(a):
    c, s = math.cos(a), math.sin(a)
    return transform(((c, -s, 0), (s, c, 0), (0, 0, 1)))


def scale(sx, sy=None, sz=None):
    sy = sx if sy is None else sy
    sz = sx if sz is None else sz
    return transform(((sx, 0, 0), (0, sy, 0), (0, 0, sz)))


def translate(x, y, z):
    return transform(t=(x, y, z))


def apply_m(m, v):
    return (dot(m[0], v), dot(m[1], v), dot(m[2], v))


def apply(tr, p):
    return add(apply_m(tr[0], p), tr[1])


def _normal_matrix(m):
    a, b, c = m
    co = (cross(b, c), cross(c, a), cross(a, b))  # rows of the cofactor matrix
    det = dot(a, co[0])
    if abs(det) < 1e-15:
        return m
    # inverse transpose = cofactor / det
    return tuple(tuple(x / det for x in r) for r in co)


# ---------------------------------------------------------------------------------------------
# Materials


class RampMaterial:
    """A colour shaded by the light: texture u runs from shadow to sun, v picks a band of colour
    (bottom band first) or a gradient between bands when a vertex gives v in between."""

    width = 64

    def __init__(self, name, colours, gloss=0.0, dark=0.42, bright=1.1, smooth_bands=False, v_of=None,
                 band_height=8):
        self.name = name
        self.colours = [tuple(c) for c in colours]
        self.gloss = gloss
        self.dark, self.bright = dark, bright
        self.smooth_bands = smooth_bands
        self.v_of = v_of  # v from the position and normal: a pattern repeating along a surface
        self.band_height = band_height

    @property
    def texture_name(self):
        return self.name + ".png"

    def band(self, k):
        return (k + 0.5) / len(self.colours)

    def colour_at(self, u, v):
        n = len(self.colours)
        if self.smooth_bands and n > 1:
            f = max(0.0, min(n - 1.0, v * n - 0.5))
            k = min(int(f), n - 2)
            base = lerp(self.colours[k], self.colours[k + 1], f - k)
        else:
            base = self.colours[min(n - 1, int(v * n))]
        c = mul(base, self.dark + (self.bright - self.dark) * u)
        if self.gloss > 0 and u > 0.8:
            c = lerp(c, (255, 255, 255), self.gloss * (u - 0.8) / 0.2)
        return c

    def image(self):
        # a power of two in both directions, so that the 3D layer needs not rescale it
        rows = self.band_height
        while rows < len(self.colours) * self.band_height:
            rows *= 2
        if self.smooth_bands:
            rows = 64
        img = png.Image(self.width, rows)
        img.fill(lambda x, y: self.colour_at(x / (self.width - 1), (y + 0.5) / rows))
        return img

    def uv(self, p, n, t, light):
        s = shade(n, light)
        u = (0.5 + s * (self.width - 1)) / self.width
        if self.v_of is not None:
            return (u, self.v_of(p, n))
        return (u, 0.5 if t is None else t)


def along_surface(period):
    """Texture v running horizontally along walls and along roof ridges, one repeat per `period` metres."""
    def v_of(p, n):
        t = (n[2], 0.0, -n[0])
        k = math.hypot(t[0], t[2])
        if k < 0.2:
            return p[0] / period
        return (p[0] * t[0] + p[2] * t[2]) / k / period
    return v_of


def pattern(colour, rows, profile):
    """Colours of a pattern ramp: `profile(f)` scales the colour across one repeat (f from 0 to 1)."""
    return [mul(colour, profile((k + 0.5) / rows)) for k in range(rows)]


class TextureMaterial:
    """A picture texture (grass, a landing pad, clouds). Each picture belongs to one material only:
    the model loader reads a texture once per material that names it. `mapping(p, n)` gives the
    texture coordinates of vertices that bring none of their own."""

    def __init__(self, name, texture, mapping=None):
        self.name = name
        self.texture = texture  # (file name, function returning a png.Image)
        self.mapping = mapping

    @property
    def texture_name(self):
        return self.texture[0]

    def image(self):
        return self.texture[1]()

    def uv(self, p, n, t, light):
        if isinstance(t, tuple):
            return t
        if self.mapping is not None:
            return self.mapping(p, n)
        return (0.5, 0.5)


def shade(n, light):
    """0 in full shadow to 1 in full sun: direct sun plus light from the sky above."""
    d = max(0.0, dot(n, light))
    sky = 0.5 + 0.5 * n[1]
    return max(0.0, min(1.0, 0.72 * d + 0.28 * sky))


def planar_xz(size, dx=0.0, dz=0.0):
    return lambda p, n: ((p[0] + dx) / size, (p[2] + dz) / size)


# ---------------------------------------------------------------------------------------------
# Meshes


class Mesh:
    """Triangles, each with a material and three corners (position, normal, texture hint)."""

    def __init__(self):
        self.faces = []  # (material, (p0, p1, p2), (n0, n1, n2), (t0, t1, t2))

    def triangle_count(self):
        return len(self.faces)

    def tri(self, mat, p0, p1, p2, normals=None, ts=(None, None, None)):
        if normals is None:
            fn = normalize(cross(sub(p1, p0), sub(p2, p0)))
            normals = (fn, fn, fn)
        self.faces.append((mat, (p0, p1, p2), tuple(normals), tuple(ts)))

    def quad(self, mat, p0, p1, p2, p3, normals=None, ts=(None, None, None, None)):
        """p0..p3 counter-clockwise seen from the front."""
        if normals is None:
            fn = normalize(cross(sub(p2, p0), sub(p3, p1)))
            normals = (fn, fn, fn, fn)
        self.tri(mat, p0, p1, p2, (normals[0], normals[1], normals[2]), (ts[0], ts[1], ts[2]))
        self.tri(mat, p0, p2, p3, (normals[0], normals[2], normals[3]), (ts[0], ts[2], ts[3]))

    def add(self, other):
        self.faces.extend(other.faces)
        return self

    def transformed(self, tr):
        m, _ = tr
        nm = _normal_matrix(m)
        flip = dot(m[0], cross(m[1], m[2])) < 0
        out = Mesh()
        for mat, ps, ns, ts in self.faces:
            ps2 = tuple(apply(tr, p) for p in ps)
            ns2 = tuple(normalize(apply_m(nm, n)) for n in ns)
            if flip:
                ps2, ns2, ts = (ps2[0], ps2[2], ps2[1]), (ns2[0], ns2[2], ns2[1]), (ts[0], ts[2], ts[1])
            out.faces.append((mat, ps2, ns2, ts))
        return out


def surface(mesh, grid, material, closed=True, smooth=True, centre=None, ts=None):
    """Quads between the rows of a grid of points (rows along the length, columns around).
    `material(i, j)` or a material gives each quad's material; `centre(i)` is a point inside row i
    used to turn the faces outwards; `ts[i][j]` are the corners' texture hints."""
    rows, cols = len(grid), len(grid[0])
    jn = cols if closed else cols - 1
    mat_of = material if callable(material) else (lambda i, j: material)

    def face_n(i, j):
        j1 = (j + 1) % cols
        a, b, c, d = grid[i][j], grid[i + 1][j], grid[i + 1][j1], grid[i][j1]
        return cross(sub(c, a), sub(d, b)), (a, b, c, d)

    # decide the winding once for the whole surface
    if centre is not None:
        score = 0.0
        for i in range(rows - 1):
            ci = centre(i)
            for j in range(jn):
                n, q = face_n(i, j)
                mid = mul(add(add(q[0], q[1]), add(q[2], q[3])), 0.25)
                score += dot(n, sub(mid, ci))
        reverse = score < 0
    else:
        reverse = False

    normals = [[(0.0, 0.0, 0.0)] * cols for _ in range(rows)]
    if smooth:
        for i in range(rows - 1):
            for j in range(jn):
                n, _ = face_n(i, j)
                for (ii, jj) in ((i, j), (i + 1, j), (i + 1, (j + 1) % cols), (i, (j + 1) % cols)):
                    normals[ii][jj] = add(normals[ii][jj], n)
        normals = [[normalize(mul(n, -1.0 if reverse else 1.0)) for n in r] for r in normals]

    for i in range(rows - 1):
        for j in range(jn):
            j1 = (j + 1) % cols
            idx = [(i, j), (i + 1, j), (i + 1, j1), (i, j1)]
            if reverse:
                idx.reverse()
            pts = [grid[a][b] for a, b in idx]
            if length(cross(sub(pts[2], pts[0]), sub(pts[3], pts[1]))) < 1e-12:
                continue
            nrm = [normals[a][b] for a, b in idx] if smooth else None
            tts = [ts[a][b] for a, b in idx] if ts else (None,) * 4
            m = mat_of(i, j)
            if m is None:
                continue
            # skip the degenerate half of quads that close onto a point
            a, b, c, d = pts
            if length(cross(sub(b, a), sub(c, a))) > 1e-14:
                mesh.tri(m, a, b, c, None if nrm is None else (nrm[0], nrm[1], nrm[2]), (tts[0], tts[1], tts[2]))
            if length(cross(sub(c, a), sub(d, a))) > 1e-14:
                mesh.tri(m, a, c, d, None if nrm is None else (nrm[0], nrm[2], nrm[3]), (tts[0], tts[2], tts[3]))
    return mesh


def cap(mesh, ring, centre_point, material, outward):
    """A flat fan closing a ring of points, facing `outward`."""
    n = len(ring)
    for j in range(n):
        a, b = ring[j], ring[(j + 1) % n]
        fn = cross(sub(a, centre_point), sub(b, centre_point))
        if length(fn) < 1e-14:
            continue
        if dot(fn, outward) >= 0:
            mesh.tri(material, centre_point, a, b)
        else:
            mesh.tri(material, centre_point, b, a)


def superellipse(t, e):
    c, s = math.cos(t), math.sin(t)
    k = 2.0 / e
    return (math.copysign(abs(c) ** k, c), math.copysign(abs(s) ** k, s))


def loft_z(mesh, sections, n, material, caps=True, t_of=None):
    """A body along Z from sections (z, centre y, half width, half height, squareness exponent).
    Exponent 2 is an ellipse, larger values a rounded box. `material(i, j, point)` may vary."""
    grid = []
    for (z, cy, hw, hh, e) in sections:
        ring = []
        for j in range(n):
            t = 2 * math.pi * j / n
            x, y = superellipse(t, e)
            ring.append((hw * x, cy + hh * y, z))
        grid.append(ring)
    mat = material
    if callable(material):
        def mat(i, j):
            a = grid[i][j]
            b = grid[i + 1][(j + 1) % n]
            return material(i, j, mul(add(a, b), 0.5))
    surface(mesh, grid, mat, closed=True, smooth=True,
            centre=lambda i: (0.0, sections[i][1], sections[i][0]),
            ts=t_of and [[t_of(i, j) for j in range(n)] for i in range(len(grid))])
    if caps:
        first_mat = mat(0, 0) if callable(mat) else mat
        last_mat = mat(len(grid) - 2, 0) if callable(mat) else mat
        z0, z1 = sections[0], sections[-1]
        if z0[2] > 1e-6 and z0[3] > 1e-6:
            cap(mesh, grid[0], (0.0, z0[1], z0[0]), first_mat, (0, 0, -1) if z0[0] < z1[0] else (0, 0, 1))
        if z1[2] > 1e-6 and z1[3] > 1e-6:
            cap(mesh, grid[-1], (0.0, z1[1], z1[0]), last_mat, (0, 0, 1) if z0[0] < z1[0] else (0, 0, -1))
    return mesh


def catmull_rom(points, samples_per_span):
    """Smooth samples through a list of equal-length tuples (the ends are kept)."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0, p1, p2, p3 = points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, n - 1)]
        for k in range(samples_per_span):
            t = k / samples_per_span
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                             for a, b, c, d in zip(p0, p1, p2, p3)))
    out.append(tuple(points[-1]))
    return out


def prism(mesh, material, outline, thickness):
    """A flat plate: a convex outline in the X-Y plane (counter-clockwise), thickness along Z."""
    h = thickness / 2
    n = len(outline)
    cx = sum(p[0] for p in outline) / n
    cy = sum(p[1] for p in outline) / n
    front = [(x, y, h) for x, y in outline]
    back = [(x, y, -h) for x, y in outline]
    cap(mesh, front, (cx, cy, h), material, (0, 0, 1))
    cap(mesh, back, (cx, cy, -h), material, (0, 0, -1))
    area = sum(outline[i][0] * outline[(i + 1) % n][1] - outline[(i + 1) % n][0] * outline[i][1] for i in range(n))
    for i in range(n):
        a, b = i, (i + 1) % n
        if area > 0:
            mesh.quad(material, back[a], back[b], front[b], front[a])
        else:
            mesh.quad(material, back[b], back[a], front[a], front[b])
    return mesh


def _frame(direction, hint=(0.0, 1.0, 0.0)):
    d = normalize(direction)
    if abs(dot(d, hint)) > 0.95:
        hint = (1.0, 0.0, 0.0)
    u = normalize(cross(hint, d))
    v = cross(d, u)
    return u, v


def tube(mesh, path, radii, n, material, caps=True, ts=None):
    """A round tube along a polyline; radii is one radius or one per path point."""
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * len(path)
    grid = []
    u_prev = None
    for i, p in enumerate(path):
        if i == 0:
            d = sub(path[1], path[0])
        elif i == len(path) - 1:
            d = sub(path[-1], path[-2])
        else:
            d = add(normalize(sub(path[i], path[i - 1])), normalize(sub(path[i + 1], path[i])))
        d = normalize(d)
        if u_prev is None:
            u, v = _frame(d)
        else:  # carry the frame along so the tube does not twist
            u = normalize(sub(u_prev, mul(d, dot(u_prev, d))))
            v = cross(d, u)
        u_prev = u
        r = radii[i]
        grid.append([add(p, add(mul(u, r * math.cos(2 * math.pi * j / n)), mul(v, r * math.sin(2 * math.pi * j / n))))
                     for j in range(n)])
    surface(mesh, grid, material, closed=True, smooth=True, centre=lambda i: path[i], ts=ts)
    if caps:
        if radii[0] > 0:
            cap(mesh, grid[0], path[0], material, sub(path[0], path[1]))
        if radii[-1] > 0:
            cap(mesh, grid[-1], path[-1], material, sub(path[-1], path[-2]))
    return mesh


def box(mesh, material, lo, hi):
    """An axis-aligned box from corner lo to corner hi."""
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    mesh.quad(material, (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1))  # +Z
    mesh.quad(material, (x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0))  # -Z
    mesh.quad(material, (x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1))  # +X
    mesh.quad(material, (x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0))  # -X
    mesh.quad(material, (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0))  # +Y
    mesh.quad(material, (x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1))  # -Y
    return mesh


def icosphere(subdivisions=1):
    """Unit sphere vertices and triangles (counter-clockwise from outside)."""
    t = (1 + math.sqrt(5)) / 2
    verts = [normalize(v) for v in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                    (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
             (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    for _ in range(subdivisions):
        cache = {}

        def mid(a, b):
            key = (min(a, b), max(a, b))
            if key not in cache:
                verts.append(normalize(lerp(verts[a], verts[b], 0.5)))
                cache[key] = len(verts) - 1
            return cache[key]
        nf = []
        for a, b, c in faces:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            nf += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = nf
    return verts, faces


def blob(mesh, material, centre, radii, displace, subdivisions=1, ts=None):
    """A lumpy sphere: each unit vertex v is pushed out by displace(v); smooth normals."""
    verts, faces = icosphere(subdivisions)
    pts = [add(centre, (v[0] * radii[0] * displace(v), v[1] * radii[1] * displace(v), v[2] * radii[2] * displace(v)))
           for v in verts]
    acc = [(0.0, 0.0, 0.0)] * len(pts)
    for a, b, c in faces:
        n = cross(sub(pts[b], pts[a]), sub(pts[c], pts[a]))
        for k in (a, b, c):
            acc[k] = add(acc[k], n)
    nrm = [normalize(n) for n in acc]
    for a, b, c in faces:
        mesh.tri(material, pts[a], pts[b], pts[c], (nrm[a], nrm[b], nrm[c]),
                 (ts and ts(verts[a]), ts and ts(verts[b]), ts and ts(verts[c])))
    return mesh


def airfoil_blade(mesh, material, root, tip, chord_root, chord_tip, thickness, tip_material=None, tip_from=1.0,
                  twist=0.0):
    """A rotor blade along +X from `root` to `tip` (distances), chord along Z, lying in the X-Z plane.
    The leading edge faces +Z; `tip_material` paints the span beyond `tip_from` (0..1)."""
    section = [(0.5, 0.0), (0.3, 0.45), (-0.1, 0.5), (-0.5, 0.08), (-0.5, -0.08), (-0.1, -0.35), (0.3, -0.3)]
    spans = [0.0, tip_from, 1.0] if tip_material is not None and tip_from < 1.0 else [0.0, 1.0]
    grid = []
    for s in spans:
        x = root + (tip - root) * s
        c = chord_root + (chord_tip - chord_root) * s
        tw = twist * s
        ring = []
        for (cz, ty) in section:
            z = cz * c
            y = ty * thickness
            ring.append((x, y * math.cos(tw) + z * math.sin(tw), z * math.cos(tw) - y * math.sin(tw)))
        grid.append(ring)
    mats = lambda i, j: tip_material if (tip_material is not None and len(spans) == 3 and i == 1) else material
    surface(mesh, grid, mats, closed=True, smooth=False, centre=lambda i: (grid[i][0][0], 0.0, 0.0))
    cap(mesh, grid[0], (root, 0.0, 0.0), material, (-1, 0, 0))
    cap(mesh, grid[-1], (tip, 0.0, 0.0), mats(len(spans) - 2, 0), (1, 0, 0))
    return mesh


# ---------------------------------------------------------------------------------------------
# Export


class Library:
    """Writes the OBJ files of one folder and, at the end, the MTL files and textures they use.
    Every OBJ names one MTL file; materials and textures are shared by name."""

    def __init__(self, writer, light, digits=4):
        self.writer = writer  # writer(name, bytes)
        self.light = normalize(light)
        self.digits = digits
        self.mtls = {}  # mtl name -> {variant name: (material, tint)}
        self.triangles = {}

    def write_obj(self, name, mesh, mtl):
        used = self.mtls.setdefault(mtl, {})
        fmt = "%%.%df" % self.digits
        vidx, nidx, tidx = {}, {}, {}
        vlines, nlines, tlines = [], [], []
        groups = {}
        order = []

        def index(table, lines, key, line):
            if key not in table:
                table[key] = len(table) + 1
                lines.append(line)
            return table[key]

        for mat, ps, ns, ts in mesh.faces:
            vname = mat.name
            used.setdefault(vname, mat)
            if vname not in groups:
                groups[vname] = []
                order.append(vname)
            corners = []
            for p, n, t in zip(ps, ns, ts):
                pk = tuple(fmt % c for c in p)
                nk = tuple("%.3f" % c for c in n)
                uv = mat.uv(p, n, t, self.light)
                tk = tuple("%.4f" % c for c in uv)
                vi = index(vidx, vlines, pk, "v %s %s %s" % pk)
                ti = index(tidx, tlines, tk, "vt %s %s" % tk)
                ni = index(nidx, nlines, nk, "vn %s %s %s" % nk)
                corners.append("%d/%d/%d" % (vi, ti, ni))
            groups[vname].append("f " + " ".join(corners))
        out = ["mtllib " + mtl]
        out += vlines + tlines + nlines
        for vname in order:
            out.append("usemtl " + vname)
            out += groups[vname]
        self.writer(name, ("\n".join(out) + "\n").encode("ascii"))
        self.triangles[name] = mesh.triangle_count()

    def finish(self):
        textures = {}
        for mtl, used in self.mtls.items():
            lines = []
            for vname, mat in sorted(used.items()):
                # the ambient light alone lights the scene: ambient and diffuse colours both white
                lines += ["newmtl " + vname, "Ka 1.000 1.000 1.000", "Kd 1.000 1.000 1.000", "Ks 0.000 0.000 0.000",
                          "illum 1", "d 1", "map_Kd " + mat.texture_name, ""]
                textures[mat.texture_name] = mat
            self.writer(mtl, "\n".join(lines).encode("ascii"))
        for name in sorted(textures):
            self.writer(name, textures[name].image().png())
