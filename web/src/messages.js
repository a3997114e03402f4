// Message dialogs with one OK button, one at a time, in the order raised; a
// question has a second button for the action it offers.

export class Messages {
  constructor(dialog, title, text) {
    this.dialog = dialog;
    this.title = title;
    this.text = text;
    this.action = dialog.querySelector('#messageAction');
    this.queue = [];
    dialog.addEventListener('close', () => {
      const done = this.queue.shift();
      done.resolve(dialog.returnValue);
      if (this.queue.length) this.open(this.queue[0]);
    });
  }

  // Resolves true when the user chose `action` (the caption of its button).
  async ask(kind, text, action) {
    return (await this.show(kind, text, action)) === 'action';
  }

  information(text) { return this.show('Information', text); }
  warning(text) { return this.show('Warning', text); }
  confirmation(text) { return this.show('Confirmation', text); }

  // A refusal that is no fault (nothing to generate) reads as information.
  error(error) {
    if (typeof error === 'string') return this.show('Error', error);
    return this.show(error.information ? 'Information' : 'Error', error.message || String(error));
  }

  show(kind, text, action = '') {
    return new Promise((resolve) => {
      const entry = { kind, text, action, resolve };
      this.queue.push(entry);
      if (this.queue.length === 1) this.open(entry);
    });
  }

  open(entry) {
    this.title.textContent = entry.kind;
    this.dialog.dataset.kind = entry.kind.toLowerCase();
    this.text.textContent = entry.text;
    if (this.action) {
      this.action.textContent = entry.action;
      this.action.hidden = !entry.action;
    }
    this.dialog.returnValue = '';
    this.dialog.showModal();
  }
}
