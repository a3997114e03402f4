// Several tabs of one browser on the page, as players open it: each change is
// kept when it is made, the other tabs show it, and a tab that closes keeps
// nothing it did not change.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { browserNames, launchProfile, showPage, setting } from './helpers.mjs';

const shows = (page, name, text) => page.waitForFunction(
  ([n, t]) => window.brackwell.bridge.value(n).text === t, [name, text]);

for (const name of browserNames) test(`two tabs on one profile never undo each other's changes [${name}]`, async () => {
  const profile = await launchProfile(name);
  try {
    const first = await profile.openTab();
    const second = await profile.openTab();

    await showPage(first, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
    await setting(first, 'edt_vertical').fill('37');
    await showPage(second, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
    await shows(second, 'edt_vertical', '37');
    assert.equal(await setting(second, 'edt_vertical').inputValue(), '37', 'the other tab shows the change');

    // Edits in both tabs, of other settings, stand side by side.
    await showPage(second, '1 BUTTON LAYOUT', 'Title / Logo Picture');
    await setting(second, 'LMDEdtTitle').fill('Second tab');
    await setting(first, 'edt_horizontal').fill('4');
    await shows(first, 'LMDEdtTitle', 'Second tab');
    await shows(second, 'edt_horizontal', '4');

    // A switch that the settings file does not keep still shows in the
    // other tab while both are open: the selected MODs follow it.
    await showPage(first, '3 BASIC MODs', '3b FIRE MODS');
    await setting(first, 'ledRCode_1').click();
    await second.waitForFunction(() => document.querySelectorAll('#modList li').length === 1);

    // The second tab closes without a change of its own after them, then
    // the first; a new visit has everything.
    await second.close({ runBeforeUnload: true });
    await first.close({ runBeforeUnload: true });
    const third = await profile.openTab();
    await showPage(third, '5 ANTI RECOIL', 'ADVANCED ANTI RECOIL');
    assert.equal(await setting(third, 'edt_vertical').inputValue(), '37');
    assert.equal(await setting(third, 'edt_horizontal').inputValue(), '4');
    await showPage(third, '1 BUTTON LAYOUT', 'Title / Logo Picture');
    assert.equal(await setting(third, 'LMDEdtTitle').inputValue(), 'Second tab');

    // As on the desktop, the selected MODs come back only while their
    // switch to keep them is on.
    assert.equal(await third.locator('#modList li').count(), 0);

    // A tab open since before a change, and closed after it, leaves it alone.
    const stale = await profile.openTab();
    await setting(third, 'LMDEdtTitle').fill('Latest');
    await shows(stale, 'LMDEdtTitle', 'Latest');
    await stale.close({ runBeforeUnload: true });
    await third.reload();
    await third.waitForSelector('html[data-ready=true]');
    assert.equal(await third.evaluate(() => window.brackwell.bridge.value('LMDEdtTitle').text), 'Latest');
  } finally {
    await profile.close();
  }
});
