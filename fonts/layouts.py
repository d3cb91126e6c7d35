"""What each code layout holds: the (code, source) plan of a face."""

import codetable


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
