#!/usr/bin/env python3
"""Draws the program's own pictures into resources/ (picture number + ".png").

168: brushed metal, the backdrop of the settings window, the about panel and the message window.
170: a small radio transmitter, the icon of the settings window's Controls button (transparent around it).
173: a board of wooden planks, the backdrop of the helicopter preview.
Run from anywhere: python3 tools/make_pictures.py
"""

import math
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


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# Signed distances (negative inside), in pixels: shapes get anti-aliased edges from them.
def sd_round_rect(px, py, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    dx, dy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(dx, 0), max(dy, 0))
    return outside + min(max(dx, dy), 0) - r


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_segment(px, py, ax, ay, bx, by, r):
    vx, vy = bx - ax, by - ay
    t = clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    return math.hypot(px - ax - vx * t, py - ay - vy * t) - r


def coverage(d):
    return clamp(0.5 - d)


def transmitter_icon(width=48, height=46):
    """A hand-held two-stick transmitter seen from the front, with its antenna; RGBA, clear around it.

    No pixel of the drawing is pure white: the program treats white as transparent."""
    body = (4.5, 15.5, 43.5, 42.5)
    sticks = ((14.5, 28.0), (33.5, 28.0))

    def shade(px, py):
        """Colour and opacity of the drawing at one point (layers painted bottom to top)."""
        color, alpha = (0.0, 0.0, 0.0), 0.0

        def over(c, a):
            nonlocal color, alpha
            if a <= 0:
                return
            out = a + alpha * (1 - a)
            color = tuple((ci * a + co * alpha * (1 - a)) / out for ci, co in zip(c, color))
            alpha = out

        # Antenna: a steel rod leaning right from a collar on the case, a knob on its tip.
        rod = sd_segment(px, py, 38.5, 14.0, 44.3, 2.2, 1.0)
        over(mix((96, 102, 112), (170, 176, 184), clamp(0.5 + (px - 38.5 - (14.0 - py) * 0.49) / 1.6)),
             coverage(rod))
        over((58, 62, 70), coverage(sd_circle(px, py, 44.4, 2.1, 1.7)))
        over((52, 55, 61), coverage(sd_round_rect(px, py, 35.5, 12.0, 41.5, 16.5, 1.5)))
        # Neck-strap eyelet on top.
        ring = abs(sd_circle(px, py, 24.0, 12.8, 2.3)) - 0.75
        over((120, 126, 134), coverage(ring))
        # Case: charcoal, lighter towards the top, with a dark rim and a soft top highlight.
        d = sd_round_rect(px, py, *body, 6.5)
        t = clamp((py - body[1]) / (body[3] - body[1]))
        case = mix((88, 94, 104), (32, 35, 41), t)
        if d > -1.2:
            case = mix(case, (16, 18, 22), clamp((d + 1.2) / 1.2))
        elif d > -2.6 and py < body[1] + 6:
            case = mix(case, (150, 158, 170), 0.5 * (1 - abs(d + 1.9) / 0.7))
        over(case, coverage(d))
        # Two toggle switches on the shoulders.
        for sx in (10.5, 37.5):
            over((22, 24, 28), coverage(sd_round_rect(px, py, sx - 2.2, 18.5, sx + 2.2, 21.5, 1.0)))
            over((200, 204, 210), coverage(sd_segment(px, py, sx, 20.0, sx - 1.2, 17.6, 0.8)))
        # Gimbals: a bright bezel around a dark well, a stick rising from the centre to a ball.
        for cx, cy in sticks:
            over(mix((190, 196, 204), (104, 110, 120), clamp((py - cy + 7) / 14)),
                 coverage(sd_circle(px, py, cx, cy, 7.2)))
            over(mix((12, 13, 16), (48, 52, 58), clamp((py - cy + 5.5) / 11)),
                 coverage(sd_circle(px, py, cx, cy, 5.8)))
            over((60, 64, 70), coverage(sd_circle(px, py, cx, cy, 2.2)))
            over((140, 146, 154), coverage(sd_segment(px, py, cx, cy, cx, cy - 3.6, 0.9)))
            glint = clamp(math.hypot(px - cx + 0.7, py - cy + 4.9) / 2.4)
            over(mix((238, 240, 244), (110, 116, 126), glint), coverage(sd_circle(px, py, cx, cy - 4.2, 2.0)))
        # Power LED and a small display between the sticks.
        over((30, 215, 70), coverage(sd_circle(px, py, 24.0, 21.0, 1.3)))
        over((18, 20, 24), coverage(sd_round_rect(px, py, 18.0, 34.5, 30.0, 40.0, 1.2)))
        over(mix((132, 186, 142), (86, 132, 98), clamp((py - 35.5) / 4)),
             coverage(sd_round_rect(px, py, 19.0, 35.5, 29.0, 39.0, 0.6)))
        return color, alpha

    rows = []
    samples = [(i + 0.5) / 3 for i in range(3)]
    for y in range(height):
        row = bytearray()
        for x in range(width):
            r = g = b = a = 0.0
            for sy in samples:
                for sx in samples:
                    c, al = shade(x + sx, y + sy)
                    r, g, b, a = r + c[0] * al, g + c[1] * al, b + c[2] * al, a + al
            if a <= 0.0:
                row += bytes((255, 255, 255, 0))
                continue
            c = [min(250, int(round(v / a))) for v in (r, g, b)]
            row += bytes((c[0], c[1], c[2], int(round(a / 9 * 255))))
        rows.append(row)
    return rows


class ValueNoise:
    """Smooth 2D value noise in -1..1 on a lattice of random values."""

    def __init__(self, seed, size=256):
        rng = random.Random(seed)
        self.size = size
        self.values = [rng.uniform(-1, 1) for _ in range(size * size)]

    def __call__(self, x, y):
        n = self.size
        xi, yi = math.floor(x), math.floor(y)
        fx, fy = x - xi, y - yi
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        x0, y0 = xi % n, yi % n
        x1, y1 = (x0 + 1) % n, (y0 + 1) % n
        v = self.values
        top = v[y0 * n + x0] + (v[y0 * n + x1] - v[y0 * n + x0]) * fx
        bottom = v[y1 * n + x0] + (v[y1 * n + x1] - v[y1 * n + x0]) * fx
        return top + (bottom - top) * fy


def wood_board(width, height, planks=4, seed=173):
    """Horizontal oak planks: wavy growth rings, fine pores, a knot, and shaded joints between planks."""
    rng = random.Random(seed)
    noise = ValueNoise(seed)
    plank_height = height / planks
    light, dark = (205, 160, 110), (140, 92, 52)
    tints = [rng.uniform(-0.06, 0.06) for _ in range(planks)]
    offsets = [rng.uniform(0, 200) for _ in range(planks)]
    knot_plank = rng.randrange(planks)
    knot = (rng.uniform(0.25, 0.75) * width, (knot_plank + rng.uniform(0.35, 0.65)) * plank_height)
    rows = []
    for y in range(height):
        p = min(planks - 1, int(y / plank_height))
        v = y - p * plank_height  # position across the plank
        row = bytearray()
        for x in range(width):
            u = x + offsets[p] * 7
            # Rings: parallel lines bent by slow noise, pinched around the knot.
            bend = 9 * noise(u / 170, p * 13.1) + 3 * noise(u / 45, p * 7.3 + 50)
            kd = math.hypot((x - knot[0]) / 1.8, y - knot[1]) if p == knot_plank else 1e9
            pinch = 20 * math.exp(-kd / 26) * (1 if y > knot[1] else -1)
            across = v + bend + pinch + offsets[p]
            # Irregular ring widths: the phase wanders across the plank.
            ring_pos = across / 12.5 + 0.9 * noise(across / 30, p * 5.7 + 90)
            ring = ring_pos - math.floor(ring_pos)
            late = smoothstep(0.62, 0.88, ring) * (1 - smoothstep(0.88, 1.0, ring))
            pores = 0.5 + 0.5 * noise(u / 2.5, v * 1.7 + p * 31)
            streak = 0.5 + 0.5 * noise(u / 260, across / 14 + p * 17)
            t = clamp(0.2 + 0.38 * late + 0.14 * pores * (0.4 + late) + 0.35 * (streak - 0.5) + tints[p])
            if kd < 12:
                # The knot: a dark rim around a warm core with rings of its own.
                t = clamp(0.45 + 0.35 * smoothstep(8, 11, kd) + 0.2 * math.sin(kd * 1.6))
            c = mix(light, dark, t)
            # Joints: a dark groove with a lit lower lip, and a soft shade along each plank's edges.
            edge = min(v, plank_height - 1 - v)
            if p > 0 and v < 1.5:
                c = mix(c, (60, 38, 22), 0.8)
            elif p > 0 and v < 2.5:
                c = mix(c, (235, 200, 160), 0.35)
            elif edge < 6:
                c = mix(c, (95, 60, 32), 0.25 * (1 - edge / 6))
            row += bytes(max(0, min(250, int(round(ch)))) for ch in c)
        rows.append(row)
    return rows


def main():
    out = os.path.join(ROOT, "resources")
    os.makedirs(out, exist_ok=True)
    width, height = 640, 640
    write_png(os.path.join(out, "168.png"), width, height, brushed_metal(width, height))
    icon_width, icon_height = 48, 46
    write_png(os.path.join(out, "170.png"), icon_width, icon_height,
              transmitter_icon(icon_width, icon_height), alpha=True)
    board = 512
    write_png(os.path.join(out, "173.png"), board, board, wood_board(board, board))


if __name__ == "__main__":
    main()
