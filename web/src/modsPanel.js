// The left strip's list of the selected mods in menu order with their
// numbers. (Its buttons come from the description's parts.)

import { el } from './dom.js';

export function modsPanel({ bridge }) {
  const list = document.getElementById('modList');
  let numbers = [];
  let rows = [];
  let current = -1;

  const counter = document.getElementById('drawerToggle');
  const draw = () => {
    list.replaceChildren(...rows.map((text, i) => el('li', {
      class: i === current ? 'current' : undefined,
      id: `mod-row-${i}`,
      role: 'option',
      'data-row': i,
      'aria-selected': String(i === current),
    }, el('span', { class: 'number' }, numbers[i] ?? ''), el('span', {}, text))));
    if (current >= 0 && current < rows.length) list.setAttribute('aria-activedescendant', `mod-row-${current}`);
    else list.removeAttribute('aria-activedescendant');
    counter.textContent = rows.length ? `MODs (${rows.length})` : 'MODs';
  };
  // As the window says beside its list, by the core's rule: selected mods
  // are kept only while "Save selected MODs" is on.
  const notKept = document.getElementById('modsNotKept');
  const tell = () => { notKept.hidden = !bridge.project.selectedModsNotKept(); };
  bridge.watch('LB_Mods', tell);
  bridge.watch('led_SaveSelctedMODS', tell);

  bridge.watch('LB_SelModNumb', (v) => { numbers = v.items; draw(); });
  bridge.watch('LB_SelectMod', (v) => { rows = v.items; current = v.index; draw(); });

  const select = (row) => bridge.run((p) => {
    p.choose('LB_SelectMod', row);
    p.selectMod(row);
  });
  list.addEventListener('click', (event) => {
    const item = event.target.closest('li');
    if (item) select(Number(item.dataset.row));
  });
  list.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowDown' && current + 1 < rows.length) select(current + 1);
    else if (event.key === 'ArrowUp' && current > 0) select(current - 1);
    else return;
    event.preventDefault();
  });
}
