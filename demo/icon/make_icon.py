#!/usr/bin/env python3
"""Draws the Tensilo application icon and writes it as tensilo.ico.

Nine images: 48, 32 and 16 pixels square, each with 16 colours (4 bits per
pixel), 256 colours (8 bits) and true colour (24 bits). The picture is a
small dialog window with a double arrow across it, for "it stretches".
Only the Python standard library is used, so the icon can be rebuilt
anywhere: python3 make_icon.py [output.ico]
"""
import struct
import sys

SIZES = (48, 32, 16)
DEPTHS = (4, 8, 24)

TITLE = (0, 64, 160)
FRAME = (0, 0, 128)
BODY = (255, 255, 255)
ARROW = (192, 0, 0)
GRIP = (128, 128, 128)


def _on_arrow(u, v, width):
    """True where (u, v) lies on the arrow from the body's top-left to its bottom-right."""
    ax, ay, bx, by = 0.22, 0.38, 0.80, 0.84
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = ((u - ax) * dx + (v - ay) * dy) / length2
    if t < 0.0 or t > 1.0:
        return False
    px, py = ax + t * dx, ay + t * dy
    distance = ((u - px) ** 2 + (v - py) ** 2) ** 0.5
    head = 0.22 * (length2 ** 0.5)
    along = min(t, 1.0 - t) * (length2 ** 0.5)
    if along < head:                # the two heads widen towards the ends
        return distance <= width + (head - along) * 0.55
    return distance <= width


def pixel(x, y, size):
    """Colour at the pixel's centre, or None where the icon is transparent."""
    u, v = (x + 0.5) / size, (y + 0.5) / size
    edge = 1.0 / size
    if not (0.06 <= u <= 0.94 and 0.08 <= v <= 0.92):
        return None
    if u < 0.06 + edge or u > 0.94 - edge or v < 0.08 + edge or v > 0.92 - edge:
        return FRAME
    if v < 0.26:
        return TITLE
    if _on_arrow(u, v, max(0.05, 1.1 / size)):
        return ARROW
    # size grip: three steps of dots in the bottom-right corner
    gu, gv = 0.94 - edge - u, 0.92 - edge - v
    if 0 <= gu < 0.16 and 0 <= gv < 0.16 and gu + gv < 0.16 and int((gu + gv) * size) % 2 == 1:
        return GRIP
    return BODY


def palette(depth):
    if depth == 4:
        levels = ((0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
                  (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
                  (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
                  (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255))
        return list(levels)
    steps = (0, 51, 102, 153, 204, 255)
    colours = [(r, g, b) for r in steps for g in steps for b in steps]
    colours += [(g, g, g) for g in range(8, 248, 6)][:256 - len(colours)]
    colours += [(0, 0, 0)] * (256 - len(colours))
    return colours


def nearest(colour, colours):
    return min(range(len(colours)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, colours[i])))


def row_bytes(bits):
    return ((bits + 31) // 32) * 4


def image(size, depth):
    """One icon image: header, palette, colour bitmap and transparency mask."""
    colours = palette(depth) if depth <= 8 else []
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, depth, 0,
                         0, 0, 0, len(colours), 0)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in colours)
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):             # bitmaps are stored bottom-up
        bits = []
        mask_bits = []
        for x in range(size):
            c = pixel(x, y, size)
            mask_bits.append(1 if c is None else 0)
            bits.append(c or (0, 0, 0))
        row = bytearray()
        if depth == 24:
            for r, g, b in bits:
                row += bytes((b, g, r))
        else:
            indices = [nearest(c, colours) for c in bits]
            if depth == 8:
                row += bytes(indices)
            else:
                for i in range(0, size, 2):
                    row.append((indices[i] << 4) | indices[i + 1])
        row += b'\0' * (row_bytes(size * depth) - len(row))
        xor += row
        mrow = bytearray(row_bytes(size))
        for x, m in enumerate(mask_bits):
            if m:
                mrow[x // 8] |= 0x80 >> (x % 8)
        mask += mrow
    return header + table + bytes(xor) + bytes(mask)


def icon_file():
    images = [(size, depth, image(size, depth)) for size in SIZES for depth in DEPTHS]
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for size, depth, data in images:
        colour_count = 16 if depth == 4 else 0
        entries += struct.pack('<BBBBHHII', size, size, colour_count, 0, 1, depth,
                               len(data), offset)
        offset += len(data)
    return directory + entries + b''.join(data for _, _, data in images)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else 'tensilo.ico'
    with open(path, 'wb') as out:
        out.write(icon_file())


if __name__ == '__main__':
    main()
