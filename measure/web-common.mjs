// What the page's measuring scripts share: the first screen's prompt row
// and the watch for the first frame that shows it, the page's state, the median, the page's data block as the build writes it (its opening
// tag, its base64, its end), and a tab that shows the page in its Russian
// edition.
export const PROMPT_ROW = "Назначения кнопок 'h'?";

// From before the page's own scripts: the first frame showing the prompt
// row, its time kept (psychotypeShownAt) and marked in the browser's own
// timeline (psychotype-shown).
export const WATCH_SHOWN = `(() => {
  const tick = () => {
    if (document.body && document.body.innerText.includes(${JSON.stringify(PROMPT_ROW)})) {
      window.psychotypeShownAt = performance.now();
      performance.mark('psychotype-shown');
      return;
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})();`;

export const DATA_BLOCK = /(<script id="program" type="[^"]*">)[^<]*(<\/script>)/;

// A field of the page's state, once its glue has run (until then the page
// shows the first screen its first script drew, and has no state): null before.
export const pageState = (field) => `(typeof psychotypePage === 'object' ? psychotypePage.${field} : null)`;

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The page in its Russian edition, whatever the browser's own language:
// the keys typed answer its texts, and the terminal runs the same edition.
export async function russianPage(browser) {
  const page = await browser.newPage();
  await page.addInitScript("Object.defineProperty(navigator, 'languages', { get: () => ['ru'] });");
  return page;
}
