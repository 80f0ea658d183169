// Browser zoom as a visitor does it: the page opened at 100 % in a window
// of a given size, then zoomed while it is open. Zooming to z leaves the
// window's device pixels as they are and shows z device pixels for each
// CSS pixel, so the page sees a window 1/z of the size at z times the
// pixel ratio; that is what the page is given.
//
// What is measured is what the visitor sees: the terminal's character
// cell in device pixels, whether the 25 rows can all be reached (inside
// the document, which may scroll), and whether the reading view is offered.
import { twoFrames } from './browser.mjs';

export const ZOOM_WINDOWS = [
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
  { width: 1600, height: 500 },
];
export const ZOOMS = [1, 2, 4];

const MEASURE = `(() => {
  const ratio = window.devicePixelRatio;
  const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
  const rows = Array.from(document.querySelectorAll('.xterm-rows > div'), (row) => row.getBoundingClientRect());
  const doc = document.scrollingElement;
  const unreachable = rows.filter((r) => r.left + scrollX < 0 || r.top + scrollY < 0 ||
    r.left + scrollX + screen.width > doc.scrollWidth + 0.5 || r.bottom + scrollY > doc.scrollHeight + 0.5).length;
  return {
    ratio,
    window: [document.documentElement.clientWidth, document.documentElement.clientHeight],
    cellWidth: (screen.width / 80) * ratio,
    cellHeight: (screen.height / 25) * ratio,
    screen: [screen.width, screen.height],
    left: screen.left + scrollX,
    unreachable,
    rows: rows.length,
    scrolls: doc.scrollWidth > document.documentElement.clientWidth || doc.scrollHeight > document.documentElement.clientHeight,
    offered: !document.getElementById('reader-offer').hidden,
  };
})()`;

// Zooms the open page to z (the page was opened at 1) and waits for the
// terminal to settle at its new size.
export async function zoomTo(page, window, zoom) {
  // The browser window around the page stays as it is: as large as the
  // window the page was opened in, with the browser's bars above it.
  if (page.setWindowSize) await page.setWindowSize(window.width, window.height + 100);
  await page.setViewport({ width: Math.round(window.width / zoom), height: Math.round(window.height / zoom), scale: zoom });
  await page.waitFor('window.devicePixelRatio', (r) => r === zoom, 5000, `the pixel ratio ${zoom}`);
  // Two frames after the resize the widget has drawn at the fitted size.
  await twoFrames(page);
}

export async function measureZoom(page, window, zoom) {
  await zoomTo(page, window, zoom);
  return page.evaluate(MEASURE);
}
