// The settings between visits, kept in the browser's local storage one
// setting to a key: a change is stored when it is made, other open tabs take
// it from there, and a tab that closes stores nothing. At start the core
// makes the desktop's settings files from the stored values and reads them
// as the desktop does at start, so exactly what those files keep comes back.
// The files also travel as one zip, which the desktop program reads when
// unpacked beside it.

import { zipSync, unzipSync } from 'fflate';
import { download, makeFolder, emptyFolder, readPicked } from './files.js';

const kValuePrefix = 'brackwell.value.';
const kBaseKey = 'brackwell.base';       // the last opened settings file: keys of other versions
const kSlotsKey = 'brackwell.slots';     // the slots that scripts saved
const kBeforeOpenKey = 'brackwell.beforeOpen'; // what "Undo open" brings back
const kOldStoreKey = 'brackwell.settings';     // all files in one key, as earlier versions kept them
const kFolder = '/settings';
const kSettingsFile = 'brackwell.ini';
const kOpenedFolder = '/opened';
const kZipFolder = '/zip';
const kZipName = 'brackwell-settings.zip';
const kRetryMs = 2000; // how often writes that found the storage full are tried again
const kMissingNamed = 3; // missing companion files named before "and N more"

// Bytes as a string of char codes 0-255 (local storage holds text only),
// so that files in any encoding come back unchanged.
function toBinaryString(bytes) {
  let out = '';
  for (let i = 0; i < bytes.length; i += 0x8000) out += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return out;
}

function fromBinaryString(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// A zip starts with a local file header, "PK\x03\x04".
function isZip(bytes) {
  return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;
}

function baseName(path) {
  return path.split(/[\\/]/).pop();
}

// The stored form of a setting's value: what the core needs to set it again.
function storedValue(value) {
  return JSON.stringify({ on: value.on, text: value.text, index: value.index, items: value.items });
}

// A zip's entries carry a date between 1980 and 2099; a clock outside those
// years dates them at the nearest end.
export function zipDate(now = new Date()) {
  if (now.getFullYear() < 1980) return new Date(1980, 0, 1);
  if (now.getFullYear() > 2099) return new Date(2099, 11, 31, 23, 59, 58);
  return now;
}

export class SettingsKeeper {
  constructor(module, bridge, messages, storage = window.localStorage) {
    this.module = module;
    this.fs = module.FS;
    this.bridge = bridge;
    this.messages = messages;
    this.storage = storage;
    this.quiet = 0;        // > 0 while changes come from storage, not from the user
    this.pending = new Map(); // key -> text (null: remove) not yet written
    this.retry = null;
    this.told = false;        // the full storage was told since the last write of everything
    this.zipLabel = ''; // the caption of the page's button that saves the zip
    this.afterOpen = () => {};
    this.onUndoChange = () => {};
    this.onPendingChange = () => {}; // (count of settings not yet kept)
    makeFolder(this.fs, kFolder);
    bridge.afterChange.push((names) => this.store(names));
    window.addEventListener('storage', (event) => this.takeFromOtherTab(event));
  }

  get path() { return `${kFolder}/${kSettingsFile}`; }
  get slotFile() { return this.module.slotFileFor(this.path); }
  get canUndo() { return this.storage.getItem(kBeforeOpenKey) !== null; }

  // The stored values: {name: stored text}.
  storedValues() {
    const values = {};
    for (let i = 0; i < this.storage.length; ++i) {
      const key = this.storage.key(i);
      if (key.startsWith(kValuePrefix)) values[key.slice(kValuePrefix.length)] = this.storage.getItem(key);
    }
    return values;
  }

  // Starts the project from what this browser keeps, as the desktop program
  // starts from its settings files; problems are shown in one message.
  loadAtStart() {
    this.migrateOldStore();
    this.restartFromStore();
  }

  restartFromStore() {
    emptyFolder(this.fs, kFolder);
    const base = this.storage.getItem(kBaseKey);
    if (base !== null) this.fs.writeFile(this.path, fromBinaryString(base));
    this.writeSlotFile(this.storage.getItem(kSlotsKey));
    const stored = [];
    for (const [name, text] of Object.entries(this.storedValues())) {
      try {
        stored.push([name, JSON.parse(text)]);
      } catch {
        // a value damaged outside the page: the setting starts as at a first start
      }
    }
    // With nothing kept this is a first start: no settings file to make.
    const start = stored.length || base !== null
      ? (p) => p.startFrom(stored, this.path)
      : (p) => { p.restart(); return p.loadSettings(this.path); };
    this.silently(() => this.showProblems(this.bridge.run((p) => JSON.parse(start(p)))));
  }

  showProblems(problems) {
    if (problems?.length) this.messages.error(problems.join('\n'));
  }

  // Runs `call` with the changes it makes left unstored: they are already
  // where they came from.
  silently(call) {
    this.quiet += 1;
    try {
      return call();
    } finally {
      this.quiet -= 1;
    }
  }

  // Stores the settings that a call of the user's changed, each under its own key.
  store(names) {
    if (this.quiet) return;
    for (const name of names) {
      const value = this.bridge.value(name);
      if (value) this.put(kValuePrefix + name, storedValue(value));
    }
    this.flush();
  }

  // Keeps `text` under `key` (removes the key for null) at the next flush.
  put(key, text) {
    this.pending.delete(key);
    this.pending.set(key, text);
  }

  // Writes what waits to be kept. A write that the full storage refuses
  // waits on: it is tried again with the next change and every few seconds,
  // and the page tells of it until it is kept.
  flush() {
    let failure = null;
    for (const [key, text] of this.pending) {
      try {
        if (text === null) this.storage.removeItem(key);
        else if (this.storage.getItem(key) !== text) this.storage.setItem(key, text);
        this.pending.delete(key);
      } catch (error) {
        failure = error; // the others are tried all the same: a smaller one may fit
      }
    }
    const waiting = this.pending.size > 0;
    if (waiting && !this.retry) this.retry = setInterval(() => this.flush(), kRetryMs);
    if (!waiting && this.retry) {
      clearInterval(this.retry);
      this.retry = null;
    }
    if (waiting && !this.told) {
      this.messages.error(`The settings could not be kept in this browser: ${failure.message} ` +
        'The changes are kept as soon as the browser has room again; until then they are lost when the page is closed. ' +
        'Save them as a zip to be sure.', { label: this.zipLabel, run: () => this.downloadZip() });
    }
    this.told = waiting;
    this.onPendingChange(this.pendingSettings());
  }

  // How many settings wait to be kept (the slots and the undo count as one each).
  pendingSettings() {
    return [...this.pending.values()].filter((text) => text !== null).length;
  }

  // Another tab stored a change: this one takes it.
  takeFromOtherTab(event) {
    if (event.storageArea !== this.storage || event.key === null) return;
    // what the other tab kept is newer than what waits here, and it may have made room
    this.pending.delete(event.key);
    if (this.pending.size) this.flush();
    if (event.key.startsWith(kValuePrefix)) {
      const name = event.key.slice(kValuePrefix.length);
      let value = null;
      try {
        value = event.newValue === null ? null : JSON.parse(event.newValue);
      } catch {
        return;
      }
      this.silently(() => this.bridge.run((p) => p.takeValue(name, value)));
    } else if (event.key === kSlotsKey) {
      this.writeSlotFile(event.newValue);
    } else if (event.key === kBeforeOpenKey) {
      this.onUndoChange();
    }
  }

  writeSlotFile(text) {
    const file = this.slotFile;
    if (text !== null) this.fs.writeFile(file, fromBinaryString(text));
    else if (this.fs.analyzePath(file).exists) this.fs.unlink(file);
  }

  // The preview's script saved its slots: they are kept with the settings.
  keepSlots() {
    const file = this.slotFile;
    if (!this.fs.analyzePath(file).exists) return;
    const text = toBinaryString(this.fs.readFile(file));
    this.put(kSlotsKey, text);
    this.flush();
  }

  // The settings files as the core writes them for the current project,
  // beside the keys of other versions that the last opened file held and
  // with the slots: {name: bytes}.
  files() {
    emptyFolder(this.fs, kZipFolder);
    const path = `${kZipFolder}/${kSettingsFile}`;
    const base = this.storage.getItem(kBaseKey);
    if (base !== null) this.fs.writeFile(path, fromBinaryString(base));
    const slots = this.fs.analyzePath(this.slotFile).exists ? this.fs.readFile(this.slotFile) : null;
    if (slots) this.fs.writeFile(this.module.slotFileFor(path), slots);
    this.bridge.project.saveSettings(path);
    const out = {};
    for (const name of this.fs.readdir(kZipFolder)) {
      // the lock the save held is no settings file
      if (name !== '.' && name !== '..' && !name.endsWith('.lock')) out[name] = this.fs.readFile(`${kZipFolder}/${name}`);
    }
    return out;
  }

  downloadZip() {
    try {
      download(kZipName, zipSync(this.files(), { mtime: zipDate() }), 'application/zip');
    } catch (error) {
      const text = this.bridge.shownPaths(error.message || String(error), new Map([[`${kZipFolder}/`, '']]));
      this.messages.error(`The settings could not be saved as a zip: ${text}`);
    }
  }

  // The files picked, with the zips among them unpacked: {name: bytes}, and
  // the name each shows in messages (an entry of a zip under the zip's name).
  async entriesOf(pickedFiles) {
    const entries = {};
    const shown = {};
    for (const file of pickedFiles) {
      const bytes = await readPicked(file);
      if (!isZip(bytes)) {
        entries[file.name] = bytes;
        shown[file.name] = file.name;
        continue;
      }
      let unpacked;
      try {
        unpacked = unzipSync(bytes);
      } catch (error) {
        throw new Error(`"${file.name}" is not a zip that can be read (${error.message}): it may be cut short or damaged.`);
      }
      for (const [name, data] of Object.entries(unpacked)) {
        if (name.endsWith('/')) continue;
        entries[baseName(name)] = data;
        shown[baseName(name)] = `${file.name}/${name}`;
      }
    }
    return { entries, shown };
  }

  // Opens a settings zip, or a settings file picked with its companion
  // files: the project starts again from design defaults and reads them, as
  // the desktop program does at start. Of several .ini files the one with
  // Brackwell's sections is read, and the others are named as left aside. A
  // pick with no settings of Brackwell's changes nothing; what was there
  // before can be brought back once with "Undo open". What the player should
  // know of the files opened is told in one message. The opening is also
  // one step of the journal, named `what`.
  async open(pickedFiles, what = '') {
    try {
      const { entries, shown } = await this.entriesOf(pickedFiles);
      emptyFolder(this.fs, kOpenedFolder);
      for (const [name, bytes] of Object.entries(entries)) this.fs.writeFile(`${kOpenedFolder}/${name}`, bytes);
      const names = new Map(Object.entries(shown).map(([name, text]) => [`${kOpenedFolder}/${name}`, text]));
      const { ini, aside } = this.settingsFileAmong(Object.keys(entries), names);

      const opened = `${kOpenedFolder}/${ini}`;
      const before = this.snapshot();
      let problems = [];
      this.silently(() => this.bridge.withPaths(names, () => {
        problems = this.bridge.run((p) => JSON.parse(p.openSettings(opened))) ?? [];
      }, what));
      // The slots that scripts saved travel with the settings.
      const slots = entries[baseName(this.module.slotFileFor(opened))];
      this.replaceStore({
        values: JSON.parse(this.bridge.project.keptValues()),
        base: toBinaryString(entries[ini]),
        slots: slots ? toBinaryString(slots) : before.slots,
      });
      this.put(kBeforeOpenKey, JSON.stringify(before));
      this.flush();
      emptyFolder(this.fs, kFolder);
      this.writeSlotFile(this.storage.getItem(kSlotsKey));
      this.onUndoChange();
      this.afterOpen();
      const told = [...this.openProblems(problems, shown[ini], names), ...aside, ...this.notSettings(entries, opened, shown)];
      if (told.length) this.messages.warning(told.join('\n\n'));
    } catch (error) {
      this.messages.error(error.message || String(error));
    }
  }

  // The settings file among the files opened: the first .ini that holds
  // sections of Brackwell's; {ini, aside: what to tell of the other .ini
  // files}. Throws the reason, for the player, when there is none.
  settingsFileAmong(fileNames, names) {
    const inis = fileNames.filter((name) => /\.ini$/i.test(name));
    if (!inis.length) throw new Error('There is no settings file (.ini) among the files opened.');
    const problems = inis.map((name) => {
      const path = `${kOpenedFolder}/${name}`;
      return this.bridge.shownPaths(this.module.settingsFileProblem(path), names);
    });
    const at = problems.findIndex((problem) => !problem);
    if (at < 0) throw new Error(`${problems.join('\n')} Nothing was changed.`);
    const others = inis.filter((_, i) => i !== at).map((name) => `"${names.get(`${kOpenedFolder}/${name}`)}"`);
    const aside = others.length
      ? [`${others.join(', ')} ${others.length === 1 ? 'was' : 'were'} left aside: the settings are those of "${names.get(`${kOpenedFolder}/${inis[at]}`)}".`]
      : [];
    return { ini: inis[at], aside };
  }

  // What to tell of the files opened that are neither a settings file nor
  // one of the files that go with the one read: they were not used.
  notSettings(entries, opened, shown) {
    const known = new Set(this.module.settingsFilesFor(opened));
    const unused = Object.keys(entries).filter((name) => !/\.ini$/i.test(name) && !known.has(name));
    if (!unused.length) return [];
    const list = unused.map((name) => `"${shown[name]}"`).join(', ');
    return [`${list} ${unused.length === 1 ? 'was' : 'were'} left aside: ${unused.length === 1 ? 'it is' : 'they are'} not one of the files of "${shown[baseName(opened)]}".`];
  }

  // The problems of reading opened settings, with the companion files that
  // were not among the files opened told in one text by their names.
  openProblems(problems, settingsName, names) {
    const missing = [];
    const others = [];
    for (const problem of problems) {
      const paths = [...problem.matchAll(new RegExp(`"(${kOpenedFolder}/[^"]+)"`, 'g'))].map((m) => m[1]);
      const absent = paths.filter((path) => !this.fs.analyzePath(path).exists);
      if (absent.length) missing.push(...absent.map(baseName));
      else others.push(this.bridge.shownPaths(problem, names));
    }
    if (!missing.length) return others;
    const list = missing.length > kMissingNamed + 1
      ? `${missing.slice(0, kMissingNamed).join(', ')} and ${missing.length - kMissingNamed} more`
      : missing.join(', ');
    return [`"${settingsName}" was opened without its companion files ${list}: what they keep starts from its defaults. ` +
      `Open the zip that "${this.zipLabel}" saves, or pick the settings file together with its companion files.`, ...others];
  }

  // Brings back the settings as they were before the last file was opened.
  undoOpen() {
    const text = this.storage.getItem(kBeforeOpenKey);
    if (text === null) return;
    this.replaceStore(JSON.parse(text));
    this.put(kBeforeOpenKey, null);
    this.flush();
    this.restartFromStore();
    this.onUndoChange();
    this.afterOpen();
  }

  // What this browser keeps: {values: {name: stored text}, base, slots}.
  snapshot() {
    return {
      values: this.storedValues(),
      base: this.storage.getItem(kBaseKey),
      slots: this.storage.getItem(kSlotsKey),
    };
  }

  // Keeps `kept` in place of what was kept; values given as objects are
  // stored in their stored form.
  replaceStore(kept) {
    const values = Object.fromEntries(Object.entries(kept.values)
      .map(([name, value]) => [name, typeof value === 'string' ? value : storedValue(value)]));
    // what goes is removed first, so that what comes finds the room
    for (const name of Object.keys(this.storedValues())) if (!(name in values)) this.put(kValuePrefix + name, null);
    for (const [key, text] of [[kBaseKey, kept.base], [kSlotsKey, kept.slots]]) if (text == null) this.put(key, null);
    for (const [name, text] of Object.entries(values)) this.put(kValuePrefix + name, text);
    for (const [key, text] of [[kBaseKey, kept.base], [kSlotsKey, kept.slots]]) if (text != null) this.put(key, text);
    this.flush();
  }

  // Earlier versions kept the settings files whole under one key; their
  // settings move to the keys of their own.
  migrateOldStore() {
    const old = this.storage.getItem(kOldStoreKey);
    if (old === null) return;
    let files = {};
    try {
      files = JSON.parse(old);
    } catch {
      // nothing of it can be read; it is dropped below
    }
    emptyFolder(this.fs, kFolder);
    for (const [name, text] of Object.entries(files)) this.fs.writeFile(`${kFolder}/${name}`, fromBinaryString(text));
    const problem = files[kSettingsFile] === undefined ? '' : this.module.settingsFileProblem(this.path);
    if (problem) {
      const copy = fromBinaryString(files[kSettingsFile]);
      this.messages.error(`The settings this browser kept could not be read: ${this.bridge.shownPaths(problem, new Map([[this.path, kSettingsFile]]))} ` +
        'The settings start from their defaults.',
      { label: 'Download the unreadable copy', run: () => download(`${kSettingsFile}.unreadable`, copy) });
    } else {
      this.silently(() => {
        this.bridge.restart();
        this.showProblems(this.bridge.run((p) => JSON.parse(p.loadSettings(this.path))));
      });
      this.replaceStore({
        values: JSON.parse(this.bridge.project.keptValues()),
        base: files[kSettingsFile] ?? null,
        slots: files[baseName(this.slotFile)] ?? null,
      });
    }
    this.storage.removeItem(kOldStoreKey);
  }
}
