// Reads puzzle files with two parsers written by others, and writes down what each saw:
//   node readers.cjs NPM_FOLDER REPORT.json FILE...
// For every file and parser: the grid as rows ('#' a black square), the numbers of the
// squares, and the clues by direction and number (as far as the parser gives them).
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

function fromPuzjs(bytes) {
  const p = quietly(() => puzjs.decode(bytes));
  return {
    grid: p.grid.map((row) => row.map((c) => (c === '.' ? '#' : c)).join('')),
    across: byNumber(p.clues.across),
    down: byNumber(p.clues.down),
  };
}

function fromXwordParser(parse, bytes, name) {
  const p = parse(name.endsWith('.ipuz') ? bytes.toString('utf8') : bytes, { filename: name });
  const clues = (list) => Object.fromEntries(list.map((c) => [c.number, c.text]));
  return {
    grid: p.grid.cells.map((row) => row.map((c) => (c.isBlack ? '#' : c.solution)).join('')),
    numbers: p.grid.cells.map((row) => row.map((c) => c.number || 0)),
    across: clues(p.clues.across),
    down: clues(p.clues.down),
  };
}

async function main() {
  const { parse } = await loadXwordParser();
  const report = {};
  for (const file of files) {
    const bytes = fs.readFileSync(file);
    const name = path.basename(file);
    const seen = {};
    try {
      seen.xword = fromXwordParser(parse, bytes, name);
    } catch (e) {
      seen.xword = { error: String(e) };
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
