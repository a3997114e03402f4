// The tabs, nested pages and panels of the page, drawn from the settings
// description as the window draws them: every shown setting gets its control
// on the panel its place names. A page is built when it is first shown.
// Settings that name a subpage sit on that tab of a page control at the foot
// of their panel.

import { el, plainText } from './dom.js';
import { makeControl, ownCaption, large, isWide } from './controls.js';

const key = (tab, page) => `${tab}\u0001${page}`;

let lastId = 0;
const uniqueId = (prefix) => `${prefix}-${++lastId}`;

// A tab of a tab strip shows whether it is the selected one; only the
// selected tab is in the keyboard's Tab order, the arrows move along the strip.
function selectTab(button, selected) {
  button.classList.toggle('active', selected);
  button.setAttribute('aria-selected', String(selected));
  button.tabIndex = selected ? 0 : -1;
}

// Left and Right (Home and End) move to a tab of the strip and show it.
function tabKeys(strip) {
  strip.addEventListener('keydown', (event) => {
    const tabs = [...strip.querySelectorAll(':scope > [role=tab]')];
    const at = tabs.indexOf(document.activeElement);
    if (at < 0) return;
    const to = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: tabs.length - 1 }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    const id = tabs[(to + tabs.length) % tabs.length].id;
    document.getElementById(id).click();
    // the strip may have been drawn anew by the click
    document.getElementById(id)?.focus();
  });
}

// The rows of one panel (or subpage): a caption and the controls that share
// it stand in one row; switches, option groups, lists and editors take a row
// of their own.
class Rows {
  constructor(body, labels) {
    this.body = body;
    this.labels = labels;
    this.row = null;
    this.caption = null;
  }

  end() {
    this.row = null;
    this.caption = null;
  }

  label(def, text) {
    const label = el('label', { class: 'caption', title: def.hint || undefined }, text);
    this.labels.set(def.name, label);
    return label;
  }

  add(def, control) {
    if (def.kind === 'caption') {
      this.end();
      this.row = el('div', { class: 'row' }, control);
      this.body.append(this.row);
      this.caption = plainText(def.text);
      return;
    }
    const caption = plainText(def.caption);
    if (ownCaption.has(def.kind) || large.has(def.kind)) {
      this.end();
      if (!ownCaption.has(def.kind) && caption) this.body.append(this.label(def, caption));
      this.body.append(el('div', { class: 'row full' }, control));
      return;
    }
    if (this.row && caption && caption === this.caption) {
      this.row.append(control);
      return;
    }
    this.end();
    this.row = el('div', { class: 'row' });
    if (caption) this.row.append(this.label(def, caption));
    this.row.append(control);
    this.body.append(this.row);
    this.caption = caption;
  }
}

export class Pages {
  // `context` is handed to every control (see makeControl).
  constructor(description, bridge, context, parts) {
    this.bridge = bridge;
    this.context = context;
    this.parts = parts; // {tabs, pages, page}
    this.tabs = [...description.tabs];
    this.pages = new Map();
    this.controls = new Map(); // setting name -> control
    this.labels = new Map(); // setting name -> its caption label
    this.panelOfSetting = new Map(); // setting name -> panel record
    this.decorations = []; // {setting, build} run when that setting's panel is built
    this.current = { tab: -1, pages: new Map() };

    for (const tab of this.tabs) {
      if (!tab.pages.length) this.page(tab.caption, '');
      for (const p of tab.pages) this.page(tab.caption, p);
    }
    for (const def of description.settings) {
      if (def.hidden || !def.tab) continue;
      const panel = this.panel(def.tab, def.page, def.panel);
      panel.settings.push(def);
      this.panelOfSetting.set(def.name, panel);
    }
  }

  page(tab, page) {
    const nested = this.tabs.find((t) => t.caption === tab)?.pages || [];
    // a tab of nested pages shows its own panels on its first page
    const name = !page && nested.length ? nested[0] : page;
    let record = this.pages.get(key(tab, name));
    if (!record) {
      record = { tab, page: name, panels: [], element: null };
      this.pages.set(key(tab, name), record);
    }
    return record;
  }

  // The panel of that place, made on demand; a new panel goes after the
  // others, or before them when `first`.
  panel(tab, page, name, first = false) {
    const record = this.page(tab, page);
    let panel = record.panels.find((p) => p.name === name);
    if (!panel) {
      panel = { name, settings: [], builders: [], element: null, hidden: false };
      if (first) record.panels.unshift(panel);
      else record.panels.push(panel);
    }
    return panel;
  }

  // A panel of the page's own (not from the description), built by `build(api)`.
  addPanel(tab, page, name, build, first = false) {
    this.panel(tab, page, name, first).builders.push(build);
  }

  // A top-level tab of the page's own, after the others: `build()` makes its
  // element when it first shows, and `shown(visible)` hears each time it
  // shows or hides.
  addTab(caption, build, shown) {
    this.tabs.push({ caption, pages: [] });
    Object.assign(this.page(caption, ''), { build, shown });
  }

  // Runs `build(api)` when the panel that holds this setting is built.
  decorate(setting, build) {
    const panel = this.panelOfSetting.get(setting);
    if (panel) panel.builders.push(build);
  }

  showSetting(name, visible) {
    for (const node of [this.controls.get(name), this.labels.get(name)]) {
      const target = node?.closest('.row.full') || node;
      if (target) target.hidden = !visible;
    }
  }

  buildPanel(panel) {
    const box = el('fieldset', { class: 'panel' }, el('legend', {}, plainText(panel.name)));
    const body = el('div', { class: 'rows' });
    box.append(body);
    const rows = new Rows(body, this.labels);
    const subpages = new Map();
    let tabStrip = null;
    const subpageRows = (name) => {
      let sub = subpages.get(name);
      if (!sub) {
        if (!tabStrip) {
          const strip = el('div', { class: 'subtabs', role: 'tablist', 'aria-label': plainText(panel.name) });
          tabKeys(strip);
          tabStrip = el('div', { class: 'subpages' }, strip);
        }
        const id = uniqueId('subpage');
        const content = el('div', { class: 'rows', role: 'tabpanel', id, 'aria-labelledby': `${id}-tab` });
        const tabButton = el('button', { type: 'button', role: 'tab', id: `${id}-tab`, 'aria-controls': id }, plainText(name));
        tabButton.addEventListener('click', () => {
          for (const [, s] of subpages) {
            s.content.hidden = s !== sub;
            selectTab(s.button, s === sub);
          }
        });
        tabStrip.firstChild.append(tabButton);
        tabStrip.append(content);
        sub = { content, button: tabButton, rows: new Rows(content, this.labels) };
        content.hidden = subpages.size > 0;
        selectTab(tabButton, subpages.size === 0);
        subpages.set(name, sub);
      }
      return sub.rows;
    };
    let wide = false;
    for (const def of panel.settings) {
      const control = makeControl(def, this.bridge, this.context);
      this.controls.set(def.name, control);
      (def.subpage ? subpageRows(def.subpage) : rows).add(def, control);
      wide = wide || isWide(def);
    }
    if (tabStrip) box.append(tabStrip);
    box.classList.toggle('wide', wide);
    panel.element = box;
    const api = {
      box,
      addRow: (...widgets) => {
        rows.end();
        body.append(el('div', { class: 'row' }, ...widgets));
      },
      addRowAfter: (setting, widget) => {
        const control = this.controls.get(setting);
        const row = control?.closest('.row');
        if (row) row.after(el('div', { class: 'row' }, widget));
      },
      setHeadings: (headings) => {
        body.prepend(el('div', { class: 'row headings' }, el('span'), ...headings.map((h) => el('b', {}, h))));
      },
    };
    for (const build of panel.builders) build(api);
    box.hidden = panel.hidden;
    return box;
  }

  buildPage(record) {
    // hidden until `open` shows it, so that it hears it shows
    const element = el('div', { class: 'flow', 'data-page': record.page || record.tab, id: uniqueId('page'), hidden: true });
    if (record.build) element.append(record.build());
    for (const panel of record.panels) element.append(this.buildPanel(panel));
    record.element = element;
    this.parts.page.append(element);
  }

  setPanelHidden(setting, hidden) {
    const panel = this.panelOfSetting.get(setting);
    if (!panel) return;
    panel.hidden = hidden;
    if (panel.element) panel.element.hidden = hidden;
  }

  // Draws the tab strip; shows the first tab.
  start() {
    this.tabButtons = this.tabs.map((tab, index) => {
      const b = el('button', { type: 'button', role: 'tab', id: `tab-${index}`, 'aria-controls': this.parts.page.id },
        plainText(tab.caption.trim()));
      b.addEventListener('click', () => this.open(index));
      this.parts.tabs.append(b);
      return b;
    });
    tabKeys(this.parts.tabs);
    tabKeys(this.parts.pages);
    this.open(0);
  }

  // Shows a top-level tab (0-based) and one of its nested pages (its last
  // shown one when not given).
  open(tabIndex, pageName) {
    const tab = this.tabs[tabIndex];
    this.current.tab = tabIndex;
    this.tabButtons.forEach((b, i) => selectTab(b, i === tabIndex));
    this.parts.page.setAttribute('aria-labelledby', this.tabButtons[tabIndex].id);
    const page = pageName ?? this.current.pages.get(tabIndex) ?? tab.pages[0] ?? '';
    this.current.pages.set(tabIndex, page);
    const record = this.page(tab.caption, page);
    if (!record.element) this.buildPage(record);
    const strip = this.parts.pages;
    strip.replaceChildren(...tab.pages.map((p, i) => {
      const b = el('button', { type: 'button', role: 'tab', id: `tab-${tabIndex}-${i}` }, plainText(p.trim()));
      selectTab(b, p === page);
      if (p === page) {
        b.setAttribute('aria-controls', record.element.id);
        record.element.setAttribute('role', 'tabpanel');
        record.element.setAttribute('aria-labelledby', b.id);
      }
      b.addEventListener('click', () => this.open(tabIndex, p));
      return b;
    }));
    strip.hidden = !tab.pages.length;
    for (const r of this.pages.values()) {
      if (!r.element) continue;
      const hidden = r !== record;
      const changed = r.element.hidden !== hidden;
      r.element.hidden = hidden;
      if (changed && r.shown) r.shown(!hidden);
    }
  }

  // Opens the tab and page of a setting, scrolls to its control, gives it the
  // focus and marks it for a moment. False when the setting has no control.
  reveal(setting) {
    const place = this.placeOf(setting);
    if (!place) return false;
    this.open(place.tabIndex, place.page);
    const control = this.controls.get(setting);
    if (!control) return false;
    const subpage = control.closest('.subpages > .rows');
    if (subpage?.hidden) {
      const index = [...subpage.parentElement.querySelectorAll(':scope > .rows')].indexOf(subpage);
      subpage.parentElement.querySelectorAll('.subtabs button')[index]?.click();
    }
    control.scrollIntoView({ block: 'center' });
    (control.matches('input, select, textarea, button') ? control : control.querySelector('input, select, textarea, button, [contenteditable]'))?.focus();
    control.classList.add('found');
    setTimeout(() => control.classList.remove('found'), 1500);
    return true;
  }

  // The tab and page that hold a setting, for finding it.
  placeOf(setting) {
    const panel = this.panelOfSetting.get(setting);
    if (!panel) return null;
    for (const record of this.pages.values()) {
      if (record.panels.includes(panel)) {
        const tabIndex = this.tabs.findIndex((t) => t.caption === record.tab);
        return { tabIndex, page: record.page };
      }
    }
    return null;
  }
}
