#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus (corpus/<target>/): the rule language's
table of expressions, the worked geometry, distribution and placement
examples, in the byte layouts the targets read (little-endian fields)."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

EXPRESSIONS = [
    "0.0", "", "X", "Y", "XY", "P", "PXY", "PX", "PY", "SX", "SY", "S", "SXY",
    "RX", "RY", "R", "RXY", "2R", "0.5RY", "X+SY", "SX+Y", "x + sy", " s x+  y ",
    "0.5X+0.5X", "X+SX", "X+", "+X", "X++Y", "X+Q+Y", "(0.5)X", "(0.5X)", "0.5X",
    "()X", "(0.5)", "()", "(", "(0.5x", "Y+(0.5X", "(1)(2)X", "((0.5))X", "((2))X",
    "(ABC)X", "(2)X)Y", "(NAN)X", "(INF)Y", "(0X10)X", "YX", "XX", "syx", "-X",
    "-0.5X", "1E-1X", "1E+1X", "1E", "2.5.1X", "2\tX", "\tX", "\t", "X\t", "S\tY",
    "0.5 x", "X+%s%n", "1E999X+(NAN)Y", "\xb0\xa1x+\x81\x61X", "\xd3\xa6sx",
]

# Factors that only a correctly rounded reading gets right: ties, the ends of
# the double range, long runs of digits.
DECIMALS = [
    "9007199254740993X", "9007199254740995X", "0.1X", "1.7976931348623157E308X",
    "1.7976931348623159E308X", "2.2250738585072011E-308X", "4.9E-324X",
    "2.4703282292062327E-324X", "2.4703282292062328E-324X", "1E-400R",
    "0.1000000000000000055511151231257827021181583404541015625X",
    "123456789012345678901234567890Y", "R+XY", "RX+X", "-0X",
]

# Old and new rectangle, caption extent, style, extended style, then raw
# thickness, alignment, line width and inflation for the unchecked calls.
GEOMETRY = [
    ((100, 50, 200, 150), (100, 50, 200, 150), (40, 15), 0x7, 0x0),
    ((100, 50, 200, 150), (120, 60, 220, 170), (40, 15), 0x7, 0x200),
    ((100, 50, 200, 150), (90, 40, 190, 140), (40, 15), 0x307, 0x200),
    ((100, 50, 200, 150), (100, 50, 250, 190), (40, 15), 0x207, 0x20001),
    ((100, 50, 129, 100), (100, 50, 129, 100), (40, 15), 0x307, 0x0),
    ((10, 20, 110, 70), (15, 20, 115, 80), (0, 0), 0x12, 0x0),
    ((10, 20, 110, 70), (10, 20, 100, 60), (0, 0), 0x12, 0x20000),
    ((10, 20, 110, 70), (10, 30, 110, 30), (0, 0), 0x10, 0x1),
    ((10, 10, 50, 30), (20, 10, 60, 30), (0, 0), 0x0, 0x0),
    ((10, 10, 50, 30), (10, 10, 40, 25), (0, 0), 0x0, 0x0),
    ((0, 0, 10, 10), (20, 0, 30, 10), (0, 0), 0x0, 0x0),
    ((10, 10, 50, 30), (0, 0, 60, 40), (0, 0), 0x0, 0x0),
    ((10, 10, 50, 30), (15, 12, 45, 28), (0, 0), 0x0, 0x0),
    ((10, 10, 50, 30), (5, 40, 45, 60), (0, 0), 0x0, 0x0),
    ((-2**31, -2**31, 2**31 - 1, 2**31 - 1), (0, 0, 1, 1), (0, 0), 0x307, 0x201),
]
RAW = [(2, -1, 2, 1), (-2**31, 1, -2**31, 2**31 - 1), (2**31 - 1, 0, 2**31 - 1, -2**31)]

# n, span, gap: the worked distributions, and the tiny, subnormal and huge
# gaps that once lost the centring of one control.
DISTRIBUTIONS = [
    (3, 0.0, 1.0), (3, 0.0, 0.0), (3, 0.333, 0.0), (1, 0.0, 1.0), (1, 0.5, 1.0),
    (2, 0.0, 0.0), (4, 0.2, 0.5), (1, 0.0, 0.0), (2, 0.25, -0.5), (1, 0.5, 1e-16),
    (1, 0.0, 1.26e-321), (1, 0.0, 1.7415143677159686e308),
]

# Edge, change, rate, two addends, a 64-bit value.
RATES = [
    (20, -3.0, 0.5, 10, -3, 2**31), (-2**31, 3e9, 1.0, 2**31 - 1, -2**31, -2**40),
    (2**31 - 1, -10.0, 0.5, -2**31, -2**31, 2**63 - 1), (0, 300.0, float("inf"), 0, 0, 0),
    (100, 1000.0, 1e300, 1, 1, -2**63), (5, 0.0, float("nan"), 0, 0, 0),
]

# Dialog-unit arithmetic after the rate fields: value, numerator,
# denominator, points, font height, DPI; the ends of the int range.
DIALOG_UNITS = [
    (162, 13, 8, 8, -11, 96), (-2**31, 1, 72, -2**31, -2**31, 96),
    (2**31 - 1, 2**31 - 1, 1, 2**31 - 1, -2**31 + 1, 72), (-2**31, -1, 1, -2**31, 2**31 - 1, 1),
    (7, 5, 0, 9, -12, 2**31), (-5, 3, 2, 8, -13, 120),
]


def placement(length, flags, show, rect):
    return struct.pack("<3I4i4i", length, flags, show, 0, 0, -1, -1, *rect)


PLACEMENTS = [
    placement(44, 0, 1, (60, 50, 460, 350)),
    placement(44, 0, 2, (60, 50, 460, 350)),
    placement(44, 2, 2, (60, 50, 460, 350)),
    placement(44, 3, 2, (60, 50, 460, 350)),
    placement(44, 0, 3, (60, 50, 460, 350)),
    placement(44, 0, 1, (400, 300, 100, 100)),
    placement(40, 0, 3, (60, 50, 460, 350)),
    placement(44, 0, 1, (0x7FFF0000, 0x7FFF0000, 0x7FFF0200, 0x7FFF0100)),
    placement(44, 0, 3, (60, 50, 460, 350))[:43],
    placement(44, 0, 3, (60, 50, 460, 350)) + b"\0\0\0\0",
    b"",
]


def layout_record(first, last, line):
    return struct.pack("<HH", first, last) + line + b"\0"


# Sound, cut, bad and padded TENSILO_LAYOUT records; AFX_DIALOG_LAYOUT of
# version 0 alone, with records, clamped, cut and of another version.
LAYOUT_RESOURCES = [
    layout_record(1001, 1001, b"SX") + layout_record(1, 2, b"XY"),
    layout_record(0, 0, b"0.0") + layout_record(0, 0, b"min template"),
    layout_record(1006, 1008, b"even 0.25 1 across Y") + b"\0\0\0",
    layout_record(1, 1, b"min 300x200") + layout_record(1, 1, b"even x"),
    layout_record(1001, 1001, b"SX")[:-1],
    layout_record(1001, 1001, b"IDC\v0 0.5 0 1")[:3],
    struct.pack("<H", 0),
    struct.pack("<9H", 0, 0, 0, 100, 0, 100, 100, 0, 0),
    struct.pack("<5H", 0, 250, 0xFFFF, 101, 300) + b"\1",
    struct.pack("<5H", 1, 100, 0, 0, 0),
    b"",
]

RULES_FILES = [
    b"# the demo\nIDC_A SX\nIDC_A..IDC_B XY\n* 0.0\nmin template\n",
    b"IDC_A\v0 0.5 0 1\reven IDC_A..IDC_B 0 1\fdown X\r",
    b"even 1001..0x3EB 0.333 0\r\nmin 300x240\r\n",
    b"#define IDC_X 010\n#define IDC_Y (((0x10)))\nIDC_X SX\n",
    b"(" * 64 + b"1" + b")" * 64,
    b"even IDC_A 0 1\n",
]


def write(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    # Only the seeds written here are replaced: the corpus also keeps inputs
    # that fuzzing found, named by their hash.
    for old in os.listdir(folder):
        if old.startswith("seed-"):
            os.remove(os.path.join(folder, old))
    for i, data in enumerate(seeds):
        with open(os.path.join(folder, "seed-%02d" % i), "wb") as f:
            f.write(data)


def main():
    write("expression", [e.encode("latin-1") for e in EXPRESSIONS])
    write("compile_time_rule", [e.encode("latin-1") for e in EXPRESSIONS + DECIMALS])
    geometry = []
    for i, (old, new, caption, style, ex) in enumerate(GEOMETRY):
        raw = RAW[i % len(RAW)]
        geometry.append(struct.pack("<4i4i2i2I4i", *old, *new, *caption, style, ex, *raw))
    write("geometry", geometry)
    # The target reads n - 1.
    write("distribution", [struct.pack("<Idd", n - 1, span, gap) for n, span, gap in DISTRIBUTIONS])
    write("rate_arithmetic", [struct.pack("<iddiiq", *row) for row in RATES]
          + [bytes(36) + struct.pack("<5iI", *row) for row in DIALOG_UNITS])
    write("placement_record", PLACEMENTS)
    write("layout_resource", LAYOUT_RESOURCES)
    write("rules_file", RULES_FILES)
    return 0


if __name__ == "__main__":
    sys.exit(main())
