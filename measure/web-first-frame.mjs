// Where the time to the page's first screen goes, in a warm headless
// browser: for the page, for the same page with its data block empty
// (the program packed; it draws its first screen all the same, and fails
// to take over after it) and for the plain <pre> page that
// measure/web.sh writes; and for the page's elements as its glue left
// them once it had drawn its first screen, written into the page in place
// of its scripts (the last one cannot run without the others):
// what a page that drew its first screen with no script before it would
// cost, with its data block and without; and the same without the
// widget's styles and the controls, with its data block and without (what
// such a page would cost if both came only after the first screen). Loads
// of the seven take turns (medians of 40):
// when the document was parsed (readyState "interactive"), when the first
// animation frame ran, and the first frame that showed the prompt row.
// It shows whether the browser runs a frame before the whole document is
// parsed, and what the data block's bytes, the widget's styles and the
// controls cost.
//
//   node measure/web-first-frame.mjs PAGE_HTML PLAIN_HTML [ENGINE]   (chromium by default)
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launch } from '../tests/web/browser.mjs';
import { DATA_BLOCK, PROMPT_ROW, median, russianPage } from './web-common.mjs';

const [pagePath, plainPath, engine = 'chromium'] = process.argv.slice(2);
const PAIRS = 40;
const inFolder = (name) => join(dirname(plainPath), name);

const emptied = inFolder('page-without-data.html');
writeFileSync(
  emptied,
  readFileSync(pagePath, 'utf8').replace(
    DATA_BLOCK,
    '$1$2',
  ),
);

// The page's elements with the first screen drawn, taken from a load whose
// program is held back.
async function drawnElements(browser) {
  const page = await russianPage(browser);
  await page.addInitScript('window.psychotypeProgramHeld = new Promise(() => {});');
  await page.open(pagePath);
  // The glue's own first screen, the controls laid out around it.
  await page.waitFor("typeof psychotypePage === 'object' && document.querySelector('.first-screen') !== null", (drawn) => drawn, 10000, 'the first screen');
  const html = await page.evaluate('document.getElementById("page").outerHTML');
  await page.close();
  return html;
}

// The page's elements in place of those in its markup, with no script.
function drawnWithoutScripts(text, elements) {
  const main = text.indexOf('<main');
  const afterMain = text.indexOf('</main>') + '</main>'.length;
  const withElements = text.slice(0, main) + elements + text.slice(afterMain);
  return withElements.replace(/<script>[\s\S]*?<\/script>\n?/g, '');
}

// The page's styles begin with the widget's, up to the page's own first rule.
const withoutWidgetStyles = (text) => text.replace(/(<style>\n)[\s\S]*?(:root\{)/, '$1$2');

// The controls and the blocks that come after the terminal in the page.
function withoutControls(text) {
  const from = text.indexOf('<div id="screen-text"');
  return text.slice(0, from) + text.slice(text.indexOf('</main>', from));
}

const WATCH = `(() => {
  const at = (window.psychotypeFrames = { parsed: null, frame: null, shown: null });
  document.addEventListener('readystatechange', () => {
    if (at.parsed === null) at.parsed = performance.now();
  });
  const tick = () => {
    const t = performance.now();
    if (at.frame === null) at.frame = t;
    if (document.body && document.body.innerText.includes(${JSON.stringify(PROMPT_ROW)})) {
      at.shown = t;
      return;
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})();`;

async function load(browser, path) {
  const page = await russianPage(browser);
  await page.addInitScript(WATCH);
  await page.open(path);
  const at = await page.waitFor('window.psychotypeFrames', (t) => t && t.shown > 0 && t.parsed > 0, 10000, 'the first screen');
  await page.close();
  return at;
}

const drawnPaths = {
  data: inFolder('page-drawn.html'),
  empty: inFolder('page-drawn-without-data.html'),
  rowsOnly: inFolder('page-drawn-rows-only.html'),
  rowsOnlyEmpty: inFolder('page-drawn-rows-only-without-data.html'),
};
const kinds = [
  ['page', pagePath],
  ['page, data block empty', emptied],
  ['page drawn, no script', drawnPaths.data],
  ['page drawn, no script, data block empty', drawnPaths.empty],
  ["page drawn, no script, no widget's styles or controls", drawnPaths.rowsOnly],
  ["page drawn, no script, no widget's styles or controls, data block empty", drawnPaths.rowsOnlyEmpty],
  ['plain <pre>', plainPath],
];
const loads = kinds.map(() => []);
const browser = await launch(engine);
try {
  const drawn = await drawnElements(browser);
  const drawnPage = drawnWithoutScripts(readFileSync(pagePath, 'utf8'), drawn);
  const drawnEmptied = drawnWithoutScripts(readFileSync(emptied, 'utf8'), drawn);
  const rowsOnly = (text) => withoutControls(withoutWidgetStyles(text));
  writeFileSync(drawnPaths.data, drawnPage);
  writeFileSync(drawnPaths.empty, drawnEmptied);
  writeFileSync(drawnPaths.rowsOnly, rowsOnly(drawnPage));
  writeFileSync(drawnPaths.rowsOnlyEmpty, rowsOnly(drawnEmptied));
  for (const [, path] of kinds) await load(browser, path);
  for (let i = 0; i < PAIRS; i++) {
    for (const [k, [, path]] of kinds.entries()) loads[k].push(await load(browser, path));
  }
} finally {
  await browser.close();
}
const plainShown = median(loads[kinds.length - 1].map((l) => l.shown));
for (const [k, [name]] of kinds.entries()) {
  const of = (key) => median(loads[k].map((l) => l[key])).toFixed(1);
  const ratio = (median(loads[k].map((l) => l.shown)) / plainShown).toFixed(2);
  const before = loads[k].filter((l) => l.frame < l.parsed).length;
  console.log(
    `${engine}: ${name}: parsed ${of('parsed')} ms, first frame ${of('frame')} ms, shown ${of('shown')} ms` +
      ` (${ratio}x the plain <pre>; medians of ${PAIRS}); a frame before the document was parsed in ${before} of ${PAIRS} loads`,
  );
}
