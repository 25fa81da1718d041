// The three browsers behind one small driver: Chromium (its DevTools
// protocol) and Firefox ESR (WebDriver BiDi) through puppeteer-core, and
// WebKitGTK through its WebDriver. Each opens a page, runs a script in it,
// takes an element's picture and moves the mouse and the keys; positions
// are the page's CSS pixels. Only Debian's own browsers are started.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import net from 'node:net';

const require = createRequire(import.meta.url);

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
  async run(script) { return this.page.evaluate(script); }
  async screenshot(selector) {
    const element = await this.page.$(selector);
    if (!element) throw new Error(`no ${selector} to take a picture of`);
    return Buffer.from(await element.screenshot({ type: 'png' }));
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
  const chromium = engine === 'chromium';
  const options = chromium
    ? { executablePath: '/usr/bin/chromium', headless: true,
        args: ['--no-sandbox', '--disable-gpu', `--force-device-scale-factor=${ratio}`, '--window-size=1000,760'] }
    : { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, protocol: 'webDriverBiDi',
        env: { ...process.env, MOZ_HEADLESS_WIDTH: String(1000 * ratio), MOZ_HEADLESS_HEIGHT: String(900 * ratio) },
        extraPrefsFirefox: { 'layout.css.devPixelsPerPx': String(ratio) } };
  const browser = await puppeteer(nodeModules).launch({ ...options, defaultViewport: { width: 1000, height: 760, deviceScaleFactor: ratio } });
  const pages = await browser.pages();
  const page = pages.length ? pages[0] : await browser.newPage();
  return new PuppeteerSession(browser, page);
}

// Classic WebDriver over HTTP, as WebKitWebDriver speaks it.
class WebDriverSession {
  constructor(driver, base, id) {
    this.driver = driver;
    this.base = base;
    this.id = id;
    this.pressed = new Set();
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
  async run(script) { return this.call('POST', '/execute/sync', { script: `return (${script});`, args: [] }); }
  async screenshot(selector) {
    const found = await this.call('POST', '/element', { using: 'css selector', value: selector });
    const element = Object.values(found)[0];
    return Buffer.from(await this.call('GET', `/element/${element}/screenshot`), 'base64');
  }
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

async function launchWebKit(ratio) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore', env: { ...process.env, GDK_SCALE: String(ratio), LANG: 'C.UTF-8' },
  });
  const base = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + 20000;
  for (;;) {
    try {
      const response = await fetch(`${base}/session`, {
        method: 'POST', headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
          binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] } } } }),
      });
      const answer = await response.json();
      if (!response.ok) throw new Error(JSON.stringify(answer.value));
      const session = new WebDriverSession(driver, base, answer.value.sessionId);
      await session.call('POST', '/window/rect', { width: 1000, height: 760 }).catch(() => {});
      return session;
    } catch (error) {
      if (Date.now() > deadline) {
        driver.kill();
        throw new Error(`WebKitWebDriver gave no session within 20 s: ${error.message}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
}

// engine: chromium, firefox or webkit; ratio: the device pixel ratio.
export async function launch(engine, nodeModules, ratio = 1) {
  if (engine === 'webkit') return launchWebKit(ratio);
  return launchPuppeteer(engine, nodeModules, ratio);
}
