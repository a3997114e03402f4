// One control per setting, bound to the core's store: the user's edits and
// clicks go to the project, and every value the project holds shows here.

import { el, plainText } from './dom.js';
import { codeEditor } from './editor.js';

// Kinds that show their caption themselves, and kinds that take the panel's width.
export const ownCaption = new Set(['switch', 'option group']);
export const large = new Set(['code text', 'plain text', 'item list', 'plain list', 'option group']);
// The width and the rows of options are the core's rules, carried in the
// description.
export function isWide(def) {
  return def.wide;
}

function sameItems(a, b) {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

function fillOptions(select, items) {
  const current = [...select.options].map((o) => o.text);
  if (sameItems(current, items)) return;
  select.replaceChildren(...items.map((text) => el('option', {}, text)));
}

// Typing in a field or an editor is one step of the journal until the
// focus leaves it.
function typed(project, name) {
  project.editing(name);
  return project;
}

function endsTyping(control, bridge) {
  control.addEventListener('focusout', () => {
    bridge.project.editDone();
    bridge.onSteps();
  });
}

function switchControl(def, bridge) {
  const control = el('button', { type: 'button', class: 'switch', role: 'switch' },
    el('span', { class: 'led' }), plainText(def.caption));
  control.addEventListener('click', () => bridge.run((p) => p.click(def.name)));
  bridge.watch(def.name, (v) => {
    control.classList.toggle('on', v.on);
    control.setAttribute('aria-checked', String(v.on));
  });
  return control;
}

// A field whose text the script could not use is marked, with a hint that
// says what it needs; the text stays as the user typed it.
function fieldControl(def, bridge) {
  const input = el('input', { type: 'text', spellcheck: 'false' });
  input.addEventListener('input', () => bridge.run((p) => typed(p, def.name).setText(def.name, input.value)));
  endsTyping(input, bridge);
  bridge.watch(def.name, (v) => {
    if (input.value !== v.text) input.value = v.text;
    input.classList.toggle('invalid', Boolean(v.problem));
    const need = v.problem ? `The script needs ${v.problem} here.` : '';
    input.title = [need, def.hint].filter(Boolean).join('\n');
  });
  return input;
}

function choiceControl(def, bridge, chosen, colours) {
  const select = el('select');
  if (colours) {
    select.classList.add('colour');
    for (const c of colours) select.append(el('option', { style: `background:${c.swatch}` }, c.name));
  }
  select.addEventListener('change', () => {
    bridge.run((p) => p.choose(def.name, select.selectedIndex));
    chosen(def.name);
  });
  bridge.watch(def.name, (v) => {
    if (!colours) fillOptions(select, v.items);
    select.selectedIndex = v.index < select.options.length ? v.index : -1;
    if (colours) select.style.borderLeftColor = colours[v.index]?.swatch || 'transparent';
  });
  return select;
}

function optionGroup(def, bridge, chosen) {
  const group = el('fieldset', { class: 'options' }, el('legend', {}, plainText(def.caption)));
  const rows = def.rows;
  group.style.setProperty('--rows', rows);
  group.classList.toggle('one-row', rows === 1);
  const radios = def.items.map((caption, index) => {
    const radio = el('input', { type: 'radio', name: def.name });
    radio.addEventListener('change', () => {
      bridge.run((p) => p.choose(def.name, index));
      chosen(def.name);
    });
    group.append(el('label', {}, radio, plainText(caption)));
    return radio;
  });
  bridge.watch(def.name, (v) => radios.forEach((r, i) => { r.checked = i === v.index; }));
  return group;
}

function codeControl(def, bridge, language) {
  const holder = el('div', { class: 'code' });
  const editor = codeEditor(holder, language, (text) => bridge.run((p) => typed(p, def.name).setLines(def.name, text)), accessibleName(def));
  endsTyping(holder, bridge);
  holder.editor = editor;
  bridge.watch(def.name, (v) => editor.setText(v.items.join('\n')));
  return holder;
}

function memoControl(def, bridge) {
  const area = el('textarea', { spellcheck: 'false', wrap: 'off' });
  area.addEventListener('input', () => bridge.run((p) => typed(p, def.name).setLines(def.name, area.value)));
  endsTyping(area, bridge);
  bridge.watch(def.name, (v) => {
    const text = v.items.join('\n');
    if (area.value !== text) area.value = text;
  });
  return area;
}

function listControl(def, bridge, chosen) {
  const list = el('select', { size: def.kind === 'plain list' ? 5 : 6, class: 'list' });
  list.addEventListener('change', () => {
    bridge.run((p) => p.choose(def.name, list.selectedIndex));
    chosen(def.name);
  });
  bridge.watch(def.name, (v) => {
    fillOptions(list, v.items);
    list.selectedIndex = v.index < v.items.length ? v.index : -1;
  });
  return list;
}

function captionControl(def, bridge) {
  const label = el('span', { class: 'caption' });
  label.addEventListener('click', () => bridge.run((p) => p.captionClicked(def.name)));
  bridge.watch(def.name, (v) => { label.textContent = plainText(v.text); });
  return label;
}

// The control of a setting. `context` holds the code editors' language, the
// colour table and `chosen(name)`, run after the user picks an item.
export function makeControl(def, bridge, context) {
  let control;
  switch (def.kind) {
    case 'switch': control = switchControl(def, bridge); break;
    case 'text field': case 'plain field': case 'name field': control = fieldControl(def, bridge); break;
    case 'choice list': case 'plain choice': control = choiceControl(def, bridge, context.chosen); break;
    case 'colour choice': control = choiceControl(def, bridge, context.chosen, context.colours); break;
    case 'option group': control = optionGroup(def, bridge, context.chosen); break;
    case 'code text': control = codeControl(def, bridge, context.language); break;
    case 'plain text': control = memoControl(def, bridge); break;
    case 'item list': case 'plain list': control = listControl(def, bridge, context.chosen); break;
    default: control = captionControl(def, bridge);
  }
  control.dataset.setting = def.name;
  if (def.hint && !control.title) control.title = def.hint;
  // an editor's holder is no control; the editor inside carries the name
  const captioned = ownCaption.has(def.kind) && plainText(def.caption || '').trim();
  if (!captioned && def.kind !== 'code text') control.setAttribute('aria-label', accessibleName(def));
  return control;
}

// What a screen reader calls a setting's control: its caption, or where the
// setting has none, its panel's and subpage's names.
function accessibleName(def) {
  return plainText(def.caption || [def.panel, def.subpage].filter(Boolean).join(': ') || def.name).trim();
}
