// The settings between visits: the desktop's settings file and its companion
// files, written by the core into the module's file system and kept in the
// browser's local storage. They also travel as one zip, which the desktop
// program reads when unpacked beside it.

import { zipSync, unzipSync } from 'fflate';
import { download, makeFolder } from './files.js';

const kStorageKey = 'brackwell.settings';
const kFolder = '/settings';
const kSettingsFile = 'brackwell.ini';
const kOpenedFolder = '/opened';
const kSaveDelay = 400; // ms after the last change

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

function emptyFolder(fs, folder) {
  makeFolder(fs, folder);
  for (const name of fs.readdir(folder)) if (name !== '.' && name !== '..') fs.unlink(`${folder}/${name}`);
}

// A zip starts with a local file header, "PK\x03\x04".
function isZip(bytes) {
  return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;
}

function baseName(path) {
  return path.split(/[\\/]/).pop();
}

export class SettingsKeeper {
  constructor(module, bridge, messages, storage = window.localStorage) {
    this.fs = module.FS;
    this.bridge = bridge;
    this.messages = messages;
    this.storage = storage;
    this.timer = 0;
    makeFolder(this.fs, kFolder);
  }

  get path() { return `${kFolder}/${kSettingsFile}`; }

  // Reads the kept settings into the project, as the desktop program reads
  // its settings file at start; problems are shown in one message.
  loadAtStart() {
    emptyFolder(this.fs, kFolder);
    const kept = JSON.parse(this.storage.getItem(kStorageKey) || '{}');
    for (const [name, text] of Object.entries(kept)) this.fs.writeFile(`${kFolder}/${name}`, fromBinaryString(text));
    this.load(this.path);
  }

  load(settingsFile) {
    const problems = this.bridge.run((p) => JSON.parse(p.loadSettings(settingsFile)));
    if (problems?.length) this.messages.error(problems.join('\n'));
  }

  // The settings files as the core writes them: {name: bytes}.
  files() {
    this.bridge.run((p) => p.saveSettings(this.path));
    const out = {};
    for (const name of this.fs.readdir(kFolder)) {
      if (name === '.' || name === '..') continue;
      out[name] = this.fs.readFile(`${kFolder}/${name}`);
    }
    return out;
  }

  save() {
    clearTimeout(this.timer);
    this.timer = 0;
    const kept = {};
    for (const [name, bytes] of Object.entries(this.files())) kept[name] = toBinaryString(bytes);
    try {
      this.storage.setItem(kStorageKey, JSON.stringify(kept));
    } catch (error) {
      this.messages.error(`The settings could not be kept in this browser: ${error.message}`);
    }
  }

  // Saves a moment after the last of a run of changes.
  scheduleSave() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.save(), kSaveDelay);
  }

  downloadZip() {
    download('brackwell-settings.zip', zipSync(this.files()), 'application/zip');
  }

  // Opens a settings zip, or a settings file picked with its companion
  // files: the project starts again from design defaults and reads them, as
  // the desktop program does at start.
  async open(pickedFiles) {
    const entries = {};
    for (const file of pickedFiles) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (isZip(bytes)) {
        for (const [name, data] of Object.entries(unzipSync(bytes))) if (!name.endsWith('/')) entries[baseName(name)] = data;
      } else {
        entries[file.name] = bytes;
      }
    }
    const ini = Object.keys(entries).find((name) => /\.ini$/i.test(name));
    if (!ini) {
      this.messages.error('There is no settings file (.ini) among the files opened.');
      return;
    }
    emptyFolder(this.fs, kOpenedFolder);
    for (const [name, bytes] of Object.entries(entries)) this.fs.writeFile(`${kOpenedFolder}/${name}`, bytes);
    this.bridge.restart();
    this.load(`${kOpenedFolder}/${ini}`);
    // Keys of other versions in the opened file are kept from now on.
    emptyFolder(this.fs, kFolder);
    this.fs.writeFile(this.path, entries[ini]);
    this.save();
  }
}
