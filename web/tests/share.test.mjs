// The setup code on the page: "Copy setup code" and "Paste setup code", the
// link index.html#setup=CODE, codes going both ways between the page and the
// command line, the page's own compressor where the browser has none, and
// the guide to every MOD beside the page.

import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateRawSync } from 'node:zlib';
import { shared, inEachBrowser, openPage, showPage, setting, takeMessage, cli, kEpoch, pageUrl, site } from './helpers.mjs';

let chromium;
before(async () => { chromium = await shared(); });

// The command line on a settings folder of its own: run(args) gives
// {status, out, errors}.
function cliFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-share-'));
  const settings = join(folder, 'brackwell.ini');
  const run = (args) => {
    const r = spawnSync(cli, [args[0], '--settings', settings, ...args.slice(1)], {
      env: { ...process.env, SOURCE_DATE_EPOCH: String(kEpoch), XDG_CONFIG_HOME: folder },
      encoding: 'utf8',
    });
    return { status: r.status, out: r.stdout, errors: r.stderr };
  };
  return { folder, run, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// A setup with two MODs, a renamed one, a typed value and user code with
// tabs and line breaks, made on the command line: {code, script}.
function commandLineSetup() {
  const c = cliFolder();
  try {
    const userCode = join(c.folder, 'code.txt');
    writeFileSync(userCode, 'if(get_ival(FIRE_BTN)) {\n\tset_val(ADS_BTN, 100);\n}\n');
    const set = c.run(['set', '--set', 'led_SaveSelctedMODS=on', '--click', 'ledRCode_1', '--click', 'ledRCode_56',
      '--set', 'edtMOD_1=Rapid Fi', '--set', 'LMDRadioGroup1=1', '--set-file', `smUserMOD1_Main=${userCode}`]);
    assert.equal(set.status, 0, set.errors);
    const share = c.run(['share']);
    assert.equal(share.status, 0, share.errors);
    const generate = c.run(['generate']);
    assert.equal(generate.status, 0, generate.errors);
    return { code: share.out.trim(), script: generate.out };
  } finally {
    c.remove();
  }
}

// The command line's script and code of a settings file that a code was
// applied to: {script, code}.
function commandLineTaking(code) {
  const c = cliFolder();
  try {
    const set = c.run(['set', '--share', code]);
    assert.equal(set.status, 0, set.errors);
    const generate = c.run(['generate']);
    assert.equal(generate.status, 0, generate.errors);
    return { script: generate.out, code: c.run(['share']).out.trim() };
  } finally {
    c.remove();
  }
}

// The setup text inside a code: after "BRK", base64url of a format byte,
// four bytes of checksum and the raw DEFLATE data. Two compressors may make
// different codes of one text.
const setupTextOf = (code) => inflateRawSync(Buffer.from(code.slice(3), 'base64url').subarray(5)).toString('utf8');

async function pageScript(page) {
  await page.locator('#generate').click();
  assert.equal((await takeMessage(page)).title, 'Confirmation');
  return page.evaluate(() => navigator.clipboard.readText());
}

async function makeSetup(page) {
  await showPage(page, '3 BASIC MODs', '3b FIRE MODS');
  await setting(page, 'ledRCode_1').click();
  await setting(page, 'edt_hold').fill('55');
  await showPage(page, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
  await setting(page, 'ledRCode_8').click();
  await showPage(page, '2 OLED MENU');
  await setting(page, 'led_SaveSelctedMODS').click();
}

// The two buttons sit on the app settings tab, as in the window.
async function setupButton(page, caption) {
  await showPage(page, '10 APP  SETTINGS');
  return page.locator('button', { hasText: caption });
}

async function copyCode(page) {
  await (await setupButton(page, 'Copy setup code')).click();
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('on the clipboard'));
  const code = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(code, /^BRK[A-Za-z0-9_-]+$/);
  return code;
}

// Opens the paste dialog and waits until it tells what the code in its
// field does: the field is filled with `code`, or from the clipboard.
async function pasteDialog(page, code) {
  await (await setupButton(page, 'Paste setup code')).click();
  await page.locator('#setupCodeDialog[open]').waitFor();
  if (code !== undefined) await page.locator('#setupCodeField').fill(code);
  else await page.waitForFunction(() => document.getElementById('setupCodeField').value !== '');
  await page.waitForFunction(() => !document.getElementById('setupCodeChange').hasAttribute('aria-busy'));
  return {
    told: await page.locator('#setupCodeChange').textContent(),
    applicable: await page.locator('#setupCodeApply').evaluate((b) => !b.disabled),
  };
}

async function closeDialog(page, button) {
  await page.locator(button).click();
  await page.waitForFunction(() => !document.getElementById('setupCodeDialog').open);
}

const keptNow = (page) => page.evaluate(() => window.brackwell.project.keptValues());
const modRows = (page) => page.locator('#modList li').count();

// The page at an address of its own, the clock fixed as openPage fixes it.
async function openAt(browser, url) {
  const context = await browser.browser.newContext({ timezoneId: 'UTC', permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await context.newPage();
  await page.clock.setFixedTime(new Date(kEpoch * 1000));
  await page.goto(url);
  await page.waitForSelector('html[data-ready=true]');
  page.on('close', () => context.close().catch(() => {}));
  return page;
}

// The message's title and text once it shows, answered with its action's
// button or with OK's (whose caption is given back too).
async function answerMessage(page, withAction) {
  await page.locator('dialog#message[open]').waitFor();
  const message = {
    title: await page.locator('#messageTitle').textContent(),
    text: await page.locator('#messageText').textContent(),
    decline: await page.locator('#messageOk').textContent(),
    action: await page.locator('#messageAction').textContent(),
  };
  await page.locator(withAction ? '#messageAction' : '#messageOk').click();
  await page.waitForFunction(() => !document.getElementById('message').open);
  return message;
}

inEachBrowser('a code copied on the page gives the same script on the command line and on another page', async (browser) => {
  const from = await openPage(browser);
  await makeSetup(from);
  const code = await copyCode(from);
  const script = await pageScript(from);
  assert.ok(script.includes('RAPID_FIRE_cmb'));
  const taken = commandLineTaking(code);
  assert.equal(taken.script, script, 'the command line takes the page\'s code');
  assert.equal(setupTextOf(taken.code), setupTextOf(code), 'and holds the same settings');

  const to = await openPage(browser);
  await to.evaluate((c) => navigator.clipboard.writeText(c), code);
  const reading = await pasteDialog(to);
  assert.equal(await to.locator('#setupCodeField').inputValue(), code, 'the field starts with the clipboard\'s code');
  assert.ok(reading.applicable);
  assert.match(reading.told, /^The setup code changes \d+ settings? and selects 2 MODs: Rapid Fire, Antirecoil\./);
  await closeDialog(to, '#setupCodeApply');
  await to.locator('#modList li').nth(1).waitFor();  // the list is drawn with the next frame
  assert.equal(await modRows(to), 2);
  assert.equal(await pageScript(to), script);
  await from.close();
  await to.close();
});

inEachBrowser('a code of the command line pasted on the page gives the command line\'s script', async (browser) => {
  const { code, script } = commandLineSetup();
  const page = await openPage(browser);
  const reading = await pasteDialog(page, code);
  assert.ok(reading.applicable, reading.told);
  assert.match(reading.told, /selects 2 MODs: Rapid Fi, MOD 56\./);
  await closeDialog(page, '#setupCodeApply');
  assert.equal(setupTextOf(await copyCode(page)), setupTextOf(code), 'the page holds the same settings');
  assert.equal(await pageScript(page), script);
  await page.close();
});

inEachBrowser('a damaged or foreign code is refused with the core\'s sentence, and cancelling changes nothing', async (browser) => {
  const { code } = commandLineSetup();
  const page = await openPage(browser);
  const before = await keptNow(page);
  const middle = Math.floor(code.length / 2);
  const cases = [
    { name: 'a letter changed', code: code.slice(0, middle) + (code[middle] === 'A' ? 'B' : 'A') + code.slice(middle + 1), told: /^The setup code is damaged/ },
    { name: 'cut short', code: code.slice(0, -8), told: /^The setup code is damaged/ },
    { name: 'foreign text', code: 'my rapid fire setup, trust me', told: /^This is not a Brackwell setup code/ },
    { name: 'empty', code: '', told: /^There is no setup code to apply/ },
  ];
  for (const c of cases) {
    const reading = await pasteDialog(page, c.code);
    assert.match(reading.told, c.told, c.name);
    assert.equal(reading.applicable, false, c.name);
    await closeDialog(page, '#setupCodeCancel');
  }
  // a good code, declined
  assert.ok((await pasteDialog(page, code)).applicable);
  await closeDialog(page, '#setupCodeCancel');
  assert.equal(await keptNow(page), before);
  assert.equal(await modRows(page), 0);
  await page.close();
});

inEachBrowser('a link with a setup code asks first; either answer clears it, and a reload does not ask again', async (browser) => {
  const { code, script } = commandLineSetup();
  const link = `${pageUrl}#setup=${code}`;

  const declined = await openAt(browser, link);
  const asked = await answerMessage(declined, false);
  assert.equal(asked.title, 'Confirmation');
  assert.match(asked.text, /^This link brings a setup\. The setup code changes \d+ settings and selects 2 MODs: Rapid Fi, MOD 56\./);
  assert.deepEqual([asked.action, asked.decline], ['Apply setup', 'Keep my settings']);
  assert.equal(await declined.evaluate(() => location.hash), '');
  assert.equal(await modRows(declined), 0, 'declined: nothing changes');
  await declined.close();

  const accepted = await openAt(browser, link);
  await answerMessage(accepted, true);
  assert.equal(await accepted.evaluate(() => location.hash), '');
  assert.equal(await pageScript(accepted), script);
  await accepted.reload();
  await accepted.waitForSelector('html[data-ready=true]');
  await accepted.waitForTimeout(300);
  assert.equal(await accepted.locator('dialog#message[open]').count(), 0, 'the reload does not ask again');
  assert.equal(await modRows(accepted), 2, 'the setup is kept');

  // a link followed while the page is open; a damaged one changes nothing
  const before = await keptNow(accepted);
  await accepted.evaluate((c) => { location.hash = `#setup=${c}`; }, code.slice(0, -8));
  const refused = await takeMessage(accepted);
  assert.equal(refused.title, 'Error');
  assert.match(refused.text, /^The link's setup code is not applied: The setup code is damaged/);
  assert.equal(await accepted.evaluate(() => location.hash), '');
  assert.equal(await keptNow(accepted), before);
  await accepted.close();
});

// Chromium without CompressionStream and DecompressionStream, as older
// browsers are: the page's bundled compressor makes and reads the codes.
test('without the browser\'s compression streams the page makes and reads the same codes', async () => {
  const context = await chromium.browser.newContext({ timezoneId: 'UTC', permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      delete window.CompressionStream;
      delete window.DecompressionStream;
    });
    await page.clock.setFixedTime(new Date(kEpoch * 1000));
    await page.goto(pageUrl);
    await page.waitForSelector('html[data-ready=true]');
    assert.equal(await page.evaluate(() => typeof CompressionStream), 'undefined');
    await makeSetup(page);
    const code = await copyCode(page);
    const taken = commandLineTaking(code);
    assert.equal(taken.script, await pageScript(page));
    assert.equal(setupTextOf(taken.code), setupTextOf(code));

    const { code: fromCli, script } = commandLineSetup();
    assert.ok((await pasteDialog(page, fromCli)).applicable);
    await closeDialog(page, '#setupCodeApply');
    assert.equal(await pageScript(page), script);
  } finally {
    await context.close();
  }
});

inEachBrowser('"Detailed description of the MODS" opens the guide beside the page, from disk', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '2 OLED MENU');
  const link = page.locator('a', { hasText: 'Detailed description of the MODS' });
  assert.equal(await link.getAttribute('target'), '_blank');
  const guideUrl = pathToFileURL(join(site, 'mods.html')).href;
  assert.equal(await link.evaluate((a) => a.href), guideUrl);
  assert.match(readFileSync(join(site, 'mods.html'), 'utf8'), /Rapid Fire/);
  if (browser.name === 'chromium') {
    const opened = page.context().waitForEvent('page');
    await link.click();
    const guide = await opened;
    await guide.waitForLoadState();
    assert.equal(guide.url(), guideUrl);
    assert.ok(await guide.locator('h2, h3').count() > 10, 'the guide heads its MODs');
    await guide.close();
  }
  await page.close();
});
