// The page's half of the web host: it carries out what the program asks
// (host/web/page_bridge.h) with the page's elements and hands the browser's
// events to the program (host/web/page_events.cpp) as they come. It decides
// nothing the menu decides: which element is hit, what a key does, where the
// focus goes and what is drawn all come from the program.
'use strict';

var NorthwisePage = (function () {
  // The program's files, pictures and documents lie in the folder the page
  // names on its menu element (this script is written into the page).
  const filesFolder = new URL(document.getElementById('menu').dataset.filesFolder, document.baseURI).href;
  const ratio = window.devicePixelRatio || 1;
  const windows = new Map();
  const pictures = new Map();
  const buttonMasks = [1, 4, 2, 8, 16];
  let wakeUp = null;
  let ended = false;
  // Input goes to the program once it has its first window; before, the
  // early frame is inert and keys do nothing.
  let started = false;
  let early = null;

  const css = (devicePixels) => devicePixels / ratio + 'px';
  const colour = (rgb) => '#' + (rgb >>> 0).toString(16).padStart(6, '0');
  function place(element, x, y, width, height) {
    element.style.left = css(x);
    element.style.top = css(y);
    element.style.width = css(width);
    element.style.height = css(height);
  }

  // Each picture file is read and decoded once; one that fails is left out.
  function picture(file) {
    let loaded = pictures.get(file);
    if (!loaded) {
      const image = new Image();
      image.src = filesFolder + '/' + file;
      loaded = image.decode().then(() => image, () => null);
      pictures.set(file, loaded);
    }
    return loaded;
  }

  function modifiers(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
  }

  // Push buttons and the movie's stage take their own input.
  function ownInput(target) {
    return target instanceof Element && target.closest('.nw-push, .nw-stage') !== null;
  }

  function devicePoint(state, event) {
    const bounds = state.picture.getBoundingClientRect();
    return [Math.floor((event.clientX - bounds.left) * ratio), Math.floor((event.clientY - bounds.top) * ratio)];
  }

  function listen(state) {
    const frame = state.frame;
    // The buttons this window has been told of as held: a move reports a
    // button that changed, and some engines name a button on moves where
    // none did.
    let held = 0;
    const mouse = (pressed, button, event) => {
      const mask = buttonMasks[button] || 0;
      if (((held & mask) !== 0) === pressed) return;
      held ^= mask;
      const [x, y] = devicePoint(state, event);
      (pressed ? Module._nw_press : Module._nw_release)(state.id, button, x, y, modifiers(event));
      hoverAt(state, event);
    };
    // The press is captured until its release, wherever the pointer goes;
    // further buttons pressed or released meanwhile come as moves.
    frame.addEventListener('pointerdown', (event) => {
      if (ownInput(event.target)) return;
      event.preventDefault();
      frame.setPointerCapture(event.pointerId);
      mouse(true, event.button, event);
    });
    frame.addEventListener('pointermove', (event) => {
      if (event.button >= 0) mouse((event.buttons & (buttonMasks[event.button] || 0)) !== 0, event.button, event);
      hoverAt(state, event);
    });
    frame.addEventListener('pointerup', (event) => mouse(false, event.button, event));
    frame.addEventListener('lostpointercapture', () => {
      held = 0;
      Module._nw_lose_press(state.id);
    });
    frame.addEventListener('pointerleave', () => Module._nw_hover(state.id, -1, -1));
    frame.addEventListener('contextmenu', (event) => event.preventDefault());
    frame.addEventListener('auxclick', (event) => event.preventDefault());
    new ResizeObserver(() => {
      const width = Math.round(frame.clientWidth * ratio);
      const height = Math.round(frame.clientHeight * ratio);
      if (state.shown && (width !== state.width || height !== state.height)) Module._nw_resized(state.id, width, height);
    }).observe(frame);
  }

  function hoverAt(state, event) {
    const [x, y] = devicePoint(state, event);
    Module._nw_hover(state.id, x, y);
  }

  function draw(state, steps, ring) {
    const canvas = state.picture;
    if (canvas.width !== state.width || canvas.height !== state.height) {
      canvas.width = state.ring.width = state.width;
      canvas.height = state.ring.height = state.height;
    }
    const context = canvas.getContext('2d');
    for (const step of steps) {
      if (!step.image) {
        context.fillStyle = colour(step.rgb);
        context.fillRect(step.x, step.y, step.width, step.height);
        continue;
      }
      context.save();
      context.beginPath();
      context.rect(step.clip[0], step.clip[1], step.clip[2], step.clip[3]);
      context.clip();
      context.drawImage(step.image, step.x, step.y, step.width, step.height);
      context.restore();
    }
    const ringContext = state.ring.getContext('2d');
    ringContext.clearRect(0, 0, state.ring.width, state.ring.height);
    if (ring) {
      const [x, y, width, height, line, outer, inner] = ring;
      const frame = (inset, rgb) => {
        ringContext.fillStyle = colour(rgb);
        const left = x + inset, top = y + inset, w = width - 2 * inset, h = height - 2 * inset;
        ringContext.fillRect(left, top, w, line);
        ringContext.fillRect(left, top + h - line, w, line);
        ringContext.fillRect(left, top, line, h);
        ringContext.fillRect(left + w - line, top, line, h);
      };
      frame(0, outer);
      frame(line, inner);
    }
  }

  function offeredElement(state, index, role) {
    let element = state.offered[index];
    if (element) return element;
    const tags = { heading: 'h2', text: 'p', unavailable: 'p' };
    element = document.createElement(tags[role] || 'div');
    if (role === 'button' || role === 'link') {
      element.setAttribute('role', role);
      element.tabIndex = -1;
      element.addEventListener('click', () => Module._nw_activate(state.id, index));
    }
    if (role === 'unavailable') element.setAttribute('aria-disabled', 'true');
    state.offered[index] = element;
    state.layer.append(element);
    return element;
  }

  function showEnded() {
    const sentence = document.getElementById('ended');
    sentence.hidden = false;
    document.body.replaceChildren(sentence);
  }

  // The opening pictures the page names for this display are decoded while
  // the program starts.
  for (const link of document.querySelectorAll('link[rel=preload][as=image]')) {
    if (matchMedia(link.media).matches && link.href.startsWith(filesFolder + '/'))
      picture(link.href.slice(filesFolder.length + 1));
  }

  window.addEventListener('keydown', (event) => {
    if (ended || !started) return;
    const code = event.keyCode;
    const onPushButton = event.target instanceof HTMLButtonElement;
    // Tab is the program's while it reaches the window's elements; Escape is
    // always the program's, so a dialog never closes by itself.
    if ((code === 9 && Module._nw_keyboard_reaches_elements()) || code === 27 ||
        (!onPushButton && [13, 32, 37, 38, 39, 40].includes(code)))
      event.preventDefault();
    Module._nw_key_down(code, event.shiftKey ? 1 : 0, event.repeat ? 1 : 0);
  }, true);
  // The focus shows only while the page has the keyboard.
  window.addEventListener('focus', () => { if (!ended && started) Module._nw_page_active(1); });
  window.addEventListener('blur', () => { if (!ended && started) Module._nw_page_active(0); });
  window.addEventListener('keyup', (event) => {
    if (!ended && started) Module._nw_key_up(event.keyCode);
  }, true);

  function windowElements() {
    const frame = document.createElement('div');
    const picture = document.createElement('canvas');
    picture.className = 'nw-picture';
    const ring = document.createElement('canvas');
    ring.className = 'nw-ring';
    frame.append(picture, ring);
    return { frame, picture, ring };
  }

  const page = {
    filesUrl: () => filesFolder,
    devicePixelRatio: () => ratio,

    // The program's first window takes over the early frame's elements, whose
    // picture stays until the program's own frame replaces it.
    createWindow(id, sizable) {
      started = true;
      const adopted = early && !early.owner;
      const { frame, picture, ring } = adopted ? early : windowElements();
      frame.className = 'nw-window' + (sizable ? ' nw-sizable' : '');
      frame.inert = false;
      // The offered elements are laid out only once the program's first
      // frame is drawn: laying out their text first (the page's first text)
      // held the opening pictures back.
      const layer = document.createElement('div');
      layer.className = 'nw-offered';
      layer.hidden = true;
      frame.append(layer);
      const state = { id, frame, picture, ring, layer, root: frame, offered: [], buttons: new Map(), later: [],
                      steps: [], ringStep: null, frames: 0, width: 0, height: 0, shown: false, modal: false };
      windows.set(id, state);
      if (adopted) early.owner = state;
      listen(state);
    },

    showWindow(id, modal, width, height) {
      const state = windows.get(id);
      state.shown = true;
      state.modal = modal;
      state.width = width;
      state.height = height;
      state.frame.style.width = css(width);
      state.frame.style.height = css(height);
      if (!modal) {
        document.getElementById('menu').append(state.frame);
        return;
      }
      const dialog = document.createElement('dialog');
      dialog.className = 'nw-dialog';
      dialog.append(state.frame);
      dialog.addEventListener('cancel', (event) => event.preventDefault());
      // Closed by the browser all the same: it stays while the window does.
      dialog.addEventListener('close', () => { if (state.shown) dialog.showModal(); });
      document.body.append(dialog);
      state.root = dialog;
      dialog.showModal();
    },

    hideWindow(id) {
      const state = windows.get(id);
      state.shown = false;
      if (state.root instanceof HTMLDialogElement) state.root.close();
      state.root.hidden = true;
    },

    destroyWindow(id) {
      const state = windows.get(id);
      if (state.stage) northwiseMovieStage.stop(state.stage);
      state.root.remove();
      windows.delete(id);
    },

    setBlocked(id, blocked) { windows.get(id).frame.inert = blocked; },

    pictureLater(id, file) { windows.get(id).later.push(file); },

    beginPaint(id, width, height, rgb) {
      const state = windows.get(id);
      state.width = width;
      state.height = height;
      state.steps = [{ rgb, x: 0, y: 0, width, height }];
      state.ringStep = null;
    },

    paintFill(id, x, y, width, height, rgb) { windows.get(id).steps.push({ rgb, x, y, width, height }); },

    paintPicture(id, file, x, y, width, height, clipX, clipY, clipWidth, clipHeight) {
      windows.get(id).steps.push({ file, x, y, width, height, clip: [clipX, clipY, clipWidth, clipHeight] });
    },

    paintFocusRing(id, x, y, width, height, line, outer, inner) {
      windows.get(id).ringStep = [x, y, width, height, line, outer, inner];
    },

    // A frame appears whole, once its pictures are decoded, and only if no
    // newer one came meanwhile; after a window's first frame, the pictures
    // it shows later are read.
    endPaint(id) {
      const state = windows.get(id);
      const steps = state.steps, ring = state.ringStep;
      const frame = ++state.frames;
      Promise.all(steps.map((step) => (step.file ? picture(step.file) : null))).then((images) => {
        if (frame !== state.frames || !windows.has(id)) return;
        state.framesDrawn = frame;
        images.forEach((image, index) => { steps[index].image = image; });
        draw(state, steps.filter((step) => !step.file || step.image), ring);
        if (!state.drawn) {
          state.drawn = performance.now();
          state.layer.hidden = false;
          const focused = state.offered[state.focusedIndex];
          if (focused) focused.focus({ preventScroll: true });
          setTimeout(() => state.later.forEach(picture), 0);
        }
        window.dispatchEvent(new CustomEvent('northwise-frame', { detail: id }));
      });
    },

    offerElement(id, index, role, name, description, x, y, width, height, shown, focused, pressed) {
      const state = windows.get(id);
      const element = offeredElement(state, index, role);
      if (element.textContent !== name) element.textContent = name;
      if (role === 'button' || role === 'link') element.setAttribute('aria-label', name);
      if (description) element.setAttribute('aria-description', description);
      else element.removeAttribute('aria-description');
      if (pressed) element.setAttribute('aria-pressed', 'true');
      else element.removeAttribute('aria-pressed');
      place(element, x, y, width, height);
      element.hidden = !shown;
      if (focused) state.focusedIndex = index;
      else if (state.focusedIndex === index) state.focusedIndex = undefined;
      if (focused && document.activeElement !== element) element.focus({ preventScroll: true });
    },

    pushButton(id, index, caption, x, y, width, height, shown) {
      const state = windows.get(id);
      let button = state.buttons.get(index);
      if (!button) {
        button = document.createElement('button');
        button.type = 'button';
        button.className = 'nw-push';
        button.addEventListener('click', () => Module._nw_click_push_button(id, index));
        state.buttons.set(index, button);
        state.frame.append(button);
        if (state.buttons.size === 1) button.focus({ preventScroll: true });
      }
      button.textContent = caption;
      place(button, x, y, width, height);
      button.hidden = !shown;
    },

    hover(id, hand, tooltip) {
      const state = windows.get(id);
      state.frame.classList.toggle('nw-hand', hand);
      if (tooltip) state.frame.title = tooltip;
      else state.frame.removeAttribute('title');
    },

    playMovie(id, x, y, width, height, movieUrl, settings) {
      const state = windows.get(id);
      if (state.stage) northwiseMovieStage.stop(state.stage);
      state.stage = document.createElement('div');
      state.stage.className = 'nw-stage';
      place(state.stage, x, y, width, height);
      state.frame.append(state.stage);
      northwiseMovieStage.play(state.stage, movieUrl, settings);
    },

    placeMovie(id, x, y, width, height) {
      const state = windows.get(id);
      if (state.stage) place(state.stage, x, y, width, height);
    },

    // Mail goes to the browser's mail handler without leaving the page;
    // documents and web pages open in a tab of their own.
    open(target) {
      if (/^mailto:/i.test(target)) {
        const link = document.createElement('a');
        link.href = target;
        link.click();
        return;
      }
      window.open(target, '_blank', 'noopener');
    },

    print(id) {
      const frame = windows.get(id).frame;
      frame.classList.add('nw-printed');
      window.addEventListener('afterprint', () => frame.classList.remove('nw-printed'), { once: true });
      window.print();
    },

    quit() {
      ended = true;
      window.close();
      if (!window.closed) showEnded();
    },

    modalWaiting(wake) { wakeUp = wake; },

    // Resumed once the running event is over, never inside it.
    wakeModal() {
      const wake = wakeUp;
      wakeUp = null;
      if (wake) setTimeout(wake, 0);
    },

    // The picture files read so far.
    pictureFiles: () => [...pictures.keys()],
    // When the early frame appeared (performance.now()), or null.
    earlyFrame: () => (early && early.drawn) || null,
    // Whether every window shows its newest frame.
    settled: () => [...windows.values()].every((state) => (state.framesDrawn || 0) === state.frames),
    // When each window's first frame appeared (performance.now()), by id.
    firstFrames: () => Object.fromEntries([...windows].map(([id, state]) => [id, state.drawn || null])),
  };

  // The main window's first frame for this display's ratio, as the program
  // draws it: the build ran the program and wrote its paint calls into the
  // page (first_frame.cpp). They are drawn as the program's would be, as
  // soon as their pictures are decoded.
  function drawEarlyFrame() {
    const printed = document.getElementById('nw-first-frames');
    const calls = printed && JSON.parse(printed.textContent)[ratio];
    if (!calls) return Promise.resolve();
    early = { ...windowElements(), steps: [], ringStep: null, width: 0, height: 0 };
    windows.set(0, early);
    for (const [call, ...args] of calls) page[call](0, ...args);
    windows.delete(0);
    early.frame.className = 'nw-window';
    early.frame.inert = true;
    early.frame.style.width = css(early.width);
    early.frame.style.height = css(early.height);
    document.getElementById('menu').append(early.frame);
    const steps = early.steps;
    return Promise.all(steps.map((step) => (step.file ? picture(step.file) : null))).then((images) => {
      images.forEach((image, index) => { steps[index].image = image; });
      draw(early, steps.filter((step) => !step.file || step.image), early.ringStep);
      early.drawn = performance.now();
      window.dispatchEvent(new CustomEvent('northwise-frame', { detail: 0 }));
    });
  }
  const earlyFrameDrawn = drawEarlyFrame();
  // The program's start waits for the early frame: on the page's one
  // thread it would hold that frame back (start_program.js).
  page.afterEarlyFrame = (start) => earlyFrameDrawn.then(start);
  return page;
})();
