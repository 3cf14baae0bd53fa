"""The two sample helicopters, built in body coordinates: origin at the centre of gravity, nose
towards +Z, up +Y, the left side towards +X. Lengths in metres, for models of a few kilograms.

Each helicopter is three body parts: the fuselage (one state), the main rotor and the tail rotor
(a few states each at successive blade angles, one state per frame at 25 frames a second)."""

import math

from .mesh import (Mesh, RampMaterial, airfoil_blade, box, catmull_rom, loft_z, prism, rot_x, rot_y, rot_z, scale,
                   superellipse, translate, tube)

# Frame time of the simulation is 0.04 s; a shorter duration makes each frame show the next state
# even when the timer fires a little early.
ROTOR_STATE_DURATION = 0.03

LIGHT = (0.45, 0.9, -0.5)  # towards the sun, in body coordinates (above, left, behind)


def sky_reflection(p, n):
    """Glass mirrors the bright sky above and the darker ground below."""
    return max(0.02, min(0.98, 0.5 + 0.45 * n[1]))


def where(secs, p):
    """Where a point of the body's surface lies on its section: height from -1 (bottom) to 1 (top)
    and distance from the middle from 0 to 1 (side)."""
    s = min(secs, key=lambda c: abs(c[0] - p[2]))
    return (p[1] - s[1]) / s[3], abs(p[0]) / s[2]


def sections(control, per_span):
    return catmull_rom(control, per_span)


def section_at(secs, z):
    """The loft section (centre y, half width, half height, squareness) at z, between the samples."""
    for a, b in zip(secs, secs[1:]):
        if min(a[0], b[0]) <= z <= max(a[0], b[0]) and a[0] != b[0]:
            t = (z - a[0]) / (b[0] - a[0])
            return tuple(a[k] + (b[k] - a[k]) * t for k in range(1, 5))
    raise ValueError("z outside the body")


def on_surface(secs, z, t, lift):
    """The point of the body's surface at z and ring angle t, raised by `lift`."""
    cy, hw, hh, e = section_at(secs, z)
    sx, sy = superellipse(t, e)
    return (sx * (hw + lift), cy + sy * (hh + lift), z)


def frame_arch(mesh, mat, secs, z, t0, radius):
    """A window frame over the cabin at z, from ring angle t0 on one side to the same height on the other."""
    n = 16
    pts = [on_surface(secs, z, t0 + (math.pi - 2 * t0) * k / n, radius * 0.5) for k in range(n + 1)]
    tube(mesh, pts, radius, 6, mat)


def _inside(secs, y, z):
    try:
        cy, hw, hh, e = section_at(secs, z)
    except ValueError:
        return False
    return abs(y - cy) < hh


def centre_post(mesh, mat, secs, z_from, phi_end, radius):
    """A frame down the middle of the windshield: along the top, then round the nose down to the angle
    phi_end (radians below the forward direction, seen from the side about a point inside the nose)."""
    tip = max(c[0] for c in secs)
    zc = tip - 0.08
    cyc = section_at(secs, zc)[0]
    pts = []
    for k in range(8):
        z = z_from + (zc - z_from) * k / 8
        cy, hw, hh, e = section_at(secs, z)
        pts.append((0.0, cy + hh + radius * 0.5, z))
    n = 14
    for k in range(n + 1):
        phi = math.pi / 2 - (math.pi / 2 + phi_end) * k / n
        d = (math.sin(phi), math.cos(phi))  # (y, z) direction
        lo, hi = 0.0, 0.3
        for _ in range(30):
            mid = (lo + hi) / 2
            if _inside(secs, cyc + d[0] * mid, zc + d[1] * mid):
                lo = mid
            else:
                hi = mid
        r = lo + radius * 0.5
        pts.append((0.0, cyc + d[0] * r, zc + d[1] * r))
    tube(mesh, pts, radius, 6, mat)


def vertical(mesh):
    """Turns a mesh built along +Z so that +Z becomes +Y (and +Y becomes -Z)."""
    return mesh.transformed(rot_x(-math.pi / 2))


def rotor(blades, radius, root, chord_root, chord_tip, thickness, blade_mat, tip_mat, tip_from, hub_mesh, cone=0.0):
    """A main rotor in the X-Z plane around the origin, turning counter-clockwise seen from above."""
    m = Mesh()
    one = airfoil_blade(Mesh(), blade_mat, root, radius, chord_root, chord_tip, thickness, tip_mat, tip_from,
                        twist=-0.08)
    # a blade along +X moves towards -Z when the rotor turns counter-clockwise: its leading edge faces -Z
    one = one.transformed(scale(1.0, 1.0, -1.0)).transformed(rot_z(cone))
    for k in range(blades):
        m.add(one.transformed(rot_y(2 * math.pi * k / blades)))
    m.add(hub_mesh)
    return m


def skid_gear(mesh, mat, track, bottom_y, z_back, z_front, radius, cross_z, top_y, top_half_width, tip_rise):
    """Two skid tubes with upturned fronts and two bow-shaped cross tubes up to the fuselage."""
    cy = bottom_y + radius
    for side in (1, -1):
        x = side * track
        path = [(x, cy, z_back), (x, cy, z_front - 0.04), (x, cy + tip_rise * 0.35, z_front - 0.005),
                (x, cy + tip_rise, z_front + 0.02)]
        tube(mesh, path, radius, 8, mat)
    for z in cross_z:
        pts = []
        for k in range(-4, 5):
            t = k / 4.0  # -1 .. 1 across
            a = abs(t)
            x = math.copysign(top_half_width + (track - top_half_width) * a ** 1.5, t)
            y = top_y - (top_y - cy) * a ** 3
            pts.append((x, y, z))
        tube(mesh, pts, radius * 1.1, 8, mat)
    return mesh


# ---------------------------------------------------------------------------------------------
# Two-seat piston trainer: rounded bubble cabin, open engine bay, thin tail boom, two-blade rotor


def r22():
    red = RampMaterial("r22_red", [(196, 28, 30)], gloss=0.35)
    white = RampMaterial("r22_white", [(236, 236, 232)], gloss=0.3)
    glass = RampMaterial("r22_glass", [(26, 40, 52), (60, 94, 124), (156, 188, 210)], gloss=0.6, dark=0.55,
                         bright=1.2, smooth_bands=True, v_of=sky_reflection)
    metal = RampMaterial("r22_metal", [(170, 172, 176)], gloss=0.3)
    dark = RampMaterial("r22_dark", [(52, 54, 58)], gloss=0.15)
    engine = RampMaterial("r22_engine", [(92, 94, 98)], gloss=0.2)
    blade = RampMaterial("r22_blade", [(205, 207, 210)], gloss=0.3)
    tip = RampMaterial("r22_tip", [(245, 196, 20)], gloss=0.3)

    cg = 0.19
    ground = -cg

    # --- cabin: z, centre y, half width, half height, squareness
    control = [
        (0.345, 0.030, 0.004, 0.004, 2.0),
        (0.335, 0.030, 0.045, 0.055, 2.0),
        (0.31, 0.035, 0.075, 0.090, 2.1),
        (0.26, 0.040, 0.094, 0.113, 2.2),
        (0.19, 0.042, 0.102, 0.122, 2.3),
        (0.10, 0.042, 0.104, 0.124, 2.4),
        (0.02, 0.040, 0.100, 0.120, 2.5),
        (-0.05, 0.036, 0.090, 0.112, 2.5),
        (-0.085, 0.034, 0.070, 0.098, 2.4),
        (-0.100, 0.034, 0.030, 0.060, 2.2),
        (-0.104, 0.034, 0.003, 0.004, 2.0),
    ]
    secs = sections(control, 2)

    def cabin_mat(i, j, p):
        z = p[2]
        rel, _ = where(secs, p)
        if z > 0.005 and rel > -0.2:
            if rel > 0.88 and z < 0.17:
                return white  # roof between the bubble halves
            return glass
        if z > 0.23 and rel > -0.65:
            return glass  # lower windshield
        if -0.42 < rel < -0.3:
            return white  # cheat line
        if z < -0.06 and rel > 0.5:
            return white
        return red

    body = Mesh()
    loft_z(body, secs, 36, cabin_mat)
    frame_arch(body, white, secs, 0.105, -0.22, 0.0055)  # door pillars
    frame_arch(body, red, secs, 0.0, -0.22, 0.005)  # rear edge of the doors
    centre_post(body, white, secs, 0.105, 0.75, 0.005)

    # engine bay: frame, engine, fan shroud, fuel tanks beside the mast
    box(body, dark, (-0.03, -0.045, -0.2), (0.03, -0.03, -0.09))
    tube(body, [(0.0, 0.0, -0.19), (0.0, 0.0, -0.09)], 0.038, 12, engine)
    tube(body, [(0.0, 0.05, -0.16), (0.0, 0.05, -0.095)], 0.045, 14, white)  # cooling fan shroud
    # frame tubes from the cabin back to the boom
    for side in (1, -1):
        tube(body, [(side * 0.04, -0.04, -0.09), (side * 0.02, 0.02, -0.27)], 0.006, 6, dark)
        tube(body, [(side * 0.04, 0.10, -0.09), (side * 0.018, 0.05, -0.27)], 0.006, 6, dark)

    # mast fairing and mast
    fairing = loft_z(Mesh(), [(0.08, 0.02, 0.06, 0.11, 2.4), (0.15, 0.0, 0.048, 0.08, 2.3),
                              (0.20, -0.01, 0.03, 0.045, 2.1), (0.22, -0.01, 0.013, 0.016, 2.0)], 16, white)
    body.add(vertical(fairing).transformed(translate(0.0, 0.0, -0.01)))
    tube(body, [(0.0, 0.2, 0.0), (0.0, 0.262, 0.0)], 0.011, 10, metal)

    # tail boom: a thin tube rising slightly towards the tail
    boom = [(0.0, 0.035, -0.24), (0.0, 0.05, -0.55), (0.0, 0.068, -0.88)]
    tube(body, boom, [0.028, 0.021, 0.014], 14, white)
    # drive shaft cover on the boom, a thin red line
    tube(body, [(0.0, 0.063, -0.27), (0.0, 0.078, -0.85)], 0.006, 6, red)

    # tail: upper and lower vertical fins, a small horizontal stabiliser, the tail guard
    upper = prism(Mesh(), red, [(-0.905, 0.07), (-0.84, 0.07), (-0.895, 0.19), (-0.925, 0.19)], 0.006)
    lower = prism(Mesh(), red, [(-0.915, 0.06), (-0.925, 0.0), (-0.905, 0.0), (-0.865, 0.06)], 0.006)
    for fin in (upper, lower):
        body.add(_zy_plate(fin))
    stab = prism(Mesh(), white, [(-0.11, -0.84), (-0.11, -0.80), (0.0, -0.80), (0.0, -0.84)], 0.006)
    body.add(stab.transformed(rot_x(math.pi / 2)).transformed(translate(0.0, 0.072, 0.0)))
    tube(body, [(0.0, 0.0, -0.87), (0.0, -0.06, -0.92), (0.0, -0.045, -0.96)], 0.005, 6, metal)
    # tail rotor gearbox
    tube(body, [(-0.01, 0.072, -0.875), (0.03, 0.072, -0.875)], 0.012, 10, metal)

    # landing gear
    skid_gear(body, metal, 0.17, ground, -0.22, 0.24, 0.008, (0.13, -0.11), -0.08, 0.06, 0.05)

    # --- main rotor: two blades on a teetering hub
    hub = Mesh()
    box(hub, dark, (-0.055, -0.01, -0.012), (0.055, 0.01, 0.012))
    tube(hub, [(0.0, -0.017, 0.0), (0.0, 0.018, 0.0)], 0.013, 10, metal)
    main = rotor(2, 0.675, 0.045, 0.034, 0.032, 0.0065, blade, tip, 0.93, hub, cone=0.03)
    # 45 degrees per frame: the two-blade rotor looks the same every 180 degrees
    main_states = [main.transformed(rot_y(k * math.pi / 4)).transformed(translate(0.0, 0.272, 0.0))
                   for k in range(4)]

    # --- tail rotor on the left side, turning about X
    tail_states = []
    for k in range(4):
        angle = k * math.pi / 4
        t = Mesh()
        airfoil = airfoil_blade(Mesh(), blade, 0.012, 0.094, 0.016, 0.014, 0.004, tip, 0.8)
        for b in range(2):
            t.add(airfoil.transformed(rot_y(b * math.pi)))
        tube(t, [(0.0, -0.012, 0.0), (0.0, 0.012, 0.0)], 0.009, 8, metal)
        t = t.transformed(rot_y(angle))  # spin in its own plane
        # its plane is the X-Z plane: stand it up in the Y-Z plane on the left of the gearbox
        t = t.transformed(rot_z(math.pi / 2)).transformed(translate(0.045, 0.072, -0.875))
        tail_states.append(t)

    parts = [("fuselage", [body]), ("main rotor", main_states), ("tail rotor", tail_states)]
    return parts


def _zy_plate(fin):
    """A plate drawn with its outline X as body Z and its thickness along Z turned to body X."""
    # (x, y, z) -> (z, y, x): a mirror, which the transform re-winds
    return fin.transformed((((0, 0, 1), (0, 1, 0), (1, 0, 0)), (0, 0, 0)))


# ---------------------------------------------------------------------------------------------
# Small egg-shaped turbine helicopter: round cabin, five-blade rotor, T-tail with end plates


def hughes():
    blue = RampMaterial("hughes_blue", [(22, 62, 150)], gloss=0.45)
    white = RampMaterial("hughes_white", [(238, 238, 234)], gloss=0.3)
    orange = RampMaterial("hughes_orange", [(242, 120, 20)], gloss=0.3)
    glass = RampMaterial("hughes_glass", [(22, 36, 40), (48, 80, 90), (150, 182, 196)], gloss=0.6, dark=0.55,
                         bright=1.2, smooth_bands=True, v_of=sky_reflection)
    black = RampMaterial("hughes_black", [(34, 34, 36)], gloss=0.2)
    metal = RampMaterial("hughes_metal", [(160, 162, 166)], gloss=0.3)
    blade = RampMaterial("hughes_blade", [(62, 64, 68)], gloss=0.25)
    tip = RampMaterial("hughes_tip", [(240, 240, 240)])

    cg = 0.17
    ground = -cg

    # the egg: fullest ahead of the middle, tapering behind into the boom
    control = [
        (0.335, 0.000, 0.004, 0.004, 2.0),
        (0.325, 0.005, 0.050, 0.060, 2.0),
        (0.295, 0.015, 0.085, 0.098, 2.0),
        (0.24, 0.025, 0.106, 0.120, 2.05),
        (0.16, 0.035, 0.115, 0.130, 2.1),
        (0.06, 0.040, 0.114, 0.130, 2.15),
        (-0.04, 0.045, 0.104, 0.120, 2.15),
        (-0.13, 0.055, 0.080, 0.095, 2.1),
        (-0.20, 0.065, 0.052, 0.062, 2.0),
        (-0.25, 0.072, 0.036, 0.040, 2.0),
    ]
    secs = sections(control, 2)

    def egg_mat(i, j, p):
        z = p[2]
        rel, side = where(secs, p)
        if z > 0.2 and rel > -0.05 and not (rel > 0.75 and z < 0.24):
            return glass  # windshield
        if z > 0.26 and -0.75 < rel < -0.3 and side > 0.15:
            return glass  # chin windows
        if 0.0 < z < 0.19 and 0.05 < rel < 0.7 and side > 0.5:
            return glass  # door windows
        if -0.18 < rel < -0.06:
            return orange  # cheat line
        if rel < -0.18:
            return white
        return blue

    body = Mesh()
    loft_z(body, secs, 36, egg_mat, caps=False)
    frame_arch(body, blue, secs, 0.195, -0.05, 0.006)  # windshield pillars
    centre_post(body, blue, secs, 0.195, 0.1, 0.005)

    # engine hump and mast fairing behind the cabin roof
    hump = loft_z(Mesh(), [(-0.20, 0.10, 0.0, 0.0, 2.0), (-0.17, 0.13, 0.04, 0.05, 2.2),
                           (-0.05, 0.16, 0.055, 0.06, 2.4), (0.04, 0.155, 0.05, 0.05, 2.4),
                           (0.09, 0.15, 0.0, 0.0, 2.0)], 16, blue)
    body.add(hump)
    tube(body, [(0.0, 0.17, 0.0), (0.0, 0.222, 0.0)], 0.012, 10, metal)
    # exhaust stub
    tube(body, [(0.0, 0.17, -0.16), (0.0, 0.165, -0.215)], 0.013, 10, black)

    # conical tail boom
    tube(body, [(0.0, 0.070, -0.23), (0.0, 0.085, -0.55), (0.0, 0.098, -0.83)], [0.038, 0.027, 0.017], 14, blue)

    # T-tail: swept vertical fin, stabiliser on top with end plates, ventral fin with tail skid
    body.add(_zy_plate(prism(Mesh(), blue, [(-0.84, 0.09), (-0.79, 0.09), (-0.84, 0.215), (-0.87, 0.215)],
                             0.007)))
    body.add(_zy_plate(prism(Mesh(), white, [(-0.80, 0.09), (-0.84, 0.02), (-0.86, 0.02), (-0.85, 0.09)],
                             0.007)))
    tube(body, [(0.0, 0.025, -0.85), (0.0, 0.0, -0.875)], 0.004, 6, metal)
    stab = prism(Mesh(), white, [(-0.13, -0.88), (-0.13, -0.835), (0.13, -0.835), (0.13, -0.88)], 0.008)
    body.add(stab.transformed(rot_x(math.pi / 2)).transformed(translate(0.0, 0.215, 0.0)))
    for side in (1, -1):
        plate = prism(Mesh(), blue, [(-0.885, 0.17), (-0.845, 0.17), (-0.84, 0.25), (-0.87, 0.25)], 0.005)
        body.add(_zy_plate(plate).transformed(translate(side * 0.13, 0.0, 0.0)))
    # tail rotor gearbox
    tube(body, [(-0.01, 0.098, -0.825), (0.028, 0.098, -0.825)], 0.012, 10, metal)

    # landing gear: black legs, metal skids
    skid_gear(body, black, 0.15, ground, -0.2, 0.24, 0.009, (0.13, -0.1), -0.06, 0.07, 0.045)

    # --- main rotor: five blades; 24 degrees per frame (the rotor repeats every 72 degrees)
    hub = Mesh()
    tube(hub, [(0.0, -0.012, 0.0), (0.0, 0.016, 0.0)], 0.03, 15, metal)
    tube(hub, [(0.0, 0.016, 0.0), (0.0, 0.026, 0.0)], 0.012, 10, black)
    main = rotor(5, 0.65, 0.03, 0.03, 0.028, 0.0055, blade, tip, 0.9, hub, cone=0.03)
    main_states = [main.transformed(rot_y(k * 2 * math.pi / 15)).transformed(translate(0.0, 0.232, 0.0))
                   for k in range(3)]

    # --- tail rotor on the left of the boom end, two blades
    tail_states = []
    for k in range(4):
        t = Mesh()
        one = airfoil_blade(Mesh(), blade, 0.012, 0.085, 0.016, 0.014, 0.004, tip, 0.8)
        for b in range(2):
            t.add(one.transformed(rot_y(b * math.pi)))
        tube(t, [(0.0, -0.012, 0.0), (0.0, 0.012, 0.0)], 0.009, 8, metal)
        t = t.transformed(rot_y(k * math.pi / 4)).transformed(rot_z(math.pi / 2))
        tail_states.append(t.transformed(translate(0.04, 0.098, -0.825)))

    return [("fuselage", [body]), ("main rotor", main_states), ("tail rotor", tail_states)]
