// Files the player opens on the page: nothing is lost without a word, every
// failure is told on the page, and files are named as the player picked them.

import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { zipSync, unzipSync, strToU8 } from 'fflate';
import { shared, inEachBrowser, openPage, showPage, setting, takeMessage } from './helpers.mjs';

let browser;
let folder;
before(async () => {
  browser = await shared();
  folder = mkdtempSync(join(tmpdir(), 'brackwell-files-'));
});
after(async () => {
  rmSync(folder, { recursive: true, force: true });
});

function file(name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

async function pick(page, button, path) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator(button).click()]);
  await chooser.setFiles(path);
}

const kept = (page) => page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
const title = (page) => page.evaluate(() => window.brackwell.bridge.value('LMDEdtTitle').text);
const noInnerPath = (text) => assert.doesNotMatch(text, /\/(opened|files|settings|zip)\//, text);

async function saveZip(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSettings').click()]);
  const path = join(folder, name);
  await download.saveAs(path);
  return path;
}

inEachBrowser('opening settings: a file of none of Brackwell\'s sections changes nothing; a real one can be undone', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(page, 'LMDEdtTitle').fill('Mine');
  const before = await kept(page);

  for (const [name, bytes] of [
    ['desktop.ini', '[.ShellClassInfo]\r\nIconResource=C:\\icon.ico,0\r\n'],
    ['garbage.ini', Buffer.from([0, 1, 2, 0xff, 0xfe, 0, 7])],
  ]) {
    await pick(page, '#openSettings', file(name, bytes));
    const message = await takeMessage(page);
    assert.equal(message.title, 'Error', name);
    assert.match(message.text, new RegExp(`"${name}"`), name);
    assert.match(message.text, /Nothing was changed\.$/, name);
    noInnerPath(message.text);
    assert.equal(await title(page), 'Mine', name);
    assert.equal(await kept(page), before, name);
    assert.ok(await page.locator('#undoOpen').isHidden(), name);
  }

  // A settings file of another project opens; Undo open brings back the
  // project as it was, once.
  const other = await openPage(browser);
  await showPage(other, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(other, 'LMDEdtTitle').fill('Theirs');
  const zip = await saveZip(other, 'theirs.zip');
  await other.close();
  await pick(page, '#openSettings', zip);
  await page.waitForFunction(() => window.brackwell.bridge.value('LMDEdtTitle').text === 'Theirs');
  assert.equal(await setting(page, 'LMDEdtTitle').inputValue(), 'Theirs');
  await page.locator('#undoOpen').click();
  assert.equal(await title(page), 'Mine');
  assert.equal(await setting(page, 'LMDEdtTitle').inputValue(), 'Mine');
  assert.ok(await page.locator('#undoOpen').isHidden());
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  assert.equal(await title(page), 'Mine');
  await page.close();
});

inEachBrowser('failures are told on the page: a cut zip, a save at any date, a file that does not read', async (browser) => {
  const page = await openPage(browser, { clock: Date.UTC(2100, 5, 1) / 1000 });
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(page, 'LMDEdtTitle').fill('Mine');

  // The zip's dates cannot hold the year 2100; the zip is saved all the same.
  const zip = await saveZip(page, 'settings.zip');
  const bytes = readFileSync(zip);
  assert.ok('brackwell.ini' in unzipSync(bytes));

  const before = await kept(page);
  const cut = file('cut.zip', bytes.subarray(0, Math.floor(bytes.length / 2)));
  await pick(page, '#openSettings', cut);
  const message = await takeMessage(page);
  assert.equal(message.title, 'Error');
  assert.match(message.text, /^"cut\.zip" is not a zip that can be read .*cut short or damaged\.$/);
  assert.equal(await kept(page), before);

  // A mod set file that holds no mod set names the file as picked.
  await pick(page, '#loadMods', file('my mods.txt', 'one\r\ntwo\r\n'));
  const refused = await takeMessage(page);
  assert.equal(refused.title, 'Error');
  assert.match(refused.text, /"my mods\.txt"/);
  noInnerPath(refused.text);

  // A button layout shows the name of its file as picked.
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.getByRole('button', { name: 'Save Button Layout' }).click()]);
  assert.equal(download.suggestedFilename(), 'ButtonLayout.kesto');
  assert.equal(await page.evaluate(() => window.brackwell.bridge.value('edtBL_Name').text), 'ButtonLayout.kesto');
  await page.close();
});

inEachBrowser('MODs that exclude each other: Load MODs gives the desktop\'s notice, Generate shows the MODs list', async (browser) => {
  const page = await openPage(browser, { viewport: { width: 390, height: 844 } });
  await page.locator('#drawerToggle').click();
  await pick(page, '#loadMods', file('apart.txt', '4\r\n31\r\n'));
  const notice = await takeMessage(page);
  assert.equal(notice.title, 'Warning');
  assert.match(notice.text, /^The selected MODs hold MODs that exclude each other: 4 and 31\./);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('left').classList.contains('open'));

  await page.locator('#barGenerate').click();
  const refusal = await takeMessage(page);
  assert.equal(refusal.title, 'Error');
  assert.match(refusal.text, /exclude each other/);
  await page.waitForFunction(() => document.activeElement?.id === 'modList');
  assert.ok(await page.locator('#modList').isVisible());
  await page.close();
});

inEachBrowser('settings kept whole by earlier versions of the page move to their keys; an unreadable copy is offered', async (browser) => {
  const page = await openPage(browser);
  const keepOld = (files) => page.evaluate(async (kept) => {
    localStorage.clear();
    localStorage.setItem('brackwell.settings', JSON.stringify(kept));
    location.reload();
  }, files).catch(() => {}); // the reload ends the evaluation
  await keepOld({ 'brackwell.ini': '[Title]\r\ntitla_1=Old one\r\n' });
  await page.waitForSelector('html[data-ready=true]');
  assert.equal(await title(page), 'Old one');
  assert.equal(await page.evaluate(() => localStorage.getItem('brackwell.settings')), null);
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  assert.equal(await title(page), 'Old one');

  await keepOld({ 'brackwell.ini': '\u0000\u0001garbage' });
  await page.waitForSelector('html[data-ready=true]');
  await page.locator('dialog#message[open]').waitFor();
  assert.match(await page.locator('#messageText').textContent(),
    /^The settings this browser kept could not be read: .*"brackwell\.ini".* The settings start from their defaults\.$/);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#messageAction').click()]);
  assert.equal(download.suggestedFilename(), 'brackwell.ini.unreadable');
  await page.locator('#messageOk').click();
  assert.equal(await title(page), 'My Script');
  await page.close();
});

inEachBrowser('the settings file of several: a desktop.ini before it, and files of no use, are left aside and named', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(page, 'LMDEdtTitle').fill('Zipped');
  const files = unzipSync(readFileSync(await saveZip(page, 'mine.zip')));
  await setting(page, 'LMDEdtTitle').fill('Mine');
  const desktop = strToU8('[.ShellClassInfo]\r\nIconResource=C:\\icon.ico,0\r\n');

  // fflate keeps the order of the entries: desktop.ini comes first
  const zip = file('s.zip', zipSync({ 'desktop.ini': desktop, ...files }));
  const names = Object.keys(files).map((name) => file(name, files[name]));
  for (const [what, picked, aside] of [
    ['a zip', zip, '"s.zip/desktop.ini" was left aside: the settings are those of "s.zip/brackwell.ini".'],
    ['a multiple pick', [file('desktop.ini', desktop), ...names], '"desktop.ini" was left aside: the settings are those of "brackwell.ini".'],
    ['a pick with files of another kind', [...names, file('notes.png', strToU8('png')), file('brackwell_MOD9_main.txt', strToU8('x'))],
      '"notes.png", "brackwell_MOD9_main.txt" were left aside: they are not one of the files of "brackwell.ini".'],
  ]) {
    await setting(page, 'LMDEdtTitle').fill('Mine');
    await pick(page, '#openSettings', picked);
    const message = await takeMessage(page);
    assert.deepEqual(message, { title: 'Warning', text: aside }, what);
    assert.equal(await title(page), 'Zipped', what);
  }
  await page.close();
});

inEachBrowser('one message for each file opened, naming it as picked', async (browser) => {
  const page = await openPage(browser);
  const files = unzipSync(readFileSync(await saveZip(page, 'all.zip')));

  // A settings file alone: its companion files are named as the player finds them.
  await pick(page, '#openSettings', file('brackwell.ini', files['brackwell.ini']));
  const alone = await takeMessage(page);
  assert.equal(alone.title, 'Warning');
  assert.match(alone.text, /^"brackwell\.ini" was opened without its companion files brackwell_MOD1_main\.txt, brackwell_MOD1_funct\.txt, brackwell_MOD2_main\.txt and \d+ more: /);
  assert.equal(alone.text.split('\n').length, 1, alone.text);
  noInnerPath(alone.text);
  assert.equal(await page.locator('dialog#message[open]').count(), 0);

  // A button layout with a damaged button line, and a MOD names file of
  // names too long: one message each, naming the file.
  await showPage(page, '1 BUTTON LAYOUT');
  const layout = [...Array.from({ length: 18 }, (_, i) => `B${i}`), '\u00ff\u0001zz', ...Array(17).fill('3')];
  await pick(page, 'button[title="Load the button names and in-game buttons from a file."]',
    file('damaged.kesto', Buffer.from(layout.join('\r\n'), 'latin1')));
  const damaged = await takeMessage(page);
  assert.equal(damaged.title, 'Error');
  assert.match(damaged.text, /^The button layout file "damaged\.kesto", line 19: /);
  noInnerPath(damaged.text);

  await showPage(page, '10 APP  SETTINGS');
  await pick(page, 'button[title="Load the names of all MODs from a file."]',
    file('long names.txt', Array(21).fill('a name far too long for the menu').join('\r\n')));
  const names = await takeMessage(page);
  assert.equal(names.title, 'Warning');
  assert.match(names.text, /^"long names\.txt" was loaded\. .*\(21 times\)$/);
  assert.equal(await page.locator('dialog#message[open]').count(), 0);
  await page.close();
});

inEachBrowser('a full storage is told until every change is kept, and the changes are kept once there is room', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  // Another page of the same origin fills the storage to the last bytes.
  await page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 1; size >>= 1) {
      const chunk = 'x'.repeat(size);
      try {
        for (;;) localStorage.setItem(`filler.${n++}`, chunk);
      } catch {
        // full at this size: go on with smaller ones
      }
    }
  });
  await setting(page, 'LMDEdtTitle').fill('While full');
  const told = page.locator('dialog#message[open]');
  await told.waitFor();
  assert.match(await page.locator('#messageText').textContent(), /^The settings could not be kept in this browser: .* Save them as a zip to be sure\.$/);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#messageAction').click()]);
  assert.equal(download.suggestedFilename(), 'brackwell-settings.zip');
  await page.locator('#messageOk').click();
  const waiting = async () => Number(/^(\d+) settings are not kept in this browser yet: its storage is full\.$/
    .exec((await page.locator('#notKeptText').textContent()).replace(/^One setting is/, '1 settings are'))?.[1]);
  const first = await waiting();
  assert.ok(first >= 1, 'the title and what follows it wait');

  // A second change is told by the line above the page, not by another message.
  await showPage(page, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
  await setting(page, 'edt_vertical').fill('31');
  assert.equal(await waiting(), first + 1);
  assert.equal(await told.count(), 0);
  assert.ok(await page.locator('#notKeptZip').isVisible());

  // Room again: the waiting changes are kept without a change of the player's.
  await page.evaluate(() => { for (const key of Object.keys(localStorage)) if (key.startsWith('filler.')) localStorage.removeItem(key); });
  await page.locator('#notKept').waitFor({ state: 'hidden' });
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  assert.equal(await title(page), 'While full');
  assert.equal(await page.evaluate(() => window.brackwell.bridge.value('edt_vertical').text), '31');
  await page.close();
});
