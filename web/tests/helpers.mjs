// Shared steps of the browser tests: the installed Chromium and Firefox, the
// page from disk, and the ways a user works it.

import { test, after } from 'node:test';
import { chromium } from 'playwright-core';
import { Firefox } from './firefox.mjs';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = resolve(process.env.BRACKWELL_SITE);
export const cli = process.env.BRACKWELL_CLI;
export const timing = process.env.BRACKWELL_TIMING;
export const pageUrl = pathToFileURL(join(site, 'index.html')).href;

// A fixed moment for the script header on both sides: 2024-03-05 06:07:08 UTC.
export const kEpoch = 1709618828;

const kFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// The browsers the tests run in: Debian's Chromium and Firefox ESR, unless
// BRACKWELL_BROWSERS names fewer ("chromium").
export const browserNames = (process.env.BRACKWELL_BROWSERS || 'chromium,firefox').split(',');

// Debian's Chromium, or Firefox. Each starts with a new, empty profile folder
// of its own and removes it at the end.
export async function launch(name = 'chromium') {
  const browser = name === 'firefox'
    ? await Firefox.launch()
    : await chromium.launch({ executablePath: '/usr/bin/chromium', args: kFlags, headless: true });
  return { name, browser, close: () => browser.close() };
}

// The browser that the tests of one file share, started when first asked
// for and closed after them.
const launched = new Map();
export function shared(name = 'chromium') {
  if (!launched.has(name)) launched.set(name, launch(name));
  return launched.get(name);
}
after(async () => {
  for (const browser of launched.values()) await (await browser).close();
});

// A test that runs in each of the browsers, named with the browser's name:
// `body(browser)`.
export function inEachBrowser(title, body) {
  for (const name of browserNames) test(`${title} [${name}]`, async () => body(await shared(name)));
}

const kContextOptions = {
  timezoneId: 'UTC',
  acceptDownloads: true,
  permissions: ['clipboard-read', 'clipboard-write'],
};

// The page in a new browser context, which has kept nothing from other
// visits; reloads keep what the page stored. The clock is fixed unless null.
export async function openPage(browser, { clock = kEpoch, viewport } = {}) {
  const context = await browser.browser.newContext({ ...kContextOptions, ...(viewport ? { viewport } : {}) });
  const page = await context.newPage();
  if (clock !== null) await page.clock.setFixedTime(new Date(clock * 1000));
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready=true]');
  page.on('close', () => context.close().catch(() => {})); // the browser may be closing
  return page;
}

// A browser with a profile folder of its own, as a player's browser with
// its tabs: every page of it shares the profile's local storage.
export async function launchProfile(name = 'chromium') {
  if (name === 'firefox') return firefoxProfile();
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-profile-'));
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: '/usr/bin/chromium', args: kFlags, headless: true, ...kContextOptions,
  });
  const openTab = async () => {
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('html[data-ready=true]');
    return page;
  };
  const close = async () => {
    await context.close();
    rmSync(folder, { recursive: true, force: true });
  };
  return { context, openTab, close };
}

async function firefoxProfile() {
  const browser = await Firefox.launch();
  const context = browser.defaultContext();
  const openTab = async () => {
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('html[data-ready=true]');
    return page;
  };
  return { context, openTab, close: () => browser.close() };
}

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// The site on a static web host of the test's own at http://127.0.0.1:PORT/.
// `hold(path)` may return a promise that the answer for that path waits for.
export async function serveSite({ hold = () => null } = {}) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://host').pathname.replace(/\/$/, '/index.html');
    try {
      const body = readFileSync(join(site, path));
      await hold(path);
      response.writeHead(200, { 'content-type': kTypes[extname(path)] || 'application/octet-stream', 'cache-control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  };
}

export async function showPage(page, tab, nested) {
  await page.locator('#tabs button', { hasText: tab }).first().click();
  if (nested) await page.locator('#pages button', { hasText: nested }).first().click();
}

export const setting = (page, name) => page.locator(`[data-setting="${name}"]`);

// The message dialog's kind and text once it shows; it is closed with OK.
export async function takeMessage(page) {
  const dialog = page.locator('dialog#message[open]');
  await dialog.waitFor();
  const message = { title: await page.locator('#messageTitle').textContent(), text: await page.locator('#messageText').textContent() };
  await page.locator('#messageOk').click();
  await page.waitForFunction(() => !document.getElementById('message').open);
  return message;
}

// The command line's generation for the same changes, on a settings file of
// its own: {status, script, errors}.
export function cliGenerate(args, epoch = kEpoch) {
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-cli-'));
  try {
    const run = spawnSync(cli, ['generate', '--settings', join(folder, 'none.ini'), ...args], {
      env: { ...process.env, SOURCE_DATE_EPOCH: String(epoch), XDG_CONFIG_HOME: folder },
      encoding: 'utf8',
    });
    return { status: run.status, script: run.stdout, errors: run.stderr };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function cliGet(settingsFile, names) {
  return execFileSync(cli, ['get', '--settings', settingsFile, ...names], { encoding: 'utf8' });
}


