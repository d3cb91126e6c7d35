"""Reads the code table (symbols.tsv, extras.tsv, faces.tsv) and writes the
engine's generated .inc files. Plain Python: no font library needed here."""

import os

SYMBOL_COUNT = 717
STYLES = ("Regular", "Bold", "Italic", "BoldItalic")

# Layout of each font slot's face in the default font sets.
SLOT_LAYOUT = {0: "text", 1: "text", 2: "greek", 3: "text", 4: "greek",
               5: "arrow", 6: "binary", 7: "negate", 8: "relation",
               9: "variable2", 10: "etc", 11: "extra", 12: "varA",
               13: "varB", 14: "varC", 15: "varD"}


class TableError(Exception):
    pass


def _rows(path):
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            yield lineno, line.split("\t")


def source_scale(source):
    """'SOURCE*F' -> (SOURCE, F): the glyph enlarged by F about its ink centre;
    a source without '*' has the factor 1."""
    base, star, factor = source.partition("*")
    if not star:
        return source, 1.0
    try:
        value = float(factor)
    except ValueError:
        raise TableError("bad scale in source " + source) from None
    if not 0.1 <= value <= 10:
        raise TableError("scale out of range in source " + source)
    return base, value


def parse_source(source):
    """'[@font:]kind:ref[*F]' or 'U+XXXX[*F]' -> (font id or None, kind, ref);
    kind is 'u' (a character), 'g' (a glyph name), 'v' or 'h' (a run of ten
    size variants). The scale factor is read by source_scale."""
    source = source_scale(source)[0]
    font = None
    if source.startswith("@"):
        font, source = source[1:].split(":", 1)
    if source.startswith("U+"):
        return font, "u", int(source[2:], 16)
    kind, ref = source.split(":", 1)
    if kind not in ("g", "v", "h"):
        raise TableError("bad source " + source)
    return font, kind, int(ref[2:], 16) if kind in ("v", "h") else ref


class Symbol:
    def __init__(self, sid, slot, code, source, name):
        self.id, self.slot, self.code = sid, slot, code
        self.source, self.name = source, name

    @property
    def run(self):
        """'v' or 'h' when the symbol owns ten size variants, else None."""
        kind = parse_source(self.source)[1]
        return kind if kind in ("v", "h") else None


class Extra:
    def __init__(self, layout, code, source, note):
        self.layout, self.code, self.source, self.note = layout, code, source, note


class Face:
    def __init__(self, family, style, layout, sources):
        self.family, self.style, self.layout, self.sources = family, style, layout, sources

    @property
    def ps_name(self):
        base = self.family.replace(" ", "")
        return base if self.style == "Regular" else base + "-" + self.style

    @property
    def file_name(self):
        return self.ps_name + ".ttf"

    @property
    def bold(self):
        return self.style in ("Bold", "BoldItalic")

    @property
    def italic(self):
        return self.style in ("Italic", "BoldItalic")

    @property
    def symbol_cmap(self):
        return self.layout not in ("text", "bb", "cal", "frak")


def load(folder):
    symbols = []
    for lineno, cols in _rows(os.path.join(folder, "symbols.tsv")):
        if len(cols) != 5:
            raise TableError("symbols.tsv:%d: expected 5 columns" % lineno)
        sym = Symbol(int(cols[0]), int(cols[1]), int(cols[2]), cols[3], cols[4])
        if sym.id != len(symbols):
            raise TableError("symbols.tsv:%d: id %d out of order" % (lineno, sym.id))
        if not 0 <= sym.slot <= 15 or not 0 < sym.code <= 255:
            raise TableError("symbols.tsv:%d: slot or code out of range" % lineno)
        symbols.append(sym)
    if len(symbols) != SYMBOL_COUNT:
        raise TableError("symbols.tsv: %d rows, expected %d" % (len(symbols), SYMBOL_COUNT))
    extras = [Extra(c[0], int(c[1]), c[2], c[3] if len(c) > 3 else "")
              for _, c in _rows(os.path.join(folder, "extras.tsv"))]
    faces = []
    for lineno, cols in _rows(os.path.join(folder, "faces.tsv")):
        if len(cols) != 4:
            raise TableError("faces.tsv:%d: expected 4 columns" % lineno)
        for style in cols[1].split(","):
            if style not in STYLES:
                raise TableError("faces.tsv:%d: unknown style %s" % (lineno, style))
            faces.append(Face(cols[0], style, cols[2], cols[3].split(",")))
    check_layouts(symbols, extras)
    return symbols, extras, faces


def layout_codes(symbols, extras, layout):
    """Every (code, source, label) a layout defines from the table, runs expanded."""
    out = []
    for sym in symbols:
        if SLOT_LAYOUT[sym.slot] == layout:
            n = 10 if sym.run else 1
            out += [(sym.code + k, sym.source, k, sym.name) for k in range(n)]
    for ex in extras:
        if ex.layout == layout:
            n = 10 if parse_source(ex.source)[1] in ("v", "h") else 1
            out += [(ex.code + k, ex.source, k, ex.note) for k in range(n)]
    return out


def check_layouts(symbols, extras):
    """No two glyphs may claim one code of a layout (text rows share codes with
    the Windows-1252 characters they stand for, so only symbol faces count)."""
    for layout in set(SLOT_LAYOUT.values()) - {"text"}:
        seen = {}
        for code, source, k, label in layout_codes(symbols, extras, layout):
            if code > 255:
                raise TableError("%s: %s runs past code 255" % (layout, label))
            if code in seen:
                raise TableError("%s: code %d used by %s and %s" % (layout, code, seen[code], label))
            seen[code] = label


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_incs(symbols, extras, faces, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    lines = ["// Generated by fonts/generate.py from fonts/symbols.tsv. Do not edit.",
             "// VQ_SYMBOL_CODE(id, font_slot, code): where symbol id is drawn: the face",
             "// at font_slot of a size group of the document's font names, byte code.",
             "// One row per id 0-716, in id order."]
    lines += ["VQ_SYMBOL_CODE(%d, %d, %d) // %s" % (s.id, s.slot, s.code, s.name) for s in symbols]
    write_if_changed(os.path.join(out_dir, "symbol_codes.inc"), "\n".join(lines) + "\n")

    lines = ["// Generated by fonts/generate.py from fonts/symbols.tsv. Do not edit.",
             "// VQ_SIZE_VARIANTS(id, font_slot, first_code, vertical): the symbol's face",
             "// holds ten size variants at first_code .. first_code + 9, smallest first;",
             "// vertical is 1 for signs that grow in height, 0 for those growing in width."]
    lines += ["// id -1: an alternative design of a sign, reached through the document's",
              "// sum and integral variant tables rather than through a symbol row."]
    lines += ["VQ_SIZE_VARIANTS(%d, %d, %d, %d) // %s" % (s.id, s.slot, s.code, int(s.run == "v"), s.name)
              for s in symbols if s.run]
    slot_of = {layout: slot for slot, layout in sorted(SLOT_LAYOUT.items(), reverse=True)}
    for ex in extras:
        kind = parse_source(ex.source)[1]
        if kind in ("v", "h"):
            lines.append("VQ_SIZE_VARIANTS(-1, %d, %d, %d) // %s" % (slot_of[ex.layout], ex.code, int(kind == "v"),
                                                                    ex.note))
    write_if_changed(os.path.join(out_dir, "size_variants.inc"), "\n".join(lines) + "\n")

    lines = ["// Generated by fonts/generate.py from fonts/faces.tsv. Do not edit.",
             "// VQ_FONT_FACE(family, style, postscript_name, file_name, symbol_cmap, layout):",
             "// every face of the project's font set. style: \"Regular\", \"Bold\",",
             "// \"Italic\" or \"BoldItalic\". symbol_cmap 1: byte code c is looked up at",
             "// U+F000 + c (Microsoft symbol cmap); 0: Windows-1252 text face with a",
             "// Unicode cmap. layout: the code layout the face shares with every face",
             "// of the same font slot (VQ_SLOT_LAYOUT below).",
             "#ifdef VQ_SLOT_LAYOUT",
             "// VQ_SLOT_LAYOUT(font_slot, layout): the layout of each font slot's faces."]
    lines += ["VQ_SLOT_LAYOUT(%d, %s)" % (slot, c_string(layout)) for slot, layout in sorted(SLOT_LAYOUT.items())]
    lines += ["#endif", "#ifdef VQ_FONT_FACE"]
    lines += ["VQ_FONT_FACE(%s, %s, %s, %s, %d, %s)" % (c_string(f.family), c_string(f.style), c_string(f.ps_name),
                                                    c_string(f.file_name), int(f.symbol_cmap), c_string(f.layout))
              for f in faces]
    lines += ["#endif"]
    write_if_changed(os.path.join(out_dir, "font_faces.inc"), "\n".join(lines) + "\n")
