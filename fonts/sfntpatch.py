"""Rewrites the cmap of a TrueType file as a Microsoft symbol font's: a
(3, 0) format 4 subtable over U+F000-U+F0FF and a (1, 0) byte table, so that
byte code c is found at U+F000 + c. All big-endian, as the sfnt format is."""

import struct


def _tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag] = data[off:off + length]
    return data[:4], tables


def _format4_lookup(sub):
    """{code point: glyph id} of a format 4 subtable."""
    segs = struct.unpack(">H", sub[6:8])[0] // 2
    ends = struct.unpack(">%dH" % segs, sub[14:14 + 2 * segs])
    base = 16 + 2 * segs
    starts = struct.unpack(">%dH" % segs, sub[base:base + 2 * segs])
    deltas = struct.unpack(">%dh" % segs, sub[base + 2 * segs:base + 4 * segs])
    ro_at = base + 4 * segs
    offsets = struct.unpack(">%dH" % segs, sub[ro_at:ro_at + 2 * segs])
    out = {}
    for i in range(segs):
        for c in range(starts[i], ends[i] + 1):
            if c == 0xFFFF:
                continue
            if offsets[i] == 0:
                gid = (c + deltas[i]) & 0xFFFF
            else:
                at = ro_at + 2 * i + offsets[i] + 2 * (c - starts[i])
                gid = struct.unpack(">H", sub[at:at + 2])[0]
                gid = (gid + deltas[i]) & 0xFFFF if gid else 0
            if gid:
                out[c] = gid
    return out


def _unicode_map(cmap):
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        pid, eid, off = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (pid, eid) == (3, 1) and struct.unpack(">H", cmap[off:off + 2])[0] == 4:
            return _format4_lookup(cmap[off:])
    raise ValueError("no Unicode format 4 cmap to rewrite")


def _symbol_cmap(glyph_of_code):
    ids = [glyph_of_code.get(c, 0) for c in range(256)]
    # format 4: one segment F000-F0FF read through glyphIdArray, then the end segment
    segs = 2
    head = struct.pack(">HHHHHHH", 4, 0, 0, 2 * segs, 4, 1, 0)
    body = struct.pack(">HH", 0xF0FF, 0xFFFF) + struct.pack(">H", 0)
    body += struct.pack(">HH", 0xF000, 0xFFFF) + struct.pack(">hh", 0, 1)
    body += struct.pack(">HH", 4, 0) + struct.pack(">256H", *ids)
    f4 = head + body
    f4 = f4[:2] + struct.pack(">H", len(f4)) + f4[4:]
    # The byte table holds glyph ids up to 255 only; larger ones stay unmapped there.
    f0 = struct.pack(">HHH", 0, 262, 0) + bytes(i if i <= 255 else 0 for i in ids)
    header = struct.pack(">HH", 0, 2)
    off0 = 4 + 2 * 8
    header += struct.pack(">HHI", 1, 0, off0) + struct.pack(">HHI", 3, 0, off0 + len(f0))
    return header + f0 + f4


def _checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def use_symbol_cmap(path):
    with open(path, "rb") as f:
        data = f.read()
    version, tables = _tables(data)
    codes = _unicode_map(tables[b"cmap"])
    tables[b"cmap"] = _symbol_cmap({c - 0xF000: g for c, g in codes.items() if 0xF000 <= c <= 0xF0FF})
    head = bytearray(tables[b"head"])
    head[8:12] = b"\0\0\0\0"
    tables[b"head"] = bytes(head)
    tags = sorted(tables)
    n = len(tags)
    entry_sel = max(i for i in range(16) if (1 << i) <= n)
    search = (1 << entry_sel) * 16
    out = version + struct.pack(">HHHH", n, search, entry_sel, n * 16 - search)
    offset = 12 + 16 * n
    directory, blobs = b"", b""
    for tag in tags:
        t = tables[tag]
        directory += struct.pack(">4sIII", tag, _checksum(t), offset + len(blobs), len(t))
        blobs += t + b"\0" * (-len(t) % 4)
    font = bytearray(out + directory + blobs)
    adjust = (0xB1B0AFBA - _checksum(bytes(font))) & 0xFFFFFFFF
    head_at = 12 + 16 * tags.index(b"head")
    head_off = struct.unpack(">I", font[head_at + 8:head_at + 12])[0]
    font[head_off + 8:head_off + 12] = struct.pack(">I", adjust)
    with open(path, "wb") as f:
        f.write(bytes(font))
