// The files the user opens and saves. The core reads and writes them in the
// module's in-memory file system: the page copies a picked file there before
// the core reads it, and offers what the core wrote as a download.

const kFolder = '/files';

export class Files {
  constructor(module, input, messages) {
    this.fs = module.FS;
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
  // on its copy; nothing when the picker is cancelled.
  async open(kind, open) {
    const [file] = await this.pick(acceptOf(kind));
    if (!file) return;
    const path = `${kFolder}/${file.name}`;
    this.fs.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    open(path);
  }

  // Runs `save(path)` and offers the file it wrote as a download named
  // `name` (the kind's extension added when the name has none).
  save(kind, name, save) {
    const fileName = withExtension(name, kind.extension);
    const path = `${kFolder}/${fileName}`;
    if (this.fs.analyzePath(path).exists) this.fs.unlink(path);
    save(path);
    if (this.fs.analyzePath(path).exists) download(fileName, this.fs.readFile(path));
  }
}

export function makeFolder(fs, folder) {
  if (!fs.analyzePath(folder).exists) fs.mkdir(folder);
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
