// The page in Debian's Chromium and Firefox ESR: it writes the desktop's script byte for
// byte, keeps and moves its settings as the desktop's files, and shows the
// core's refusals.

import { before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { unzipSync } from 'fflate';
import { shared, inEachBrowser, openPage, showPage, setting, takeMessage, cliGenerate, cliGet } from './helpers.mjs';

let browser;
before(async () => { browser = await shared(); });

async function switchOnRapidFireAndAntiRecoil(page) {
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  await showPage(page, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
  await setting(page, 'ledRCode_8').click();
  await setting(page, 'edt_vertical').fill('27');
}

inEachBrowser('rapid fire and anti-recoil: the clipboard holds the command line\'s script byte for byte', async (browser) => {
  const page = await openPage(browser);
  await switchOnRapidFireAndAntiRecoil(page);
  const rows = await page.locator('#modList li').allTextContents();
  assert.equal(rows.length, 2);
  assert.match(rows[0], /^1Rapid Fire.*3b$/);
  assert.match(rows[1], /^2Antirecoil.*5$/);
  await page.locator('#generate').click();
  const message = await takeMessage(page);
  assert.equal(message.title, 'Confirmation');
  assert.match(message.text, /^Script was copied to the Clipboard memory\./);

  const pasted = await page.evaluate(() => navigator.clipboard.readText());
  const desktop = cliGenerate(['--click', 'ledRCode_1', '--click', 'ledRCode_8', '--set', 'edt_vertical=27']);
  assert.equal(desktop.status, 0);
  assert.ok(pasted.includes('RAPID_FIRE_cmb'));
  assert.equal(pasted, desktop.script);
  await page.close();
});

inEachBrowser('the script header is dated rightly after January 2038', async (browser) => {
  const cases = [
    { epoch: 2147483648, header: 'Date :01/19/38| Time: 03:14:08' },
    { epoch: 4102444799, header: 'Date :12/31/99| Time: 23:59:59' },
  ];
  for (const c of cases) {
    const page = await openPage(browser, { clock: c.epoch });
    await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
    await setting(page, 'ledRCode_1').click();
    await page.locator('#generate').click();
    assert.equal((await takeMessage(page)).title, 'Confirmation');
    const pasted = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(pasted.includes(c.header), c.header);
    assert.equal(pasted, cliGenerate(['--click', 'ledRCode_1'], c.epoch).script, c.header);
    await page.close();
  }
});

inEachBrowser('refusals show the core\'s message, copy nothing and show the setting at fault', async (browser) => {
  const page = await openPage(browser);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  const refusal = (args) => cliGenerate(args).errors.trim().replace(/^brackwell-cli: /, '');
  const cases = [
    { name: 'nothing selected', title: 'Information', text: refusal([]) },
    {
      name: 'the gyro chosen on PS4, then the console switched to XB1',
      async setUp() {
        await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
        await setting(page, 'ledRCode_1').click();
        await showPage(page, '1 BUTTON LAYOUT');
        await setting(page, 'LMDListComboBox1').selectOption('PS4_GYROX');
        await setting(page, 'LMDRadioGroup1').getByLabel('XB1').check();
        await showPage(page, '3 BASIC MODs');
      },
      title: 'Error',
      text: refusal(['--click', 'ledRCode_1', '--set', 'LMDListComboBox1=24', '--set', 'LMDRadioGroup1=1']),
      fault: 'LMDListComboBox1',
    },
  ];
  for (const c of cases) {
    if (c.setUp) await c.setUp();
    await page.locator('#generate').click();
    assert.deepEqual(await takeMessage(page), { title: c.title, text: c.text }, c.name);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before', c.name);
    if (c.fault) {
      await page.waitForFunction((name) => document.activeElement?.dataset.setting === name, c.fault);
      assert.ok(await setting(page, c.fault).isVisible(), c.name);
    }
  }
  await page.close();
});

inEachBrowser('a script the check refuses is copied only on purpose, its problems told at the player\'s lines', async (browser) => {
  const page = await openPage(browser);
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await showPage(page, '3 BASIC MODs', '3d USER MODS 1 - 2');
  await setting(page, 'ledRCode_56').click();
  await page.evaluate(() => window.brackwell.bridge.run((p) => p.setLines('smUserMOD1_Main', 'set_val(PS4_R2, 0);\nnobody = 1;')));
  await page.locator('#generate').click();
  assert.deepEqual(await takeMessage(page), {
    title: 'Error',
    text: 'The script check found 1 problem:\nUser MOD 56, main code, line 2: \'nobody\' is not declared\n\nThe script was not copied.',
  });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before');
  assert.ok(await setting(page, 'smUserMOD1_Main').isVisible());

  await page.locator('#generate').click();
  await page.locator('dialog#message[open] #messageAction').click();
  assert.equal((await takeMessage(page)).title, 'Confirmation');
  assert.match(await page.evaluate(() => navigator.clipboard.readText()), /\t\t {8}nobody = 1;/);
  await page.close();
});

inEachBrowser('settings: kept between visits, saved as the desktop\'s files in one zip and opened again', async (browser) => {
  const page = await openPage(browser);
  assert.ok(await page.locator('#modsNotKept').isHidden());
  await switchOnRapidFireAndAntiRecoil(page);
  assert.ok(await page.locator('#modsNotKept').isVisible(), 'selected MODs that will not be kept are not told');
  await showPage(page, '2 OLED MENU');
  await setting(page, 'led_SaveSelctedMODS').click();
  assert.ok(await page.locator('#modsNotKept').isHidden());
  await showPage(page, '1 BUTTON LAYOUT', 'Title / Logo Picture');
  await setting(page, 'LMDEdtTitle').fill('Webby');
  await page.waitForTimeout(600); // the page keeps the settings a moment after the last change

  // A new visit reads them back.
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  await showPage(page, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
  assert.equal(await setting(page, 'edt_vertical').inputValue(), '27');
  assert.equal(await page.locator('#modList li').count(), 2);

  // One zip with the settings file and its companions, which the desktop reads.
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSettings').click()]);
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-zip-'));
  const zipPath = join(folder, 'brackwell-settings.zip');
  try {
    await download.saveAs(zipPath);
    const files = unzipSync(readFileSync(zipPath));
    assert.ok('brackwell.ini' in files && 'brackwell.txt' in files && 'brackwell_MOD1_main.txt' in files &&
      'brackwell_Choices.txt' in files);
    for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
    assert.equal(cliGet(join(folder, 'brackwell.ini'), ['edt_vertical', 'LMDEdtTitle', 'LB_Mods']), '27\nWebby\n1\n8\n');

    // A browser that kept nothing opens the zip and shows the same settings.
    await page.close();
    const fresh = await openPage(browser);
    assert.equal(await fresh.locator('#modList li').count(), 0);
    const [chooser] = await Promise.all([fresh.waitForEvent('filechooser'), fresh.locator('#openSettings').click()]);
    await chooser.setFiles(zipPath);
    await fresh.waitForFunction(() => document.querySelectorAll('#modList li').length === 2);
    await showPage(fresh, '1 BUTTON LAYOUT', 'Title / Logo Picture');
    assert.equal(await setting(fresh, 'LMDEdtTitle').inputValue(), 'Webby');
    await fresh.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

inEachBrowser('the search finds a setting on any page and shows it', async (browser) => {
  const page = await openPage(browser);
  const cases = [
    { typed: 'value 2 high', name: 'edtMax_var2' },
    { typed: '57 variables', name: 'smUserMOD2_Funct' },
    { typed: 'mod 83', name: 'ledRCode_83' },
  ];
  for (const c of cases) {
    await page.keyboard.press('Control+f');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'search', c.typed);
    await page.keyboard.type(c.typed);
    assert.equal(await page.locator('#searchResults li').first().getAttribute('data-match'), c.name, c.typed);
    await page.keyboard.press('Enter');
    assert.ok(await page.locator('#searchResults').isHidden(), c.typed);
    await page.waitForFunction((name) => document.activeElement?.closest('[data-setting]')?.dataset.setting === name, c.name);
    assert.ok(await setting(page, c.name).isVisible(), c.typed);
  }
  await page.keyboard.press('Control+f');
  await page.keyboard.type('no such setting anywhere');
  assert.equal(await page.locator('#searchResults li').allTextContents().then((t) => t.join()), 'No setting matches.');
  await page.close();
});

inEachBrowser('a menu button that every start sets back is told when it is chosen', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '2 OLED MENU');
  await setting(page, 'LMDListComboBox19').selectOption('PS4_GYROX');
  await setting(page, 'LMDListComboBox21').selectOption('PS4_GYROX');
  assert.deepEqual(await takeMessage(page), {
    title: 'Warning',
    text: '"go back" is set back to PS4_UP at every start: the menu is always worked with its fixed buttons, so this choice holds only until the next start.',
  });
  assert.equal(await page.locator('dialog#message[open]').count(), 0, 'the other menu buttons are kept');
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  await showPage(page, '2 OLED MENU');
  assert.equal(await setting(page, 'LMDListComboBox21').locator('option:checked').textContent(), 'PS4_UP');
  assert.equal(await setting(page, 'LMDListComboBox19').locator('option:checked').textContent(), 'PS4_GYROX');
  await page.close();
});

// The page's own buttons are the description's parts, as the window's are:
// each with its caption and hint, but for the window's links.
inEachBrowser('every button of the description\'s parts stands on the page with its caption and hint', async (browser) => {
  const page = await openPage(browser);
  const missing = await page.evaluate(() => {
    const { pages, description } = window.brackwell;
    pages.tabs.forEach((tab, i) => (tab.pages.length ? tab.pages : [undefined]).forEach((p) => pages.open(i, p)));
    const shown = new Set([...document.querySelectorAll('button')].map((b) => `${b.textContent}|${b.title}`));
    const links = new Set(['openModsGuide', 'openHomePage']);
    return description.parts.flatMap((part) => part.rows.flat())
      .filter((b) => !links.has(b.action) && !shown.has(`${b.caption}|${b.hint}`)).map((b) => b.objectName);
  });
  assert.deepEqual(missing, []);
  await page.close();
});
