// The browser edition's movie in one engine, from read-only file:// folders
// as the disc holds them: the overview's movie plays (the stage's pictures
// change after its first frame), and a movie that cannot be read leaves the
// notice every edition shows on the stage.
// node movie_stage_test.mjs ENGINE FOLDER BROKEN_FOLDER NOTICE_HEADER
import { readFileSync, writeFileSync } from "node:fs";
import { start, wait } from "./browsers.mjs";

const [engine, folder, brokenFolder, noticeHeader] = process.argv.slice(2);
const harness = (root) => new URL(`file://${root}/stage_harness.html`).href;
// The words as the editions' one table holds them.
const cannotPlay = readFileSync(noticeHeader, "utf8").match(/{MovieNotice::CannotPlay, "([^"]*)"}/)[1];

const events = (browser) => browser.evaluate("return window.northwiseEvents");
const heard = (browser, what) => events(browser).then((list) => list.find((event) => event.what === what));

const browser = await start(engine);
try {
  await browser.open(harness(folder));
  await browser.click("#open");
  const outcome = await wait(`${engine}: the movie's first frame, or its failure`, 120, () =>
    events(browser).then((list) => list.find((event) => event.what === "drawn" || event.what === "failed")));
  if (outcome.what !== "drawn") throw new Error(`${engine}: the overview's movie failed to play from ${folder}`);
  const moved = await wait(`${engine}: two screenshots of the stage that differ`, 30, async () => {
    const first = await browser.screenshot();
    const second = await browser.screenshot();
    return first !== second && second;
  });
  if (process.env.NORTHWISE_SHOTS) writeFileSync(`${process.env.NORTHWISE_SHOTS}/${engine}-playing.png`, moved, "base64");

  await browser.open(harness(brokenFolder));
  await browser.click("#open");
  await wait(`${engine}: the broken movie's failure`, 120, () => heard(browser, "failed"));
  const line = await browser.inFrame("#stage iframe", "return document.getElementById('loading').textContent");
  if (line !== cannotPlay) throw new Error(`${engine}: the broken movie's stage says "${line}", not "${cannotPlay}"`);
  if (process.env.NORTHWISE_SHOTS) {
    writeFileSync(`${process.env.NORTHWISE_SHOTS}/${engine}-broken.png`, await browser.screenshot(), "base64");
  }
  console.log(`${engine}: the movie plays from file:// and a broken one shows the notice`);
} finally {
  await browser.close();
}
