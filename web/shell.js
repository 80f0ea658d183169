// The page's glue between the terminal widget and the program compiled to
// WebAssembly. Everything the test shows and decides comes from the
// program; this only carries bytes both ways, starts runs, sizes the
// terminal to the window and offers the controls around it. Nothing is
// sent anywhere and nothing is stored.
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const utf8 = new TextEncoder();

  // ---- The page's own words in each edition's language. The test's texts
  // are the program's; these are the controls around it.
  const WORDS = {
    ru: {
      name: 'Русский', // the language's button, in its own words
      title: 'Психотип',
      smallText: 'На этом экране текст теста мелкий.',
      largeText: 'Крупный текст',
      readerRegion: 'Текст теста',
      answer: 'Ответ:',
      enter: 'Ввод',
      restart: 'Пройти тест снова',
      copy: 'Скопировать результат',
      readerSwitch: 'Версия для программ чтения с экрана',
      hint: 'Tab и Shift+Tab переходят от теста к кнопкам и обратно.',
      terminalField: 'Ответ на вопрос теста',
      noWasm:
        'Этот браузер не умеет запускать WebAssembly, а без него тест не работает. Откройте страницу в современном браузере.',
      ended: 'Тест окончен.',
      copied: 'Результат скопирован в буфер обмена.',
      notCopied: 'Не удалось скопировать результат: браузер не дал доступа к буферу обмена.',
      internalError: 'Внутренняя ошибка программы: ',
      notLoaded: 'Программа не загрузилась: ',
      otherView: 'Тест начнётся сначала в другом виде. Переключить?',
      otherLanguage: 'Тест начнётся сначала на другом языке. Переключить?',
    },
    en: {
      name: 'English',
      title: 'Psychotype',
      smallText: 'The text is small on this screen.',
      largeText: 'Large text',
      readerRegion: 'Text of the test',
      answer: 'Answer:',
      enter: 'Enter',
      restart: 'Take the test again',
      copy: 'Copy the result',
      readerSwitch: 'Screen reader version',
      hint: 'Tab and Shift+Tab move from the test to the buttons and back.',
      terminalField: 'Your answer to the test question',
      noWasm:
        'This browser cannot run WebAssembly, and the test cannot work without it. Open the page in a modern browser.',
      ended: 'The test has ended.',
      copied: 'The result has been copied to the clipboard.',
      notCopied: 'The result could not be copied: the browser did not allow access to the clipboard.',
      internalError: 'Internal error in the program: ',
      notLoaded: 'The program failed to load: ',
      otherView: 'Switching the screen reader version on or off will restart the test. Switch?',
      otherLanguage: 'This will restart the test in the other language. Switch?',
    },
  };
  const LANGUAGES = Object.keys(WORDS);

  // A button for every language of the page's words: the markup holds those
  // of the first two, so that they stand before the script runs; any other
  // is added after them.
  for (const code of LANGUAGES) {
    const group = byId('languages');
    if (group.querySelector('button[data-language="' + code + '"]')) continue;
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'language-' + code;
    button.lang = code;
    button.dataset.language = code;
    button.textContent = WORDS[code].name;
    group.appendChild(button);
  }

  // "#en" or "#ru" in the address, for links.
  function languageOfAddress() {
    const named = window.location.hash.replace(/^#/, '').toLowerCase();
    return LANGUAGES.includes(named) ? named : null;
  }

  // The browser's first preference between the two; Russian when it
  // prefers neither.
  function preferredLanguage() {
    const tags = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [navigator.language];
    for (const tag of tags) {
      const primary = String(tag || '').toLowerCase().split('-')[0];
      if (LANGUAGES.includes(primary)) return primary;
    }
    return 'ru';
  }

  let language = languageOfAddress() || preferredLanguage();
  const words = () => WORDS[language];

  function showLanguage() {
    const w = words();
    document.documentElement.lang = language;
    document.title = w.title;
    const text = (id, value) => {
      byId(id).textContent = value;
    };
    text('heading', w.title);
    text('reader-offer-text', w.smallText);
    text('reader-offer-button', w.largeText);
    byId('reader').setAttribute('aria-label', w.readerRegion);
    text('touch-label', w.answer);
    text('reader-enter', w.enter);
    text('touch-enter', w.enter);
    text('restart', w.restart);
    text('copy-result', w.copy);
    text('reader-switch-text', w.readerSwitch);
    text('hint', w.hint);
    text('no-wasm', w.noWasm);
    for (const button of document.querySelectorAll('#languages button')) {
      button.setAttribute('aria-pressed', String(button.dataset.language === language));
    }
  }
  showLanguage();
  const BREAK_KEY = '\x1c'; // Ctrl+\, as the terminal's quit character
  const INPUT_READY = 0;
  const DEADLINE = 1;
  const BREAK = 2;

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    byId('no-wasm').hidden = false;
    return;
  }

  // A finger as the main pointer: a phone or a tablet, whose soft keyboard
  // feeds the widget unreliably.
  const isTouchScreen = window.matchMedia('(pointer: coarse)').matches;

  const FONT_FAMILY =
    '"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", Consolas, "Courier New", monospace';
  const COLUMNS = 80;
  const ROWS = 25;
  // The text never grows past this, so that browser zoom still makes it
  // larger until the 80 columns meet the window's edges.
  const LARGEST_FONT = 26;
  const SMALLEST_FONT = 4;
  // Below this an 80-column screen is hard to read: the reading view is
  // offered above it.
  const LEGIBLE_FONT = 11;
  const SIDE_COLUMN = 240; // the controls' column beside the terminal, px
  const PAGE_PADDING = 8; // both sides together, as in page.css
  const GAP = 6; // between the page's blocks, as in page.css

  const ids = (...names) => names.map(byId);
  const [pageElement, terminalElement, touchForm, touchLine, reader, readerLog, readerForm] = ids(
    'page', 'terminal', 'touch-input', 'touch-line', 'reader', 'reader-log', 'reader-form');
  const [readerLine, readerLabel, readerSwitch, restartButton, copyButton, statusLine] = ids(
    'reader-line', 'reader-label', 'reader-switch', 'restart', 'copy-result', 'status');
  const [controls, readerOffer, readerOfferButton, printText] = ids(
    'controls', 'reader-offer', 'reader-offer-button', 'print-text');

  // The state of the page, for the person and for tools that watch it.
  const page = {
    state: 'loading', // loading, running, ended, failed
    view: 'screen', // screen or reader
    runs: 0,
    resultText: '',
    // A measuring tool may ask, before the page loads, to keep every byte
    // written to the widget.
    recordOutput: window.psychotypeRecordOutput === true,
    output: [],
    firstScreenAt: null,
    keyPending: false,
    fontSize: 0,
  };
  page.language = language;
  window.psychotypePage = page;

  // ---- Typed input: bytes for the key decoder, the break key on its own.

  let typed = [];
  let breakPending = false;
  let wakeWaiter = null;

  function wake(code) {
    if (wakeWaiter) wakeWaiter(code);
  }

  function requestBreak() {
    if (page.state !== 'running') return;
    breakPending = true;
    wake(BREAK);
  }

  // Keys typed ahead before a break are discarded by the program, so what
  // follows the break key in the same burst is dropped here too.
  function typeBytes(text) {
    if (page.state !== 'running' || page.view !== 'screen') return;
    const breakAt = text.indexOf(BREAK_KEY);
    if (breakAt >= 0) {
      requestBreak();
      return;
    }
    typed.push(utf8.encode(text));
    wake(INPUT_READY);
  }

  function takeChunk(queue, capacity) {
    const first = queue[0];
    if (first.length <= capacity) {
      queue.shift();
      return first;
    }
    queue[0] = first.subarray(capacity);
    return first.subarray(0, capacity);
  }

  function waitFor(ready, deadlineMs) {
    return new Promise((resolve) => {
      if (breakPending) {
        breakPending = false;
        resolve(BREAK);
        return;
      }
      if (ready()) {
        resolve(INPUT_READY);
        return;
      }
      let timer = null;
      if (deadlineMs >= 0) {
        const wait = Math.max(0, deadlineMs - performance.now()) + 1;
        timer = setTimeout(() => finish(DEADLINE), wait);
      }
      function finish(code) {
        if (timer !== null) clearTimeout(timer);
        wakeWaiter = null;
        if (code === BREAK) breakPending = false;
        resolve(code);
      }
      wakeWaiter = finish;
    });
  }

  // ---- Output to the widget: what the program writes between two waits
  // goes to the widget as one write, so a whole screen is parsed at once
  // and drawn in the next frame.

  let pendingOutput = [];

  function flushOutput() {
    if (pendingOutput.length === 0) return;
    const parts = pendingOutput;
    pendingOutput = [];
    if (parts.length === 1) {
      term.write(parts[0]);
      return;
    }
    const all = new Uint8Array(parts.reduce((n, part) => n + part.length, 0));
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    term.write(all);
  }

  // ---- The reading view: lines into the live region, answers from its field.

  const lineDecoder = new TextDecoder();
  let openLine = null; // the row being written, until its line end
  let enteredLines = [];
  let enteredLine = null;

  // Rows of stars, dashes and blanks only are decoration, not read aloud.
  const DECORATION = /^[\s*-]*$/;

  function writeReaderText(text) {
    const parts = text.split('\n');
    parts.forEach((part, index) => {
      const last = index === parts.length - 1;
      if (last && part === '') return; // nothing after the line end yet
      if (openLine === null) {
        openLine = document.createElement('div');
        readerLog.appendChild(openLine);
      }
      openLine.textContent += part;
      if (!last) {
        if (DECORATION.test(openLine.textContent)) openLine.setAttribute('aria-hidden', 'true');
        openLine = null;
      }
    });
  }

  readerForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (page.state !== 'running' || page.view !== 'reader') return;
    enteredLines.push(utf8.encode(readerLine.value));
    readerLine.value = '';
    wake(INPUT_READY);
  });
  readerLine.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.code === 'Backslash') {
      event.preventDefault();
      requestBreak();
    }
  });

  // ---- What the program calls (Module.psychotypeHost).

  const host = {
    write(bytes) {
      if (page.recordOutput) page.output.push(bytes);
      pendingOutput.push(bytes);
    },
    waitForInput(deadlineMs) {
      flushOutput();
      markFirstScreen();
      // A deadline means the decoder holds the start of a key (a lone Esc
      // so far): a tool typing for a person waits until it has passed.
      page.keyPending = deadlineMs >= 0;
      return waitFor(() => typed.length > 0, deadlineMs);
    },
    takeInput(capacity) {
      return typed.length > 0 ? takeChunk(typed, capacity) : new Uint8Array(0);
    },
    discardInput() {
      typed = [];
    },
    writeLines(bytes) {
      writeReaderText(lineDecoder.decode(bytes, { stream: true }));
    },
    flushLines() {
      const prompt = openLine === null ? '' : openLine.textContent.trim();
      readerLabel.textContent = prompt === '' ? words().answer : prompt;
    },
    waitForLine() {
      markFirstScreen();
      return waitFor(() => enteredLines.length > 0, -1).then((code) => {
        if (code === INPUT_READY) enteredLine = enteredLines.shift();
        return code;
      });
    },
    takeLine(capacity) {
      if (enteredLine === null) return null;
      const chunk = enteredLine.subarray(0, capacity);
      enteredLine = enteredLine.length > capacity ? enteredLine.subarray(capacity) : null;
      return chunk;
    },
    offerResult(bytes) {
      page.resultText = new TextDecoder().decode(bytes);
      printText.textContent = page.resultText;
      pageElement.classList.add('has-result');
      copyButton.hidden = false;
    },
  };

  // The first screen counts as shown once the widget has drawn what was
  // written before the first wait for keys.
  function markFirstScreen() {
    if (page.firstScreenAt !== null) return;
    page.firstScreenAt = -1;
    term.write('', () =>
      requestAnimationFrame(() => {
        page.firstScreenAt = performance.now();
      }),
    );
  }

  // ---- Font size: 80 columns and 25 rows and the controls inside the
  // window. The layout viewport is what counts: it does not change while
  // the page is pinch-zoomed, when the soft keyboard opens or when the
  // focus moves, so none of these re-fits the text. Browser zoom and a
  // changed window do.

  // The widget's cell for a font size, as it measures it (a character's
  // advance, and the font's line box: its ascent and descent, each of which
  // the browser rounds to whole pixels, together rounded up to device
  // pixels), from the font's metrics: no layout is needed to find the size
  // that fits. The ascent and descent are taken at a large size, where the
  // rounding does not show. A browser that rounds otherwise has them
  // replaced by the cell the widget really drew (calibrate).
  const LARGE_FONT = 2048;
  let metrics = (() => {
    const context = document.createElement('canvas').getContext('2d');
    context.font = `100px ${FONT_FAMILY}`;
    const sample = context.measureText('W'.repeat(32));
    context.font = `${LARGE_FONT}px ${FONT_FAMILY}`;
    const large = context.measureText('W');
    return {
      width: sample.width / 32 / 100,
      ascent: (large.fontBoundingBoxAscent || 0.8 * LARGE_FONT) / LARGE_FONT,
      descent: (large.fontBoundingBoxDescent || 0.2 * LARGE_FONT) / LARGE_FONT,
      height: null, // the line box per pixel of font size, once calibrated
    };
  })();

  function lineBox(fontSize) {
    if (metrics.height !== null) return metrics.height * fontSize;
    return Math.round(metrics.ascent * fontSize) + Math.round(metrics.descent * fontSize);
  }

  function screenSize(fontSize) {
    const dpr = window.devicePixelRatio || 1;
    const cellHeight = Math.ceil(lineBox(fontSize) * dpr - 1e-6) / dpr;
    return { width: COLUMNS * metrics.width * fontSize, height: ROWS * cellHeight };
  }

  // From an estimate a little above the size the line box allows without
  // its rounding (which may let a larger size fit), down to one that fits.
  function largestFitting(width, height) {
    const perPixel = metrics.height ?? metrics.ascent + metrics.descent;
    let size = Math.min(LARGEST_FONT, width / (COLUMNS * metrics.width), height / (ROWS * perPixel) + 1);
    size = Math.max(SMALLEST_FONT, Math.floor(size * 4) / 4);
    while (size > SMALLEST_FONT) {
      const shown = screenSize(size);
      if (shown.width <= width && shown.height <= height) break;
      size -= 0.25;
    }
    return size;
  }

  // The space left for the terminal with the controls below it, and with
  // them beside it; the layout that gives the larger text wins. Below, the
  // page's padding, gaps and blocks other than the terminal take their
  // height as they are laid out now.
  function chooseLayout() {
    const width = document.documentElement.clientWidth - PAGE_PADDING;
    const height = document.documentElement.clientHeight;
    pageElement.classList.remove('side');
    const around = pageElement.offsetHeight - terminalElement.offsetHeight;
    const underneath = largestFitting(width, height - around);
    const beside = largestFitting(width - SIDE_COLUMN - GAP, height - PAGE_PADDING);
    return beside > underneath ? { size: beside, side: true } : { size: underneath, side: false };
  }

  let fittedWidth = -1;
  let fittedHeight = -1;

  function fitFont() {
    if (page.view !== 'screen') {
      pageElement.classList.remove('side');
      return;
    }
    fittedWidth = document.documentElement.clientWidth;
    fittedHeight = document.documentElement.clientHeight;
    readerOffer.hidden = true;
    let layout = chooseLayout();
    if (layout.size < LEGIBLE_FONT) {
      readerOffer.hidden = false;
      layout = chooseLayout();
    }
    pageElement.classList.toggle('side', layout.side);
    page.fontSize = layout.size;
    if (term && term.options.fontSize !== layout.size) {
      term.options.fontSize = layout.size;
      prefillWidths();
    }
  }

  // Where the browser's line box differs from the font's metrics (a
  // rounding of its own), the cell the widget really drew corrects them,
  // on the large side, and the text is fitted again if that changes it.
  // Where they agree, nothing is measured again.
  function calibrate() {
    const screen = terminalElement.querySelector('.xterm-screen');
    if (!screen || screen.offsetHeight === 0) return;
    const size = term.options.fontSize;
    const expected = screenSize(size);
    if (Math.abs(screen.offsetWidth - expected.width) < 1 && Math.abs(screen.offsetHeight - expected.height) < 1) return;
    metrics = { width: screen.offsetWidth / COLUMNS / size, height: screen.offsetHeight / ROWS / size };
    fitFont();
  }

  // The widget measures each character it meets for the first time with a
  // layout of its own (dozens of them for the first screen). The page
  // measures the characters the test shows, all in one layout, and puts
  // their widths into the widget's cache: the same numbers, measured the
  // same way. It reaches into the internals of the widget's version that
  // the lock file pins; without them the widget simply measures as usual.
  const SHOWN_CHARACTERS = (() => {
    let text = '';
    for (let code = 0x20; code < 0x7f; code++) text += String.fromCharCode(code);
    for (let code = 0x410; code < 0x450; code++) text += String.fromCharCode(code);
    return text + 'Ёё';
  })();

  function prefillWidths() {
    const cache = term._core?._renderService?._renderer?.value?._widthCache;
    const sample = cache?._measureElements?.[0];
    if (!cache || !sample || !(cache._flat instanceof Float32Array) || !(cache._holey instanceof Map)) return;
    const spans = Array.from(SHOWN_CHARACTERS, (ch) => {
      const span = sample.cloneNode(false);
      span.textContent = ch.repeat(32);
      sample.parentNode.appendChild(span);
      return span;
    });
    Array.from(SHOWN_CHARACTERS).forEach((ch, i) => {
      const width = spans[i].offsetWidth / 32;
      const code = ch.charCodeAt(0);
      if (width <= 0) return;
      if (code < cache._flat.length) cache._flat[code] = width;
      else cache._holey.set(ch, width);
    });
    for (const span of spans) span.remove();
  }

  // A resize that keeps the width while a text field has the focus is the
  // soft keyboard: the text stays as it is.
  function onResize() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    if (width === fittedWidth && height === fittedHeight) return;
    const typing = document.activeElement === touchLine || document.activeElement === readerLine;
    if (width === fittedWidth && typing && height < fittedHeight) return;
    fitFont();
  }

  // ---- Runs: one at a time; the switch and the button start the next.

  let module = null;
  let nextView = null;

  function setView(view) {
    page.view = view;
    reader.hidden = view !== 'reader';
    terminalElement.hidden = view !== 'screen';
    touchForm.hidden = view !== 'screen' || !isTouchScreen;
    if (view !== 'screen') readerOffer.hidden = true;
    fitFont();
  }

  function focusInput() {
    if (page.view === 'reader') readerLine.focus();
    else if (isTouchScreen) touchLine.focus();
    else term.focus();
  }

  // A live region is announced only once it exists: the reading view is
  // shown, empty, for a moment before the first lines go into it.
  function afterTheLiveRegionIsShown() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100)));
  }

  async function startRun() {
    const view = readerSwitch.checked ? 'reader' : 'screen';
    typed = [];
    enteredLines = [];
    enteredLine = null;
    breakPending = false;
    openLine = null;
    pendingOutput = [];
    readerLog.textContent = '';
    readerLabel.textContent = words().answer;
    restartButton.hidden = true;
    copyButton.hidden = true;
    page.resultText = '';
    printText.textContent = '';
    pageElement.classList.remove('has-result');
    statusLine.textContent = '';
    setView(view);
    page.state = 'running';
    page.runs += 1;
    focusInput();
    if (view === 'reader') await afterTheLiveRegionIsShown();
    const entry = view === 'reader' ? 'psychotype_run_lines' : 'psychotype_run_screen';
    try {
      const status = await module.ccall(entry, 'number', ['string'], [language], { async: true });
      page.state = status === 0 ? 'ended' : 'failed';
    } catch (error) {
      page.state = 'failed';
      statusLine.textContent = words().internalError + error;
    }
    flushOutput();
    if (nextView !== null) {
      nextView = null;
      startRun();
      return;
    }
    if (page.state === 'ended') statusLine.textContent = words().ended;
    // The focus stays where it was: typing into the ended terminal does
    // nothing, as it must, instead of pressing a button by surprise; Tab
    // goes on to the button that takes the test again.
    restartButton.hidden = false;
  }

  restartButton.addEventListener('click', () => {
    if (page.state === 'ended' || page.state === 'failed') startRun();
  });

  // A run in the other view starts from the beginning: after asking, the
  // running one ends as it does on the break key.
  function viewSwitched() {
    if (page.state === 'running') {
      if (!window.confirm(words().otherView)) {
        readerSwitch.checked = page.view === 'reader';
        return;
      }
      nextView = readerSwitch.checked ? 'reader' : 'screen';
      requestBreak();
    } else if (page.state === 'ended' || page.state === 'failed') {
      startRun();
    }
  }
  readerSwitch.addEventListener('change', viewSwitched);
  // Enter works on the switch as on the buttons beside it.
  readerSwitch.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    readerSwitch.click();
  });
  // The other language starts the test again from its beginning in that
  // edition; the address shows the language, so that it can be linked to.
  function switchLanguage(chosen) {
    if (!LANGUAGES.includes(chosen) || chosen === language) return;
    // Mid-test the answers so far would be lost: ask first, in the words of
    // the language the visitor is reading now.
    if (page.state === 'running' && !window.confirm(words().otherLanguage)) {
      window.history.replaceState(null, '', '#' + language);
      return;
    }
    language = chosen;
    page.language = chosen;
    showLanguage();
    if (term) term.textarea.setAttribute('aria-label', words().terminalField);
    window.history.replaceState(null, '', '#' + chosen);
    statusLine.textContent = '';
    if (page.state === 'running') {
      nextView = readerSwitch.checked ? 'reader' : 'screen';
      requestBreak();
    } else if (page.state === 'ended' || page.state === 'failed') {
      startRun();
    }
  }
  for (const button of document.querySelectorAll('#languages button')) {
    button.addEventListener('click', () => switchLanguage(button.dataset.language));
  }
  window.addEventListener('hashchange', () => switchLanguage(languageOfAddress()));

  readerOfferButton.addEventListener('click', () => {
    if (readerSwitch.checked) return;
    readerSwitch.checked = true;
    viewSwitched();
  });

  // The clipboard API exists only on secure pages (https, file); on a page
  // served over plain http the text is copied through a selection instead.
  async function copyText(text) {
    if (navigator.clipboard && window.isSecureContext) {
      await navigator.clipboard.writeText(text);
      return;
    }
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'visually-hidden';
    document.body.appendChild(area);
    area.select();
    const copied = document.execCommand('copy');
    area.remove();
    if (!copied) throw new Error('copy refused');
  }

  copyButton.addEventListener('click', async () => {
    try {
      await copyText(page.resultText);
      statusLine.textContent = words().copied;
    } catch (error) {
      statusLine.textContent = words().notCopied;
    }
  });

  // Before a result the printed page shows the current screen.
  function preparePrint() {
    if (page.resultText === '' && page.view === 'screen') printText.textContent = page.rows().join('\n');
  }
  window.addEventListener('beforeprint', preparePrint);
  window.matchMedia('print').addEventListener('change', (query) => {
    if (query.matches) preparePrint();
  });

  // ---- The widget, created at the size that fits, so that it measures
  // its characters once.

  let term = null;
  fitFont();
  term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    scrollback: 0,
    fontFamily: FONT_FAMILY,
    fontSize: page.fontSize,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
    // On a touch screen the answer is typed in the field below, so the
    // terminal is never focused; its cursor still marks the prompt.
    cursorInactiveStyle: isTouchScreen ? 'block' : 'outline',
    allowTransparency: false,
    drawBoldTextInBrightColors: false,
  });
  // Tab and Shift+Tab are the page's: they leave the terminal for the
  // controls, as on any web page; the test's answers never need a Tab.
  term.attachCustomKeyEventHandler(
    (event) => !(event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey),
  );
  term.open(terminalElement);
  prefillWidths();
  calibrate();
  term.textarea.setAttribute('aria-label', words().terminalField);
  // The widget draws its cursor only once it has had the focus or a key;
  // on a touch screen it has neither, so it is told the cursor is in use
  // (switching to the main screen it already shows changes nothing else).
  term.write('\x1b[?1047l');
  term.onData(typeBytes);
  terminalElement.addEventListener('click', () => focusInput());

  touchForm.addEventListener('submit', (event) => {
    event.preventDefault();
    typeBytes(touchLine.value + '\r');
    touchLine.value = '';
    touchLine.focus();
  });

  window.addEventListener('resize', onResize);
  // The controls grow when a button appears or a line wraps: the terminal
  // makes room for them.
  let controlsHeight = -1;
  new ResizeObserver(() => {
    const height = controls.offsetHeight + touchForm.offsetHeight + readerOffer.offsetHeight;
    if (controlsHeight !== -1 && height !== controlsHeight) fitFont();
    controlsHeight = height;
  }).observe(controls);
  setView(readerSwitch.checked ? 'reader' : 'screen');
  if (document.fonts) document.fonts.ready.then(calibrate);

  page.rows = () => {
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < term.rows; y++) rows.push(buffer.getLine(y).translateToString(true));
    return rows;
  };
  page.cursor = () => ({ x: term.buffer.active.cursorX, y: term.buffer.active.cursorY });

  // The program, from the wasm that start-wasm.js began compiling before
  // the widget was set up; the module's promise settles once the program
  // is ready to run.
  function loadProgram(compiled) {
    return new Promise((resolve, reject) => {
      const created = createPsychotypeModule({
        psychotypeHost: host,
        instantiateWasm(imports, receiveInstance) {
          try {
            const instance = new WebAssembly.Instance(compiled, imports);
            receiveInstance(instance, compiled);
            return instance.exports;
          } catch (error) {
            reject(error);
            throw error;
          }
        },
      });
      created.ready.then(resolve, reject);
    });
  }

  const loading = psychotypeWasm.then(loadProgram);
  loading.then(
    (instance) => {
      module = instance;
      startRun();
    },
    (error) => {
      page.state = 'failed';
      statusLine.textContent = words().notLoaded + error;
    },
  );
})();
