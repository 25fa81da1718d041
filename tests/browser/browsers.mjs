// The three engines the browser edition is tested in, from Debian's
// packages, behind one small interface: Chromium through chromedriver and
// WebKitGTK through WebKitWebDriver (classic WebDriver over HTTP), Firefox
// ESR through puppeteer-core's WebDriver BiDi. Nothing here downloads a
// browser: each runs the binary Debian installed.
import { spawn } from "node:child_process";
import { mkdtempSync } from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";

// wait(what, seconds, probe): probe's first truthy answer, polled, or an
// error naming what never came.
export async function wait(what, seconds, probe) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      const answer = await probe();
      if (answer) return answer;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds}s waiting for ${what}` + (last ? `: ${last.message}` : ""));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const width = 1000, height = 760;
const profile = (engine) => mkdtempSync(path.join(os.tmpdir(), `northwise-${engine}-`));

// A classic WebDriver session on a driver this process starts.
async function webDriver(engine, command, capabilities, environment = {}) {
  const port = await freePort();
  const driver = spawn(command, [`--port=${port}`], {
    stdio: ["ignore", "ignore", "pipe"], env: { ...process.env, ...environment },
  });
  let said = "";
  driver.stderr.on("data", (chunk) => { said = (said + chunk).slice(-2000); });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, where, body) => {
    const answer = await fetch(base + where, {
      method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await answer.json();
    if (!answer.ok) throw new Error(`${engine}'s driver refused ${method} ${where}: ${JSON.stringify(json.value)}`);
    return json.value;
  };
  await wait(`${command} to listen (it said: ${said})`, 20, () => call("GET", "/status").then((status) => status.ready !== false));
  const { sessionId } = await call("POST", "/session", { capabilities: { alwaysMatch: capabilities } });
  const session = (where) => `/session/${sessionId}${where}`;
  const elementOf = (reference) => Object.values(reference)[0];
  return {
    engine,
    open: (url) => call("POST", session("/url"), { url }),
    evaluate: (body) => call("POST", session("/execute/sync"), { script: body, args: [] }),
    click: async (selector) => {
      const element = await call("POST", session("/element"), { using: "css selector", value: selector });
      await call("POST", session(`/element/${elementOf(element)}/click`), {});
    },
    screenshot: () => call("GET", session("/screenshot")),
    // body evaluated in the first frame of the page, then back at the top.
    inFrame: async (selector, body) => {
      const frame = await call("POST", session("/element"), { using: "css selector", value: selector });
      await call("POST", session("/frame"), { id: frame });
      try {
        return await call("POST", session("/execute/sync"), { script: body, args: [] });
      } finally {
        await call("POST", session("/frame"), { id: null });
      }
    },
    close: async () => {
      await call("DELETE", session("")).catch(() => {});
      driver.kill();
    },
  };
}

async function firefox() {
  const { default: puppeteer } = await import("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
    userDataDir: profile("firefox"), defaultViewport: { width, height },
  });
  const page = await browser.newPage();
  return {
    engine: "firefox",
    open: (url) => page.goto(url),
    evaluate: (body) => page.evaluate(new Function(body)),
    click: (selector) => page.click(selector),
    screenshot: () => page.screenshot({ encoding: "base64" }),
    inFrame: async (selector, body) => {
      const element = await page.$(selector);
      const frame = await element.contentFrame();
      return frame.evaluate(new Function(body));
    },
    close: () => browser.close(),
  };
}

// start(engine): a fresh browser with a profile of its own; WebKitGTK needs
// an X display (DISPLAY), the other two run headless.
export async function start(engine) {
  if (engine === "chromium") {
    return webDriver(engine, "chromedriver", {
      "goog:chromeOptions": {
        binary: "/usr/bin/chromium",
        args: ["--headless=new", "--no-sandbox", `--user-data-dir=${profile(engine)}`, `--window-size=${width},${height}`],
      },
    });
  }
  if (engine === "webkit") {
    return webDriver(engine, "WebKitWebDriver", {
      "webkitgtk:browserOptions": {
        binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
        args: ["--automation", `--geometry=${width}x${height}`],
      },
    }, {
      // Under a virtual X server with no GL, the composited layer the
      // runtime draws on never reaches the window (or a screenshot).
      WEBKIT_DISABLE_COMPOSITING_MODE: "1",
      // As a system set to the C locale says it: "C", which Intl cannot read.
      LANG: "C.UTF-8", LC_ALL: "",
    });
  }
  if (engine === "firefox") return firefox();
  throw new Error(`no engine named ${engine}: chromium, firefox or webkit`);
}
