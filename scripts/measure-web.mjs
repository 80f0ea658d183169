// Figures of the web page in headless Chromium on this machine:
// - from navigation to the first screen shown (the intro drawn and the
//   program waiting for keys), over several fresh loads;
// - from a key event to the changed row in the widget's DOM, and to the
//   frame after it, over a run of typed characters;
// - the bytes the renderer sends to the widget for a complete pass, written
//   to a file so that they can be compared with a real terminal's.
//
//   node scripts/measure-web.mjs PAGE_HTML BROWSER_BYTES_OUT
import { writeFileSync } from 'node:fs';
import { Browser } from '../tests/web/browser.mjs';

const [pagePath, bytesOut] = process.argv.slice(2);
const LOADS = 15;
const KEYS = 40;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const describe = (values) =>
  `median ${median(values).toFixed(1)} ms, min ${Math.min(...values).toFixed(1)} ms, max ${Math.max(...values).toFixed(1)} ms (n=${values.length})`;

async function firstScreenTimes(browser) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await browser.newPage();
    await page.open(pagePath);
    times.push(await page.waitFor('psychotypePage.firstScreenAt', (t) => t > 0, 5000, 'the first screen'));
    await page.close();
  }
  return times;
}

async function keyToEchoTimes(browser) {
  const page = await browser.newPage();
  await page.open(pagePath);
  await page.waitFor('psychotypePage.firstScreenAt', (t) => t > 0, 5000, 'the first screen');
  await page.evaluate(`(() => {
    window.echo = { samples: [], pending: null };
    document.addEventListener('keydown', (event) => {
      window.echo.pending = { key: event.timeStamp };
    }, true);
    new MutationObserver(() => {
      const p = window.echo.pending;
      if (!p || p.row !== undefined) return;
      p.row = performance.now();
      requestAnimationFrame(() => {
        p.frame = performance.now();
        window.echo.samples.push(p);
        window.echo.pending = null;
      });
    }).observe(document.querySelector('.xterm-rows'), { childList: true, subtree: true, characterData: true });
    return true;
  })()`);
  for (let i = 0; i < KEYS; i++) {
    // Erase after every ten characters so that the line never wraps.
    const key = i % 10 === 9 ? '\x7f' : 'a';
    await page.press(key);
    await page.waitFor('window.echo.samples.length', (n) => n === i + 1, 2000, 'the echo');
  }
  const samples = JSON.parse(await page.evaluate('JSON.stringify(window.echo.samples)'));
  await page.close();
  return {
    row: samples.map((s) => s.row - s.key),
    frame: samples.map((s) => s.frame - s.key),
  };
}

const COMPLETE_PASS = ['h\r', '\r', '2\r', '3\r', '6\r', '8\r', '\r', 'y\r'];

async function completePassBytes(browser) {
  const page = await browser.newPage();
  await page.client.Page.addScriptToEvaluateOnNewDocument({ source: 'window.psychotypeRecordOutput = true;' });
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

const browser = await Browser.launch();
try {
  const loads = await firstScreenTimes(browser);
  console.log(`navigation to first screen: ${describe(loads)}`);
  const echo = await keyToEchoTimes(browser);
  console.log(`key to changed row:         ${describe(echo.row)}`);
  console.log(`key to the frame after it:  ${describe(echo.frame)}`);
  const bytes = await completePassBytes(browser);
  writeFileSync(bytesOut, bytes);
  console.log(`renderer bytes, complete pass in the browser: ${bytes.length}`);
} finally {
  await browser.close();
}
