// The two browsers the page is tested in, from the system and driven
// through their own protocols: headless Chromium over the DevTools
// protocol, headless Firefox ESR over WebDriver BiDi (a WebSocket, which
// it serves itself). A fresh profile each time, nothing downloaded, the
// page opened from disk, keys typed one by one as a person types them.
// Both give the tests one Page with the same methods.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(repo, 'web', 'package.json'));
const CDP = require('chrome-remote-interface');
const WebSocket = require('ws');

const PLAIN_HTTP_HOST = 'psychotype.test';

export const ENGINES = {
  chromium: process.env.CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.FIREFOX || '/usr/bin/firefox-esr',
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitForFile(path, check, timeoutMs, what) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (existsSync(path)) {
      const text = readFileSync(path, 'utf8');
      if (check(text)) return text;
    }
    await sleep(20);
  }
  throw new Error(`${what} did not start within ${timeoutMs} ms`);
}

function withTimeout(promise, timeoutMs, what) {
  let timer;
  const stalled = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${timeoutMs} ms: ${what}`)), timeoutMs);
  });
  return Promise.race([promise, stalled]).finally(() => clearTimeout(timer));
}

// The browser's process group (the browser and its helpers, all started
// here) is ended if it has not quit within a bound; then its profile goes.
async function endProcess(child, profile) {
  const exited = new Promise((r) => {
    if (child.exitCode !== null || child.signalCode !== null) r();
    else child.once('exit', r);
  });
  const quit = await Promise.race([exited.then(() => true), sleep(5000).then(() => false)]);
  if (!quit) {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch (error) {
      // already gone
    }
    await exited;
  }
  for (let attempt = 0; attempt < 20; attempt++) {
    try {
      rmSync(profile, { recursive: true, force: true });
      return;
    } catch (error) {
      await sleep(100);
    }
  }
  console.error(`could not remove the browser profile ${profile}`);
}

// A home of the browser's own inside its profile: what a browser writes
// into the user's home whatever its profile is (caches, crash reports, an
// empty Downloads folder) goes with the profile.
function homeInside(profile) {
  const home = join(profile, 'home');
  mkdirSync(home);
  return {
    ...process.env,
    HOME: home,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_DATA_HOME: join(home, '.local', 'share'),
    XDG_STATE_HOME: join(home, '.local', 'state'),
  };
}

function startProcess(path, args, profile) {
  // A process group of its own, so that closing ends its helpers too.
  const child = spawn(path, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true, env: homeInside(profile) });
  child.stderrText = '';
  child.stderr.on('data', (d) => (child.stderrText += d));
  return child;
}

// Resolves once two animation frames have begun on the page: by then it has
// drawn what the last change asked for.
export const twoFrames = (page) => page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');

// Chromium takes a touch screen and scripts turned off page by page
// (setViewport, disableScripts); Firefox only from its preferences, for the
// whole browser: `touch` starts a Firefox whose pointer is a finger's,
// `scriptsOff` one that runs no page script.
export async function launch(engine, { touch = false, scriptsOff = false } = {}) {
  return engine === 'firefox' ? FirefoxBrowser.launch({ touch, scriptsOff }) : ChromiumBrowser.launch();
}

// ---- Keys: the same names for both engines.

// As a keyboard sends them to Chromium: key, code and virtual key code.
const CHROMIUM_KEYS = {
  '\r': { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
  '\x7f': { key: 'Backspace', code: 'Backspace', keyCode: 8 },
  '\x1b': { key: 'Escape', code: 'Escape', keyCode: 27 },
  '\t': { key: 'Tab', code: 'Tab', keyCode: 9 },
  ShiftTab: { key: 'Tab', code: 'Tab', keyCode: 9, modifiers: 8 },
  Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
  // Ctrl with a key gives a character event of the control code, as a
  // real keyboard does.
  '\x1c': { key: '\\', code: 'Backslash', keyCode: 220, modifiers: 2, text: '\x1c' },
  '\x03': { key: 'c', code: 'KeyC', keyCode: 67, modifiers: 2, text: '\x03' },
  // The browser's own shortcuts, which give no character.
  // (Sent as a keyDown, which Chromium matches against its key bindings.)
  CtrlV: { key: 'v', code: 'KeyV', keyCode: 86, modifiers: 2, shortcut: true },
  ShiftInsert: { key: 'Insert', code: 'Insert', keyCode: 45, modifiers: 8, shortcut: true },
};

function chromiumKey(ch) {
  if (CHROMIUM_KEYS[ch]) return CHROMIUM_KEYS[ch];
  if (/^[a-z]$/.test(ch)) {
    return { key: ch, code: 'Key' + ch.toUpperCase(), keyCode: ch.toUpperCase().charCodeAt(0), text: ch };
  }
  if (/^[0-9]$/.test(ch)) return { key: ch, code: 'Digit' + ch, keyCode: ch.charCodeAt(0), text: ch };
  if (ch === ' ') return { key: ' ', code: 'Space', keyCode: 32, text: ' ' };
  // Other characters (Cyrillic, punctuation) as a layout produces them.
  return { key: ch, code: '', keyCode: 0, text: ch };
}

// WebDriver's key values for the keys without a character.
const WEBDRIVER_KEYS = {
  '\r': ['\uE007'],
  '\x7f': ['\uE003'],
  '\x1b': ['\uE00C'],
  '\t': ['\uE004'],
  ShiftTab: ['\uE008', '\uE004'],
  Left: ['\uE012'],
  '\x1c': ['\uE009', '\\'],
  '\x03': ['\uE009', 'c'],
  CtrlV: ['\uE009', 'v'],
  ShiftInsert: ['\uE008', '\uE016'],
};

// The page served over plain http, as a web server would serve it: under a
// host name that both browsers resolve to the loopback address (set when
// they are started), and that, unlike the loopback address itself, does not
// make a secure context, so the page goes without the clipboard API.
// Resolves with its address and a close function.
export async function serveOverHttp(path) {
  const http = await import('node:http');
  const server = http.createServer((request, response) => {
    if (new URL(request.url, 'http://127.0.0.1').pathname !== '/psychotype.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
    response.end(readFileSync(path));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {
    url: `http://${PLAIN_HTTP_HOST}:${server.address().port}/psychotype.html`,
    close: () =>
      new Promise((r) => {
        server.close(r);
        server.closeAllConnections();
      }),
  };
}

// ---- What both pages share: waiting with a bound.

class PageBase {
  constructor() {
    this.requests = [];
    this.consoleErrors = [];
    this.dialogs = [];
  }

  // Types each character of text as a key press of its own.
  async type(text) {
    for (const ch of Array.from(text)) await this.press(ch);
  }

  // Polls until check(value of expression) is true, with a bound.
  async waitFor(expression, check, timeoutMs = 5000, describe = expression) {
    const until = Date.now() + timeoutMs;
    let value;
    for (;;) {
      value = await this.evaluate(expression);
      if (check(value)) return value;
      if (Date.now() > until) {
        const error = new Error(`timed out waiting for ${describe}`);
        error.lastValue = value;
        throw error;
      }
      await sleep(15);
    }
  }

  // The centre of the element, in the viewport's CSS pixels, scrolled into
  // view first if it is not (a long reading view).
  async centreOf(selector) {
    const box = await this.evaluate(`(() => {
      const element = document.querySelector(${JSON.stringify(selector)});
      element.scrollIntoView({ block: 'nearest' });
      const r = element.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    })()`);
    return box;
  }

  async screenshot(path) {
    writeFileSync(path, await this.screenshotPng());
  }
}

// ---- Chromium over the DevTools protocol.

class ChromiumBrowser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'psychotype-chromium-'));
    const args = [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${profile}`,
      '--remote-debugging-port=0',
      '--window-size=1280,900',
      `--host-resolver-rules=MAP ${PLAIN_HTTP_HOST} 127.0.0.1`,
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    args.push('about:blank');
    const child = startProcess(ENGINES.chromium, args, profile);
    const browser = new ChromiumBrowser(child, profile);
    try {
      const file = join(profile, 'DevToolsActivePort');
      const text = await waitForFile(file, (t) => t.includes('\n'), 20000, 'Chromium');
      browser.port = Number(text.split('\n')[0]);
      return browser;
    } catch (error) {
      await browser.close();
      throw new Error(`${error.message}\n${child.stderrText}`);
    }
  }

  constructor(child, profile) {
    this.engine = 'chromium';
    this.child = child;
    this.profile = profile;
  }

  async newPage() {
    const target = await CDP.New({ port: this.port, url: 'about:blank' });
    const client = await CDP({ port: this.port, target });
    await Promise.all([client.Page.enable(), client.Runtime.enable(), client.Network.enable(), client.Log.enable()]);
    // A background tab would get no frames; every test page counts as focused.
    await client.Emulation.setFocusEmulationEnabled({ enabled: true });
    return new ChromiumPage(client);
  }

  // Asks the browser to quit through its protocol, then makes sure.
  async close() {
    try {
      const { webSocketDebuggerUrl } = await CDP.Version({ port: this.port });
      const client = await CDP({ target: webSocketDebuggerUrl });
      await client.Browser.close().catch(() => {});
      await client.close().catch(() => {});
    } catch (error) {
      // Not started or already gone: the group is ended below.
    }
    await endProcess(this.child, this.profile);
  }
}

class ChromiumPage extends PageBase {
  constructor(client) {
    super();
    this.engine = 'chromium';
    this.client = client;
    client.Network.requestWillBeSent((event) => this.requests.push(event.request.url));
    client.Runtime.exceptionThrown(({ exceptionDetails: d }) =>
      this.consoleErrors.push(`${d.text} ${d.exception?.description ?? ''}`),
    );
    // Content-Security-Policy refusals and other errors the browser logs.
    client.Log.entryAdded(({ entry }) => {
      if (entry.level === 'error') this.consoleErrors.push(`${entry.source}: ${entry.text}`);
    });
    client.Runtime.consoleAPICalled((event) => {
      if (event.type === 'error') this.consoleErrors.push(event.args.map((a) => a.value).join(' '));
    });
    // A confirmation the page asks for is accepted, and kept for the test.
    client.Page.javascriptDialogOpening(({ message }) => {
      this.dialogs.push(message);
      client.Page.handleJavaScriptDialog({ accept: true }).catch(() => {});
    });
  }

  // Before open: the window's size in CSS pixels, and for a phone or
  // tablet a touch screen (a coarse pointer) and the mobile viewport.
  async setViewport({ width, height, touch = false, scale = 1 }) {
    await this.client.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: scale, mobile: touch });
    await this.client.Emulation.setTouchEmulationEnabled({ enabled: touch, maxTouchPoints: touch ? 5 : 1 });
  }

  // Before open: the page's own scripts do not run, as in a browser with
  // JavaScript turned off.
  async disableScripts() {
    await this.client.Emulation.setScriptExecutionDisabled({ value: true });
  }

  // A script that runs in each document the page opens, before its own.
  async addInitScript(source) {
    await this.client.Page.addScriptToEvaluateOnNewDocument({ source });
  }

  // The browser window's own size (its outer size, in pixels that page
  // zoom leaves alone), whatever size the page is shown at.
  async setWindowSize(width, height) {
    const { windowId } = await this.client.Browser.getWindowForTarget();
    await this.client.Browser.setWindowBounds({ windowId, bounds: { width, height } });
  }

  // Opens the file, with a fragment ("#en") if given; returns the file's
  // URL without it, as the page's own request names it.
  async open(path, fragment = '') {
    return this.openUrl(pathToFileURL(path).href, fragment);
  }

  async openUrl(url, fragment = '') {
    const loaded = this.client.Page.loadEventFired();
    await this.client.Page.navigate({ url: url + fragment });
    await withTimeout(loaded, 10000, `loading ${url}`);
    return url;
  }

  // Loads the page again, as the browser's reload does.
  async reload() {
    const loaded = this.client.Page.loadEventFired();
    await this.client.Page.reload({});
    await withTimeout(loaded, 10000, 'reloading');
  }

  // A page whose script never yields would never answer: that fails the
  // case after a bound instead of stalling the whole run.
  async evaluate(expression, timeoutMs = 10000) {
    const result = await withTimeout(
      this.client.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true, userGesture: false }),
      timeoutMs,
      expression,
    );
    if (result.exceptionDetails) {
      throw new Error(`in page: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  async press(name) {
    const k = chromiumKey(name);
    const base = {
      key: k.key,
      code: k.code,
      windowsVirtualKeyCode: k.keyCode,
      nativeVirtualKeyCode: k.keyCode,
      modifiers: k.modifiers || 0,
    };
    const Input = this.client.Input;
    if (k.text !== undefined) {
      await Input.dispatchKeyEvent({ ...base, type: 'keyDown', text: k.text, unmodifiedText: k.text });
    } else {
      await Input.dispatchKeyEvent({ ...base, type: k.shortcut ? 'keyDown' : 'rawKeyDown' });
    }
    await Input.dispatchKeyEvent({ ...base, type: 'keyUp' });
  }

  // A mouse click in the middle of the element, as a person clicks.
  async click(selector) {
    const { x, y } = await this.centreOf(selector);
    const Input = this.client.Input;
    await Input.dispatchMouseEvent({ type: 'mouseMoved', x, y });
    await Input.dispatchMouseEvent({ type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
    await Input.dispatchMouseEvent({ type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
  }

  // The browser's paste command on the focused element, as the context
  // menu's «Paste» gives it: an editing command carried by a key that has
  // no binding of its own.
  async pasteCommand() {
    const base = { key: 'F20', code: 'F20', windowsVirtualKeyCode: 131, nativeVirtualKeyCode: 131 };
    await this.client.Input.dispatchKeyEvent({ ...base, type: 'rawKeyDown', commands: ['paste'] });
    await this.client.Input.dispatchKeyEvent({ ...base, type: 'keyUp' });
  }

  // A mouse drag with the left button, as a person selects text.
  async drag(from, to) {
    const Input = this.client.Input;
    await Input.dispatchMouseEvent({ type: 'mouseMoved', x: from.x, y: from.y });
    await Input.dispatchMouseEvent({ type: 'mousePressed', x: from.x, y: from.y, button: 'left', clickCount: 1 });
    for (let step = 1; step <= 4; step++) {
      const x = from.x + ((to.x - from.x) * step) / 4;
      const y = from.y + ((to.y - from.y) * step) / 4;
      await Input.dispatchMouseEvent({ type: 'mouseMoved', x, y, button: 'left', buttons: 1 });
    }
    await Input.dispatchMouseEvent({ type: 'mouseReleased', x: to.x, y: to.y, button: 'left', clickCount: 1 });
  }

  // A finger's tap in the middle of the element.
  async tap(selector) {
    const { x, y } = await this.centreOf(selector);
    await this.client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
    await this.client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
  }

  // Media as for printing, or media features such as forced colours.
  async emulateMedia({ media = '', features = [] }) {
    await this.client.Emulation.setEmulatedMedia({ media, features });
  }

  async pinchZoom(factor) {
    await this.client.Emulation.setPageScaleFactor({ pageScaleFactor: factor });
  }

  async allowClipboard() {
    await this.client.Browser.grantPermissions({ permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  }

  async printPdf() {
    const { data } = await this.client.Page.printToPDF({ printBackground: false });
    return Buffer.from(data, 'base64');
  }

  // The viewport, or the part of it a box in CSS pixels gives.
  async screenshotPng(box = null) {
    const clip = box && { ...box, scale: 1 };
    const { data } = await this.client.Page.captureScreenshot({ format: 'png', ...(clip && { clip }) });
    return Buffer.from(data, 'base64');
  }

  // The accessibility tree as the browser gives it to a screen reader:
  // the text inside the live region, and the names of the text fields.
  async accessibility() {
    await this.client.Accessibility.enable();
    const { nodes } = await this.client.Accessibility.getFullAXTree();
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const texts = (node) =>
      node.ignored
        ? (node.childIds || []).flatMap((id) => (byId.has(id) ? texts(byId.get(id)) : []))
        : [
            ...(node.role?.value === 'StaticText' ? [node.name?.value ?? ''] : []),
            ...(node.childIds || []).flatMap((id) => (byId.has(id) ? texts(byId.get(id)) : [])),
          ];
    const log = nodes.find((n) => n.role?.value === 'log' && !n.ignored);
    return {
      liveText: log ? texts(log) : null,
      fields: nodes.filter((n) => n.role?.value === 'textbox' && !n.ignored).map((n) => n.name?.value ?? ''),
      described: nodes
        .filter((n) => n.role?.value === 'textbox' && !n.ignored)
        .map((n) => ({ name: n.name?.value ?? '', description: n.description?.value ?? '' })),
    };
  }

  async close() {
    await this.client.close();
  }
}

// ---- Firefox over WebDriver BiDi.

// For a test run: no start page, no update or telemetry traffic, and the
// clipboard readable by the test without the paste prompt.
const FIREFOX_PREFS = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.page': 0,
  'browser.startup.homepage': 'about:blank',
  'browser.newtabpage.enabled': false,
  'app.update.disabledForTesting': true,
  'app.normandy.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'datareporting.healthreport.uploadEnabled': false,
  'toolkit.telemetry.enabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'services.settings.server': 'data:,',
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'extensions.update.enabled': false,
  'extensions.getAddons.cache.enabled': false,
  'dom.events.testing.asyncClipboard': true,
  // The plain-http page's host name is the loopback address.
  'network.dns.localDomains': PLAIN_HTTP_HOST,
};
// A finger as the only pointer: coarse, with no hover.
const FIREFOX_TOUCH_PREFS = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };
const FIREFOX_NO_SCRIPT_PREFS = { 'javascript.enabled': false };

class FirefoxBrowser {
  static async launch({ touch, scriptsOff }) {
    const profile = mkdtempSync(join(tmpdir(), 'psychotype-firefox-'));
    const prefs = { ...FIREFOX_PREFS, ...(touch ? FIREFOX_TOUCH_PREFS : {}), ...(scriptsOff ? FIREFOX_NO_SCRIPT_PREFS : {}) };
    writeFileSync(
      join(profile, 'user.js'),
      Object.entries(prefs)
        .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
        .join(''),
    );
    const args = ['--headless', '--remote-debugging-port=0', '--no-remote', '-profile', profile, '--window-size=1280,900', 'about:blank'];
    const child = startProcess(ENGINES.firefox, args, profile);
    const browser = new FirefoxBrowser(child, profile, { touch, scriptsOff });
    try {
      const file = join(profile, 'WebDriverBiDiServer.json');
      const text = await waitForFile(file, (t) => t.includes('ws_port'), 30000, 'Firefox');
      const { ws_host: host, ws_port: port } = JSON.parse(text);
      await browser.connect(`ws://${host}:${port}/session`);
      return browser;
    } catch (error) {
      await browser.close();
      throw new Error(`${error.message}\n${child.stderrText}`);
    }
  }

  constructor(child, profile, { touch, scriptsOff }) {
    this.engine = 'firefox';
    this.child = child;
    this.profile = profile;
    this.touch = touch;
    this.scriptsOff = scriptsOff;
    this.nextId = 0;
    this.pending = new Map();
    this.listeners = new Set();
  }

  async connect(url) {
    this.socket = new WebSocket(url);
    await withTimeout(new Promise((r, reject) => {
      this.socket.once('open', r);
      this.socket.once('error', reject);
    }), 10000, 'the WebDriver BiDi socket');
    this.socket.on('message', (data) => {
      const message = JSON.parse(data);
      if (message.id !== undefined && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.type === 'error') reject(new Error(`${message.error}: ${message.message}`));
        else resolve(message.result);
      } else if (message.type === 'event') {
        for (const listener of this.listeners) listener(message);
      }
    });
    // Prompts are left to the test, which answers them.
    await this.send('session.new', { capabilities: { alwaysMatch: { unhandledPromptBehavior: { default: 'ignore' } } } });
    await this.send('session.subscribe', {
      events: ['log.entryAdded', 'network.beforeRequestSent', 'browsingContext.userPromptOpened'],
    });
  }

  send(method, params = {}, timeoutMs = 15000) {
    const id = ++this.nextId;
    const answer = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
    this.socket.send(JSON.stringify({ id, method, params }));
    return withTimeout(answer, timeoutMs, method);
  }

  async newPage() {
    const { context } = await this.send('browsingContext.create', { type: 'tab' });
    return new FirefoxPage(this, context);
  }

  async close() {
    if (this.socket && this.socket.readyState === WebSocket.OPEN) {
      await this.send('browser.close', {}, 5000).catch(() => {});
      this.socket.close();
    }
    await endProcess(this.child, this.profile);
  }
}

// A BiDi value back as a plain one (the page hands back JSON text).
class FirefoxPage extends PageBase {
  constructor(browser, context) {
    super();
    this.engine = 'firefox';
    this.browser = browser;
    this.context = context;
    this.listener = (event) => {
      const p = event.params;
      if (event.method === 'log.entryAdded') {
        if (p.source?.context === this.context && p.level === 'error') this.consoleErrors.push(p.text);
      } else if (event.method === 'network.beforeRequestSent') {
        if (p.context === this.context) this.requests.push(p.request.url);
      } else if (event.method === 'browsingContext.userPromptOpened' && p.context === this.context) {
        this.dialogs.push(p.message);
        this.send('browsingContext.handleUserPrompt', { context: this.context, accept: true }).catch(() => {});
      }
    };
    browser.listeners.add(this.listener);
  }

  send(method, params, timeoutMs) {
    return this.browser.send(method, params, timeoutMs);
  }

  // Whether the screen is a touch screen was settled when the browser was
  // started; only the size is set here.
  async setViewport({ width, height, touch = false, scale = 1 }) {
    if (touch !== this.browser.touch) {
      throw new Error(`this Firefox was started ${this.browser.touch ? 'as' : 'without'} a touch screen (launch it with { touch: ${touch} })`);
    }
    await this.send('browsingContext.setViewport', { context: this.context, viewport: { width, height }, devicePixelRatio: scale });
  }

  async disableScripts() {
    if (!this.browser.scriptsOff) throw new Error('this Firefox runs scripts (launch it with { scriptsOff: true })');
  }

  async addInitScript(source) {
    await this.send('script.addPreloadScript', { functionDeclaration: `() => { ${source} }`, contexts: [this.context] });
  }

  async open(path, fragment = '') {
    return this.openUrl(pathToFileURL(path).href, fragment);
  }

  async openUrl(url, fragment = '') {
    await this.send('browsingContext.navigate', { context: this.context, url: url + fragment, wait: 'complete' }, 10000);
    return url;
  }

  async reload() {
    await this.send('browsingContext.reload', { context: this.context, wait: 'complete' }, 10000);
  }

  async evaluate(expression, timeoutMs = 10000) {
    // Where the page runs no script, the test's own run in a sandbox of
    // their own, which sees the page's document but not its globals, and
    // where no promise settles: there they are taken as they are.
    const off = this.browser.scriptsOff;
    const json = "value === undefined ? 'null' : JSON.stringify(value)";
    const wrapped = off
      ? `(() => { const value = (${expression}); return ${json}; })()`
      : `(async () => { const value = await (${expression}); return ${json}; })()`;
    const target = off ? { context: this.context, sandbox: 'test' } : { context: this.context };
    const answer = await this.send(
      'script.evaluate',
      { expression: wrapped, target, awaitPromise: !off, resultOwnership: 'none' },
      timeoutMs,
    );
    if (answer.type === 'exception') {
      throw new Error(`in page: ${answer.exceptionDetails.text}`);
    }
    return JSON.parse(answer.result.value);
  }

  async actions(actions) {
    await this.send('input.performActions', { context: this.context, actions });
  }

  async press(name) {
    const values = WEBDRIVER_KEYS[name] || [name];
    const steps = [
      ...values.map((value) => ({ type: 'keyDown', value })),
      ...[...values].reverse().map((value) => ({ type: 'keyUp', value })),
    ];
    await this.actions([{ type: 'key', id: 'keyboard', actions: steps }]);
  }

  // A press and release in the middle of the element, by a mouse or a finger.
  async pressAt(selector, id, pointerType) {
    const { x, y } = await this.centreOf(selector);
    await this.actions([
      {
        type: 'pointer',
        id,
        parameters: { pointerType },
        actions: [
          { type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
          { type: 'pointerDown', button: 0 },
          { type: 'pointerUp', button: 0 },
        ],
      },
    ]);
  }

  async click(selector) {
    await this.pressAt(selector, 'mouse', 'mouse');
  }

  // A finger's tap in the middle of the element.
  async tap(selector) {
    await this.pressAt(selector, 'finger', 'touch');
  }

  async drag(from, to) {
    const at = (p) => ({ x: Math.round(p.x), y: Math.round(p.y) });
    await this.actions([
      {
        type: 'pointer',
        id: 'mouse',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', ...at(from) },
          { type: 'pointerDown', button: 0 },
          { type: 'pointerMove', ...at({ x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 }), duration: 50 },
          { type: 'pointerMove', ...at(to), duration: 50 },
          { type: 'pointerUp', button: 0 },
        ],
      },
    ]);
  }

  async allowClipboard() {
    // The test profile reads the clipboard without asking; writing needs
    // only the click or key that asks for it.
  }

  async printPdf() {
    const { data } = await this.send('browsingContext.print', { context: this.context });
    return Buffer.from(data, 'base64');
  }

  async screenshotPng(box = null) {
    const clip = box && { type: 'box', ...box };
    const { data } = await this.send('browsingContext.captureScreenshot', { context: this.context, ...(clip && { clip }) });
    return Buffer.from(data, 'base64');
  }

  // The accessibility tree, as far as BiDi shows it: the nodes a screen
  // reader would find by role and name.
  async findByRole(role, name) {
    const { nodes } = await this.send('browsingContext.locateNodes', {
      context: this.context,
      locator: { type: 'accessibility', value: name === undefined ? { role } : { role, name } },
    });
    return nodes;
  }

  async close() {
    this.browser.listeners.delete(this.listener);
    await this.send('browsingContext.close', { context: this.context }).catch(() => {});
  }
}
