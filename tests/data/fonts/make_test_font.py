#!/usr/bin/python3
# Makes "VQSymbolTest", a tiny TrueType face with a Microsoft symbol cmap (3,0):
# byte code c maps to U+F000 + c. Glyphs are plain boxes with round sizes in a
# 1000-unit em, so the tests know their metrics exactly:
#   0x41  box x 100..200, y 0..700,   advance 300
#   0x61  box x 50..650,  y -100..200, advance 700
#   0x20  empty,                        advance 250
# With --family NAME it makes a Unicode-encoded face of that family instead,
# with the same boxes at U+0041, U+0061 and U+0020 (a family name outside
# ASCII tests how stored face names reach fontconfig).
# Usage: make_test_font.py OUT.ttf [--family NAME]
# (Debian's /usr/bin/python3 with python3-fontforge)
import sys

import fontforge

BOXES = {
    0x41: ((100, 0, 200, 700), 300),
    0x61: ((50, -100, 650, 200), 700),
    0x20: (None, 250),
}


def main(out, family=None):
    f = fontforge.font()
    if family is None:
        f.encoding = "Symbol"  # written as the (3,0) symbol cmap: slot c -> U+F000 + c
        f.familyname = f.fontname = f.fullname = "VQSymbolTest"
    else:
        f.encoding = "UnicodeBmp"
        f.familyname = f.fullname = family
        f.fontname = "VQUnicodeTest"
    f.em = 1000
    f.ascent, f.descent = 800, 200
    f.os2_winascent_add = f.os2_windescent_add = 0
    f.os2_winascent, f.os2_windescent = 800, 200
    f.hhea_ascent_add = f.hhea_descent_add = 0
    f.hhea_ascent, f.hhea_descent, f.hhea_linegap = 800, -200, 90
    for code, (box, advance) in sorted(BOXES.items()):
        if family is None:
            g = f.createMappedChar(code)
            g.unicode = -1
        else:
            g = f.createChar(code)
        if box:
            x0, y0, x1, y1 = box
            pen = g.glyphPen()
            pen.moveTo((x0, y0))
            pen.lineTo((x0, y1))
            pen.lineTo((x1, y1))
            pen.lineTo((x1, y0))
            pen.closePath()
            pen = None
        g.width = advance
    f.generate(out)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[2] == "--family":
        main(sys.argv[1], sys.argv[3])
    else:
        main(sys.argv[1])
