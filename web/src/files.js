// The files the user opens and saves. The core reads and writes them in the
// module's in-memory file system: the page copies a picked file there before
// the core reads it, and offers what the core wrote as a download. Messages
// name them as the player picked them.

const kFolder = '/files';

export class Files {
  constructor(module, bridge, input, messages) {
    this.fs = module.FS;
    this.bridge = bridge;
    this.input = input;
    this.messages = messages;
    makeFolder(this.fs, kFolder);
  }

  // The files the user picks; none when the picker is cancelled.
  pick(accept, multiple = false) {
    return new Promise((resolve) => {
      const input = this.input;
      input.value = '';
      input.accept = accept;
      input.multiple = multiple;
      const done = () => {
        input.removeEventListener('change', done);
        input.removeEventListener('cancel', done);
        resolve([...(input.files || [])]);
      };
      input.addEventListener('change', done);
      input.addEventListener('cancel', done);
      input.click();
    });
  }

  // Asks for a file of that kind ({pattern, extension}) and runs `open(path)`
  // on its copy; nothing when the picker is cancelled. `open` returns what
  // the player should know about the file, if anything. All that the file
  // gives to tell is told in one message that names it.
  async open(kind, open) {
    const what = this.bridge.action; // the button's, while it is clicked
    const [file] = await this.pick(acceptOf(kind));
    if (!file) return;
    let bytes;
    try {
      bytes = await readPicked(file);
    } catch (error) {
      this.messages.error(error.message);
      return;
    }
    const path = `${kFolder}/${file.name}`;
    this.fs.writeFile(path, bytes);
    const names = new Map([[path, file.name]]);
    const { result, errors, warnings } = this.bridge.withPaths(names, () => this.bridge.holdingMessages(() => open(path)), what);
    if (errors.length) {
      this.messages.error(namingFile(file.name, errors.join('\n'), 'could not be loaded:'));
      return;
    }
    const told = [];
    if (result) told.push(this.bridge.shownPaths(result, names));
    if (warnings.length) told.push(namingFile(file.name, counted(warnings).join('\n'), 'was loaded.'));
    if (told.length) this.messages.warning(told.join('\n'));
  }

  // Runs `save(path)` and offers the file it wrote as a download named
  // `name` (the kind's extension added when the name has none).
  save(kind, name, save) {
    const fileName = withExtension(name, kind.extension);
    const path = `${kFolder}/${fileName}`;
    if (this.fs.analyzePath(path).exists) this.fs.unlink(path);
    this.bridge.withPaths(new Map([[path, fileName]]), () => save(path));
    if (this.fs.analyzePath(path).exists) download(fileName, this.fs.readFile(path));
  }
}

// The bytes of a picked file; an Error naming the file when the browser
// cannot read it (moved, deleted or locked since it was picked).
export async function readPicked(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    throw new Error(`The file "${file.name}" could not be read: ${error.message || error}`);
  }
}

// A message about a file that begins with its name and `link`, unless it
// names the file already.
export function namingFile(name, text, link) {
  return text.includes(`"${name}"`) ? text : `"${name}" ${link} ${text}`;
}

// The texts once each, in their first order, a text said more than once
// with its count.
export function counted(texts) {
  const counts = new Map();
  for (const text of texts) counts.set(text, (counts.get(text) || 0) + 1);
  return [...counts].map(([text, n]) => (n > 1 ? `${text} (${n} times)` : text));
}

export function makeFolder(fs, folder) {
  if (!fs.analyzePath(folder).exists) fs.mkdir(folder);
}

export function emptyFolder(fs, folder) {
  makeFolder(fs, folder);
  for (const name of fs.readdir(folder)) if (name !== '.' && name !== '..') fs.unlink(`${folder}/${name}`);
}

export function acceptOf(kind) {
  return kind.pattern ? kind.pattern.replace(/^\*/, '') : '';
}

function withExtension(name, extension) {
  return extension && !/\.[^./]+$/.test(name) ? `${name}.${extension}` : name;
}

export function download(name, bytes, type = 'application/octet-stream') {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
