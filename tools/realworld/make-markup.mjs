// Writes the MathML that KaTeX, Temml and MathJax 3 make of every equation of the
// real-world corpus, one file per producer and equation:
//   tests/data/realworld/<producer>/<id>.mml
// Run by hand after `npm install` in this folder; the files are committed, so
// tests never need the producers or the network.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const corpus = join(here, '../../tests/data/realworld');

export function readEquations(file = join(corpus, 'equations.tsv')) {
  return readFileSync(file, 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [id, mode, category, latex] = line.split('\t');
      return { id, display: mode === 'display', category, latex };
    });
}

// KaTeX wraps its MathML in HTML spans: the file holds the <math> element alone.
function katexMathml(katex, eq) {
  const html = katex.renderToString(eq.latex, { output: 'mathml', displayMode: eq.display, throwOnError: false });
  const start = html.indexOf('<math');
  const end = html.lastIndexOf('</math>');
  return start < 0 || end < 0 ? html : html.slice(start, end + '</math>'.length);
}

function temmlMathml(temml, eq) {
  return temml.renderToString(eq.latex, { displayMode: eq.display, annotate: true, throwOnError: false });
}

function mathjaxConverter(req) {
  const { mathjax } = req('mathjax-full/js/mathjax.js');
  const { TeX } = req('mathjax-full/js/input/tex.js');
  const { AllPackages } = req('mathjax-full/js/input/tex/AllPackages.js');
  const { liteAdaptor } = req('mathjax-full/js/adaptors/liteAdaptor.js');
  const { RegisterHTMLHandler } = req('mathjax-full/js/handlers/html.js');
  const { SerializedMmlVisitor } = req('mathjax-full/js/core/MmlTree/SerializedMmlVisitor.js');
  const { STATE } = req('mathjax-full/js/core/MathItem.js');
  RegisterHTMLHandler(liteAdaptor());
  const doc = mathjax.document('', { InputJax: new TeX({ packages: AllPackages.filter((p) => p !== 'bussproofs') }) });
  const visitor = new SerializedMmlVisitor();
  return (eq) => visitor.visitTree(doc.convert(eq.latex, { display: eq.display, end: STATE.CONVERT }), doc);
}

// `req` finds the producers' packages (another folder's node_modules may hold them).
export function producers(req = require) {
  const katex = req('katex');
  const temml = req('temml');
  return {
    katex: (eq) => katexMathml(katex, eq),
    temml: (eq) => temmlMathml(temml, eq),
    mathjax: mathjaxConverter(req),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const equations = readEquations();
  const versions = [];
  for (const [name, make] of Object.entries(producers())) {
    const pkg = name === 'mathjax' ? 'mathjax-full' : name;
    versions.push(`${name}\t${require(`${pkg}/package.json`).version}`);
    mkdirSync(join(corpus, name), { recursive: true });
    for (const eq of equations) {
      writeFileSync(join(corpus, name, `${eq.id}.mml`), make(eq) + '\n');
    }
  }
  writeFileSync(join(corpus, 'producers.tsv'), '# producer\tversion\n' + versions.join('\n') + '\n');
  console.log(`${equations.length} equations written by ${versions.length} producers`);
}
