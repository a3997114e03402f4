// Message dialogs with one OK button, one at a time, in the order raised.

export class Messages {
  constructor(dialog, title, text) {
    this.dialog = dialog;
    this.title = title;
    this.text = text;
    this.queue = [];
    dialog.addEventListener('close', () => {
      const done = this.queue.shift();
      done.resolve();
      if (this.queue.length) this.open(this.queue[0]);
    });
  }

  information(text) { return this.show('Information', text); }
  warning(text) { return this.show('Warning', text); }
  confirmation(text) { return this.show('Confirmation', text); }

  // A refusal that is no fault (nothing to generate) reads as information.
  error(error) {
    if (typeof error === 'string') return this.show('Error', error);
    return this.show(error.information ? 'Information' : 'Error', error.message || String(error));
  }

  show(kind, text) {
    return new Promise((resolve) => {
      const entry = { kind, text, resolve };
      this.queue.push(entry);
      if (this.queue.length === 1) this.open(entry);
    });
  }

  open(entry) {
    this.title.textContent = entry.kind;
    this.dialog.dataset.kind = entry.kind.toLowerCase();
    this.text.textContent = entry.text;
    this.dialog.showModal();
  }
}
