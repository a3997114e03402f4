// Size and speed of the page, printed for the record (goals: the core's
// module at most 800 KB, first view within one second, a generation at most
// twice the native generator's time).

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { launch, openPage, timing, site } from './helpers.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const kSwitches = ['ledRCode_1', 'ledRCode_8'];
// The machine may be busy with other work, so each side counts its fastest
// round, out of enough rounds (about a second of generations on the page, the
// native timing run before and after it) that some round runs undisturbed.
const kRounds = 200;
const kRunsPerRound = 5;
const kWarmUpMs = 2000;

test('the core\'s size in the page', () => {
  const carried = readFileSync(join(site, 'brackwell-wasm.js'), 'utf8');
  const module = gunzipSync(Buffer.from(/"([^"]*)"/.exec(carried)[1], 'base64'));
  const kb = (bytes) => (bytes / 1000).toFixed(0);
  console.log(`core: module ${module.length} bytes, ${kb(module.length)} KB uncompressed (goal: at most 800 KB), ` +
    `${kb(carried.length)} KB as carried, loader ${kb(statSync(join(site, 'brackwell.js')).size)} KB`);
  assert.ok(module.length > 0);
});

test('first view and generation time against the native core', async () => {
  const page = await openPage(browser, { clock: null });
  await page.waitForFunction(() => performance.getEntriesByName('brackwell-drawn').length > 0);
  const firstView = await page.evaluate(() => performance.getEntriesByName('brackwell-drawn')[0].startTime);

  // As the native side measures: the mean of the fastest round, once the
  // code runs at full speed. The browser first runs WebAssembly from a quick
  // baseline compile and replaces a function by its optimised compile only
  // when it has run often (some hundred generations here), in the
  // background: until then a round measures the baseline code. The first
  // round of the native side only warms its caches.
  const native = () => Number(execFileSync(timing, kSwitches, { encoding: 'utf8' }));
  const nativeBefore = native();
  const pageMs = await page.evaluate(({ switches, rounds, runs, warmUpMs }) => {
    const { project } = window.brackwell;
    for (const name of switches) project.click(name);
    for (const start = performance.now(); performance.now() - start < warmUpMs;) project.script(0);
    let best = Infinity;
    for (let round = 0; round < rounds; ++round) {
      const start = performance.now();
      for (let i = 0; i < runs; ++i) project.script(0);
      best = Math.min(best, (performance.now() - start) / runs);
    }
    return best;
  }, { switches: kSwitches, rounds: kRounds, runs: kRunsPerRound, warmUpMs: kWarmUpMs });
  const nativeMs = Math.min(nativeBefore, native(), native());
  assert.ok(pageMs > 0 && nativeMs > 0);

  console.log(`first view: ${firstView.toFixed(0)} ms (goal: 1000 ms)`);
  console.log(`generation: page ${pageMs.toFixed(3)} ms, native ${nativeMs.toFixed(3)} ms, ` +
    `ratio ${(pageMs / nativeMs).toFixed(2)} (goal: at most 2)`);
  await page.close();
});
