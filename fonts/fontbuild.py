"""Builds the faces of faces.tsv with fontforge (Debian's python3-fontforge).

Outlines are copied from the source fonts; size variants and extension pieces
come from the source math fonts' MATH variant data. Where a sign has fewer
than ten variants, the missing larger ones are assembled from its extension
pieces (each 25 % taller or wider than the one before), or, for signs without
pieces, are the largest variant scaled along its growing axis by the same
steps. Text faces keep the Windows-1252 layout with a Unicode cmap; symbol
faces get a Microsoft symbol cmap (byte code c at U+F000 + c)."""

import math
import multiprocessing
import os
import shutil

import codetable
import sfntpatch


def _quiet(fn, *args, **kw):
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


fontforge = _quiet(__import__, "fontforge")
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

SLANT = psMat.skew(math.radians(12))
VARIANT_COUNT = 10
GROWTH = 1.25  # each made-up variant is this much larger than the one before


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- sources

_open = {}


def source_font(path):
    if path not in _open:
        f = _quiet(fontforge.open, path)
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


# ---------------------------------------------------------------- variants

def assemble(font, parts, target, vertical):
    """Stacks MATH assembly parts (bottom-to-top or left-to-right) to about
    target font units along the growing axis."""
    min_overlap = font.math.MinConnectorOverlap
    shapes = [(Shape.of(font, p[0]), p) for p in parts]
    for repeat in range(1, 64):
        seq = []
        for s, p in shapes:
            seq += [(s, p)] * (repeat if p[1] else 1)
        full = sum(p[4] for _, p in seq)
        joints = len(seq) - 1
        max_overlaps = [min(seq[i][1][3], seq[i + 1][1][2]) for i in range(joints)]
        if full - sum(max_overlaps) > target:
            break  # even the tightest stacking is too long: use fewer repeats
        if full >= target or repeat == 63:
            overlap = (full - target) / joints if joints else 0
            out = fontforge.layer()
            pos = 0.0
            width = 0
            for i, (s, p) in enumerate(seq):
                xmin, ymin, xmax, ymax = s.bounds()
                moved = s.layer.dup()
                if vertical:
                    moved.transform(psMat.translate(0, pos - ymin))
                    width = max(width, s.width)
                else:
                    moved.transform(psMat.translate(pos - xmin, 0))
                out += moved
                if i < joints:
                    ov = max(min_overlap, min(overlap, max_overlaps[i]))
                    pos += p[4] - ov
            end = pos + seq[-1][1][4]
            if vertical:
                axis = font.math.AxisHeight
                out.transform(psMat.translate(0, axis - end / 2.0))
                return Shape(out, width)
            return Shape(out, int(round(end)))
    raise BuildError("cannot assemble %s to %d units" % (parts[0][0], target))


def scaled(shape, factor, vertical, axis):
    xmin, ymin, xmax, ymax = shape.bounds()
    layer = shape.layer.dup()
    if vertical:
        layer.transform(psMat.compose(psMat.translate(0, -axis),
                                      psMat.compose(psMat.scale(1, factor), psMat.translate(0, axis))))
        return Shape(layer, shape.width)
    layer.transform(psMat.compose(psMat.translate(-xmin, 0),
                                  psMat.compose(psMat.scale(factor, 1), psMat.translate(xmin, 0))))
    return Shape(layer, int(round(shape.width + (xmax - xmin) * (factor - 1))))


def extent(shape, vertical):
    xmin, ymin, xmax, ymax = shape.bounds()
    return (ymax - ymin) if vertical else (xmax - xmin)


def variant_run(files, uni, vertical):
    """Ten shapes of one sign, smallest first."""
    font, name = find(files, uni)
    if font is None:
        raise BuildError("no glyph for U+%04X" % uni)
    g = font[name]
    names = (g.verticalVariants if vertical else g.horizontalVariants) or name
    shapes = [Shape.of(font, n) for n in names.split()[:VARIANT_COUNT]]
    parts = g.verticalComponents if vertical else g.horizontalComponents
    axis = font.math.AxisHeight
    while len(shapes) < VARIANT_COUNT:
        target = extent(shapes[-1], vertical) * GROWTH
        if parts:
            shapes.append(assemble(font, parts, target, vertical))
        else:
            shapes.append(scaled(shapes[-1], GROWTH, vertical, axis))
    if not vertical:
        for s in shapes:  # horizontal signs start their ink at the origin
            xmin, _, xmax, _ = s.bounds()
            s.layer.transform(psMat.translate(-xmin, 0))
            s.width = int(round(xmax - xmin))
    return shapes


# ---------------------------------------------------------------- layouts

def _math_alpha(base, lower, digits, holes):
    def letter(c):
        if c in holes:
            return holes[c]
        if "A" <= c <= "Z":
            return base + ord(c) - 65
        if "a" <= c <= "z" and lower:
            return lower + ord(c) - 97
        if "0" <= c <= "9" and digits:
            return digits + ord(c) - 48
        return None
    return letter


ALPHABETS = {
    ("bb", False): _math_alpha(0x1D538, 0x1D552, 0x1D7D8, {"C": 0x2102, "H": 0x210D, "N": 0x2115, "P": 0x2119,
                                                           "Q": 0x211A, "R": 0x211D, "Z": 0x2124}),
    ("cal", False): _math_alpha(0x1D49C, 0x1D4B6, 0, {"B": 0x212C, "E": 0x2130, "F": 0x2131, "H": 0x210B,
                                                      "I": 0x2110, "L": 0x2112, "M": 0x2133, "R": 0x211B,
                                                      "e": 0x212F, "g": 0x210A, "o": 0x2134}),
    ("cal", True): _math_alpha(0x1D4D0, 0x1D4EA, 0, {}),
    ("frak", False): _math_alpha(0x1D504, 0x1D51E, 0, {"C": 0x212D, "H": 0x210C, "I": 0x2111, "R": 0x211C,
                                                       "Z": 0x2128}),
    ("frak", True): _math_alpha(0x1D56C, 0x1D586, 0, {}),
}
ALPHABETS[("bb", True)] = ALPHABETS[("bb", False)]

GREEK_ITALIC_EXTRA = {0x3F5: 0x1D716, 0x3D1: 0x1D717, 0x3F0: 0x1D718, 0x3D5: 0x1D719,
                      0x3F1: 0x1D71A, 0x3D6: 0x1D71B, 0x2202: 0x1D715}


def math_greek(uni, face):
    """The mathematical italic, bold or bold-italic letter for a Greek letter."""
    if 0x391 <= uni <= 0x3A9:
        it = 0x1D6E2 + uni - 0x391
    elif 0x3B1 <= uni <= 0x3C9:
        it = 0x1D6FC + uni - 0x3B1
    elif uni in GREEK_ITALIC_EXTRA:
        it = GREEK_ITALIC_EXTRA[uni]
    else:
        return None
    if face.italic:
        return it + 0x3A if face.bold else it
    return it - 0x3A if face.bold else None


def cp1252_chars():
    for c in range(32, 256):
        try:
            yield c, ord(bytes([c]).decode("cp1252"))
        except UnicodeDecodeError:
            pass


def face_plan(face, symbols, extras):
    """[(code, source, variant index, label)] for every glyph of the face."""
    plan = {}
    if face.layout in ("text", "bb", "cal", "frak"):
        letter = ALPHABETS.get((face.layout, face.bold))
        for code, uni in cp1252_chars():
            alt = letter(chr(uni)) if letter and uni < 128 else None
            plan[code] = ("U+%04X" % (alt or uni), 0, "cp1252 %d" % code)
        if face.layout == "text":
            for code, source, k, label in codetable.layout_codes(symbols, extras, "text"):
                plan[code] = (source, k, label)
            plan[45] = ("U+2212", 0, "minus on the math axis")
    else:
        for code, source, k, label in codetable.layout_codes(symbols, extras, face.layout):
            plan[code] = (source, k, label)
        fill = range(32, 127) if face.layout == "greek" else (32,)
        for code in fill:
            plan.setdefault(code, ("U+%04X" % code, 0, "ascii %d" % code))
    return sorted((code,) + v for code, v in plan.items())


# ---------------------------------------------------------------- faces

def resolve(face, files, source, k, runs):
    font_id, kind, ref = codetable.parse_source(source)
    if font_id:
        files = [SOURCES[font_id][0]]
    if kind in ("v", "h"):
        key = (tuple(files), kind, ref)
        if key not in runs:
            runs[key] = variant_run(files, ref, kind == "v")
        return runs[key][k]
    if kind == "g":
        font, name = find(files, ref, by_name=True)
    else:
        uni = ref
        if face.layout == "greek" and font_id is None:
            uni = math_greek(ref, face) or ref
        font, name = find(files, uni)
        if font is None and uni != ref:
            font, name = find(files, ref)
        if font is not None and face.layout == "greek" and face.italic and uni == ref and 0x370 <= ref <= 0x3FF:
            shape = Shape.of(font, name)  # no mathematical italic letter: slant the upright one
            shape.layer.transform(SLANT)
            return shape
    return Shape.of(font, name) if font is not None else None


def build_glyphs(face, symbols, extras):
    files = chain(face)
    runs = {}
    glyphs, missing = [], []
    for code, source, k, label in face_plan(face, symbols, extras):
        shape = resolve(face, files, source, k, runs)
        if shape is None:
            if code != 32 and not label.startswith(("cp1252", "ascii")):
                missing.append("%d %s (%s)" % (code, label, source))
            continue
        glyphs.append((code, shape))
    if missing:
        raise BuildError("%s %s: no source glyph for: %s" % (face.family, face.style, "; ".join(missing)))
    return glyphs, source_font(files[0])[0]


def style_name(style):
    return "Bold Italic" if style == "BoldItalic" else style


def write_face(face, glyphs, metrics_from, out_dir):
    f = fontforge.font()
    f.encoding = "UnicodeBmp"
    f.em = 1000
    slant = face.italic and face.layout not in ("text", "greek", "bb", "cal", "frak")
    for code, shape in glyphs:
        uni = 0xF000 + code if face.symbol_cmap else ord(bytes([code]).decode("cp1252"))
        g = f.createChar(uni, "uni%04X" % uni)
        layer = shape.layer.dup()
        if slant:
            layer.transform(SLANT)
        g.foreground = layer
        g.width = max(0, int(round(shape.width)))
    if not face.symbol_cmap and 45 in dict(glyphs):
        f.createChar(0x2212, "uni2212").addReference("uni002D")
        f["uni2212"].width = f["uni002D"].width
    src = metrics_from
    f.ascent, f.descent = src.ascent, src.descent
    for attr in ("os2_winascent", "os2_windescent", "os2_typoascent", "os2_typodescent", "os2_typolinegap",
                 "hhea_ascent", "hhea_descent", "hhea_linegap"):
        setattr(f, attr, getattr(src, attr))
    for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add", "os2_typodescent_add",
                 "hhea_ascent_add", "hhea_descent_add"):
        setattr(f, attr, getattr(src, attr))
    f.familyname = face.family
    f.fontname = face.ps_name
    f.fullname = face.family if face.style == "Regular" else face.family + " " + style_name(face.style)
    f.weight = "Bold" if face.bold else "Regular"
    f.os2_weight = 700 if face.bold else 400
    f.italicangle = -12.0 if face.italic else 0.0
    f.macstyle = (1 if face.bold else 0) | (2 if face.italic else 0)
    f.os2_stylemap = (0x20 if face.bold else 0) | (0x01 if face.italic else 0) or 0x40
    f.os2_fstype = 0  # installable: the PDF writer embeds these files
    f.os2_vendor = "VQ  "
    f.version = "1.000"
    f.copyright = ("Outlines from TeX Gyre, Latin Modern (GUST Font License) and STIX (SIL Open Font "
                   "License); modified and renamed for Velmorant. See the licence files beside this font.")
    lang = "English (US)"
    f.appendSFNTName(lang, "Family", face.family)
    f.appendSFNTName(lang, "SubFamily", style_name(face.style))
    f.appendSFNTName(lang, "UniqueID", "Velmorant: " + face.ps_name)
    if face.bold and face.family in ("VQVariable", "VQVariable2", "VQa Variable", "VQa Variable2"):
        # Older documents name the bold cut as a family of its own.
        f.appendSFNTName(lang, "Preferred Family", face.family)
        f.appendSFNTName(lang, "Preferred Styles", "Bold")
        f.appendSFNTName(lang, "Family", face.family + " Bold")
        f.appendSFNTName(lang, "SubFamily", "Regular")
    path = os.path.join(out_dir, face.file_name)
    part = path[:-4] + ".part.ttf"  # fontforge picks the format by the extension
    _quiet(f.generate, part, flags=("omit-instructions", "no-FFTM-table", "no-hints"))
    f.close()
    if face.symbol_cmap:
        sfntpatch.use_symbol_cmap(part)
    os.replace(part, path)


def _build_group(args):
    faces, symbols, extras, out_dir = args
    glyphs, metrics_from = build_glyphs(faces[0], symbols, extras)
    for face in faces:
        write_face(face, glyphs, metrics_from, out_dir)
    return len(faces)


def build_all(symbols, extras, faces, out_dir, jobs):
    os.environ.setdefault("SOURCE_DATE_EPOCH", "1767225600")  # reproducible head dates
    os.makedirs(out_dir, exist_ok=True)
    groups = {}
    for face in faces:  # faces that differ only by name share one glyph set
        key = (face.layout, face.style, tuple(face.sources))
        groups.setdefault(key, []).append(face)
    work = [(g, symbols, extras, out_dir) for g in groups.values()]
    if jobs > 1:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            list(pool.imap_unordered(_build_group, work))
    else:
        for w in work:
            _build_group(w)
    lic = os.path.join(out_dir, "licences")
    os.makedirs(lic, exist_ok=True)
    for name, src in LICENCES.items():
        shutil.copyfile(src, os.path.join(lic, name))
