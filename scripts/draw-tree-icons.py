#!/usr/bin/env python3
"""Draws the configuration tree's pictures into Userinterface/res: from the
icons of the channel, the device and the data block (Channel.ico,
Device.ico, DataBlock.ico) their disabled form and their forms with an
error or alarm mark, and the cursor over the tree bar's inner edge. Each
form keeps both sizes of its icon: the mark lies on the lower right quarter
of either. Run it again after changing a drawing:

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
    return [[None if c == '.' else COLOURS[c] + (255,) for c in row] for row in rows]


def read_icon(path):
    """Every image of an icon file as rows of (r, g, b, a), top row first."""
    data = open(path, 'rb').read()
    count = struct.unpack('<HHH', data[:6])[2]
    images = []
    for i in range(count):
        size, offset = struct.unpack('<II', data[6 + 16 * i + 8:6 + 16 * i + 16])
        header = struct.unpack('<IiiHHIIiiII', data[offset:offset + 40])
        width, bpp = header[1], header[4]
        if bpp != 32:
            raise SystemExit('%s: only 32-bit images are read' % path)
        pixels = data[offset + 40:offset + 40 + width * width * 4]
        rows = []
        for y in range(width - 1, -1, -1):
            row = []
            for x in range(width):
                b, g, r, a = pixels[(y * width + x) * 4:(y * width + x) * 4 + 4]
                row.append((r, g, b, a))
            rows.append(row)
        images.append(rows)
    return images


def grey(picture):
    """The picture as a disabled object: light, without colour."""
    out = []
    for row in picture:
        line = []
        for r, g, b, a in row:
            v = int(120 + (0.3 * r + 0.59 * g + 0.11 * b) * 0.45)
            line.append((v, v, v, a))
        out.append(line)
    return out


def marked(picture, mark):
    """The mark over the lower right quarter, scaled to the picture's size."""
    out = [list(row) for row in picture]
    m = grid(mark)
    half = len(picture) // 2
    scale = half // len(m)
    for y in range(half):
        for x in range(half):
            px = m[y // scale][x // scale]
            if px is not None:
                out[half + y][half + x] = px
    return out


def bitmap(picture):
    size = len(picture)
    pixels = b''
    mask_rows = []
    for y in range(size - 1, -1, -1):
        mask_bits = 0
        for x in range(size):
            r, g, b, a = picture[y][x]
            pixels += bytes((b, g, r, a))
            if a == 0:
                mask_bits |= 1 << (size - 1 - x)
        row_bytes = mask_bits.to_bytes(size // 8, 'big')
        row_bytes += b'\0' * ((4 - len(row_bytes) % 4) % 4)
        mask_rows.append(row_bytes)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return header + pixels + b''.join(mask_rows)


def write_icon(path, pictures):
    images = [bitmap(picture) for picture in pictures]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for image, picture in zip(images, pictures):
        size = len(picture)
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
    channel, device, block = (read_icon(os.path.join(res, name))
                              for name in ('Channel.ico', 'Device.ico', 'DataBlock.ico'))
    forms = {
        'TreeChannelDisabled.ico': (channel, grey, None),
        'TreeChannelAlarm.ico': (channel, None, EXCLAMATION),
        'TreeDeviceDisabled.ico': (device, grey, None),
        'TreeDeviceConnError.ico': (device, None, CROSS),
        'TreeDeviceAlarm.ico': (device, None, EXCLAMATION),
        'TreeDataBlockDisabled.ico': (block, grey, None),
        'TreeDataBlockError.ico': (block, None, CROSS),
        'TreeDataBlockQuality.ico': (block, None, INFO),
    }
    for name, (images, change, mark) in forms.items():
        pictures = [change(image) if change else marked(image, mark) for image in images]
        write_icon(os.path.join(res, name), pictures)
    write_cursor(os.path.join(res, 'TreeSplit.cur'), SPLIT, (15, 15))


if __name__ == '__main__':
    main()
