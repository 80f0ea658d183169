// Puts the page together as one self-contained file: the template with the
// widget's styles and the page's own; in its head a first inline script,
// each edition's first screen and the type codes a link may name (which
// FIRST_SCREENS_JS, the core run by node, prints) with early.js, which
// draws the first screen before the page is laid out; right after the
// page's elements the page's glue as text (a data block), and a line that
// runs it; the program (the widget and the program's glue in one script,
// and its wasm) packed in a data block; and a last inline script that
// unpacks it once the first screen is shown, starts compiling the wasm,
// runs the program's script and hands what it gives to the page's glue.
// The Content-Security-Policy allows the scripts by their hashes (a data
// block is never run).
//
//   node web/build.mjs PROGRAM_JS FIRST_SCREENS_JS OUTPUT_HTML   (PROGRAM_JS's .wasm beside it)
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [programPath, firstScreensPath, outputPath] = process.argv.slice(2);
if (!programPath || !firstScreensPath || !outputPath) {
  console.error('usage: node web/build.mjs PROGRAM_JS FIRST_SCREENS_JS OUTPUT_HTML');
  process.exit(2);
}

const read = (path) => readFileSync(path, 'utf8');
const xterm = join(here, 'node_modules', '@xterm', 'xterm');

// Text that would end or confuse an inline <script> or <style> element.
function checkInlinable(name, text, element) {
  for (const bad of [`</${element}`, '<!--', `<${element}`]) {
    if (text.toLowerCase().includes(bad)) {
      throw new Error(`${name} contains "${bad}" and cannot be inlined`);
    }
  }
  return text;
}

const wasm = readFileSync(programPath.replace(/\.js$/, '.wasm'));

// The page's own scripts go without their comments: those are for the
// reader of the source, and the page is smaller and parsed sooner without
// them. A comment that held a line end leaves one, so that no statement
// runs on into the next. Debian's acorn (emcc's optimizer needs it too)
// finds them; it is found the way node finds a module, through NODE_PATH
// (make web sets it to Debian's /usr/share/nodejs).
const requireDebian = createRequire(import.meta.url);
const { parse } = requireDebian('acorn');
const { simple: walk } = requireDebian('acorn-walk');
function withoutComments(text) {
  const comments = [];
  parse(text, {
    ecmaVersion: 'latest',
    sourceType: 'script',
    onComment: (block, body, start, end) => comments.push({ start, end }),
  });
  let stripped = '';
  let at = 0;
  for (const { start, end } of comments) {
    stripped += text.slice(at, start) + (/[\n\r\u2028\u2029]/.test(text.slice(start, end)) ? '\n' : ' ');
    at = end;
  }
  return stripped + text.slice(at);
}

// Nor their indentation and empty lines, but inside a template literal,
// where they are part of the text.
function withoutIndentation(text) {
  const templates = [];
  parse(text, {
    ecmaVersion: 'latest',
    sourceType: 'script',
    onToken: (token) => {
      if (token.type.label === 'template') templates.push({ start: token.start, end: token.end });
    },
  });
  const inTemplate = (at) => templates.some(({ start, end }) => at >= start && at <= end);
  let out = '';
  let at = 0;
  for (const line of text.split('\n')) {
    const kept = inTemplate(at) ? line : line.trimStart();
    if (kept !== '' || inTemplate(at)) out += kept + '\n';
    at += line.length + 1;
  }
  return out;
}

const ownScript = (name) =>
  checkInlinable(name, withoutIndentation(withoutComments(read(join(here, name)))), 'script');

// The styles go without their comments too (neither sheet has "/*" in a
// string).
// Nor the blanks around braces and semicolons, nor indentation.
const styleSheet = (name, path) =>
  checkInlinable(
    name,
    read(path)
      .replace(/\/\*[\s\S]*?\*\//g, '')
      .replace(/\s*([{};])\s*/g, '$1')
      .replace(/\n\s*/g, '\n'),
    'style',
  );


// Each edition's first screen, its rows without their trailing blanks.
const firstScreens = JSON.parse(execFileSync('node', [firstScreensPath], { encoding: 'utf8' }));
// The type codes a link to a result may name, as the program decides them.
const linkableTypeCodes = JSON.parse(execFileSync('node', [firstScreensPath, '--linkable-type-codes'], { encoding: 'utf8' }));
for (const screen of Object.values(firstScreens)) screen.rows = screen.rows.map((row) => row.trimEnd());

// The page offers a language only where shell.js has its own words for it:
// a language of the program without them stops the build, rather than
// being left off the page in silence. The words are the object shell.js
// names WORDS, as its source writes them: its keys are the languages, and
// each one's title is the page's title in it (early.js names the page so
// before the glue runs).
function wordsOf(source) {
  const languages = [];
  const titles = {};
  walk(parse(source, { ecmaVersion: 'latest', sourceType: 'script' }), {
    VariableDeclarator(node) {
      if (node.id.name !== 'WORDS' || node.init?.type !== 'ObjectExpression') return;
      for (const property of node.init.properties) {
        const code = property.key.name ?? property.key.value;
        languages.push(code);
        const title = property.value.properties?.find((p) => (p.key.name ?? p.key.value) === 'title');
        if (title?.value.type === 'Literal') titles[code] = title.value.value;
      }
    },
  });
  return { languages, titles };
}
const { languages: shellLanguages, titles: shellTitles } = wordsOf(read(join(here, 'shell.js')));
for (const code of Object.keys(firstScreens)) {
  if (!shellLanguages.includes(code) || typeof shellTitles[code] !== 'string') {
    console.error(`web/build.mjs: web/shell.js has no words for the language ${code} (WORDS.${code}, with its title)`);
    process.exit(1);
  }
}

// Source map comments would make a browser's tools ask for files.
const withoutSourceMap = (text) => text.replace(/^\/\/# sourceMappingURL=.*$/gm, '');

// The page's first script, in its head: each edition's first screen, the
// type codes a link may name and the page's title in each language, then
// early.js. The glue (shell.js) stands in the page as text, which early.js
// runs.
const earlyScript = [
  `const psychotypeFirstScreens = ${checkInlinable('the first screens', JSON.stringify(firstScreens), 'script')};`,
  `const psychotypeLinkableTypeCodes = ${JSON.stringify(linkableTypeCodes)};`,
  `const psychotypeTitles = ${checkInlinable('the titles', JSON.stringify(shellTitles), 'script')};`,
  ownScript('early.js'),
].join('\n');
const glue = ownScript('shell.js');

// Each edition's first screen as the page's first script shows it before
// the page is laid out (the sizes it sets): its rows, every character the
// same width, the cursor cell in a span of its own; and the rule that
// shows the one of the edition the script chose.
const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
function earlyScreen(code, { rows, cursor }) {
  const lines = rows.map((row, y) => {
    if (y !== cursor.y) return row === '' ? '<div></div>' : `<div><span>${escapeHtml(row)}</span></div>`;
    const chars = Array.from(row);
    while (chars.length <= cursor.x) chars.push(' ');
    const [before, at, after] = [chars.slice(0, cursor.x), chars[cursor.x], chars.slice(cursor.x + 1)].map((part) =>
      escapeHtml([].concat(part).join('')),
    );
    return `<div><span>${before}</span><span class="cursor">${at}</span>${after ? `<span>${after}</span>` : ''}</div>`;
  });
  return `<div class="first-screen focus early-screen" data-language="${code}" aria-hidden="true"><div>${lines.join('')}</div></div>`;
}
const earlyScreens = Object.entries(firstScreens).map(([code, screen]) => earlyScreen(code, screen)).join('');
const earlyScreenShown = Object.keys(firstScreens)
  .map((code) => `[data-early-language="${code}"] .early-screen[data-language="${code}"]{display:block}`)
  .join('\n');

// The program's script: the widget and the program's glue, in one
// function the page calls once it has shown its first screen, with the wasm
// it has begun compiling (the widget's UMD wrapper puts Terminal on the
// global object). It never stands in the page as text, only packed, so
// nothing in it can end an element.
const programScript = withoutSourceMap(
  [
    'function psychotypeProgram(wasm) {',
    read(join(xterm, 'lib', 'xterm.js')),
    read(programPath),
    'return { Terminal: self.Terminal, createModule: createPsychotypeModule, wasm };',
    '}',
  ].join('\n;\n'),
);

// The script and the wasm stand in the page as one data block: the two
// deflated together (a length, the script's UTF-8, the wasm's bytes) and
// written in base64. The browser reads a third of the bytes it would read
// for the two as they are before it shows the first screen, and gzip finds
// as little more in base64 as in the deflated bytes themselves, so the page
// sent compressed costs no more. The page's last script inflates it once
// the first screen is shown.
const scriptBytes = Buffer.from(programScript, 'utf8');
const length = Buffer.alloc(4);
length.writeUInt32LE(scriptBytes.length);
// Deflated by zopfli (Debian's zopfli), which packs these bytes a twentieth
// tighter than zlib at its best (128,307 bytes against 135,667 for the
// program of today) in two seconds: the page must stay under its bound.
// It reads a file, written beside the page and removed after.
const payloadPath = `${outputPath}.payload`;
mkdirSync(dirname(outputPath), { recursive: true });
writeFileSync(payloadPath, Buffer.concat([length, scriptBytes, wasm]));
let packed;
try {
  packed = execFileSync('zopfli', ['--deflate', '-c', payloadPath], { maxBuffer: 1 << 26 }).toString('base64');
} finally {
  rmSync(payloadPath, { force: true });
}
const lastScript = ownScript('take-over.js');

// The page is written in ASCII alone, every other character as an escape:
// Chromium reads a page of ASCII as one byte a character, and reads it a
// few milliseconds sooner than one with the Russian edition's letters in
// UTF-8 (it reads the whole page before its first frame). In a script a
// character is a \u escape of its UTF-16 code units, which stands for it
// in strings, templates, regular expressions and names alike; in the
// markup, a numeric character reference.
const asciiScript = (text) =>
  text.replace(/[^\x00-\x7f]/g, (unit) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, '0')}`);
function asciiPage(page) {
  return page.replace(/(<(script|style)\b[^>]*>[\s\S]*?<\/\2>)|[^\x00-\x7f]/gu, (match, element) => {
    if (element === undefined) return `&#${match.codePointAt(0)};`;
    if (/[^\x00-\x7f]/.test(element)) throw new Error(`web/build.mjs: a script or style is not in ASCII: ${element.slice(0, 80)}`);
    return element;
  });
}

// The inline scripts between their tags exactly as hashed: the template
// puts a line end on either side of each. The glue and the program's
// script are hashed as the text given to the script elements that run
// them.
const inline = (script) => `\n${asciiScript(script)}\n`;
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const template = read(join(here, 'page.html'));
for (const mark of ['@EARLY_SCRIPT@', '@LAST_SCRIPT@']) {
  if (template.split(`<script>\n${mark}\n</script>`).length !== 2) {
    throw new Error(`page.html must hold ${mark} once, on a line of its own inside <script>`);
  }
}
if (template.split('<script type="text/plain" id="glue">\n@GLUE@\n</script>').length !== 2) {
  throw new Error('page.html must hold @GLUE@ once, on a line of its own inside <script type="text/plain" id="glue">');
}
const withScripts = template
  .replace('\n@EARLY_SCRIPT@\n', () => inline(earlyScript))
  .replace('\n@GLUE@\n', () => inline(glue))
  .replace('\n@LAST_SCRIPT@\n', () => inline(lastScript));
// Every script the page runs: those standing in it as scripts, and the two
// it runs from text.
const scriptHashes = [
  ...Array.from(withScripts.matchAll(/<script>([\s\S]*?)<\/script>/g), (m) => sha256(m[1])),
  sha256(inline(glue)),
  sha256(programScript),
];

const csp = [
  "default-src 'none'",
  `script-src ${scriptHashes.join(' ')} 'wasm-unsafe-eval'`,
  "style-src 'unsafe-inline'",
  // The page's empty icon, so that the browser asks no server for one.
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const style = [
  styleSheet('xterm.css', join(xterm, 'css', 'xterm.css')),
  styleSheet('page.css', join(here, 'page.css')),
  earlyScreenShown,
].join('\n');
const html = asciiPage(withScripts
  .replace('@CSP@', csp)
  .replace('@STYLE@', () => style)
  .replace('@EARLY_SCREENS@', () => earlyScreens)
  .replace('@PROGRAM@', () => packed));

writeFileSync(outputPath, html);
console.log(`${outputPath}: ${Buffer.byteLength(html)} bytes`);
