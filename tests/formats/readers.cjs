// Reads puzzle files with two parsers written by others, and writes down what each saw:
//   node readers.cjs NPM_FOLDER REPORT.json FILE...
// For every file and parser: the grid as rows ('#' a black square), the numbers of the
// squares, and the clues by direction and number (as far as the parser gives them); then
// whatever else the parser gives: rebus answers, circles, shading, the timer, null squares,
// cell styles, the solver's letters, title, author, copyright and notes.
'use strict';
const fs = require('fs');
const path = require('path');
const { createRequire } = require('module');
const { pathToFileURL } = require('url');

const [npmFolder, reportPath, ...files] = process.argv.slice(2);
const requireThere = createRequire(path.join(path.resolve(npmFolder), 'package.json'));
const puzjs = requireThere('puzjs');

// xword-parser's CommonJS entry does not load under its own package type; take its ES
// module entry, as its package.json names it.
async function loadXwordParser() {
  const folder = path.join(path.resolve(npmFolder), 'node_modules', '@xwordly', 'xword-parser');
  const entry = requireThere(path.join(folder, 'package.json')).exports['.'].import;
  return import(pathToFileURL(path.join(folder, entry)).href);
}

// puzjs talks on the console while it reads; what it says is no part of the report.
function quietly(read) {
  const log = console.log;
  console.log = () => {};
  try {
    return read();
  } finally {
    console.log = log;
  }
}

function byNumber(list) {
  const clues = {};
  list.forEach((text, number) => {
    if (text !== undefined) clues[number] = text;
  });
  return clues;
}

// A rebus square comes as an object holding its whole answer.
function puzjsAnswer(c) {
  if (typeof c === 'object') return '[' + c.solution + ']';
  return c === '.' ? '#' : c;
}

function fromPuzjs(bytes) {
  const p = quietly(() => puzjs.decode(bytes));
  // puzjs takes a section's length high byte first, and so reads on past the end of GEXT
  // into the sections after it: only the grid's own squares count.
  const squares = p.grid.length * p.grid[0].length;
  const inGrid = (list) => list.filter((i) => i < squares);
  return {
    grid: p.grid.map((row) => row.map(puzjsAnswer).join('')),
    across: byNumber(p.clues.across),
    down: byNumber(p.clues.down),
    circles: inGrid(p.circles),
    shades: inGrid(p.shades),
    title: p.meta.title,
    author: p.meta.author,
    copyright: p.meta.copyright,
    notes: p.meta.description,
  };
}

function fromXwordParser(xword, bytes, name) {
  const p = xword.parse(name.endsWith('.ipuz') ? bytes.toString('utf8') : bytes, { filename: name });
  const clues = (list) => Object.fromEntries(list.map((c) => [c.number, c.text]));
  const rebus = (c) => (c.hasRebus && p.rebusTable ? '[' + p.rebusTable.get(c.rebusKey) + ']' : c.solution);
  const seen = {
    grid: p.grid.cells.map((row) => row.map((c) => (c.isBlack ? '#' : rebus(c))).join('')),
    numbers: p.grid.cells.map((row) => row.map((c) => c.number || 0)),
    across: clues(p.clues.across),
    down: clues(p.clues.down),
    circles: p.grid.cells.flatMap((row, y) => row.flatMap((c, x) => (c.isCircled ? [[x + 1, y + 1]] : []))),
    title: p.title,
    author: p.author,
    copyright: p.copyright,
    notes: p.notes,
  };
  const timer = p.additionalProperties && p.additionalProperties.timer;
  if (timer) seen.seconds = timer.elapsed;
  return seen;
}

// An .ipuz file's cells as the parser's own reading of the format gives them: their kind
// (a null square is none at all), number, style and answer, and the solver's letters.
function fromIpuzCells(xword, bytes) {
  const p = xword.parseIpuz(bytes.toString('utf8'));
  return {
    cells: p.puzzle.map((row) =>
      row.map((c) => ({ type: c.type, number: c.number || 0, style: c.style || {}, solution: c.solution || '' }))),
    saved: p.saved || [],
  };
}

async function main() {
  const xword = await loadXwordParser();
  const report = {};
  for (const file of files) {
    const bytes = fs.readFileSync(file);
    const name = path.basename(file);
    const seen = {};
    try {
      seen.xword = fromXwordParser(xword, bytes, name);
    } catch (e) {
      seen.xword = { error: String(e) };
    }
    if (name.endsWith('.ipuz')) {
      try {
        seen.ipuz = fromIpuzCells(xword, bytes);
      } catch (e) {
        seen.ipuz = { error: String(e) };
      }
    }
    if (name.endsWith('.puz')) {
      try {
        seen.puzjs = fromPuzjs(bytes);
      } catch (e) {
        seen.puzjs = { error: String(e) };
      }
    }
    report[name] = seen;
  }
  fs.writeFileSync(reportPath, JSON.stringify(report, null, 1));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
