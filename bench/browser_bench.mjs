// The browser edition in Chromium, from file://: the menu's first frame
// (and the program's own) against a bare page that shows the same opening
// pictures, alternating in one run, each sample in a browser of its own;
// and the edition's own code
// (its script with the WebAssembly inside, the page with its script, style
// and movie stage written in), without Ruffle and the pictures.
// Usage: node browser_bench.mjs DISC_ROOT NODE_MODULES [SAMPLES]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';

import { launch } from '../tests/browser/engines.mjs';

const [discRoot, nodeModules, samplesArgument] = process.argv.slice(2);
const samples = Number(samplesArgument || 7);
if (!discRoot || !nodeModules) {
  console.error('usage: node browser_bench.mjs DISC_ROOT NODE_MODULES [SAMPLES]');
  process.exit(2);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const files = ['Northwise.html', 'browser/northwise.js'];
let bytes = 0, packed = 0;
for (const file of files) {
  const content = fs.readFileSync(path.join(discRoot, file));
  bytes += content.length;
  packed += zlib.gzipSync(content, { level: 9 }).length;
}
console.log(`browser edition's own code: ${(bytes / 1024).toFixed(1)} KB (${(packed / 1024).toFixed(1)} KB gzipped): ${files.join(', ')}`);

// The menu's first frame (the one written into the page, or the program's
// own where there is none), the program's own first frame, and the
// pictures the program drew in it.
async function menuSample(url) {
  const session = await launch('chromium', nodeModules, 1);
  try {
    await session.page.evaluateOnNewDocument(() => {
      const drawn = [];
      let page;
      Object.defineProperty(window, 'NorthwisePage', { configurable: true, get: () => page, set: (value) => {
        const paintPicture = value.paintPicture;
        value.paintPicture = (id, file, ...rest) => {
          if (!window.__program) drawn.push(file);
          return paintPicture(id, file, ...rest);
        };
        page = value;
      } });
      addEventListener('northwise-frame', (event) => {
        const at = performance.now();
        if (!window.__first) window.__first = at;
        if (event.detail !== 0 && !window.__program) window.__program = { at, pictures: [...new Set(drawn)] };
      });
    });
    await session.goto(url);
    for (let tries = 0; tries < 400 && !(await session.run('window.__program')); ++tries)
      await new Promise((resolve) => setTimeout(resolve, 25));
    const program = await session.run('window.__program');
    if (!program) throw new Error('the menu never drew its first frame');
    return { at: await session.run('window.__first'), program: program.at, pictures: program.pictures };
  } finally {
    await session.close();
  }
}

async function bareSample(url) {
  const session = await launch('chromium', nodeModules, 1);
  try {
    await session.goto(url);
    for (let tries = 0; tries < 400 && !(await session.run('window.__first')); ++tries)
      await new Promise((resolve) => setTimeout(resolve, 25));
    return await session.run('window.__first');
  } finally {
    await session.close();
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'northwise-browser-bench-'));
const copy = path.join(work, 'disc root');
fs.cpSync(discRoot, copy, { recursive: true });
const menuUrl = pathToFileURL(path.join(copy, 'Northwise.html')).href;
const opening = (await menuSample(menuUrl)).pictures;
// The same pictures in plain <img> elements, the time taken once all are
// decoded, as the menu's is once its frame is drawn.
fs.writeFileSync(path.join(copy, 'bare.html'), `<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="margin:0"><div style="position:relative;width:792px;height:551px;overflow:hidden">
${opening.map((file) => `<img style="position:absolute;left:0;top:0" src="browser/${file}">`).join('\n')}
</div><script>
Promise.all([...document.images].map((image) => image.decode())).then(() => { window.__first = performance.now(); });
</script></body></html>`);
const bareUrl = pathToFileURL(path.join(copy, 'bare.html')).href;

const menu = [], program = [], bare = [];
for (let i = 0; i < samples; ++i) {
  const sample = await menuSample(menuUrl);
  menu.push(sample.at);
  program.push(sample.program);
  bare.push(await bareSample(bareUrl));
}
fs.rmSync(work, { recursive: true, force: true });
const m = median(menu), b = median(bare);
console.log(`first frame from file:// (${opening.length} opening pictures, median of ${samples}, Chromium):`);
console.log(`  menu ${m.toFixed(1)} ms [${menu.map((v) => v.toFixed(0)).join(' ')}]`);
console.log(`  the program's own first frame ${median(program).toFixed(1)} ms [${program.map((v) => v.toFixed(0)).join(' ')}]`);
console.log(`  bare page ${b.toFixed(1)} ms [${bare.map((v) => v.toFixed(0)).join(' ')}]`);
console.log(`  ratio ${(m / b).toFixed(2)} (goal at most 1.2)`);
