// Headless Chromium from the system, driven over the DevTools protocol: a
// fresh profile each time, nothing downloaded, the page opened from disk,
// keys typed one by one as a person types them.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(repo, 'web', 'package.json'));
const CDP = require('chrome-remote-interface');

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitForFile(path, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (existsSync(path)) {
      const text = readFileSync(path, 'utf8');
      if (text.includes('\n')) return text;
    }
    await sleep(20);
  }
  throw new Error(`Chromium did not start within ${timeoutMs} ms`);
}

export class Browser {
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
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    args.push('about:blank');
    // A process group of its own, so that closing ends its helpers too.
    const child = spawn(CHROMIUM, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    let stderr = '';
    child.stderr.on('data', (d) => (stderr += d));
    const browser = new Browser(child, profile);
    try {
      const port = Number((await waitForFile(join(profile, 'DevToolsActivePort'), 20000)).split('\n')[0]);
      browser.port = port;
      return browser;
    } catch (error) {
      await browser.close();
      throw new Error(`${error.message}\n${stderr}`);
    }
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
  }

  async newPage() {
    const target = await CDP.New({ port: this.port, url: 'about:blank' });
    const client = await CDP({ port: this.port, target });
    await Promise.all([client.Page.enable(), client.Runtime.enable(), client.Network.enable(), client.Log.enable()]);
    return new Page(client);
  }

  // Asks the browser to quit, and ends its process group (the browser and
  // its helpers, all started here) if it has not quit within a bound.
  async close() {
    const exited = new Promise((r) => {
      if (this.child.exitCode !== null || this.child.signalCode !== null) r();
      else this.child.once('exit', r);
    });
    try {
      const { webSocketDebuggerUrl } = await CDP.Version({ port: this.port });
      const client = await CDP({ target: webSocketDebuggerUrl });
      await client.Browser.close().catch(() => {});
      await client.close().catch(() => {});
    } catch (error) {
      // Not started or already gone: the group is ended below.
    }
    const quit = await Promise.race([exited.then(() => true), sleep(5000).then(() => false)]);
    if (!quit) {
      try {
        process.kill(-this.child.pid, 'SIGKILL');
      } catch (error) {
        // already gone
      }
      await exited;
    }
    // Helpers may still be writing to the profile for a moment.
    for (let attempt = 0; attempt < 20; attempt++) {
      try {
        rmSync(this.profile, { recursive: true, force: true });
        return;
      } catch (error) {
        await sleep(100);
      }
    }
    console.error(`could not remove the browser profile ${this.profile}`);
  }
}

// Keys as a keyboard sends them: key, code and virtual key code.
const NAMED_KEYS = {
  '\r': { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
  '\x7f': { key: 'Backspace', code: 'Backspace', keyCode: 8 },
  '\x1b': { key: 'Escape', code: 'Escape', keyCode: 27 },
  Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
  // Ctrl with a key gives a character event of the control code, as a
  // real keyboard does.
  '\x1c': { key: '\\', code: 'Backslash', keyCode: 220, modifiers: 2, text: '\x1c' },
  '\x03': { key: 'c', code: 'KeyC', keyCode: 67, modifiers: 2, text: '\x03' },
};

function keyOf(ch) {
  if (NAMED_KEYS[ch]) return NAMED_KEYS[ch];
  if (/^[a-z]$/.test(ch)) {
    return { key: ch, code: 'Key' + ch.toUpperCase(), keyCode: ch.toUpperCase().charCodeAt(0), text: ch };
  }
  if (/^[0-9]$/.test(ch)) return { key: ch, code: 'Digit' + ch, keyCode: ch.charCodeAt(0), text: ch };
  if (ch === ' ') return { key: ' ', code: 'Space', keyCode: 32, text: ' ' };
  // Other characters (Cyrillic, punctuation) as a layout produces them.
  return { key: ch, code: '', keyCode: 0, text: ch };
}

export class Page {
  constructor(client) {
    this.client = client;
    this.requests = [];
    client.Network.requestWillBeSent((event) => this.requests.push(event.request.url));
    this.consoleErrors = [];
    client.Runtime.exceptionThrown(({ exceptionDetails: d }) =>
      this.consoleErrors.push(`${d.text} ${d.exception?.description ?? ""}`),
    );
    // Content-Security-Policy refusals and other errors the browser logs.
    client.Log.entryAdded(({ entry }) => {
      if (entry.level === 'error') this.consoleErrors.push(`${entry.source}: ${entry.text}`);
    });
    client.Runtime.consoleAPICalled((event) => {
      if (event.type === 'error') this.consoleErrors.push(event.args.map((a) => a.value).join(' '));
    });
  }

  async open(path) {
    const url = pathToFileURL(path).href;
    const loaded = this.client.Page.loadEventFired();
    await this.client.Page.navigate({ url });
    await loaded;
    return url;
  }

  // A page whose script never yields would never answer: that fails the
  // case after a bound instead of stalling the whole run.
  async evaluate(expression, timeoutMs = 10000) {
    let timer;
    const stalled = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`the page did not answer within ${timeoutMs} ms: ${expression}`)), timeoutMs);
    });
    const result = await Promise.race([
      this.client.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true }),
      stalled,
    ]).finally(() => clearTimeout(timer));
    if (result.exceptionDetails) {
      throw new Error(`in page: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  // Types each character of text as a key press of its own.
  async type(text) {
    for (const ch of Array.from(text)) await this.press(ch);
  }

  async press(name) {
    const k = keyOf(name);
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
      await Input.dispatchKeyEvent({ ...base, type: 'rawKeyDown' });
    }
    await Input.dispatchKeyEvent({ ...base, type: 'keyUp' });
  }

  async click(selector) {
    await this.evaluate(`document.querySelector(${JSON.stringify(selector)}).click()`);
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

  async screenshot(path) {
    const { data } = await this.client.Page.captureScreenshot({ format: 'png' });
    const { writeFileSync } = await import('node:fs');
    writeFileSync(path, Buffer.from(data, 'base64'));
  }

  async close() {
    await this.client.close();
  }
}
