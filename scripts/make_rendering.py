#!/usr/bin/env python3
"""Draws the start and stop buttons of the photoreal render window, 48 x 48 PNGs.

Plain Python, no libraries. Run it again only when the pictures change; the
results are committed as app/resources/icone/renderingOSPRay.png (a shaded
orange ball lit from the upper left, with its shadow on the ground) and
app/resources/icone/rendering_stop.png (the same ball behind a red square).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_logos import png  # noqa: E402

C = (22.0, 21.0)
R = 15.0
LIGHT = (-0.5, -0.6, 0.62)


def ball(x, y):
    dx, dy = (x + 0.5 - C[0]) / R, (y + 0.5 - C[1]) / R
    d2 = dx * dx + dy * dy
    if d2 <= 1.0:
        dz = math.sqrt(1.0 - d2)
        n = math.sqrt(sum(c * c for c in LIGHT))
        lit = max(0.0, (dx * LIGHT[0] + dy * LIGHT[1] + dz * LIGHT[2]) / n)
        shine = lit ** 24
        k = 0.25 + 0.75 * lit
        r = min(255, int(240 * k + 255 * shine))
        g = min(255, int(140 * k + 255 * shine))
        b = min(255, int(30 * k + 255 * shine))
        return (r, g, b, 255)
    # The shadow, an ellipse on the ground below the ball.
    sx, sy = (x + 0.5 - 27.0) / 16.0, (y + 0.5 - 41.0) / 4.5
    if sx * sx + sy * sy <= 1.0:
        return (40, 40, 40, 110)
    return (0, 0, 0, 0)


def stop(x, y):
    if 26 <= x <= 45 and 26 <= y <= 45:
        if x in (26, 45) or y in (26, 45):
            return (120, 10, 10, 255)
        return (215, 30, 30, 255)
    return ball(x, y)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'app/resources/icone'
    png(folder + '/renderingOSPRay.png', 48, 48, ball)
    png(folder + '/rendering_stop.png', 48, 48, stop)


if __name__ == '__main__':
    main()
