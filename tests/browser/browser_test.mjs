// The browser edition in one engine, opened as a file:// page from the disc
// image's Northwise.html and browser/, extracted read-only under an awkward name,
// driven as a user would: the pages against the snapshot tool's pictures, a
// held button's twin and its release anywhere, the keyboard walk and Return, the offered
// names and roles, the links' targets, Escape and Quit, the overview's modal
// dialog, the double-size pictures at a ratio of 2 and, in Chromium, print to
// PDF. What to expect comes from the snapshot tool's facts.
// Usage: node browser_test.mjs ENGINE DISC_FOLDER NODE_MODULES (DISC_FOLDER: the disc's Northwise.html and browser/, read-only)
//   ENGINE: chromium, firefox or webkit; NORTHWISE_SNAPSHOT names the tool.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch, wait } from './engines.mjs';

const [engine, discRoot, nodeModules] = process.argv.slice(2);
const snapshotTool = process.env.NORTHWISE_SNAPSHOT;
if (!engine || !discRoot || !nodeModules || !snapshotTool) {
  console.error('usage: NORTHWISE_SNAPSHOT=TOOL node browser_test.mjs ENGINE DISC_FOLDER NODE_MODULES');
  process.exit(2);
}

// JPEG decoders differ by a few levels on edges: a pixel counts as
// different beyond 10% of the range in a channel, and at most 0.5% of a
// page's pixels may.
const FUZZ = '10%';
const MOST_DIFFERENT = 0.005;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'northwise-browser-'));
const failures = [];

// The disc's page and folder, extracted read-only (browser_disc.sh).
function readOnlyDisc() {
  try {
    fs.accessSync(path.join(discRoot, 'Northwise.html'), fs.constants.R_OK);
  } catch (error) {
    throw new Error(`no Northwise.html in ${discRoot}: ${error.message}`);
  }
  return discRoot;
}

function readFacts() {
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
  const text = execFileSync(snapshotTool, ['--facts'], { env, encoding: 'utf8' });
  const facts = { rect: {}, routes: {}, tour: [], access: [], description: {}, opens: [], window: {}, pointer: {} };
  for (const line of text.split('\n')) {
    const words = line.split(' ');
    if (words[0] === 'window') facts.window[words[1]] = [Number(words[2]), Number(words[3])];
    if (words[0] === 'rectangle' && words[1] === 'frmMain') facts.rect[words[2]] = words.slice(3, 7).map(Number);
    if (words[0] === 'route') facts.routes[words[1]] = words.slice(2);
    if (words[0] === 'tour') facts.tour.push({ element: words[1], page: words[2] });
    if (words[0] === 'access' && words[1] === 'frmMain')
      facts.access.push({ element: words[2], role: words[3], name: words.slice(4).join(' ') });
    if (words[0] === 'describe' && words[1] === 'frmMain') facts.description[words[2]] = words.slice(3).join(' ');
    if (words[0] === 'pointer') facts.pointer[words[1]] = { hand: words[2] === 'hand', tooltip: words.slice(3).join(' ') };
    if (words[0] === 'opens') facts.opens.push({ element: words[1], target: words[2] });
  }
  const pictures = path.join(work, 'snapshots');
  execFileSync(snapshotTool, [pictures], { env, stdio: 'ignore' });
  facts.pictures = pictures;
  return facts;
}

const waitFor = (session, script, what, seconds = 20) => wait(what, seconds, () => session.run(script));

const SETTLED = 'typeof NorthwisePage !== "undefined" && NorthwisePage.firstFrames()[1] && NorthwisePage.settled()';
const MENU = '.nw-window canvas.nw-picture';

// Every address the page asked for, where the engine tells (Chromium;
// Firefox tells of no file:// request, WebKitGTK's driver of none).
const requested = [];

async function open(session, pageUrl) {
  if (session.page && !session.page.__watched) {
    session.page.__watched = true;
    session.page.on('request', (request) => requested.push(request.url()));
  }
  await session.goto(pageUrl);
  await waitFor(session, SETTLED, "the menu's first frame");
  // Hand-offs are recorded, not carried out.
  await session.run(`(() => {
    window.__opened = [];
    window.open = (url) => { window.__opened.push(String(url)); return null; };
    HTMLAnchorElement.prototype.click = function () { window.__opened.push(this.href); };
    window.__printed = 0;
    window.print = () => { window.__printed++; };
    return true;
  })()`);
}

async function settle(session) {
  await new Promise((resolve) => setTimeout(resolve, 30));
  await waitFor(session, SETTLED, 'the window brought up to date');
}

async function menuOrigin(session) {
  return session.run(`(() => { const r = document.querySelector('${MENU}').getBoundingClientRect(); return [r.left, r.top]; })()`);
}

async function pointAt(session, facts, element) {
  const [x, y, width, height] = facts.rect[element];
  const [left, top] = await menuOrigin(session);
  return [left + x + width / 2, top + y + height / 2];
}

async function click(session, facts, element, button = 'left') {
  const [x, y] = await pointAt(session, facts, element);
  await session.move(x, y);
  await session.down(button);
  await session.up(button);
  await settle(session);
}

async function key(session, name) {
  await session.keyDown(name);
  await session.keyUp(name);
}

// Pixels differing beyond FUZZ between two pictures of one size.
function differentPixels(a, b, fuzz = FUZZ) {
  try {
    execFileSync('compare', ['-metric', 'AE', '-fuzz', fuzz, a, b, 'null:'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return 0;
  } catch (error) {
    const said = String(error.stderr);
    const count = Number.parseFloat(said);
    if (Number.isNaN(count)) throw new Error(`compare ${a} ${b}: ${said}`);
    return count;
  }
}

async function expectPicture(session, reference, what) {
  const shot = path.join(work, `${engine}-${what.replace(/\W+/g, '-')}.png`);
  fs.writeFileSync(shot, await session.screenshot(MENU));
  const size = (file) => execFileSync('identify', ['-format', '%w %h', file], { encoding: 'utf8' });
  if (size(shot) !== size(reference)) throw new Error(`${what}: the page's picture is ${size(shot)}, the snapshot's ${size(reference)}`);
  const [width, height] = size(shot).split(' ').map(Number);
  const differing = differentPixels(shot, reference);
  if (differing > width * height * MOST_DIFFERENT)
    throw new Error(`${what}: ${differing} of ${width * height} pixels differ from ${path.basename(reference)} (${shot})`);
  console.log(`     ${what}: ${differing} of ${width * height} pixels differ beyond ${FUZZ}`);
  return shot;
}

// The offered elements as the page has them, in order.
const OFFERED = `[...document.querySelectorAll('.nw-window .nw-offered > *')].map((e) => ({
  tag: e.tagName.toLowerCase(), role: e.getAttribute('role'), name: e.textContent,
  label: e.getAttribute('aria-label'), description: e.getAttribute('aria-description'),
  disabled: e.getAttribute('aria-disabled'), pressed: e.getAttribute('aria-pressed'), hidden: e.hidden }))`;
const HEADINGS = `[...document.querySelectorAll('.nw-offered h2:not([hidden])')].map((e) => e.textContent).join(' | ')`;
const FOCUSED = `document.activeElement ? document.activeElement.getAttribute('aria-label') : null`;

function shownIn(offered, element) {
  const name = facts.access.find((e) => e.element === element).name;
  return offered.some((e) => e.label === name && !e.hidden);
}

// Opens the menu and goes to the first page that shows the element.
async function openPageWith(session, element) {
  for (const route of Object.values(facts.routes)) {
    await open(session, pageUrl);
    for (const step of route) await click(session, facts, step);
    if (shownIn(await session.run(OFFERED), element)) return;
  }
  throw new Error(`no page shows ${element}`);
}

async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${engine}: ${name}`);
  } catch (error) {
    failures.push(`${name}: ${error.message}`);
    console.log(`FAIL ${engine}: ${name}: ${error.message}`);
  }
}

const copy = readOnlyDisc();
const facts = readFacts();
const pageUrl = pathToFileURL(path.join(copy, 'Northwise.html')).href;
const filesUrl = new URL('browser/', pageUrl).href;
const headingsOf = {};
let session = await launch(engine, nodeModules, 1);

try {
  await check('every page as the snapshot tool draws it', async () => {
    await open(session, pageUrl);
    const start = facts.tour[0].page;
    await expectPicture(session, path.join(facts.pictures, `${start}.png`), start);
    headingsOf[start] = await session.run(HEADINGS);
    for (const step of facts.tour.slice(1)) {
      await click(session, facts, step.element);
      await expectPicture(session, path.join(facts.pictures, `${step.page}.png`), `${step.page} after ${step.element}`);
      headingsOf[step.page] = await session.run(HEADINGS);
    }
  });

  // WebKitGTK's driver never lets go of another button than the first.
  const otherButton = engine === 'webkit' ? 'left' : 'right';
  await check(`a held button's twin, released anywhere with the ${otherButton} button`, async () => {
    await open(session, pageUrl);
    const button = facts.routes.ResourceKit[0];
    const before = await session.screenshot(MENU);
    const [x, y] = await pointAt(session, facts, button);
    await session.move(x, y);
    await session.down(otherButton);
    await settle(session);
    const held = await session.screenshot(MENU);
    if (held.equals(before)) throw new Error(`holding ${button} changed nothing on the page`);
    const name = facts.access.find((entry) => entry.element === button).name;
    const pressed = await session.run(`${OFFERED}.filter((e) => e.label === ${JSON.stringify(name)} && e.pressed === 'true').length`);
    if (pressed !== 1) throw new Error(`${name} is not offered as pressed while held`);
    await session.move(2, 2);
    await session.up(otherButton);
    await settle(session);
    await expectPicture(session, path.join(facts.pictures, 'ResourceKit.png'), 'ResourceKit after a release outside');
  });

  await check('names and roles as the other editions offer them', async () => {
    await open(session, pageUrl);
    const offered = await session.run(OFFERED);
    const roleOf = (e) => (e.role ? e.role : e.tag === 'h2' ? 'heading' : e.disabled === 'true' ? 'unavailable' : 'text');
    const seen = offered.map((e) => `${roleOf(e)} ${e.name}${e.description ? ` (${e.description})` : ''}`);
    const expected = facts.access.map((e) =>
      `${e.role} ${e.name}${facts.description[e.element] ? ` (${facts.description[e.element]})` : ''}`);
    if (JSON.stringify(seen) !== JSON.stringify(expected))
      throw new Error(`offered ${JSON.stringify(seen.filter((s, i) => s !== expected[i]).slice(0, 3))} where ` +
                      `${JSON.stringify(expected.filter((s, i) => s !== seen[i]).slice(0, 3))} were expected`);
    const unlabelled = offered.filter((e) => e.role && e.label !== e.name);
    if (unlabelled.length) throw new Error(`${unlabelled[0].name} has the label ${unlabelled[0].label}`);
    if (engine !== 'chromium') return;
    // What a screen reader hears: the browser's accessibility tree.
    const heard = new Set();
    const walk = (node) => {
      heard.add(`${node.role} ${node.name}`);
      (node.children || []).forEach(walk);
    };
    walk(await session.page.accessibility.snapshot({ interestingOnly: true }));
    const shown = offered.filter((e) => !e.hidden && (e.role || e.tag === 'h2'));
    const missing = shown.map((e) => `${e.role || 'heading'} ${e.name}`).filter((entry) => !heard.has(entry));
    if (missing.length) throw new Error(`the accessibility tree lacks ${JSON.stringify(missing.slice(0, 3))}`);
  });

  await check('the keyboard walk and Return', async () => {
    await open(session, pageUrl);
    const offered = await session.run(OFFERED);
    const walk = offered.filter((e) => !e.hidden && (e.role === 'button' || e.role === 'link')).map((e) => e.name);
    const seen = [];
    for (let i = 0; i <= walk.length; ++i) {
      await key(session, 'Tab');
      await settle(session);
      seen.push(await session.run(FOCUSED));
    }
    const expected = [...walk, walk[0]];
    if (JSON.stringify(seen) !== JSON.stringify(expected))
      throw new Error(`Tab went ${JSON.stringify(seen)}, expected ${JSON.stringify(expected)}`);
    const contact = facts.access.find((e) => e.element === facts.routes.Contact[0]).name;
    for (let i = 0; i < walk.length && (await session.run(FOCUSED)) !== contact; ++i) await key(session, 'Tab');
    await key(session, 'Enter');
    await settle(session);
    const headings = await session.run(HEADINGS);
    if (headings !== headingsOf.Contact) throw new Error(`Return on ${contact} shows ${headings}, not ${headingsOf.Contact}`);
  });

  await check('tooltips and the hand pointer', async () => {
    await open(session, pageUrl);
    const offered = await session.run(OFFERED);
    const shown = Object.entries(facts.pointer).filter(([element]) => shownIn(offered, element));
    if (!shown.some(([, p]) => p.hand) || !shown.some(([, p]) => p.tooltip)) throw new Error('no shown element has a hand or tooltip');
    for (const [element, expected] of shown) {
      const [x, y] = await pointAt(session, facts, element);
      await session.move(x, y);
      await session.move(x + 1, y);
      const seen = await session.run(`(() => { const f = document.querySelector('.nw-window');
        return { hand: getComputedStyle(f).cursor.includes('hand.cur'), tooltip: f.title }; })()`);
      if (seen.hand !== expected.hand || seen.tooltip !== expected.tooltip)
        throw new Error(`over ${element}: ${JSON.stringify(seen)}, expected ${JSON.stringify(expected)}`);
    }
  });

  await check("the links' targets", async () => {
    const left = new Map(facts.opens.map((link) => [link.element, link.target]));
    for (const route of Object.values(facts.routes)) {
      await open(session, pageUrl);
      for (const element of route) await click(session, facts, element);
      const offered = await session.run(OFFERED);
      for (const [element, target] of [...left]) {
        if (!shownIn(offered, element)) continue;
        await session.run('(window.__opened = [], true)');
        await click(session, facts, element);
        const opened = await session.run('window.__opened');
        const expected = /^[a-z]+:/.test(target) ? target : new URL(target, filesUrl).href;
        if (JSON.stringify(opened) !== JSON.stringify([expected]))
          throw new Error(`${element} opened ${JSON.stringify(opened)}, expected ${expected}`);
        if (expected.startsWith('file:') && !fs.existsSync(fileURLToPath(expected)))
          throw new Error(`${element} opens ${expected}, which is not on the disc`);
        left.delete(element);
      }
    }
    if (left.size) throw new Error(`never shown on any page: ${[...left.keys()].join(', ')}`);
  });

  await check('the overview as a modal dialog with its stage and Return', async () => {
    await open(session, pageUrl);
    await session.run(`(window.__movie = '', addEventListener('message', (event) => {
      if (event.data && event.data.northwiseMovie) window.__movie = event.data.northwiseMovie; }), true)`);
    await click(session, facts, 'Imagelbloverview');
    await waitFor(session, `document.querySelector('dialog.nw-dialog')?.matches(':modal')`, 'the modal dialog');
    const player = await session.run(`document.querySelector('dialog .nw-stage iframe')?.src`);
    const movie = player && new URLSearchParams(new URL(player).hash.slice(1)).get('movie');
    if (!movie || !fs.existsSync(fileURLToPath(movie))) throw new Error(`the stage plays ${movie}, which is not on the disc`);
    // The movie comes from the disc's data scripts: slow on a busy machine.
    const drawn = await waitFor(session, `window.__movie`, "the movie's first frame", 120);
    if (drawn !== 'drawn') throw new Error(`the player said ${drawn} instead of drawing the movie`);
    const first = await session.screenshot('dialog .nw-stage');
    let moved = false;
    for (const deadline = Date.now() + 20000; !moved && Date.now() < deadline;) {
      await new Promise((resolve) => setTimeout(resolve, 250));
      moved = !first.equals(await session.screenshot('dialog .nw-stage'));
    }
    if (!moved) throw new Error('the movie on the stage did not move within 20 s');
    await key(session, 'Escape');
    await settle(session);
    if (!(await session.run(`document.querySelector('dialog.nw-dialog')?.open`))) throw new Error('Escape closed the overview');
    // Made wider, as by its frame: the stage follows the window.
    const widths = await session.run(`(() => { const f = document.querySelector('dialog .nw-window');
      const before = document.querySelector('dialog .nw-stage').getBoundingClientRect().width;
      f.style.width = (f.getBoundingClientRect().width + 100) + 'px';
      return [before]; })()`);
    await waitFor(session, `document.querySelector('dialog .nw-stage').getBoundingClientRect().width === ${widths[0] + 100}`,
      'the stage following the overview window 100 pixels wider');
    const headings = await session.run(HEADINGS);
    await click(session, facts, facts.routes.Contact[0]);
    if ((await session.run(HEADINGS)) !== headings) throw new Error('the menu took a click under the overview');
    const [x, y] = await session.run(`(() => { const r = document.querySelector('dialog button').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
    // Kept with the other pictures, for when Return is missed.
    fs.writeFileSync(path.join(work, `${engine}-overview-playing.png`), await session.screenshot('dialog.nw-dialog'));
    await session.move(x, y);
    await session.down('left');
    await session.up('left');
    await waitFor(session, `!document.querySelector('dialog.nw-dialog')`, 'the overview going on Return');
    await click(session, facts, facts.routes.Contact[0]);
    if ((await session.run(HEADINGS)) !== headingsOf.Contact) throw new Error('the menu takes no click after the overview');
  });

  await check('Print hands the window alone to the browser', async () => {
    await openPageWith(session, 'ImgBtnPrint');
    await click(session, facts, 'ImgBtnPrint');
    if ((await session.run('window.__printed')) !== 1) throw new Error('Print did not call the browser\'s print once');
    if (engine !== 'chromium') return;
    const pdf = path.join(work, 'printed.pdf');
    fs.writeFileSync(pdf, await session.page.pdf({ printBackground: true }));
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    if (!/^Pages:\s+1$/m.test(info)) throw new Error(`the print is not one page: ${info}`);
    const images = execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).trim().split('\n').slice(2);
    const [width, height] = facts.window.frmMain;
    if (images.length !== 1 || !images[0].includes(` ${width} `) || !images[0].includes(` ${height} `))
      throw new Error(`the print holds other than the window's one ${width} x ${height} picture:\n${images.join('\n')}`);
  });

  for (const [what, leave] of [['Escape', () => key(session, 'Escape')],
                               ['Quit', () => click(session, facts, 'imgBtnQuit')]]) {
    await check(`${what} closes the page or says it can be closed`, async () => {
      await open(session, pageUrl);
      await leave().catch(() => {});
      await waitFor(session, `(() => { const shown = [...document.body.children].filter((e) => !e.hidden);
        return shown.length === 1 && shown[0].id === 'ended' && shown[0].textContent.length > 0; })()`,
      'the page closing or its one sentence', 10).catch(async (error) => {
        if (!(await session.closed())) throw error;
      });
    });
    if (await session.closed()) {
      await session.close();
      session = await launch(engine, nodeModules, 1);
    }
  }
} finally {
  await session.close();
}

await check('the double-size pictures at a device pixel ratio of 2', async () => {
  const doubled = await launch(engine, nodeModules, 2);
  try {
    await open(doubled, pageUrl);
    const ratio = await doubled.run('window.devicePixelRatio');
    if (ratio !== 2) throw new Error(`the engine gave a ratio of ${ratio}`);
    const [width, height] = facts.window.frmMain;
    const size = await doubled.run(`(() => { const c = document.querySelector('${MENU}');
      return [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height]; })()`);
    if (JSON.stringify(size) !== JSON.stringify([2 * width, 2 * height, width, height]))
      throw new Error(`the canvas is ${size}, expected ${2 * width} x ${2 * height} device pixels on ${width} x ${height}`);
    const files = await doubled.run('NorthwisePage.pictureFiles()');
    const single = files.filter((name) => !name.endsWith('@2x.jpg'));
    if (!files.length || single.length) throw new Error(`read pictures other than the double set: ${single.slice(0, 3)}`);
    const shot = path.join(work, `${engine}-double.png`);
    fs.writeFileSync(shot, await doubled.screenshot(MENU));
    const halved = path.join(work, `${engine}-double-halved.png`);
    execFileSync('convert', [shot, '-resize', `${width}x${height}!`, halved]);
    // Halving the double set lands near the single one, not on it: the
    // edges of lettering differ most.
    const differing = differentPixels(halved, path.join(facts.pictures, `${facts.tour[0].page}.png`), '25%');
    if (differing > width * height * 0.04) throw new Error(`${differing} pixels of the halved picture differ (${shot})`);
  } finally {
    await doubled.close();
  }
});

// The page as it stands before its program has started: its copy without
// the program, beside the disc (a <base> keeps its addresses), in a browser
// of its own. At a ratio of 2 its frame is the program's own, as drawn above.
await check('the frame written into the page, before the program, as the program draws it', async () => {
  const html = fs.readFileSync(path.join(copy, 'Northwise.html'), 'utf8');
  const withoutProgram = html.replace('<head>', `<head><base href="${pathToFileURL(copy).href}/">`)
    .replace(/<link rel="preload" as="script"[^>]*>|<script src="[^"]*northwise\.js"><\/script>/g, '');
  if (withoutProgram.includes('northwise.js')) throw new Error("the page's program was not found to leave out");
  const file = path.join(work, 'without program.html');
  fs.writeFileSync(file, withoutProgram);
  const references = { 1: path.join(facts.pictures, `${facts.tour[0].page}.png`), 2: path.join(work, `${engine}-double.png`) };
  for (const [ratio, reference] of Object.entries(references)) {
    const early = await launch(engine, nodeModules, Number(ratio));
    try {
      await early.goto(pathToFileURL(file).href);
      await waitFor(early, 'NorthwisePage.earlyFrame()', `the frame written into the page at a ratio of ${ratio}`);
      const shot = await expectPicture(early, reference, `before the program at a ratio of ${ratio}`);
      if (!(await early.run("document.querySelector('.nw-window').inert")))
        throw new Error(`the frame takes input before the program has started (${shot})`);
    } finally {
      await early.close();
    }
  }
});

await check('nothing read from outside the disc', async () => {
  if (engine === 'chromium' && !requested.some((url) => url.endsWith('.jpg'))) throw new Error('no request was seen');
  // data: and blob: hold bytes the page already has (the player makes its
  // runtime's from the disc's data scripts).
  const outside = requested.filter((url) => !url.startsWith(new URL('.', pageUrl).href) && !/^(data|blob):/.test(url));
  if (outside.length) throw new Error(`the page asked for ${outside.slice(0, 3).join(', ')}`);
});

if (failures.length) {
  console.log(`FAIL: ${failures.length} of the ${engine} checks failed (pictures in ${work})`);
  process.exit(1);
}
fs.rmSync(work, { recursive: true, force: true, maxRetries: 2 });
console.log('PASS');
