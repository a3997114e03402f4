// Undo and redo on the page: a typed, a clicked and a loaded change, with
// the keys and with the bar's buttons on a phone; a code editor keeps its
// own undo.

import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inEachBrowser, openPage, showPage, setting } from './helpers.mjs';

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), 'brackwell-undo-')); });
after(() => rmSync(folder, { recursive: true, force: true }));

const value = (page, name) => page.evaluate((n) => window.brackwell.bridge.value(n), name);
const undoTitle = (page, id = '#undo') => page.locator(id).getAttribute('title');
const redoTitle = (page, id = '#redo') => page.locator(id).getAttribute('title');
const disabled = (page, id) => page.locator(id).evaluate((b) => b.disabled);

inEachBrowser('typing is one step once the field is left; Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  assert.ok(await disabled(page, '#undo'));
  assert.equal(await undoTitle(page), 'Nothing to undo');
  const title = setting(page, 'LMDEdtTitle');
  const before = await title.inputValue();
  await title.click();
  await page.keyboard.press('Control+a');
  await page.keyboard.type('Night');
  await page.keyboard.press('Tab');
  assert.match(await undoTitle(page), /^Undo change of /);

  // back in the field, the store's undo takes the whole typing back, not the field's own
  await title.click();
  await page.keyboard.press('Control+z');
  assert.equal(await title.inputValue(), before);
  assert.equal((await value(page, 'LMDEdtTitle')).text, before);
  assert.ok(await disabled(page, '#undo'));
  assert.match(await redoTitle(page), /^Redo change of /);
  await page.keyboard.press('Control+Shift+z');
  assert.equal(await title.inputValue(), 'Night');
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+y');
  assert.equal((await value(page, 'LMDEdtTitle')).text, 'Night');
  await page.close();
});

inEachBrowser('a click and a loaded MOD set are undone with the bar\'s buttons on a phone', async (browser) => {
  const page = await openPage(browser, { viewport: { width: 390, height: 844 } });
  const undo = page.locator('#barUndo');
  const redo = page.locator('#barRedo');
  for (const button of [undo, redo]) {
    const box = await button.boundingBox();
    assert.ok(box && box.height >= 44 && box.width >= 44, JSON.stringify(box));
  }
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  assert.deepEqual((await value(page, 'LB_Mods')).items, ['1']);
  assert.match(await undoTitle(page, '#barUndo'), /^Undo change of Rapid Fire/);
  await undo.click();
  assert.deepEqual((await value(page, 'LB_Mods')).items, []);
  assert.equal(await setting(page, 'ledRCode_1').getAttribute('aria-checked'), 'false');
  await redo.click();
  assert.equal(await setting(page, 'ledRCode_1').getAttribute('aria-checked'), 'true');

  const set = join(folder, 'mods.txt');
  writeFileSync(set, '3\r\n5\r\n');
  await page.locator('#drawerToggle').click();
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('#loadMods').click()]);
  await chooser.setFiles(set);
  await page.waitForFunction(() => window.brackwell.bridge.value('LB_Mods').items.join() === '3,5');
  assert.equal(await undoTitle(page, '#barUndo'), 'Undo Load MODs');
  await page.keyboard.press('Escape');
  await undo.click();
  assert.deepEqual((await value(page, 'LB_Mods')).items, ['1']);
  assert.deepEqual(await page.locator('#modList li').count(), 1);
  await redo.click();
  assert.deepEqual((await value(page, 'LB_Mods')).items, ['3', '5']);
  assert.equal(await setting(page, 'ledRCode_1').getAttribute('aria-checked'), 'false');
  await page.close();
});

inEachBrowser('a code editor keeps its own undo and is one step of the store once left', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '3 BASIC MODs', '3d USER MODS 1 - 2');
  const name = 'smUserMOD1_Main';
  await page.locator(`[data-setting="${name}"] .cm-content`).click();
  await page.keyboard.type('ab');
  await page.keyboard.press('Control+z');  // the editor's own
  assert.notDeepEqual((await value(page, name)).items, ['ab']);
  await page.keyboard.type('cd');
  assert.equal((await value(page, name)).items.join('\n').includes('cd'), true);
  await page.locator('#search').click();
  assert.match(await undoTitle(page), /^Undo change of /);
  await page.locator('#undo').click();
  assert.deepEqual((await value(page, name)).items, []);
  assert.ok(await disabled(page, '#undo'));
  await page.close();
});

inEachBrowser('an opened settings zip is one step that undo takes back whole', async (browser) => {
  const theirs = await openPage(browser);
  await showPage(theirs, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(theirs, 'LMDEdtTitle').fill('Theirs');
  const [download] = await Promise.all([theirs.waitForEvent('download'), theirs.locator('#saveSettings').click()]);
  const zip = join(folder, 'theirs.zip');
  await download.saveAs(zip);
  await theirs.close();

  const page = await openPage(browser);
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('#openSettings').click()]);
  await chooser.setFiles(zip);
  await page.waitForFunction(() => window.brackwell.bridge.value('LMDEdtTitle').text === 'Theirs');
  assert.equal(await undoTitle(page), 'Undo Open settings');
  await page.locator('#undo').click();
  assert.notEqual((await value(page, 'LMDEdtTitle')).text, 'Theirs');
  assert.deepEqual((await value(page, 'LB_Mods')).items, ['1']);
  await page.close();
});
