// The page's glue between the terminal widget and the program compiled to
// WebAssembly. Everything the test shows and decides comes from the
// program; this only carries bytes both ways, starts runs, sizes the
// terminal to the window and offers the controls around it. Nothing is
// sent anywhere and nothing is stored.
//
// It runs in two parts. Once the page's elements exist (and, where the
// page's first script drew the first screen early, once that is shown),
// it sets the page up and draws the first screen itself, as the widget
// will draw it, and keeps the keys typed; the page's last script, run once
// that screen is shown, hands it the widget and the program to take over
// with.
const psychotypeShell = (function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const utf8 = new TextEncoder();

  // ---- The page's own words in each edition's language. The test's texts
  // are the program's; these are the controls around it.
  const WORDS = {
    ru: {
      title: 'Психотип',
      smallText: 'На этом экране текст теста мелкий.',
      noRoom: 'Тест не помещается в окне.',
      largeText: 'Крупный текст',
      readerRegion: 'Текст теста',
      answer: 'Ответ:',
      enter: 'Ввод',
      restart: 'Пройти тест снова',
      copy: 'Скопировать результат',
      resultLink: 'Ссылка на результат',
      linkCopied: 'Ссылка на результат скопирована в буфер обмена.',
      linkNotCopied: 'Браузер не дал скопировать ссылку; вот она: ',
      resultField: 'Результат теста',
      readerSwitch: 'Версия для программ чтения с экрана',
      hint: 'Tab и Shift+Tab переходят от теста к кнопкам и обратно.',
      keysHint: 'Ctrl+V вставляет текст, как если бы его набрали; Ctrl+C копирует выделенное мышью.',
      terminalField: 'Ответ на вопрос теста',
      noWasm:
        'Этот браузер не умеет запускать WebAssembly, а без него тест не работает. Откройте страницу в современном браузере.',
      ended: 'Тест окончен.',
      copied: 'Результат скопирован в буфер обмена.',
      notCopied:
        'Браузер не дал скопировать результат. Он выделен в поле ниже: скопируйте его сами, например клавишами Ctrl+C.',
      internalError: 'Внутренняя ошибка программы: ',
      notLoaded: 'Программа не загрузилась: ',
      otherView: 'Тест начнётся сначала в другом виде. Переключить?',
      otherLanguage: 'Тест начнётся сначала на другом языке. Переключить?',
      otherResult: 'Откроется результат по ссылке, а ответы этого теста пропадут. Открыть?',
    },
    en: {
      title: 'Psychotype',
      smallText: 'The text is small on this screen.',
      noRoom: 'The test does not fit in the window.',
      largeText: 'Large text',
      readerRegion: 'Text of the test',
      answer: 'Answer:',
      enter: 'Enter',
      restart: 'Take the test again',
      copy: 'Copy the result',
      resultLink: 'Link to this result',
      linkCopied: 'The link to this result has been copied to the clipboard.',
      linkNotCopied: 'The browser would not let the page copy the link; here it is: ',
      resultField: 'Test result',
      readerSwitch: 'Screen reader version',
      hint: 'Tab and Shift+Tab move from the test to the buttons and back.',
      keysHint: 'Ctrl+V pastes text as if you had typed it; Ctrl+C copies text selected with the mouse.',
      terminalField: 'Your answer to the test question',
      noWasm:
        'This browser cannot run WebAssembly, and the test cannot work without it. Open the page in a modern browser.',
      ended: 'The test has ended.',
      copied: 'The result has been copied to the clipboard.',
      notCopied: 'The browser did not allow the page to copy the result. It is selected in the field below: copy it with Ctrl+C.',
      internalError: 'Internal error in the program: ',
      notLoaded: 'The program failed to load: ',
      otherView: 'Switching the screen reader version on or off will restart the test. Switch?',
      otherLanguage: 'This will restart the test in another language. Switch?',
      otherResult: 'This will open the linked result, and the answers given so far will be lost. Open it?',
    },
  };
  // What the page's first script (early.js) shares with the glue: the
  // address, the edition, the terminal's size, the first screen's cells and
  // the keys typed before the widget exists.
  const early = psychotypeEarly;
  const { addressParts, LANGUAGES, READER_IN_ADDRESS, isTouchScreen, FONT_FAMILY, COLUMNS, ROWS, BREAK_KEY } = early;
  const { LEGIBLE_FONT, PAGE_PADDING, GAP } = early;
  // Laid out now, controls and all.
  early.showWholePage();

  // The program decides which texts name a result: the page's build asked
  // it for them all (psychotypeLinkableTypeCodes).
  const linkableCodes = new Set(psychotypeLinkableTypeCodes);
  function linkedTypeCode(text) {
    return linkableCodes.has(text) ? Number(text) : 0;
  }

  // The type code in the address while the result it names is shown.
  const linkedInAddress = () => (page.linkedCode === 0 ? '' : String(page.linkedCode));
  const readerInAddress = () => addressParts().reader;

  // The address for the language, the result opened from a link while it is
  // shown, and the view.
  function showInAddress(shownLanguage, reader, typeCode = linkedInAddress()) {
    const address = '#' + shownLanguage + (typeCode ? '/' + typeCode : '') + (reader ? '/' + READER_IN_ADDRESS : '');
    window.history.replaceState(null, '', address);
  }

  let language = early.language;
  const words = () => WORDS[language];

  function showLanguage() {
    const w = words();
    document.documentElement.lang = language;
    document.title = w.title;
    const text = (id, value) => {
      byId(id).textContent = value;
    };
    text('heading', w.title);
    text('reader-offer-button', w.largeText);
    byId('reader').setAttribute('aria-label', w.readerRegion);
    text('touch-label', w.answer);
    text('reader-enter', w.enter);
    text('touch-enter', w.enter);
    text('restart', w.restart);
    text('copy-result', w.copy);
    text('result-link', w.resultLink);
    byId('result-field').setAttribute('aria-label', w.resultField);
    text('reader-switch-text', w.readerSwitch);
    text('hint', w.hint);
    text('keys-hint', w.keysHint);
    text('no-wasm', w.noWasm);
    for (const button of document.querySelectorAll('#languages button')) {
      button.setAttribute('aria-pressed', String(button.dataset.language === language));
    }
  }
  showLanguage();
  const INPUT_READY = 0;
  const DEADLINE = 1;
  const BREAK = 2;

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    early.takeFirstScreen()?.remove();
    byId('no-wasm').hidden = false;
    return;
  }

  const ids = (...names) => names.map(byId);
  const [pageElement, terminalElement, touchForm, touchLine, reader, readerLog, readerForm] = ids(
    'page', 'terminal', 'touch-input', 'touch-line', 'reader', 'reader-log', 'reader-form');
  const [readerLine, readerLabel, readerSwitch, restartButton, copyButton, statusLine] = ids(
    'reader-line', 'reader-label', 'reader-switch', 'restart', 'copy-result', 'status');
  const [controls, readerOffer, readerOfferButton, printText, linkButton, resultField] = ids(
    'controls', 'reader-offer', 'reader-offer-button', 'print-text', 'result-link', 'result-field');

  // The state of the page, for the person and for tools that watch it.
  const page = {
    state: 'loading', // loading, running, ended, failed
    view: 'screen', // screen or reader
    runs: 0,
    resultText: '',
    resultCode: 0, // the type code of the result shown last, for its link
    // The type code of the result the address links to, while the run that
    // opened on it has been given no answer.
    linkedCode: 0,
    // A measuring tool may ask, before the page loads, to keep every byte
    // written to the widget.
    recordOutput: window.psychotypeRecordOutput === true,
    output: [],
    firstScreenAt: null,
    keyPending: false,
    // Whether this run has had an answer (a line ended with Enter): until
    // then switching the view or the language loses nothing and asks nothing.
    answered: false,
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

  // Typed before the program runs (state "loading"), the break is kept
  // for its first wait, as a terminal's quit key ends a program starting.
  function requestBreak() {
    if (page.state !== 'running' && page.state !== 'loading') return;
    breakPending = true;
    wake(BREAK);
  }

  // Keys typed ahead before a break are discarded by the program, so what
  // follows the break key in the same burst is dropped here too.
  // Before the program runs (state "loading") they are kept for it.
  function typeBytes(text) {
    if ((page.state !== 'running' && page.state !== 'loading') || page.view !== 'screen') return;
    const breakAt = text.indexOf(BREAK_KEY);
    if (breakAt >= 0) {
      requestBreak();
      return;
    }
    if (/[\r\n]/.test(text)) page.answered = true;
    typed.push(utf8.encode(text));
    answeredLink();
    wake(INPUT_READY);
  }

  // Once the visitor answers on a result opened from a link, the run is
  // theirs: the address no longer names the result, so that a reload
  // starts the test.
  function answeredLink() {
    if (page.linkedCode === 0) return;
    page.linkedCode = 0;
    showInAddress(language, readerSwitch.checked, '');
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
  // Stars standing alone between blanks frame a line's words ("* * * * Your
  // psychotype is called * Huxley * * * *"): a frame on the screen, a row
  // of "star"s read aloud. A screen reader is given the words alone.
  const FRAMING_STARS = /(?<=^|\s)\*+(?:\s+\*+)*(?=\s|$)/g;
  const spokenText = (line) => line.replace(FRAMING_STARS, ' ').replace(/\s+/g, ' ').trim();

  // A line of the reading view as shown, its framing stars hidden from
  // screen readers.
  function hideFramingStars(lineElement) {
    const text = lineElement.textContent;
    if (text.match(FRAMING_STARS) === null) return;
    lineElement.textContent = '';
    let at = 0;
    for (const match of text.matchAll(FRAMING_STARS)) {
      lineElement.append(text.slice(at, match.index));
      const stars = document.createElement('span');
      stars.setAttribute('aria-hidden', 'true');
      stars.textContent = match[0];
      lineElement.append(stars);
      at = match.index + match[0].length;
    }
    lineElement.append(text.slice(at));
  }

  function writeReaderText(text) {
    const parts = text.split('\n');
    parts.forEach((part, index) => {
      const last = index === parts.length - 1;
      if (last && part === '') return; // nothing after the line end yet
      if (openLine === null) openLine = document.createElement('div');
      openLine.textContent += part;
      if (!last) {
        if (DECORATION.test(openLine.textContent)) openLine.setAttribute('aria-hidden', 'true');
        else hideFramingStars(openLine);
        showOpenLine();
        openLine = null;
      }
    });
  }

  // A line goes into the live region once it is whole, as it is to be
  // read, or once the program waits with it open (its prompt): a screen
  // reader then reads each line once.
  function showOpenLine() {
    if (openLine !== null && !openLine.isConnected) readerLog.appendChild(openLine);
  }

  // The field is named by the prompt alone. A result page's last line is
  // its final prompt: the end of the portrait's last point, then the
  // question, in a sentence of its own ("…способ их заработать.
  // Конец. Выйти y/n?" is asked as "Выйти y/n?"). The live region has
  // already read the whole line once.
  function promptOf(line) {
    return line.trim().replace(/^.*[.!…]\s+(?=\S)/u, '');
  }

  // Before the program runs (state "loading") the lines are kept for it,
  // as the keys typed on the screen are.
  function enterLine(line) {
    if ((page.state !== 'running' && page.state !== 'loading') || page.view !== 'reader') return false;
    enteredLines.push(utf8.encode(line));
    page.answered = true;
    answeredLink();
    wake(INPUT_READY);
    return true;
  }
  readerForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (enterLine(readerLine.value)) readerLine.value = '';
    // Answered with the «Ввод» button, the next answer is typed in the field.
    readerLine.focus();
  });
  readerLine.addEventListener('paste', (event) => answerPastedLines(readerLine, event, enterLine));
  // In the fields, as on the terminal, the break key ends the test at once.
  function breakOnQuitKey(event) {
    if (event.ctrlKey && event.code === 'Backslash') {
      event.preventDefault();
      requestBreak();
    }
  }
  readerLine.addEventListener('keydown', breakOnQuitKey);

  // ---- What the program calls (Module.psychotypeHost).

  const host = {
    write(bytes) {
      if (page.recordOutput) page.output.push(bytes);
      pendingOutput.push(bytes);
    },
    waitForInput(deadlineMs) {
      flushOutput();
      markFirstScreen();
      term.write('', describeScreen);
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
      showOpenLine();
      const prompt = openLine === null ? '' : promptOf(openLine.textContent);
      readerLabel.textContent = prompt === '' ? words().answer : prompt;
      // Lines pasted at once are answered one after another: the field is
      // brought into view once, after the last (each time, it would lay out
      // the whole growing log again).
      if (enteredLines.length === 0) keepAnswerInView();
    },
    waitForLine() {
      showOpenLine();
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
    // Type code 0: the result has left the screen (a new pass, or back to
    // the last question), and its buttons go with it.
    offerResult(bytes, typeCode) {
      page.resultText = new TextDecoder().decode(bytes);
      page.resultCode = typeCode;
      printText.textContent = page.resultText;
      pageElement.classList.toggle('has-result', typeCode > 0);
      copyButton.hidden = linkButton.hidden = typeCode === 0;
      resultField.hidden ||= typeCode === 0;
    },
  };

  // A screen reader finds nothing in the widget's rows: the field the keys
  // go into is named by the prompt the cursor stands after, as the reading
  // view's field is (a result page's last line shares its row with the
  // final prompt), and described by the rest of the screen up to the
  // prompt. The rows that change (a new screen, not each key typed at the
  // prompt) are read out by a live region of their own, those still shown
  // above them not again. The name is taken when a prompt is first asked on
  // its row: keys typed after it move the cursor but leave the name as it is.
  const screenText = byId('screen-text');
  const screenNews = byId('screen-news');

  // The rows of a screen that have not been read out: those after the rows
  // heard above the last prompt, whether they stayed where they were or the
  // screen scrolled them up. The prompt's row, whole now with the answer
  // typed at it, is read again.
  function rowsNotHeard(heard, rows) {
    for (let scrolled = 0; scrolled < heard.length; scrolled++) {
      if (heard.slice(scrolled).every((row, i) => rows[i] === row)) return rows.slice(heard.length - scrolled);
    }
    return rows;
  }

  // The rows as a screen reader is given them: no frames, no stars.
  const spokenRows = (rows) => rows.filter((row) => !DECORATION.test(row)).map(spokenText);
  let describedRow = -1;
  let heardAbovePrompt = [];
  function describeScreen() {
    if (page.view !== 'screen') return;
    const rows = page.rows();
    const { x, y } = page.cursor();
    const asked = rows[y].slice(0, x).trim();
    const prompt = promptOf(asked);
    const above = spokenRows(rows.slice(0, y));
    const text = [...above, ...spokenRows([asked.slice(0, -prompt.length || undefined)])].join('\n');
    if (screenText.textContent !== text || describedRow !== y) {
      term.textarea.setAttribute('aria-label', prompt || words().terminalField);
      // The touch field, labelled «Ответ:» on the page, is named so with the prompt.
      touchLine.setAttribute('aria-label', prompt ? `${words().answer} ${prompt}` : words().answer);
      describedRow = y;
    }
    if (screenText.textContent !== text) {
      screenNews.textContent = rowsNotHeard(heardAbovePrompt, text.split('\n')).join('\n');
      screenText.textContent = text;
      heardAbovePrompt = above;
    }
    // Zoomed past the window the page scrolls: the field the keys go into,
    // which the widget keeps on the cursor's cell, is kept in view.
    if (pageElement.classList.contains('typing')) keepAnswerInView();
    else term.textarea.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  // The first screen counts as shown once the widget has drawn what was
  // written before the first wait for keys.
  function markFirstScreen() {
    if (page.firstScreenAt !== null) return;
    page.firstScreenAt = -1;
    term.write('', () =>
      requestAnimationFrame(() => {
        page.firstScreenAt = performance.now();
        // The widget drew its rows in this frame, before this callback:
        // the page's own drawing goes in the same frame.
        removeFirstScreen();
      }),
    );
  }

  // ---- Font size: 80 columns and 25 rows and the controls inside the
  // window. The layout viewport is what counts: it does not change while
  // the page is pinch-zoomed, when the soft keyboard opens or when the
  // focus moves, so none of these re-fits the text. A changed window does.
  //
  // Browser zoom does not make the text fit the smaller window in CSS
  // pixels it leaves: that would keep the glyphs the same size on screen,
  // or make them smaller, where the reader asked for larger ones. The text
  // is fitted to the window as it was before the zoom, as any page's text
  // keeps its CSS size, and the page scrolls where it no longer fits. A
  // zoom is a change of device pixels per CSS pixel that keeps the
  // window's size in device pixels.
  // A page opened already zoomed is seen so where the browser tells
  // (early.zoomAtLoad).

  // A browser may not know its window's outer size yet when this script
  // runs early in the page's load (it gives 0).
  const viewAtLoad = () => ({
    zoom: early.zoomAtLoad(),
    ratio: window.devicePixelRatio || 1,
    deviceWidth: window.innerWidth * (window.devicePixelRatio || 1),
    outerKnown: window.outerWidth > 0,
  });
  const view = viewAtLoad();

  // Looked at again once the first screen is shown: the zoom the page was
  // opened at, where the window's outer size was not known before, and the
  // fit, where the window has changed since without a resize event.
  function fitAgainIfChanged() {
    if (!view.outerKnown && window.outerWidth > 0) {
      Object.assign(view, viewAtLoad());
      fittedWidth = -1;
    }
    onResize();
  }

  function followZoom() {
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = window.innerWidth * ratio;
    if (ratio !== view.ratio && Math.abs(deviceWidth - view.deviceWidth) <= Math.max(4, 0.02 * deviceWidth)) {
      view.zoom *= ratio / view.ratio;
      if (Math.abs(view.zoom - 1) < 0.01) view.zoom = 1;
    }
    view.ratio = ratio;
    view.deviceWidth = deviceWidth;
  }

  // The widget's cell for a font size, from the font's metrics or as the
  // widget measures it (early.theSizer), taken once for the page.
  const sizer = early.theSizer();
  const { widgetCells, screenSize } = sizer;

  // The space left for the terminal with the controls below it, and with
  // them beside it; the layout that gives the larger text wins
  // (sizer.fittedLayout). Below, the page's padding, gaps and blocks other
  // than the terminal take their height as they are laid out now.
  function chooseLayout(zoom) {
    // Zoomed, the page may scroll: the window before the zoom had no scrollbars.
    const root = document.documentElement;
    const width = (zoom === 1 ? root.clientWidth : window.innerWidth) * zoom - PAGE_PADDING;
    const height = (zoom === 1 ? root.clientHeight : window.innerHeight) * zoom;
    pageElement.classList.remove('side');
    const below = pageElement.offsetHeight - terminalElement.offsetHeight;
    const offer = readerOffer.hidden ? 0 : readerOffer.offsetHeight + GAP;
    return sizer.fittedLayout(width, height, below, offer);
  }

  // An element shown or hidden only where that changes it, so that no
  // layout is made stale for nothing.
  const show = (element, shown) => {
    if (element.hidden === shown) element.hidden = !shown;
  };

  let fittedWidth = -1;
  let fittedHeight = -1;
  // The window's own width at the fit, its scrollbar included: a page that
  // the keyboard leaves too short to show whole gets a vertical scrollbar
  // (where scrollbars take room), which narrows the page but not the window.
  let fittedWindowWidth = -1;

  // The soft keyboard takes height from the window while a field has the
  // focus; the text keeps the size it has (whatever else asks for a new
  // fit meanwhile, the controls growing for instance) until it goes.
  function keyboardTakesHeight() {
    const typing = document.activeElement === touchLine || document.activeElement === readerLine;
    const root = document.documentElement;
    return typing && window.innerWidth === fittedWindowWidth && root.clientHeight < fittedHeight;
  }

  function fitFont() {
    if (page.view !== 'screen') {
      pageElement.classList.remove('side');
      return;
    }
    if (keyboardTakesHeight()) return;
    fittedWidth = document.documentElement.clientWidth;
    fittedHeight = document.documentElement.clientHeight;
    fittedWindowWidth = window.innerWidth;
    followZoom();
    show(readerOffer, false);
    let layout = chooseLayout(view.zoom);
    // Small text, or a zoomed terminal that no longer fits the window: the
    // reading view, whose lines wrap, is offered above it.
    const small = layout.size < LEGIBLE_FONT;
    if (small || (view.zoom > 1 && layout.size > chooseLayout(1).size)) {
      readerOffer.hidden = false;
      byId('reader-offer-text').textContent = small ? words().smallText : words().noRoom;
      layout = chooseLayout(view.zoom);
    }
    pageElement.classList.toggle('side', layout.side);
    pageElement.classList.toggle('offering', !readerOffer.hidden);
    page.fontSize = layout.size;
    page.zoom = view.zoom;
    reserveTerminalBox();
    if (term && term.options.fontSize !== layout.size) {
      term.options.fontSize = layout.size;
      prefillWidths();
    }
    if (firstScreen) drawFirstScreen();
  }

  // Until the widget exists, the terminal's box has the screen's size, so
  // that nothing below or beside it moves when the widget comes: a result
  // opened from a link has no first screen to fill it meanwhile.
  function reserveTerminalBox() {
    const reserved = term ? null : screenSize(page.fontSize);
    terminalElement.style.minWidth = reserved ? `${reserved.width}px` : '';
    terminalElement.style.minHeight = reserved ? `${reserved.height}px` : '';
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
    sizer.calibrated(screen.offsetWidth / COLUMNS / size, screen.offsetHeight / ROWS / size);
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
    for (const [ch, width] of measuredWidths(SHOWN_CHARACTERS, sample, sample.parentNode)) {
      const code = ch.charCodeAt(0);
      if (width <= 0) continue;
      if (code < cache._flat.length) cache._flat[code] = width;
      else cache._holey.set(ch, width);
    }
  }

  // Each character's own width as the widget measures it: 32 of it in a
  // row, in a span made as the sample is, all of them in one layout.
  function measuredWidths(characters, sample, parent) {
    const spans = Array.from(characters, (ch) => {
      const span = sample.cloneNode(false);
      span.textContent = ch.repeat(32);
      parent.appendChild(span);
      return [ch, span];
    });
    const widths = new Map(spans.map(([ch, span]) => [ch, span.offsetWidth / 32]));
    for (const [, span] of spans) span.remove();
    return widths;
  }

  function onResize() {
    followZoom();
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    if (width !== fittedWidth || height !== fittedHeight) fitFont();
    keepAnswerInView();
  }

  // ---- The soft keyboard: what is left above it (the visual viewport,
  // and on some phones the window too) may be too short for the terminal
  // and the field below or beside it, a landscape phone's 190 px or so.
  // While it is up, the touch field stands right under the prompt's row
  // (the rows below the prompt are blank) and the two are scrolled into
  // what is left. The reading view keeps its field in view.
  function keyboardIsUp() {
    if (!isTouchScreen || document.activeElement !== touchLine || page.view !== 'screen') return false;
    const viewport = window.visualViewport;
    return (
      document.documentElement.clientHeight < fittedHeight - 50 ||
      (viewport !== undefined && viewport !== null && viewport.height < window.innerHeight - 100)
    );
  }

  function keepAnswerInView() {
    if (page.view === 'reader') {
      if (document.activeElement === readerLine) readerForm.scrollIntoView({ block: 'nearest' });
      return;
    }
    const up = keyboardIsUp();
    pageElement.classList.toggle('typing', up);
    if (!up) {
      touchForm.style.cssText = '';
      return;
    }
    const screen = terminalElement.querySelector('.xterm-screen').getBoundingClientRect();
    const within = pageElement.getBoundingClientRect();
    const promptBottom = screen.top - within.top + ((page.cursor().y + 1) * screen.height) / ROWS;
    touchForm.style.cssText = `top: ${promptBottom}px; left: ${screen.left - within.left}px; width: ${screen.width}px;`;
    touchForm.scrollIntoView({ block: 'end' });
  }

  // ---- Runs: one at a time; the switch and the button start the next.

  let module = null;
  let nextView = null;

  function setView(view) {
    page.view = view;
    show(reader, view === 'reader');
    show(terminalElement, view === 'screen');
    show(touchForm, view === 'screen' && isTouchScreen);
    if (view !== 'screen') show(readerOffer, false);
    fitFont();
  }

  function focusInput() {
    if (page.view === 'reader') readerLine.focus();
    else if (isTouchScreen) touchLine.focus();
    else if (term) term.focus();
  }

  // A live region is announced only once it exists: the reading view is
  // shown, empty, for a moment before the first lines go into it.
  function afterTheLiveRegionIsShown() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100)));
  }

  async function startRun() {
    const view = readerSwitch.checked ? 'reader' : 'screen';
    // The first run answers the keys and lines typed while the page was
    // loading; a line ended among them is an answer given.
    if (page.runs > 0) {
      typed = [];
      enteredLines = [];
      breakPending = false;
    }
    enteredLine = null;
    openLine = null;
    pendingOutput = [];
    readerLog.textContent = '';
    screenText.textContent = screenNews.textContent = '';
    heardAbovePrompt = [];
    describedRow = -1;
    const isLineEnd = (byte) => byte === 0x0d || byte === 0x0a;
    page.answered = view === 'reader' ? enteredLines.length > 0 : typed.some((bytes) => bytes.some(isLineEnd));
    readerLabel.textContent = words().answer;
    touchLine.setAttribute('aria-label', words().answer);
    copyButton.hidden = true;
    linkButton.hidden = true;
    resultField.hidden = true;
    resultField.value = '';
    page.resultText = '';
    page.resultCode = 0;
    printText.textContent = '';
    pageElement.classList.remove('has-result');
    statusLine.textContent = '';
    setView(view);
    page.state = 'running';
    page.runs += 1;
    // A result opened from a link offers the test at once.
    restartButton.hidden = page.linkedCode === 0;
    focusInput();
    if (view === 'reader') await afterTheLiveRegionIsShown();
    const entry = view === 'reader' ? 'psychotype_run_lines' : 'psychotype_run_screen';
    const linked = page.linkedCode === 0 ? '' : String(page.linkedCode);
    try {
      const status = await module.ccall(entry, 'number', ['string', 'string'], [language, linked], { async: true });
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
    // The fields ask nothing any more: they are named by the end.
    const end = statusLine.textContent || words().ended;
    if (term) term.textarea.setAttribute('aria-label', end);
    touchLine.setAttribute('aria-label', end);
    readerLabel.textContent = end;
    // The focus stays where it was: typing into the ended terminal does
    // nothing, as it must, instead of pressing a button by surprise; Tab
    // goes on to the button that takes the test again.
    restartButton.hidden = false;
  }

  // On a result opened from a link the test is taken from its start, and
  // the address no longer names the result.
  restartButton.addEventListener('click', () => {
    answeredLink();
    if (page.state === 'ended' || page.state === 'failed') {
      startRun();
    } else if (page.state === 'running') {
      nextView = page.view;
      requestBreak();
    }
  });

  // A run in the other view starts from the beginning: after asking, the
  // running one ends as it does on the break key.
  // `asked`: the visitor has already agreed to lose the answers.
  function viewSwitched(asked = false) {
    if (page.state === 'running') {
      if (page.answered && !asked && !window.confirm(words().otherView)) {
        readerSwitch.checked = page.view === 'reader';
        if (addressParts().language) showInAddress(language, readerSwitch.checked);
        return;
      }
      showInAddress(language, readerSwitch.checked);
      nextView = readerSwitch.checked ? 'reader' : 'screen';
      requestBreak();
    } else if (page.state === 'ended' || page.state === 'failed') {
      showInAddress(language, readerSwitch.checked);
      startRun();
    }
  }
  readerSwitch.addEventListener('change', () => viewSwitched());
  // Enter works on the switch as on the buttons beside it.
  readerSwitch.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    readerSwitch.click();
  });
  // The other language starts the test again from its beginning in that
  // edition; the address shows the language, so that it can be linked to.
  function switchLanguage(chosen, asked = false) {
    if (!LANGUAGES.includes(chosen) || chosen === language) return false;
    // Mid-test the answers so far would be lost: ask first, in the words of
    // the language the visitor is reading now.
    if (page.state === 'running' && page.answered && !asked && !window.confirm(words().otherLanguage)) {
      showInAddress(language, readerSwitch.checked);
      return false;
    }
    language = chosen;
    page.language = chosen;
    showLanguage();
    if (term) {
      term.textarea.setAttribute('aria-label', words().terminalField);
      screenText.textContent = screenNews.textContent = '';
      heardAbovePrompt = [];
      describedRow = -1;
    }
    showInAddress(chosen, readerSwitch.checked);
    statusLine.textContent = '';
    if (page.state === 'running') {
      nextView = readerSwitch.checked ? 'reader' : 'screen';
      requestBreak();
    } else if (page.state === 'ended' || page.state === 'failed') {
      startRun();
    }
    return true;
  }
  for (const button of document.querySelectorAll('#languages button')) {
    button.addEventListener('click', () => switchLanguage(button.dataset.language));
  }
  // An address typed or followed on the open page: another result to open
  // (it opens in the language and view the address names), its language,
  // then its view.
  window.addEventListener('hashchange', () => {
    const code = linkedTypeCode(addressParts().typeCode);
    const wanted = addressParts().language;
    const reader = readerInAddress();
    let asked = false;
    if (code !== 0 && code !== page.linkedCode) {
      // Mid-test the answers so far would be lost: asked once, for the
      // whole address.
      if (page.state === 'running' && page.answered) {
        if (!window.confirm(words().otherResult)) {
          showInAddress(language, readerSwitch.checked);
          return;
        }
        asked = true;
      }
      page.linkedCode = code;
      if (page.state === 'running') {
        nextView = page.view;
        requestBreak();
      } else if (page.state === 'ended' || page.state === 'failed') {
        startRun();
      }
    }
    if (wanted && wanted !== language) {
      const before = readerSwitch.checked;
      readerSwitch.checked = reader;
      if (!switchLanguage(wanted, asked)) readerSwitch.checked = before;
    } else if (wanted && reader !== readerSwitch.checked) {
      readerSwitch.checked = reader;
      viewSwitched(asked);
    }
    // What is shown now, as the page's own addresses name it: an address
    // that names no language or a code that is not one of the sixteen is
    // not left standing.
    showInAddress(language, readerSwitch.checked);
  });

  readerOfferButton.addEventListener('click', () => {
    if (readerSwitch.checked) return;
    readerSwitch.checked = true;
    viewSwitched();
  });

  // The clipboard API exists only on secure pages (https, file); on a page
  // served over plain http the text is copied through a selection instead,
  // of a field that keeps its blanks and line ends (page.css): a browser
  // copies a field's text as the field lays it out.
  async function copyText(text) {
    if (navigator.clipboard && window.isSecureContext) {
      await navigator.clipboard.writeText(text);
      return;
    }
    const focus = document.activeElement;
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'visually-hidden copied-text';
    document.body.appendChild(area);
    area.select();
    const copied = document.execCommand('copy');
    area.remove();
    if (focus && focus !== document.body) focus.focus();
    if (!copied) throw new Error('copy refused');
  }

  // The link names the edition and the type code in the fragment: the page
  // opened from it shows the same result, and nothing is stored anywhere.
  linkButton.addEventListener('click', async () => {
    const address = window.location.href.replace(/#.*$/, '') + '#' + language + '/' + page.resultCode;
    try {
      await copyText(address);
      statusLine.textContent = words().linkCopied;
    } catch (error) {
      statusLine.textContent = words().linkNotCopied + address;
    }
  });

  copyButton.addEventListener('click', async () => {
    try {
      await copyText(page.resultText);
      resultField.hidden = true;
      statusLine.textContent = words().copied;
    } catch (error) {
      // The visitor copies it: the result, selected, where keys reach it.
      statusLine.textContent = words().notCopied;
      resultField.value = page.resultText;
      resultField.hidden = false;
      resultField.focus();
      resultField.select();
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

  // ---- The keys a browser's user knows, which the page keeps from the
  // widget: Tab and Shift+Tab leave the terminal for the controls, as on
  // any web page (the test's answers never need a Tab); Ctrl+V and
  // Shift+Insert paste, the widget then typing the clipboard's text as
  // keys, a line end as Enter; Ctrl+C copies the rows selected with the
  // mouse, and with nothing selected stays the character it is on a
  // terminal.
  function isPagesKey(event) {
    const only = (ctrl, shift) =>
      event.ctrlKey === ctrl && event.shiftKey === shift && !event.altKey && !event.metaKey;
    if (event.key === 'Tab') return !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.code === 'KeyV' || event.key === 'v' || event.key === 'V') return only(true, false);
    if (event.key === 'Insert') return only(false, true);
    if ((event.code === 'KeyC' || event.key === 'c') && only(true, false) && term.hasSelection()) {
      if (event.type === 'keydown') {
        event.preventDefault();
        copyText(term.getSelection()).catch(() => {});
      }
      return true;
    }
    return false;
  }

  // Lines pasted into a text field are answers, each as if typed and ended
  // with Enter; what follows the last line end stays in the field. A field
  // would join them into one line.
  function answerPastedLines(field, event, answer) {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (!/[\r\n]/.test(text)) return;
    event.preventDefault();
    const value = field.value;
    const start = field.selectionStart ?? value.length;
    const end = field.selectionEnd ?? value.length;
    const lines = (value.slice(0, start) + text + value.slice(end)).split(/\r\n|\r|\n/);
    field.value = lines.pop();
    for (const line of lines) answer(line);
  }

  // ---- The first screen, drawn by the page as the widget will draw it:
  // the same cells, of the size the widget will measure (its formulas, from
  // the same font metrics), in the same colours, with the cursor block after
  // the prompt and the focus outline the widget will have. The build puts
  // each edition's first screen into the page (psychotypeFirstScreens). It
  // is drawn for the start only: not for the reading view, nor for an
  // address that names a result.

  let term = null;
  let firstScreen = null;

  function drawFirstScreen() {
    const shown = psychotypeFirstScreens[language];
    // Drawn again at a new size while the widget is being set up under it,
    // it stays over the widget.
    const over = firstScreen !== null && firstScreen.classList.contains('over');
    if (firstScreen) firstScreen.remove();
    const cells = widgetCells(page.fontSize);
    firstScreen = document.createElement('div');
    firstScreen.className = isTouchScreen ? 'first-screen' : 'first-screen focus';
    if (over) firstScreen.classList.add('over');
    firstScreen.setAttribute('aria-hidden', 'true');
    Object.assign(firstScreen.style, { width: `${cells.width}px`, height: `${cells.height}px` });
    const rows = document.createElement('div');
    Object.assign(rows.style, { fontFamily: FONT_FAMILY, fontSize: `${page.fontSize}px` });
    firstScreen.appendChild(rows);
    terminalElement.appendChild(firstScreen);
    // The spacing that makes each character fill its cell.
    const sample = document.createElement('span');
    sample.className = 'measure';
    sample.style.letterSpacing = '0';
    const characters = new Set(['W', ' ', ...shown.rows.flatMap((row) => Array.from(row))]);
    const widths = measuredWidths(characters, sample, rows);
    const spacingOf = (ch) => cells.cellWidth - widths.get(ch);
    const defaultSpacing = spacingOf('W');
    rows.style.letterSpacing = `${defaultSpacing}px`;
    shown.rows.forEach((text, y) => {
      const row = document.createElement('div');
      Object.assign(row.style, { height: `${cells.cellHeight}px`, lineHeight: `${cells.cellHeight}px` });
      const cursorX = y === shown.cursor.y ? shown.cursor.x : -1;
      const chars = Array.from(text.replace(/ +$/, ''));
      while (chars.length <= cursorX) chars.push(' ');
      // Runs of characters with the same spacing in one span, as the
      // widget makes them, the cursor cell in one of its own.
      let run = null;
      chars.forEach((ch, x) => {
        const spacing = spacingOf(ch);
        if (run === null || x === cursorX || x === cursorX + 1 || run.spacing !== spacing) {
          run = { span: document.createElement('span'), spacing };
          if (x === cursorX) run.span.className = 'cursor';
          if (spacing !== defaultSpacing) run.span.style.letterSpacing = `${spacing}px`;
          row.appendChild(run.span);
        }
        run.span.textContent += ch;
      });
      rows.appendChild(row);
    });
  }

  function removeFirstScreen() {
    if (firstScreen) firstScreen.remove();
    firstScreen = null;
  }


  page.rows = () => {
    if (!term) return psychotypeFirstScreens[language].rows.map((row) => row.padEnd(COLUMNS));
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < term.rows; y++) rows.push(buffer.getLine(y).translateToString(true));
    return rows;
  };
  page.cursor = () =>
    term ? { x: term.buffer.active.cursorX, y: term.buffer.active.cursorY } : psychotypeFirstScreens[language].cursor;

  touchForm.addEventListener('submit', (event) => {
    event.preventDefault();
    typeBytes(touchLine.value + '\r');
    touchLine.value = '';
    touchLine.focus();
  });
  touchLine.addEventListener('paste', (event) => answerPastedLines(touchLine, event, (line) => typeBytes(line + '\r')));
  touchLine.addEventListener('keydown', breakOnQuitKey);
  touchLine.setAttribute('aria-describedby', 'screen-text');

  window.addEventListener('resize', onResize);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', keepAnswerInView);
  touchLine.addEventListener('focus', () => requestAnimationFrame(keepAnswerInView));
  touchLine.addEventListener('blur', () => requestAnimationFrame(keepAnswerInView));
  // The controls grow when a button appears or a line wraps: the terminal
  // makes room for them.
  let controlsHeight = -1;
  new ResizeObserver(() => {
    const height = controls.offsetHeight + touchForm.offsetHeight + readerOffer.offsetHeight;
    if (controlsHeight !== -1 && height !== controlsHeight) fitFont();
    controlsHeight = height;
  }).observe(controls);
  if (readerInAddress()) readerSwitch.checked = true;
  setView(readerSwitch.checked ? 'reader' : 'screen');
  // The first screen the page's first script drew gives way to this one.
  firstScreen = early.takeFirstScreen();
  if (page.view === 'screen' && addressParts().typeCode === '') drawFirstScreen();
  else removeFirstScreen();
  early.typeKeysInto(typeBytes);
  // The fields have the focus from the start, as the terminal will.
  focusInput();

  // ---- The widget, created at the size that fits, so that it measures
  // its characters once, and the program, both given by the page's last
  // script: { Terminal, createModule, wasm (being compiled) }.

  let program = null;

  // The program, from the wasm that the page's last script began
  // compiling before the widget was set up; the module's promise settles
  // once the program is ready to run.
  function loadProgram(compiled) {
    return new Promise((resolve, reject) => {
      const created = program.createModule({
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

  function takeOver(given) {
    program = given;
    fitAgainIfChanged();
    early.stopKeys();
    // Over the widget until the widget has drawn the same screen.
    if (firstScreen) firstScreen.classList.add('over');
    term = new program.Terminal({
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
    term.attachCustomKeyEventHandler((event) => !isPagesKey(event));
    term.open(terminalElement);
    reserveTerminalBox();
    prefillWidths();
    calibrate();
    term.textarea.setAttribute('aria-label', words().terminalField);
    term.textarea.setAttribute('aria-describedby', 'screen-text');
    // On a touch screen the keys go into the «Ввод» field alone: the
    // widget's own field, never focused there, is not offered to a screen
    // reader beside it.
    if (isTouchScreen) {
      term.textarea.setAttribute('aria-hidden', 'true');
      term.textarea.tabIndex = -1;
    }
    // The widget draws its cursor only once it has had the focus or a key;
    // on a touch screen it has neither, so it is told the cursor is in use
    // (switching to the main screen it already shows changes nothing else).
    term.write('\x1b[?1047l');
    term.onData(typeBytes);
    // The keys typed from now on go to the widget's own field: focused at
    // once, not only once the program runs, so that none typed while the
    // program is made ready falls on the page with nothing to take it.
    if (early.typedIntoTerminal(document.activeElement)) focusInput();
    terminalElement.addEventListener('click', () => focusInput());
    if (document.fonts) document.fonts.ready.then(calibrate);

    program.wasm.then(loadProgram).then(
      (instance) => {
        module = instance;
        page.linkedCode = linkedTypeCode(addressParts().typeCode);
        if (page.linkedCode === 0 && addressParts().typeCode !== '') {
          showInAddress(language, readerSwitch.checked, '');
        }
        startRun();
      },
      failed,
    );
  }

  function failed(error) {
    page.state = 'failed';
    statusLine.textContent = words().notLoaded + error;
  }

  return { takeOver, failed };
})();
