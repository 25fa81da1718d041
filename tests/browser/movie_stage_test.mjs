// The browser edition's movie in one engine, from read-only file:// folders
// as the disc holds them: the overview's movie plays (the stage's pictures
// change after its first frame), and a movie that cannot be read leaves the
// notice every edition shows on the stage.
// node movie_stage_test.mjs ENGINE FOLDER BROKEN_FOLDER NOTICE_HEADER NODE_MODULES
import { readFileSync, writeFileSync } from 'node:fs';
import { launch, wait } from './engines.mjs';

const [engine, folder, brokenFolder, noticeHeader, nodeModules] = process.argv.slice(2);
const harness = (root) => new URL(`file://${root}/stage_harness.html`).href;
// The words as the editions' one table holds them.
const cannotPlay = readFileSync(noticeHeader, 'utf8').match(/{MovieNotice::CannotPlay, "([^"]*)"}/)[1];

const heard = (browser, ...what) =>
  browser.run('window.northwiseEvents').then((list) => list.find((event) => what.includes(event.what)));
// Waits until the page hears one of WHAT; if it never does, what the page
// heard and what its stage shows tell where it stopped.
const hear = (browser, label, ...what) =>
  wait(`${engine}: ${label}`, 120, () => heard(browser, ...what)).catch(async (error) => {
    const events = await browser.run('JSON.stringify(window.northwiseEvents)').catch(() => 'unreadable');
    const line = await browser.inFrame('#stage iframe', "document.getElementById('loading').textContent")
      .catch(() => 'no stage frame');
    throw new Error(`${error.message}; heard ${events}; the stage says "${line}"`);
  });

const browser = await launch(engine, nodeModules);
try {
  await browser.goto(harness(folder));
  await browser.click('#open');
  const outcome = await hear(browser, "the movie's first frame, or its failure", 'drawn', 'failed');
  if (outcome.what !== 'drawn') throw new Error(`${engine}: the overview's movie failed to play from ${folder}`);
  const moved = await wait(`${engine}: two screenshots of the stage that differ`, 30, async () => {
    const first = await browser.screenshot('#stage');
    const second = await browser.screenshot('#stage');
    return !first.equals(second) && second;
  });
  if (process.env.NORTHWISE_SHOTS) writeFileSync(`${process.env.NORTHWISE_SHOTS}/${engine}-playing.png`, moved);

  await browser.goto(harness(brokenFolder));
  await browser.click('#open');
  await hear(browser, "the broken movie's failure", 'failed');
  const line = await browser.inFrame('#stage iframe', "document.getElementById('loading').textContent");
  if (line !== cannotPlay) throw new Error(`${engine}: the broken movie's stage says "${line}", not "${cannotPlay}"`);
  if (process.env.NORTHWISE_SHOTS) writeFileSync(`${process.env.NORTHWISE_SHOTS}/${engine}-broken.png`, await browser.screenshot('#stage'));
  console.log(`${engine}: the movie plays from file:// and a broken one shows the notice`);
} finally {
  await browser.close();
}
