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


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    for path, triangles in make(data):
        size = sum(os.path.getsize(os.path.join(path, f)) for f in os.listdir(path))
        print("%s: %d files, %.1f kB" % (os.path.relpath(path, data), len(os.listdir(path)), size / 1024))
        for name in sorted(triangles):
            print("  %-18s %6d triangles" % (name, triangles[name]))


if __name__ == "__main__":
    main()
