#!/usr/bin/env python3
"""Draws the three pictures of the window-frame parameters dialog as 80 x 80
PNG files.

Plain Python, no libraries. Run it again only when a picture changes; the
results are committed as app/resources/icone/sezioneesterna.png,
elementiverticali.png and elementiorizzontali.png: a two-leaf window seen
from the front, the members whose section the fields beside the picture
set drawn in orange, the others in grey, the glass in pale blue.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_logos import png  # noqa: E402

# The window: outer frame 6 px, one member between the leaves and one
# between the rows, both 4 px.
X0, Y0, X1, Y1 = 8, 6, 72, 74
W = 6
MID_X = (X0 + X1) // 2
MID_Y = (Y0 + Y1) // 2
M = 2

ORANGE = (240, 140, 20, 255)
GREY = (120, 120, 120, 255)
GLASS = (200, 225, 245, 255)


def part(x, y):
    if not (X0 <= x < X1 and Y0 <= y < Y1):
        return None
    if x < X0 + W or x >= X1 - W or y < Y0 + W or y >= Y1 - W:
        return 'esterna'
    if abs(x + 0.5 - MID_X) <= M:
        return 'verticali'
    if abs(y + 0.5 - MID_Y) <= M:
        return 'orizzontali'
    return 'vetro'


def picture(shown):
    def pixel(x, y):
        p = part(x, y)
        if p is None:
            return (0, 0, 0, 0)
        if p == 'vetro':
            return GLASS
        return ORANGE if p == shown else GREY
    return pixel


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'app/resources/icone'
    for name in ('esterna', 'verticali', 'orizzontali'):
        file = 'sezioneesterna' if name == 'esterna' else 'elementi' + name
        png(folder + '/' + file + '.png', 80, 80, picture(name))


if __name__ == '__main__':
    main()
