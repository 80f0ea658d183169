// Figures of the web page in headless Chromium and Firefox on this machine:
// - from navigation to the first screen visible, against the same 25 rows
//   as a plain <pre> page, loads of the two taking turns (medians of 40
//   each), in a warm Chromium (one browser for all loads), a fresh one (a
//   new browser for each load) and Firefox; printed as the ratio. A screen
//   counts as visible in the first animation frame whose page shows its
//   prompt row, watched the same way on both pages from before either's
//   own scripts run. A third page takes its turn in the same run: the plain
//   <pre> with the page's styles and its data block, and no script, the
//   least that a page of one file carrying the program can cost;
// - from navigation to the widget's first screen (the program waiting for
//   keys, the widget having drawn), over fresh loads;
// - from a typed character to its echo in the widget's rows, and from
//   Enter to the whole next screen, counted in animation frames: how many
//   frames began after the key up to the one that drew the rows;
// - the bytes the renderer sends to the widget for a complete pass, written
//   to a file so that they can be compared with a real terminal's.
//
//   node measure/web.mjs PAGE_HTML BROWSER_BYTES_OUT [ENGINE...]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launch } from '../tests/web/browser.mjs';
import { DATA_BLOCK, WATCH_SHOWN, median, pageState, russianPage } from './web-common.mjs';

const [pagePath, bytesOut, ...wanted] = process.argv.slice(2);
const engines = wanted.length ? wanted : ['chromium', 'firefox'];
const LOADS = 15;
const PAIRS = 40;
const ROUNDS = 10;

const describeMs = (values) =>
  `median ${median(values).toFixed(1)} ms, min ${Math.min(...values).toFixed(1)} ms, max ${Math.max(...values).toFixed(1)} ms (n=${values.length})`;
const describeFrames = (values) => {
  const counts = {};
  for (const v of values) counts[v] = (counts[v] || 0) + 1;
  const spread = Object.entries(counts)
    .map(([frames, n]) => `${frames} frame${frames === '1' ? '' : 's'}: ${n}`)
    .join(', ');
  return `median ${median(values)} frame${median(values) === 1 ? '' : 's'} (${spread}; n=${values.length})`;
};

async function shownAfter(browser, path) {
  const page = await russianPage(browser);
  await page.addInitScript(WATCH_SHOWN);
  await page.open(path);
  const at = await page.waitFor('window.psychotypeShownAt', (t) => t > 0, 10000, 'the first screen shown');
  await page.close();
  return at;
}

// The page's first screen as a plain <pre>: its rows, its font at its size,
// its colours.
async function writePlainPage(path) {
  const browser = await launch('chromium');
  try {
    const page = await russianPage(browser);
    await page.open(pagePath);
    await page.waitFor(pageState('firstScreenAt'), (t) => t > 0, 5000, 'the first screen');
    const shown = await page.evaluate('({ rows: psychotypePage.rows().map((r) => r.trimEnd()), size: psychotypePage.fontSize })');
    await page.close();
    const escaped = shown.rows.join('\n').replace(/&/g, '&amp;').replace(/</g, '&lt;');
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(
      path,
      `<!DOCTYPE html>\n<html lang="ru"><head><meta charset="utf-8"><title>Психотип</title></head>` +
        `<body style="margin:0;background:#000;color:#aaa"><pre style="margin:4px;font-family:'DejaVu Sans Mono',monospace;font-size:${shown.size}px">${escaped}</pre></body></html>\n`,
    );
  } finally {
    await browser.close();
  }
}

// The plain page with the page's styles and its data block (the program,
// packed), and no script.
function writeFloorPage(plainPath, path) {
  const pageText = readFileSync(pagePath, 'utf8');
  const styles = pageText.match(/<style>[\s\S]*?<\/style>/)[0];
  const data = pageText.match(DATA_BLOCK)[0];
  const plain = readFileSync(plainPath, 'utf8');
  writeFileSync(path, plain.replace('</head>', `${styles}</head>`).replace('</body>', `${data}</body>`));
}

// Loads of the page, of the plain page and of the floor page taking turns;
// `fresh` starts a new browser for each load.
async function againstPlain(engine, plainPath, floorPath, fresh) {
  const times = { page: [], plain: [], floor: [] };
  const kinds = [['page', pagePath], ['plain', plainPath], ['floor', floorPath]];
  let browser = fresh ? null : await launch(engine);
  try {
    if (!fresh) {
      for (const [, path] of kinds) await shownAfter(browser, path);
    }
    for (let i = 0; i < PAIRS; i++) {
      for (const [kind, path] of kinds) {
        if (fresh) browser = await launch(engine);
        try {
          times[kind].push(await shownAfter(browser, path));
        } finally {
          if (fresh) await browser.close();
        }
      }
    }
  } finally {
    if (!fresh) await browser.close();
  }
  const ratio = (kind) => (median(times[kind]) / median(times.plain)).toFixed(2);
  return (
    `page ${median(times.page).toFixed(1)} ms, plain <pre> ${median(times.plain).toFixed(1)} ms: ${ratio('page')}x` +
    ` (medians of ${PAIRS}, interleaved); with no script, the plain <pre> with the page's styles and data block` +
    ` ${median(times.floor).toFixed(1)} ms: ${ratio('floor')}x`
  );
}

async function firstScreenTimes(browser) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await russianPage(browser);
    await page.open(pagePath);
    times.push(await page.waitFor(pageState('firstScreenAt'), (t) => t > 0, 5000, 'the first screen'));
    await page.close();
  }
  return times;
}

// Watches the widget's rows: for each key, the frames that began after it
// until the rows showed what that key should bring (a row holding the
// awaited text).
const WATCH = `(() => {
  const m = (window.measure = { starts: [], samples: [], pending: null });
  const tick = (t) => { m.starts.push(t); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  document.addEventListener('keydown', (event) => {
    if (m.pending) m.pending.key = event.timeStamp;
  }, true);
  new MutationObserver(() => {
    const p = m.pending;
    if (!p || p.key === undefined) return;
    const rows = Array.from(document.querySelectorAll('.xterm-rows > div'), (d) => d.textContent);
    if (!rows.some((row) => row.trimEnd().endsWith(p.awaited))) return;
    const drawn = performance.now();
    p.frames = m.starts.filter((t) => t > p.key && t <= drawn).length;
    p.ms = drawn - p.key;
    m.samples.push(p);
    m.pending = null;
  }).observe(document.querySelector('.xterm-rows'), { childList: true, subtree: true, characterData: true });
  return true;
})()`;

async function pressAndWatch(page, key, kind, awaited) {
  await page.evaluate(`(window.measure.pending = { kind: ${JSON.stringify(kind)}, awaited: ${JSON.stringify(awaited)} }, true)`);
  await page.press(key);
  await page.waitFor('window.measure.pending === null', (done) => done, 3000, `the rows after ${kind}`);
}

async function keyFrames(browser) {
  const page = await russianPage(browser);
  await page.open(pagePath);
  await page.waitFor(pageState('firstScreenAt'), (t) => t > 0, 5000, 'the first screen');
  await page.evaluate(WATCH);
  const intro = "Назначения кнопок 'h'?";
  const question = 'Вашему характеру больше подходит описание?';
  for (let i = 0; i < ROUNDS; i++) {
    // The intro's Enter shows question 1; "r" Enter there the intro again.
    await pressAndWatch(page, '\r', 'enter', question);
    await pressAndWatch(page, 'r', 'echo', `${question} r`);
    await pressAndWatch(page, '\r', 'enter', intro);
  }
  const samples = await page.evaluate('window.measure.samples');
  await page.close();
  const of = (kind) => samples.filter((s) => s.kind === kind);
  return { echo: of('echo'), enter: of('enter') };
}

const COMPLETE_PASS = ['h\r', '\r', '2\r', '3\r', '6\r', '8\r', '\r', 'y\r'];

async function completePassBytes(browser) {
  const page = await russianPage(browser);
  await page.addInitScript('window.psychotypeRecordOutput = true;');
  await page.open(pagePath);
  await page.waitFor(pageState('firstScreenAt'), (t) => t > 0, 5000, 'the first screen');
  await page.type(COMPLETE_PASS.join(''));
  await page.waitFor(pageState('state'), (s) => s === 'ended', 5000, 'the end');
  const bytes = await page.evaluate(
    'Array.from(psychotypePage.output.reduce((all, b) => { const c = new Uint8Array(all.length + b.length); c.set(all); c.set(b, all.length); return c; }, new Uint8Array(0)))',
  );
  await page.close();
  return Buffer.from(bytes);
}

const plainPath = join(dirname(bytesOut), 'plain-first-screen.html');
await writePlainPage(plainPath);
const floorPath = join(dirname(bytesOut), 'plain-first-screen-with-data.html');
writeFloorPage(plainPath, floorPath);
for (const engine of engines) {
  if (engine === 'chromium') {
    console.log(`chromium (warm): first screen visible: ${await againstPlain(engine, plainPath, floorPath, false)}`);
    console.log(`chromium (fresh): first screen visible: ${await againstPlain(engine, plainPath, floorPath, true)}`);
  } else {
    console.log(`${engine}: first screen visible:          ${await againstPlain(engine, plainPath, floorPath, false)}`);
  }
}

let firstBytes = null;
for (const engine of engines) {
  const browser = await launch(engine);
  try {
    const loads = await firstScreenTimes(browser);
    console.log(`${engine}: navigation to the widget's first screen: ${describeMs(loads)}`);
    const { echo, enter } = await keyFrames(browser);
    console.log(`${engine}: key to its echo:              ${describeFrames(echo.map((s) => s.frames))}, ${describeMs(echo.map((s) => s.ms))}`);
    console.log(`${engine}: Enter to the next screen:     ${describeFrames(enter.map((s) => s.frames))}, ${describeMs(enter.map((s) => s.ms))}`);
    const bytes = await completePassBytes(browser);
    console.log(`${engine}: renderer bytes, complete pass in the browser: ${bytes.length}`);
    if (firstBytes === null) {
      writeFileSync(bytesOut, bytes);
      firstBytes = bytes;
    } else if (!bytes.equals(firstBytes)) {
      console.log(`${engine}: the renderer sent DIFFERENT bytes than in ${engines[0]}`);
      process.exitCode = 1;
    }
  } finally {
    await browser.close();
  }
}
