"""Procedural textures for the sceneries; each repeats seamlessly across its edges."""

import math
import random

from . import noise
from .png import Image


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _clampf(t):
    return 0.0 if t < 0.0 else 1.0 if t > 1.0 else t


def _smoothstep(a, b, x):
    t = _clampf((x - a) / (b - a))
    return t * t * (3 - 2 * t)


def grass(size=512, seed=1, dark=(46, 84, 28), light=(104, 146, 52), dry=(150, 146, 82), dryness=0.25):
    """Meadow: patches of darker and lighter grass, dry tufts, a grainy blade texture."""
    big = noise.fractal(size, [4, 8, 16], seed)
    fine = noise.fractal(size, [64, 128, 256], seed + 7, persistence=0.8)
    dry_n = noise.fractal(size, [8, 32], seed + 13)
    rnd = random.Random(seed)
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            t = big[y][x] * 0.65 + fine[y][x] * 0.35
            c = _mix(dark, light, t)
            d = _smoothstep(0.62, 0.9, dry_n[y][x]) * dryness
            c = _mix(c, dry, d)
            j = rnd.uniform(-10, 10)
            img.set(x, y, (c[0] + j, c[1] + j * 1.2, c[2] + j * 0.6))
    return img


def mowed(size=512, seed=2):
    """Short even grass of a mown field."""
    return grass(size, seed, dark=(70, 118, 40), light=(118, 162, 62), dry=(140, 150, 80), dryness=0.12)


def crop_rows(size=256, seed=3, base=(196, 168, 86), row=(160, 132, 66), rows=16, variation=18):
    """A field seen from afar: a colour with parallel rows and soft patches."""
    n = noise.fractal(size, [4, 8, 32], seed)
    rnd = random.Random(seed)
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            r = 0.5 + 0.5 * math.sin(2 * math.pi * x * rows / size)
            c = _mix(base, row, r ** 3)
            k = (n[y][x] - 0.5) * variation * 2 + rnd.uniform(-6, 6)
            img.set(x, y, (c[0] + k, c[1] + k, c[2] + k * 0.7))
    return img


def concrete_pad(size=256, seed=4):
    """A square landing pad: light concrete, a white circle and a white H."""
    n = noise.fractal(size, [8, 32, 128], seed)
    rnd = random.Random(seed)
    img = Image(size, size)
    c0 = size / 2
    for y in range(size):
        for x in range(size):
            g = 168 + (n[y][x] - 0.5) * 40 + rnd.uniform(-8, 8)
            col = (g, g, g * 0.98)
            dx, dy = (x + 0.5 - c0) / size, (y + 0.5 - c0) / size
            r = math.hypot(dx, dy)
            paint = 0.40 > r > 0.36
            if abs(dy) < 0.2 and (0.1 < abs(dx) < 0.16):
                paint = True
            if abs(dx) < 0.1 and abs(dy) < 0.03:
                paint = True
            edge = min(x, y, size - 1 - x, size - 1 - y) < 5
            if paint:
                col = (232 + rnd.uniform(-6, 6),) * 3
            if edge:
                col = (110, 110, 108)
            img.set(x, y, col)
    return img


def sky(size=512, seed=8, blue=(86, 138, 212), cover=0.5, softness=0.18):
    """Blue sky with clouds; `cover` from 0 (clear) to 1 (overcast)."""
    n = noise.fractal(size, [4, 8, 16, 32, 64], seed, persistence=0.55)
    img = Image(size, size)
    threshold = 1.0 - cover
    for y in range(size):
        for x in range(size):
            v = n[y][x]
            c = _smoothstep(threshold - softness * 0.3, threshold + softness, v)
            thick = _smoothstep(threshold + softness, threshold + 0.45, v)
            white = _mix((250, 250, 252), (186, 192, 204), thick)
            img.set(x, y, _mix(blue, white, c))
    return img


def mowed_stripes(size=512, seed=2):
    """Two mown stripes side by side, the left half lighter: one repeat is two stripes wide."""
    light = mowed(size, seed)
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            i = (y * size + x) * 3
            f = 1.0 if x < size // 2 else 0.82
            g = 1.0 if x < size // 2 else 0.9
            img.data[i] = int(light.data[i] * f)
            img.data[i + 1] = int(light.data[i + 1] * g)
            img.data[i + 2] = int(light.data[i + 2] * f * 0.95)
    return img
