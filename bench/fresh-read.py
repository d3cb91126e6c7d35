#!/usr/bin/env python3
"""The first read of a large markup input in a process of its own: wall time,
processor time (user and system), peak memory (max RSS) and minor page faults
of one process per read, as /usr/bin/time reports them, over several runs
(minimum, median, maximum). A refusal at the equation's limits is a read too.

    bench/fresh-read.py BUILD [--vs BUILD_B] [--size BYTES] [--runs N] [--only NAME]

BUILD is a build folder holding the tools `convert` and `wordequations` (a
release build: `cmake --build build-release --target convert wordequations`).
The inputs are made afresh in a temporary folder, each `--size` bytes (1 MB
unless told): MathML rows and a long token read as a MathML file is opened
(`convert --from-mathml`), the same shapes in Office Math as a Word document's
one equation (`wordequations`) and as a bare Office Math element
(`convert --from-office-math`), and LaTeX rows and a long number read as a
LaTeX file is opened (`convert --from-latex`). With `--vs`, a second build
(the one before a change) reads each input in turn with the first, run for
run, and its row follows the first's. A read that runs in a warm process (a second
equation) shares pages the first one made; the first read pays for every page
its trees touch, which on a virtual machine costs more than the work itself,
so the peak memory and the faults are the figures to watch beside the time.

Run by hand, never in CI. Prefix it with `taskset -c 2-7` on a shared machine.
"""
import io
import os
import statistics
import subprocess
import sys
import tempfile
import zipfile

from bench_args import arg


def repeated(head, piece, tail, size):
    count = max(1, (size - len(head) - len(tail)) // len(piece))
    return head + piece * count + tail


def docx(omml):
    namespaces = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
                  'xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"')
    document = ('<?xml version="1.0" encoding="UTF-8"?><w:document ' + namespaces + "><w:body><w:p>" + omml
                + "</w:p></w:body></w:document>")
    rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
            'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>')
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("word/document.xml", document)
        package.writestr("word/_rels/document.xml.rels", rels)
    return buffer.getvalue()


def inputs(size):
    """(name, file name, bytes, tool arguments with {file} and {out})."""
    mathml = ["convert", "--from-mathml", "{file}"]
    office = ["convert", "--from-office-math", "{file}"]
    word = ["wordequations", "{file}", "{out}"]
    latex = ["convert", "--from-latex", "{file}"]
    omml_row = repeated("<m:oMath>", "<m:r><m:t>x</m:t></m:r><m:r><m:t>+</m:t></m:r>", "</m:oMath>", size)
    omml_token = repeated("<m:oMath><m:r><m:t>", "x", "</m:t></m:r></m:oMath>", size)
    return [
        ("MathML row", "row.mml",
         repeated("<math><mrow>", "<mi>x</mi><mo>+</mo><mn>12</mn><mo>-</mo>", "</mrow></math>", size), mathml),
        ("MathML fenced row", "fenced.mml",
         repeated("<math><mrow>", "<mo>(</mo><mi>a</mi><mo>)</mo><mo>[</mo><mn>1</mn><mo>]</mo>",
                  "</mrow></math>", size), mathml),
        ("MathML token", "token.mml", repeated("<math><mi>", "x", "</mi></math>", size), mathml),
        ("Office Math row", "row.omml", omml_row, office),
        ("Office Math token", "token.omml", omml_token, office),
        (".docx row", "row.docx", docx(omml_row), word),
        (".docx token", "token.docx", docx(omml_token), word),
        ("LaTeX row", "row.tex", repeated("$", "\\frac{x_{1}}{k+1}+", "y$", size), latex),
        ("LaTeX letters", "letters.tex", repeated("$", "x", "$", size), latex),
        ("LaTeX number", "number.tex", "$" + "".join(str(1 + i % 9) for i in range(size - 2)) + "$", latex),
    ]


def one_run(build, command, path, out):
    """(wall s, processor s, max RSS in KB, minor faults, refused) of one process,
    or None when it failed; a refusal at the equation's limits counts as a read."""
    argv = [os.path.join(build, command[0])] + [a.format(file=path, out=out) for a in command[1:]]
    timed = ["/usr/bin/time", "-f", "%e %U %S %M %R"] + argv
    done = subprocess.run(timed, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    lines = done.stderr.strip().splitlines()
    refused = any("too large" in line or "nested too deeply" in line for line in lines)
    if done.returncode != 0 and not refused:
        sys.stderr.write(" ".join(argv) + " failed:\n" + done.stderr)
        return None
    wall, user, system, rss, faults = lines[-1].split()
    return float(wall), float(user) + float(system), int(rss), int(faults), refused


def print_row(name, results, size):
    if not results:
        print(f"| {name} | failed | | | | |")
        return

    def spread(k, fmt):
        values = [r[k] for r in results]
        return " / ".join(fmt(v) for v in (min(values), statistics.median(values), max(values)))

    per_byte = statistics.median(r[2] * 1024 for r in results) / size
    label = name + (" (refused)" if results[0][4] else "")
    print(f"| {label} | {spread(0, lambda v: f'{v:.2f}')} | {spread(1, lambda v: f'{v:.2f}')} | "
          f"{spread(2, lambda v: f'{v / 1024:.0f}')} | {spread(3, lambda v: f'{v:.0f}')} | {per_byte:.0f} |",
          flush=True)


def main():
    if len(sys.argv) < 2 or sys.argv[1].startswith("--"):
        sys.stderr.write(__doc__)
        return 2
    build = sys.argv[1]
    other = arg("--vs", "")
    builds = [build] + ([other] if other else [])
    size = int(arg("--size", str(1 << 20)))
    runs = int(arg("--runs", "5"))
    only = arg("--only", "")
    print(f"{size} bytes, {runs} runs (minimum / median / maximum)")
    print("| input | wall s | processor s | max RSS MB | minor faults | RSS bytes per input byte |")
    print("|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory(prefix="vq_fresh_read_") as folder:
        for name, file_name, data, command in inputs(size):
            if only and only.lower() not in name.lower():
                continue
            path = os.path.join(folder, file_name)
            with open(path, "wb") as f:
                f.write(data.encode("utf-8") if isinstance(data, str) else data)
            results = {b: [] for b in builds}
            for i in range(runs):
                for b in builds:
                    r = one_run(b, command, path, os.path.join(folder, f"out{i}"))
                    if r is not None:
                        results[b].append(r)
            for b in builds:
                print_row(name + (f" ({b})" if other else ""), results[b], size)
    return 0


if __name__ == "__main__":
    sys.exit(main())
