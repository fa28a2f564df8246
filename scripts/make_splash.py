#!/usr/bin/env python3
"""Draws VeltoCad's start-up animation and writes it as an animated GIF.

Plain Python, no libraries: a floor plan is traced wall by wall over a
drafting grid, then the program's name appears. Run it again only when the
picture changes; the result is committed as app/resources/veltocad26prompt.gif.
"""
import struct
import sys

W, H = 600, 310
FRAMES = 28
DELAY_CS = 8  # hundredths of a second per frame

# Palette: index -> RGB
PAL = [
    (24, 34, 48),     # 0 background
    (38, 52, 70),     # 1 minor grid
    (56, 76, 100),    # 2 major grid
    (235, 240, 245),  # 3 walls
    (255, 170, 40),   # 4 pen (accent)
    (120, 200, 255),  # 5 openings / text
    (90, 110, 135),   # 6 dimension lines
]
PAL += [(0, 0, 0)] * (8 - len(PAL))

# 5x7 letters for the title.
FONT = {
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    ' ': ["00000"] * 7,
}

# Walls of a small plan, as (x1, y1, x2, y2) in pixels.
WALLS = [
    (60, 40, 330, 40), (330, 40, 330, 230), (330, 230, 60, 230), (60, 230, 60, 40),
    (200, 40, 200, 150), (60, 150, 150, 150), (250, 150, 330, 150),
]
OPENINGS = [(100, 40, 140, 40), (330, 80, 330, 120), (160, 150, 190, 150)]


def blank():
    img = bytearray(W * H)
    for y in range(H):
        row = y * W
        for x in range(W):
            if x % 50 == 0 or y % 50 == 0:
                img[row + x] = 2
            elif x % 10 == 0 or y % 10 == 0:
                img[row + x] = 1
    return img


def rect(img, x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            img[y * W + x] = c


def line(img, x1, y1, x2, y2, c, t, frac=1.0):
    x2 = x1 + (x2 - x1) * frac
    y2 = y1 + (y2 - y1) * frac
    rect(img, int(min(x1, x2)) - t // 2, int(min(y1, y2)) - t // 2,
         int(max(x1, x2)) + t - t // 2, int(max(y1, y2)) + t - t // 2, c)
    return int(x2), int(y2)


def text(img, s, x, y, scale, c):
    for ch in s:
        glyph = FONT[ch]
        for gy, bits in enumerate(glyph):
            for gx, b in enumerate(bits):
                if b == '1':
                    rect(img, x + gx * scale, y + gy * scale,
                         x + (gx + 1) * scale, y + (gy + 1) * scale, c)
        x += 6 * scale


def frame(n, grid):
    img = bytearray(grid)
    steps = len(WALLS)
    progress = min(1.0, n / (FRAMES * 0.6)) * steps
    for i, w in enumerate(WALLS):
        f = max(0.0, min(1.0, progress - i))
        if f <= 0:
            continue
        ex, ey = line(img, *w, 3, 6, f)
        if f < 1.0:
            rect(img, ex - 4, ey - 4, ex + 4, ey + 4, 4)
    if progress >= steps:
        for o in OPENINGS:
            line(img, *o, 5, 6)
        line(img, 60, 260, 330, 260, 1, 6)
        rect(img, 58, 254, 62, 266, 6)
        rect(img, 328, 254, 332, 266, 6)
    shown = max(0, n - int(FRAMES * 0.6))
    title = "VELTOCAD 26"
    text(img, title[:shown * 2], 372, 115, 3, 3)
    if shown * 2 >= len(title):
        rect(img, 372, 150, 372 + 6 * 3 * len(title) - 3, 153, 4)
    return img


def lzw(data, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bitbuf, bitlen = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bitbuf, bitlen
        bitbuf |= code << bitlen
        bitlen += size
        while bitlen >= 8:
            out.append(bitbuf & 0xFF)
            bitbuf >>= 8
            bitlen -= 8

    size = min_size + 1
    table = {bytes([i]): i for i in range(clear)}
    nxt = end + 1
    emit(clear, size)
    cur = b""
    for b in data:
        cand = cur + bytes([b])
        if cand in table:
            cur = cand
            continue
        emit(table[cur], size)
        if nxt < 4096:
            table[cand] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {bytes([i]): i for i in range(clear)}
            nxt, size = end + 1, min_size + 1
        cur = bytes([b])
    if cur:
        emit(table[cur], size)
    emit(end, size)
    if bitlen:
        out.append(bitbuf & 0xFF)
    return bytes(out)


def write_gif(path, frames):
    with open(path, "wb") as f:
        f.write(b"GIF89a" + struct.pack("<HHBBB", W, H, 0xF2, 0, 0))
        for r, g, b in PAL:
            f.write(bytes((r, g, b)))
        for img in frames:
            f.write(b"\x21\xF9\x04\x04" + struct.pack("<H", DELAY_CS) + b"\x00\x00")
            f.write(b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0))
            data = lzw(img, 3)
            f.write(b"\x03")
            for i in range(0, len(data), 255):
                chunk = data[i:i + 255]
                f.write(bytes((len(chunk),)) + chunk)
            f.write(b"\x00")
        f.write(b"\x3B")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "app/resources/veltocad26prompt.gif"
    grid = blank()
    write_gif(out, [frame(n, grid) for n in range(FRAMES)])
