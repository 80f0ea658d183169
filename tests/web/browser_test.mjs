// The web page in a real browser: headless Chromium opens the built file
// from disk, a person's keys are typed into the terminal widget, and after
// every step the widget's 25 rows and its cursor must be the screen that
// the native core shows for the same keys (web_expected_screens).
//
//   node tests/web/browser_test.mjs PAGE_HTML EXPECTED_SCREENS_BINARY [SCREENSHOT_DIR]
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { Browser } from './browser.mjs';
import { LEFT, stepBytes } from './steps.mjs';

const [pagePath, helperPath, screenshotDir] = process.argv.slice(2);
if (!pagePath || !helperPath) {
  console.error('usage: node browser_test.mjs PAGE_HTML EXPECTED_SCREENS_BINARY [SCREENSHOT_DIR]');
  process.exit(2);
}

const KEY_HELP = 'h\r';
const ENTER = '\r';
const BREAK = '\x1c';
const CTRL_C = '\x03';
const BACKSPACE = '\x7f';
const ESC = '\x1b';

function expectedScreens(steps) {
  const args = ['screens', ...steps.map((s) => (s.restart ? '@restart' : stepBytes(s)))];
  return JSON.parse(execFileSync(helperPath, args, { encoding: 'utf8' }));
}

function expectedReadingView(answers) {
  return JSON.parse(execFileSync(helperPath, ['lines', ...answers], { encoding: 'utf8' }));
}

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
const SHOWN =
  "JSON.stringify({rows: psychotypePage.rows().map((row) => row.replace(/ +$/, '')), cursor: psychotypePage.cursor(), state: psychotypePage.state})";

async function screenBecomes(page, expected, what) {
  try {
    await page.waitFor(SHOWN, (json) => sameScreen(JSON.parse(json), expected), 5000, what);
  } catch (error) {
    const shown = error.lastValue ? JSON.parse(error.lastValue) : null;
    throw new Error(`${what}: the widget does not show the expected screen\n${describeDifference(shown, expected)}`);
  }
}

// Carries out one step as a person would: keys on the keyboard, a line in
// the touch field, or the button that takes the test again.
async function perform(page, step) {
  if (step.restart) {
    await page.click('#restart');
  } else if (step.touch !== undefined) {
    await page.evaluate(`(() => {
      const field = document.getElementById('touch-line');
      field.focus();
      field.value = ${JSON.stringify(step.touch)};
      document.getElementById('touch-input').requestSubmit();
    })()`);
  } else {
    for (const key of Array.from(step.keys)) await page.press(key === LEFT ? 'Left' : key);
  }
  // A person's next key comes long after a lone Esc has been taken as Esc.
  await page.waitFor('psychotypePage.keyPending', (pending) => !pending, 2000, 'the lone Esc taken');
}

const keys = (text) => ({ keys: text });

// Runs the steps on a freshly opened page, comparing the screen after each.
async function runScreens(browser, name, steps, options = {}) {
  const page = await browser.newPage();
  try {
    if (options.touch) {
      await page.client.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 5 });
    }
    await page.client.Emulation.setFocusEmulationEnabled({ enabled: true });
    const url = await page.open(pagePath);
    const expected = expectedScreens(steps);
    await screenBecomes(page, expected[0], `${name}, first screen`);
    for (let i = 0; i < steps.length; i++) {
      await perform(page, steps[i]);
      await screenBecomes(page, expected[i + 1], `${name}, after step ${i + 1} ${JSON.stringify(steps[i])}`);
      if (options.afterStep) await options.afterStep(page, i + 1, expected[i + 1]);
    }
    await checkNothingLeftThePage(page, url, name);
    return { page, expected };
  } finally {
    await page.close();
  }
}

async function checkNothingLeftThePage(page, url, name) {
  const others = page.requests.filter((r) => r !== url);
  if (others.length > 0) throw new Error(`${name}: the page made requests: ${others.join(', ')}`);
  const kept = await page.evaluate(
    'JSON.stringify({cookie: document.cookie, local: (() => { try { return localStorage.length; } catch (e) { return 0; } })(), session: (() => { try { return sessionStorage.length; } catch (e) { return 0; } })()})',
  );
  if (kept !== JSON.stringify({ cookie: '', local: 0, session: 0 })) {
    throw new Error(`${name}: the page stored something: ${kept}`);
  }
  if (page.consoleErrors.length > 0) throw new Error(`${name}: errors in the page: ${page.consoleErrors.join('; ')}`);
}

async function expectState(page, wanted, what) {
  await page.waitFor('psychotypePage.state', (s) => s === wanted, 5000, `${what}: page state ${wanted}`);
}

// ---- The cases.

const COMPLETE_PASS = [keys(KEY_HELP), keys(ENTER), keys('2\r'), keys('3\r'), keys('6\r'), keys('8\r'), keys(ENTER), keys('y\r')];
const SECOND_HALF_STEP = 7;

const cases = {
  async 'a complete pass, both halves of the result page, "y", copying the result and taking the test again'(browser) {
    let copied = null;
    await runScreens(
      browser,
      'complete pass',
      [...COMPLETE_PASS, { restart: true }, keys(KEY_HELP)],
      {
        async afterStep(page, step, expected) {
          if (step === SECOND_HALF_STEP && screenshotDir) {
            await page.screenshot(join(screenshotDir, 'psychotype-result.png'));
          }
          if (step === COMPLETE_PASS.length) {
            // The end: the last screen stays, a catch after the key wait
            // has run (the program ended by unwinding), typing does nothing.
            await expectState(page, 'ended', 'after "y"');
            await page.type('h\r');
            await screenBecomes(page, expected, 'typing after the end');
            const hidden = await page.evaluate('document.getElementById("restart").hidden');
            if (hidden) throw new Error('no button to take the test again');
            await page.client.Browser.grantPermissions({ permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
            await page.click('#copy-result');
            copied = await page.waitFor('navigator.clipboard.readText()', (t) => t.length > 0, 5000, 'the copied result');
            if (copied !== expected.resultText) {
              throw new Error(`the copied result differs:\n${copied}\nexpected:\n${expected.resultText}`);
            }
          }
        },
      },
    );
    if (!copied.startsWith('* * * * Ваш психотип называется * Дон Кихот')) throw new Error('copied the wrong result');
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

  async 'a touch screen types through the visible field and its «Ввод» button'(browser) {
    await runScreens(
      browser,
      'touch field',
      [{ touch: 'h' }, { touch: '' }, { touch: '2' }, { touch: 'Ж' }, { touch: '' }],
      {
        touch: true,
        async afterStep(page, step) {
          if (step !== 1) return;
          const visible = await page.evaluate('!document.getElementById("touch-input").hidden');
          if (!visible) throw new Error('no input field on a touch screen');
        },
      },
    );
  },

  async 'the reading view gives the plain transcript of the same answers'(browser) {
    const answers = ['h', '', '2', '3', '6', '8', '', 'y'];
    const expected = expectedReadingView(answers);
    const page = await browser.newPage();
    try {
      const url = await page.open(pagePath);
      await page.waitFor('psychotypePage.state', (s) => s === 'running', 5000, 'the first run');
      await page.click('#reader-switch');
      await page.waitFor('psychotypePage.view + psychotypePage.runs', (v) => v === 'reader2', 5000, 'the reading view');
      for (const answer of answers) {
        // Each prompt stands as the field's label before the answer goes in.
        const lines = await page.waitFor(
          'document.getElementById("reader-label").textContent + "\\n" + document.activeElement.id',
          (v) => v.endsWith('?\nreader-line'),
          5000,
          'a prompt in the reading view',
        );
        await page.type(answer);
        await page.press('\r');
        await page.waitFor('document.getElementById("reader-line").value', (v) => v === '', 5000, 'the answer taken');
        void lines;
      }
      await expectState(page, 'ended', 'the reading view after "y"');
      const shown = JSON.parse(await page.evaluate('JSON.stringify(Array.from(document.querySelectorAll("#reader-log div"), (d) => d.textContent))'));
      if (JSON.stringify(shown) !== JSON.stringify(expected)) {
        const first = expected.findIndex((line, i) => shown[i] !== line);
        throw new Error(
          `the reading view differs from the transcript from line ${first + 1} on:\n` +
            `${JSON.stringify(shown.slice(first, first + 3))}\nexpected:\n${JSON.stringify(expected.slice(first, first + 3))}` +
            ` (${shown.length} lines shown, ${expected.length} expected)`,
        );
      }
      const live = await page.evaluate('document.getElementById("reader-log").getAttribute("aria-live")');
      if (live !== 'polite') throw new Error('the reading view is not a polite live region');
      // Switched off after the end: the test starts anew on the terminal.
      await page.click('#reader-switch');
      await screenBecomes(page, expectedScreens([])[0], 'the terminal again after the reading view');
      await checkNothingLeftThePage(page, url, 'reading view');
    } finally {
      await page.close();
    }
  },
};

cases['the break key ends the reading view at its prompt'] = async (browser) => {
  const page = await browser.newPage();
  try {
    await page.open(pagePath);
    await page.waitFor('psychotypePage.state', (s) => s === 'running', 5000, 'the first run');
    await page.click('#reader-switch');
    await page.waitFor('document.activeElement.id + psychotypePage.runs', (v) => v === 'reader-line2', 5000, 'the reading view');
    await page.waitFor('document.getElementById("reader-label").textContent', (v) => v.endsWith('?'), 5000, 'its prompt');
    await page.press(BREAK);
    await expectState(page, 'ended', 'the reading view after the break key');
    const shown = await page.evaluate('JSON.stringify(Array.from(document.querySelectorAll("#reader-log div"), (d) => d.textContent))');
    // Ended at the prompt, as when the input ends: the same lines.
    if (shown !== JSON.stringify(expectedReadingView([]))) throw new Error(`the reading view shows ${shown}`);
  } finally {
    await page.close();
  }
};

cases['the page\'s policy runs its own script only and allows no eval'] = async (browser) => {
  const page = await browser.newPage();
  try {
    await page.open(pagePath);
    await page.waitFor('psychotypePage.state', (s) => s === 'running', 5000, 'the first run');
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
    if (ran) throw new Error('a script other than the page\'s own ran');
  } finally {
    await page.close();
  }
};

const browser = await Browser.launch();
let failures = 0;
try {
  // PSYCHOTYPE_BROWSER_CASES: run only the cases whose names contain it.
  const only = process.env.PSYCHOTYPE_BROWSER_CASES;
  for (const [name, run] of Object.entries(cases)) {
    if (only && !name.includes(only)) continue;
    try {
      await run(browser);
      console.log(`ok - ${name}`);
    } catch (error) {
      failures += 1;
      console.log(`not ok - ${name}\n${error.message}`);
    }
  }
} finally {
  await browser.close();
}
console.log(failures === 0 ? 'all browser cases passed' : `${failures} browser case(s) failed`);
process.exit(failures === 0 ? 0 : 1);
