#!/usr/bin/env python3
"""Draws the wait window's clip and writes it as searching.avi beside this
script: a sheet of paper that travels in an arc from a computer to a server,
16 frames at 10 per second, 8 bits per pixel, RLE8 as the animation control
plays it.

    python3 make_clip.py
"""
import math
import os
import struct

WIDTH, HEIGHT, FRAMES, RATE = 200, 56, 16, 10

# The palette; index 0 is the background, which the control makes transparent.
PALETTE = [
    (240, 240, 240),  # 0 background
    (0, 0, 0),        # 1 outline
    (255, 255, 255),  # 2 paper
    (32, 96, 176),    # 3 screen blue
    (128, 128, 128),  # 4 casing grey
    (192, 192, 192),  # 5 light grey
    (64, 160, 64),    # 6 green lamp
    (96, 96, 96),     # 7 dark grey
    (200, 200, 200),  # 8 trail
    (176, 176, 176),  # 9 text lines on the paper
]


def blank():
    return [[0] * WIDTH for _ in range(HEIGHT)]


def rect(image, x0, y0, x1, y1, colour):
    for y in range(max(y0, 0), min(y1, HEIGHT)):
        for x in range(max(x0, 0), min(x1, WIDTH)):
            image[y][x] = colour


def frame_rect(image, x0, y0, x1, y1, fill, outline=1):
    rect(image, x0, y0, x1, y1, outline)
    rect(image, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)


def computer(image):
    frame_rect(image, 6, 10, 46, 38, 4)      # monitor
    rect(image, 10, 14, 42, 34, 3)           # screen
    rect(image, 22, 38, 30, 43, 7)           # neck
    frame_rect(image, 12, 43, 40, 47, 5)     # foot
    frame_rect(image, 4, 48, 48, 53, 5)      # keyboard


def server(image, blink):
    frame_rect(image, 160, 4, 194, 53, 4)
    for row in range(4):
        top = 9 + row * 11
        frame_rect(image, 164, top, 190, top + 8, 5)
        rect(image, 167, top + 3, 176, top + 5, 7)
        rect(image, 184, top + 3, 187, top + 5, 6 if (row + blink) % 4 == 0 else 7)


def arc_point(t):
    x = 50 + (156 - 50) * t
    y = 36 - 24 * math.sin(math.pi * t)
    return int(round(x)), int(round(y))


def trail(image, t):
    steps = 24
    for i in range(steps + 1):
        s = i / steps
        if s >= t:
            break
        x, y = arc_point(s)
        rect(image, x, y, x + 2, y + 2, 8)


def sheet(image, x, y):
    # A page of 14 x 18 with a folded corner and a few lines of text.
    left, top = x - 7, y - 9
    frame_rect(image, left, top, left + 14, top + 18, 2)
    for i in range(4):
        image[top + 1 + i][left + 14 - 5 + i] = 1
        for j in range(left + 14 - 4 + i, left + 14):
            if 0 <= top + 1 + i < HEIGHT and 0 <= j < WIDTH:
                image[top + 1 + i][j] = 0
    for line in range(4):
        rect(image, left + 3, top + 6 + line * 3, left + 11, top + 7 + line * 3, 9)


def draw(frame):
    image = blank()
    t = frame / (FRAMES - 1)
    computer(image)
    server(image, frame // 2)
    trail(image, t)
    x, y = arc_point(t)
    sheet(image, x, y)
    return image


def rle8(image):
    """Encoded runs only, bottom row first; each row ends with 0 0, the
    picture with 0 1."""
    out = bytearray()
    for row in reversed(image):
        x = 0
        while x < WIDTH:
            colour = row[x]
            run = 1
            while x + run < WIDTH and row[x + run] == colour and run < 255:
                run += 1
            out += bytes((run, colour))
            x += run
        out += b"\x00\x00"
    out[-2:] = b"\x00\x01"
    return bytes(out)


def chunk(fourcc, data):
    padded = data + (b"\x00" if len(data) % 2 else b"")
    return fourcc + struct.pack("<I", len(data)) + padded


def riff_list(kind, fourcc, body):
    return kind + struct.pack("<I", len(body) + 4) + fourcc + body


def write_avi(path):
    frames = [rle8(draw(i)) for i in range(FRAMES)]
    largest = max(len(f) for f in frames)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    avih = struct.pack("<IIIIIIIIII4I", 1000000 // RATE, largest * RATE, 0, 0x10, FRAMES, 0, 1, largest, WIDTH, HEIGHT,
                       0, 0, 0, 0)
    strh = b"vids" + b"RLE " + struct.pack("<IHHIIIIIIIIhhhh", 0, 0, 0, 0, 1, RATE, 0, FRAMES, largest, 0xFFFFFFFF, 0,
                                           0, 0, WIDTH, HEIGHT)
    strf = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, largest, 0, 0, len(PALETTE), 0) + palette
    hdrl = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih) + riff_list(b"LIST", b"strl",
                                                                          chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_body = b""
    index = b""
    for data in frames:
        # Offsets count from the "movi" word of the list.
        index += b"00dc" + struct.pack("<III", 0x10, 4 + len(movi_body), len(data))
        movi_body += chunk(b"00dc", data)
    body = hdrl + riff_list(b"LIST", b"movi", movi_body) + chunk(b"idx1", index)
    with open(path, "wb") as f:
        f.write(riff_list(b"RIFF", b"AVI ", body))


if __name__ == "__main__":
    write_avi(os.path.join(os.path.dirname(os.path.abspath(__file__)), "searching.avi"))
