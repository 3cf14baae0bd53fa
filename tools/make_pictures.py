#!/usr/bin/env python3
"""Draws the program's own pictures into resources/ (picture number + ".png").

168: brushed metal, the backdrop of the settings window, the about panel and the message window.
Run from anywhere: python3 tools/make_pictures.py
"""

import os
import random

from png import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def brushed_metal(width, height, seed=168):
    """Light steel grey with fine horizontal streaks and a soft vertical sheen: black text reads well on it."""
    rng = random.Random(seed)
    # One streak value per row segment, smoothed along x so the grain runs horizontally.
    rows = []
    streak = [rng.uniform(-1, 1) for _ in range(height)]
    for y in range(height):
        row = bytearray()
        sheen = 14 * (1 - abs((y / (height - 1)) * 2 - 1)) ** 2  # brighter band across the middle
        level = rng.uniform(-1, 1)
        for x in range(width):
            level = 0.985 * level + 0.015 * rng.uniform(-1, 1) * 6
            grain = 5 * streak[y] + 3.5 * level + rng.uniform(-1.2, 1.2)
            v = 196 + sheen + grain
            v = max(0, min(255, int(round(v))))
            row += bytes((v, v, min(255, v + 4)))
        rows.append(row)
    return rows


def main():
    out = os.path.join(ROOT, "resources")
    os.makedirs(out, exist_ok=True)
    width, height = 640, 640
    write_png(os.path.join(out, "168.png"), width, height, brushed_metal(width, height))


if __name__ == "__main__":
    main()
