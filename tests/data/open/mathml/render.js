// Writes each line of equations.tex as MathML from one producer: node render.js katex|temml|mathjax NAME
// (run from a folder where the producer is installed from npm).
const fs = require("fs");
const path = require("path");
const [producer, folder] = process.argv.slice(2);
const lines = fs.readFileSync(path.join(__dirname, "equations.tex"), "utf8").split("\n").filter((l) => l.trim());
let render;
if (producer === "katex") {
  const katex = require("katex");
  render = (tex) => katex.renderToString(tex, { output: "mathml", displayMode: true });
} else if (producer === "temml") {
  const temml = require("temml");
  render = (tex) => temml.renderToString(tex, { displayMode: true });
} else if (producer === "mathjax") {
  const { mathjax } = require("mathjax-full/js/mathjax.js");
  const { TeX } = require("mathjax-full/js/input/tex.js");
  require("mathjax-full/js/input/tex/base/BaseConfiguration.js");
  require("mathjax-full/js/input/tex/ams/AmsConfiguration.js");
  const { liteAdaptor } = require("mathjax-full/js/adaptors/liteAdaptor.js");
  const { RegisterHTMLHandler } = require("mathjax-full/js/handlers/html.js");
  const { SerializedMmlVisitor } = require("mathjax-full/js/core/MmlTree/SerializedMmlVisitor.js");
  RegisterHTMLHandler(liteAdaptor());
  const doc = mathjax.document("", { InputJax: new TeX({ packages: ["base", "ams"] }) });
  const visitor = new SerializedMmlVisitor();
  const { STATE } = require("mathjax-full/js/core/MathItem.js");
  render = (tex) => visitor.visitTree(doc.convert(tex, { display: true, end: STATE.CONVERT }));
}
fs.mkdirSync(path.join(__dirname, folder), { recursive: true });
lines.forEach((tex, i) => {
  const ext = producer === "katex" ? "html" : "mml";
  fs.writeFileSync(path.join(__dirname, folder, `eq${i + 1}.${ext}`), render(tex) + "\n");
});
