// The web page in a real browser, headless Chromium or Firefox ESR: the
// built file is opened from disk and used as a person uses it, with keys,
// taps, the page's buttons, a screen reader's view, the clipboard and the
// printer. The screens must be those the native core shows for the same
// keys (web_expected_screens); the copied and printed result must be the
// result page of the plain-mode transcripts in tests/plain/golden/.
//
//   node tests/web/browser_test.mjs ENGINE PAGE_HTML EXPECTED_SCREENS_BINARY [SCREENSHOT_DIR]
//   ENGINE: chromium or firefox
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, repo, serveOverHttp, twoFrames } from './browser.mjs';
import { LEFT, stepBytes } from './steps.mjs';
import { ZOOM_WINDOWS, ZOOMS, measureZoom, zoomTo } from './zoom.mjs';

const [engine, pagePath, helperPath, screenshotDir] = process.argv.slice(2);
if (!['chromium', 'firefox'].includes(engine) || !pagePath || !helperPath) {
  console.error('usage: node browser_test.mjs chromium|firefox PAGE_HTML EXPECTED_SCREENS_BINARY [SCREENSHOT_DIR]');
  process.exit(2);
}
const isChromium = engine === 'chromium';

const KEY_HELP = 'h\r';
const ENTER = '\r';
const BREAK = '\x1c';
const CTRL_C = '\x03';
const BACKSPACE = '\x7f';
const ESC = '\x1b';
const TAB = '\t';

function expectedScreens(steps, language = 'ru') {
  const args = [`--lang=${language}`, 'screens', ...steps.map((s) => (s.restart ? '@restart' : stepBytes(s)))];
  return JSON.parse(execFileSync(helperPath, args, { encoding: 'utf8' }));
}

function expectedReadingView(answers, language = 'ru') {
  return JSON.parse(execFileSync(helperPath, [`--lang=${language}`, 'lines', ...answers], { encoding: 'utf8' }));
}

const READING_VIEW_LINES = 'Array.from(document.querySelectorAll("#reader-log div"), (d) => d.textContent)';

// Text with its runs of blanks and line ends as single blanks.
const flat = (text) => text.replace(/\s+/g, ' ').trim();

// The terminal's field as a screen reader meets it: its name, and the
// description of the one text field of a name. Chromium gives it from its
// accessibility tree; Firefox's BiDi finds nodes by role and name only, so
// there it is read from the element the field names for it. Nothing when
// there is not exactly one field so named.
const FIELD_NAME = 'document.querySelector(".xterm-helper-textarea").getAttribute("aria-label")';
async function fieldDescription(page, name) {
  if (isChromium) {
    const fields = (await page.accessibility()).described.filter((f) => f.name === name);
    return fields.length === 1 ? fields[0].description : null;
  }
  if ((await page.findByRole('textbox', name)).length !== 1) return null;
  return page.evaluate(
    'document.getElementById(document.querySelector(".xterm-helper-textarea").getAttribute("aria-describedby")).textContent',
  );
}

// The reading view shows the lines of the transcript for the answers so
// far, up to and with the prompt now asked.
async function readingViewBecomes(page, answers, language, what) {
  const expected = expectedReadingView(answers, language);
  try {
    await page.waitFor(READING_VIEW_LINES, (shown) => JSON.stringify(shown) === JSON.stringify(expected), 5000, what);
  } catch (error) {
    throw new Error(`${what}: the reading view shows ${JSON.stringify(error.lastValue?.slice(-3))}, expected ${JSON.stringify(expected.slice(-3))}`);
  }
}

// ---- The result pages of a plain-mode transcript, read as a person reads
// them: from the row of 55 stars down to the last line of point 8, without
// the continue prompt and without the closing words of the final prompt.

const RESULT_BANNER = '*'.repeat(55);
const CONTINUE_PROMPT = /^Далее .*\? /;
const FINAL_PROMPT = /^(.*?)\s+(Конец\.\s+)?Выйти y\/n\? .*$/;

function goldenResultPages(name) {
  const lines = readFileSync(join(repo, 'tests', 'plain', 'golden', `${name}.txt`), 'utf8').split('\n');
  const pages = [];
  for (let i = lines.indexOf(RESULT_BANNER); i >= 0; i = lines.indexOf(RESULT_BANNER, i + 1)) {
    const page = [];
    for (let j = i; j < lines.length; j++) {
      if (CONTINUE_PROMPT.test(lines[j])) continue;
      const last = FINAL_PROMPT.exec(lines[j]);
      if (last) {
        page.push(last[1]);
        break;
      }
      page.push(lines[j]);
    }
    pages.push(page);
  }
  return pages;
}

// A plain-mode transcript of a whole pass from the fourth statement chosen
// on: its type code, and the lines the result page printed (the clearing's
// empty line first, the continue prompt passed with Enter, the final prompt
// last with its answer).
function transcriptAfterStatements(name) {
  const text = readFileSync(join(repo, 'tests', 'plain', 'golden', `${name}.txt`), 'utf8');
  const answers = [...text.matchAll(/\? ([1-8])\n/g)].slice(0, 4);
  const last = answers[3];
  const lines = text.slice(last.index + last[0].length).split('\n');
  if (lines.pop() !== '') throw new Error(`${name}: the transcript does not end with a line end`);
  return { code: answers.map((m) => m[1]).join(''), lines };
}

// The same lines while the final prompt waits for its answer.
function linesAtFinalPrompt(transcript) {
  const lines = [...transcript.lines];
  lines[lines.length - 1] = lines[lines.length - 1].replace(/\S+$/, '');
  return lines;
}

// The screen those lines leave at the final prompt: the last 24 printed
// rows (the window scrolls, row 25 stays blank), the cursor after the prompt.
function screenAtFinalPrompt(transcript) {
  const printed = linesAtFinalPrompt(transcript).slice(1);
  const shown = printed.slice(-24);
  const rows = shown.map((row) => row.replace(/ +$/, ''));
  while (rows.length < 25) rows.push('');
  return { rows, cursor: { x: Array.from(shown[shown.length - 1]).length, y: shown.length - 1 }, ended: false };
}

function checkCopied(copied, expectedLines, what) {
  const lines = copied.split('\n');
  if (lines.pop() !== '') throw new Error(`${what}: the copied text does not end with a line end`);
  if (lines.length !== expectedLines.length) {
    throw new Error(`${what}: ${lines.length} lines copied, the result page has ${expectedLines.length}:\n${copied}`);
  }
  lines.forEach((line, i) => {
    if (line !== expectedLines[i]) {
      throw new Error(`${what}: copied line ${i + 1} is ${JSON.stringify(line)}\n  expected ${JSON.stringify(expectedLines[i])}`);
    }
  });
}

// ---- Screens.

const sameScreen = (shown, expected) =>
  shown.state !== 'loading' &&
  shown.cursor.x === expected.cursor.x &&
  shown.cursor.y === expected.cursor.y &&
  shown.rows.length === expected.rows.length &&
  shown.rows.every((row, i) => row === expected.rows[i]) &&
  (shown.state === 'ended') === expected.ended;

function describeDifference(shown, expected) {
  if (!shown) return 'nothing shown';
  const lines = [`state ${shown.state}, expected ${expected.ended ? 'ended' : 'running'}`];
  lines.push(`cursor ${JSON.stringify(shown.cursor)}, expected ${JSON.stringify(expected.cursor)}`);
  expected.rows.forEach((row, i) => {
    if (shown.rows[i] !== row) lines.push(`row ${i + 1}: ${JSON.stringify(shown.rows[i])}\n   expected ${JSON.stringify(row)}`);
  });
  return lines.join('\n');
}

// A written blank and a cell never written look the same; the expected rows
// come without trailing blanks, so the widget's rows are compared that way too.
// What the page shows, once its glue runs (null before).
const SHOWN =
  "typeof psychotypePage !== 'object' ? null : ({rows: psychotypePage.rows().map((row) => row.replace(/ +$/, '')), cursor: psychotypePage.cursor(), state: psychotypePage.state})";

async function screenBecomes(page, expected, what) {
  try {
    await page.waitFor(SHOWN, (shown) => shown !== null && sameScreen(shown, expected), 5000, what);
  } catch (error) {
    throw new Error(`${what}: the widget does not show the expected screen\n${describeDifference(error.lastValue, expected)}`);
  }
}

// Carries out one step as a person would: keys on the keyboard, a line in
// the touch field sent with a tap on «Ввод», or the button that takes the
// test again.
async function perform(page, step) {
  if (step.restart) {
    await page.click('#restart');
  } else if (step.touch !== undefined) {
    await page.evaluate(`document.getElementById('touch-line').value = ${JSON.stringify(step.touch)}`);
    await page.tap('#touch-input button');
  } else {
    for (const key of Array.from(step.keys)) await page.press(key === LEFT ? 'Left' : key);
  }
  // A person's next key comes long after a lone Esc has been taken as Esc.
  await page.waitFor('psychotypePage.keyPending', (pending) => !pending, 2000, 'the lone Esc taken');
}

const keys = (text) => ({ keys: text });

// Holds the page's program back until the case lets it run
// (psychotypeReleaseProgram), to see the page as it is before.
const holdProgram = (page) =>
  page.addInitScript('window.psychotypeProgramHeld = new Promise((r) => { window.psychotypeReleaseProgram = r; });');

// Holds back the page's glue too (psychotypeReleaseGlue lets it run): the
// page shows the first screen its first script drew, alone.
const holdGlue = (page) =>
  page.addInitScript('window.psychotypeGlueHeld = new Promise((r) => { window.psychotypeReleaseGlue = r; });');

// Holds back only the program's compiled code (psychotypeReleaseWasm lets
// it go): the widget is set up and the program is not yet running, as on
// a slow machine.
const holdWasm = (page) =>
  page.addInitScript(`(() => {
    const compile = WebAssembly.compile.bind(WebAssembly);
    const held = new Promise((r) => { window.psychotypeReleaseWasm = r; });
    WebAssembly.compile = (bytes) => compile(bytes).then((compiled) => held.then(() => compiled));
  })()`);

// The languages the visitor's browser prefers, in order; the page starts
// in the first of its two editions among them. Unless a case says
// otherwise the visitor prefers Russian.
const preferLanguages = (tags) =>
  `Object.defineProperty(navigator, 'languages', { get: () => ${JSON.stringify(tags)} });` +
  `Object.defineProperty(navigator, 'language', { get: () => ${JSON.stringify(tags[0])} });`;

// Firefox is a touch screen, or runs no script, only as it was started:
// such pages come from a Firefox of their own, started once for the run.
const otherFirefoxes = new Map();
async function browserFor(browser, options) {
  const kind = options.scriptsOff ? 'scriptsOff' : options.viewport?.touch ? 'touch' : null;
  if (isChromium || kind === null) return browser;
  if (!otherFirefoxes.has(kind)) otherFirefoxes.set(kind, launch(engine, { [kind]: true }));
  return otherFirefoxes.get(kind);
}

async function withPage(browser, options, run) {
  const page = await (await browserFor(browser, options)).newPage();
  try {
    if (options.viewport) await page.setViewport(options.viewport);
    await page.addInitScript(preferLanguages(options.languages || ['ru-RU', 'ru']));
    if (options.beforeOpen) await options.beforeOpen(page);
    const url = options.url ? await page.openUrl(options.url, options.fragment || '') : await page.open(pagePath, options.fragment || '');
    // The text is fitted again once the fonts are loaded: a click aimed
    // before that could miss.
    // (With scripts turned off no frame callback runs.)
    if (!options.scriptsOff) {
      await page.evaluate('document.fonts.ready.then(() => true)');
      await twoFrames(page);
    }
    const result = await run(page);
    await checkNothingLeftThePage(page, url, options.name);
    return result;
  } finally {
    await page.close();
  }
}

// Runs the steps on a freshly opened page, comparing the screen after each.
async function runScreens(browser, name, steps, options = {}) {
  return withPage(browser, { ...options, name }, async (page) => {
    const expected = expectedScreens(steps);
    await screenBecomes(page, expected[0], `${name}, first screen`);
    for (let i = 0; i < steps.length; i++) {
      await perform(page, steps[i]);
      await screenBecomes(page, expected[i + 1], `${name}, after step ${i + 1} ${JSON.stringify(steps[i])}`);
      if (options.afterStep) await options.afterStep(page, i + 1, expected[i + 1]);
    }
    return expected;
  });
}

async function checkNothingLeftThePage(page, url, name) {
  // A data: address (the page's empty icon) is no request to anywhere.
  const others = page.requests.filter((r) => r !== url && !r.startsWith('data:'));
  if (others.length > 0) throw new Error(`${name}: the page made requests: ${others.join(', ')}`);
  const kept = await page.evaluate(
    '({cookie: document.cookie, local: (() => { try { return localStorage.length; } catch (e) { return 0; } })(), session: (() => { try { return sessionStorage.length; } catch (e) { return 0; } })()})',
  );
  if (JSON.stringify(kept) !== JSON.stringify({ cookie: '', local: 0, session: 0 })) {
    throw new Error(`${name}: the page stored something: ${JSON.stringify(kept)}`);
  }
  if (page.consoleErrors.length > 0) throw new Error(`${name}: errors in the page: ${page.consoleErrors.join('; ')}`);
}

// The page's state once its glue runs (until then it shows the first
// screen its first script drew, and has none).
async function expectState(page, wanted, what) {
  const state = "typeof psychotypePage === 'object' ? psychotypePage.state : 'not yet set up'";
  await page.waitFor(state, (s) => s === wanted, 5000, `${what}: page state ${wanted}`);
}

const focused = (page) => page.evaluate('document.activeElement.id || document.activeElement.className');

async function pressUntilFocused(page, key, id, what) {
  await page.press(key);
  const now = await focused(page);
  if (now !== id) throw new Error(`${what}: the focus is on "${now}", not on #${id}`);
}

// Turns the reading view on while a test runs: the page asks first (the
// test starts again), the protocol's handler accepts, a second run begins.
async function switchToReadingViewMidTest(page) {
  await expectState(page, 'running', 'the first run');
  await page.click('#reader-switch');
  try {
    await page.waitFor(
      'psychotypePage.view + psychotypePage.runs + document.activeElement.id',
      (v) => v === 'reader2reader-line',
      10000,
      'the reading view',
    );
  } catch (error) {
    const shown = await page.evaluate(
      '({ checked: document.getElementById("reader-switch").checked, state: psychotypePage.state, view: psychotypePage.view, runs: psychotypePage.runs, focus: document.activeElement.id })',
    );
    throw new Error(`${error.message}: ${page.dialogs.length} questions asked, the page ${JSON.stringify(shown)}`);
  }
}

async function copiedText(page) {
  return page.waitFor('navigator.clipboard.readText()', (t) => t.length > 0, 5000, 'the copied result');
}

// The clipboard as another page of the same browser reads it: on a page
// served over plain http the page itself may not read it back.
async function clipboardOnAnotherPage(browser) {
  const reader = await browser.newPage();
  const dir = mkdtempSync(join(tmpdir(), 'psychotype-clipboard-'));
  try {
    const blank = join(dir, 'blank.html');
    writeFileSync(blank, '<!DOCTYPE html><title>clipboard</title>');
    await reader.allowClipboard();
    await reader.open(blank);
    return await copiedText(reader);
  } finally {
    await reader.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// The page served over plain http (no clipboard of its own), at the result
// page of a complete pass: run(page) there.
async function atResultOverHttp(browser, name, run) {
  const server = await serveOverHttp(pagePath);
  try {
    await withPage(browser, { name, url: server.url }, async (page) => {
      const expected = expectedScreens([keys('\r1\r4\r5\r8\r\r')]);
      await screenBecomes(page, expected[0], 'first screen over http');
      if (await page.evaluate('window.isSecureContext')) throw new Error('the page over http counts as a secure one');
      await page.type('\r1\r4\r5\r8\r\r');
      await screenBecomes(page, expected[1], 'the result page over http');
      await run(page);
    });
  } finally {
    await server.close();
  }
}

// ---- The cases.

const COMPLETE_PASS = [keys(KEY_HELP), keys(ENTER), keys('1\r'), keys('4\r'), keys('5\r'), keys('8\r'), keys(ENTER), keys(ENTER), keys('y\r')];
const COMPLETE_PASS_KEYS = 'h\r\r1\r4\r5\r8\r\r\ry\r';
const SECOND_HALF_STEP = 7;

// The sizes a visitor's window has: phones held both ways, a tablet,
// laptops, a large monitor and a wide and short window.
const LAYOUTS = [
  { width: 390, height: 844, touch: true },
  { width: 844, height: 390, touch: true },
  { width: 768, height: 1024 },
  { width: 1280, height: 800 },
  { width: 1920, height: 1080 },
  { width: 1600, height: 500 },
];

// Everything a person must see or reach, by its rectangle: each of the 25
// rows, the controls shown, and no scrolling in either direction.
const LAYOUT_FAULTS = `(() => {
  const faults = [];
  const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
  const inside = (el, name) => {
    const r = el.getBoundingClientRect();
    if (r.left < 0 || r.top < 0 || r.right > w + 0.5 || r.bottom > h + 0.5 || r.width === 0) {
      faults.push(name + ' at ' + [r.left, r.top, r.right, r.bottom].map(Math.round).join(','));
    }
  };
  const rows = document.querySelectorAll('.xterm-rows > div');
  if (rows.length !== 25) faults.push(rows.length + ' rows drawn');
  rows.forEach((row, i) => inside(row, 'row ' + (i + 1)));
  for (const el of document.querySelectorAll('#controls button, #controls label, #touch-input input, #touch-input button')) {
    if (el.offsetParent !== null) inside(el, el.id || el.textContent.trim());
  }
  const doc = document.scrollingElement;
  if (doc.scrollWidth > w || doc.scrollHeight > h) faults.push('scrolls to ' + doc.scrollWidth + 'x' + doc.scrollHeight);
  if (window.scrollX !== 0 || window.scrollY !== 0) faults.push('scrolled by ' + window.scrollX + ',' + window.scrollY);
  return faults;
})()`;

// What a finger or a pointer may aim at, each at least 24 px each way.
const SMALL_TAP_TARGETS = `Array.from(document.querySelectorAll('button, input, label, textarea, select, a'))
  .filter((el) => !el.classList.contains('xterm-helper-textarea') && el.getClientRects().length > 0)
  .map((el) => [el.id || el.textContent.trim(), el.getBoundingClientRect()])
  .filter(([, r]) => r.width < 24 || r.height < 24)
  .map(([name, r]) => name + ' ' + Math.round(r.width) + 'x' + Math.round(r.height))`;

const PAGE_LANGUAGE =
  "({lang: document.documentElement.lang, title: document.title, pressed: Array.from(document.querySelectorAll('#languages button[aria-pressed=true]'), (b) => b.id), hash: location.hash, restart: document.getElementById('restart').textContent})";

async function languageBecomes(page, wanted, what) {
  await page.waitFor(PAGE_LANGUAGE, (shown) => shown.lang === wanted.lang && shown.pressed.join() === `language-${wanted.lang}`, 5000, what);
  const shown = await page.evaluate(PAGE_LANGUAGE);
  for (const [key, value] of Object.entries(wanted)) {
    if (shown[key] !== value) throw new Error(`${what}: ${key} is ${JSON.stringify(shown[key])}, not ${JSON.stringify(value)}`);
  }
}

const cases = {
  async 'the English edition: the browser\'s preference, #en and #ru in the address, the switch between them'(browser) {
    const english = expectedScreens([keys(ENTER)], 'en');
    const russian = expectedScreens([keys(ENTER)], 'ru');
    const englishKeyHelp = expectedScreens([keys(KEY_HELP)], 'en')[1];
    // A browser that prefers a language not offered, then English, then Russian: English.
    await withPage(browser, { name: 'English by preference', languages: ['xx-XX', 'en-GB', 'ru'] }, async (page) => {
      await screenBecomes(page, english[0], 'English first screen');
      await languageBecomes(page, { lang: 'en', title: 'Psychotype', hash: '' }, 'English by preference');
      await perform(page, keys(ENTER));
      await screenBecomes(page, english[1], 'English question 1');
      // Mid-test the switch asks first (in the language shown), then starts
      // the test again in Russian and names it in the address.
      await page.click('#language-ru');
      await screenBecomes(page, russian[0], 'after «Русский»');
      const asked = JSON.stringify(page.dialogs);
      if (asked !== JSON.stringify(['This will restart the test in another language. Switch?'])) {
        throw new Error(`switching the language mid-test asked ${asked}`);
      }
      await languageBecomes(page, { lang: 'ru', title: 'Психотип', hash: '#ru', restart: 'Пройти тест снова' }, 'after «Русский»');
      // Keys typed at once are the new run's, as the old one is ending.
      await page.click('#language-en');
      await page.type(KEY_HELP);
      await screenBecomes(page, englishKeyHelp, 'keys typed at once after «English»');
      await languageBecomes(page, { lang: 'en', hash: '#en', restart: 'Take the test again' }, 'after «English»');
    });
    // Neither language preferred: Russian; "#en" in the address wins over it.
    await withPage(browser, { name: 'neither preferred', languages: ['xx-XX', 'xy'] }, async (page) => {
      await screenBecomes(page, russian[0], 'Russian when neither is preferred');
      await languageBecomes(page, { lang: 'ru' }, 'neither preferred');
    });
    await withPage(browser, { name: '#en', fragment: '#en' }, async (page) => {
      await screenBecomes(page, english[0], 'English from #en');
      await languageBecomes(page, { lang: 'en', hash: '#en' }, '#en');
    });
    await withPage(browser, { name: '#ru', fragment: '#ru', languages: ['en-US'] }, async (page) => {
      await screenBecomes(page, russian[0], 'Russian from #ru');
      await languageBecomes(page, { lang: 'ru', hash: '#ru' }, '#ru');
    });
  },

  async 'the group «Язык / Language» names each half in its own language'(browser) {
    await withPage(browser, { name: 'language group' }, async (page) => {
      await expectState(page, 'running', 'the first run');
      const halves = await page.evaluate(`(() => {
        const group = document.getElementById('languages');
        const name = document.getElementById(group.getAttribute('aria-labelledby'));
        return Array.from(name.querySelectorAll('[lang]'), (part) => [part.lang, part.textContent]);
      })()`);
      if (JSON.stringify(halves) !== JSON.stringify([['ru', 'Язык'], ['en', 'Language']])) throw new Error(`the group's name is in ${JSON.stringify(halves)}`);
      const groups = isChromium
        ? (await page.client.Accessibility.getFullAXTree()).nodes.filter((n) => n.role?.value === 'group' && n.name?.value === 'Язык / Language')
        : await page.findByRole('group', 'Язык / Language');
      if (groups.length !== 1) throw new Error(`${groups.length} groups named «Язык / Language»`);
    });
  },

  async 'the view is kept in the address with the language; switching asks first only once an answer was given'(browser) {
    await withPage(browser, { name: 'view in the address', fragment: '#en' }, async (page) => {
      await screenBecomes(page, expectedScreens([], 'en')[0], 'the English first screen');
      // Nothing answered yet: the switch asks nothing.
      await page.click('#reader-switch');
      await page.waitFor('psychotypePage.view + " " + location.hash', (v) => v === 'reader #en/reader', 5000, 'the reading view named in the address');
      await readingViewBecomes(page, [], 'en', 'the English reading view');
      await page.reload();
      await page.waitFor('psychotypePage.view + " " + psychotypePage.language + " " + location.hash', (v) => v === 'reader en #en/reader', 5000, 'the reading view after a reload');
      await readingViewBecomes(page, [], 'en', 'the English reading view after a reload');
      await page.click('#language-ru');
      await page.waitFor('psychotypePage.language + " " + location.hash', (v) => v === 'ru #ru/reader', 5000, 'Russian in the address');
      await readingViewBecomes(page, [], 'ru', 'the Russian reading view');
      if (page.dialogs.length) throw new Error(`before any answer the page asked ${JSON.stringify(page.dialogs)}`);
      // One answer given: now the switches ask.
      await page.type('h');
      await page.press(ENTER);
      await readingViewBecomes(page, ['h'], 'ru', 'the key help in the reading view');
      await page.click('#language-en');
      await readingViewBecomes(page, [], 'en', 'the English reading view again');
      if (JSON.stringify(page.dialogs) !== JSON.stringify(['Тест начнётся сначала на другом языке. Переключить?'])) {
        throw new Error(`after an answer the language switch asked ${JSON.stringify(page.dialogs)}`);
      }
      await page.click('#reader-switch');
      await screenBecomes(page, expectedScreens([], 'en')[0], 'the English screen again');
      const hash = await page.evaluate('location.hash');
      if (hash !== '#en' || page.dialogs.length !== 1) throw new Error(`back on the screen: address ${hash}, ${page.dialogs.length} questions asked`);
    });
  },

  async 'a complete pass, both halves of the result page, "y", and taking the test again'(browser) {
    await runScreens(browser, 'complete pass', [...COMPLETE_PASS, { restart: true }, keys(KEY_HELP)], {
      async afterStep(page, step, expected) {
        if (step === COMPLETE_PASS.length + 1) {
          // A new run offers no result until it has shown one.
          const hidden = await page.evaluate('document.getElementById("copy-result").hidden');
          if (!hidden) throw new Error('the new run still offers the last run\'s result');
        }
        if (step !== COMPLETE_PASS.length) return;
        // The end: the last screen stays, typing does nothing.
        await expectState(page, 'ended', 'after "y"');
        await page.type('h\r');
        await screenBecomes(page, expected, 'typing after the end');
        const shown = await page.evaluate('[!document.getElementById("restart").hidden, !document.getElementById("copy-result").hidden]');
        if (!shown[0] || !shown[1]) throw new Error('no button to take the test again or to copy the result');
      },
    });
  },

  async 'keyboard only: a pass, Tab to the controls, the copied result, Enter on «Пройти тест снова», a second pass'(browser) {
    const [result] = goldenResultPages('complete_pass');
    await withPage(browser, { name: 'keyboard only' }, async (page) => {
      await page.allowClipboard();
      await page.evaluate(`(() => {
        window.mouseEvents = 0;
        for (const type of ['mousedown', 'mouseup', 'pointerdown', 'pointerup', 'touchstart'])
          document.addEventListener(type, () => window.mouseEvents++, true);
        return true;
      })()`);
      const expected = expectedScreens([keys(COMPLETE_PASS_KEYS)]);
      await screenBecomes(page, expected[0], 'first screen');
      for (let pass = 1; pass <= 2; pass++) {
        await page.type(COMPLETE_PASS_KEYS);
        await screenBecomes(page, expected[1], `the end of pass ${pass}`);
        await expectState(page, 'ended', `pass ${pass}`);
        // The focus stays in the terminal, where typing does nothing.
        await page.type('x');
        await screenBecomes(page, expected[1], `a key after the end of pass ${pass}`);
        await pressUntilFocused(page, TAB, 'restart', `pass ${pass}, one Tab from the terminal`);
        if (pass === 1) {
          await pressUntilFocused(page, TAB, 'copy-result', 'a second Tab');
          await page.press(ENTER);
          checkCopied(await copiedText(page), result, 'copied with Enter');
          await pressUntilFocused(page, TAB, 'result-link', 'a third Tab');
          await pressUntilFocused(page, TAB, 'reader-switch', 'a fourth Tab');
          await pressUntilFocused(page, 'ShiftTab', 'result-link', 'Shift+Tab');
          await pressUntilFocused(page, 'ShiftTab', 'copy-result', 'Shift+Tab again');
          await pressUntilFocused(page, 'ShiftTab', 'restart', 'a third Shift+Tab');
          await page.press(ENTER);
          await screenBecomes(page, expected[0], 'Enter on «Пройти тест снова»');
          const now = await focused(page);
          if (!now.includes('xterm-helper-textarea')) throw new Error(`the new run leaves the focus on ${now}`);
        }
      }
      const mouse = await page.evaluate('window.mouseEvents');
      if (mouse !== 0) throw new Error(`${mouse} mouse events in a keyboard-only pass`);
    });
  },

  async 'the copied result is that of the result page shown last in the run'(browser) {
    const pages = goldenResultPages('going_back');
    if (pages.length !== 2) throw new Error(`the golden transcript has ${pages.length} result pages`);
    // As in the golden transcript: back from question 2, a result, Enter at
    // its last prompt, "r" at "Выйти y/n", another answer to question 4.
    const steps = ['h\r', '\r', '1\r', 'r\r', '2\r', '3\r', '6\r', '7\r', '\r', '\r', 'r\r', '8\r', '\r'].map(keys);
    await runScreens(browser, 'second result', steps, {
      async afterStep(page, step) {
        if (step !== 9 && step !== steps.length) return;
        await page.allowClipboard();
        await page.click('#copy-result');
        const copied = await copiedText(page);
        checkCopied(copied, step === 9 ? pages[0] : pages[1], step === 9 ? 'the first result' : 'the second result');
        await page.evaluate('navigator.clipboard.writeText("-")');
        await page.click('.xterm-screen');
      },
    });
  },

  async 'the result\'s buttons leave with it: "n" at the final prompt, "r" back to question 4, and come back with the next result'(browser) {
    // After each step: whether a result page is on the screen.
    const table = [
      ['h\r', false], ['\r', false], ['1\r', false], ['4\r', false], ['5\r', false], ['8\r', true], ['\r', true],
      ['n\r', false], ['h\r', false], ['\r', false], ['1\r', false], ['4\r', false], ['5\r', false], ['8\r', true],
      ['\r', true], ['r\r', false], ['7\r', true],
    ];
    const buttons = '["copy-result", "result-link"].map((id) => !document.getElementById(id).hidden).join()';
    await runScreens(browser, 'the result buttons', table.map(([answer]) => keys(answer)), {
      async afterStep(page, step) {
        const [answer, result] = table[step - 1];
        const wanted = [result, result].join();
        const shown = await page.waitFor(buttons, (v) => v === wanted, 2000).then(() => null, (e) => String(e.lastValue));
        if (shown !== null) throw new Error(`after step ${step} ${JSON.stringify(answer)}: the buttons shown: ${shown}, expected ${wanted}`);
      },
    });
  },

  async "a link to one's result: copied after a pass, opened on both halves in both editions and views, the test taken from it"(browser) {
    const russian = transcriptAfterStatements('complete_pass');
    const address = `${pathToFileURL(pagePath).href}#ru/${russian.code}`;
    await withPage(browser, { name: 'the link copied' }, async (page) => {
      await page.allowClipboard();
      await page.type('h\r\r1\r4\r5\r8\r\r');
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the result page of a pass');
      await page.click('#result-link');
      const copied = await copiedText(page);
      if (copied !== address) throw new Error(`the link copied is ${copied}, not ${address}`);
    });
    await withPage(browser, { name: 'the link opened', fragment: `#ru/${russian.code}` }, async (page) => {
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the page opened from the link');
      await page.allowClipboard();
      await page.click('#copy-result');
      checkCopied(await copiedText(page), goldenResultPages('complete_pass')[0], 'the result copied from the link');
      const restart = await page.evaluate('[document.getElementById("restart").hidden, document.getElementById("restart").textContent]');
      if (restart[0] || restart[1] !== 'Пройти тест снова') throw new Error(`the button to take the test: ${JSON.stringify(restart)}`);
      await page.click('#restart');
      // Typed at once, while the run shown ends: the keys are the new run's.
      await page.type(KEY_HELP);
      await screenBecomes(page, expectedScreens([keys(KEY_HELP)])[1], 'keys typed at once after «Пройти тест снова» on a linked result');
      const hash = await page.evaluate('location.hash');
      if (hash !== '#ru') throw new Error(`taking the test leaves the address at ${hash}`);
      if (page.dialogs.length !== 0) throw new Error(`the page asked ${JSON.stringify(page.dialogs)}`);
    });
    // The last row of the table shows for its own code as for any other.
    for (const name of ['gabin', 'hugo']) {
      const english = transcriptAfterStatements(`en/${name}`);
      await withPage(browser, { name: `#en/${english.code}`, fragment: `#en/${english.code}` }, async (page) => {
        await screenBecomes(page, screenAtFinalPrompt(english), `the English page of ${name} opened from its link`);
        const shown = await page.evaluate('[document.documentElement.lang, document.getElementById("restart").textContent]');
        if (shown.join() !== 'en,Take the test again') throw new Error(`the linked English page shows ${shown}`);
        if (name !== 'hugo') return;
        // In the reading view, unasked: the transcript's lines, and "y" ends it.
        await page.click('#reader-switch');
        const same = (wanted) => (shown) => JSON.stringify(shown) === JSON.stringify(wanted);
        await page.waitFor(READING_VIEW_LINES, same(linesAtFinalPrompt(english)), 5000, 'the linked result in the reading view');
        await page.waitFor('document.activeElement.id', (id) => id === 'reader-line', 5000, 'the focus in the answer field');
        await page.type('y');
        await page.press(ENTER);
        await expectState(page, 'ended', 'after "y" at the linked result');
        await page.waitFor(READING_VIEW_LINES, same(english.lines), 5000, 'the reading view after "y"');
        if (page.dialogs.length !== 0) throw new Error(`the page asked ${JSON.stringify(page.dialogs)}`);
      });
    }
  },

  async 'an address typed into the open page opens what it names; one that names nothing is put right'(browser) {
    const russian = transcriptAfterStatements('complete_pass');
    const same = (wanted) => (shown) => JSON.stringify(shown) === JSON.stringify(wanted);
    await withPage(browser, { name: 'address typed', fragment: '#en' }, async (page) => {
      await screenBecomes(page, expectedScreens([], 'en')[0], 'the English first screen');
      const hashAfter = async (typed) => {
        await page.evaluate(`(location.hash = ${JSON.stringify(typed)}, true)`);
        await twoFrames(page);
        return page.evaluate('location.hash');
      };
      await hashAfter('#en/reader');
      await page.waitFor(READING_VIEW_LINES, same(expectedReadingView([], 'en')), 5000, 'the English reading view from the address');
      await page.type('h');
      await page.press(ENTER);
      await page.waitFor(READING_VIEW_LINES, same(expectedReadingView(['h'], 'en')), 5000, 'the reading view answering');
      await hashAfter(`#ru/${russian.code}`);
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the result typed into the address');
      for (const typed of ['#ru/9999', '#xx', '#ru/12']) {
        const hash = await hashAfter(typed);
        if (hash !== `#ru/${russian.code}`) throw new Error(`after ${typed} the address is ${hash}`);
      }
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the result, after addresses that name nothing');
    });
    // Mid-test a result's address asks first, once, as the switches do; the
    // answers stay where the visitor says no.
    await withPage(browser, { name: 'address typed mid-test', fragment: '#en' }, async (page) => {
      const expected = expectedScreens([keys(ENTER), keys('1\r')], 'en');
      await screenBecomes(page, expected[0], 'the English first screen');
      await page.type('\r1\r');
      await screenBecomes(page, expected[2], 'question 2');
      const answer = async (yes, typed) => {
        await page.evaluate(`(window.confirm = (q) => (window.asked.push(q), ${yes}), window.asked = [], location.hash = ${JSON.stringify(typed)}, true)`);
        await twoFrames(page);
        return page.evaluate('[window.asked, location.hash]');
      };
      const [refused, hash] = await answer(false, `#ru/${russian.code}`);
      if (refused.length !== 1 || hash !== '#en') throw new Error(`refused: asked ${JSON.stringify(refused)}, the address ${hash}`);
      await screenBecomes(page, expected[2], 'question 2 kept, the link refused');
      const [accepted] = await answer(true, `#ru/${russian.code}`);
      if (accepted.length !== 1) throw new Error(`accepted: asked ${JSON.stringify(accepted)}`);
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the result, the link accepted');
    });
    // Typed while the program is still loading, it is opened once it runs.
    await withPage(browser, { name: 'address typed while loading', fragment: '#en', beforeOpen: holdProgram }, async (page) => {
      await page.evaluate(`(location.hash = '#ru/${russian.code}', psychotypeReleaseProgram(), true)`);
      await screenBecomes(page, screenAtFinalPrompt(russian), 'the result typed while the program loaded');
    });
  },

  async 'an address that names no result or a code that is not one of the sixteen opens the start'(browser) {
    const first = { ru: expectedScreens([])[0], en: expectedScreens([], 'en')[0] };
    for (const fragment of ['#ru/', '#ru/1234', '#ru/14580', '#en/abcd', '#en/1459', '#ru/2468x']) {
      await withPage(browser, { name: fragment, fragment }, async (page) => {
        await screenBecomes(page, first[fragment.slice(1, 3)], `the first screen from ${fragment}`);
        const shown = await page.evaluate('[document.getElementById("restart").hidden, document.getElementById("result-link").hidden]');
        if (!shown[0] || !shown[1]) throw new Error(`${fragment}: the start offers ${JSON.stringify(shown)}`);
      });
    }
  },

  async 'the first screen is the page\'s own until the program runs, and nothing moves when the widget takes over'(browser) {
    const failures = [];
    for (const layout of [{ width: 1280, height: 800 }, { width: 1600, height: 500 }, { width: 390, height: 844, touch: true }]) {
      const size = `${layout.width}x${layout.height}${layout.touch ? ' touch' : ''}`;
      for (const language of ['ru', 'en']) {
        try {
          await withPage(browser, { name: `takeover ${size}`, viewport: layout, fragment: `#${language}`, beforeOpen: holdProgram }, async (page) => {
            const expected = expectedScreens([], language)[0];
            const drawn = await page.evaluate(
              "[psychotypePage.state, Array.from(document.querySelectorAll('.first-screen > div > div'), (row) => row.textContent.replace(/ +$/, ''))]",
            );
            if (drawn[0] !== 'loading') throw new Error(`the program ran before it was let: ${drawn[0]}`);
            if (JSON.stringify(drawn[1]) !== JSON.stringify(expected.rows)) {
              throw new Error(`the page draws ${JSON.stringify(drawn[1])}\nexpected ${JSON.stringify(expected.rows)}`);
            }
            // A focused field's caret blinks on its own clock: it is hidden
            // for the two pictures.
            await page.evaluate(`(() => {
              const style = document.createElement('style');
              style.textContent = 'input { caret-color: transparent !important; }';
              document.head.appendChild(style);
              return true;
            })()`);
            await twoFrames(page);
            const before = await page.screenshotPng();
            await page.evaluate('psychotypeReleaseProgram(), true');
            await page.waitFor("psychotypePage.firstScreenAt > 0 && !document.querySelector('.first-screen')", (done) => done, 5000, 'the widget taking over');
            await screenBecomes(page, expected, `${size} ${language}, the widget's first screen`);
            await twoFrames(page);
            const after = await page.screenshotPng();
            if (!before.equals(after)) {
              if (screenshotDir) {
                writeFileSync(join(screenshotDir, `takeover-${engine}-${size}-${language}-before.png`), before);
                writeFileSync(join(screenshotDir, `takeover-${engine}-${size}-${language}-after.png`), after);
              }
              throw new Error('the screenshots before and after the widget took over differ');
            }
          });
        } catch (error) {
          failures.push(`${size} ${language}: ${error.message}`);
        }
      }
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'the first screen is shown before the page is laid out, and the page\'s own then stands where it stood'(browser) {
    const failures = [];
    const layouts = [
      { width: 1280, height: 800 },
      { width: 1600, height: 500 },
      { width: 1920, height: 1080 },
      { width: 1024, height: 768 },
      { width: 2560, height: 1440 },
      { width: 1280, height: 800, scale: 2 },
    ];
    const shownScreen = `(() => {
      const screen = Array.from(document.querySelectorAll('.first-screen')).find((s) => s.getClientRects().length > 0);
      const box = screen && screen.getBoundingClientRect();
      const laidOut = Array.from(document.querySelectorAll('#controls, #hint, #language-en'), (e) => e.getClientRects().length > 0);
      return {
        early: document.documentElement.classList.contains('early'),
        edition: [document.documentElement.lang, document.title],
        box: box && { x: box.x, y: box.y, width: box.width, height: box.height },
        fontSize: screen && getComputedStyle(screen.firstElementChild).fontSize,
        rows: screen ? Array.from(screen.firstElementChild.children, (row) => row.textContent.replace(/ +$/, '')) : [],
        laidOut,
      };
    })()`;
    for (const layout of layouts) {
      for (const language of ['ru', 'en']) {
        const size = `${layout.width}x${layout.height}${layout.scale ? `@${layout.scale}x` : ''} ${language}`;
        try {
          await withPage(browser, { name: `early ${size}`, viewport: layout, fragment: `#${language}`, beforeOpen: (page) => Promise.all([holdGlue(page), holdProgram(page)]) }, async (page) => {
            const expected = expectedScreens([], language)[0];
            const before = await page.evaluate(shownScreen);
            if (!before.early) throw new Error('the page was laid out before its first screen was shown');
            const edition = [language, { ru: 'Психотип', en: 'Psychotype' }[language]];
            if (before.edition.join() !== edition.join()) throw new Error(`the first screen drawn early stands in a page of ${JSON.stringify(before.edition)}`);
            if (before.laidOut.some((shown) => shown)) throw new Error(`the controls were laid out with the first screen: ${JSON.stringify(before.laidOut)}`);
            if (JSON.stringify(before.rows) !== JSON.stringify(expected.rows)) {
              throw new Error(`the first screen drawn early reads ${JSON.stringify(before.rows)}\nexpected ${JSON.stringify(expected.rows)}`);
            }
            const pictureBefore = await page.screenshotPng(before.box);
            await page.evaluate('psychotypeReleaseGlue(), true');
            await page.waitFor("!document.documentElement.classList.contains('early') && typeof psychotypePage === 'object'", (done) => done, 5000, 'the page laid out');
            await twoFrames(page);
            const after = await page.evaluate(shownScreen);
            if (!after.laidOut.every((shown) => shown)) throw new Error(`the controls are still not laid out: ${JSON.stringify(after.laidOut)}`);
            if (JSON.stringify(after.box) !== JSON.stringify(before.box) || after.fontSize !== before.fontSize) {
              throw new Error(`the first screen moved: ${JSON.stringify(before.box)} ${before.fontSize} drawn early, ${JSON.stringify(after.box)} ${after.fontSize} once laid out`);
            }
            const pictureAfter = await page.screenshotPng(after.box);
            if (!pictureBefore.equals(pictureAfter)) {
              if (screenshotDir) {
                writeFileSync(join(screenshotDir, `early-${engine}-${size.replace(' ', '-')}-before.png`), pictureBefore);
                writeFileSync(join(screenshotDir, `early-${engine}-${size.replace(' ', '-')}-after.png`), pictureAfter);
              }
              throw new Error('the first screen looks otherwise once the page is laid out');
            }
          });
        } catch (error) {
          failures.push(`${size}: ${error.message}`);
        }
      }
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'no frame shows an empty terminal from the first screen until the widget has drawn it'(browser) {
    // Each frame, before the page's own frame callbacks: what is on top at
    // the first row's first cell (a star in both editions), from the first
    // frame that shows one until the widget has drawn its own.
    const watch = `(() => {
      const frames = (window.psychotypeFrames = []);
      const tick = () => {
        const terminal = document.getElementById('terminal');
        const box = terminal && terminal.getBoundingClientRect();
        if (box && box.width > 0) {
          const top = document.elementFromPoint(box.left + 4, box.top + 4);
          const star = top !== null && terminal.contains(top) && top.textContent.startsWith('*');
          if (star || frames.length > 0) frames.push(star ? 'star' : (top ? top.className || top.tagName : 'nothing'));
        }
        const drawn = typeof psychotypePage === 'object' && psychotypePage.firstScreenAt > 0 && !document.querySelector('.first-screen');
        if (drawn) after += 1;
        if (after < 3) requestAnimationFrame(tick);
      };
      let after = 0;
      requestAnimationFrame(tick);
    })()`;
    const failures = [];
    for (const language of ['ru', 'en']) {
      await withPage(browser, { name: `frames ${language}`, fragment: `#${language}`, viewport: { width: 1280, height: 800 }, beforeOpen: (page) => page.addInitScript(watch) }, async (page) => {
        await page.waitFor("typeof psychotypePage === 'object' && psychotypePage.firstScreenAt > 0 && !document.querySelector('.first-screen')", (drawn) => drawn, 5000, 'the widget\'s first screen');
        await twoFrames(page);
        await twoFrames(page);
        const frames = await page.evaluate('window.psychotypeFrames');
        const blank = frames.filter((f) => f !== 'star');
        if (frames.length === 0 || blank.length > 0) failures.push(`${language}: ${blank.length} of ${frames.length} frames without the first row: ${JSON.stringify(blank.slice(0, 5))}`);
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'a result opened from a link: the controls stand where they stay from the first frame'(browser) {
    // Each frame: where the controls are, from the first frame that shows
    // them until the widget has drawn the result.
    const watch = `(() => {
      const frames = (window.psychotypeFrames = []);
      let after = 0;
      const tick = () => {
        const controls = document.getElementById('controls');
        const box = controls && controls.getClientRects().length > 0 ? controls.getBoundingClientRect() : null;
        if (box) frames.push([Math.round(box.x), Math.round(box.y)]);
        const drawn = typeof psychotypePage === 'object' && psychotypePage.state === 'running' && !!document.querySelector('.xterm-rows') &&
          document.querySelector('.xterm-rows').textContent.trim() !== '';
        if (drawn) after += 1;
        if (after < 3) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    })()`;
    const failures = [];
    for (const fragment of ['#ru/1458', '#en/2367']) {
      await withPage(browser, { name: `link frames ${fragment}`, fragment, viewport: { width: 1280, height: 800 }, beforeOpen: (page) => page.addInitScript(watch) }, async (page) => {
        await expectState(page, 'running', `the result from ${fragment}`);
        await page.waitFor("document.querySelector('.xterm-rows').textContent.trim() !== ''", (drawn) => drawn, 5000, 'the result drawn');
        await twoFrames(page);
        await twoFrames(page);
        const frames = await page.evaluate('window.psychotypeFrames');
        const moved = frames.filter(([x, y]) => x !== frames[frames.length - 1][0] || y !== frames[frames.length - 1][1]);
        if (frames.length === 0 || moved.length > 0) failures.push(`${fragment}: the controls at ${JSON.stringify(frames.slice(0, 6))} … ${JSON.stringify(frames[frames.length - 1])}`);
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'the window resized while the widget is made ready: one first screen, still over the widget, then the widget\'s at the new size'(browser) {
    const expected = expectedScreens([])[0];
    await withPage(browser, { name: 'resized at the takeover', viewport: { width: 1280, height: 800 }, beforeOpen: holdWasm }, async (page) => {
      await page.waitFor("!!document.querySelector('.xterm') && !!document.querySelector('.first-screen.over')", (ready) => ready, 5000, 'the widget under the first screen');
      await page.setViewport({ width: 1000, height: 700 });
      await page.waitFor('window.innerWidth', (w) => w === 1000, 5000, 'the smaller window');
      await twoFrames(page);
      const shown = await page.evaluate(`(() => {
        const screens = Array.from(document.querySelectorAll('.first-screen'));
        const doc = document.scrollingElement;
        return { screens: screens.length, over: screens.every((s) => s.classList.contains('over')), scrolls: doc.scrollHeight > doc.clientHeight || doc.scrollWidth > doc.clientWidth };
      })()`);
      if (shown.screens !== 1 || !shown.over || shown.scrolls) throw new Error(`while the widget is made ready: ${JSON.stringify(shown)}`);
      await page.evaluate('psychotypeReleaseWasm(), true');
      await screenBecomes(page, expected, 'the widget\'s first screen after the resize');
      const faults = await page.evaluate(LAYOUT_FAULTS);
      if (faults.length) throw new Error(`after the resize: ${faults.join('; ')}`);
    });
  },

  async 'keys typed before the program runs are answered in order, as the plain transcript answers them'(browser) {
    const russian = transcriptAfterStatements('complete_pass');
    const resultPage = (page) => screenBecomes(page, screenAtFinalPrompt(russian), 'the result page, from keys typed before the program ran');
    // Typed on the page's own first screen, on the widget's while the
    // program is still being made ready, and into the reading view's field.
    const moments = [
      {
        name: 'on the first screen drawn early',
        beforeOpen: (page) => Promise.all([holdGlue(page), holdProgram(page)]),
        ready: "document.documentElement.classList.contains('early')",
        release: 'psychotypeReleaseGlue(), psychotypeReleaseProgram()',
        shown: resultPage,
      },
      { name: 'before the widget', beforeOpen: holdProgram, ready: "!document.querySelector('.xterm')", release: 'psychotypeReleaseProgram()', shown: resultPage },
      { name: 'on the widget', beforeOpen: holdWasm, ready: "!!document.querySelector('.xterm')", release: 'psychotypeReleaseWasm()', shown: resultPage },
      {
        name: 'in the reading view',
        fragment: '#ru/reader',
        beforeOpen: holdWasm,
        ready: "document.activeElement.id === 'reader-line'",
        release: 'psychotypeReleaseWasm()',
        shown: (page) => readingViewBecomes(page, ['h', '', '1', '4', '5', '8', ''], 'ru', 'the reading view, from lines entered before the program ran'),
      },
    ];
    const failures = [];
    for (const moment of moments) {
      try {
        await withPage(browser, { name: `keys ${moment.name}`, fragment: moment.fragment, beforeOpen: moment.beforeOpen }, async (page) => {
          // Before the glue runs there is no psychotypePage yet.
          const state = "typeof psychotypePage === 'undefined' ? 'loading' : psychotypePage.state";
          await page.waitFor(`(${state}) === 'loading' && ${moment.ready}`, (v) => v, 5000, 'the page loading');
          await page.type('h\r\r1\r4\r5\r8\r\r');
          if ((await page.evaluate(state)) !== 'loading') throw new Error('the program ran before it was let');
          await page.evaluate(`${moment.release}, true`);
          await moment.shown(page);
          // Those answers count: the other language would lose them, so it
          // asks (before it starts, so the question is seen by then).
          await page.click('#language-en');
          await page.waitFor('psychotypePage.language + psychotypePage.runs', (v) => v === 'en2', 5000, 'the English run');
          if (page.dialogs.length !== 1) throw new Error(`switching the language after them asked ${page.dialogs.length} times`);
        });
      } catch (error) {
        failures.push(`${moment.name}: ${error.message}`);
      }
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'the break key, a paste and Ctrl+C typed before the widget exists count as they do on it'(browser) {
    const holdBoth = (page) => Promise.all([holdGlue(page), holdProgram(page)]);
    const early = "document.documentElement.classList.contains('early')";
    await withPage(browser, { name: 'break key early', beforeOpen: holdBoth }, async (page) => {
      await page.waitFor(early, (v) => v, 5000, 'the first screen drawn early');
      await page.press(BREAK);
      await page.evaluate('psychotypeReleaseGlue(), psychotypeReleaseProgram(), true');
      await expectState(page, 'ended', 'after the break key typed before the program ran');
      const status = await page.evaluate('document.getElementById("status").textContent');
      if (status !== 'Тест окончен.') throw new Error(`after the break key the page says ${JSON.stringify(status)}`);
    });
    const expected = expectedScreens([keys('h\r'), keys(CTRL_C)]);
    await withPage(browser, { name: 'paste and Ctrl+C early', beforeOpen: holdBoth }, async (page) => {
      await page.allowClipboard();
      await page.waitFor(early, (v) => v, 5000, 'the first screen drawn early');
      await page.evaluate('navigator.clipboard.writeText("h\\n").then(() => true)');
      await page.press('CtrlV');
      await page.press(CTRL_C);
      await page.evaluate('psychotypeReleaseGlue(), psychotypeReleaseProgram(), true');
      await screenBecomes(page, expected[2], 'after "h" and a line end pasted and Ctrl+C, before the program ran');
    });
  },

  async 'over plain http a refused copy is not called copied: the result is selected, and Ctrl+C copies it'(browser) {
    const [result] = goldenResultPages('complete_pass');
    await atResultOverHttp(browser, 'refused copy over http', async (page) => {
      // Pressed by a script once the visitor's last key no longer counts
      // as their action (some seconds on), the button's copy is refused
      // by the browser, as it is where a browser forbids pages to copy.
      await page.waitFor('navigator.userActivation.isActive', (active) => !active, 15000, 'the keys\' activation to lapse');
      await page.evaluate('document.getElementById("copy-result").click(), true');
      const status = await page.waitFor('document.getElementById("status").textContent', (t) => t !== '', 5000, 'a word on the copy');
      if (!status.startsWith('Браузер не дал скопировать результат.')) throw new Error(`after a refused copy the page says ${JSON.stringify(status)}`);
      const selected = await page.evaluate(
        '(() => { const f = document.activeElement; return { id: f.id, text: f.value.slice(f.selectionStart, f.selectionEnd) }; })()',
      );
      if (selected.id !== 'result-field') throw new Error(`the focus is on ${JSON.stringify(selected.id)}, not on the result`);
      checkCopied(selected.text, result, 'the selected result');
      // The visitor's own Ctrl+C copies it (read back on another page).
      await page.press(CTRL_C);
      checkCopied(await clipboardOnAnotherPage(browser), result, 'copied with Ctrl+C');
    });
  },

  async 'over plain http the button copies the result with its blanks and line ends as shown'(browser) {
    // The header has two blanks inside, and the second half's rows are indented.
    const [result] = goldenResultPages('complete_pass');
    await atResultOverHttp(browser, 'copy over http', async (page) => {
      await page.click('#copy-result');
      const status = await page.waitFor('document.getElementById("status").textContent', (t) => t !== '', 5000, 'a word on the copy');
      if (status !== 'Результат скопирован в буфер обмена.') throw new Error(`after the copy the page says ${JSON.stringify(status)}`);
      checkCopied(await clipboardOnAnotherPage(browser), result, 'the result copied over http');
    });
  },

  async 'printing after a result gives both halves in black on white'(browser) {
    const [result] = goldenResultPages('complete_pass');
    await withPage(browser, { name: 'print' }, async (page) => {
      const expected = expectedScreens([keys('\r1\r4\r5\r8\r\r')]);
      await screenBecomes(page, expected[0], 'first screen');
      await page.type('\r1\r4\r5\r8\r\r');
      await screenBecomes(page, expected[1], 'the result page');
      const text = pdfText(await page.printPdf());
      const printed = flat(text);
      for (const line of result) {
        if (!printed.includes(flat(line))) throw new Error(`the printed page lacks ${JSON.stringify(line)}\nprinted:\n${text}`);
      }
      for (let point = 1; point <= 8; point++) {
        if (!printed.includes(`${point}) `)) throw new Error(`the printed page lacks point ${point}`);
      }
      // As printed (Chromium can show the page so): black on white, the
      // terminal and the controls left out.
      if (isChromium) {
        await page.emulateMedia({ media: 'print' });
        const printed = await page.evaluate(`(() => {
          const style = (selector) => getComputedStyle(document.querySelector(selector));
          return [style('#print-text').color, style('body').backgroundColor, style('#print-text').display,
                  style('#terminal').display, style('#controls').display].join(' / ');
        })()`);
        await page.emulateMedia({});
        if (printed !== 'rgb(0, 0, 0) / rgb(255, 255, 255) / block / none / none') {
          throw new Error(`printed as ${printed}`);
        }
      }
    });
  },

  async 'every window size: 25 rows and the controls in view, no scrollbar, the text kept, a tap on «Ввод» submits'(browser) {
    const expected = expectedScreens([keys(KEY_HELP), keys('\r1\r4\r5\r8\r\r')]);
    const failures = [];
    for (const layout of LAYOUTS) {
      const size = `${layout.width}x${layout.height}${layout.touch ? ' touch' : ''}`;
      try {
        await withPage(browser, { name: size, viewport: layout }, async (page) => {
          await screenBecomes(page, expected[0], `${size}, first screen`);
          const faults = await page.evaluate(LAYOUT_FAULTS);
          if (faults.length) throw new Error(`first screen: ${faults.join('; ')}`);
          const small = await page.evaluate(SMALL_TAP_TARGETS);
          if (small.length) throw new Error(`tap targets under 24 px: ${small.join('; ')}`);
          const font = await page.evaluate('psychotypePage.fontSize');
          if (layout.touch) {
            await page.evaluate('document.getElementById("touch-line").focus(), document.getElementById("touch-line").blur(), true');
            // Firefox's protocol has no pinch: there the blur alone.
            if (isChromium) {
              await page.pinchZoom(2);
              await page.pinchZoom(1);
            }
            const after = await page.evaluate('psychotypePage.fontSize');
            if (after < font) throw new Error(`the text shrank from ${font} to ${after} px after ${isChromium ? 'a pinch-zoom and a blur' : 'a blur'}`);
            await page.evaluate('document.getElementById("touch-line").value = "h"');
            await page.tap('#touch-input button');
            await screenBecomes(page, expected[1], `${size}, a tap on «Ввод»`);
            for (const line of ['', '1', '4', '5', '8', '']) {
              await page.evaluate(`document.getElementById("touch-line").value = ${JSON.stringify(line)}`);
              await page.tap('#touch-input button');
              await page.waitFor('document.getElementById("touch-line").value', (v) => v === '', 2000, 'the line taken');
            }
          } else {
            await page.type(KEY_HELP);
            await screenBecomes(page, expected[1], `${size}, the key help`);
            await page.type('\r1\r4\r5\r8\r\r');
          }
          await screenBecomes(page, expected[2], `${size}, the result page`);
          const atResult = await page.evaluate(LAYOUT_FAULTS);
          if (atResult.length) throw new Error(`result page: ${atResult.join('; ')}`);
          if (screenshotDir) await page.screenshot(join(screenshotDir, `result-${engine}-${layout.width}x${layout.height}.png`));
        });
      } catch (error) {
        failures.push(`${size}: ${error.message}`);
      }
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'browser zoom makes the text larger: twice at 200 %, larger again at 400 %, the page scrolling, nothing cut off'(browser) {
    const failures = [];
    for (const window of ZOOM_WINDOWS) {
      const size = `${window.width}x${window.height}`;
      await withPage(browser, { name: `zoom at ${size}`, viewport: window }, async (page) => {
        await expectState(page, 'running', 'the first run');
        const faults = await page.evaluate(LAYOUT_FAULTS);
        if (faults.length) failures.push(`${size} at 100 %: ${faults.join('; ')}`);
        const shown = [];
        for (const zoom of ZOOMS) shown.push(await measureZoom(page, window, zoom));
        const [one, two, four] = shown;
        const cell = (m) => `${m.cellWidth.toFixed(1)}x${m.cellHeight.toFixed(1)}`;
        if (!(two.cellHeight >= 1.8 * one.cellHeight && two.cellWidth >= 1.8 * one.cellWidth)) {
          failures.push(`${size}: a cell of ${cell(one)} device px at 100 %, ${cell(two)} at 200 %`);
        }
        if (!(four.cellHeight > two.cellHeight && four.cellWidth > two.cellWidth)) {
          failures.push(`${size}: a cell of ${cell(two)} device px at 200 %, ${cell(four)} at 400 %`);
        }
        shown.forEach((m, i) => {
          const at = `${size} at ${ZOOMS[i] * 100} %`;
          if (m.rows !== 25 || m.unreachable) failures.push(`${at}: ${m.unreachable} of ${m.rows} rows out of reach`);
          if (m.scrolls && !m.offered) failures.push(`${at}: the page scrolls and the reading view is not offered`);
        });
        // Back at 100 % the page is as it was.
        const back = await measureZoom(page, window, 1);
        if (back.cellHeight !== one.cellHeight || back.scrolls) failures.push(`${size} back at 100 %: ${cell(back)}, scrolls ${back.scrolls}`);
        if (screenshotDir) await page.screenshot(join(screenshotDir, `zoom-${engine}-${size}-100.png`));
        await zoomTo(page, window, 2);
        if (screenshotDir) await page.screenshot(join(screenshotDir, `zoom-${engine}-${size}-200.png`));
        // Opened again at 200 % (a browser keeps a site's zoom): as large as
        // when zoomed on the open page. Chromium gives the window's outer
        // size in pixels that zoom leaves alone, as its zoom does; Firefox's
        // driver shows nothing of its zoom's own.
        if (isChromium) {
          await page.reload();
          await expectState(page, 'running', 'the page opened at 200 %');
          const reopened = await measureZoom(page, window, 2);
          if (Math.abs(reopened.cellHeight - two.cellHeight) > 0.5) {
            failures.push(`${size} opened at 200 %: a cell of ${cell(reopened)} device px, ${cell(two)} when zoomed on the open page`);
          }
        }
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'zoomed past the window: the cursor and the field kept in view while typing, the offer saying the test does not fit, Tab reaching it'(browser) {
    const window = { width: 1280, height: 800 };
    const failures = [];
    // The cursor's cell and the focused field, both inside the window.
    const inView = `(() => {
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const { x, y } = psychotypePage.cursor();
      const [w, h] = [screen.width / 80, screen.height / 25];
      const root = document.documentElement;
      const inside = (left, top, width, height) =>
        left >= -0.5 && top >= -0.5 && left + width <= root.clientWidth + 0.5 && top + height <= root.clientHeight + 0.5;
      const field = document.activeElement.getBoundingClientRect();
      return inside(screen.left + x * w, screen.top + y * h, w, h) && inside(field.left, field.top, field.width, field.height)
        ? 'in view' : JSON.stringify({ cursor: [screen.left + x * w, screen.top + y * h], field: [field.left, field.top], window: [root.clientWidth, root.clientHeight] });
    })()`;
    const offerText = 'document.getElementById("reader-offer").hidden ? null : document.getElementById("reader-offer-text").textContent';
    for (const [language, noRoom] of [['ru', 'Тест не помещается в окне.'], ['en', 'The test does not fit in the window.']]) {
      await withPage(browser, { name: `zoomed, ${language}`, viewport: window, fragment: `#${language}` }, async (page) => {
        await expectState(page, 'running', 'the first run');
        const steps = [keys(ENTER), keys('1\r'), keys('4\r'), keys('5\r'), keys('8\r'), keys(ENTER), keys('r\r'), keys('8\r'), keys(ENTER)];
        const expected = expectedScreens(steps, language);
        for (let i = 0; i < steps.length; i++) {
          const zoom = i < 5 ? 2 : 4;
          if (i === 0 || i === 5) {
            await zoomTo(page, window, zoom);
            const text = await page.evaluate(offerText);
            if (text !== noRoom) failures.push(`${language} at ${zoom * 100} %: the offer says ${JSON.stringify(text)}`);
          }
          const what = `${language} at ${zoom * 100} %, after ${JSON.stringify(steps[i].keys)}`;
          // A key typed at the prompt, then the answer.
          const answer = steps[i].keys;
          if (answer.length > 1) {
            await page.type(answer[0]);
            const typed = await page.waitFor(inView, (v) => v === 'in view', 2000).then(() => null, (e) => String(e.lastValue));
            if (typed) failures.push(`${what}: while typing, out of view: ${typed}`);
            await page.press(ENTER);
          } else {
            await page.press(answer);
          }
          await screenBecomes(page, expected[i + 1], what);
          const shown = await page.waitFor(inView, (v) => v === 'in view', 2000).then(() => null, (e) => String(e.lastValue));
          if (shown) failures.push(`${what}: out of view: ${shown}`);
        }
      });
    }
    // The offer comes first after the terminal for Tab, whichever makes it
    // shown: a zoom, or a window where the text is small.
    for (const [size, viewport, zoom, text] of [
      ['1280x800 at 200 %', window, 2, 'Тест не помещается в окне.'],
      ['400x300', { width: 400, height: 300 }, 1, 'На этом экране текст теста мелкий.'],
    ]) {
      await withPage(browser, { name: `the offer's place for Tab, ${size}`, viewport }, async (page) => {
        await expectState(page, 'running', 'the first run');
        if (zoom !== 1) await zoomTo(page, window, zoom);
        const shown = await page.evaluate(offerText);
        if (shown !== text) failures.push(`${size}: the offer says ${JSON.stringify(shown)}`);
        const order = [];
        for (const key of [TAB, TAB, 'ShiftTab', 'ShiftTab']) {
          await page.press(key);
          order.push(await focused(page));
        }
        const wanted = ['reader-offer-button', 'reader-switch', 'reader-offer-button', 'xterm-helper-textarea'];
        if (!order.every((at, i) => at.includes(wanted[i]))) failures.push(`${size}: Tab, Tab, Shift+Tab, Shift+Tab from the terminal reach ${JSON.stringify(order)}`);
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'a large screen: the terminal and its controls centred, as large as the window allows'(browser) {
    const failures = [];
    for (const window of [{ width: 2560, height: 1440 }, { width: 3840, height: 2160 }]) {
      const size = `${window.width}x${window.height}`;
      await withPage(browser, { name: size, viewport: window }, async (page) => {
        await expectState(page, 'running', 'the first run');
        const faults = await page.evaluate(LAYOUT_FAULTS);
        if (faults.length) failures.push(`${size}: ${faults.join('; ')}`);
        const box = await page.evaluate(`(() => {
          const boxes = ['.xterm-screen', '#controls'].map((s) => document.querySelector(s).getBoundingClientRect());
          return { terminal: [boxes[0].width, boxes[0].height], left: Math.min(...boxes.map((b) => b.left)),
                   right: document.documentElement.clientWidth - Math.max(...boxes.map((b) => b.right)) };
        })()`);
        const [w, h] = box.terminal;
        if (w < 0.8 * window.width && h < 0.9 * window.height) failures.push(`${size}: the terminal is only ${w}x${h}`);
        if (Math.abs(box.left - box.right) > 0.02 * window.width + 8) failures.push(`${size}: ${box.left} px free on the left, ${box.right} on the right`);
        if (screenshotDir) await page.screenshot(join(screenshotDir, `large-${engine}-${size}.png`));
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async '"r" goes back from a question and from the result page'(browser) {
    await runScreens(browser, '"r" back', [
      keys(ENTER), keys('1\r'), keys('r\r'), keys('2\r'), keys('3\r'), keys('r\r'), keys('4\r'),
      keys('6\r'), keys('8\r'), keys(ENTER), keys('r\r'), keys('7\r'),
    ]);
  },

  async 'Backspace, Left and Esc edit the line; Cyrillic and Ctrl+C are characters'(browser) {
    await runScreens(browser, 'editing', [
      keys('abc'), keys(BACKSPACE), keys(LEFT), keys('Привет, ёж'), keys(ESC), keys(ESC),
      keys(CTRL_C), keys(BACKSPACE), keys(BACKSPACE), keys('ЖЁ'), keys(ESC), keys('q\r'), keys('n\r'),
    ]);
  },

  async 'Ctrl+V and Shift+Insert paste as typed keys line by line; Ctrl+C copies the mouse\'s selection, else is a character'(browser) {
    const steps = [keys('h\r'), keys('\r1\r4\r'), keys(CTRL_C), keys(BACKSPACE + '5\r')];
    const expected = expectedScreens(steps);
    await withPage(browser, { name: 'paste and copy' }, async (page) => {
      await page.allowClipboard();
      await screenBecomes(page, expected[0], 'first screen');
      const paste = async (text, key) => {
        await page.evaluate(`navigator.clipboard.writeText(${JSON.stringify(text)}).then(() => true)`);
        await page.press(key);
      };
      await paste('h\n', 'CtrlV');
      await screenBecomes(page, expected[1], 'after Ctrl+V of "h" and a line end');
      await paste('\n1\n4\r\n', 'ShiftInsert');
      await screenBecomes(page, expected[2], 'after Shift+Insert of three lines');
      // Rows 3 and 4 of the question, selected with the mouse from their
      // first cell to their last.
      const cell = (row, column) =>
        page.evaluate(`(() => {
          const r = document.querySelector('.xterm-screen').getBoundingClientRect();
          return { x: r.left + (${column} - 0.5) * r.width / 80, y: r.top + (${row} - 0.5) * r.height / 25 };
        })()`);
      await page.drag(await cell(3, 1), await cell(4, 80));
      await page.press(CTRL_C);
      const copied = await page.waitFor('navigator.clipboard.readText()', (t) => t !== '\n1\n4\r\n', 5000, 'the copied rows');
      const rows = expected[2].rows.slice(2, 4).join('\n');
      if (copied.replace(/ +$/gm, '') !== rows) throw new Error(`Ctrl+C copied ${JSON.stringify(copied)}, not rows 3 and 4 ${JSON.stringify(rows)}`);
      await screenBecomes(page, expected[2], 'Ctrl+C with rows selected types nothing');
      // A click ends the selection: Ctrl+C is the character again.
      await page.click('.xterm-screen');
      await page.press(CTRL_C);
      await screenBecomes(page, expected[3], 'Ctrl+C with nothing selected');
      if (isChromium) {
        // The context menu's «Paste» is the browser's paste command (which
        // Firefox's driver cannot give).
        await page.evaluate('navigator.clipboard.writeText("\\x7f5\\n").then(() => true)');
        await page.pasteCommand();
        await screenBecomes(page, expected[4], 'the paste command');
      } else {
        await paste('\x7f5\n', 'CtrlV');
        await screenBecomes(page, expected[4], 'Ctrl+V once more');
      }
      const hint = await page.evaluate('document.getElementById("keys-hint").textContent');
      if (!hint.includes('Ctrl+V') || !hint.includes('Ctrl+C')) throw new Error(`the controls say ${JSON.stringify(hint)}`);
    });
  },

  async 'several lines pasted into the touch field are as many answers'(browser) {
    const expected = expectedScreens([keys('\r1\r'), keys('4\r5\r8\r')]);
    await withPage(browser, { name: 'touch paste', viewport: { width: 390, height: 844, touch: true } }, async (page) => {
      await page.allowClipboard();
      await screenBecomes(page, expected[0], 'first screen');
      await page.evaluate('navigator.clipboard.writeText("\\n1\\n4").then(() => true)');
      await page.tap('#touch-line');
      await page.press('CtrlV');
      await screenBecomes(page, expected[1], 'two lines pasted');
      const rest = await page.evaluate('document.getElementById("touch-line").value');
      if (rest !== '4') throw new Error(`after the last line end the field holds ${JSON.stringify(rest)}`);
      await page.evaluate('navigator.clipboard.writeText("\\n5\\n8\\n").then(() => true)');
      await page.press('CtrlV');
      await screenBecomes(page, expected[2], 'the rest pasted');
      const left = await page.evaluate('document.getElementById("touch-line").value');
      if (left !== '') throw new Error(`the field still holds ${JSON.stringify(left)}`);
    });
  },

  async 'keys typed ahead while the program works are all read'(browser) {
    await runScreens(browser, 'type-ahead', [keys('\r2\r3\r6\r8\r\r'), keys('x\r')]);
  },

  async 'the break key ends the program at a prompt, keeping what was typed'(browser) {
    await runScreens(browser, 'break key', [keys(ENTER), keys('2'), keys(BREAK), keys('x\r'), { restart: true }], {
      async afterStep(page, step) {
        if (step === 3) await expectState(page, 'ended', 'after the break key');
      },
    });
  },

  async 'a touch screen types through the visible field and its «Ввод» button, with a cursor at the prompt'(browser) {
    await runScreens(browser, 'touch field', [{ touch: 'h' }, { touch: '' }, { touch: '2' }, { touch: 'Ж' }, { touch: '' }], {
      viewport: { width: 390, height: 844, touch: true },
      async afterStep(page, step) {
        if (step !== 1) return;
        const shown = await page.evaluate('[!document.getElementById("touch-input").hidden, document.querySelectorAll(".xterm-rows .xterm-cursor").length]');
        if (!shown[0]) throw new Error('no input field on a touch screen');
        if (shown[1] !== 1) throw new Error('no cursor drawn at the prompt on a touch screen');
        // In forced colours the block cursor's background is overridden:
        // the cursor cell keeps an outline. (Chromium can show the page
        // so; Firefox's protocol cannot.)
        if (!isChromium) return;
        await page.emulateMedia({ features: [{ name: 'forced-colors', value: 'active' }] });
        const outline = await page.evaluate('getComputedStyle(document.querySelector(".xterm-rows .xterm-cursor")).outlineStyle');
        await page.emulateMedia({});
        if (outline !== 'solid') throw new Error(`the cursor in forced colours has outline ${outline}`);
      },
    });
  },

  async 'the touch field is named by the prompt, and the break key in it ends the test'(browser) {
    await withPage(browser, { name: 'touch field name', viewport: { width: 390, height: 844, touch: true }, fragment: '#en' }, async (page) => {
      await screenBecomes(page, expectedScreens([], 'en')[0], 'the first screen');
      const named = async (name) =>
        isChromium ? (await page.accessibility()).fields.filter((f) => f === name).length : (await page.findByRole('textbox', name)).length;
      const prompt = "Answer: Key help 'h'?";
      await page.waitFor('document.getElementById("touch-line").getAttribute("aria-label")', (v) => v === prompt, 2000).catch(() => {});
      if ((await named(prompt)) !== 1) throw new Error(`no one text field named ${JSON.stringify(prompt)}`);
      // The widget's own field, which a touch screen never types into, is
      // not offered beside it.
      if (isChromium) {
        const { fields } = await page.accessibility();
        if (fields.length !== 1) throw new Error(`the text fields a screen reader meets: ${JSON.stringify(fields)}`);
      }
      await page.type('1');
      await page.press(BREAK);
      await expectState(page, 'ended', 'the break key in the touch field');
      const name = await page.evaluate('document.getElementById("touch-line").getAttribute("aria-label")');
      if (name !== 'The test has ended.') throw new Error(`the ended touch field is named ${JSON.stringify(name)}`);
    });
  },

  async 'a phone\'s soft keyboard: the text keeps its size, the prompt\'s row and the field stay in view together'(browser) {
    const expected = expectedScreens([keys('\r'), keys('1\r'), keys('4\r5\r8\r')]);
    const failures = [];
    // The window the keyboard leaves: a landscape phone's 190 px, a
    // portrait one's 400.
    for (const [phone, left] of [[{ width: 844, height: 390 }, 190], [{ width: 390, height: 844 }, 400]]) {
      const size = `${phone.width}x${phone.height}`;
      await withPage(browser, { name: `keyboard ${size}`, viewport: { ...phone, touch: true } }, async (page) => {
        await screenBecomes(page, expected[0], `${size}, first screen`);
        const before = await page.evaluate('[psychotypePage.fontSize, document.querySelector(".xterm-screen").getBoundingClientRect().height]');
        await page.tap('#touch-line');
        await page.setViewport({ width: phone.width, height: left, touch: true });
        for (let step = 0; step < expected.length; step++) {
          const what = `${size} with the keyboard up, screen ${step + 1}`;
          await screenBecomes(page, expected[step], what);
          const seen = await page
            .waitFor(
              `(() => {
                const view = window.visualViewport;
                const top = view.offsetTop, bottom = view.offsetTop + view.height;
                const left = view.offsetLeft, right = view.offsetLeft + view.width;
                const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
                const { x, y } = psychotypePage.cursor();
                // The prompt's row from its first cell to the cursor.
                const prompt = { top: screen.top + y * screen.height / 25, bottom: screen.top + (y + 1) * screen.height / 25,
                                 left: screen.left, right: screen.left + (x + 1) * screen.width / 80 };
                const field = document.getElementById('touch-line').getBoundingClientRect();
                const inside = (r) => r.top >= top - 0.5 && r.bottom <= bottom + 0.5 && r.left >= left - 0.5 && r.right <= right + 0.5;
                return { prompt: inside(prompt), field: inside(field), focus: document.activeElement.id,
                         font: psychotypePage.fontSize, height: screen.height };
              })()`,
              (v) => v.prompt && v.field,
              2000,
              what,
            )
            .catch((error) => error.lastValue);
          if (!seen.prompt || !seen.field) failures.push(`${what}: in view: the prompt's row ${seen.prompt}, the field ${seen.field}`);
          if (seen.font !== before[0] || seen.height !== before[1]) {
            failures.push(`${what}: the text went from ${before[0]} px (${before[1]} px high) to ${seen.font} px (${seen.height})`);
          }
          if (seen.focus !== 'touch-line') failures.push(`${what}: the focus is on ${seen.focus}`);
          if (screenshotDir && step === 1) await page.screenshot(join(screenshotDir, `keyboard-${engine}-${size}.png`));
          if (step + 1 < expected.length) {
            // Enter, then 1, then 4, 5 and 8 as three answers.
            for (const line of [[''], ['1'], ['4', '5', '8']][step]) {
              await page.evaluate(`document.getElementById('touch-line').value = ${JSON.stringify(line)}`);
              await page.press(ENTER);
            }
          }
        }
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'the reading view on a phone keeps its field in view after each answer'(browser) {
    const answers = ['h', '', '1', '4', '5', '8', ''];
    await withPage(browser, { name: 'reading view on a phone', fragment: '#ru/reader', viewport: { width: 390, height: 844, touch: true } }, async (page) => {
      await readingViewBecomes(page, [], 'ru', 'the reading view');
      await page.tap('#reader-line');
      await page.setViewport({ width: 390, height: 400, touch: true });
      for (let i = 0; i < answers.length; i++) {
        await page.type(answers[i]);
        await page.press(ENTER);
        await readingViewBecomes(page, answers.slice(0, i + 1), 'ru', `after answer ${i + 1}`);
        const inView = await page
          .waitFor(
            `(() => {
              const view = window.visualViewport;
              const r = document.getElementById('reader-line').getBoundingClientRect();
              return r.top >= view.offsetTop - 0.5 && r.bottom <= view.offsetTop + view.height + 0.5;
            })()`,
            (v) => v,
            2000,
          )
          .catch(() => false);
        if (!inView) throw new Error(`after answer ${i + 1} the field is out of view`);
      }
    });
  },

  async 'the reading view gives the plain transcript of the same answers, after asking to start again'(browser) {
    const answers = ['h', '', '2', '3', '6', '8', '', 'y'];
    const expected = expectedReadingView(answers);
    await withPage(browser, { name: 'reading view' }, async (page) => {
      // An answer on the screen first: the switch then asks, as it would lose it.
      await page.type(KEY_HELP);
      await screenBecomes(page, expectedScreens([keys(KEY_HELP)])[1], 'the key help');
      await switchToReadingViewMidTest(page);
      if (page.dialogs.length !== 1) throw new Error(`switching mid-test asked ${page.dialogs.length} times`);
      for (const answer of answers) {
        // Each prompt stands as the field's label before the answer goes in.
        await page.waitFor(
          'document.getElementById("reader-label").textContent + "\\n" + document.activeElement.id',
          (v) => v.endsWith('?\nreader-line'),
          5000,
          'a prompt in the reading view',
        );
        if (answer === answers[answers.length - 1]) {
          // The result's last line is its final prompt: the field is named
          // by the question alone, as "Выйти y/n" is asked in the transcript.
          const label = await page.evaluate('document.getElementById("reader-label").textContent');
          if (label !== 'Выйти y/n?') throw new Error(`the final field is named ${JSON.stringify(label)}`);
          if (isChromium) {
            const { fields } = await page.accessibility();
            if (!fields.includes('Выйти y/n?')) throw new Error(`the text fields are named ${JSON.stringify(fields)}`);
          } else if ((await page.findByRole('textbox', 'Выйти y/n?')).length !== 1) {
            throw new Error('no text field named "Выйти y/n?"');
          }
        }
        await page.type(answer);
        await page.press('\r');
        await page.waitFor('document.getElementById("reader-line").value', (v) => v === '', 5000, 'the answer taken');
      }
      await expectState(page, 'ended', 'the reading view after "y"');
      const shown = await page.evaluate(READING_VIEW_LINES);
      if (JSON.stringify(shown) !== JSON.stringify(expected)) {
        const first = expected.findIndex((line, i) => shown[i] !== line);
        throw new Error(
          `the reading view differs from the transcript from line ${first + 1} on:\n` +
            `${JSON.stringify(shown.slice(first, first + 3))}\nexpected:\n${JSON.stringify(expected.slice(first, first + 3))}` +
            ` (${shown.length} lines shown, ${expected.length} expected)`,
        );
      }
      // Rows of stars and dashes only are not read aloud; no other row is hidden.
      const hidden = await page.evaluate('Array.from(document.querySelectorAll("#reader-log div[aria-hidden=true]"), (d) => d.textContent)');
      const decorative = expected.filter((line) => /^[ *-]*$/.test(line));
      if (JSON.stringify(hidden) !== JSON.stringify(decorative)) throw new Error(`hidden from screen readers: ${JSON.stringify(hidden)}`);
      // Nor are the stars that frame the result's name: the words alone are.
      const spoken = await page.evaluate(`Array.from(document.querySelectorAll('#reader-log div:not([aria-hidden])'), (line) => {
        const copy = line.cloneNode(true);
        copy.querySelectorAll('[aria-hidden=true]').forEach((hidden) => hidden.remove());
        return copy.textContent.replace(/\\s+/g, ' ').trim();
      })`);
      const header = spoken.find((line) => line.includes('Ваш психотип называется'));
      if (header !== 'Ваш психотип называется Дон Кихот') throw new Error(`the result's name is read as ${JSON.stringify(header)}`);
      if (spoken.some((line) => /(^| )\*( |$)/.test(line))) throw new Error(`stars read aloud: ${JSON.stringify(spoken.filter((l) => l.includes('*')))}`);
      // Switched off after the end: the test starts anew on the terminal, unasked.
      await page.click('#reader-switch');
      await screenBecomes(page, expectedScreens([])[0], 'the terminal again after the reading view');
      if (page.dialogs.length !== 1) throw new Error('switching after the end asked first');
    });
  },

  async 'the reading view as a screen reader meets it: an empty live region first, the intro in it, the field named by the prompt'(browser) {
    await withPage(browser, { name: 'accessibility tree' }, async (page) => {
      await expectState(page, 'running', 'the first run');
      await page.evaluate(`(() => {
        window.liveRegionShownEmpty = null;
        const log = document.getElementById('reader-log');
        new MutationObserver(() => {
          if (window.liveRegionShownEmpty === null && !document.getElementById('reader').hidden)
            window.liveRegionShownEmpty = log.childNodes.length === 0;
        }).observe(document.getElementById('reader'), { attributes: true });
        return true;
      })()`);
      await switchToReadingViewMidTest(page);
      const prompt = "Назначения кнопок 'h'?";
      await page.waitFor('document.getElementById("reader-label").textContent', (v) => v === prompt, 5000, 'the first prompt');
      if ((await page.evaluate('window.liveRegionShownEmpty')) !== true) throw new Error('the live region was filled as it appeared');
      const intro = 'Здравствуйте! Благодарю Вас за то, что выбрали мою программу.';
      if (isChromium) {
        const tree = await page.accessibility();
        if (!tree.liveText || !tree.liveText.some((t) => t.includes(intro))) {
          throw new Error(`the live region holds ${JSON.stringify(tree.liveText)}`);
        }
        if (!tree.fields.includes(prompt)) throw new Error(`the fields are named ${JSON.stringify(tree.fields)}`);
      } else {
        const fields = await page.findByRole('textbox', prompt);
        if (fields.length !== 1) throw new Error(`${fields.length} text fields named by the prompt`);
        const logs = await page.findByRole('log');
        if (logs.length !== 1) throw new Error(`${logs.length} live regions`);
        const text = await page.evaluate('document.getElementById("reader-log").textContent');
        if (!text.includes(intro)) throw new Error(`the live region holds ${text}`);
      }
      // Answered with the «Ввод» button, the next answer goes into the field.
      await page.type('h');
      await page.click('#reader-enter');
      await page.waitFor('document.getElementById("reader-label").textContent', (v) => v !== prompt, 5000, 'the next prompt');
      const focus = await focused(page);
      if (focus !== 'reader-line') throw new Error(`after «Ввод» the focus is on ${focus}`);
    });
  },

  async 'a screen reader in the default view: the field named by the prompt, described by the screen, in both editions'(browser) {
    const failures = [];
    for (const language of ['ru', 'en']) {
      const expected = expectedScreens([keys(ENTER), keys('1\r4\r5\r8\r')], language);
      await withPage(browser, { name: `screen reader, ${language}`, fragment: `#${language}` }, async (page) => {
        for (let i = 0; i < expected.length; i++) {
          const screen = expected[i];
          const what = `${language}, screen ${i + 1}`;
          await screenBecomes(page, screen, what);
          const { x, y } = screen.cursor;
          const prompt = screen.rows[y].slice(0, x).trim();
          // Every row with a letter or a digit above the prompt's row, its
          // words without the lone stars that frame a result's name.
          const rows = screen.rows
            .slice(0, y)
            .filter((row) => /[\p{L}\p{N}]/u.test(row))
            .map((row) => row.split(' ').filter((word) => word !== '*').join(' ').trim());
          const named = await page
            .waitFor(FIELD_NAME, (v) => v === prompt, 2000)
            .then(() => true, () => false);
          if (!named) {
            failures.push(`${what}: the field is not named ${JSON.stringify(prompt)}`);
            break;
          }
          const description = await fieldDescription(page, prompt);
          if (description === null) {
            failures.push(`${what}: not one text field named ${JSON.stringify(prompt)}`);
            break;
          }
          const missing = rows.filter((row) => !flat(description).includes(flat(row)));
          if (missing.length) failures.push(`${what}: the field's description lacks ${JSON.stringify(missing)}`);
          if (/(^|\s)\*(\s|$)/.test(description)) failures.push(`${what}: the description reads stars aloud`);
          if (i === 1) {
            // Keys typed at the prompt leave its name as it is.
            await page.type('1');
            await page.waitFor(`psychotypePage.rows()[${y}].trimEnd().endsWith('1') && !psychotypePage.keyPending`, (v) => v, 2000, 'the key echoed');
            const name = await page.evaluate(
              `new Promise((r) => requestAnimationFrame(() => r(${FIELD_NAME})))`,
            );
            if (name !== prompt) failures.push(`${what}: after a key the field is named ${JSON.stringify(name)}`);
            await page.press(BACKSPACE);
          }
          if (i + 1 < expected.length) await page.type(i === 0 ? ENTER : '1\r4\r5\r8\r');
        }
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'a screen reader in the default view hears the rows that are new, not again those above them'(browser) {
    // The key help written under the greeting, and the second half of a
    // result after its first: the rows above the prompt answered are not
    // read out again (the prompt's own row, with its answer now, is).
    const answers = ['h\r', '\r', '1\r', '4\r', '5\r', '8\r', '\r'];
    const screens = expectedScreens(answers.map(keys));
    const withLetters = (rows) => rows.filter((row) => /[\p{L}\p{N}]/u.test(row));
    await withPage(browser, { name: 'live rows' }, async (page) => {
      await screenBecomes(page, screens[0], 'the first screen');
      for (const [step, answer] of answers.entries()) {
        const [before, after] = [screens[step], screens[step + 1]];
        await page.type(answer);
        await screenBecomes(page, after, `after ${JSON.stringify(answer)} (step ${step + 1})`);
        if (step !== 0 && step !== answers.length - 1) continue;
        const kept = after.rows.findIndex((row, y) => row !== before.rows[y]);
        const added = withLetters(after.rows.slice(Math.max(kept, 0), after.cursor.y));
        const last = flat(added[added.length - 1]);
        const news = flat(await page.waitFor('document.getElementById("screen-news").textContent', (t) => flat(t).includes(last), 2000, `the rows after ${JSON.stringify(answer)} read out`));
        const again = withLetters(before.rows.slice(0, before.cursor.y)).filter((row) => news.includes(flat(row)));
        if (again.length) throw new Error(`after ${JSON.stringify(answer)}, read out again: ${JSON.stringify(again)}`);
        // Under the greeting, each row of the key help is read.
        const missing = step === 0 ? added.filter((row) => !news.includes(flat(row))) : [];
        if (missing.length) throw new Error(`after ${JSON.stringify(answer)}, not read out: ${JSON.stringify(missing)}`);
      }
    });
    // A wrong answer at a result's final prompt scrolls the page up a row:
    // the answer's row and the prompt asked again are read, not the page.
    const russian = transcriptAfterStatements('complete_pass');
    await withPage(browser, { name: 'live rows, scrolled', fragment: `#ru/${russian.code}` }, async (page) => {
      const shown = screenAtFinalPrompt(russian);
      await screenBecomes(page, shown, 'the linked result');
      await page.type('8\r');
      const news = flat(await page.waitFor('document.getElementById("screen-news").textContent', (t) => /y\/n\? 8/.test(t), 2000, 'the answer read out'));
      const above = shown.rows.slice(0, shown.cursor.y - 1).filter((row) => /[\p{L}\p{N}]/u.test(row));
      const again = above.filter((row) => news.includes(flat(row)));
      if (again.length) throw new Error(`read out again: ${JSON.stringify(again)}`);
    });
  },

  async 'a screen reader at the final prompt: the field named by the prompt alone, the description ending with the last line, named by the end after "y"'(browser) {
    const failures = [];
    for (const [language, name, ended] of [['ru', 'complete_pass', 'Тест окончен.'], ['en', 'en/maxim', 'The test has ended.']]) {
      const transcript = transcriptAfterStatements(name);
      const [, lastLine, prompt] = /^\s*(.*?)\s+((?:Выйти|Quit) y\/n\?)\s*$/.exec(linesAtFinalPrompt(transcript).pop());
      await withPage(browser, { name: `final prompt, ${language}`, fragment: `#${language}/${transcript.code}` }, async (page) => {
        await screenBecomes(page, screenAtFinalPrompt(transcript), `${name} at its final prompt`);
        const named = await page.waitFor(FIELD_NAME, (v) => v === prompt, 2000).then(() => null, (e) => String(e.lastValue));
        if (named !== null) {
          failures.push(`${language}: the field at the final prompt is named ${JSON.stringify(named)}, not ${JSON.stringify(prompt)}`);
          return;
        }
        const description = await fieldDescription(page, prompt);
        if (description === null) {
          failures.push(`${language}: not one text field named ${JSON.stringify(prompt)}`);
        } else if (!flat(description).endsWith(flat(lastLine))) {
          failures.push(`${language}: the description ends ${JSON.stringify(flat(description).slice(-80))}, not with ${JSON.stringify(lastLine)}`);
        }
        await page.type('y');
        await page.press(ENTER);
        await expectState(page, 'ended', `${language} after "y"`);
        const after = await page.waitFor(FIELD_NAME, (v) => v === ended, 2000).then(() => null, (e) => String(e.lastValue));
        if (after !== null) failures.push(`${language}: after "y" the field is named ${JSON.stringify(after)}`);
        const fields = isChromium ? (await page.accessibility()).fields : [];
        if (isChromium ? fields.includes(prompt) : (await page.findByRole('textbox', prompt)).length !== 0) {
          failures.push(`${language}: after "y" a field is still named ${JSON.stringify(prompt)}`);
        }
      });
    }
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'axe finds no violation on the screen and in the reading view: first screen, a question, a result'(browser) {
    const axe = readFileSync(createRequire(join(repo, 'web', 'package.json')).resolve('axe-core/axe.min.js'), 'utf8');
    const failures = [];
    const check = async (page, what) => {
      await page.evaluate(`(() => { if (!window.axe) { ${axe}\n } return true; })()`);
      const violations = await page.evaluate(
        "axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))",
        30000,
      );
      if (violations.length) failures.push(`${what}: ${violations.join('; ')}`);
    };
    await withPage(browser, { name: 'axe, screen' }, async (page) => {
      const expected = expectedScreens([keys('\r'), keys('1\r4\r5\r8\r')]);
      await screenBecomes(page, expected[0], 'first screen');
      await check(page, 'screen, first screen');
      await page.type('\r');
      await screenBecomes(page, expected[1], 'a question');
      await check(page, 'screen, a question');
      await page.type('1\r4\r5\r8\r');
      await screenBecomes(page, expected[2], 'a result');
      await check(page, 'screen, a result');
    });
    await withPage(browser, { name: 'axe, reading view' }, async (page) => {
      await switchToReadingViewMidTest(page);
      const promptIs = (text) => page.waitFor('document.getElementById("reader-label").textContent', (v) => v.includes(text), 5000, text);
      await promptIs("Назначения кнопок 'h'");
      await check(page, 'reading view, first screen');
      for (const [answer, next] of [['', 'Вашему характеру'], ['1', 'Вашему'], ['4', 'Вашему'], ['5', 'Вашему'], ['8', 'Далее']]) {
        await page.type(answer);
        await page.press('\r');
        await page.waitFor('document.getElementById("reader-line").value', (v) => v === '', 5000, 'the answer taken');
        await promptIs(next);
        if (answer === '') await check(page, 'reading view, a question');
      }
      await check(page, 'reading view, a result');
    });
    if (failures.length) throw new Error(failures.join('\n'));
  },

  async 'the break key ends the reading view at its prompt'(browser) {
    await withPage(browser, { name: 'reading view break' }, async (page) => {
      await switchToReadingViewMidTest(page);
      await page.waitFor('document.getElementById("reader-label").textContent', (v) => v.endsWith('?'), 5000, 'its prompt');
      await page.press(BREAK);
      await expectState(page, 'ended', 'the reading view after the break key');
      const shown = await page.evaluate(READING_VIEW_LINES);
      // Ended at the prompt, as when the input ends: the same lines.
      if (JSON.stringify(shown) !== JSON.stringify(expectedReadingView([]))) throw new Error(`the reading view shows ${JSON.stringify(shown)}`);
      const label = await page.evaluate('document.getElementById("reader-label").textContent');
      if (label !== 'Тест окончен.') throw new Error(`the ended reading view's field is named ${JSON.stringify(label)}`);
    });
  },

  async 'without JavaScript: the notice in both languages and no control that would do nothing'(browser) {
    for (const fragment of ['', '#en']) {
      await withPage(
        browser,
        {
          name: `no script ${fragment}`,
          fragment,
          scriptsOff: true,
          beforeOpen: (page) => page.disableScripts(),
        },
        async (page) => {
          const shown = await page.evaluate(`(() => {
            const visible = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
            return {
              // (Where the test runs in a sandbox of its own the page's
              // globals are not seen; the first screen it would show is:
              // the page holds each edition's, hidden until a script shows one.)
              ran: typeof window.psychotypePage !== 'undefined' || Array.from(document.querySelectorAll('.first-screen')).some(visible),
              notices: Array.from(document.querySelectorAll('.notice')).filter(visible).map((p) => [p.lang, p.textContent.trim()]),
              controls: Array.from(document.querySelectorAll('button, input, textarea, select, label, a')).filter(visible).map((el) => el.id || el.textContent.trim()),
            };
          })()`);
          if (shown.ran) throw new Error('the page\'s script ran');
          const wanted = [
            ['ru', 'Для теста нужен JavaScript: включите его в этом браузере и откройте страницу снова.'],
            ['en', 'The test needs JavaScript: enable it in this browser and reload the page.'],
          ];
          if (JSON.stringify(shown.notices) !== JSON.stringify(wanted)) throw new Error(`${fragment || 'no fragment'}: the notices shown are ${JSON.stringify(shown.notices)}`);
          if (shown.controls.length) throw new Error(`${fragment || 'no fragment'}: controls shown that do nothing: ${shown.controls.join(', ')}`);
          if (screenshotDir) await page.screenshot(join(screenshotDir, `no-script-${engine}${fragment.replace('#', '-')}.png`));
        },
      );
    }
  },

  async "the page's policy runs its own script only and allows no eval"(browser) {
    await withPage(browser, { name: 'policy' }, async (page) => {
      await expectState(page, 'running', 'the first run');
      const policy = await page.evaluate('document.querySelector("meta[http-equiv=Content-Security-Policy]").content');
      for (const wanted of ["default-src 'none'", "'wasm-unsafe-eval'"]) {
        if (!policy.includes(wanted)) throw new Error(`the policy lacks ${wanted}: ${policy}`);
      }
      if (policy.includes("'unsafe-eval'") || /script-src[^;]*'unsafe-inline'/.test(policy)) {
        throw new Error(`the policy allows too much: ${policy}`);
      }
      const ran = await page.evaluate(`(() => {
        const script = document.createElement('script');
        script.textContent = 'window.injectedScriptRan = true';
        document.body.appendChild(script);
        return window.injectedScriptRan === true;
      })()`);
      if (ran) throw new Error("a script other than the page's own ran");
      // The refusal is the browser's own report, not a fault of the page;
      // it may arrive a moment later.
      const refusal = (e) => /Content.Security.Policy/i.test(e);
      const until = Date.now() + 3000;
      while (!page.consoleErrors.some(refusal) && Date.now() < until) await new Promise((r) => setTimeout(r, 20));
      if (!page.consoleErrors.some(refusal)) throw new Error('the browser reported no refusal of the injected script');
      page.consoleErrors = page.consoleErrors.filter((e) => !refusal(e));
    });
  },
};

function pdfText(pdf) {
  const dir = mkdtempSync(join(tmpdir(), 'psychotype-print-'));
  try {
    writeFileSync(join(dir, 'page.pdf'), pdf);
    return execFileSync('pdftotext', ['-layout', join(dir, 'page.pdf'), '-'], { encoding: 'utf8' });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const browser = await launch(engine);
let failures = 0;
const started = Date.now();
try {
  // PSYCHOTYPE_BROWSER_CASES: run only the cases whose names contain it.
  const only = process.env.PSYCHOTYPE_BROWSER_CASES;
  for (const [name, run] of Object.entries(cases)) {
    if (only && !name.includes(only)) continue;
    const caseStarted = Date.now();
    try {
      const note = await run(browser);
      console.log(`${typeof note === 'string' ? 'ok (' + note + ')' : 'ok'} - ${name} [${Date.now() - caseStarted} ms]`);
    } catch (error) {
      failures += 1;
      console.log(`not ok - ${name}\n${error.message}`);
    }
  }
} finally {
  await browser.close();
  // One that failed to start has nothing to close.
  for (const other of otherFirefoxes.values()) await other.then((started) => started.close(), () => {});
}
console.log(`${engine}: ${failures === 0 ? 'all browser cases passed' : `${failures} browser case(s) failed`} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failures === 0 ? 0 : 1);
