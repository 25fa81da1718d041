// The browser edition's movie from file://: the time from the click that
// opens the overview to the movie's first frame on the stage, each round in
// a fresh Chromium with a profile of its own (nothing compiled or cached by
// the browser), as the harness page records them. Prints every round and
// the median.
// node browser_movie_bench.mjs FOLDER [ROUNDS]
import { start, wait } from "../tests/browser/browsers.mjs";

const [folder, rounds = "5"] = process.argv.slice(2);
const times = [];
for (let round = 1; round <= Number(rounds); ++round) {
  const browser = await start("chromium");
  try {
    await browser.open(new URL(`file://${folder}/stage_harness.html`).href);
    await browser.click("#open");
    const events = await wait("the movie's first frame", 120, () =>
      browser.evaluate("return window.northwiseEvents").then((list) =>
        list.some((event) => event.what === "drawn" || event.what === "failed") && list));
    const at = (what) => events.find((event) => event.what === what)?.at;
    if (at("drawn") === undefined) throw new Error(`round ${round}: the movie failed`);
    times.push((at("drawn") - at("click")) / 1000);
    console.log(`round ${round}: ${times.at(-1).toFixed(2)} s from the click to the first frame`);
  } finally {
    await browser.close();
  }
}
const sorted = [...times].sort((a, b) => a - b);
console.log(`median of ${times.length}: ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} s (goal: at most 2 s)`);
