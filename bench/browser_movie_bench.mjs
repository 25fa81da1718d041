// The browser edition's movie: the time from the click that opens the
// overview to the movie's first frame on the stage, each round in a fresh
// Chromium with a profile of its own (nothing compiled or cached by the
// browser), as the harness page records them. Rounds alternate the folder
// opened from file:// (the page's data scripts) with the same folder served
// over http by this process (Ruffle's own loading), the reference. Prints
// every round and both medians.
// node browser_movie_bench.mjs FOLDER NODE_MODULES [ROUNDS]
import { createReadStream } from "node:fs";
import http from "node:http";
import path from "node:path";
import { launch, wait } from "../tests/browser/engines.mjs";

const [folder, nodeModules, rounds = "5"] = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = http.createServer((request, answer) => {
  const file = path.join(folder, decodeURIComponent(new URL(request.url, "http://x").pathname));
  const stream = createReadStream(file);
  stream.on("error", () => { answer.writeHead(404); answer.end(); });
  stream.on("open", () => {
    answer.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    stream.pipe(answer);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const ways = {
  "file://": new URL(`file://${folder}/stage_harness.html`).href,
  "http (reference)": `http://127.0.0.1:${server.address().port}/stage_harness.html`,
};

async function clickToFirstFrame(address) {
  const browser = await launch("chromium", nodeModules);
  try {
    await browser.goto(address);
    await browser.click("#open");
    const events = await wait("the movie's first frame", 120, () =>
      browser.run("window.northwiseEvents").then((list) =>
        list.some((event) => event.what === "drawn" || event.what === "failed") && list));
    const at = (what) => events.find((event) => event.what === what)?.at;
    if (at("drawn") === undefined) throw new Error(`the movie failed at ${address}`);
    return (at("drawn") - at("click")) / 1000;
  } finally {
    await browser.close();
  }
}

const times = Object.fromEntries(Object.keys(ways).map((way) => [way, []]));
for (let round = 1; round <= Number(rounds); ++round) {
  for (const [way, address] of Object.entries(ways)) {
    times[way].push(await clickToFirstFrame(address));
    console.log(`round ${round}, ${way}: ${times[way].at(-1).toFixed(2)} s from the click to the first frame`);
  }
}
server.close();
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
for (const [way, list] of Object.entries(times)) {
  console.log(`median of ${list.length}, ${way}: ${median(list).toFixed(2)} s` + (way === "file://" ? " (goal: at most 2 s)" : ""));
}
