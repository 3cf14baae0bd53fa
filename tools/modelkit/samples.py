"""The four sample folders: what each holds and its configuration file."""

import math
import random

from . import helicopters, textures
from .mesh import RampMaterial, TextureMaterial, along_surface, pattern, planar_xz, rot_y, translate, tube
from .noise import Noise2D
from .sceneries import Trees, fence, flag, gabled_building, ground, hay_bale, hills, sky_dome, windsock

GRAVITY = 9.81


# ---------------------------------------------------------------------------------------------
# Helicopters


class HelicopterSample:
    def __init__(self, folder, name, build, mtl, flight, cg, durations):
        self.folder, self.name, self.build, self.mtl = folder, name, build, mtl
        self.flight, self.cg, self.durations = flight, cg, durations


def flight(mass, unit_lift, airspeed_lift, tilt, yaw, drag, weathervane):
    """The flight keys with notes on what they mean at the keyboard, which moves the collective by
    64 x unit lift per second and turns the body by 32 x the unit rates per second; the collective
    starts at mass x gravity (hover)."""
    hover = mass * GRAVITY
    cruise = math.sqrt(hover * math.tan(math.radians(20)) / drag)
    return [
        ("MASS", mass, "kilograms"),
        ("MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", unit_lift,
         "newtons per unit of collective: the keyboard adds %.1f N per second, hover is %.1f N"
         % (64 * unit_lift, hover)),
        ("MAIN_ROTOR_AIRSPEED_LIFT", airspeed_lift,
         "newtons of thrust lost per m/s of climb through the air: a climb or sink settles in about %.1f s"
         % (mass / airspeed_lift)),
        ("BODY_UNITARY_TILT_SPEED", tilt,
         "rad/s per unit of stick: the keyboard tilts at %.2f rad/s (%d deg/s)" % (32 * tilt, round(math.degrees(32 * tilt)))),
        ("TAIL_UNITARY_ROTATION_SPEED", yaw,
         "rad/s per unit of stick: the keyboard yaws at %.2f rad/s (%d deg/s)" % (32 * yaw, round(math.degrees(32 * yaw)))),
        ("BODY_TRANSLATION_FRICTION_COEFFICIENT", drag,
         "newtons per (m/s) squared: about %d m/s with the rotor tilted 20 degrees" % round(cruise)),
        ("TAIL_ROTATION_FRICTION_COEFFICIENT", weathervane, "radians per step and per m/s of sideways airspeed"),
    ]


HELICOPTERS = [
    HelicopterSample("Robinson R22", "Robinson R22", helicopters.r22, "R22.mtl",
                     flight(3.2, 0.15, 2.5, 0.025, 0.04, 0.12, 0.006), 0.19,
                     {"main rotor": helicopters.ROTOR_STATE_DURATION, "tail rotor": helicopters.ROTOR_STATE_DURATION}),
    HelicopterSample("Hughes", "Hughes", helicopters.hughes, "Hughes.mtl",
                     flight(2.6, 0.13, 2.0, 0.028, 0.045, 0.09, 0.008), 0.17,
                     {"main rotor": helicopters.ROTOR_STATE_DURATION, "tail rotor": helicopters.ROTOR_STATE_DURATION}),
]

PART_FILE_NAMES = {"fuselage": "Fuselage", "main rotor": "MainRotor", "tail rotor": "TailRotor"}


def build_helicopter(sample, library):
    """Writes the part models through the library and returns the configuration text."""
    lines = ["# Helicopter folder: body parts, engine sound and flight parameters.",
             "# Body coordinates: origin at the centre of gravity, nose towards +Z, up +Y, metres.",
             "HELICOPTER_NAME = " + sample.name,
             "HELICOPTER_VERSION = 1.0"]
    for p, (part, states) in enumerate(sample.build(), start=1):
        base = PART_FILE_NAMES[part]
        for s, mesh in enumerate(states, start=1):
            name = "%s.obj" % base if len(states) == 1 else "%s%d.obj" % (base, s)
            library.write_obj(name, mesh, sample.mtl)
            lines.append("BODY_PART_%d_STATE_%d_FILE_NAME = %s" % (p, s, name))
            lines.append("BODY_PART_%d_STATE_%d_DURATION = %s" % (p, s, sample.durations.get(part, 1.0)))
    lines += ["ENGINE_SOUND_FILE_NAME = Engine.wav",
              "# metres: the skids touch the ground when the body origin is this high",
              "CENTER_OF_GRAVITY_HEIGHT = %s" % sample.cg]
    for key, value, comment in sample.flight:
        lines += ["# " + comment, "%s = %r" % (key, value)]
    lines += ["# the meshes are closed and face outwards: back faces need not be drawn",
              "BACK_FACES_RENDERING = False"]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Sceneries


def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def angle_diff(a, b):
    return (a - b + math.pi) % (2 * math.pi) - math.pi


class ScenerySample:
    def __init__(self, folder, build, settings):
        self.folder, self.build, self.settings = folder, build, settings


def scenery_config(name, parts, settings):
    lines = ["# Scenery folder: landscape parts, ambient sound, light, fog and the helicopter's start.",
             "# World coordinates: Y up, the pilot stands at the origin, metres.",
             "SCENERY_NAME = " + name, "SCENERY_VERSION = 1.0"]
    for p, (files, duration) in enumerate(parts, start=1):
        for s, f in enumerate(files, start=1):
            lines.append("LANDSCAPE_PART_%d_STATE_%d_FILE_NAME = %s" % (p, s, f))
            lines.append("LANDSCAPE_PART_%d_STATE_%d_DURATION = %s" % (p, s, duration))
    lines.append("AMBIENT_SOUND_FILE_NAME = Ambience.wav")
    for key, value in settings:
        if key.startswith("#"):
            lines.append(key)
        else:
            lines.append("%s = %s" % (key, value))
    return "\n".join(lines) + "\n"


def _materials():
    swap = lambda size, dx=0.0: (lambda p, n: ((p[2] + dx) / size, p[0] / size))
    return {
        "grass": TextureMaterial("grass", ("Grass.png", lambda: textures.grass(256, 1)), mapping=planar_xz(5.0)),
        "pasture": TextureMaterial("pasture", ("Pasture.png", lambda: textures.grass(
            256, 5, dark=(40, 70, 30), light=(84, 118, 46), dry=(120, 120, 70), dryness=0.1)), mapping=planar_xz(9.0)),
        # two stripes in one repeat of 10 m: light from x = -2.5 to 2.5, dark from 2.5 to 7.5
        "mowed": TextureMaterial("mowed", ("Mowed.png", textures.mowed_stripes), mapping=planar_xz(10.0, dx=2.5)),
        # stripes across the view, 4 m each
        "mowed_across": TextureMaterial("mowed", ("Mowed.png", textures.mowed_stripes), mapping=swap(8.0, 2.0)),
        "wheat": TextureMaterial("wheat", ("Wheat.png", lambda: textures.crop_rows(256, 11, (200, 174, 92),
                                                                                   (168, 138, 70), 16)),
                                 mapping=planar_xz(24.0)),
        "plowed": TextureMaterial("plowed", ("Plowed.png", lambda: textures.crop_rows(256, 12, (124, 94, 66),
                                                                                      (92, 68, 48), 24, 12)),
                                  mapping=swap(24.0)),
        "crop": TextureMaterial("crop", ("Crop.png", lambda: textures.crop_rows(256, 13, (96, 136, 52),
                                                                                (70, 108, 40), 20)),
                                mapping=planar_xz(24.0)),
    }


def _corrugated(name, colour, period=0.6, ribs=4):
    return RampMaterial(name, pattern(colour, 64, lambda f: 0.84 + 0.16 * math.sin(2 * math.pi * ribs * f)),
                        v_of=along_surface(period), band_height=1)


def _boards(name, colour, period=1.6, boards=8, seed=3):
    rnd = random.Random(seed)
    shades = [rnd.uniform(0.88, 1.06) for _ in range(boards)]

    def profile(f):
        k = int(f * boards)
        return shades[k] * (0.5 if (f * boards - k) < 0.1 else 1.0)
    return RampMaterial(name, pattern(colour, 64, profile), v_of=along_surface(period), band_height=1)


def _patchwork(rnd, half, cell, keep_clear, choices):
    """Fields of `cell` metres around the middle; cells within keep_clear of the pilot are left out."""
    rects = []
    n = int(half // cell)
    for i in range(-n, n):
        for j in range(-n, n):
            x0, z0 = i * cell, j * cell
            if max(abs(x0 + cell / 2), abs(z0 + cell / 2)) < keep_clear:
                continue
            rects.append((x0, z0, x0 + cell, z0 + cell, rnd.choice(choices)))
    return rects


def _scatter(rnd, count, rmin, rmax, avoid=None):
    pts = []
    while len(pts) < count:
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(rnd.uniform(rmin * rmin, rmax * rmax))
        x, z = r * math.sin(a), r * math.cos(a)
        if avoid and avoid(x, z):
            continue
        pts.append((x, z))
    return pts


def _trees_around(rnd, trees, land, plan):
    """plan: (count, kind, x range, z range, height range); kind 'b' broadleaf, 's' spruce, 'm' mixed."""
    for count, kind, xr, zr, hr in plan:
        for _ in range(count):
            x, z, h = rnd.uniform(*xr), rnd.uniform(*zr), rnd.uniform(*hr)
            k = kind if kind != "m" else ("b" if rnd.random() < 0.7 else "s")
            trees.broadleaf(land, x, z, h) if k == "b" else trees.spruce(land, x, z, h * 1.3)


def _write_states(library, base, meshes, mtl, offset):
    names = []
    for k, m in enumerate(meshes, start=1):
        name = "%s%d.obj" % (base, k)
        library.write_obj(name, m.transformed(translate(*offset)), mtl)
        names.append(name)
    return names


def mount_pleasant(library):
    rnd = random.Random(2024)
    m = _materials()
    pad = TextureMaterial("pad", ("Pad.png", textures.concrete_pad),
                          mapping=lambda p, n: ((p[0] + 1.0) / 2.0, (p[2] - 4.0) / 2.0))
    rects = [(-1800, -1800, 1800, 1800, m["grass"])]
    rects += _patchwork(rnd, 700, 100, 170, [m["wheat"], m["plowed"], m["crop"], m["pasture"], m["grass"]])
    rects.append((-130, -130, 130, 130, m["grass"]))
    rects.append((-22.0, -4.0, 22.0, 70.0, m["mowed"]))  # mown flying field, stripes running away
    rects.append((-1.0, 4.0, 1.0, 6.0, pad))
    land = ground(rects, 200.0)

    # hills all round, Mount Pleasant a little to the left of straight ahead
    hn = Noise2D(7)
    terrain = RampMaterial("terrain", [(104, 140, 64), (58, 92, 46), (46, 76, 42), (130, 124, 112),
                                       (236, 238, 242)], dark=0.45, bright=1.12, smooth_bands=True)

    def height(r, a):
        ramp = smoothstep(380, 700, r)
        rolling = 30 + 90 * hn.fbm(a * 4.0, r / 260.0)
        peak = 260 * math.exp(-((angle_diff(a, 0.38) * r) ** 2 + (r - 1000) ** 2) / (2 * 230.0 ** 2))
        return -3 + ramp * rolling + peak

    def zone(r, a, h):
        f = 0.08 + h / 300.0 + 0.25 * (hn.at(a * 9.0 + 40, r / 90.0) - 0.5)
        return max(0.02, min(0.98, f))

    land.add(hills(380, 1750, 12, 72, height, terrain, zone))

    trees = Trees(11)
    for k in range(26):  # tree line behind the field
        x = -150 + k * 12.0 + rnd.uniform(-4, 4)
        z = 92 + rnd.uniform(-6, 14)
        h = rnd.uniform(9, 15)
        trees.broadleaf(land, x, z, h) if rnd.random() < 0.8 else trees.spruce(land, x, z, h * 1.3)
    _trees_around(rnd, trees, land, [(7, "b", (48, 85), (-40, 70), (8, 14)),  # copses left and right
                                     (7, "b", (-85, -48), (-40, 70), (8, 14)),
                                     (10, "m", (-90, 90), (-70, -40), (8, 14))])  # behind the pilot
    for x, z in _scatter(rnd, 60, 170, 420):
        trees.spruce(land, x, z, rnd.uniform(10, 20))

    # fence round the flying field, open on the pilot's side
    wood = RampMaterial("wood", [(128, 108, 84)])
    fence(land, [(-22.0, -4.0), (-22.0, 72.0), (22.0, 72.0), (22.0, -4.0)], wood)

    # hangar on the left, door towards the field; club house behind the pilot on the right
    metal = _corrugated("metal", (172, 178, 174))
    roof = _corrugated("roof", (92, 90, 88), 0.8, 4)
    door = _corrugated("door", (84, 104, 136), 0.5, 3)
    trim = RampMaterial("trim", [(230, 230, 226)])
    hangar = gabled_building(14.0, 10.0, 4.5, 6.5, metal, roof, door, (9.0, 4.0), trim)
    land.add(hangar.transformed(rot_y(math.pi / 2)).transformed(translate(36.0, 0.0, 34.0)))
    boards = _boards("boards", (200, 190, 164))
    green_door = RampMaterial("green_door", [(50, 96, 60)])
    club = gabled_building(7.0, 5.0, 2.6, 3.8, boards, roof, green_door, (1.1, 2.1), trim)
    land.add(club.transformed(rot_y(math.pi + 0.3)).transformed(translate(-17.0, 0.0, -12.0)))

    white_pole = RampMaterial("pole", [(225, 225, 222)])
    stripes = RampMaterial("sock", [(244, 100, 22), (242, 242, 240)], gloss=0.1)
    cloth = RampMaterial("flag", [(30, 110, 60), (240, 240, 236), (30, 110, 60)])
    sky = TextureMaterial("sky", ("Sky.png", lambda: textures.sky(512, 8, (84, 136, 210), 0.3)),
                          mapping=planar_xz(700.0))

    library.write_obj("Landscape.obj", land, "Landscape.mtl")
    library.write_obj("Sky.obj", sky_dome(1350.0, 340.0, -40.0, sky), "Sky.mtl")
    sock = _write_states(library, "Windsock", windsock(6, 5.0, 1.8, white_pole, stripes, -1.9), "Windsock.mtl",
                         (-12.0, 0.0, 24.0))
    flags = _write_states(library, "Flag", flag(5, 6.0, 1.5, 1.0, white_pole, cloth, -2.0), "Flag.mtl",
                          (-13.0, 0.0, -7.0))
    parts = [(["Landscape.obj"], 1.0), (["Sky.obj"], 1.0), (sock, 0.25), (flags, 0.16)]
    settings = [
        ("# daylight: the view is lit by its ambient light alone (0 to 100)", None),
        ("AMBIENT_LIGHT_COLOR", "255, 250, 240"), ("AMBIENT_LIGHT_INTENSITY", "100"),
        ("# the fog colour is also the colour of the sky; the fog is whole at the rendering distance", None),
        ("FOG", "True"), ("FOG_START_DISTANCE", "200"), ("FOG_COLOR", "190, 212, 234"),
        ("RENDERING_DISTANCE", "1500"), ("GRAVITY", str(GRAVITY)),
        ("# the helicopter starts on the pad 5 m in front of the pilot, its tail towards him", None),
        ("HELICOPTER_POSITION_ON_X_AXIS_AT_START", "0"), ("HELICOPTER_POSITION_ON_Z_AXIS_AT_START", "5"),
        ("HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", "0.35"),
    ]
    return scenery_config("Mount Pleasant field", parts, settings)


def country_field(library):
    rnd = random.Random(77)
    m = _materials()
    rects = [(-1800, -1800, 1800, 1800, m["pasture"])]
    rects += _patchwork(rnd, 640, 80, 140, [m["wheat"], m["crop"], m["pasture"], m["grass"], m["plowed"]])
    rects.append((-120, -120, 120, 120, m["grass"]))
    rects.append((-20.0, -2.0, 24.0, 46.0, m["mowed_across"]))  # mown square, stripes across the view
    land = ground(rects, 200.0)

    hn = Noise2D(21)
    terrain = RampMaterial("terrain", [(100, 138, 62), (84, 124, 56), (56, 90, 46), (46, 78, 42)],
                           dark=0.45, bright=1.12, smooth_bands=True)

    def height(r, a):
        ramp = smoothstep(260, 560, r)
        return -3 + ramp * (25 + 75 * hn.fbm(a * 5.0, r / 200.0))

    def zone(r, a, h):
        return max(0.02, min(0.98, 0.15 + h / 160.0 + 0.5 * (hn.at(a * 12.0, r / 70.0) - 0.45)))

    land.add(hills(260, 1750, 12, 72, height, terrain, zone))

    trees = Trees(5)
    for k in range(20):  # hedgerow along the far side of the meadow
        x = -110 + k * 10.5 + rnd.uniform(-2, 2)
        trees.broadleaf(land, x, 78 + rnd.uniform(-3, 3), rnd.uniform(7, 12))
    for k in range(10):  # hedgerow on the right
        z = -50 + k * 11.0 + rnd.uniform(-2, 2)
        trees.broadleaf(land, -70 + rnd.uniform(-3, 3), z, rnd.uniform(7, 11))
    for k in range(6):  # small orchard beside the barn
        trees.broadleaf(land, -46 - (k % 3) * 7.0, 48 - (k // 3) * 7.0, rnd.uniform(5, 7))
    _trees_around(rnd, trees, land, [(8, "b", (40, 100), (-60, 60), (8, 14))])
    for x, z in _scatter(rnd, 50, 150, 400):
        trees.broadleaf(land, x, z, rnd.uniform(8, 14)) if rnd.random() < 0.4 else trees.spruce(land, x, z,
                                                                                                rnd.uniform(10, 18))

    # red barn with a silo, fences, hay bales on the left
    red = _boards("barn", (156, 44, 36), 2.0, 10, 9)
    roof = _corrugated("roof", (104, 104, 108), 0.7, 4)
    trim = RampMaterial("trim", [(236, 234, 228)])
    doors = _boards("barn_door", (120, 36, 30), 1.2, 6, 4)
    barn = gabled_building(12.0, 16.0, 5.0, 9.0, red, roof, doors, (4.5, 4.2), trim)
    land.add(barn.transformed(rot_y(0.5)).transformed(translate(-24.0, 0.0, 50.0)))
    silo = _corrugated("silo", (178, 180, 184), 1.0, 6)
    tube(land, [(-36.0, -0.1, 60.0), (-36.0, 12.0, 60.0), (-36.0, 13.2, 60.0), (-36.0, 14.0, 60.0)],
         [2.6, 2.6, 2.0, 0.0], 16, silo)

    wood = RampMaterial("wood", [(122, 100, 76)])
    fence(land, [(-70.0, 32.0), (-30.0, 32.0)], wood)
    fence(land, [(30.0, -6.0), (30.0, 58.0), (70.0, 58.0)], wood)
    hay = RampMaterial("hay", pattern((206, 178, 96), 64, lambda f: 0.85 + 0.15 * math.sin(2 * math.pi * 3 * f)),
                       v_of=lambda p, n: p[1] / 0.5, band_height=1)
    for k in range(9):
        hay_bale(land, hay, 42 + (k % 3) * 9 + rnd.uniform(-2, 2), 20 + (k // 3) * 12 + rnd.uniform(-2, 2),
                 0.75, 1.2, rnd.uniform(0, math.pi))

    pole = RampMaterial("pole", [(225, 225, 222)])
    stripes = RampMaterial("sock", [(226, 32, 28), (242, 242, 240)], gloss=0.1)
    cloth = RampMaterial("flag", [(250, 200, 30), (30, 70, 150)])
    sky = TextureMaterial("sky", ("Clouds.png", lambda: textures.sky(512, 31, (80, 130, 204), 0.62)),
                          mapping=planar_xz(600.0))

    library.write_obj("Landscape.obj", land, "Landscape.mtl")
    library.write_obj("Sky.obj", sky_dome(1350.0, 300.0, -40.0, sky), "Sky.mtl")
    flags = _write_states(library, "Flag", flag(5, 7.0, 1.6, 1.0, pole, cloth, 2.4), "Flag.mtl", (-14.0, 0.0, 36.0))
    sock = _write_states(library, "Windsock", windsock(6, 4.5, 1.6, pole, stripes, 2.2), "Windsock.mtl",
                         (14.0, 0.0, 22.0))
    parts = [(["Landscape.obj"], 1.0), (["Sky.obj"], 1.0), (flags, 0.16), (sock, 0.25)]
    settings = [
        ("# an overcast day: softer, slightly cooler light and a paler, closer haze", None),
        ("AMBIENT_LIGHT_COLOR", "245, 248, 255"), ("AMBIENT_LIGHT_INTENSITY", "94"),
        ("# the fog colour is also the colour of the sky; the fog is whole at the rendering distance", None),
        ("FOG", "True"), ("FOG_START_DISTANCE", "150"), ("FOG_COLOR", "196, 208, 222"),
        ("RENDERING_DISTANCE", "1400"), ("GRAVITY", str(GRAVITY)),
        ("# the helicopter starts 5.5 m in front of the pilot, its tail towards him", None),
        ("HELICOPTER_POSITION_ON_X_AXIS_AT_START", "1"), ("HELICOPTER_POSITION_ON_Z_AXIS_AT_START", "5.5"),
        ("HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", "-0.3"),
    ]
    return scenery_config("Country field with cloudy blue sky", parts, settings)


SCENERIES = [ScenerySample("Mount Pleasant field", mount_pleasant, None),
             ScenerySample("Country field with cloudy blue sky", country_field, None)]
