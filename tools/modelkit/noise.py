"""Tileable value noise, deterministic for a given seed."""

import random


def _smooth(t):
    return t * t * (3.0 - 2.0 * t)


def value_layer(size, period, seed):
    """A size x size field of smooth noise in 0..1 that repeats every `size` pixels."""
    rnd = random.Random(seed)
    lattice = [[rnd.random() for _ in range(period)] for _ in range(period)]
    scale = period / size
    xi = [int(x * scale) for x in range(size)]
    tx = [_smooth(x * scale - int(x * scale)) for x in range(size)]
    field = []
    for y in range(size):
        fy = y * scale
        y0 = int(fy)
        ty = _smooth(fy - y0)
        r0, r1 = lattice[y0 % period], lattice[(y0 + 1) % period]
        row = [r0[i] + (r1[i] - r0[i]) * ty for i in range(period)]
        row.append(row[0])
        field.append([row[xi[x]] + (row[xi[x] + 1] - row[xi[x]]) * tx[x] for x in range(size)])
    return field


def fractal(size, periods, seed, persistence=0.5):
    """Sum of layers with halving weights, normalised to 0..1; tileable when every period divides size."""
    total = [[0.0] * size for _ in range(size)]
    weight, weights = 1.0, 0.0
    for k, period in enumerate(periods):
        layer = value_layer(size, period, seed * 131 + k)
        for y in range(size):
            row, add = total[y], layer[y]
            for x in range(size):
                row[x] += add[x] * weight
        weights += weight
        weight *= persistence
    lo = min(min(r) for r in total)
    hi = max(max(r) for r in total)
    span = (hi - lo) or 1.0
    return [[(v - lo) / span for v in r] for r in total]


class Noise2D:
    """Smooth non-tiling value noise for geometry (heights, jitter), evaluated anywhere."""

    def __init__(self, seed, cells=256):
        rnd = random.Random(seed)
        self.cells = cells
        self.values = [rnd.random() for _ in range(cells * cells)]

    def _v(self, i, j):
        c = self.cells
        return self.values[(j % c) * c + (i % c)]

    def at(self, x, y):
        i, j = int(x // 1), int(y // 1)
        tx, ty = _smooth(x - i), _smooth(y - j)
        a = self._v(i, j) + (self._v(i + 1, j) - self._v(i, j)) * tx
        b = self._v(i, j + 1) + (self._v(i + 1, j + 1) - self._v(i, j + 1)) * tx
        return a + (b - a) * ty

    def fbm(self, x, y, octaves=4):
        total, weight, norm = 0.0, 1.0, 0.0
        for k in range(octaves):
            f = 2 ** k
            total += weight * self.at(x * f + 17.3 * k, y * f - 9.1 * k)
            norm += weight
            weight *= 0.5
        return total / norm
