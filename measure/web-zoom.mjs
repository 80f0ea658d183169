// Prints the web page's character cell in device pixels at 100 %, 200 %
// and 400 % browser zoom for each window size the browser test zooms in,
// and where the terminal stands on large screens, in both engines.
//
//   node measure/web-zoom.mjs [PAGE_HTML] [ENGINE...]   (after `make web`)
import { join } from 'node:path';
import { launch, repo } from '../tests/web/browser.mjs';
import { pageState } from './web-common.mjs';
import { ZOOM_WINDOWS, ZOOMS, measureZoom } from '../tests/web/zoom.mjs';

const args = process.argv.slice(2);
const pagePath = args[0] && args[0].endsWith('.html') ? args.shift() : join(repo, 'build-web', 'psychotype.html');
const engines = args.length ? args : ['chromium', 'firefox'];
const LARGE_SCREENS = [
  { width: 2560, height: 1440 },
  { width: 3840, height: 2160 },
];
const px = (n) => n.toFixed(1);

async function opened(browser, window) {
  const page = await browser.newPage();
  await page.setViewport(window);
  await page.open(pagePath, '#ru');
  await page.waitFor(pageState('state'), (s) => s === 'running', 10000, 'the first run');
  await page.evaluate('document.fonts.ready.then(() => true)');
  return page;
}

for (const engine of engines) {
  const browser = await launch(engine);
  try {
    for (const window of ZOOM_WINDOWS) {
      const page = await opened(browser, window);
      const cells = [];
      for (const zoom of ZOOMS) {
        const m = await measureZoom(page, window, zoom);
        cells.push(
          `${zoom * 100}%: ${px(m.cellWidth)}x${px(m.cellHeight)} dev px` +
            `${m.scrolls ? ', scrolls' : ''}${m.offered ? ', large text offered' : ''}${m.unreachable ? `, ${m.unreachable} rows cut off` : ''}`,
        );
      }
      const base = await measureZoom(page, window, 1);
      const twice = await measureZoom(page, window, 2);
      console.log(`${engine} ${window.width}x${window.height}: ${cells.join('; ')} (200 %/100 % = ${(twice.cellHeight / base.cellHeight).toFixed(2)})`);
      await page.close();
    }
    for (const window of LARGE_SCREENS) {
      const page = await opened(browser, window);
      const m = await measureZoom(page, window, 1);
      const right = window.width - m.left - m.screen[0];
      console.log(
        `${engine} ${window.width}x${window.height}: terminal ${px(m.screen[0])}x${px(m.screen[1])} CSS px ` +
          `(${((100 * m.screen[0] * m.screen[1]) / (window.width * window.height)).toFixed(0)} % of the window), ` +
          `cell ${px(m.cellWidth)}x${px(m.cellHeight)}, ${px(m.left)} px from the left edge, ${px(right)} from the right`,
      );
      await page.close();
    }
  } finally {
    await browser.close();
  }
}
