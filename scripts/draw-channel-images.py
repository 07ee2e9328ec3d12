#!/usr/bin/env python3
"""Draws the channel pages' pictures into Userinterface/res: the curved
arrows of the NetLink adapter page's two copy buttons, in the 16 standard
colours of the main frame's pictures (whose drawing kit this borrows). Run
it again after changing a drawing:

    python3 scripts/draw-channel-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('draw_core_images', os.path.join(HERE, 'draw-core-images.py'))
kit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(kit)

# From the up/download address (above) down to the permanent one.
COPY_DOWN = """
................
................
.....nnnnnn.....
...nnnnnnnnnn...
..nnn.....nnn...
..nn.......nn...
..nn.......nn...
..nn.......nn...
..nn.......nn...
........nnnnnnnn
.........nnnnnn.
..........nnnn..
...........nn...
................
................
................
"""


def turned(picture):
    """The picture turned half round: the arrow back up, beside its pair."""
    return [list(reversed(row)) for row in reversed(picture)]


def main():
    out = os.path.join(HERE, '..', 'Userinterface', 'res')
    down = kit.parse(COPY_DOWN)
    for name, picture in (('NetLinkCopyDown.bmp', down), ('NetLinkCopyUp.bmp', turned(down))):
        canvas = kit.Canvas(16, 16, kit.FACE)
        canvas.put(0, 0, picture)
        with open(os.path.join(out, name), 'wb') as f:
            f.write(kit.bmp_bytes(canvas))


if __name__ == '__main__':
    main()
