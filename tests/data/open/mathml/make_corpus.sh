#!/bin/sh
# Remakes the MathML files of each producer from equations.tex (one equation a line).
# KaTeX, Temml and MathJax come from npm (installed in a folder of their own: NODE_PATH),
# pandoc and LibreOffice from Debian. LibreOffice rewrites pandoc's MathML as its own.
set -e
here=$(dirname "$0")
for p in katex temml mathjax; do node "$here/render.js" $p $p; done
mkdir -p "$here/pandoc" "$here/libreoffice"
i=0
while IFS= read -r line; do
  [ -z "$line" ] && continue
  i=$((i + 1))
  printf '$$%s$$\n' "$line" | pandoc -f latex -t html5 --mathml -s --metadata title=eq$i -o "$here/pandoc/eq$i.html"
  printf '$$%s$$\n' "$line" | pandoc -f latex -t html5 --mathml |
    python3 -c 'import sys,re; print(re.search(r"<math.*</math>", sys.stdin.read(), re.S).group(0))' \
      >"$here/libreoffice/eq$i.source.mml"
done <"$here/equations.tex"
cd "$here/libreoffice"
soffice --headless --convert-to 'mml:MathML XML (Math)' --outdir out ./*.source.mml
for f in out/*.mml; do mv "$f" "$(basename "$f" .source.mml).mml"; done
rm -rf out ./*.source.mml
