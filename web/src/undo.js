// Undo and redo of the core's journal: the buttons of the bar and of the
// settings strip, which say what they would do, and the keys Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y. A code editor with the focus keeps the keys for
// its own undo; other controls of the page's own (the search) keep theirs.

// What a button that changes settings is called in the journal: its
// caption, or the hint that names a button of one or two letters.
function stepName(button) {
  return (button.getAttribute('aria-label') || button.textContent).replace(/\s+/g, ' ').trim();
}

// The step of a button's click is named after the button; a setting's own
// control (a switch) is named by the core after its setting.
function nameSteps(bridge) {
  document.addEventListener('click', (event) => {
    const button = event.target.closest?.('button');
    bridge.action = button && !button.dataset.setting ? stepName(button) : '';
  }, true);
  window.addEventListener('click', () => { bridge.action = ''; });
}

function undoKey(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key.toLowerCase();
  if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
  if (key === 'y' && !event.shiftKey) return 'redo';
  return null;
}

// Whether the keys are the store's where the focus is: not in a code editor,
// nor in a field of the page's own that is no setting.
function storeKeys(target) {
  if (target.closest?.('.cm-editor')) return false;
  const field = target.matches?.('input, textarea, select');
  return !field || Boolean(target.dataset.setting);
}

export function undoControls(bridge, message) {
  const undos = [...document.querySelectorAll('button.undo-step')];
  const redos = [...document.querySelectorAll('button.redo-step')];
  const show = () => {
    const undo = bridge.project.undoText();
    const redo = bridge.project.redoText();
    for (const [buttons, text, none] of [[undos, undo, 'Nothing to undo'], [redos, redo, 'Nothing to redo']]) {
      for (const b of buttons) {
        b.disabled = !text;
        b.title = text || none;
        b.setAttribute('aria-label', text || none);
      }
    }
  };
  for (const b of undos) b.addEventListener('click', () => bridge.undo());
  for (const b of redos) b.addEventListener('click', () => bridge.redo());
  document.addEventListener('keydown', (event) => {
    const which = undoKey(event);
    if (!which || message.open || event.defaultPrevented || !storeKeys(event.target)) return;
    event.preventDefault();
    if (which === 'undo') bridge.undo();
    else bridge.redo();
  });
  nameSteps(bridge);
  bridge.onSteps = show;
  show();
}
