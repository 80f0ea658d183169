// Why Chromium shows a page's first screen when it does, from its own
// trace of each load: on the renderer's main thread, when the document's
// parsing begins, when it ends (the end of its last parsing task, which
// lays the document out), when the compositor asks the main thread for
// the first frame, and when that frame begins; and when the frame showed
// the prompt row. Times are from the start of parsing, medians of the
// loads, pages taking turns in one warm browser.
// A page whose frame is asked for before its parsing ends shows its first
// screen when parsing ends: Chromium's parser does not stop for a frame
// while a page loads. One whose parsing ends first waits for the frame
// (the compositor's setup, then the display's next frame).
//
//   node measure/web-trace.mjs LOADS PAGE_HTML...   (e.g. the page and build-web/measure/plain-first-screen.html)
import { basename } from 'node:path';
import { launch } from '../tests/web/browser.mjs';
import { WATCH_SHOWN, median, russianPage } from './web-common.mjs';

const [loads, ...paths] = process.argv.slice(2);

const CATEGORIES = ['devtools.timeline', 'blink', 'blink.user_timing', 'loading', 'toplevel', 'cc'];

async function tracedLoad(browser, path) {
  const page = await russianPage(browser);
  await page.addInitScript(WATCH_SHOWN);
  const { client } = page;
  const events = [];
  client.Tracing.dataCollected(({ value }) => events.push(...value));
  const complete = new Promise((resolve) => client.Tracing.tracingComplete(resolve));
  await client.Tracing.start({ traceConfig: { includedCategories: CATEGORIES } });
  await page.open(path);
  await page.waitFor('window.psychotypeShownAt', (t) => t > 0, 10000, 'the first screen shown');
  await client.Tracing.end();
  await complete;
  await page.close();
  return events;
}

// The load's moments on the main thread of the renderer that showed it,
// in ms from the start of the document's parsing.
function moments(events) {
  const shown = events.find((e) => e.name === 'psychotype-shown');
  const mine = events.filter((e) => e.pid === shown.pid && e.ts <= shown.ts).sort((a, b) => a.ts - b.ts);
  const onMain = mine.filter((e) => e.tid === shown.tid);
  // The tab first shows an empty document: the page's parsing is the first
  // after the last commit of a document.
  const committed = onMain.filter((e) => e.name === 'DocumentLoader::CommitNavigation').at(-1);
  const start = onMain.find((e) => e.name === 'ParseHTML' && e.ph === 'X' && e.ts >= committed.ts).ts;
  const finished = onMain.filter((e) => e.name === 'Document::FinishedParsing' && e.ph === 'X' && e.ts >= start).at(-1);
  const asked = mine.find((e) => e.name === 'ProxyImpl::ScheduledActionSendBeginMainFrame' && e.ts >= start);
  const begun = onMain.find((e) => e.name === 'ProxyMain::BeginMainFrame' && e.ph === 'X' && e.ts >= start);
  const at = (ts) => (ts - start) / 1000;
  return {
    parsed: at(finished.ts + finished.dur),
    asked: asked ? at(asked.ts) : NaN,
    begun: at(begun.ts),
    shown: at(shown.ts),
  };
}

const results = paths.map(() => []);
const browser = await launch('chromium');
try {
  for (const path of paths) await tracedLoad(browser, path);
  for (let i = 0; i < Number(loads); i++) {
    for (const [k, path] of paths.entries()) results[k].push(moments(await tracedLoad(browser, path)));
  }
} finally {
  await browser.close();
}
for (const [k, path] of paths.entries()) {
  const m = (field) => median(results[k].map((r) => r[field])).toFixed(1);
  console.log(
    `${basename(path)}: parsed at ${m('parsed')} ms, first frame asked for at ${m('asked')} ms, ` +
      `begun at ${m('begun')} ms, screen shown at ${m('shown')} ms (from the start of parsing; medians of ${loads})`,
  );
}
