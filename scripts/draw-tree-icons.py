#!/usr/bin/env python3
"""Draws the configuration tree's pictures into Userinterface/res: the icons
of its images (channel, device and data block, each enabled, disabled and
with its error or alarm mark) and the cursor over the tree bar's inner edge.
Every icon is drawn at 16 x 16 and stored at 16 x 16 and, each pixel
doubled, at 32 x 32, so that the system's default size scales back to the
same picture. Run it again after changing a drawing:

    python3 scripts/draw-tree-icons.py
"""
import os
import struct

# Letters of the drawings; '.' is transparent.
COLOURS = {
    'k': (40, 40, 40),      # outline
    'K': (0, 0, 0),
    'w': (255, 255, 255),
    's': (205, 205, 205),   # metal
    'g': (130, 130, 130),
    'b': (40, 95, 205),     # plug body
    'B': (135, 175, 240),   # its highlight
    'n': (30, 55, 150),     # processor module
    'G': (40, 145, 60),     # input/output module
    'L': (90, 255, 90),     # lamp
    'y': (255, 210, 0),
    'o': (150, 110, 0),     # yellow's outline
    'r': (220, 20, 20),
    'R': (130, 0, 0),       # red's outline
    'f': (105, 165, 230),   # cube front
    't': (175, 212, 246),   # cube top
    'd': (60, 110, 185),    # cube side
    'i': (0, 70, 225),      # blue letter
}

PLUG = """
.....gg..gg.....
.....ss..ss.....
.....ss..ss.....
...kkkkkkkkkk...
...kBBbbbbbbk...
...kBbbbbbbbk...
...kBbbbbbbbk...
...kbbbbbbbbk...
...kbbbbbbbbk...
....kbbbbbbk....
.....kbbbbk.....
......kbbk......
......kkk.......
.......kk.......
........kkk.....
..........kkkk..
"""

RACK = """
................
................
kkkkkkkkkkkkkkkk
kssssssssssssssk
kkkkkkkkkkkkkkkk
knnnkGGGkGGGkGGk
knLnkGLGkGLGkGLk
knnnkGGGkGGGkGGk
knynkGGGkGGGkGGk
knnnkGGGkGGGkGGk
knnnkGGGkGGGkGGk
knnnkGGGkGGGkGGk
kkkkkkkkkkkkkkkk
kssssssssssssssk
kkkkkkkkkkkkkkkk
................
"""

CUBE = """
................
.....kkkkkkkkkk.
....kttttttttkk.
...kttttttttkdk.
..kttttttttkddk.
.kkkkkkkkkkdddk.
.kfffffffffkddk.
.kfkkkkffffkddk.
.kfkffkkfffkddk.
.kfkfffkfffkddk.
.kfkfffkfffkddk.
.kfkffkkfffkdk..
.kfkkkkffffkk...
.kfffffffffkk...
.kkkkkkkkkkk....
................
"""

# Marks drawn over the lower right quarter.
CROSS = """
rr....rr
rrr..rrr
.rrrrrr.
..rrrr..
..rrrr..
.rrrrrr.
rrr..rrr
rr....rr
"""

EXCLAMATION = """
..oooo..
.oyKKyo.
oyyKKyyo
oyyKKyyo
oyyKKyyo
oyyyyyyo
.oyKKyo.
..oooo..
"""

INFO = """
..iiii..
.iwiiwi.
iwwwwwwi
iwwiiwwi
iwwiiwwi
iwwiiwwi
.iwiiwi.
..iiii..
"""


def grid(drawing):
    rows = [row for row in drawing.strip('\n').split('\n')]
    return [[None if c == '.' else COLOURS[c] for c in row] for row in rows]


def grey(picture):
    """The picture as a disabled object: light, without colour."""
    out = []
    for row in picture:
        line = []
        for px in row:
            if px is None:
                line.append(None)
                continue
            lum = 0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2]
            v = int(120 + lum * 0.45)
            line.append((v, v, v))
        out.append(line)
    return out


def marked(picture, mark):
    out = [list(row) for row in picture]
    m = grid(mark)
    for y, row in enumerate(m):
        for x, px in enumerate(row):
            if px is not None:
                out[8 + y][8 + x] = px
    return out


def bitmap(picture, scale):
    size = 16 * scale
    pixels = b''
    mask_rows = []
    for y in range(size - 1, -1, -1):
        mask_bits = 0
        for x in range(size):
            px = picture[y // scale][x // scale]
            if px is None:
                pixels += bytes((0, 0, 0, 0))
                mask_bits |= 1 << (size - 1 - x)
            else:
                pixels += bytes((px[2], px[1], px[0], 255))
        row_bytes = mask_bits.to_bytes(size // 8, 'big')
        row_bytes += b'\0' * ((4 - len(row_bytes) % 4) % 4)
        mask_rows.append(row_bytes)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return header + pixels + b''.join(mask_rows)


def write_icon(path, picture):
    images = [bitmap(picture, 1), bitmap(picture, 2)]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for image, size in zip(images, (16, 32)):
        data += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(data + b''.join(images))


# The cursor over the inner edge: two bars with arrows to either side;
# 'X' black, 'W' white, '.' transparent. Its hot spot is the middle.
SPLIT = """
................................
................................
................................
................................
................................
................................
................................
..............WWWW..............
.............WXWWXW.............
.............WXWWXW.............
.............WXWWXW.............
.............WXWWXW.............
........W....WXWWXW....W........
.......WW....WXWWXW....WW.......
......WXW....WXWWXW....WXW......
.....WXXWWWWWWXWWXWWWWWWXXW.....
....WXXXXXXXXXXWWXXXXXXXXXXW....
.....WXXWWWWWWXWWXWWWWWWXXW.....
......WXW....WXWWXW....WXW......
.......WW....WXWWXW....WW.......
........W....WXWWXW....W........
.............WXWWXW.............
.............WXWWXW.............
.............WXWWXW.............
.............WXWWXW.............
..............WWWW..............
................................
................................
................................
................................
................................
................................
"""


def write_cursor(path, drawing, hotspot):
    rows = drawing.strip('\n').split('\n')
    size = 32
    xor_rows, and_rows = [], []
    for y in range(size - 1, -1, -1):
        xor_bits = and_bits = 0
        for x, c in enumerate(rows[y]):
            bit = 1 << (size - 1 - x)
            if c == '.':
                and_bits |= bit
            elif c == 'W':
                xor_bits |= bit
        xor_rows.append(xor_bits.to_bytes(4, 'big'))
        and_rows.append(and_bits.to_bytes(4, 'big'))
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    body = b''.join(xor_rows) + b''.join(and_rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 1, 0, len(body), 0, 0, 2, 0)
    image = header + palette + body
    data = struct.pack('<HHH', 0, 2, 1)
    data += struct.pack('<BBBBHHII', size, size, 0, 0, hotspot[0], hotspot[1], len(image), 22)
    with open(path, 'wb') as f:
        f.write(data + image)


def main():
    res = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Userinterface', 'res')
    plug, rack, cube = grid(PLUG), grid(RACK), grid(CUBE)
    icons = {
        'TreeChannel.ico': plug,
        'TreeChannelDisabled.ico': grey(plug),
        'TreeChannelAlarm.ico': marked(plug, EXCLAMATION),
        'TreeDevice.ico': rack,
        'TreeDeviceDisabled.ico': grey(rack),
        'TreeDeviceConnError.ico': marked(rack, CROSS),
        'TreeDeviceAlarm.ico': marked(rack, EXCLAMATION),
        'TreeDataBlock.ico': cube,
        'TreeDataBlockDisabled.ico': grey(cube),
        'TreeDataBlockError.ico': marked(cube, CROSS),
        'TreeDataBlockQuality.ico': marked(cube, INFO),
    }
    for name, picture in icons.items():
        write_icon(os.path.join(res, name), picture)
    write_cursor(os.path.join(res, 'TreeSplit.cur'), SPLIT, (15, 15))


if __name__ == '__main__':
    main()
