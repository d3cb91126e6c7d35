// The peer benchmark: our jobs (vq_peer_jobs) and the tools users would pick
// instead (KaTeX, Temml, MathJax 3), timed side by side on the real-world
// corpus, in interleaved rounds. Prints per job our median, the peer's median
// and the ratio peer / ours (above 1: we are faster). Run by hand, never in CI:
//
//   cd bench/peers && npm install
//   node run-peers.mjs [--ours BUILD/bench/vq_peer_jobs] [--base OTHER/bench/vq_peer_jobs]
//                      [--rounds 5] [--repeats 5]
//
// With --base, a second build of ours (say, main's) runs in every round too,
// before and after ours by turns, and its median stands beside ours: old and
// new side by side on the same machine load.
//
// A time is the median over rounds of one equation's mean over `repeats` runs;
// a job's figure is the median of those over the equations both sides did.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadavg } from 'node:os';

import { producers, readEquations } from '../../tools/realworld/make-markup.mjs';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));

function option(name, fallback) {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const ours = resolve(option('ours', join(here, '../../build-bench/bench/vq_peer_jobs')));
const base = option('base', '') ? resolve(option('base', '')) : '';
const rounds = Number(option('rounds', 5));
const repeats = Number(option('repeats', 5));

function mathjaxSvg() {
  const { mathjax } = require('mathjax-full/js/mathjax.js');
  const { TeX } = require('mathjax-full/js/input/tex.js');
  const { SVG } = require('mathjax-full/js/output/svg.js');
  const { AllPackages } = require('mathjax-full/js/input/tex/AllPackages.js');
  const { liteAdaptor } = require('mathjax-full/js/adaptors/liteAdaptor.js');
  const { RegisterHTMLHandler } = require('mathjax-full/js/handlers/html.js');
  const adaptor = liteAdaptor();
  RegisterHTMLHandler(adaptor);
  const doc = mathjax.document('', {
    InputJax: new TeX({ packages: AllPackages.filter((p) => p !== 'bussproofs') }),
    OutputJax: new SVG(),
  });
  return (eq) => adaptor.outerHTML(doc.convert(eq.latex, { display: eq.display }));
}

const markup = producers(require);
const peers = {
  katex_latex_to_mathml: markup.katex,
  temml_latex_to_mathml: markup.temml,
  mathjax_latex_to_mathml: markup.mathjax,
  mathjax_latex_to_svg: mathjaxSvg(),
};

// Our job -> the peers it is compared with.
const pairs = [
  ['engine_read_layout_draw', ['mathjax_latex_to_svg']],
  ['latex_to_svg_no_fonts', ['mathjax_latex_to_svg']],
  ['latex_to_svg', ['mathjax_latex_to_svg']],
  ['latex_to_native', ['katex_latex_to_mathml']],
  ['latex_to_mathml', ['katex_latex_to_mathml', 'temml_latex_to_mathml', 'mathjax_latex_to_mathml']],
  ['latex_to_mathml_export', ['katex_latex_to_mathml']],
  ['latex_to_mathml_export_no_annotation', ['katex_latex_to_mathml']],
  ['export_annotation_deflate', []],
  ['native_to_mathml', ['katex_latex_to_mathml']],
  ['mathml_to_native', []],
];

const equations = readEquations();
// times[job][id] = [one value per round]
const times = {};
function record(job, id, us) {
  ((times[job] ??= {})[id] ??= []).push(us);
}

function runOurs(binary = ours, prefix = '') {
  const input = equations.map((eq) => `${eq.id}\t${eq.latex}`).join('\n') + '\n';
  const run = spawnSync(binary, [String(repeats)], { input, maxBuffer: 64 << 20, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${binary} failed: ${run.stderr || run.error}`);
  for (const line of run.stdout.split('\n')) {
    const [job, id, value] = line.split('\t');
    if (value && value !== 'failed') record(prefix + job, id, Number(value));
  }
}

function runPeers() {
  for (const [job, make] of Object.entries(peers)) {
    for (const eq of equations) make(eq);  // warm-up pass (and the JIT)
    for (const eq of equations) {
      const start = process.hrtime.bigint();
      for (let r = 0; r < repeats; ++r) make(eq);
      record(job, eq.id, Number(process.hrtime.bigint() - start) / 1000 / repeats);
    }
  }
}

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const m = v.length >> 1;
  return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
};
const perEquation = (job) =>
  Object.fromEntries(Object.entries(times[job] ?? {}).map(([id, v]) => [id, median(v)]));

const load = () => loadavg().map((x) => x.toFixed(2)).join(' ');
console.log(`# ${equations.length} equations, ${rounds} rounds, ${repeats} runs each; ours: ${ours}`);
if (base) console.log(`# base: ${base}`);
console.log(`# load average at start: ${load()}`);
for (let round = 0; round < rounds; ++round) {
  // The base goes first in even rounds and second in odd ones, so that
  // neither side always meets the machine as the other left it.
  if (base && round % 2 === 0) runOurs(base, 'base:');
  runOurs();
  if (base && round % 2 === 1) runOurs(base, 'base:');
  runPeers();
}
console.log(`# load average at end: ${load()}`);

const fmt = (us) => (us >= 100 ? us.toFixed(0) : us.toFixed(1)).padStart(8);
// The base's median over the same equations, and its ratio to the peer.
const baseColumns = (job, ids, peerUs) => {
  if (!base) return '';
  const old = perEquation(`base:${job}`);
  const known = ids.filter((id) => id in old);
  if (!known.length) return ' — | — |';
  const b = median(known.map((id) => old[id]));
  return ` ${fmt(b)} | ${peerUs === undefined ? '—' : (peerUs / b).toFixed(2)} |`;
};
const baseHead = base ? ' base µs | base ratio |' : '';
console.log(`| our job | equations | ours µs | peer | peer µs | ratio (peer / ours) |${baseHead}`);
console.log(`|---|---|---|---|---|---|${base ? '---|---|' : ''}`);
for (const [job, peerJobs] of pairs) {
  const mine = perEquation(job);
  if (!peerJobs.length) {
    const ids = Object.keys(mine);
    console.log(`| ${job} | ${ids.length} | ${fmt(median(ids.map((id) => mine[id])))} | — | — | — |` +
      baseColumns(job, ids));
    continue;
  }
  for (const peer of peerJobs) {
    const theirs = perEquation(peer);
    const ids = Object.keys(mine).filter((id) => id in theirs);
    const a = median(ids.map((id) => mine[id]));
    const b = median(ids.map((id) => theirs[id]));
    console.log(`| ${job} | ${ids.length} | ${fmt(a)} | ${peer} | ${fmt(b)} | ${(b / a).toFixed(2)} |` +
      baseColumns(job, ids, b));
  }
}
// The export less its annotation's deflate, equation by equation: what the
// export costs beside the deflate its format asks for.
{
  const katex = perEquation('katex_latex_to_mathml');
  // Per equation: the export's time less its deflate's, for ours or the base.
  const lessDeflate = (prefix) => {
    const exp = perEquation(`${prefix}latex_to_mathml_export`);
    const zip = perEquation(`${prefix}export_annotation_deflate`);
    return Object.fromEntries(Object.keys(exp).filter((id) => id in zip).map((id) => [id, exp[id] - zip[id]]));
  };
  const mine = lessDeflate('');
  const ids = Object.keys(mine).filter((id) => id in katex);
  if (ids.length) {
    const a = median(ids.map((id) => mine[id]));
    const b = median(ids.map((id) => katex[id]));
    let row = `| latex_to_mathml_export less export_annotation_deflate | ${ids.length} | ${fmt(a)} | ` +
      `katex_latex_to_mathml | ${fmt(b)} | ${(b / a).toFixed(2)} |`;
    if (base) {
      const old = lessDeflate('base:');
      const known = ids.filter((id) => id in old);
      const o = known.length ? median(known.map((id) => old[id])) : undefined;
      row += o === undefined ? ' — | — |' : ` ${fmt(o)} | ${(b / o).toFixed(2)} |`;
    }
    console.log(row);
  }
}
// MathML in against LaTeX in, on the equations both did.
const mml = perEquation('mathml_to_native');
const ltx = perEquation('latex_to_native');
const both = Object.keys(mml).filter((id) => id in ltx);
if (both.length) {
  console.log(`# mathml_to_native / latex_to_native: ${(median(both.map((id) => mml[id])) /
    median(both.map((id) => ltx[id]))).toFixed(2)} on ${both.length} equations`);
}
