"""Ten size variants of a stretchy sign, smallest first.

Variants come from the source math font's MATH table. Where a sign has fewer
than ten, the missing larger ones are assembled from its extension pieces,
each 25 % taller (or wider) than the one before and centred on the math axis;
signs without pieces scale their largest variant along the growing axis by
the same steps. Horizontal variants start their ink at the origin."""

from ffsource import BuildError, Shape, find, fontforge, psMat

VARIANT_COUNT = 10
GROWTH = 1.25  # each made-up variant is this much larger than the one before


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
