// Debian's Firefox ESR for the browser tests, driven over WebDriver BiDi by
// puppeteer-core. Its browser, contexts and pages offer the few calls of
// Playwright's that the tests make, so that one test runs in either browser.

import puppeteer from 'puppeteer-core';
import { copyFileSync, mkdtempSync, readdirSync, renameSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const kFirefox = '/usr/bin/firefox-esr';
const kTimeout = 30000;
const kPoll = 50; // ms between looks while waiting: animation frames stop in tabs out of sight
const kViewport = { width: 1280, height: 720 }; // Playwright's default

// The elements of a role that the tests look for by role.
const kRoles = {
  button: 'button, [role=button]',
  combobox: 'select, [role=combobox]',
  slider: 'input[type=range], [role=slider]',
};

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(look, what, timeout = kTimeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = await look();
    if (found) return found;
    if (Date.now() > end) throw new Error(`Timed out after ${timeout} ms waiting for ${what}`);
    await sleep(kPoll);
  }
}

// Run in every document before its scripts: the clock stands at a fixed
// moment; a file input's picker is not opened but queued for the test to
// give its files (a picker that opens headless is cancelled at once); and
// the locators find their elements: those that a selector finds, kept to
// those whose text holds `hasText` and whose name (its aria-label, or its
// text) holds `hasName` (blanks joined, any case), and of them the one at
// `index`.
function pageSetUp(fixedMs) {
  if (fixedMs !== null) {
    const Real = Date;
    class Fixed extends Real {
      constructor(...args) {
        if (args.length) super(...args);
        else super(fixedMs);
      }
      static now() { return fixedMs; }
    }
    window.Date = Fixed;
  }
  window.brackwellPickers = [];
  const click = HTMLInputElement.prototype.click;
  HTMLInputElement.prototype.click = function clickUnlessFile() {
    if (this.type === 'file') window.brackwellPickers.push(this);
    else click.call(this);
  };
  const plain = (text) => text.replace(/\s+/g, ' ').trim().toLowerCase();
  const name = (e) => e.getAttribute('aria-label') ?? e.textContent;
  window.brackwellFind = ({ selector, hasText, hasName, index }) => {
    let found = [...document.querySelectorAll(selector)];
    if (hasText !== undefined) found = found.filter((e) => plain(e.textContent).includes(plain(hasText)));
    if (hasName !== undefined) found = found.filter((e) => plain(name(e)).includes(plain(hasName)));
    return index === undefined ? found : found.slice(index, index + 1);
  };
}

class Locator {
  constructor(page, query) {
    this.page = page;
    this.query = query;
  }

  first() { return this.nth(0); }
  nth(index) { return new Locator(this.page, { ...this.query, index }); }
  locator(selector) {
    return new Locator(this.page, { selector: `${this.query.selector} ${selector}` });
  }
  getByLabel(text) {
    return new Locator(this.page, { selector: `${this.query.selector} label`, hasText: text });
  }

  count() { return this.page.raw.evaluate((query) => window.brackwellFind(query).length, this.query); }

  // The first element found, waited for; visible too unless `attached`.
  async element({ attached = false } = {}) {
    return until(async () => {
      const handle = await this.page.raw.evaluateHandle((query, any) => {
        const e = window.brackwellFind(query)[0];
        return e && (any || e.checkVisibility()) ? e : null;
      }, this.query, attached);
      const element = handle.asElement();
      if (!element) await handle.dispose();
      return element;
    }, `"${this.query.selector}"`);
  }

  async evaluate(fn, arg) { return (await this.element({ attached: true })).evaluate(fn, arg); }
  async evaluateAll(fn) {
    const all = await this.page.raw.evaluateHandle((query) => window.brackwellFind(query), this.query);
    try {
      return await all.evaluate(fn);
    } finally {
      await all.dispose();
    }
  }

  async click(options = {}) {
    const element = await this.element();
    await element.click(options.position ? { offset: options.position } : {});
  }

  async fill(value) {
    await (await this.element()).evaluate((e, v) => {
      e.focus();
      e.value = v;
      e.dispatchEvent(new Event('input', { bubbles: true }));
    }, value);
  }

  async selectOption(label) {
    await (await this.element()).evaluate((select, l) => {
      const at = [...select.options].findIndex((o) => o.value === l || o.text === l);
      if (at < 0) throw new Error(`no option ${l}`);
      select.selectedIndex = at;
      select.dispatchEvent(new Event('input', { bubbles: true }));
      select.dispatchEvent(new Event('change', { bubbles: true }));
    }, label);
  }

  check() { return this.click(); }

  async focus() { await (await this.element({ attached: true })).focus(); }
  async boundingBox() { return (await this.element()).boundingBox(); }
  inputValue() { return this.evaluate((e) => e.value); }
  textContent() { return this.evaluate((e) => e.textContent); }
  getAttribute(name) { return this.evaluate((e, n) => e.getAttribute(n), name); }
  allTextContents() { return this.evaluateAll((all) => all.map((e) => e.textContent)); }
  isVisible() { return this.evaluateAll((all) => Boolean(all[0]?.checkVisibility())); }
  async isHidden() { return !(await this.isVisible()); }

  async waitFor({ state = 'visible' } = {}) {
    await until(async () => (await this.isVisible()) === (state === 'visible'), `"${this.query.selector}" ${state}`);
  }
}

// Keys as Playwright names them, joined by "+": "Control+a".
class Keyboard {
  constructor(raw) { this.raw = raw; }
  down(key) { return this.raw.down(key); }
  up(key) { return this.raw.up(key); }
  // A character beyond the 16-bit range reaches Firefox whole only as
  // inserted text, not as a key.
  async type(text) {
    for (const char of text) {
      if (char.codePointAt(0) > 0xffff) await this.raw.sendCharacter(char);
      else await this.raw.type(char);
    }
  }
  insertText(text) { return this.raw.sendCharacter(text); }
  async press(combo) {
    const keys = combo.split('+');
    const key = keys.pop();
    for (const k of keys) await this.raw.down(k);
    await this.raw.press(key);
    for (const k of keys.reverse()) await this.raw.up(k);
  }
}

class Page {
  constructor(context, raw) {
    this.owner = context;
    this.raw = raw;
    this.keyboard = new Keyboard(raw.keyboard);
    this.mouse = raw.mouse;
    this.fixedMs = null;
    this.setUp = null; // the script that each document of the page runs first
    this.clock = { setFixedTime: async (date) => { this.fixedMs = new Date(date).getTime(); } };
  }

  context() { return this.owner; }
  locator(selector, { hasText } = {}) { return new Locator(this, { selector, hasText }); }
  getByRole(role, { name } = {}) { return new Locator(this, { selector: kRoles[role], hasName: name }); }
  on(event, listener) { this.raw.on(event, listener); }
  evaluate(fn, arg) { return this.raw.evaluate(fn, arg); }
  waitForFunction(fn, arg) { return this.raw.waitForFunction(fn, { timeout: kTimeout, polling: kPoll }, arg); }
  waitForSelector(selector) { return this.raw.waitForSelector(selector, { timeout: kTimeout }); }
  waitForTimeout(ms) { return sleep(ms); }
  screenshot(options) { return this.raw.screenshot(options); }
  close(options) { return this.raw.close(options); }
  reload() { return this.raw.reload({ timeout: kTimeout }); }

  async goto(url) {
    if (!this.setUp) this.setUp = await this.raw.evaluateOnNewDocument(pageSetUp, this.fixedMs);
    return this.raw.goto(url, { timeout: kTimeout });
  }

  // 'filechooser': {setFiles(paths)}; 'download': {suggestedFilename(), saveAs(path)}.
  async waitForEvent(event) {
    if (event === 'filechooser') {
      await this.raw.waitForFunction(() => window.brackwellPickers.length > 0, { timeout: kTimeout, polling: kPoll });
      const input = (await this.raw.evaluateHandle(() => window.brackwellPickers.shift())).asElement();
      return { setFiles: (paths) => input.uploadFile(...[paths].flat()) };
    }
    if (event === 'download') return this.owner.browser.nextDownload();
    throw new Error(`no such event: ${event}`);
  }
}

class Context {
  constructor(browser, raw, viewport) {
    this.browser = browser;
    this.raw = raw;
    this.viewport = viewport || kViewport;
    this.pages = [];
  }

  async newPage() {
    const page = new Page(this, await this.raw.newPage());
    await page.raw.setViewport(this.viewport);
    this.pages.push(page);
    return page;
  }

  async setOffline(offline) {
    for (const page of this.pages) if (!page.raw.isClosed()) await page.raw.setOfflineMode(offline);
  }

  close() { return this.raw.close(); }
}

// Firefox with a download folder of its own; its contexts share nothing.
export class Firefox {
  static async launch() {
    const downloads = mkdtempSync(join(tmpdir(), 'brackwell-downloads-'));
    const raw = await puppeteer.launch({
      browser: 'firefox',
      executablePath: kFirefox,
      headless: true,
      env: { ...process.env, TZ: 'UTC' },
      extraPrefsFirefox: {
        'dom.events.testing.asyncClipboard': true, // the clipboard without a prompt
        'browser.download.dir': downloads,
        'browser.download.folderList': 2,
        'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.helperApps.neverAsk.saveToDisk': 'application/zip,application/octet-stream',
      },
    });
    return new Firefox(raw, downloads);
  }

  constructor(raw, downloads) {
    this.raw = raw;
    this.downloads = downloads;
    this.taken = mkdtempSync(join(tmpdir(), 'brackwell-downloaded-'));
  }

  async newContext({ viewport } = {}) {
    return new Context(this, await this.raw.createBrowserContext(), viewport);
  }

  // The default context, where every page shares one local storage, as the
  // tabs of a player's browser do.
  defaultContext() { return new Context(this, this.raw.defaultBrowserContext()); }

  // The next file saved to the download folder, once whole. It is moved out
  // at once, so that the next of the same name keeps its name.
  async nextDownload() {
    const name = await until(() => {
      const names = readdirSync(this.downloads);
      if (names.some((n) => n.endsWith('.part'))) return null;
      return names.find((n) => statSync(join(this.downloads, n)).size > 0) || null;
    }, 'a download');
    const folder = mkdtempSync(join(this.taken, 'd-'));
    renameSync(join(this.downloads, name), join(folder, name));
    return { suggestedFilename: () => name, saveAs: async (path) => copyFileSync(join(folder, name), path) };
  }

  async close() {
    await this.raw.close();
    for (const folder of [this.downloads, this.taken]) rmSync(folder, { recursive: true, force: true });
  }
}
