// The page served by a web host: it is ready before it looks ready, it
// installs as an app and opens without a network once seen.

import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { shared, inEachBrowser, serveSite } from './helpers.mjs';

let browser;
before(async () => { browser = await shared(); });

// In Chromium, whose driver can take the page before it has loaded.
test('until the core has started the controls show that they load, and a click then is told', async () => {
  let release;
  const started = new Promise((done) => { release = done; });
  const server = await serveSite({ hold: (path) => (path === '/brackwell-wasm.js' ? started : null) });
  const context = await browser.browser.newContext();
  try {
    const page = await context.newPage();
    let dialogs = 0;
    await page.goto(server.url, { waitUntil: 'commit' });
    const generate = page.locator('#generate');
    await generate.waitFor();
    assert.equal(await page.locator('#loading').textContent(), 'Brackwell is starting…');
    assert.equal(await page.locator('#app').evaluate((app) => app.inert && app.getAttribute('aria-busy')), 'true');

    const box = await generate.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    assert.match(await page.locator('#loading').textContent(), /still starting: that click was not taken/);

    release();
    await page.waitForSelector('html[data-ready=true]');
    page.on('dialog', () => { dialogs += 1; });
    assert.ok(await page.locator('#loading').isHidden());
    assert.equal(await page.locator('#app').evaluate((app) => app.inert), false);
    assert.equal(await page.locator('dialog#message[open]').count(), 0, 'the early click did nothing later');
    assert.equal(dialogs, 0);
  } finally {
    await context.close();
    await server.close();
  }
});

inEachBrowser('served from a host the page installs as an app and opens offline on its second visit', async (browser) => {
  const server = await serveSite();
  const context = await browser.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready=true]');
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.display, 'standalone');
    for (const size of ['192x192', '512x512']) {
      const icon = manifest.icons.find((i) => i.sizes === size);
      assert.ok(icon, size);
      assert.equal(await page.evaluate(async (src) => (await fetch(src)).headers.get('content-type'), icon.src), 'image/png');
    }
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready=true]');
    assert.ok(await page.locator('#tabs [role=tab]').count() > 5);
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    assert.match(await page.evaluate(async () => (await fetch('mods.html')).text()), /Rapid Fire/, 'the guide to every MOD is kept too');
  } finally {
    await context.close();
    await server.close();
  }
});
