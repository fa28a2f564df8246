#!/usr/bin/env python3
"""Draws the run button of the bill-of-quantities window as a 64 x 64 PNG.

Plain Python, no libraries. Run it again only when the picture changes; the
result is committed as app/resources/icone/aggiorna.png: two blue arcs
turning clockwise round a sheet of ruled report lines, each arc ending in an
arrow head.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_logos import png  # noqa: E402

C = 31.5
R = 25.0
BLUE = (30, 136, 229, 255)
SHEET = (250, 250, 250, 255)
EDGE = (55, 71, 79, 255)
RULE = (120, 144, 156, 255)


def inside_triangle(x, y, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((x, y), a, b), side((x, y), b, c), side((x, y), c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def head(angle):
    # The arrow head at the arc's end, pointing along the turn.
    ex, ey = C + R * math.cos(angle), C + R * math.sin(angle)
    tx, ty = -math.sin(angle), math.cos(angle)
    nx, ny = math.cos(angle), math.sin(angle)
    tip = (ex + 8 * tx, ey + 8 * ty)
    return tip, (ex + 7 * nx, ey + 7 * ny), (ex - 7 * nx, ey - 7 * ny)


HEADS = [head(math.radians(a)) for a in (-20, 160)]


def on_arc(x, y):
    d = math.hypot(x - C, y - C)
    if abs(d - R) > 2.6:
        return False
    a = math.degrees(math.atan2(y - C, x - C)) % 360
    return (200 <= a <= 340) or (20 <= a <= 160)


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    if on_arc(px, py) or any(inside_triangle(px, py, *h) for h in HEADS):
        return BLUE
    if 20 <= x <= 43 and 16 <= y <= 47:
        if x in (20, 43) or y in (16, 47):
            return EDGE
        if 24 <= x <= 39 and y in (22, 28, 34, 40):
            return RULE
        return SHEET
    return (0, 0, 0, 0)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'app/resources/icone'
    png(folder + '/aggiorna.png', 64, 64, pixel)


if __name__ == '__main__':
    main()
