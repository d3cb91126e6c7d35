// Do two builds write the same bytes? Runs `vq_peer_jobs --write` of each on
// the real-world corpus (native text, SVG with and without fonts, MathML of
// the converter and of the export, that MathML read back, and the MathML of
// KaTeX, Temml and MathJax read as native text) and compares the files one by
// one. Run by hand when making the program faster:
//
//   node compare-builds.mjs OLD/bench/vq_peer_jobs NEW/bench/vq_peer_jobs
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readEquations } from '../../tools/realworld/make-markup.mjs';

const [oldBin, newBin] = process.argv.slice(2).map((p) => resolve(p));
if (!oldBin || !newBin) {
  console.error('usage: node compare-builds.mjs OLD_VQ_PEER_JOBS NEW_VQ_PEER_JOBS');
  process.exit(2);
}
const input = readEquations().map((eq) => `${eq.id}\t${eq.latex}`).join('\n') + '\n';
const corpus = join(dirname(fileURLToPath(import.meta.url)), '../../tests/data/realworld');
const producerFiles = ['katex', 'temml', 'mathjax'].flatMap((producer) =>
  readdirSync(join(corpus, producer)).filter((name) => name.endsWith('.mml')).map((name) => join(corpus, producer, name)));
const out = mkdtempSync(join(tmpdir(), 'vq-compare-'));
for (const [bin, folder] of [[oldBin, 'old'], [newBin, 'new']]) {
  const run = spawnSync(bin, ['--write', join(out, folder), ...producerFiles], { input, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${bin} failed: ${run.stderr || run.error}`);
}
const names = (folder) => readdirSync(join(out, folder)).sort();
const before = names('old');
const after = names('new');
const differing = before.filter(
  (name) => !after.includes(name) || !readFileSync(join(out, 'old', name)).equals(readFileSync(join(out, 'new', name))));
const added = after.filter((name) => !before.includes(name));
console.log(`${before.length} files before, ${after.length} after (in ${out})`);
console.log(`${before.length - differing.length} identical, ${differing.length} differ or are missing, ${added.length} new`);
for (const name of [...differing, ...added]) console.log(`  ${name}`);
process.exit(differing.length || added.length ? 1 : 0);
