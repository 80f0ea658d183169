// Figures of the web page in headless Chromium and Firefox on this machine:
// - from navigation to the first screen shown (the intro drawn and the
//   program waiting for keys), over fresh loads;
// - from a typed character to its echo in the widget's rows, and from
//   Enter to the whole next screen, counted in animation frames: how many
//   frames began after the key up to the one that drew the rows;
// - the bytes the renderer sends to the widget for a complete pass, written
//   to a file so that they can be compared with a real terminal's.
//
//   node measure/web.mjs PAGE_HTML BROWSER_BYTES_OUT [ENGINE...]
import { writeFileSync } from 'node:fs';
import { launch } from '../tests/web/browser.mjs';

const [pagePath, bytesOut, ...wanted] = process.argv.slice(2);
const engines = wanted.length ? wanted : ['chromium', 'firefox'];
const LOADS = 15;
const ROUNDS = 10;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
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

// The page in its Russian edition, whatever the browser's own language:
// the keys below answer its texts, and the terminal runs the same edition.
async function russianPage(browser) {
  const page = await browser.newPage();
  await page.addInitScript("Object.defineProperty(navigator, 'languages', { get: () => ['ru'] });");
  return page;
}

async function firstScreenTimes(browser) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await russianPage(browser);
    await page.open(pagePath);
    times.push(await page.waitFor('psychotypePage.firstScreenAt', (t) => t > 0, 5000, 'the first screen'));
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
  await page.waitFor('psychotypePage.firstScreenAt', (t) => t > 0, 5000, 'the first screen');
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
  await page.waitFor('psychotypePage.firstScreenAt', (t) => t > 0, 5000, 'the first screen');
  await page.type(COMPLETE_PASS.join(''));
  await page.waitFor('psychotypePage.state', (s) => s === 'ended', 5000, 'the end');
  const bytes = await page.evaluate(
    'Array.from(psychotypePage.output.reduce((all, b) => { const c = new Uint8Array(all.length + b.length); c.set(all); c.set(b, all.length); return c; }, new Uint8Array(0)))',
  );
  await page.close();
  return Buffer.from(bytes);
}

let firstBytes = null;
for (const engine of engines) {
  const browser = await launch(engine);
  try {
    const loads = await firstScreenTimes(browser);
    console.log(`${engine}: navigation to first screen:   ${describeMs(loads)}`);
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
