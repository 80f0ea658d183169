// Puts the page together as one self-contained file: the template with the
// widget's styles and the page's own, the program's wasm as a text in a
// data block, and one inline script made of the code that starts compiling
// that wasm, the widget, the program's glue and the page's glue. The
// Content-Security-Policy allows that one script by its hash (a data block
// is never run).
//
//   node web/build.mjs PROGRAM_JS OUTPUT_HTML   (PROGRAM_JS's .wasm beside it)
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [programPath, outputPath] = process.argv.slice(2);
if (!programPath || !outputPath) {
  console.error('usage: node web/build.mjs PROGRAM_JS OUTPUT_HTML');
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

// The wasm as a string literal that gzip compresses almost as well as the
// bytes themselves (base64 would cost a fifth more): a printable ASCII byte
// stands for itself, every other byte b (and '"', '\\', '<') for the
// character U+0100 + b. The page turns it back into bytes (start-wasm.js).
function wasmAsText(bytes) {
  let text = '';
  for (const b of bytes) {
    const plain = b >= 0x20 && b < 0x7f && b !== 0x22 && b !== 0x5c && b !== 0x3c;
    text += String.fromCharCode(plain ? b : 0x100 + b);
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
const { parse } = createRequire(import.meta.url)('acorn');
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
const ownScript = (name) => checkInlinable(name, withoutComments(read(join(here, name))), 'script');

// The style sheets go without their comments too (neither holds a string
// with a comment's opening in it).
const withoutCssComments = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '');
const style = [
  checkInlinable('xterm.css', withoutCssComments(read(join(xterm, 'css', 'xterm.css'))), 'style'),
  checkInlinable('page.css', withoutCssComments(read(join(here, 'page.css'))), 'style'),
].join('\n');

// The data block comes before the script, so that the wasm's compiling
// starts before the widget's code is even run.
const wasmText = checkInlinable('the wasm text', wasmAsText(wasm), 'script');

const script = [
  ownScript('start-wasm.js'),
  checkInlinable('xterm.js', read(join(xterm, 'lib', 'xterm.js')), 'script'),
  checkInlinable(programPath, read(programPath), 'script'),
  ownScript('shell.js'),
]
  .join('\n;\n')
  // Source map comments would make a browser's tools ask for files.
  .replace(/^\/\/# sourceMappingURL=.*$/gm, '');

// The script between the tags exactly as hashed: the template puts a line
// end on either side of it.
const inlineScript = `\n${script}\n`;
const scriptHash = createHash('sha256').update(inlineScript, 'utf8').digest('base64');

// The widget sets styles from its script (style elements and attributes),
// so styles must be allowed inline; scripts only by hash. No source of any
// other kind is allowed: no network, frames, fonts or forms, and no image
// but the icon written into the page.
const csp = [
  "default-src 'none'",
  `script-src 'sha256-${scriptHash}' 'wasm-unsafe-eval'`,
  "style-src 'unsafe-inline'",
  // The page's empty icon, so that the browser asks no server for one.
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const template = read(join(here, 'page.html'));
const parts = template.split('@SCRIPT@');
if (parts.length !== 2) throw new Error('page.html must hold @SCRIPT@ once');
const head = parts[0]
  .replace('@CSP@', csp)
  .replace('@STYLE@', () => style)
  .replace('@WASM@', () => wasmText);
if (!parts[0].endsWith('<script>\n') || !parts[1].startsWith('\n</script>')) {
  throw new Error('page.html must hold @SCRIPT@ on a line of its own inside <script>');
}
const html = head.slice(0, -1) + inlineScript + parts[1].slice(1);

mkdirSync(dirname(outputPath), { recursive: true });
writeFileSync(outputPath, html);
console.log(`${outputPath}: ${Buffer.byteLength(html)} bytes`);
