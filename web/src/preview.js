// The Preview page: the script of the current settings running live on the
// core's simulated adapter. The page draws what the core hands back (screen,
// light bar, rumble, controller, recent outputs) and hands it the keys and
// the mouse; the browser's frames are its clock while the page shows.

import { el, button } from './dom.js';

const kScale = 4; // screen pixels per adapter pixel

// The key map's name of a key of the computer's keyboard, from where the key
// sits (so that Shift or the keyboard's layout do not change what it works).
const kNamedCodes = new Map([
  ['ArrowUp', 'Up'], ['ArrowDown', 'Down'], ['ArrowLeft', 'Left'], ['ArrowRight', 'Right'],
  ['Space', 'Space'], ['Enter', 'Return'], ['NumpadEnter', 'Return'], ['Backspace', 'Backspace'],
  ['Tab', 'Tab'],
]);
function keyName(code) {
  const match = /^(?:Key([A-Z])|Digit(\d)|(F\d{1,2}))$/.exec(code);
  if (match) return match[1] || match[2] || match[3];
  return kNamedCodes.get(code) || '';
}

function keyMapTable(map) {
  const columns = 3;
  const rows = Math.ceil(map.keys.length / columns);
  const table = el('table', { class: 'keymap' });
  for (let r = 0; r < rows; ++r) {
    const tr = el('tr');
    for (let c = 0; c < columns; ++c) {
      const k = map.keys[c * rows + r];
      if (k) tr.append(el('td', {}, el('b', {}, k.key)), el('td', {}, k.what));
    }
    table.append(tr);
  }
  return el('div', { class: 'keymap-holder' }, table, ...map.note.split('\n').map((line) => el('p', { class: 'note' }, line)),
    el('p', { class: 'note' }, 'Here Esc ends playing with the keyboard instead.'));
}

// A rounded box as a path (older browsers lack the canvas's roundRect).
function roundedBox(g, x, y, width, height, radius) {
  const r = Math.min(radius, width / 2, height / 2);
  g.moveTo(x + r, y);
  g.arcTo(x + width, y, x + width, y + height, r);
  g.arcTo(x + width, y + height, x, y + height, r);
  g.arcTo(x, y + height, x, y, r);
  g.arcTo(x, y, x + width, y, r);
  g.closePath();
}

// The controller picture, drawn from the core's design and scaled to fit.
class ControllerPicture {
  constructor(design, preview) {
    this.design = design;
    this.preview = preview;
    this.canvas = el('canvas', { width: design.width, height: design.height, class: 'controller', 'aria-label': 'Controller' });
    this.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    this.canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      this.canvas.setPointerCapture(event.pointerId);
      const { x, y } = this.toDesign(event);
      preview.press(x, y, event.button === 2);
    });
    this.canvas.addEventListener('pointermove', (event) => {
      const { x, y } = this.toDesign(event);
      preview.move(x, y);
    });
    this.canvas.addEventListener('pointerup', (event) => {
      if (event.button === 0 || event.button === 2) preview.release(event.button === 2);
    });
  }

  toDesign(event) {
    const box = this.canvas.getBoundingClientRect();
    const scale = Math.min(box.width / this.design.width, box.height / this.design.height);
    return { x: (event.clientX - box.left) / scale, y: (event.clientY - box.top) / scale };
  }

  draw(values) {
    const g = this.canvas.getContext('2d');
    g.clearRect(0, 0, this.canvas.width, this.canvas.height);
    // The body is the union of its shapes: a wide outline under all the
    // fills leaves only the outer edge.
    const outline = (shape) => {
      g.beginPath();
      if (shape.kind === 'roundedBox') roundedBox(g, shape.x, shape.y, shape.width, shape.height, shape.corner);
      else g.ellipse(shape.x + shape.width / 2, shape.y + shape.height / 2, shape.width / 2, shape.height / 2, 0, 0, 2 * Math.PI);
    };
    g.lineWidth = 4;
    g.strokeStyle = 'rgb(60, 60, 70)';
    g.fillStyle = 'rgb(215, 218, 225)';
    for (const shape of this.design.body) { outline(shape); g.stroke(); }
    for (const shape of this.design.body) { outline(shape); g.fill(); }

    g.font = '9px sans-serif';
    g.textAlign = 'center';
    g.textBaseline = 'middle';
    g.lineWidth = 1.5;
    for (const part of this.design.parts) {
      const held = part.shape !== 'stick' && values[part.channel] !== 0;
      const cx = part.x + part.width / 2;
      const cy = part.y + part.height / 2;
      g.beginPath();
      if (part.shape === 'box') roundedBox(g, part.x, part.y, part.width, part.height, 4);
      else g.ellipse(cx, cy, part.width / 2, part.height / 2, 0, 0, 2 * Math.PI);
      g.fillStyle = held ? 'rgb(31, 111, 235)' : 'rgb(245, 246, 248)';
      g.fill();
      g.stroke();
      if (part.shape === 'stick') {
        const r = part.width / 2;
        g.beginPath();
        g.arc(cx + (values[part.channel] * r) / 100, cy + (values[part.yChannel] * r) / 100, r * 0.45, 0, 2 * Math.PI);
        g.fillStyle = 'rgb(80, 80, 90)';
        g.fill();
        g.stroke();
        continue;
      }
      g.fillStyle = held ? '#fff' : 'rgb(40, 40, 50)';
      g.fillText(part.label, cx, cy);
    }
  }
}

// The outputs of fire, aim and the right stick over the last seconds, one
// lane each, as a step line.
function drawPlot(canvas, history) {
  const g = canvas.getContext('2d');
  const labelWidth = 90;
  const lanes = history.lanes.length;
  const laneHeight = canvas.height / lanes;
  const plotWidth = canvas.width - labelWidth - 4;
  const stride = 1 + lanes;
  const samples = history.samples;
  const newest = samples.length ? samples[samples.length - stride] : 0;
  g.fillStyle = '#fff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.font = '12px sans-serif';
  g.textBaseline = 'middle';
  history.lanes.forEach((lane, i) => {
    const top = i * laneHeight + 4;
    const height = laneHeight - 8;
    const bottom = top + height;
    g.strokeStyle = 'rgb(200, 200, 205)';
    g.lineWidth = 1;
    g.strokeRect(labelWidth + 0.5, top + 0.5, plotWidth, height);
    g.fillStyle = '#000';
    g.fillText(lane.name, 4, top + height / 2 - 8);
    g.fillText(`${lane.min} .. ${lane.max}`, 4, top + height / 2 + 8);
    if (lane.max <= lane.min) return;
    g.beginPath();
    g.strokeStyle = 'rgb(31, 111, 235)';
    g.lineWidth = 1.5;
    let previousY = null;
    for (let s = 0; s < samples.length; s += stride) {
      const x = labelWidth + plotWidth - ((newest - samples[s]) * plotWidth) / history.span;
      const y = bottom - ((samples[s + 1 + i] - lane.min) * height) / (lane.max - lane.min);
      if (previousY === null) g.moveTo(x, y);
      else { g.lineTo(x, previousY); g.lineTo(x, y); }
      previousY = y;
    }
    g.stroke();
  });
}

export class PreviewPage {
  // `keep()` keeps the settings (and with them the slots) in the browser;
  // `part` is the description's part with the page's buttons.
  constructor(module, bridge, settingsFile, keep, part) {
    this.module = module;
    this.part = part;
    this.bridge = bridge;
    this.keep = keep;
    this.core = new module.Preview(settingsFile);
    this.element = null;
    this.frame = 0;
    this.last = 0;
  }

  build() {
    const screen = el('canvas', { width: 128 * kScale, height: 64 * kScale, class: 'screen', 'aria-label': 'Adapter screen' });
    this.screen = { canvas: screen, pixels: el('canvas', { width: 128, height: 64 }) };
    this.status = el('span', { class: 'preview-status', role: 'status' });
    this.problems = el('pre', { class: 'preview-problems', hidden: true });
    const texts = this.part.texts;
    this.light = el('div', { class: 'light-bar', title: texts.lightBar });
    this.rumble = [texts.rumbleA, texts.rumbleB].map((name) => el('progress', { max: 100, value: 0, 'aria-label': name }));
    this.controller = new ControllerPicture(this.module.controllerPicture(), this.core);
    this.plot = el('canvas', { width: 720, height: 256, class: 'plot', 'aria-label': 'Outputs' });
    this.play = el('button', {
      type: 'button', class: 'play', 'aria-pressed': 'false',
      title: 'While pressed, the keyboard works the controller (see the key map); Esc gives the keyboard back.',
    }, 'Play with the keyboard');
    this.play.addEventListener('click', () => this.setPlaying(!this.playing));
    this.playing = false;

    const steps = {
      runPreview: () => this.runSettings(),
      restartPreview: () => this.after(() => this.core.restart()),
      clearPreviewSlots: () => this.after(() => this.core.clearSlots()),
    };
    const buttons = el('div', { class: 'row' },
      ...this.part.rows.flat().map((b) => button(b.caption, b.hint, steps[b.action])),
      this.play,
      this.status);
    const signals = el('div', { class: 'signals' },
      el('span', {}, texts.lightBar), this.light,
      el('span', {}, texts.rumbleA), this.rumble[0],
      el('span', {}, texts.rumbleB), this.rumble[1],
      this.consoleRumble());
    this.element = el('div', { class: 'preview', tabindex: -1, role: 'group', 'aria-label': 'Preview' },
      buttons,
      el('div', { class: 'row top' }, screen, signals, this.problems),
      el('div', { class: 'row top' }, this.controller.canvas, keyMapTable(this.module.keyMap())),
      this.plot);
    this.element.addEventListener('keydown', (event) => this.key(event, true));
    this.element.addEventListener('keyup', (event) => this.key(event, false));
    this.element.addEventListener('focusout', (event) => {
      if (!this.element.contains(event.relatedTarget)) this.setPlaying(false);
    });
    // Working the controller with the mouse plays: the keys join in.
    for (const target of [this.controller.canvas, screen]) target.addEventListener('pointerdown', () => this.setPlaying(true));
    this.draw();
    return this.element;
  }

  // The rumble a game sends: the script reads it with get_rumble.
  consoleRumble() {
    const caption = this.part.texts.consoleRumble;
    const motor = el('select', { 'aria-label': `${caption} motor` },
      ...['RUMBLE_A', 'RUMBLE_B', 'RUMBLE_LT', 'RUMBLE_RT'].map((name, i) => el('option', { value: i }, name)));
    const speed = el('input', { type: 'range', min: 0, max: 100, step: 1, value: 0, 'aria-label': `${caption} speed` });
    const shown = el('output', { 'aria-hidden': 'true' }, '0');
    motor.addEventListener('change', () => {
      speed.value = String(this.core.consoleRumble(Number(motor.value)));
      shown.textContent = speed.value;
    });
    speed.addEventListener('input', () => {
      this.core.setConsoleRumble(Number(motor.value), Number(speed.value));
      shown.textContent = speed.value;
    });
    return el('fieldset', { class: 'console-rumble', title: 'The rumble a game sends to the controller; a script reads it with get_rumble.' },
      el('legend', {}, caption), motor, speed, shown);
  }

  // While playing, the keyboard works the controller and the focus stays on
  // the preview; Esc, the button again or a click elsewhere ends it.
  setPlaying(playing) {
    if (!this.element || playing === this.playing) return;
    this.playing = playing;
    this.play.setAttribute('aria-pressed', String(playing));
    this.play.textContent = playing ? 'Playing: Esc gives the keyboard back' : 'Play with the keyboard';
    this.element.classList.toggle('playing', playing);
    if (playing) this.element.focus({ preventScroll: true });
    else this.core.releaseAll();
  }

  // Keys with Ctrl, Alt or Meta stay the browser's (copy, switch tabs...);
  // Space and Enter on a button press the button, and the preview's own
  // fields keep their keys.
  key(event, down) {
    if (!this.playing) return;
    if (down && event.key === 'Escape') {
      event.preventDefault();
      this.setPlaying(false);
      this.play.focus();
      return;
    }
    if (down && (event.ctrlKey || event.altKey || event.metaKey)) return;
    if (event.target.closest('input, select')) return;
    if (event.target.closest('button') && (event.code === 'Space' || event.code === 'Enter')) return;
    const name = keyName(event.code);
    if (!name) return;
    if (down ? this.core.keyDown(name) : this.core.keyUp(name)) event.preventDefault();
  }

  // The page shows or hides: the adapter runs while it shows. A preview
  // that never ran starts with the current settings.
  shown(visible) {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    if (!visible) {
      this.setPlaying(false);
      this.core.releaseAll();
      return;
    }
    if (!this.core.state().running && !this.core.problems().length) this.runSettings();
    this.last = performance.now();
    const tick = (now) => {
      if (this.core.advance(now - this.last)) this.keep();
      this.last = now;
      this.draw();
      this.frame = requestAnimationFrame(tick);
    };
    this.frame = requestAnimationFrame(tick);
  }

  runSettings() {
    this.after(() => this.bridge.project.runInPreview(this.core));
  }

  // A generated script runs from its start.
  load(script) {
    this.after(() => this.core.load(script));
  }

  // The slot file was replaced (settings opened): the adapter powers up
  // with its slots.
  reloadSlots() {
    this.after(() => this.core.reloadSlots());
  }

  // After a new run (or a script that cannot run), shows it from its start.
  after(call) {
    call();
    this.last = performance.now();
    const problems = this.core.problems();
    if (this.problems) {
      this.problems.textContent = problems.map((p) => `line ${p.line}:${p.column}: ${p.message}`).join('\n');
      this.problems.hidden = !problems.length;
      this.draw();
    }
  }

  draw() {
    if (!this.element) return;
    const state = this.core.state();
    this.status.textContent = state.status;
    this.status.classList.toggle('fault', state.fault);
    this.controller.draw(state.controller);
    if (!state.running) return;
    const { canvas, pixels } = this.screen;
    pixels.getContext('2d').putImageData(new ImageData(this.core.screen(), 128, 64), 0, 0);
    const g = canvas.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(pixels, 0, 0, canvas.width, canvas.height);
    this.light.style.backgroundColor = `rgb(${state.light.join(', ')})`;
    state.rumble.forEach((value, i) => { this.rumble[i].value = value; });
    drawPlot(this.plot, this.core.history());
  }
}
