// Many lines pasted at once into the reading view's field, in headless
// Chromium: N wrong answers at question 1 (each asks it again), then the
// four answers of a pass. Prints the time until the result's first half
// asks to go on, the longest gap between two frames meanwhile (how long
// the page showed nothing new), and the lines in the view. The paste is a
// paste event with its text, as the browser gives it for Ctrl+V (Firefox
// gives a page's own paste event no text, so it is measured in Chromium).
//
//   node measure/web-paste.mjs PAGE_HTML [N]   (1000 by default)
import { launch } from '../tests/web/browser.mjs';

const [pagePath, count = '1000'] = process.argv.slice(2);
const lines = [...Array.from({ length: Number(count) }, () => 'x'.repeat(99)), '1', '3', '5', '7'];
const label = 'document.getElementById("reader-label").textContent';

const browser = await launch('chromium');
try {
  const page = await browser.newPage();
  await page.open(pagePath, '#en/reader');
  await page.waitFor(label, (v) => v.endsWith('?'), 5000, 'the first prompt');
  await page.type('\r');
  await page.waitFor(label, (v) => v.startsWith('Which'), 5000, 'question 1');
  // Pasted a little later, from a timer, with the frames watched from before.
  await page.evaluate(`(() => {
    const m = (window.pasteMeasure = { longestGap: 0, done: false });
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      m.longestGap = Math.max(m.longestGap, now - last);
      last = now;
      if (!m.done) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    setTimeout(() => {
      m.start = performance.now();
      const field = document.getElementById('reader-line');
      field.focus();
      const data = new DataTransfer();
      data.setData('text/plain', ${JSON.stringify(lines.join('\n') + '\n')});
      field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, 50);
    return true;
  })()`);
  await page.waitFor(`${label}.startsWith('Continue') && (window.pasteMeasure.done = true)`, (done) => done, 120000, 'the result');
  const { ms, gap, shown } = await page.evaluate(
    '({ ms: performance.now() - window.pasteMeasure.start, gap: window.pasteMeasure.longestGap, shown: document.querySelectorAll("#reader-log div").length })',
  );
  console.log(`chromium: ${count} lines pasted into the reading view: the result after ${ms.toFixed(0)} ms, the longest gap between frames ${gap.toFixed(0)} ms, ${shown} lines in the view`);
} finally {
  await browser.close();
}
