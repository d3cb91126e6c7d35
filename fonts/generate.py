#!/usr/bin/python3
"""Builds the project's font set and the engine's code tables from the code
table in this folder.

  generate.py --inc OUT_DIR       write symbol_codes.inc and the other .inc files
  generate.py --fonts OUT_DIR     write every face as a TrueType (glyf) .ttf
  generate.py --check             only read and check the table

Run with Debian's /usr/bin/python3: the fonts need python3-fontforge."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codetable  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--inc", metavar="OUT_DIR")
    ap.add_argument("--fonts", metavar="OUT_DIR")
    ap.add_argument("--stamp", metavar="FILE", help="touched when the fonts are written")
    ap.add_argument("--svg-source", metavar="FILE", help="C++ source embedding the SVG fonts (with --fonts)")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--only", help="comma list of families (for development)")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--list-files", action="store_true", help="print the face file names")
    args = ap.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    try:
        symbols, extras, faces = codetable.load(here)
    except (codetable.TableError, ValueError) as e:
        sys.exit("code table: %s" % e)
    if args.list_files:
        print("\n".join(f.file_name for f in faces))
    if args.inc:
        codetable.write_incs(symbols, extras, faces, args.inc)
    if args.fonts:
        import fontbuild
        if args.only:
            wanted = set(args.only.split(","))
            faces = [f for f in faces if f.family in wanted]
        fontbuild.build_all(symbols, extras, faces, args.fonts, args.jobs)
        if args.svg_source:
            import exportfonts
            exportfonts.write_svg_source(faces, args.fonts, args.svg_source)
        if args.stamp:
            with open(args.stamp, "w") as f:
                f.write("%d faces\n" % len(faces))


if __name__ == "__main__":
    main()
