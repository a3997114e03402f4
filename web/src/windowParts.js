// The panels and buttons that the window adds to the drawn settings, built
// from the parts of the description: each button runs its action of the
// core's action table, or a step of the page's own (generating). A few parts
// get pieces of the page's own beside their buttons: the instructions' text,
// the title picture, the existing script's send control.

import { el, button } from './dom.js';

function drawPicture(canvas, picture, black) {
  const g = canvas.getContext('2d');
  g.fillStyle = black ? '#000' : '#fff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  if (!picture) return;
  g.fillStyle = black ? '#fff' : '#000';
  for (let y = 0; y < picture.height; ++y)
    for (let x = 0; x < picture.width; ++x)
      if (picture.lit[y * picture.width + x] === '1') g.fillRect(2 * x, 2 * y, 2, 2);
}

// The title picture shows instead of the title copy while the picture is chosen.
function titlePicture({ pages, bridge }, panel) {
  const canvas = el('canvas', { width: 256, height: 128, class: 'screen', 'aria-label': 'Title picture' });
  panel.addRow(canvas);
  const refresh = () => {
    const usePicture = bridge.value('led_UsePicTitle')?.on;
    const black = bridge.value('led_BackgroundBlack')?.on ?? true;
    drawPicture(canvas, JSON.parse(bridge.project.picture('SyntaxMemo2')), black);
    canvas.hidden = !usePicture;
    pages.showSetting('edtOLEDTitle', !usePicture);
  };
  for (const name of ['led_UsePicTitle', 'led_BackgroundBlack', 'SyntaxMemo2']) bridge.watch(name, refresh);
}

// The window's pop-up menu of the pasted script is a choice and a button here.
function sendControl({ pages, bridge }, part) {
  const editor = pages.controls.get(part.setting)?.editor;
  const target = el('select', { 'aria-label': 'Send the selected text to' },
    ...part.menu.map((item, i) => el('option', { value: String(i) }, item.caption)));
  const send = () => {
    const { action, argument } = part.menu[Number(target.value)];
    const text = editor ? editor.selection() : '';
    bridge.run((p) => p.act(action, argument, '', text));
  };
  return [target, button('Send selection', 'Send the text selected in the script to the chosen place.', send)];
}

// The "Tick All" switch sits on a panel that a double click on the
// instructions shows and hides; it starts hidden.
function instructions({ pages }, panel, text, toggled) {
  const node = el('pre', { class: 'instructions', title: 'Double-click to show or hide the Tick All switch.' }, text);
  node.addEventListener('dblclick', () => {
    const record = pages.panelOfSetting.get(toggled);
    if (record) pages.setPanelHidden(toggled, !record.hidden);
  });
  panel.addRow(node);
}

// Runs a part's action; the buttons that follow the option editor's actions
// take the state it gives.
function run(bridge, { action, argument }, followers, file = '', text = '') {
  const result = bridge.run((p) => p.act(action, argument, file, text));
  if (result && (result.modify === 'enabled' || result.modify === 'disabled'))
    for (const node of followers) node.disabled = result.modify === 'disabled';
  return result;
}

// What a click on a part's button does, or null for a step of the fronts
// that the page does not offer (the window's links).
function partClick(context, b, followers) {
  const { bridge, files, kinds, ownSteps, frontKeys } = context;
  if (frontKeys.has(b.action)) {
    if (!(b.action in ownSteps)) throw new Error(`The page has no step for the action "${b.action}".`);
    return ownSteps[b.action]?.(b) ?? null;
  }
  if (b.file === 'open') return () => files.open(kinds[b.fileKind], (path) => run(bridge, b, followers, path)?.notice);
  if (b.file === 'save') return () => files.save(kinds[b.fileKind], b.fileName, (path) => run(bridge, b, followers, path));
  return () => {
    const notice = run(bridge, b, followers)?.notice;
    if (notice) bridge.messages.warning(notice);
  };
}

function partButton(context, b, followers) {
  const action = partClick(context, b, followers);
  if (!action) return null;
  const node = action.href
    ? el('a', { class: 'button', href: action.href, target: '_blank', rel: 'noopener', title: b.hint }, b.caption)
    : button(b.caption, b.hint, action);
  if (b.followsOptions) {
    node.disabled = true;
    followers.push(node);
  }
  return node;
}

// The left strip's buttons, and the buttons that stand for the window's
// pop-up menu of the selected mods, are where the page puts them: `strip`
// holds the page's elements for each action.
function leftStrip(context, part, strip) {
  for (const item of part.menu) {
    for (const node of strip[item.action] || []) {
      node.textContent = item.caption;
      node.addEventListener('click', () => run(context.bridge, item, []));
    }
  }
  for (const b of part.rows.flat()) {
    const action = partClick(context, b, []);
    for (const node of strip[b.action] || []) {
      node.textContent = b.caption;
      node.title = b.hint;
      if (action) node.addEventListener('click', action);
    }
  }
}

function buildPart(context, part, panel) {
  const { pages, bridge, description, chosenHandlers } = context;
  const followers = [];
  const rows = part.rows.map((row) => row.map((b) => partButton(context, b, followers)).filter(Boolean))
    .filter((row) => row.length);
  if (part.key === 'instructions') instructions(context, panel, description.messages.instructions, part.toggledPanel);
  if (part.key === 'generate' && rows.length) rows[0][0].classList.add('generate', 'big');
  if (part.key === 'existingScript') rows.unshift([...sendControl(context, part), ...(rows.shift() || [])]);
  let holder = null;
  if (part.holder) {
    holder = el('div', { class: 'option-editor' }, ...rows.flat());
    if (part.afterSetting) panel.addRowAfter(part.setting, holder);
    else panel.addRow(holder);
  } else {
    for (const row of rows) {
      if (part.afterSetting) panel.addRowAfter(part.setting, row.length === 1 ? row[0] : el('div', { class: 'row' }, ...row));
      else panel.addRow(...row);
    }
  }
  if (part.key === 'titlePicture') titlePicture(context, panel);
  if (part.chosen.action) chosenHandlers.set(part.setting, () => run(bridge, part.chosen, followers));
  for (const name of part.hiddenAtStart) pages.showSetting(name, false);
  if (part.shownBy) {
    // Hiding a part keeps its settings as they are.
    bridge.watch(part.shownBy, (v) => {
      if (holder) holder.hidden = !v.on;
      for (const name of part.shownWith) pages.showSetting(name, v.on);
    });
  }
}

export function addWindowParts({ pages, bridge, files, description, generate, chosenHandlers, strip, setupCodes }) {
  const context = {
    pages, bridge, files, description, chosenHandlers,
    kinds: description.files,
    frontKeys: new Set(description.actions.filter((a) => a.front).map((a) => a.key)),
    // The steps of the fronts that the page offers; null for the window's
    // links, which the page has no addresses for.
    ownSteps: {
      generate: () => generate,
      // The guide to every MOD sits beside the page in its folder, offline too.
      openModsGuide: () => ({ href: 'mods.html' }),
      openHomePage: null,
      copySetupCode: () => setupCodes.copy,
      pasteSetupCode: () => setupCodes.paste,
      showOrHide: ({ argument }) => () => {
        const control = pages.controls.get(argument);
        const shown = control && !(control.closest('.row.full') || control).hidden;
        pages.showSetting(argument, !shown);
      },
    },
  };
  for (const part of description.parts) {
    if (part.key === 'selectedMods') leftStrip(context, part, strip);
    // a strip or page the page lays out itself
    if (!part.tab && !part.setting) continue;
    const build = (panel) => buildPart(context, part, panel);
    if (part.panel) pages.addPanel(part.tab, part.page, part.panel, build, true);
    else pages.decorate(part.setting, build);
    if (part.toggledPanel) pages.setPanelHidden(part.toggledPanel, true);
  }
}
