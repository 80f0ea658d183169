// The page's glue between the terminal widget and the program compiled to
// WebAssembly. Everything the test shows and decides comes from the
// program; this only carries bytes both ways, starts runs and offers the
// buttons around them. Nothing is sent anywhere and nothing is stored.
(function () {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const utf8 = new TextEncoder();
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
  const term = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    fontFamily: FONT_FAMILY,
    fontSize: 16,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
    // On a touch screen the answer is typed in the field below, so the
    // terminal is never focused; its cursor still marks the prompt.
    cursorInactiveStyle: isTouchScreen ? 'block' : 'outline',
    allowTransparency: false,
    drawBoldTextInBrightColors: false,
  });

  const terminalElement = byId('terminal');
  const touchForm = byId('touch-input');
  const touchLine = byId('touch-line');
  const reader = byId('reader');
  const readerLog = byId('reader-log');
  const readerForm = byId('reader-form');
  const readerLine = byId('reader-line');
  const readerLabel = byId('reader-label');
  const readerSwitch = byId('reader-switch');
  const restartButton = byId('restart');
  const copyButton = byId('copy-result');
  const statusLine = byId('status');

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
  };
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

  // ---- The reading view: lines into the live region, answers from its field.

  const lineDecoder = new TextDecoder();
  let openLine = null; // the row being written, until its line end
  let enteredLines = [];
  let enteredLine = null;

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
      if (!last) openLine = null;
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
      term.write(bytes);
    },
    waitForInput(deadlineMs) {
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
      readerLabel.textContent = prompt === '' ? 'Ответ:' : prompt;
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

  // ---- Font size: 80 columns as wide as the page, 25 rows above the keyboard.

  function availableHeight() {
    const viewport = window.visualViewport;
    if (!viewport || document.activeElement !== touchLine) return Infinity;
    return viewport.height - touchForm.offsetHeight - 16;
  }

  function fitFont() {
    const screen = terminalElement.querySelector('.xterm-screen');
    // A hidden terminal (the reading view) has no size to scale from.
    if (!screen || screen.offsetWidth === 0 || screen.offsetHeight === 0) return;
    const width = document.documentElement.clientWidth - 8;
    const height = availableHeight();
    let size = term.options.fontSize;
    // The cell size follows the font size in proportion, so one measured
    // step gives the size that fits; a second pass corrects for rounding.
    for (let pass = 0; pass < 3; pass++) {
      const scale = Math.min(width / screen.offsetWidth, height / screen.offsetHeight);
      const next = Math.max(4, Math.floor(size * scale * 4) / 4);
      if (!Number.isFinite(next) || next === size) break;
      size = next;
      term.options.fontSize = size;
    }
    while (size > 4 && screen.offsetWidth > width) {
      size -= 0.25;
      term.options.fontSize = size;
    }
  }

  // ---- Runs: one at a time; the switch and the button start the next.

  let module = null;
  let nextView = null;

  function setView(view) {
    page.view = view;
    reader.hidden = view !== 'reader';
    terminalElement.hidden = view !== 'screen';
    touchForm.hidden = view !== 'screen' || !isTouchScreen;
    fitFont();
  }

  function focusInput() {
    if (page.view === 'reader') readerLine.focus();
    else if (isTouchScreen) touchLine.focus();
    else term.focus();
  }

  async function startRun() {
    const view = readerSwitch.checked ? 'reader' : 'screen';
    setView(view);
    typed = [];
    enteredLines = [];
    enteredLine = null;
    breakPending = false;
    openLine = null;
    readerLog.textContent = '';
    restartButton.hidden = true;
    statusLine.textContent = '';
    page.state = 'running';
    page.runs += 1;
    focusInput();
    const entry = view === 'reader' ? 'psychotype_run_lines' : 'psychotype_run_screen';
    try {
      const status = await module.ccall(entry, 'number', [], [], { async: true });
      page.state = status === 0 ? 'ended' : 'failed';
    } catch (error) {
      page.state = 'failed';
      statusLine.textContent = 'Внутренняя ошибка программы: ' + error;
    }
    if (nextView !== null) {
      nextView = null;
      startRun();
      return;
    }
    if (page.state === 'ended') statusLine.textContent = 'Тест окончен.';
    // The focus stays where it was: typing into the ended terminal does
    // nothing, as it must, instead of pressing a button by surprise.
    restartButton.hidden = false;
  }

  restartButton.addEventListener('click', () => {
    if (page.state === 'ended' || page.state === 'failed') startRun();
  });

  // A run in the other view starts from the beginning: the running one ends
  // as it does on the break key.
  readerSwitch.addEventListener('change', () => {
    if (page.state === 'running') {
      nextView = readerSwitch.checked ? 'reader' : 'screen';
      requestBreak();
    } else if (page.state === 'ended' || page.state === 'failed') {
      startRun();
    }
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
      statusLine.textContent = 'Результат скопирован в буфер обмена.';
    } catch (error) {
      statusLine.textContent = 'Не удалось скопировать результат: браузер не дал доступа к буферу обмена.';
    }
  });

  // ---- The widget and the touch field.

  term.open(terminalElement);
  term.onData(typeBytes);
  terminalElement.addEventListener('click', () => focusInput());

  touchForm.addEventListener('submit', (event) => {
    event.preventDefault();
    typeBytes(touchLine.value + '\r');
    touchLine.value = '';
    touchLine.focus();
  });
  touchLine.addEventListener('focus', fitFont);
  touchLine.addEventListener('blur', fitFont);

  window.addEventListener('resize', fitFont);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitFont);
  setView(readerSwitch.checked ? 'reader' : 'screen');
  fitFont();
  if (document.fonts) document.fonts.ready.then(fitFont);

  page.rows = () => {
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < term.rows; y++) rows.push(buffer.getLine(y).translateToString(true));
    return rows;
  };
  page.cursor = () => ({ x: term.buffer.active.cursorX, y: term.buffer.active.cursorY });

  // The module's promise settles once the program is ready to run.
  let loading;
  try {
    loading = createPsychotypeModule({ psychotypeHost: host }).ready;
  } catch (error) {
    loading = Promise.reject(error);
  }
  loading.then(
    (instance) => {
      module = instance;
      startRun();
    },
    (error) => {
      page.state = 'failed';
      statusLine.textContent = 'Программа не загрузилась: ' + error;
    },
  );
})();
