#!/usr/bin/env python3
"""Rewrites the sample helicopters and sceneries in data/: models (OBJ + MTL), textures (PNG) and the
configuration files. Deterministic: the same sources give the same files. Sound files are left alone.

    python3 tools/make_models.py [data folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from modelkit import helicopters, sceneries  # noqa: E402
from modelkit.mesh import Library  # noqa: E402
from modelkit.samples import HELICOPTERS, SCENERIES, build_helicopter  # noqa: E402

GENERATED = (".obj", ".mtl", ".png")


class FolderWriter:
    def __init__(self, path):
        self.path = path
        self.written = set()
        os.makedirs(path, exist_ok=True)

    def __call__(self, name, data):
        if os.sep in name or name in (".", ".."):
            raise ValueError("not a single file name: " + name)
        with open(os.path.join(self.path, name), "wb") as f:
            f.write(data)
        self.written.add(name)

    def remove_stale(self):
        """Drops models and textures that an earlier run made and this one did not."""
        for name in sorted(os.listdir(self.path)):
            if name.lower().endswith(GENERATED) and name not in self.written:
                os.remove(os.path.join(self.path, name))


def make(data):
    report = []
    for sample in HELICOPTERS:
        writer = FolderWriter(os.path.join(data, "Helicopters", sample.folder))
        library = Library(writer, helicopters.LIGHT, digits=4)
        config = build_helicopter(sample, library)
        library.finish()
        writer("Helicopter configuration.txt", config.encode("utf-8"))
        writer.remove_stale()
        report.append((writer.path, library.triangles))
    for sample in SCENERIES:
        writer = FolderWriter(os.path.join(data, "Sceneries", sample.folder))
        library = Library(writer, sceneries.LIGHT, digits=3)
        config = sample.build(library)
        library.finish()
        writer("Scenery configuration.txt", config.encode("utf-8"))
        writer.remove_stale()
        report.append((writer.path, library.triangles))
    os.makedirs(os.path.join(data, "Transmitters"), exist_ok=True)
    return report


HELICOPTER_KEYS = ["HELICOPTER_NAME", "HELICOPTER_VERSION", "ENGINE_SOUND_FILE_NAME", "CENTER_OF_GRAVITY_HEIGHT",
                   "MASS", "MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", "MAIN_ROTOR_AIRSPEED_LIFT", "BODY_UNITARY_TILT_SPEED",
                   "TAIL_UNITARY_ROTATION_SPEED", "BODY_TRANSLATION_FRICTION_COEFFICIENT",
                   "TAIL_ROTATION_FRICTION_COEFFICIENT", "BACK_FACES_RENDERING"]
SCENERY_KEYS = ["SCENERY_NAME", "SCENERY_VERSION", "AMBIENT_SOUND_FILE_NAME", "AMBIENT_LIGHT_COLOR",
                "AMBIENT_LIGHT_INTENSITY", "FOG", "FOG_START_DISTANCE", "FOG_COLOR", "RENDERING_DISTANCE", "GRAVITY",
                "HELICOPTER_POSITION_ON_X_AXIS_AT_START", "HELICOPTER_POSITION_ON_Z_AXIS_AT_START",
                "HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START"]


def read_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line and not line.startswith("#"):
                key, _, value = line.partition("=")
                keys[key.strip()] = value.split("=")[0].strip()
    return keys


def check(folder, config, keys, prefix):
    """Every key the program reads is set, and every file named is a single name that exists."""
    found = read_keys(os.path.join(folder, config))
    problems = ["%s: %s is not set" % (config, k) for k in keys if not found.get(k)]
    names = [v for k, v in found.items() if k.startswith(prefix) and k.endswith("_FILE_NAME")]
    for name in sorted(names):
        if "/" in name or "\\" in name or name in (".", "..") or not os.path.isfile(os.path.join(folder, name)):
            problems.append("%s names a missing file: %s" % (config, name))
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            text = f.read() if name.endswith((".obj", ".mtl")) else b""
        for line in text.decode("ascii").splitlines():
            if line.startswith(("mtllib ", "map_Kd ")):
                ref = line.split(None, 1)[1]
                if not os.path.isfile(os.path.join(folder, ref)):
                    problems.append("%s refers to a missing file: %s" % (name, ref))
    return problems


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    problems = []
    for path, triangles in make(data):
        if os.path.basename(os.path.dirname(path)) == "Helicopters":
            problems += check(path, "Helicopter configuration.txt", HELICOPTER_KEYS, "BODY_PART_")
        else:
            problems += check(path, "Scenery configuration.txt", SCENERY_KEYS, "LANDSCAPE_PART_")
        size = sum(os.path.getsize(os.path.join(path, f)) for f in os.listdir(path))
        print("%s: %d files, %.1f kB" % (os.path.relpath(path, data), len(os.listdir(path)), size / 1024))
        for name in sorted(triangles):
            print("  %-18s %6d triangles" % (name, triangles[name]))
    for problem in problems:
        print("error: " + problem, file=sys.stderr)
    if problems:
        sys.exit(1)


if __name__ == "__main__":
    main()
