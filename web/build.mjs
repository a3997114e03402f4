// Bundles the page into one folder that opens from disk or any static host:
//   node build.mjs OUTPUT_FOLDER CORE_JS
// CORE_JS is the core's JavaScript loader, with its .wasm module beside it.
// Scripts are classic scripts and the module travels gzipped as base64 text
// in one of them: from file:// browsers refuse module scripts and fetching
// files. The icon pictures (icon-192.png, icon-512.png) and the guide to
// every MOD (mods.html) are written into the folder beforehand by the build.

import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [out, core] = process.argv.slice(2);
if (!out || !core) {
  console.error('usage: node build.mjs OUTPUT_FOLDER CORE_JS');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
mkdirSync(out, { recursive: true });
await build({
  entryPoints: [join(here, 'src/main.js')],
  bundle: true,
  format: 'iife',
  minify: true,
  target: ['chrome100', 'firefox100', 'safari15'],
  outfile: join(out, 'app.js'),
  logLevel: 'warning',
});
for (const file of ['index.html', 'style.css', 'manifest.webmanifest']) copyFileSync(join(here, 'src', file), join(out, file));
copyFileSync(join(here, '../resources/linux/brackwell.svg'), join(out, 'icon.svg'));
copyFileSync(core, join(out, 'brackwell.js'));
// Gzipped, the module's text is a third of its size and loads that much faster.
const wasm = gzipSync(readFileSync(core.replace(/\.js$/, '.wasm')), { level: 9 });
writeFileSync(join(out, 'brackwell-wasm.js'), `var brackwellWasm = "${wasm.toString('base64')}";\n`);

// The service worker keeps these files, under a name that changes with them.
const kept = ['index.html', 'style.css', 'app.js', 'brackwell.js', 'brackwell-wasm.js', 'manifest.webmanifest',
  'icon.svg', 'icon-192.png', 'icon-512.png', 'mods.html'];
const hash = createHash('sha256');
for (const file of kept) hash.update(readFileSync(join(out, file)));
const worker = readFileSync(join(here, 'src/sw.js'), 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...kept]));
writeFileSync(join(out, 'sw.js'), worker);
