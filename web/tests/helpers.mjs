// Shared steps of the browser tests: the installed Chromium, the page from
// disk, and the ways a user works it.

import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = resolve(process.env.BRACKWELL_SITE);
export const cli = process.env.BRACKWELL_CLI;
export const timing = process.env.BRACKWELL_TIMING;
export const pageUrl = pathToFileURL(join(site, 'index.html')).href;

// A fixed moment for the script header on both sides: 2024-03-05 06:07:08 UTC.
export const kEpoch = 1709618828;

const kFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Debian's Chromium with a profile folder of its own, removed at the end.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'brackwell-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    args: kFlags,
    headless: true,
    timezoneId: 'UTC',
    acceptDownloads: true,
    permissions: ['clipboard-read', 'clipboard-write'],
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A fresh page: nothing kept from an earlier visit, the clock fixed when asked.
export async function openPage(context, { clock = kEpoch, keep = false } = {}) {
  const page = await context.newPage();
  if (clock !== null) await page.clock.setFixedTime(new Date(clock * 1000));
  await page.goto(pageUrl);
  if (!keep) {
    await page.evaluate(() => localStorage.clear());
    await page.reload();
  }
  await page.waitForSelector('html[data-ready=true]');
  return page;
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
  await dialog.waitFor({ state: 'detached' }).catch(() => {});
  await page.waitForSelector('dialog#message:not([open])');
  return message;
}

// The command line's script for the same changes, on a settings file of its own.
export function cliScript(args) {
  const folder = mkdtempSync(join(tmpdir(), 'brackwell-cli-'));
  try {
    return execFileSync(cli, ['generate', '--settings', join(folder, 'none.ini'), ...args], {
      env: { ...process.env, SOURCE_DATE_EPOCH: String(kEpoch), XDG_CONFIG_HOME: folder },
      encoding: 'utf8',
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function cliGet(settingsFile, names) {
  return execFileSync(cli, ['get', '--settings', settingsFile, ...names], { encoding: 'utf8' });
}


