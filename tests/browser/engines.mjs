// The three engines the browser edition is tested in, from Debian's own
// packages, behind one small session: Chromium (its DevTools protocol) and
// Firefox ESR (WebDriver BiDi) through puppeteer-core, WebKitGTK through
// WebKitWebDriver. Nothing here downloads a browser. Positions are the
// page's CSS pixels; scripts are expressions.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import net from 'node:net';

const require = createRequire(import.meta.url);
const width = 1000, height = 760;

// wait(what, seconds, probe): probe's first truthy answer, polled, or an
// error naming what never came and the probe's last error or answer.
export async function wait(what, seconds, probe) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      const answer = await probe();
      if (answer) return answer;
      last = `it answered ${JSON.stringify(answer)}`;
    } catch (error) {
      last = error.message;
    }
    if (Date.now() > deadline) throw new Error(`${what} never came within ${seconds} s (${last})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// puppeteer-core from the checkout's node_modules (npm ci).
function puppeteer(nodeModules) {
  return require(require.resolve('puppeteer-core', { paths: [nodeModules] }));
}

class PuppeteerSession {
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
  }
  async goto(url) { await this.page.goto(url, { waitUntil: 'load' }); }
  async run(expression) { return this.page.evaluate(expression); }
  async inFrame(selector, expression) {
    const frame = await (await this.element(selector)).contentFrame();
    return frame.evaluate(expression);
  }
  async click(selector) { await (await this.element(selector)).click(); }
  async screenshot(selector) {
    return Buffer.from(await (await this.element(selector)).screenshot({ type: 'png' }));
  }
  async element(selector) {
    const element = await this.page.$(selector);
    if (!element) throw new Error(`the page has no ${selector}`);
    return element;
  }
  async move(x, y) { await this.page.mouse.move(x, y); }
  async down(button) { await this.page.mouse.down({ button }); }
  async up(button) { await this.page.mouse.up({ button }); }
  async keyDown(key) { await this.page.keyboard.down(key); }
  async keyUp(key) { await this.page.keyboard.up(key); }
  closed() { return this.page.isClosed(); }
  async close() { await this.browser.close(); }
}

async function launchPuppeteer(engine, nodeModules, ratio) {
  const options = engine === 'chromium'
    ? { executablePath: '/usr/bin/chromium', headless: true,
        args: ['--no-sandbox', '--disable-gpu', `--force-device-scale-factor=${ratio}`, `--window-size=${width},${height}`] }
    : { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, protocol: 'webDriverBiDi',
        env: { ...process.env, MOZ_HEADLESS_WIDTH: String(width * ratio), MOZ_HEADLESS_HEIGHT: String(height * ratio) },
        extraPrefsFirefox: { 'layout.css.devPixelsPerPx': String(ratio) } };
  // Each launch makes a profile of its own and removes it on close.
  const browser = await puppeteer(nodeModules).launch({ ...options, defaultViewport: { width, height, deviceScaleFactor: ratio } });
  const pages = await browser.pages();
  return new PuppeteerSession(browser, pages.length ? pages[0] : await browser.newPage());
}

// Classic WebDriver over HTTP, as WebKitWebDriver speaks it.
class WebDriverSession {
  constructor(driver, base, id) {
    this.driver = driver;
    this.base = base;
    this.id = id;
  }
  async call(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method, headers: { 'content-type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }
  async goto(url) { await this.call('POST', '/url', { url }); }
  async run(expression) { return this.call('POST', '/execute/sync', { script: `return (${expression});`, args: [] }); }
  async inFrame(selector, expression) {
    await this.call('POST', '/frame', { id: await this.element(selector) });
    try {
      return await this.run(expression);
    } finally {
      await this.call('POST', '/frame', { id: null });
    }
  }
  async click(selector) { await this.call('POST', `/element/${elementId(await this.element(selector))}/click`, {}); }
  // WebKitGTK's driver takes the picture at the page's next paint, and with
  // compositing off a still page never paints again: one pixel outside the
  // page's body changes at every frame until the picture is taken.
  async screenshot(selector) {
    const element = elementId(await this.element(selector));
    await this.run(`(() => {
      const mark = document.createElement('northwise-repaint');
      mark.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; opacity: 0.01; pointer-events: none';
      document.documentElement.append(mark);
      const flip = (n) => {
        if (!mark.isConnected) return;
        mark.style.background = n % 2 ? '#000' : '#fff';
        requestAnimationFrame(() => flip(n + 1));
      };
      flip(0);
      return true;
    })()`);
    try {
      return Buffer.from(await this.call('GET', `/element/${element}/screenshot`), 'base64');
    } finally {
      await this.run(`(document.querySelector('northwise-repaint').remove(), true)`);
    }
  }
  element(selector) { return this.call('POST', '/element', { using: 'css selector', value: selector }); }
  async pointer(actions) {
    await this.call('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
  }
  async move(x, y) { await this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]); }
  async down(button) { await this.pointer([{ type: 'pointerDown', button: buttonNumber(button) }]); }
  async up(button) { await this.pointer([{ type: 'pointerUp', button: buttonNumber(button) }]); }
  async keys(type, key) {
    await this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [{ type, value: webDriverKey(key) }] }] });
  }
  async keyDown(key) { await this.keys('keyDown', key); }
  async keyUp(key) { await this.keys('keyUp', key); }
  async closed() {
    const handles = await fetch(`${this.base}/session/${this.id}/window/handles`).then((r) => r.json());
    return Array.isArray(handles.value) && handles.value.length === 0;
  }
  async close() {
    await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' }).catch(() => {});
    this.driver.kill();
  }
}

const elementId = (reference) => Object.values(reference)[0];
const buttonNumber = (button) => ({ left: 0, middle: 1, right: 2 })[button];
const webDriverKey = (key) =>
  ({ Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: ' ', Shift: '\uE008', ArrowRight: '\uE014',
     ArrowLeft: '\uE012', ArrowDown: '\uE015', ArrowUp: '\uE013' })[key] ?? key;

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// WebKitGTK's MiniBrowser on the X display in DISPLAY.
async function launchWebKit(ratio) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: {
      ...process.env, GDK_SCALE: String(ratio),
      // Under a virtual X server with no GL, the composited layer the
      // movie's runtime draws on never reaches the window (or a screenshot).
      WEBKIT_DISABLE_COMPOSITING_MODE: '1',
      // As a system set to the C locale says it: "C", which Intl cannot read.
      LANG: 'C.UTF-8', LC_ALL: '',
    },
  });
  let said = '';
  driver.stderr.on('data', (chunk) => { said = (said + chunk).slice(-2000); });
  const base = `http://127.0.0.1:${port}`;
  try {
    await wait(`WebKitWebDriver listening on port ${port}`, 20,
      () => fetch(`${base}/status`).then((r) => r.json()).then((status) => status.value.ready !== false));
    const response = await fetch(`${base}/session`, {
      method: 'POST', headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
        binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation', `--geometry=${width}x${height}`] } } } }),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebKitWebDriver gave no session: ${JSON.stringify(answer.value)}`);
    return new WebDriverSession(driver, base, answer.value.sessionId);
  } catch (error) {
    driver.kill();
    throw new Error(`${error.message}; the driver said: ${said}`);
  }
}

// launch(engine, nodeModules, ratio): a fresh browser (chromium, firefox or
// webkit) at the device pixel ratio given; WebKitGTK needs an X display,
// the other two run headless.
export async function launch(engine, nodeModules, ratio = 1) {
  if (engine === 'webkit') return launchWebKit(ratio);
  if (engine === 'chromium' || engine === 'firefox') return launchPuppeteer(engine, nodeModules, ratio);
  throw new Error(`no engine named ${engine}: chromium, firefox or webkit`);
}
