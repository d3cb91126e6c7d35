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
import exportfonts
import sfntpatch
from ffsource import LICENCES, SOURCES, BuildError, Shape, chain, find, fontforge, psMat, quiet, source_font
from layouts import face_plan, math_greek
from variants import variant_run

SLANT = psMat.skew(math.radians(12))
STRETCHY_LAYOUTS = ("variable2", "varA", "varB", "varC", "varD")
BOLD_STEM_ADD = 40  # font units (1000 per em) added to stems of emboldened cuts
METRICS_SOURCE = "schola"  # the default text face's source: cell metrics of the non-text faces


def resolve(face, files, source, k, runs):
    shape = _resolve(face, files, source, k, runs)
    factor = codetable.source_scale(source)[1]
    if shape is None or factor == 1.0:
        return shape
    xmin, ymin, xmax, ymax = shape.bounds()
    cx, cy = (xmin + xmax) / 2.0, (ymin + ymax) / 2.0
    layer = shape.layer.dup()
    # Grow about the ink centre's height, keep the left side bearing, widen the advance.
    shift = cx + (cx - xmin) * (factor - 1)
    layer.transform(psMat.compose(psMat.translate(-cx, -cy),
                                  psMat.compose(psMat.scale(factor), psMat.translate(shift, cy))))
    return Shape(layer, int(round(shape.width + (xmax - xmin) * (factor - 1))))


def _resolve(face, files, source, k, runs):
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
    # Every face takes its vertical metrics from the text face it sits beside, so
    # a Greek letter or a symbol in a row gets the same cell as the letters
    # around it; math fonts' own values cover their tallest variants (2.5 em).
    metrics_file = files[0] if face.layout == "text" else SOURCES[METRICS_SOURCE][0]
    return glyphs, source_font(metrics_file)[0]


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
    if face.layout in STRETCHY_LAYOUTS:
        # Assembled variants overlap their pieces: merge them, then embolden
        # the bold cut (the sources have these signs in one weight only).
        f.selection.all()
        f.removeOverlap()
        if face.bold:
            f.changeWeight(BOLD_STEM_ADD, "auto", 0, 0, "auto")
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
    quiet(f.generate, part, flags=("omit-instructions", "no-FFTM-table", "no-hints"))
    exportfonts.write_export_forms(f, face, out_dir)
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
