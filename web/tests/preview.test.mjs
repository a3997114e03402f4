// The Preview page in Debian's Chromium and Firefox ESR: the generated script runs live, its
// screen is the command line's simulation of the same script, the keyboard
// works the controller and the slots outlast a visit.

import { before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { shared, inEachBrowser, openPage, showPage, setting, takeMessage, cliGenerate, cli } from './helpers.mjs';

let browser;
before(async () => { browser = await shared(); });

const kFireLane = 0;

// The command line's screen after `ms` of the script, as a PNG in base64.
function cliScreen(script, ms) {
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-sim-'));
  try {
    writeFileSync(join(folder, 'script.vantic'), script);
    execFileSync(cli, ['simulate', join(folder, 'script.vantic'), '--run', String(ms), '--screen', join(folder, 'screen.png')]);
    return readFileSync(join(folder, 'screen.png')).toString('base64');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const adapterTime = (page) => page.evaluate(() => window.brackwell.preview.state().ms ?? -1);
async function waitForAdapterTime(page, ms) {
  await page.waitForFunction((until) => (window.brackwell.preview.state().ms ?? -1) >= until, ms);
}

// The fire lane of the plot as runs of one value: [{value, ms}], oldest first.
async function fireRuns(page) {
  const { samples, lanes } = await page.evaluate(() => {
    const h = window.brackwell.preview.history();
    return { samples: [...h.samples], lanes: h.lanes };
  });
  const stride = 1 + lanes.length;
  const runs = [];
  for (let s = 0; s < samples.length; s += stride) {
    const value = samples[s + 1 + kFireLane];
    const last = runs[runs.length - 1];
    if (last && last.value === value) last.ms += 10;
    else runs.push({ value, ms: 10 });
  }
  return { name: lanes[kFireLane].name, runs };
}

inEachBrowser('generated rapid fire runs live: the command line\'s screen, pulses while the fire key is held, the menu on the keys', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  await setting(page, 'RGroupRF').getByLabel('Fire Only').check();
  await setting(page, 'edt_hold').fill('40');
  await setting(page, 'edt_rest').fill('30');
  await page.locator('#generate').click();
  assert.equal((await takeMessage(page)).title, 'Confirmation');
  const script = await page.evaluate(() => navigator.clipboard.readText());
  const desktop = cliGenerate(['--click', 'ledRCode_1', '--set', 'RGroupRF=1', '--set', 'edt_hold=40', '--set', 'edt_rest=30']);
  assert.equal(script, desktop.script);

  // A new script on the page's slots shows its notice for two seconds, then
  // the title.
  await page.locator('#tabs button', { hasText: 'Preview' }).click();
  await waitForAdapterTime(page, 2500);
  assert.match(await page.locator('.preview-status').textContent(), /^Running/);
  await page.locator('button.play').click();

  // The canvas at 4x, pixel for pixel the command line's picture of the
  // same script's screen.
  const png = cliScreen(script, 3000);
  const screen = await page.evaluate(async (b64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${b64}`;
    await image.decode();
    const expected = document.createElement('canvas');
    expected.width = image.width;
    expected.height = image.height;
    expected.getContext('2d').drawImage(image, 0, 0);
    const want = expected.getContext('2d').getImageData(0, 0, image.width, image.height).data;
    const shown = document.querySelector('.preview canvas.screen');
    const got = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    let lit = 0;
    let differ = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (got[i] > 127) lit += 1;
      if ((got[i] > 127) !== (want[i] > 127)) differ += 1;
    }
    return { size: [image.width, image.height, shown.width, shown.height], lit, differ };
  }, png);
  assert.deepEqual(screen.size, [512, 256, 512, 256]);
  assert.ok(screen.lit > 1000, `the title shows (${screen.lit} pixels lit)`);
  assert.equal(screen.differ, 0);

  // E is fire: held, the fire output pulses 40 ms on, 30 ms off.
  await page.keyboard.down('e');
  const pressedAt = await adapterTime(page);
  await waitForAdapterTime(page, pressedAt + 400);
  await page.keyboard.up('e');
  const fire = await fireRuns(page);
  assert.equal(fire.name, 'FIRE_BTN');
  const pulses = fire.runs.slice(1, -1);  // the first and last may be cut
  assert.ok(pulses.filter((r) => r.value === 100).length >= 4, JSON.stringify(fire.runs));
  for (const run of pulses.slice(pulses.findIndex((r) => r.value === 100)))
    assert.equal(run.ms, run.value === 100 ? 40 : 30, JSON.stringify(fire.runs));

  // Q holds aim, Return is the menu button.
  const title = await page.evaluate(() => [...window.brackwell.preview.screen()].join(''));
  await page.keyboard.down('q');
  await waitForAdapterTime(page, (await adapterTime(page)) + 50);
  await page.keyboard.down('Enter');
  await waitForAdapterTime(page, (await adapterTime(page)) + 50);
  await page.keyboard.up('Enter');
  await page.keyboard.up('q');
  await waitForAdapterTime(page, (await adapterTime(page)) + 100);
  assert.equal(await page.evaluate(() => window.brackwell.preview.variable('ModMenu')), 1);
  assert.notEqual(await page.evaluate(() => [...window.brackwell.preview.screen()].join('')), title);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), script, 'the preview leaves the script alone');
  await page.close();
});

inEachBrowser('the Preview keeps the values saved for the same mods and takes the window\'s for others; the confirmation tells', async (browser) => {
  const page = await openPage(browser);
  const told = /the device will start it from the values set here/;
  // Generates, runs the script a moment on the Preview and gives what the
  // confirmation told and the script's hold time.
  const generate = async () => {
    await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
    await page.locator('#generate').click();
    const message = await takeMessage(page);
    await page.locator('#tabs button', { hasText: 'Preview' }).click();
    await waitForAdapterTime(page, 50);
    return [told.test(message.text), await page.evaluate(() => window.brackwell.preview.variable('RF_hold'))];
  };
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  await setting(page, 'edt_hold').fill('40');
  assert.deepEqual(await generate(), [true, 40]);
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'edt_hold').fill('55');
  assert.deepEqual(await generate(), [false, 40], 'the same mods: the saved hold time');
  await showPage(page, '3 BASIC MODs', '3a SHOT MODS');
  await setting(page, 'ledRCode_3').click();
  assert.deepEqual(await generate(), [true, 55], 'another layout: the window\'s');
  // The last layout copied is kept with the settings (the selected mods are
  // not, unless the player says so).
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  await showPage(page, '3 BASIC MODs', '3a SHOT MODS');
  await setting(page, 'ledRCode_3').click();
  assert.deepEqual(await generate(), [false, 55], 'after a new visit');
  await page.close();
});

inEachBrowser('the slots outlast a visit and travel in the settings zip; Clear the slots forgets them', async (browser) => {
  // Counts its power-ups in slot 1.
  const counting = 'init { set_pvar(SPVAR_1, get_pvar(SPVAR_1, 0, 1000, 0) + 1); }\nmain { }\n';
  const openPreview = async (page) => {
    await page.locator('#tabs button', { hasText: 'Preview' }).click();
    await page.evaluate((text) => window.brackwell.preview.load(text), counting);
  };
  // Waits until the browser keeps these slots with the settings.
  const kept = (page, text) => page.waitForFunction((want) => localStorage.getItem('brackwell.slots')?.trim() === want, text);

  const page = await openPage(browser);
  await openPreview(page);
  await kept(page, 'SPVAR_1=1');
  await page.getByRole('button', { name: 'Restart the adapter' }).click();
  await kept(page, 'SPVAR_1=2');
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  await openPreview(page);
  await kept(page, 'SPVAR_1=3');

  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSettings').click()]);
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-zip-'));
  try {
    const zipPath = join(folder, 'settings.zip');
    await download.saveAs(zipPath);
    const fresh = await openPage(browser);
    await openPreview(fresh);
    await kept(fresh, 'SPVAR_1=1');
    const [chooser] = await Promise.all([fresh.waitForEvent('filechooser'), fresh.locator('#openSettings').click()]);
    await chooser.setFiles(zipPath);
    await kept(fresh, 'SPVAR_1=4');  // the opened slots, and a new power-up with them
    await fresh.getByRole('button', { name: 'Clear the slots' }).click();
    await kept(fresh, 'SPVAR_1=1');
    await fresh.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await page.close();
});

inEachBrowser('the console\'s rumble, set on the Preview, is what a script reads with get_rumble', async (browser) => {
  const page = await openPage(browser);
  await page.locator('#tabs button', { hasText: 'Preview' }).click();
  await page.evaluate(() => window.brackwell.preview.load(
    'int a; int rt;\nmain { a = get_rumble(RUMBLE_A); rt = get_rumble(RUMBLE_RT); }\n'));
  const motor = page.getByRole('combobox', { name: 'Console rumble motor' });
  const speed = page.getByRole('slider', { name: 'Console rumble speed' });
  await speed.fill('60');
  await motor.selectOption('RUMBLE_RT');
  assert.equal(await speed.inputValue(), '0', 'each motor has its own speed');
  await speed.fill('25');
  await page.waitForFunction(() => window.brackwell.preview.variable('a') === 60 && window.brackwell.preview.variable('rt') === 25);
  await motor.selectOption('RUMBLE_A');
  assert.equal(await speed.inputValue(), '60');
  await page.close();
});
