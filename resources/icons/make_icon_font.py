#!/usr/bin/env python3
"""Builds the program's icon font from glyphs drawn here, at private-use code points.

Usage: make_icon_font.py OUTPUT.ttf

Glyphs (units per em 1000, drawn on a 0..1000 square, baseline at 0):
  U+F000 square frame   U+F001 play triangle   U+F002 stop square
  U+F003 plus           U+F004 camera          U+F005 folder
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Lumivant Icons"
EM = 1000


def poly(pen, points):
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def rect(pen, x0, y0, x1, y1, clockwise=True):
    pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    poly(pen, pts if clockwise else list(reversed(pts)))


def circle(pen, cx, cy, r, clockwise=True, steps=32):
    pts = [(round(cx + r * math.cos(2 * math.pi * i / steps)), round(cy + r * math.sin(2 * math.pi * i / steps)))
           for i in range(steps)]
    poly(pen, list(reversed(pts)) if clockwise else pts)


def g_frame(pen):
    rect(pen, 100, 0, 900, 800)
    rect(pen, 200, 100, 800, 700, clockwise=False)


def g_play(pen):
    poly(pen, [(200, 0), (200, 800), (850, 400)][::-1])


def g_stop(pen):
    rect(pen, 150, 50, 850, 750)


def g_plus(pen):
    poly(pen, [(400, 0), (400, 300), (100, 300), (100, 500), (400, 500), (400, 800), (600, 800),
               (600, 500), (900, 500), (900, 300), (600, 300), (600, 0)])


def g_camera(pen):
    rect(pen, 50, 100, 650, 650)
    poly(pen, [(700, 300), (700, 450), (950, 650), (950, 100)][::-1])
    circle(pen, 350, 375, 150, clockwise=False)


def g_folder(pen):
    poly(pen, [(50, 50), (50, 750), (400, 750), (480, 650), (950, 650), (950, 50)][::-1])


GLYPHS = [(0xF000, "frame", g_frame), (0xF001, "play", g_play), (0xF002, "stop", g_stop),
          (0xF003, "plus", g_plus), (0xF004, "camera", g_camera), (0xF005, "folder", g_folder)]


def main(out):
    order = [".notdef", "space"] + [name for _, name, _ in GLYPHS]
    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder(order)
    cmap = {0x20: "space"}
    cmap.update({code: name for code, name, _ in GLYPHS})
    fb.setupCharacterMap(cmap)
    glyphs = {}
    pen = TTGlyphPen(None)
    rect(pen, 100, 0, 900, 800)
    rect(pen, 150, 50, 850, 750, clockwise=False)
    glyphs[".notdef"] = pen.glyph()
    glyphs["space"] = TTGlyphPen(None).glyph()
    for _, name, draw in GLYPHS:
        pen = TTGlyphPen(None)
        draw(pen)
        glyphs[name] = pen.glyph()
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({name: (EM, glyphs[name].xMin if hasattr(glyphs[name], "xMin") else 0)
                               for name in order})
    fb.setupHorizontalHeader(ascent=850, descent=-150)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=850, sTypoDescender=-150, usWinAscent=850, usWinDescent=150)
    fb.setupPost()
    fb.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
