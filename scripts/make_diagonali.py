#!/usr/bin/env python3
"""Draws the two pictures of the diagonals dialog as 40 x 40 PNG files.

Plain Python, no libraries. Run it again only when a picture changes; the
results are committed as app/resources/icone/intdiagonali1.png and
intdiagonali2.png: the base A-B, the point found, and in orange the
distance measured from end 1 (intdiagonali2, beside the first field) or
from end 2 (intdiagonali1, beside the second).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_logos import near_segment, png  # noqa: E402

A, B, P = (6, 32), (34, 32), (24, 8)


def picture(measured):
    def pixel(x, y):
        for end in (A, B, P):
            if abs(x - end[0]) <= 2 and abs(y - end[1]) <= 2:
                return (40, 40, 40, 255)
        if near_segment(x, y, measured[0], measured[1], P[0], P[1], 1.3):
            return (240, 140, 20, 255)
        other = B if measured == A else A
        if near_segment(x, y, other[0], other[1], P[0], P[1], 0.6):
            return (150, 150, 150, 255)
        if near_segment(x, y, A[0], A[1], B[0], B[1], 1.0):
            return (60, 90, 130, 255)
        return (0, 0, 0, 0)
    return pixel


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'app/resources/icone'
    png(folder + '/intdiagonali2.png', 40, 40, picture(A))
    png(folder + '/intdiagonali1.png', 40, 40, picture(B))


if __name__ == '__main__':
    main()
