// Linked into northwise-first-frame (--pre-js): the page as the build sees
// it. It keeps the paint calls of the first window's newest frame, as the
// web host hands them to page.js, and prints them with preload links for
// the pictures they draw, for the page to draw before its program starts.
var NorthwisePage = (function () {
  const frames = {};
  const preloads = [];
  let ratio = 1, first, building, newest;
  const paintCall = (name) => (id, ...args) => { if (id === first) building.push([name, ...args]); };
  const page = {
    devicePixelRatio: () => ratio,
    filesUrl: () => '',
    createWindow(id) { if (first === undefined) first = id; },
    beginPaint(id, ...args) { if (id === first) building = [['beginPaint', ...args]]; },
    paintFill: paintCall('paintFill'),
    paintPicture: paintCall('paintPicture'),
    paintFocusRing: paintCall('paintFocusRing'),
    endPaint(id) { if (id === first) newest = building; },

    // The build's own calls: each program run at one ratio, then the page's part.
    useRatio(value) { ratio = value; first = newest = undefined; },
    keepFrame(folder, media) {
      if (!newest) throw new Error(`the program drew no frame at a ratio of ${ratio}`);
      frames[ratio] = newest;
      const files = new Set(newest.filter(([name]) => name === 'paintPicture').map(([, file]) => file));
      for (const file of files) preloads.push(`<link rel="preload" as="image" href="${folder}/${file}" media="${media}">`);
    },
    printPage() {
      console.log(preloads.join('\n'));
      console.log(`<script type="application/json" id="nw-first-frames">${JSON.stringify(frames).replace(/</g, '\\u003c')}</script>`);
    },
  };
  // Everything else the program asks of the page changes nothing drawn.
  return new Proxy(page, { get: (target, name) => target[name] || (() => {}) });
})();
