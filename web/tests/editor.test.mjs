// The code editors keep every text the player types, pastes or opens, and the
// script made from it is the command line's for the same lines.

import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { zipSync, unzipSync, strToU8 } from 'fflate';
import { shared, inEachBrowser, openPage, showPage, setting, takeMessage, cliGenerate } from './helpers.mjs';

let browser;
let folder;
before(async () => {
  browser = await shared();
  folder = mkdtempSync(join(tmpdir(), 'brackwell-editor-'));
});
after(async () => {
  rmSync(folder, { recursive: true, force: true });
});

const kMain = 'smUserMOD1_Main';

// Texts a player puts in a code editor; `lines` is what the editor holds
// when the text has line ends other than "\n".
const kCorpus = [
  { name: 'a block comment first', text: '/* block */ int b = 2;' },
  { name: 'a block comment over lines', text: '/* one\n   two */\nset_val(PS4_R2, 0); // a line comment\n/**/ /* unclosed' },
  { name: 'strings with quotes', text: 'print(0, 0, OLED_FONT_SMALL, OLED_WHITE, "say \\"hi\\" /* no comment */");\n// \'single\' "double"' },
  { name: 'tabs', text: '\tif(get_ival(PS4_L2)) {\n\t\tset_val(PS4_R2, 100);\n\t}' },
  { name: 'CRLF line ends', text: 'set_val(PS4_R2, 0);\r\n/* crlf */\r\nset_val(PS4_L2, 0);' },
  { name: 'non-ASCII', text: '// Grüße, ½ — 日本語 🎮\nset_val(PS4_R2, 0); /* é */' },
  {
    name: '100 KB',
    text: Array.from({ length: 2500 }, (_, i) => (i % 3 === 0 ? `/* block ${i}\n   ends here */` : `set_val(PS4_R2, ${i % 100}); // line ${i}`)).join('\n'),
  },
];
const linesOf = (text) => text.split(/\r\n|\n/);

const editorText = (page, name) => page.evaluate((n) => document.querySelector(`[data-setting="${n}"]`).editor.text(), name);
const coreLines = (page, name) => page.evaluate((n) => window.brackwell.bridge.value(n).items, name);

// Selects all of the editor's text and pastes `text` over it from the clipboard.
async function paste(page, name, text) {
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await page.locator(`[data-setting="${name}"] .cm-content`).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.press('Control+v');
  await page.waitForFunction(([n, t]) => document.querySelector(`[data-setting="${n}"]`).editor.text() !== '' || t === '', [name, text]);
}

// Empties the editor and types the text key by key.
async function type(page, name, text) {
  await page.locator(`[data-setting="${name}"] .cm-content`).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.press('Delete');
  const lines = linesOf(text);
  for (let i = 0; i < lines.length; ++i) {
    if (i) await page.keyboard.press('Enter');
    await page.keyboard.type(lines[i]);
  }
}

// The script the page copies; one the check refuses is copied anyway.
async function generated(page) {
  await page.locator('#generate').click();
  await page.locator('dialog#message[open]').waitFor();
  if (await page.locator('#messageAction').isVisible()) await page.locator('#messageAction').click();
  assert.equal((await takeMessage(page)).title, 'Confirmation');
  return page.evaluate(() => navigator.clipboard.readText());
}

function cliScript(text) {
  const file = join(folder, 'main.txt');
  writeFileSync(file, text);
  const run = cliGenerate(['--click', 'ledRCode_56', '--set-file', `${kMain}=${file}`, '--write-anyway']);
  assert.equal(run.status, 0, run.errors);
  return run.script;
}

inEachBrowser('every code editor keeps a pasted text that starts with a block comment', async (browser) => {
  const page = await openPage(browser);
  const editors = await page.evaluate(() => [...window.brackwell.pages.panelOfSetting]
    .filter(([name, panel]) => panel.settings.find((d) => d.name === name).kind === 'code text').map(([name]) => name));
  assert.ok(editors.length > 20, `${editors.length} code editors`);
  const text = '/* block */ int b = 2;\n// line\nint c = 3; /* more */';
  for (const name of editors) {
    await page.evaluate((n) => window.brackwell.pages.reveal(n), name);
    await paste(page, name, text);
    assert.deepEqual(await coreLines(page, name), linesOf(text), name);
    assert.equal(await editorText(page, name), text, name);
    // typing on keeps the comment and goes to the core
    await page.keyboard.type(' x');
    assert.deepEqual(await coreLines(page, name), linesOf(`${text} x`), name);
  }
  await page.reload();
  await page.waitForSelector('html[data-ready=true]');
  assert.deepEqual(await coreLines(page, 'SyMemoCustomScript'), linesOf(`${text} x`), 'kept between visits');
  await page.close();
});

inEachBrowser('User MOD 56\'s main code: every text typed or pasted gives the command line\'s script', async (browser) => {
  const page = await openPage(browser);
  await showPage(page, '3 BASIC MODs', '3d USER MODS 1 - 2');
  await setting(page, 'ledRCode_56').click();
  for (const { name, text } of kCorpus) {
    // Enter keeps the line's indentation, as code editors do: indented texts are pasted only.
    const ways = text.length < 1000 && !/^\s/m.test(text) ? [paste, type] : [paste];
    for (const way of ways) {
      await way(page, kMain, text);
      const what = `${name}, ${way.name}d`;
      assert.deepEqual(await coreLines(page, kMain), linesOf(text), what);
      assert.equal(await editorText(page, kMain), linesOf(text).join('\n'), what);
      assert.equal(await generated(page), cliScript(text), what);
    }
  }
  await page.close();
});

inEachBrowser('a settings zip whose user mod code holds any of the texts opens, and its tab shows the code', async (browser) => {
  const page = await openPage(browser);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saveSettings').click()]);
  const saved = join(folder, 'saved.zip');
  await download.saveAs(saved);
  const files = unzipSync(readFileSync(saved));
  for (const { name, text } of kCorpus) {
    const zip = join(folder, 'code.zip');
    writeFileSync(zip, zipSync({ ...files, 'brackwell_MOD1_main.txt': strToU8(text) }));
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('#openSettings').click()]);
    await chooser.setFiles(zip);
    // the open is done when the code holds the new text: two texts of the corpus have as many lines
    await page.waitForFunction(([n, lines]) => JSON.stringify(window.brackwell.bridge.value(n).items) === JSON.stringify(lines),
      [kMain, linesOf(text)]);
    assert.deepEqual(await coreLines(page, kMain), linesOf(text), name);
    await showPage(page, '3 BASIC MODs', '3d USER MODS 1 - 2');
    assert.ok(await setting(page, kMain).isVisible(), name);
    assert.equal(await editorText(page, kMain), linesOf(text).join('\n'), name);
  }
  await page.close();
});

// The editors colour as the window does: the words of the language as words,
// the device's names (functions, constants, identifiers) in the device's
// colour, and a word of C that the language lacks as a plain name.
inEachBrowser('the editors colour the device\'s names and take the check\'s words', async (browser) => {
  const page = await openPage(browser);
  await page.evaluate((n) => window.brackwell.pages.reveal(n), kMain);
  await paste(page, kMain, 'int8 a = TRUE; float f; set_val(PS4_R2, OLED_WHITE); wait(10);');
  const colours = await page.evaluate((n) => {
    const spans = [...document.querySelectorAll(`[data-setting="${n}"] .cm-content span`)];
    const colourOf = (word) => {
      const span = spans.find((s) => s.textContent === word);
      return span ? getComputedStyle(span).color : 'plain';
    };
    return Object.fromEntries(['int8', 'TRUE', 'float', 'set_val', 'PS4_R2', 'OLED_WHITE', 'wait'].map((w) => [w, colourOf(w)]));
  }, kMain);
  const device = 'rgb(192, 64, 0)';
  for (const word of ['TRUE', 'set_val', 'PS4_R2', 'OLED_WHITE', 'wait']) assert.equal(colours[word], device, word);
  assert.notEqual(colours.int8, device);
  assert.notEqual(colours.int8, 'plain', 'int8 is a word of the language');
  assert.equal(colours.float, 'plain', 'float is a plain name');
  await page.close();
});
