// The setup shared as a code: "Copy setup code", "Paste setup code" and a
// link that carries one (index.html#setup=CODE). The core writes the
// setup's text and packs and checks the code around it; the compression is
// the browser's own (CompressionStream "deflate-raw"), or the page's
// bundled one where the browser has none, which makes and reads the same
// raw DEFLATE.

import { deflateSync, Inflate } from 'fflate';
import { copyText } from './clipboard.js';

const kLinkPrefix = '#setup=';
const kChunk = 16 * 1024; // the bundled uncompressor's bites, checked against the limit between them

function stream(format, compress) {
  try {
    return compress ? new CompressionStream(format) : new DecompressionStream(format);
  } catch {
    return null; // no such stream, or not of this format
  }
}

function joined(parts, size) {
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

async function deflate(bytes) {
  const compressor = typeof CompressionStream === 'function' && stream('deflate-raw', true);
  if (!compressor) return deflateSync(bytes, { level: 9 });
  const piped = new Blob([bytes]).stream().pipeThrough(compressor);
  return new Uint8Array(await new Response(piped).arrayBuffer());
}

// The bytes uncompressed, or null when they are no complete DEFLATE data or
// would uncompress to more than `limit` bytes.
async function inflate(bytes, limit) {
  const uncompressor = typeof DecompressionStream === 'function' && stream('deflate-raw', false);
  if (!uncompressor) return inflateBundled(bytes, limit);
  const reader = new Blob([bytes]).stream().pipeThrough(uncompressor).getReader();
  const parts = [];
  let size = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return joined(parts, size);
      size += value.length;
      if (size > limit) {
        reader.cancel().catch(() => {});
        return null;
      }
      parts.push(value);
    }
  } catch {
    return null;
  }
}

function inflateBundled(bytes, limit) {
  const parts = [];
  let size = 0;
  let ended = false;
  const inflater = new Inflate((part, final) => {
    size += part.length;
    parts.push(part);
    ended ||= final;
  });
  try {
    for (let at = 0; at < bytes.length && size <= limit; at += kChunk)
      inflater.push(bytes.subarray(at, at + kChunk), at + kChunk >= bytes.length);
  } catch {
    return null;
  }
  return ended && size <= limit ? joined(parts, size) : null;
}

export class SetupCodes {
  constructor(module, bridge) {
    this.module = module;
    this.bridge = bridge;
  }

  // The code of the settings now.
  async code() {
    const text = this.bridge.run((p) => p.setupText());
    return this.module.packSetupCode(text, await deflate(text));
  }

  // {code, text, told, applicable}: what the code would change, or why it
  // is refused; `text` is the code's text uncompressed (null when it did
  // not uncompress), for `apply`.
  async read(code) {
    let text = null;
    try {
      text = await inflate(this.module.setupCodeData(code), this.module.longestSetupText);
      return { code, text, told: this.bridge.project.describeSetup(code, text), applicable: true };
    } catch (error) {
      return { code, text, told: error.message || String(error), applicable: false };
    }
  }

  // Applies a code that `read` found applicable, as one step; returns what
  // it changed, or undefined when it was refused (the refusal is shown).
  apply(reading) {
    return this.bridge.run((p) => p.applySetup(reading.code, reading.text));
  }
}

// The paste dialog: the field, what the code in it changes, and "Apply"
// while it can be applied. Resolves the reading to apply, or null.
function askForCode(codes, { dialog, field, told, apply }) {
  let latest = null;
  let asked = 0;
  const reread = async () => {
    const mine = ++asked;
    apply.disabled = true;
    told.setAttribute('aria-busy', 'true');
    const reading = await codes.read(field.value);
    if (mine !== asked) return; // the field changed meanwhile
    latest = reading;
    told.removeAttribute('aria-busy');
    told.textContent = reading.told;
    told.classList.toggle('warning', !reading.applicable);
    apply.disabled = !reading.applicable;
  };
  field.value = '';
  told.textContent = '';
  field.oninput = reread;
  reread();
  dialog.returnValue = '';
  dialog.showModal();
  field.focus();
  // The clipboard's text fills the field unless the player was quicker;
  // browsers that ask first, or refuse, leave it to the player to paste.
  navigator.clipboard?.readText?.().then((text) => {
    if (dialog.open && field.value === '' && text) {
      field.value = text.trim();
      field.select();
      reread();
    }
  }, () => {});
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      field.oninput = null;
      resolve(dialog.returnValue === 'apply' && latest?.applicable && latest.code === field.value ? latest : null);
    }, { once: true });
  });
}

function clearLink() {
  try {
    history.replaceState(history.state, '', location.pathname + location.search);
  } catch {
    location.hash = '';
  }
}

// A link with "#setup=CODE" offers its setup once: the player is told what
// it changes and asked; either way the link's code is then cleared, so that
// a reload does not ask again.
async function offerLinkedSetup(codes, messages, status) {
  if (!location.hash.startsWith(kLinkPrefix)) return;
  let code = location.hash.slice(kLinkPrefix.length);
  try {
    code = decodeURIComponent(code);
  } catch {
    // a code holds no escapes of its own; one that does is refused below
  }
  const reading = await codes.read(code);
  if (!reading.applicable) {
    clearLink();
    await messages.error(`The link's setup code is not applied: ${reading.told}`);
    return;
  }
  const yes = await messages.ask('Confirmation',
    `This link brings a setup. ${reading.told}\n\nIt replaces your own settings. Apply it?`, 'Apply setup', 'Keep my settings');
  clearLink();
  if (yes && codes.apply(reading) !== undefined) status.textContent = 'The setup of the link is applied.';
}

// What the two buttons do, with the paste dialog, and the link.
export function setupCodeParts({ codes, messages, status, dialogParts }) {
  const copy = async () => {
    const code = await codes.code();
    try {
      await copyText(code);
      status.textContent = `The setup code is on the clipboard (${code.length} characters): paste it for a friend, or with "Paste setup code".`;
    } catch {
      messages.information(`The clipboard could not be written. Copy this setup code by hand:\n\n${code}`);
    }
  };
  const paste = async () => {
    const reading = await askForCode(codes, dialogParts);
    if (!reading) return;
    const told = codes.apply(reading);
    if (told !== undefined) status.textContent = `Setup code applied. ${told}`;
  };
  const offer = () => offerLinkedSetup(codes, messages, status);
  window.addEventListener('hashchange', offer);
  return { copy, paste, offer };
}
