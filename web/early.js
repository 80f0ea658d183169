// The page's first script, in its head, run before any of the page is laid
// out. A browser shows nothing of the page before its scripts have run,
// and the page's glue (shell.js) lays out the controls and measures the
// font before it can draw the first screen. So where the page opens on the
// start in the terminal, this shows that screen first, alone: the build
// wrote each edition's into the page, and this gives the one of the
// edition shown the size the glue will give it, and hides the rest of the
// page. The glue runs once that screen is shown (startGlue, called by the
// page's last script), lays the controls out and draws the same screen
// in the same place.
//
// What the two must agree on lives here: what the address names and the
// edition it opens in, the terminal's size for a window, the first
// screen's cells, and the keys typed before the widget exists. The build
// writes each edition's first screen (psychotypeFirstScreens), the type
// codes a link may name (psychotypeLinkableTypeCodes) and the page's title
// in each language (psychotypeTitles) before this script.
const psychotypeEarly = (function () {
  'use strict';

  const FONT_FAMILY =
    '"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", Consolas, "Courier New", monospace';
  const COLUMNS = 80;
  const ROWS = 25;
  // Large enough for any screen: on a large one the terminal fills the window.
  const LARGEST_FONT = 200;
  const SMALLEST_FONT = 4;
  // Below this an 80-column screen is hard to read: the reading view is
  // offered above it.
  const LEGIBLE_FONT = 11;
  const SIDE_COLUMN = 240; // the controls' column beside the terminal, px
  const PAGE_PADDING = 8; // both sides together, as in page.css
  const GAP = 6; // between the page's blocks, as in page.css
  // What the page takes below the terminal while the controls are each on
  // one line of their own, as page.css lays them out: the padding (8), the
  // gaps of the grid's four rows (3 × 6), the two rows of buttons
  // (2 × (34 + 4)), the two hints and the status line (3 × (20 + 4)).
  const BELOW_THE_TERMINAL = 174;
  // The controls each fit on one line of the terminal's width from here;
  // below it they widen the page's column or wrap.
  const CONTROLS_WIDTH = 760;
  const BREAK_KEY = '\x1c'; // Ctrl+\, as the terminal's quit character

  // A finger as the main pointer: a phone or a tablet, whose soft keyboard
  // feeds the widget unreliably.
  const isTouchScreen = window.matchMedia('(pointer: coarse)').matches;

  // ---- The address's fragment holds what a link names, and never reaches
  // a server: the edition, then, after slashes, a result by its type code
  // and the reading view,
  //   #<language>[/<type code>][/reader]      e.g. #ru, #en/1458, #ru/1458/reader
  // A segment after the language other than "reader" is taken for a type
  // code; one that is not one of the sixteen (the program decides) opens
  // the start, as an address without one does.
  const LANGUAGES = Object.keys(psychotypeFirstScreens);
  const READER_IN_ADDRESS = 'reader';
  function addressParts() {
    const [named, ...rest] = window.location.hash.replace(/^#/, '').split('/');
    return {
      language: LANGUAGES.includes(named.toLowerCase()) ? named.toLowerCase() : null,
      typeCode: rest.find((segment) => segment !== READER_IN_ADDRESS) ?? '',
      reader: rest.includes(READER_IN_ADDRESS),
    };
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

  // A page opened already zoomed (browsers keep a site's zoom) is seen so
  // where the window's outer width is given in pixels that zoom leaves as
  // they are: then outer over inner width is one of the browser's zoom
  // steps, the pixel ratio has grown by as much (a narrower page beside a
  // side panel has not), and what is left of the height is the browser's
  // bars. Zooming out, and elsewhere, it opens at what it takes for 100 %.
  const ZOOM_STEPS = [1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5];
  function zoomAtLoad() {
    // No zoom step leaves a pixel ratio this low (nor asks for the window's
    // outer size, which takes the browser a millisecond to tell).
    if (isTouchScreen || !(window.innerWidth > 0) || (window.devicePixelRatio || 1) < 1.078) return 1;
    const outerOverInner = window.outerWidth / window.innerWidth;
    const step = ZOOM_STEPS.find((z) => Math.abs(outerOverInner - z) <= 0.015 * z);
    if (step === undefined || (window.devicePixelRatio || 1) / step < 0.98) return 1;
    const bars = window.outerHeight - window.innerHeight * step;
    return bars >= 0 && bars <= 250 ? step : 1;
  }

  // ---- The terminal's size. The widget's cell for a font size, as it
  // measures it (a character's advance, and the font's line box: its ascent
  // and descent, each of which the browser rounds to whole pixels, together
  // rounded up to device pixels), from the font's metrics: no layout is
  // needed to find the size that fits. The metrics are at first those of
  // the page's first font, DejaVu Sans Mono (its advance, ascent and
  // descent in 2048ths of the em), and only guide the search: each size
  // tried is measured as the widget measures it. Where the first size
  // measured shows another font, its metrics replace them. A browser that
  // rounds otherwise has them replaced by the cell the widget really drew
  // (the glue's calibrate).
  //
  // A browser asks for a font anew at each size it is first used at, which
  // costs about a millisecond before the first screen can show: the sizes
  // the search tries are the only ones used.
  const FIRST_FONT_METRICS = { width: 1233 / 2048, ascent: 1901 / 2048, descent: 483 / 2048, height: null };
  function makeSizer() {
    // One canvas measures the font for the whole page.
    const measuring = document.createElement('canvas').getContext('2d');
    let metrics = FIRST_FONT_METRICS;
    let metricsMeasured = false;
    let metricsReplaced = false;

    // What the widget computes for its cells (its DomRenderer and
    // CharSizeService): the advance of "W" and the font's line box from the
    // canvas, rounded to device pixels. Kept for each font size and pixel
    // ratio: fitting the text tries the same few sizes again and again, and
    // setting a canvas's font costs more than the measuring.
    const measuredCells = new Map();
    function widgetCells(fontSize) {
      const dpr = window.devicePixelRatio || 1;
      const key = `${fontSize} ${dpr}`;
      if (!measuredCells.has(key)) {
        measuring.font = `${fontSize}px ${FONT_FAMILY}`;
        const w = measuring.measureText('W');
        const ascent = w.fontBoundingBoxAscent || 0.8 * fontSize;
        const descent = w.fontBoundingBoxDescent || 0.2 * fontSize;
        if (!metricsMeasured && Math.abs(w.width / fontSize - metrics.width) > 0.002 * metrics.width) {
          metrics = { width: w.width / fontSize, ascent: ascent / fontSize, descent: descent / fontSize, height: null };
          metricsReplaced = true;
        }
        metricsMeasured = true;
        const charHeight = Math.ceil((ascent + descent) * dpr);
        const width = Math.round(w.width * dpr * COLUMNS) / dpr;
        const height = Math.round(charHeight * ROWS) / dpr;
        measuredCells.set(key, { width, height, cellWidth: width / COLUMNS, cellHeight: height / ROWS, advance: w.width });
      }
      return measuredCells.get(key);
    }

    function lineBox(fontSize) {
      if (metrics.height !== null) return metrics.height * fontSize;
      return Math.round(metrics.ascent * fontSize) + Math.round(metrics.descent * fontSize);
    }

    // The screen's size at a font size by the font's metrics, which takes
    // no measuring: the widget's own formulas, but for a browser that
    // rounds its line box otherwise.
    function estimatedSize(fontSize) {
      const dpr = window.devicePixelRatio || 1;
      const cellHeight = Math.ceil(lineBox(fontSize) * dpr - 1e-6) / dpr;
      return { width: Math.round(COLUMNS * metrics.width * fontSize * dpr) / dpr, height: ROWS * cellHeight };
    }

    // The screen's size at a font size is the widget's: as it measures it,
    // or, in a browser that rounds otherwise, from the cell the widget
    // really drew.
    function screenSize(fontSize) {
      return metrics.height !== null ? estimatedSize(fontSize) : widgetCells(fontSize);
    }

    // The largest size, in quarter pixels, whose screen fits: from a size,
    // down to one that fits, or up while the next one does.
    function largestFittingFrom(size, width, height, sizeAt) {
      const fits = (at) => {
        const shown = sizeAt(at);
        return shown.width <= width && shown.height <= height;
      };
      size = Math.min(LARGEST_FONT, Math.max(SMALLEST_FONT, Math.floor(size * 4) / 4));
      if (fits(size)) {
        while (size < LARGEST_FONT && fits(size + 0.25)) size += 0.25;
        return size;
      }
      while (size > SMALLEST_FONT && !fits(size)) size -= 0.25;
      return size;
    }

    // By the metrics, from an estimate a little above the size the line box
    // allows without its rounding (which may let a larger size fit).
    function estimatedFitting(width, height) {
      const perPixel = metrics.height ?? metrics.ascent + metrics.descent;
      const above = Math.min(LARGEST_FONT, width / (COLUMNS * metrics.width), height / (ROWS * perPixel) + 1);
      return largestFittingFrom(above, width, height, estimatedSize);
    }

    // The layout that gives the larger text, the controls below the
    // terminal or beside it, weighed by the metrics; the widget's own
    // measure then settles the size of the one chosen, from a quarter pixel
    // above (setting a canvas's font for each size tried costs about a
    // millisecond, and this runs before the first screen shows). The room
    // is the page's width inside its padding and the window's height, less
    // what the page's other blocks take below the terminal (below), or
    // above it beside the controls (above).
    function estimatedLayout(width, height, below, above) {
      const room = {
        underneath: { width, height: height - below },
        beside: { width: width - SIDE_COLUMN - GAP, height: height - PAGE_PADDING - above },
      };
      const estimated = {
        underneath: estimatedFitting(room.underneath.width, room.underneath.height),
        beside: estimatedFitting(room.beside.width, room.beside.height),
      };
      const side = estimated.beside > estimated.underneath;
      const chosen = side ? 'beside' : 'underneath';
      return { room: room[chosen], size: estimated[chosen], side };
    }
    function fittedLayout(width, height, below, above) {
      const { room, size: estimated, side } = estimatedLayout(width, height, below, above);
      const replacedBefore = metricsReplaced;
      const size = largestFittingFrom(Math.min(LARGEST_FONT, estimated + 0.25), room.width, room.height, screenSize);
      // Weighed again by the metrics of the font the page has.
      if (metricsReplaced !== replacedBefore) return fittedLayout(width, height, below, above);
      return { size, side };
    }

    // The same choice with no size tried but the one chosen by the
    // metrics, where the widget measures that one as the metrics say: the
    // first font, rounded as the metrics round it. Elsewhere, the choice
    // that tries sizes.
    function quicklyFittedLayout(width, height, below, above) {
      const { size, side } = estimatedLayout(width, height, below, above);
      const expected = estimatedSize(size);
      const measured = widgetCells(size);
      if (!metricsReplaced && measured.width === expected.width && measured.height === expected.height) return { size, side };
      return fittedLayout(width, height, below, above);
    }

    // The metrics replaced by the cell the widget really drew.
    function calibrated(width, height) {
      measuredCells.clear();
      metrics = { width, height };
    }

    return { widgetCells, screenSize, fittedLayout, quicklyFittedLayout, calibrated };
  }
  let sizer = null;
  const theSizer = () => (sizer ??= makeSizer());

  // ---- Keys typed before the widget exists, turned into the bytes it
  // would send for them, are kept in order for the program: until the glue
  // takes them (typeKeysInto), here.
  const KEY_BYTES = {
    Enter: '\r', Backspace: '\x7f', Escape: '\x1b', ArrowUp: '\x1b[A', ArrowDown: '\x1b[B',
    ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D', Home: '\x1b[H', End: '\x1b[F', Delete: '\x1b[3~',
  };
  // Where the keys typed go to the terminal: the page itself, before the
  // widget has a field to focus, or the widget.
  function typedIntoTerminal(at) {
    const terminal = document.getElementById('terminal');
    return at === null || at === document.body || at === document.documentElement || (terminal !== null && terminal.contains(at));
  }
  const typedAhead = [];
  let typeBytes = (bytes) => typedAhead.push(bytes);
  const somethingSelected = () => String(window.getSelection()) !== '';
  function keyBeforeTheWidget(event) {
    if (!typedIntoTerminal(event.target)) return;
    if (event.altKey || event.metaKey || event.isComposing) return;
    // Ctrl+V pastes (pastedBeforeTheWidget), and Ctrl+C copies what the
    // mouse selected, as on the widget; with nothing selected Ctrl+C is
    // the character it is on a terminal.
    if (event.ctrlKey && /^v$/i.test(event.key)) return;
    if (event.ctrlKey && /^c$/i.test(event.key) && somethingSelected()) return;
    let bytes = null;
    if (event.ctrlKey) {
      if (/^[a-z\\]$/i.test(event.key)) bytes = String.fromCharCode(event.key.toUpperCase().charCodeAt(0) & 0x1f);
    } else if (Array.from(event.key).length === 1) {
      bytes = event.key;
    } else {
      bytes = KEY_BYTES[event.key] ?? null;
    }
    if (bytes === null) return;
    event.preventDefault();
    typeBytes(bytes);
  }
  // Text pasted is typed, a line end as Enter, as the widget types it.
  function pastedBeforeTheWidget(event) {
    if (!typedIntoTerminal(event.target) || !event.clipboardData) return;
    const text = event.clipboardData.getData('text/plain');
    event.preventDefault();
    if (text !== '') typeBytes(text.replace(/\r\n|\n/g, '\r'));
  }
  document.addEventListener('keydown', keyBeforeTheWidget, true);
  document.addEventListener('paste', pastedBeforeTheWidget, true);
  function typeKeysInto(sink) {
    typeBytes = sink;
    for (const bytes of typedAhead.splice(0)) sink(bytes);
  }
  function stopKeys() {
    document.removeEventListener('keydown', keyBeforeTheWidget, true);
    document.removeEventListener('paste', pastedBeforeTheWidget, true);
  }

  // ---- The early first screen: for the start in the terminal view, where
  // the controls each take one line below the terminal or stand beside it,
  // at a legible size and with the page not zoomed; elsewhere the glue
  // lays the page out before anything is shown, as always.
  const language = addressParts().language || preferredLanguage();
  function earlyLayout() {
    const address = addressParts();
    if (isTouchScreen || typeof WebAssembly !== 'object') return null;
    if (address.typeCode !== '' || address.reader || zoomAtLoad() !== 1) return null;
    // The page has nothing in it yet, and no scrollbar: the window's size
    // is the room.
    const layout = theSizer().quicklyFittedLayout(window.innerWidth - PAGE_PADDING, window.innerHeight, BELOW_THE_TERMINAL, 0);
    if (layout.size < LEGIBLE_FONT) return null;
    if (!layout.side && theSizer().screenSize(layout.size).width < CONTROLS_WIDTH) return null;
    return layout;
  }
  // Marked before anything is looked at, so that the page's first style
  // is the early one (page.css), in the terminal's font alone.
  const root = document.documentElement;
  root.classList.add('early');
  const early = earlyLayout();
  if (early) {
    root.lang = language;
    document.title = psychotypeTitles[language];
    // The build wrote each edition's first screen into the terminal's
    // element (build.mjs); the one shown takes its sizes from here, every
    // character the width the glue measures it at: 32 of it in a row,
    // laid out in 64ths of a pixel and read in whole pixels (its
    // measuredWidths).
    const cells = theSizer().widgetCells(early.size);
    const width = Math.round(Math.round(cells.advance * 32 * 64) / 64) / 32;
    root.dataset.earlyLanguage = language;
    root.classList.toggle('early-side', early.side);
    for (const [name, value] of [
      ['font-size', early.size],
      ['spacing', cells.cellWidth - width],
      ['cell-height', cells.cellHeight],
      ['width', cells.width],
      ['height', cells.height],
    ]) {
      root.style.setProperty(`--early-${name}`, `${value}px`);
    }
  } else {
    root.classList.remove('early');
  }

  // The first screen drawn early, for the glue to replace with its own.
  const takeFirstScreen = () => (early ? document.querySelector(`.early-screen[data-language="${language}"]`) : null);
  // The rest of the page laid out, and the early screens gone.
  function showWholePage() {
    for (const screen of document.querySelectorAll('.early-screen')) {
      if (screen !== takeFirstScreen()) screen.remove();
    }
    root.classList.remove('early', 'early-side');
    delete root.dataset.earlyLanguage;
  }

  const afterTheFirstFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

  // Runs the glue, which stands in the page as text (a data block): at
  // once, or where the first screen is drawn early, once it is shown. A
  // testing tool may hold that back with a promise of its own
  // (psychotypeGlueHeld), to look at the early screen.
  let glueStarted = null;
  function startGlue() {
    const run = () => {
      const block = document.getElementById('glue');
      const script = document.createElement('script');
      script.textContent = block.textContent;
      block.replaceWith(script);
    };
    if (!early) {
      run();
      glueStarted = Promise.resolve();
    } else {
      glueStarted = (window.psychotypeGlueHeld || Promise.resolve()).then(afterTheFirstFrame).then(run);
    }
  }

  return {
    FONT_FAMILY, COLUMNS, ROWS, LEGIBLE_FONT, PAGE_PADDING, GAP, BREAK_KEY, LANGUAGES, READER_IN_ADDRESS,
    isTouchScreen, language, addressParts, zoomAtLoad, theSizer,
    typedIntoTerminal, typeKeysInto, stopKeys, takeFirstScreen, showWholePage,
    afterTheFirstFrame, startGlue, glueStarted: () => glueStarted,
  };
})();
