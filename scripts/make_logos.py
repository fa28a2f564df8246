#!/usr/bin/env python3
"""Draws the two logos of the about box as PNG files.

Plain Python, no libraries. Run it again only when a logo changes; the
results are committed as app/resources/icone/VeltoCad.png and calvestra.png.
"""
import math
import struct
import sys
import zlib


def png(path, width, height, pixel):
    rows = b''.join(b'\0' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(rows, 9)))
        out.write(chunk(b'IEND', b''))


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width


def veltocad(x, y):
    # A plan's corner and a "V" drawn by the pen, on a drafting-blue tile.
    if not (8 <= x < 166 and 4 <= y < 140):
        return (0, 0, 0, 0)
    if near_segment(x, y, 40, 30, 87, 115, 7) or near_segment(x, y, 87, 115, 134, 30, 7):
        return (255, 170, 40, 255)
    if (x - 8) % 16 == 0 or (y - 4) % 16 == 0:
        return (56, 76, 100, 255)
    return (24, 34, 48, 255)


def calvestra(x, y):
    # A ring with a bar: a neutral maker's mark.
    r = math.hypot(x - 32, y - 32)
    if 20 <= r <= 28 or (abs(y - 32) <= 3 and abs(x - 32) <= 20):
        return (60, 90, 130, 255)
    return (0, 0, 0, 0)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'app/resources/icone'
    png(folder + '/VeltoCad.png', 174, 144, veltocad)
    png(folder + '/calvestra.png', 64, 64, calvestra)


if __name__ == '__main__':
    main()
