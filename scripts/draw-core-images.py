#!/usr/bin/env python3
"""Draws the main frame's pictures into Userinterface/res: the program's icon
(a PC and a PLC joined by arrows) and the button images of the three
toolbars, in the 16 standard colours. Run it again after changing a drawing:

    python3 scripts/draw-core-images.py
"""
import os
import struct

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Letters of the drawings below; '.' is the background (the button face on
# a toolbar, transparent in the icon).
COLOURS = {
    'k': 0, 'R': 1, 'G': 2, 'o': 3, 'n': 4, 'p': 5, 't': 6, 'g': 7,
    's': 8, 'r': 9, 'L': 10, 'y': 11, 'b': 12, 'm': 13, 'c': 14, 'w': 15,
}
FACE = 8

# ---------------------------------------------------------------------------
# Main toolbar, 16 x 15 each: New, Open, Save, Save As, Help Topics

NEW = """
................
...kkkkkkk......
...kwwwwwkk.....
...kwwwwwkwk....
...kwwwwwkkkk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kkkkkkkkkk...
................
"""

OPEN = """
................
................
..kkkk..........
.kyyyyk.........
.kyyyyykkkkkk...
.kyyyyyyyyyyk...
.kyyykkkkkkkkkk.
.kyykoooooooook.
.kykoooooooook..
.kykoooooooook..
.kkoooooooook...
.kkoooooooook...
.kkkkkkkkkkk....
................
................
"""

SAVE = """
................
.kkkkkkkkkkkkk..
.knnwwwwwwwwnk..
.knnwwwwwwwwnk..
.knnwwwwwwwwnk..
.knnwwwwwwwwnk..
.knnnnnnnnnnnk..
.knnnnnnnnnnnk..
.knnssssssssnk..
.knnsskksssssk..
.knnsskksssssk..
.knnsskksssssk..
..knssssssssnk..
...kkkkkkkkkkk..
................
"""

SAVE_AS = """
................
kkkkkkkkkkk.....
knnwwwwwwnk.....
knnwwwwwwnk.....
knnwwwwwwnk.....
knnnnnnnnnk.....
knnnnnnnnnk.....
knnssssssnk..kk.
knnsskksssk.kyk.
knnsskksssk.kyk.
.knssssssk.kyk..
..kkkkkkkkkyk...
..........kk....
.........kk.....
................
"""

HELP = """
................
.....kkkkkk.....
....kbbbbbbk....
...kbbwwwwbbk...
...kbwwkkwwbk...
...kbbbkkwwbk...
...kbbbbwwbbk...
...kbbbwwbbbk...
...kbbbwwbbbk...
....kbbbbbbk....
.....kbwwbk.....
.....kbwwbk.....
......kkkk......
................
................
"""

# ---------------------------------------------------------------------------
# RunTime toolbar, 36 x 15 each, the picture in the middle: Cyclic Tree
# Refresh, Start, Stop, Config Mode, Stats Mode, Reset Counters, Templates,
# Setup, OLE Server, Datascope

CYCLIC = """
................
.....GGGGGG.....
...GGG....GGG.G.
..GG........GGG.
..G........GGGG.
.GG.............
.G..............
.G...........G..
..............G.
.............GG.
.GGGG........G..
.GGG........GG..
.G.GGG....GGG...
.....GGGGGG.....
................
"""

START = """
................
....kk..........
....kLk.........
....kLLk........
....kLLLk.......
....kLLLLk......
....kLLLLLk.....
....kLLLLLLk....
....kLLLLLk.....
....kLLLLk......
....kLLLk.......
....kLLk........
....kLk.........
....kk..........
................
"""

STOP = """
................
................
...kkkkkkkkkk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...krrrrrrrrk...
...kkkkkkkkkk...
................
................
................
"""

CONFIG_MODE = """
................
.kkkkkkkkkkk....
.kwwwwwwwwwk....
.kwkkkwwwwwk....
.kwwwwwwwwwk....
.kwkkkkkwwwk..k.
.kwwwwwwwwwk.kyk
.kwkkkwwwwwkkyk.
.kwwwwwwwwwkyk..
.kwkkkkwwwkykk..
.kwwwwwwwwkkkk..
.kwwwwwwwwkkwk..
.kkkkkkkkkkkkk..
................
................
"""

STATS_MODE = """
................
.k..............
.k........bb....
.k........bb....
.k........bb....
.k....GG..bb....
.k....GG..bb....
.k....GG..bb....
.k.rr.GG..bb....
.k.rr.GG..bb....
.k.rr.GG..bb....
.k.rr.GG..bb....
.kkkkkkkkkkkkkk.
................
................
"""

RESET = """
................
................
kkkkkkkkkkkkkkk.
kwwwwwwwwwwwwwk.
kwkkkwwkkkwwwwk.
kwkwkwwkwkwrwwk.
kwkwkwwkwkwrrwk.
kwkwkwwkwkwrrrk.
kwkwkwwkwkwrrwk.
kwkkkwwkkkwrwwk.
kwwwwwwwwwwwwwk.
kkkkkkkkkkkkkkk.
................
................
................
"""

TEMPLATES = """
................
.....kkkkkkkk...
.....kwwwwwwk...
...kkkkkkkkwk...
...kwwwwwwkwk...
.kkkkkkkkkkwk...
.kwwwwwwwkkwk...
.kwbbbbbwkkwk...
.kwwwbwwwkkwk...
.kwwwbwwwkkkk...
.kwwwbwwwkk.....
.kwwwbwwwkk.....
.kwwwwwwwkk.....
.kkkkkkkkkk.....
................
"""

SETUP = """
................
.kkkkkkkkkkkkk..
.kwwwwwwwwwwwk..
.kwkkkkwwwwwwk..
.kwkwwGwkkkkwk..
.kwkwGGwwwwwwk..
.kwkGkkwwwwwwk..
.kwwwwwwwwwwwk..
.kwkkkkwwwwwwk..
.kwkwwkwkkkkwk..
.kwkwwkwwwwwwk..
.kwkkkkwwwwwwk..
.kwwwwwwwwwwwk..
.kkkkkkkkkkkkk..
................
"""

OLE_SERVER = """
................
kkkkkkkk........
kbbbbbbk........
kbccbbbk....kkkk
kbbbbbbk....kggk
kbbbbbbk....kssk
kkkkkkkk....kggk
...kk.......kssk
.kkkkkk.....kLsk
............kssk
...kk.......kkkk
...kkkkkkkkkk...
................
................
................
"""

DATASCOPE = """
................
.kkkkkkkkkkkkkk.
.kkkkkkkkkkkkkk.
.kkkkkkkkkkkLkk.
.kkkLkkkkkkkLkk.
.kkLkLkkkkkLkkk.
.kkLkLkkkkkLkkk.
.kLkkkLkkkkLkkk.
.LkkkkLkkkLkkkk.
.kkkkkkLkkLkkkk.
.kkkkkkLkLkkkkk.
.kkkkkkkLkkkkkk.
.kkkkkkkkkkkkkk.
.kkkkkkkkkkkkkk.
................
"""

# ---------------------------------------------------------------------------
# Configuration toolbar, 90 x 30 each: a picture and the command's name.

ADD_CHANNEL = """
................
........kk......
........kk......
.....kkkkkkk....
....kggggggk....
....kggggggk....
....kssssssk....
...kkkkkkkkkk...
..kggggggggggk..
..kssssssssssk.G
..kssssssssssGGG
..kggggggggggkG.
...kkkkkkkkkk...
.....k..k.......
.....k..k.......
................
"""

ADD_DEVICE = """
................
.kkkkkkkkkkkkk..
.ksssssssssssk..
.kkkkkkkkkkkkk..
.kgkLkLkrkgggk..
.kgkskskskgggk..
.kgkskskskgggk..
.kgkskskskgggk..
.kgkskskskgggk..
.kgkskskskgggk..
.kgkskskskgggkG.
.kkkkkkkkkkkkGGG
.ksssssssssssGG.
.kkkkkkkkkkkkk..
................
................
"""

ADD_DATABLOCK = """
................
.....kkkkkkkkk..
....kwwwwwwwwk..
...kwwwwwwwwkk..
..kkkkkkkkkkbk..
..kbbbbbbbbkbk..
..kbwwwwwbbkbk..
..kbwbbbwwbkbk..
..kbwbbbbwbkbk..
..kbwbbbbwbkbk..
..kbwbbbwwbkbG..
..kbwwwwwbbkGGG.
..kbbbbbbbbkkG..
..kkkkkkkkkk....
................
................
"""

DELETE = """
................
................
..rr........rr..
..rrr......rrr..
...rrr....rrr...
....rrr..rrr....
.....rrrrrr.....
......rrrr......
......rrrr......
.....rrrrrr.....
....rrr..rrr....
...rrr....rrr...
..rrr......rrr..
..rr........rr..
................
................
"""

# A small font for the configuration toolbar's names, five rows high with
# descender room; '#' is ink.
FONT = {
    ' ': ["...", "...", "...", "...", "...", "...", "..."],
    'A': [".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    'B': ["###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."],
    'C': [".###", "#...", "#...", "#...", "#...", "#...", ".###"],
    'D': ["###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."],
    'a': ["....", "....", ".##.", "...#", ".###", "#..#", ".###"],
    'c': ["...", "...", ".##", "#..", "#..", "#..", ".##"],
    'd': ["...#", "...#", ".###", "#..#", "#..#", "#..#", ".###"],
    'e': ["....", "....", ".##.", "#..#", "####", "#...", ".###"],
    'h': ["#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#"],
    'i': ["#", ".", "#", "#", "#", "#", "#"],
    'k': ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"],
    'l': ["#", "#", "#", "#", "#", "#", "#"],
    'n': ["....", "....", "###.", "#..#", "#..#", "#..#", "#..#"],
    'o': ["....", "....", ".##.", "#..#", "#..#", "#..#", ".##."],
    't': [".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#"],
    'v': ["...", "...", "#.#", "#.#", "#.#", "#.#", ".#."],
}


def parse(art):
    rows = [line for line in art.strip('\n').split('\n')]
    return [[None if ch == '.' else COLOURS[ch] for ch in row] for row in rows]


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x0, y0, picture):
        for y, row in enumerate(picture):
            for x, colour in enumerate(row):
                if colour is not None and 0 <= x0 + x < self.width and 0 <= y0 + y < self.height:
                    self.pixels[y0 + y][x0 + x] = colour

    def text(self, x, y, text, colour=0):
        for ch in text:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, cell in enumerate(row):
                    if cell == '#':
                        self.pixels[y + gy][x + gx] = colour
            x += len(glyph[0]) + 1
        return x

    def text_width(self, text):
        return sum(len(FONT[ch][0]) + 1 for ch in text) - 1


def strip_of(pictures, button_width, button_height, place):
    canvas = Canvas(button_width * len(pictures), button_height, FACE)
    for index, picture in enumerate(pictures):
        place(canvas, index * button_width, picture)
    return canvas


def bmp_bytes(canvas):
    row_bytes = ((canvas.width + 1) // 2 + 3) & ~3
    body = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray(row_bytes)
        for x, colour in enumerate(row):
            line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        body += line
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    header = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 4, 0, len(body), 0, 0, 16, 16)
    offset = 14 + len(header) + len(palette)
    return struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset) + header + palette + bytes(body)


def icon_image(size, pictures):
    """One image of the icon: 4-bit colours and the transparency mask."""
    canvas = Canvas(size, size, None)
    for x, y, picture in pictures:
        canvas.put(x, y, picture)
    row_bytes = ((size + 1) // 2 + 3) & ~3
    mask_row_bytes = ((size + 7) // 8 + 3) & ~3
    colour_bits, mask_bits = bytearray(), bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray(row_bytes)
        mask = bytearray(mask_row_bytes)
        for x, colour in enumerate(row):
            if colour is None:
                mask[x // 8] |= 0x80 >> (x % 8)
            else:
                line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        colour_bits += line
        mask_bits += mask
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(colour_bits) + len(mask_bits),
                         0, 0, 16, 0)
    return header + palette + bytes(colour_bits) + bytes(mask_bits)


def ico_bytes(images):
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b'', b''
    for size, image in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4, len(image), offset + len(data))
        data += image
    return directory + entries + data


# The program's icon: a PC on the left, a PLC rack on the right, arrows
# both ways between them.
ICON_PC_32 = """
kkkkkkkkkkkk
kssssssssssk
ksnnnnnnnnsk
ksnbbbbbbnsk
ksnbccbbbnsk
ksnbcbbbbnsk
ksnbbbbbbnsk
ksnbbbbbbnsk
ksnnnnnnnnsk
kssssssssssk
kkkkkkkkkkkk
....kssk....
..kkkkkkkk..
.kssssssssk.
kggggggggggk
kkkkkkkkkkkk
"""

ICON_PLC_32 = """
kkkkkkkkkkkk
ksssssssssskk
kkkkkkkkkkkkk
kgkLkLkrkgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kgkskskskgggk
kkkkkkkkkkkkk
ksssssssssssk
kkkkkkkkkkkkk
"""

ARROWS_32 = """
....r..
....rr.
rrrrrrr
....rr.
....r..
.......
..n....
.nn....
nnnnnnn
.nn....
..n....
"""

ICON_PC_16 = """
kkkkkk
kbbbbk
kbcbbk
kbbbbk
kkkkkk
..kk..
.kkkk.
kggggk
kkkkkk
"""

ICON_PLC_16 = """
kkkkkkk
kLkLkrk
kskskgk
kskskgk
kskskgk
kskskgk
kskskgk
kkkkkkk
"""

ARROWS_16 = """
..r
rrr
..r
...
n..
nnn
n..
"""


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Userinterface', 'res')

    main_bar = strip_of([parse(p) for p in (NEW, OPEN, SAVE, SAVE_AS, HELP)], 16, 15,
                        lambda c, x, p: c.put(x, 0, p))
    runtime = strip_of([parse(p) for p in (CYCLIC, START, STOP, CONFIG_MODE, STATS_MODE, RESET, TEMPLATES,
                                           SETUP, OLE_SERVER, DATASCOPE)], 36, 15,
                       lambda c, x, p: c.put(x + 10, 0, p))
    names = ["Add Channel", "Add Device", "Add Data Block", "Delete"]
    config = Canvas(90 * 4, 30, FACE)
    for index, picture in enumerate((ADD_CHANNEL, ADD_DEVICE, ADD_DATABLOCK, DELETE)):
        x = index * 90
        config.put(x + 4, 7, parse(picture))
        config.text(x + 23, 11, names[index])

    with open(os.path.join(out, 'MainToolbar.bmp'), 'wb') as f:
        f.write(bmp_bytes(main_bar))
    with open(os.path.join(out, 'RunTimeToolbar.bmp'), 'wb') as f:
        f.write(bmp_bytes(runtime))
    with open(os.path.join(out, 'ConfigToolbar.bmp'), 'wb') as f:
        f.write(bmp_bytes(config))

    icon32 = icon_image(32, [(0, 8, parse(ICON_PC_32)), (19, 8, parse(ICON_PLC_32)), (12, 10, parse(ARROWS_32))])
    icon16 = icon_image(16, [(0, 4, parse(ICON_PC_16)), (9, 4, parse(ICON_PLC_16)), (6, 5, parse(ARROWS_16))])
    with open(os.path.join(out, 'UserInterface.ico'), 'wb') as f:
        f.write(ico_bytes([(32, icon32), (16, icon16)]))


if __name__ == '__main__':
    main()
