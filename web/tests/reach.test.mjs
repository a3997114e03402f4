// Every control of every page within reach: on a phone's screen without
// sideways scrolling, and for screen readers and the keyboard.

import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { shared, inEachBrowser, openPage, showPage } from './helpers.mjs';

let browser;
before(async () => { browser = await shared(); });

// Shows every top-level tab and nested page in turn, and every subpage of
// the panels on it, running `visit(place)` on each.
async function everyPage(page, visit) {
  const tabs = await page.locator('#tabs [role=tab]').allTextContents();
  for (const tab of tabs) {
    await page.locator('#tabs [role=tab]', { hasText: tab }).first().click();
    const nested = await page.locator('#pages [role=tab]').allTextContents();
    for (const name of nested.length ? nested : ['']) {
      if (name) await showPage(page, tab, name);
      const subtabs = page.locator('.flow:not([hidden]) .subtabs [role=tab]');
      const count = await subtabs.count();
      for (let i = 0; i < Math.max(count, 1); ++i) {
        if (count) await subtabs.nth(i).click();
        await visit(name ? `${tab} / ${name}` : tab);
      }
    }
  }
}

// The controls shown on the page that cannot be reached at a phone's width:
// outside the screen's width once scrolled to, under something else, or
// smaller than a finger.
function unreachable(root) {
  const kFinger = 43.5; // px, the least a finger hits surely, less what rounding takes
  const width = document.documentElement.clientWidth;
  const problems = [];
  if (document.documentElement.scrollWidth > width) problems.push(`the page scrolls sideways (${document.documentElement.scrollWidth} px)`);
  const controls = document.querySelectorAll(['button', 'input:not([type=radio])', 'select', 'textarea', '.cm-content',
    'label:has(input[type=radio])', '[role=option]'].map((s) => `${root} ${s}`).join(', '));
  for (const control of controls) {
    if (!control.checkVisibility()) continue;
    control.scrollIntoView({ block: 'center', inline: 'nearest' });
    const box = control.getBoundingClientRect();
    const name = control.closest('[data-setting]')?.dataset.setting || control.textContent.trim().slice(0, 30) || control.outerHTML.slice(0, 60);
    if (box.left < -0.5 || box.right > width + 0.5) problems.push(`${name}: ${Math.round(box.left)}..${Math.round(box.right)}`);
    else if ((box.height < kFinger || box.width < kFinger) && !control.matches('.cm-content')) {
      problems.push(`${name}: ${Math.round(box.width)} x ${Math.round(box.height)} px`);
    }
    else {
      const top = document.elementFromPoint(Math.min(box.left + box.width / 2, width - 1), box.top + Math.min(box.height / 2, 20));
      if (!control.contains(top) && !top?.contains(control)) problems.push(`${name}: under ${top?.outerHTML.slice(0, 60)}`);
    }
  }
  return problems;
}

for (const width of [390, 360]) {
  inEachBrowser(`on a phone (${width} x 844) nothing scrolls sideways and every control is within reach`, async (browser) => {
    const page = await openPage(browser, { viewport: { width, height: 844 } });
    // Every user mod's option editor shows, and the MODs list has rows.
    await page.evaluate(() => {
      const { bridge, description } = window.brackwell;
      for (const mod of description.window.userMods) bridge.run((p) => p.click(mod.optionSwitch));
      for (const code of [1, 8]) bridge.run((p) => p.click(`ledRCode_${code}`));
    });
    // The MODs strip folds into a drawer; the bar keeps Generate at hand.
    assert.ok(await page.locator('#barGenerate').isVisible());
    assert.ok(await page.locator('#left').evaluate((left) => left.getBoundingClientRect().right <= 0));
    await page.locator('#drawerToggle').click();
    assert.equal(await page.locator('#drawerToggle').getAttribute('aria-expanded'), 'true');
    await page.waitForFunction(() => document.getElementById('left').getBoundingClientRect().left >= 0); // slid in
    assert.deepEqual(await page.evaluate(unreachable, '#left'), [], 'the drawer');
    await page.locator('#scrim').click({ position: { x: width - 20, y: 400 } });
    assert.equal(await page.locator('#drawerToggle').getAttribute('aria-expanded'), 'false');
    assert.deepEqual(await page.evaluate(unreachable, '#bar'), [], 'the bar');

    const problems = [];
    await everyPage(page, async (place) => {
      for (const problem of await page.evaluate(unreachable, '#page')) problems.push(`${place}: ${problem}`);
    });
    assert.deepEqual(problems, []);
    await page.close();
  });
}

inEachBrowser('above a phone\'s width the strip stands beside the page', async (browser) => {
  const wide = await openPage(browser, { viewport: { width: 1280, height: 800 } });
  assert.ok(await wide.locator('#bar').isHidden());
  assert.ok(await wide.locator('#generate').isVisible());
  assert.ok(await wide.locator('#modList').isVisible());
  await wide.close();
});

const kControlRoles = new Set(['button', 'checkbox', 'combobox', 'listbox', 'menuitem', 'option', 'radio', 'searchbox',
  'slider', 'spinbutton', 'switch', 'tab', 'textbox', 'link', 'menuitemcheckbox', 'menuitemradio', 'treeitem']);

// Chromium's accessibility tree (over its DevTools protocol) gives the names.
test('screen readers find a name for every control of every page; tab strips are tabs', async () => {
  const page = await openPage(browser);
  const cdp = await page.context().newCDPSession(page);
  const unnamed = new Set();
  const editors = new Map();
  let controls = 0;
  await everyPage(page, async (place) => {
    for (const [setting, label] of await page.locator('.flow:not([hidden]) [data-setting]:has(> .cm-editor)').evaluateAll(
      (all) => all.map((e) => [e.dataset.setting, e.querySelector('.cm-content').getAttribute('aria-label')]))) editors.set(setting, label);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    for (const node of nodes) {
      if (node.ignored || !kControlRoles.has(node.role?.value)) continue;
      controls += 1;
      if (!node.name?.value?.trim()) unnamed.add(`${place}: ${node.role.value} ${node.backendDOMNodeId}`);
    }
    const strips = await page.evaluate(() => [...document.querySelectorAll('[role=tablist]')]
      .filter((strip) => strip.checkVisibility())
      .map((strip) => ({
        selected: strip.querySelectorAll(':scope > [role=tab][aria-selected=true]').length,
        panel: document.getElementById(strip.querySelector(':scope > [aria-selected=true]')?.getAttribute('aria-controls'))?.getAttribute('role'),
      })));
    for (const strip of strips) assert.deepEqual(strip, { selected: 1, panel: 'tabpanel' }, place);
  });
  assert.ok(controls > 1000, `${controls} controls`);
  assert.deepEqual([...unnamed], []);

  // The code editors carry their caption as their name.
  assert.ok(editors.size > 10, `${editors.size} code editors`);
  for (const [setting, label] of editors) assert.ok(label?.trim(), setting);

  // The arrows move along a tab strip.
  await page.locator('#tabs [role=tab]').first().focus();
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-selected')), 'true');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-1');
  await page.close();
});

inEachBrowser('the Preview takes the keys only while the player plays; Esc gives them back', async (browser) => {
  const page = await openPage(browser);
  await page.locator('#tabs [role=tab]', { hasText: 'Preview' }).click();
  await page.evaluate(() => window.brackwell.preview.load('main { }\n'));
  const fire = () => page.evaluate(() => window.brackwell.preview.state().controller[4]);
  const play = page.locator('button.play');

  await play.focus();
  await page.keyboard.down('e');
  assert.equal(await fire(), 0, 'not playing: E works nothing');
  await page.keyboard.up('e');
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.textContent), 'Play with the keyboard', 'Tab moves on');

  await play.click();
  assert.equal(await play.getAttribute('aria-pressed'), 'true');
  await page.keyboard.down('e');
  assert.equal(await fire(), 100, 'playing: E is fire');
  await page.keyboard.up('e');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains('preview')), true, 'Tab is a key of the adapter');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-pressed')), 'false');
  await page.close();
});
