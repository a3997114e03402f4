// Message dialogs with one OK button, one at a time, in the order raised. A
// message may offer one action beside OK: a choice that closes it (a
// question's answer), or something done while it stays (a download of a
// file it names).

export class Messages {
  constructor(dialog, title, text, action) {
    this.dialog = dialog;
    this.title = title;
    this.text = text;
    this.action = action;
    this.queue = [];
    action.addEventListener('click', () => {
      const chosen = this.queue[0]?.action;
      if (typeof chosen === 'string') dialog.close('action');
      else chosen?.run();
    });
    dialog.addEventListener('close', () => {
      const done = this.queue.shift();
      done.resolve(dialog.returnValue);
      if (this.queue.length) this.open(this.queue[0]);
    });
  }

  // Resolves true when the user chose `action` (the caption of its button,
  // which closes the message); `decline` is the caption of OK's button then.
  async ask(kind, text, action, decline) {
    return (await this.show(kind, text, action, decline)) === 'action';
  }

  information(text) { return this.show('Information', text); }
  warning(text) { return this.show('Warning', text); }
  confirmation(text) { return this.show('Confirmation', text); }

  // A refusal that is no fault (nothing to generate) reads as information.
  // `action` ({label, run}) adds a button that does not close the message.
  error(error, action) {
    if (typeof error === 'string') return this.show('Error', error, action);
    return this.show(error.information ? 'Information' : 'Error', error.message || String(error), action);
  }

  show(kind, text, action, decline) {
    return new Promise((resolve) => {
      const entry = { kind, text, action, decline, resolve };
      this.queue.push(entry);
      if (this.queue.length === 1) this.open(entry);
    });
  }

  open(entry) {
    this.title.textContent = entry.kind;
    this.dialog.dataset.kind = entry.kind.toLowerCase();
    this.text.textContent = entry.text;
    this.action.hidden = !entry.action;
    this.action.textContent = typeof entry.action === 'string' ? entry.action : entry.action?.label ?? '';
    this.dialog.querySelector('[value=ok]').textContent = entry.decline ?? 'OK';
    this.dialog.returnValue = '';
    this.dialog.showModal();
  }
}
