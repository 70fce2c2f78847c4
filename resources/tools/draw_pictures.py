#!/usr/bin/env python3
"""Draws the about picture and the program's icons from one set of shapes.

The picture is a protractor over a ruler on a navy tile: angles and lengths, the two things the
program converts most. The shapes live on a 32 x 32 grid and are painted three ways:

  images/about.png           32 x 32, 16 colours (4-bit palette), one sample a pixel, the
                             corners outside the tile transparent: the about page's picture
  icons/tarvola-<N>.png      N x N true colour with alpha, smoothed by supersampling
  icons/tarvola.svg          the same shapes as vectors

Standard library only. Run from anywhere: python3 resources/tools/draw_pictures.py [outdir]
(outdir defaults to the resources folder). The output is the same bytes on every run.
"""

import math
import os
import struct
import sys
import zlib

# The 16 colours of the classic palette; index 7 (silver) is left unused by the shapes and
# stands for "outside the tile" (transparent).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, GRAY, RED, YELLOW, BLUE, WHITE = 0, 1, 4, 7, 8, 9, 11, 12, 15
TRANSPARENT = SILVER


def hex_colour(index):
    return "#%02x%02x%02x" % PALETTE[index]


class RoundRect:
    def __init__(self, x0, y0, x1, y1, radius, colour):
        self.x0, self.y0, self.x1, self.y1, self.r, self.colour = x0, y0, x1, y1, radius, colour

    def contains(self, x, y):
        if not (self.x0 <= x < self.x1 and self.y0 <= y < self.y1):
            return False
        cx = min(max(x, self.x0 + self.r), self.x1 - self.r)
        cy = min(max(y, self.y0 + self.r), self.y1 - self.r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= self.r ** 2

    def svg(self):
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                % (self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0, self.r,
                   hex_colour(self.colour)))


class HalfRing:
    """The upper half of a ring centred on (cx, cy): a protractor's body."""

    def __init__(self, cx, cy, inner, outer, colour):
        self.cx, self.cy, self.inner, self.outer, self.colour = cx, cy, inner, outer, colour

    def contains(self, x, y):
        d2 = (x - self.cx) ** 2 + (y - self.cy) ** 2
        return y <= self.cy and self.inner ** 2 <= d2 <= self.outer ** 2

    def svg(self):
        cx, cy, ri, ro = self.cx, self.cy, self.inner, self.outer
        return ('<path d="M%g %gA%g %g 0 0 1 %g %gL%g %gA%g %g 0 0 0 %g %gZ" fill="%s"/>'
                % (cx - ro, cy, ro, ro, cx + ro, cy, cx + ri, cy, ri, ri, cx - ri, cy,
                   hex_colour(self.colour)))


class Disc:
    def __init__(self, cx, cy, radius, colour):
        self.cx, self.cy, self.r, self.colour = cx, cy, radius, colour

    def contains(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r ** 2

    def svg(self):
        return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (
            self.cx, self.cy, self.r, hex_colour(self.colour))


class Polygon:
    def __init__(self, points, colour):
        self.points, self.colour = [(round(px, 4), round(py, 4)) for px, py in points], colour

    def contains(self, x, y):
        inside = False
        pts = self.points
        for i in range(len(pts)):
            (xa, ya), (xb, yb) = pts[i], pts[i - 1]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                inside = not inside
        return inside

    def svg(self):
        return '<polygon points="%s" fill="%s"/>' % (
            " ".join("%g,%g" % p for p in self.points), hex_colour(self.colour))


def Rect(x0, y0, x1, y1, colour):
    return Polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)


def Stroke(xa, ya, xb, yb, width, colour):
    """A straight line of the given width as a four-cornered polygon."""
    length = math.hypot(xb - xa, yb - ya)
    nx, ny = -(yb - ya) / length * width / 2, (xb - xa) / length * width / 2
    return Polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny),
                    (xa - nx, ya - ny)], colour)


def shapes():
    """Painted in this order, each over the ones before."""
    cx, cy = 16.0, 18.0
    out = [
        RoundRect(1, 1, 31, 31, 4, NAVY),
        HalfRing(cx, cy, 5, 12.5, WHITE),
        Rect(3.5, 18, 28.5, 19, WHITE),
    ]
    for degrees in (30, 60, 90, 120, 150):
        a = math.radians(degrees)
        out.append(Stroke(cx + 9.5 * math.cos(a), cy - 9.5 * math.sin(a),
                          cx + 12.5 * math.cos(a), cy - 12.5 * math.sin(a), 1.0, GRAY))
    needle = math.radians(50)
    out.append(Stroke(cx, cy, cx + 11.5 * math.cos(needle), cy - 11.5 * math.sin(needle),
                      1.6, RED))
    out.append(Disc(cx, cy, 1.6, MAROON))
    out.append(Rect(3, 21, 29, 28, YELLOW))
    for i, x in enumerate(range(4, 29, 2)):
        out.append(Rect(x, 21, x + 1, 25 if i % 4 == 0 else 23, BLACK))
    return out


def colour_at(figures, x, y):
    for figure in reversed(figures):
        if figure.contains(x, y):
            return figure.colour
    return None


def png(width, height, colour_type, bit_depth, rows, palette=None, transparency=None):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
    if palette is not None:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if transparency is not None:
        out += chunk(b"tRNS", transparency)
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


def about_picture(figures):
    rows = []
    for y in range(32):
        indices = []
        for x in range(32):
            c = colour_at(figures, x + 0.5, y + 0.5)
            indices.append(TRANSPARENT if c is None else c)
        rows.append(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, 32, 2)))
    alpha = bytes(0 if i == TRANSPARENT else 255 for i in range(16))
    return png(32, 32, 3, 4, rows, PALETTE, alpha)


def icon(figures, size):
    n = 2 if size >= 128 else 4 if size >= 64 else 8  # samples per pixel side
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0
            for sy in range(n):
                for sx in range(n):
                    c = colour_at(figures, (px + (sx + 0.5) / n) * scale,
                                  (py + (sy + 0.5) / n) * scale)
                    if c is not None:
                        cr, cg, cb = PALETTE[c]
                        r, g, b, a = r + cr, g + cg, b + cb, a + 1
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n / n)))
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return png(size, size, 6, 8, rows)


def svg(figures):
    body = "\n  ".join(f.svg() for f in figures)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 32 32">\n<g stroke="none">\n  %s\n</g>\n</svg>\n' % body)


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir)
    figures = shapes()
    os.makedirs(os.path.join(outdir, "images"), exist_ok=True)
    os.makedirs(os.path.join(outdir, "icons"), exist_ok=True)
    with open(os.path.join(outdir, "images", "about.png"), "wb") as f:
        f.write(about_picture(figures))
    for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
        with open(os.path.join(outdir, "icons", "tarvola-%d.png" % size), "wb") as f:
            f.write(icon(figures, size))
    with open(os.path.join(outdir, "icons", "tarvola.svg"), "w", encoding="ascii",
              newline="\n") as f:
        f.write(svg(figures))


if __name__ == "__main__":
    main()
