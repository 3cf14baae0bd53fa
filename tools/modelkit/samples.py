"""The four sample folders: what each holds and its configuration file."""

import math
import random

from . import helicopters, textures
from .mesh import Mesh, RampMaterial, TextureMaterial, planar_xz, rot_y, translate
from .noise import Noise2D
from .sceneries import (LIGHT, Trees, fence, flag, gabled_building, ground, hay_bale, hills, sky_dome, tube,
                        wall_mapping, windsock)

GRAVITY = 9.81


# ---------------------------------------------------------------------------------------------
# Helicopters


class HelicopterSample:
    def __init__(self, folder, name, build, mtl, flight, cg, durations):
        self.folder, self.name, self.build, self.mtl = folder, name, build, mtl
        self.flight, self.cg, self.durations = flight, cg, durations


# Flight parameters (SI units). The keyboard moves the collective by 64 x unit lift per second and
# turns the body by 32 x the unit rates per second; the collective starts at mass x gravity (hover).
R22_FLIGHT = [
    ("MASS", "3.2", "kilograms"),
    ("MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", "0.15",
     "newtons per unit of collective: the keyboard adds 9.6 N per second, hover is 31.4 N"),
    ("MAIN_ROTOR_AIRSPEED_LIFT", "2.5",
     "newtons of thrust lost per m/s of climb through the air: a climb or sink settles in about 1.3 s"),
    ("BODY_UNITARY_TILT_SPEED", "0.025", "rad/s per unit of stick: the keyboard tilts at 0.8 rad/s (46 deg/s)"),
    ("TAIL_UNITARY_ROTATION_SPEED", "0.04", "rad/s per unit of stick: the keyboard yaws at 1.28 rad/s (73 deg/s)"),
    ("BODY_TRANSLATION_FRICTION_COEFFICIENT", "0.12",
     "newtons per (m/s) squared: about 9 m/s with the rotor tilted 20 degrees"),
    ("TAIL_ROTATION_FRICTION_COEFFICIENT", "0.006", "radians per step and per m/s of sideways airspeed"),
]

HUGHES_FLIGHT = [
    ("MASS", "2.6", "kilograms"),
    ("MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", "0.13",
     "newtons per unit of collective: the keyboard adds 8.3 N per second, hover is 25.5 N"),
    ("MAIN_ROTOR_AIRSPEED_LIFT", "2.0",
     "newtons of thrust lost per m/s of climb through the air: a climb or sink settles in about 1.3 s"),
    ("BODY_UNITARY_TILT_SPEED", "0.028", "rad/s per unit of stick: the keyboard tilts at 0.9 rad/s (51 deg/s)"),
    ("TAIL_UNITARY_ROTATION_SPEED", "0.045", "rad/s per unit of stick: the keyboard yaws at 1.44 rad/s (83 deg/s)"),
    ("BODY_TRANSLATION_FRICTION_COEFFICIENT", "0.09",
     "newtons per (m/s) squared: about 10 m/s with the rotor tilted 20 degrees"),
    ("TAIL_ROTATION_FRICTION_COEFFICIENT", "0.008", "radians per step and per m/s of sideways airspeed"),
]

HELICOPTERS = [
    HelicopterSample("Robinson R22", "Robinson R22", helicopters.r22, "R22.mtl", R22_FLIGHT, 0.19,
                     {"main rotor": helicopters.ROTOR_STATE_DURATION, "tail rotor": helicopters.ROTOR_STATE_DURATION}),
    HelicopterSample("Hughes", "Hughes", helicopters.hughes, "Hughes.mtl", HUGHES_FLIGHT, 0.17,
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
        lines += ["# " + comment, "%s = %s" % (key, value)]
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
    grass_tex = ("Grass.png", textures.grass)
    mowed_tex = ("Mowed.png", textures.mowed)
    m = {
        "grass": TextureMaterial("grass", grass_tex, mapping=planar_xz(6.0)),
        "meadow": TextureMaterial("meadow", grass_tex, tint=(0.95, 0.97, 0.9), mapping=planar_xz(14.0)),
        "meadow_dark": TextureMaterial("meadow_dark", grass_tex, tint=(0.8, 0.86, 0.78), mapping=planar_xz(17.0)),
        "mowed_a": TextureMaterial("mowed_a", mowed_tex, mapping=planar_xz(4.0)),
        "mowed_b": TextureMaterial("mowed_b", mowed_tex, tint=(0.84, 0.9, 0.78), mapping=planar_xz(4.0)),
    }
    wheat = ("Wheat.png", lambda: textures.crop_rows(256, 11, (200, 174, 92), (168, 138, 70), 16))
    plowed = ("Plowed.png", lambda: textures.crop_rows(256, 12, (124, 94, 66), (92, 68, 48), 24, 12))
    crop = ("Crop.png", lambda: textures.crop_rows(256, 13, (96, 136, 52), (70, 108, 40), 20))
    swap = lambda size: (lambda p, n: (p[2] / size, p[0] / size))
    for key, tex in (("wheat", wheat), ("plowed", plowed), ("crop", crop)):
        m[key] = TextureMaterial(key, tex, mapping=planar_xz(24.0))
        m[key + "_x"] = TextureMaterial(key + "_x", tex, mapping=swap(24.0))
    return m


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


def mount_pleasant(library):
    rnd = random.Random(2024)
    m = _materials()
    pad = TextureMaterial("pad", ("Pad.png", textures.concrete_pad), mapping=lambda p, n: ((p[0] + 1.0) / 2.0,
                                                                                           (p[2] - 4.0) / 2.0))
    rects = [(-1800, -1800, 1800, 1800, m["meadow"])]
    rects += _patchwork(rnd, 1800, 100, 170, [m["wheat"], m["wheat_x"], m["plowed"], m["plowed_x"], m["crop"],
                                             m["crop_x"], m["meadow"], m["meadow_dark"], m["meadow_dark"]])
    rects.append((-130, -130, 130, 130, m["grass"]))
    for k in range(-4, 5):  # mown flying field in stripes running away from the pilot
        x = k * 5.0 - 2.5
        rects.append((max(x, -22.0), -4.0, min(x + 5.0, 22.0), 70.0, m["mowed_a"] if k % 2 == 0 else m["mowed_b"]))
    rects.append((-1.0, 4.0, 1.0, 6.0, pad))
    land = ground(rects, 100.0)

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

    land.add(hills(380, 1750, 16, 96, height, terrain, zone))

    trees = Trees(11)

    def on_field(x, z):
        return -30 < x < 30 and -12 < z < 80

    for k in range(36):  # tree line behind the field
        x = -160 + k * 9.0 + rnd.uniform(-3, 3)
        z = 92 + rnd.uniform(-6, 14)
        trees.broadleaf(land, x, z, rnd.uniform(9, 15)) if rnd.random() < 0.8 else trees.spruce(land, x, z,
                                                                                                rnd.uniform(12, 18))
    for side in (1, -1):  # copses left and right of the field
        for k in range(10):
            x = side * rnd.uniform(48, 85)
            z = rnd.uniform(-40, 70)
            trees.broadleaf(land, x, z, rnd.uniform(8, 14))
    for k in range(14):  # behind the pilot
        trees.broadleaf(land, rnd.uniform(-90, 90), rnd.uniform(-70, -40), rnd.uniform(8, 14))
    for x, z in _scatter(rnd, 70, 170, 420):
        trees.spruce(land, x, z, rnd.uniform(10, 20))

    # fence round the flying field, open on the pilot's side
    wood = RampMaterial("wood", [(128, 108, 84)])
    fence(land, [(-22.0, -4.0), (-22.0, 72.0), (22.0, 72.0), (22.0, -4.0)], wood)

    # hangar on the left, door towards the field; club house behind the pilot on the right
    metal = TextureMaterial("metal", ("Metal.png", textures.corrugated), levels=5, mapping=wall_mapping(3.0))
    roof = TextureMaterial("roof", ("Metal.png", textures.corrugated), tint=(0.5, 0.48, 0.46), levels=5,
                           mapping=wall_mapping(3.0))
    door = TextureMaterial("door", ("Metal.png", textures.corrugated), tint=(0.45, 0.55, 0.72), levels=5,
                           mapping=wall_mapping(3.0))
    trim = RampMaterial("trim", [(230, 230, 226)])
    hangar = gabled_building(14.0, 10.0, 4.5, 6.5, metal, roof, door, (9.0, 4.0), trim)
    land.add(hangar.transformed(rot_y(math.pi / 2)).transformed(translate(36.0, 0.0, 34.0)))
    boards = TextureMaterial("boards", ("Boards.png", lambda: textures.planks(256, 6, (196, 186, 160), 8)),
                             levels=5, mapping=wall_mapping(2.5))
    green_door = RampMaterial("green_door", [(50, 96, 60)])
    club = gabled_building(7.0, 5.0, 2.6, 3.8, boards, roof, green_door, (1.1, 2.1), trim)
    land.add(club.transformed(rot_y(math.pi + 0.3)).transformed(translate(-17.0, 0.0, -12.0)))

    white_pole = RampMaterial("pole", [(225, 225, 222)])
    stripes = RampMaterial("sock", [(244, 100, 22), (242, 242, 240)], gloss=0.1)
    sock = windsock(6, 5.0, 1.8, white_pole, stripes, -1.9)
    cloth = RampMaterial("flag", [(30, 110, 60), (240, 240, 236), (30, 110, 60)])
    flags = flag(5, 6.0, 1.5, 1.0, white_pole, cloth, -2.0)

    sky = TextureMaterial("sky", ("Sky.png", lambda: textures.sky(512, 8, (84, 136, 210), 0.3)),
                          mapping=planar_xz(700.0))
    dome = sky_dome(1350.0, 340.0, -40.0, sky)

    library.write_obj("Landscape.obj", land, "Landscape.mtl")
    library.write_obj("Sky.obj", dome, "Sky.mtl")
    sock_files = []
    for k, s in enumerate(sock, start=1):
        library.write_obj("Windsock%d.obj" % k, s.transformed(translate(-12.0, 0.0, 24.0)), "Windsock.mtl")
        sock_files.append("Windsock%d.obj" % k)
    flag_files = []
    for k, f in enumerate(flags, start=1):
        library.write_obj("Flag%d.obj" % k, f.transformed(translate(-13.0, 0.0, -7.0)), "Flag.mtl")
        flag_files.append("Flag%d.obj" % k)
    parts = [(["Landscape.obj"], 1.0), (["Sky.obj"], 1.0), (sock_files, 0.25), (flag_files, 0.16)]
    settings = [
        ("# daylight: the view is lit by its ambient light alone (0 to 100)", None),
        ("AMBIENT_LIGHT_COLOR", "255, 250, 240"), ("AMBIENT_LIGHT_INTENSITY", "100"),
        ("# the fog colour is also the colour of the sky; the fog is whole at the rendering distance", None),
        ("FOG", "True"), ("FOG_START_DISTANCE", "200"), ("FOG_COLOR", "178, 206, 234"),
        ("RENDERING_DISTANCE", "1500"), ("GRAVITY", str(GRAVITY)),
        ("# the helicopter starts on the pad 5 m in front of the pilot, its tail towards him", None),
        ("HELICOPTER_POSITION_ON_X_AXIS_AT_START", "0"), ("HELICOPTER_POSITION_ON_Z_AXIS_AT_START", "5"),
        ("HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", "0.35"),
    ]
    return scenery_config("Mount Pleasant field", parts, settings)


def country_field(library):
    rnd = random.Random(77)
    m = _materials()
    rects = [(-1800, -1800, 1800, 1800, m["meadow"])]
    rects += _patchwork(rnd, 1800, 80, 140, [m["wheat"], m["wheat_x"], m["crop"], m["crop_x"], m["meadow"],
                                            m["meadow_dark"], m["plowed_x"]])
    rects.append((-120, -120, 120, 120, m["grass"]))
    for k in range(12):  # mown square in stripes across the view
        z = -2.0 + k * 4.0
        rects.append((-20.0, z, 24.0, z + 4.0, m["mowed_a"] if k % 2 == 0 else m["mowed_b"]))
    land = ground(rects, 80.0)

    hn = Noise2D(21)
    terrain = RampMaterial("terrain", [(100, 138, 62), (84, 124, 56), (56, 90, 46), (46, 78, 42)],
                           dark=0.45, bright=1.12, smooth_bands=True)

    def height(r, a):
        ramp = smoothstep(260, 560, r)
        return -3 + ramp * (25 + 75 * hn.fbm(a * 5.0, r / 200.0))

    def zone(r, a, h):
        return max(0.02, min(0.98, 0.15 + h / 160.0 + 0.5 * (hn.at(a * 12.0, r / 70.0) - 0.45)))

    land.add(hills(260, 1750, 16, 96, height, terrain, zone))

    trees = Trees(5)
    for k in range(26):  # hedgerow along the far side of the meadow
        x = -110 + k * 8.0 + rnd.uniform(-2, 2)
        trees.broadleaf(land, x, 78 + rnd.uniform(-3, 3), rnd.uniform(7, 12))
    for k in range(14):  # hedgerow on the right
        z = -50 + k * 8.0 + rnd.uniform(-2, 2)
        trees.broadleaf(land, -70 + rnd.uniform(-3, 3), z, rnd.uniform(7, 11))
    for k in range(8):  # orchard-like group beside the barn
        trees.broadleaf(land, -46 - (k % 4) * 7.0, 48 - (k // 4) * 7.0, rnd.uniform(5, 7))
    for k in range(10):
        trees.broadleaf(land, rnd.uniform(40, 100), rnd.uniform(-60, 60), rnd.uniform(8, 14))
    for x, z in _scatter(rnd, 60, 150, 400):
        trees.broadleaf(land, x, z, rnd.uniform(8, 14)) if rnd.random() < 0.5 else trees.spruce(land, x, z,
                                                                                                rnd.uniform(10, 18))

    # red barn with a silo, a paddock fence, hay bales on the left
    red = TextureMaterial("barn", ("Barn.png", lambda: textures.planks(256, 9, (156, 44, 36), 10)), levels=5,
                          mapping=wall_mapping(3.0))
    roof = TextureMaterial("roof", ("Roof.png", lambda: textures.corrugated(256, 10, (104, 104, 108), 12, 0.3)),
                           levels=5, mapping=wall_mapping(3.0))
    trim = RampMaterial("trim", [(236, 234, 228)])
    doors = RampMaterial("barn_door", [(120, 36, 30)])
    barn = gabled_building(12.0, 16.0, 5.0, 9.0, red, roof, doors, (4.5, 4.2), trim)
    land.add(barn.transformed(rot_y(0.5)).transformed(translate(-24.0, 0.0, 50.0)))
    silo_mat = RampMaterial("silo", [(178, 180, 184)], gloss=0.2)
    tube(land, [(-36.0, -0.1, 60.0), (-36.0, 12.0, 60.0), (-36.0, 13.2, 60.0), (-36.0, 14.0, 60.0)],
         [2.6, 2.6, 2.0, 0.0], 16, silo_mat)

    wood = RampMaterial("wood", [(122, 100, 76)])
    fence(land, [(-70.0, 32.0), (-30.0, 32.0)], wood)
    fence(land, [(30.0, -6.0), (30.0, 58.0), (70.0, 58.0)], wood)
    hay = TextureMaterial("hay", ("Hay.png", lambda: textures.crop_rows(256, 14, (206, 178, 96), (176, 146, 72),
                                                                         40, 22)), levels=5,
                          mapping=lambda p, n: (p[0] / 2.0 + p[2] / 2.0, p[1] / 2.0))
    for k in range(9):
        hay_bale(land, hay, 42 + (k % 3) * 9 + rnd.uniform(-2, 2), 20 + (k // 3) * 12 + rnd.uniform(-2, 2),
                 0.75, 1.2, rnd.uniform(0, math.pi))

    pole = RampMaterial("pole", [(225, 225, 222)])
    stripes = RampMaterial("sock", [(226, 32, 28), (242, 242, 240)], gloss=0.1)
    sock = windsock(6, 4.5, 1.6, pole, stripes, 2.2)
    cloth = RampMaterial("flag", [(250, 200, 30), (30, 70, 150)])
    flags = flag(5, 7.0, 1.6, 1.0, pole, cloth, 2.4)

    sky = TextureMaterial("sky", ("Clouds.png", lambda: textures.sky(512, 31, (80, 130, 204), 0.62)),
                          mapping=planar_xz(600.0))
    dome = sky_dome(1350.0, 300.0, -40.0, sky)

    library.write_obj("Landscape.obj", land, "Landscape.mtl")
    library.write_obj("Sky.obj", dome, "Sky.mtl")
    flag_files, sock_files = [], []
    for k, f in enumerate(flags, start=1):
        library.write_obj("Flag%d.obj" % k, f.transformed(translate(-14.0, 0.0, 36.0)), "Flag.mtl")
        flag_files.append("Flag%d.obj" % k)
    for k, s in enumerate(sock, start=1):
        library.write_obj("Windsock%d.obj" % k, s.transformed(translate(14.0, 0.0, 22.0)), "Windsock.mtl")
        sock_files.append("Windsock%d.obj" % k)
    parts = [(["Landscape.obj"], 1.0), (["Sky.obj"], 1.0), (flag_files, 0.16), (sock_files, 0.25)]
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
