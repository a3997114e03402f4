// Brackwell in the browser: the core's WebAssembly build with a page drawn
// from its settings description.

import { Bridge } from './bridge.js';
import { Messages } from './messages.js';
import { Pages } from './pages.js';
import { Files } from './files.js';
import { SettingsKeeper } from './settings.js';
import { vanticLanguage } from './editor.js';
import { addWindowParts } from './windowParts.js';
import { modsPanel } from './modsPanel.js';
import { copyText } from './clipboard.js';
import { PreviewPage } from './preview.js';
import { settingSearch } from './search.js';
import { phoneDrawer } from './drawer.js';
import { SetupCodes, setupCodeParts } from './setupCode.js';
import { undoControls } from './undo.js';
import { gunzipSync } from 'fflate';

const byId = (id) => document.getElementById(id);

// The core's WebAssembly module, carried gzipped as base64 text by
// brackwell-wasm.js.
async function coreModule(text) {
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const chars = atob(text);
    bytes = new Uint8Array(chars.length);
    for (let i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
  }
  if (typeof DecompressionStream !== 'function') return gunzipSync(bytes);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The user's clock as the script header writes it: local wall-clock time.
function localSeconds() {
  const now = new Date();
  return Math.floor(now.getTime() / 1000) - now.getTimezoneOffset() * 60;
}

// The hint of the control under the pointer, as the window's status bar shows it.
function statusHints(status) {
  document.addEventListener('mouseover', (event) => {
    const titled = event.target.closest?.('[title]');
    status.textContent = titled ? titled.title : '';
  });
}

// Served from a web host, the page keeps its few files for visits without a
// network; opened from disk it has no need (and browsers allow no worker).
function keepForOffline() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy:', error));
}

// While the browser's storage is full, a line above the page says how many
// settings wait to be kept and offers the zip.
function notKeptBanner(keeper) {
  const banner = byId('notKept');
  const zip = byId('notKeptZip');
  keeper.zipLabel = zip.textContent = byId('saveSettings').textContent;
  zip.addEventListener('click', () => keeper.downloadZip());
  keeper.onPendingChange = (count) => {
    banner.hidden = count === 0;
    byId('notKeptText').textContent = `${count === 1 ? 'One setting is' : `${count} settings are`} not kept in this browser yet: its storage is full.`;
  };
}

function ready() {
  for (const id of ['app', 'bar']) byId(id).inert = false;
  byId('app').removeAttribute('aria-busy');
  byId('loading').hidden = true;
  document.documentElement.dataset.ready = 'true';
}

async function start() {
  performance.mark('brackwell-script');
  const module = await createBrackwell({ wasmBinary: await coreModule(brackwellWasm) });
  performance.mark('brackwell-module');
  const description = JSON.parse(module.description());
  const messages = new Messages(byId('message'), byId('messageTitle'), byId('messageText'), byId('messageAction'));
  const bridge = new Bridge(module, messages);
  const files = new Files(module, bridge, byId('fileInput'), messages);
  const keeper = new SettingsKeeper(module, bridge, messages);

  document.title = description.caption;
  bridge.onCaption = (caption) => { document.title = caption; };

  const chosenHandlers = new Map();
  const context = {
    language: vanticLanguage(description.words),
    colours: description.colours,
    chosen: (name) => chosenHandlers.get(name)?.(),
  };
  const pages = new Pages(description, bridge, context, { tabs: byId('tabs'), pages: byId('pages'), page: byId('page') });
  const drawer = phoneDrawer({ drawer: byId('left'), toggle: byId('drawerToggle'), scrim: byId('scrim') });

  let preview = null;
  // A refusal that names a setting shows it after the message; one without
  // a place on the tabs (the selected MODs) shows the MODs list.
  bridge.afterError = (error) => {
    if (!error.setting || pages.reveal(error.setting)) return;
    drawer.open();
    byId('modList').focus();
  };
  const generate = async () => {
    const result = bridge.run((p) => p.generate(localSeconds()));
    if (result === undefined) return;
    const { script, message, findings, report, layout } = result;
    preview?.load(script);
    if (findings.length) {
      // Each finding names the field and the line where the player typed it.
      const anyway = await messages.ask('Error', `${report}\n\nThe script was not copied.`, 'Copy anyway');
      if (!anyway) {
        const first = findings.find((f) => f.setting);
        if (first) pages.reveal(first.setting);
        return;
      }
    }
    try {
      await copyText(script);
    } catch (error) {
      messages.error(`The script could not be copied to the clipboard: ${error.message}`);
      return;
    }
    bridge.run((p) => p.keepSlotLayout(layout));
    messages.confirmation(message);
  };

  const strip = {
    generate: [byId('generate'), byId('barGenerate')],
    saveModSet: [byId('saveMods')],
    loadModSet: [byId('loadMods')],
    moveModUp: [byId('modUp')],
    moveModDown: [byId('modDown')],
    removeMod: [byId('modRemove')],
  };
  const setupCodes = setupCodeParts({
    codes: new SetupCodes(module, bridge),
    messages,
    status: byId('status'),
    dialogParts: { dialog: byId('setupCodeDialog'), field: byId('setupCodeField'), told: byId('setupCodeChange'), apply: byId('setupCodeApply') },
  });
  addWindowParts({ pages, bridge, files, description, generate, chosenHandlers, strip, setupCodes });
  settingSearch({ module, pages, input: byId('search'), list: byId('searchResults'), texts: description.search });
  modsPanel({ bridge });
  byId('saveSettings').addEventListener('click', () => keeper.downloadZip());
  notKeptBanner(keeper);
  byId('openSettings').addEventListener('click', async () => {
    const what = bridge.action;
    const picked = await files.pick('.zip,.ini,.txt', true);
    if (picked.length) await keeper.open(picked, what);
  });
  const undo = byId('undoOpen');
  keeper.onUndoChange = () => { undo.hidden = !keeper.canUndo; };
  undo.addEventListener('click', () => keeper.undoOpen());
  statusHints(byId('status'));

  keeper.loadAtStart();
  keeper.onUndoChange();
  undoControls(bridge, byId('message'));
  performance.mark('brackwell-settings');
  // Made after the kept settings are back, so that it finds their slots.
  preview = new PreviewPage(module, bridge, keeper.path, () => keeper.keepSlots(),
    description.parts.find((part) => part.key === 'preview'));
  pages.addTab('Preview', () => preview.build(), (visible) => preview.shown(visible));
  keeper.afterOpen = () => preview.reloadSlots();
  pages.start();
  keepForOffline();

  // For the browser's console and the browser tests.
  window.brackwell = { project: bridge.project, bridge, pages, description, preview: preview.core };
  ready();
  performance.mark('brackwell-ready');
  requestAnimationFrame(() => performance.mark('brackwell-drawn'));
  setupCodes.offer();
}

start().catch((error) => {
  document.body.textContent = `Brackwell could not start: ${error.message || error}`;
});
