// Reads an EDIFACT interchange with the independent "edifact" parser (level UNOB)
// and prints its segments as JSON: [{"name": "UNB", "elements": [["UNOB", "3"], ...]}, ...].
// Exits with 1 and the parser's message when the interchange does not parse.
'use strict';

const fs = require('fs');
const path = require('path');
const Parser = require(path.join(__dirname, 'node_modules', 'edifact', 'parser.js'));

try {
  // The file is Windows-1252; level UNOB holds only ASCII, so latin1 keeps every byte visible.
  const text = fs.readFileSync(process.argv[2], 'latin1');
  const segments = [];
  let elements = null;
  let components = null;
  const parser = new Parser();
  parser.encoding('UNOB');
  parser.on('opensegment', (name) => {
    elements = [];
    segments.push({ name: name, elements: elements });
  });
  parser.on('element', () => {
    components = [];
    elements.push(components);
  });
  parser.on('component', (data) => components.push(data));
  parser.write(text);
  parser.end();
  process.stdout.write(JSON.stringify(segments));
} catch (e) {
  process.stderr.write(String(e && e.message ? e.message : e) + '\n');
  process.exit(1);
}
