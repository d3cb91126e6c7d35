"""Source fonts of the font set and the glyph shapes copied from them, read
with fontforge (Debian's python3-fontforge)."""

import os


def quiet(fn, *args, **kw):
    """Runs fn with stderr closed: fontforge reports its install folder and
    harmless naming quirks of the source fonts there."""
    saved = os.dup(2)
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, 2)
    try:
        return fn(*args, **kw)
    finally:
        os.dup2(saved, 2)
        os.close(saved)
        os.close(devnull)


fontforge = quiet(__import__, "fontforge")
psMat = __import__("psMat")

TEXMF = "/usr/share/texmf/fonts/opentype/public/"
STIX = "/usr/share/fonts/opentype/stix/"
CUTS = ("regular", "bold", "italic", "bolditalic")


def _gyre(name):
    return [TEXMF + "tex-gyre/texgyre%s-%s.otf" % (name, c) for c in CUTS]


# Source font id -> files of its regular, bold, italic and bold-italic cuts.
SOURCES = {
    "schola": _gyre("schola"),
    "termes": _gyre("termes"),
    "bonum": _gyre("bonum"),
    "lm": [TEXMF + "lm/lmroman10-%s.otf" % c for c in CUTS],
    # The typewriter face of TeX's \mathtt: Latin Modern Mono, its bold cuts from the light-condensed family.
    "lmmono": [TEXMF + "lm/" + f for f in ("lmmono10-regular.otf", "lmmonolt10-bold.otf",
                                           "lmmono10-italic.otf", "lmmonolt10-boldoblique.otf")],
    "schola-math": [TEXMF + "tex-gyre-math/texgyreschola-math.otf"] * 4,
    "termes-math": [TEXMF + "tex-gyre-math/texgyretermes-math.otf"] * 4,
    "stix-math": ["/usr/share/fonts/opentype/stix-word/STIXMath-Regular.otf"] * 4,
    "stix": [STIX + "STIXGeneral-%s.otf" % c for c in ("Regular", "Bold", "Italic", "BoldItalic")],
    "stix-nonuni": [STIX + "STIXNonUnicode-%s.otf" % c for c in ("Regular", "Bold", "Italic", "BoldItalic")],
}

LICENCES = {
    "TeX-Gyre-GUST-FONT-LICENSE.txt": "/usr/share/texmf/doc/fonts/tex-gyre/GUST-FONT-LICENSE.txt",
    "TeX-Gyre-copyright.txt": "/usr/share/doc/fonts-texgyre/copyright",
    "TeX-Gyre-Math-copyright.txt": "/usr/share/doc/fonts-texgyre-math/copyright",
    "Latin-Modern-GUST-FONT-LICENSE.txt": "/usr/share/texmf/doc/fonts/lm/GUST-FONT-LICENSE.TXT",
    "Latin-Modern-copyright.txt": "/usr/share/doc/fonts-lmodern/copyright",
    "STIX-copyright-OFL.txt": "/usr/share/doc/fonts-stix/copyright",
}


class BuildError(Exception):
    pass


_open = {}


def source_font(path):
    if path not in _open:
        f = quiet(fontforge.open, path)
        cmap = {}
        for g in f.glyphs():
            if g.unicode >= 0:
                cmap.setdefault(g.unicode, g.glyphname)
            for alt in g.altuni or ():
                cmap.setdefault(alt[0], g.glyphname)
        _open[path] = (f, cmap)
    return _open[path]


def cut_index(face):
    return (2 if face.italic else 0) + (1 if face.bold else 0)


def chain(face):
    """Source font files of a face in search order."""
    files = []
    for token in face.sources:
        if token.startswith("bold:"):
            if not face.bold:
                continue
            token = token[5:]
        styled = token.endswith("{b}")
        sid = token[:-3] if styled else token
        if sid not in SOURCES:
            raise BuildError("%s: unknown source font %s" % (face.family, sid))
        files.append(SOURCES[sid][cut_index(face) if styled else 0])
    return files


def flat_layer(font, name, matrix=psMat.identity()):
    """The glyph's outlines with every reference resolved, transformed."""
    g = font[name]
    layer = g.foreground.dup()
    layer.transform(matrix)
    for ref in g.references:
        layer += flat_layer(font, ref[0], psMat.compose(ref[1], matrix))
    return layer


class Shape:
    """Outlines and advance width of one glyph to be placed in a face."""

    def __init__(self, layer, width):
        self.layer, self.width = layer, width

    @staticmethod
    def of(font, name):
        return Shape(flat_layer(font, name), font[name].width)

    def bounds(self):
        return self.layer.boundingBox()


def find(files, ref, by_name=False):
    for path in files:
        font, cmap = source_font(path)
        if by_name:
            if ref in font:
                return font, ref
        elif ref in cmap:
            return font, cmap[ref]
    return None, None
