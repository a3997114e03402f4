// The core's project as the page sees it. Every call goes into the
// WebAssembly module; afterwards the settings that the call changed are handed
// to the controls that show them, and the messages the model raised are shown.
// Files the core reads and writes sit at paths of the module's own file
// system; messages name them as the player picked them.

export class Bridge {
  constructor(module, messages) {
    this.module = module;
    this.messages = messages;
    this.project = new module.Project();
    this.values = new Map(); // setting name -> {on, text, index, items}
    this.watchers = new Map(); // setting name -> [show(value)]
    this.afterChange = []; // listeners for any change: (names) => ...
    this.onCaption = () => {};
    this.afterError = () => {};
    this.paths = new Map(); // inner path -> the name the player knows
    this.changedNames = null; // collects changed names while set
    this.held = null; // {errors, warnings} held back while set
    this.action = ''; // the caption of the button being clicked: what its changes are called
    this.onSteps = () => {}; // after each call: the texts of undo and redo may have changed
    this.pull();
  }

  value(name) {
    return this.values.get(name);
  }

  // Calls `show` with the setting's value now and after every change of it.
  watch(name, show) {
    let list = this.watchers.get(name);
    if (!list) this.watchers.set(name, (list = []));
    list.push(show);
    const value = this.values.get(name);
    if (value) show(value);
  }

  // Runs a call on the project as one undoable step, named `what`. A
  // refusal or error of the core is shown to the user; the changes the call
  // made are drawn either way. Returns the call's result, or undefined when
  // it failed.
  run(call, what = this.action) {
    return this.step(what, () => this.call(call));
  }

  // Runs `call` with every change it makes one step of the journal, named
  // `what` (empty: by what was changed); steps nest.
  step(what, call) {
    this.project.beginStep(what);
    try {
      return call();
    } finally {
      this.project.endStep();
      this.onSteps();
    }
  }

  // Undo and redo of the journal's steps, outside any step.
  undo() { return this.call((p) => p.undo()); }
  redo() { return this.call((p) => p.redo()); }

  call(call) {
    try {
      return call(this.project);
    } catch (error) {
      const shown = { message: this.shownPaths(error.message || String(error)), information: error.information, setting: error.setting };
      if (this.held) this.held.errors.push(shown.message);
      else this.messages.error(shown).then(() => this.afterError(shown));
      return undefined;
    } finally {
      this.pull();
      this.onSteps();
    }
  }

  // The text with the inner paths of files replaced by their names as the
  // player knows them.
  shownPaths(text, paths = this.paths) {
    let out = text;
    for (const [inner, shown] of [...paths].sort((a, b) => b[0].length - a[0].length)) out = out.split(inner).join(shown);
    return out;
  }

  // Runs `call` with files at these inner paths named as given ({inner:
  // shown}) in messages, and in any setting the call set to such a path
  // (the button layout's name shows the file's path). All of it is one
  // step, named `what`.
  withPaths(paths, call, what = this.action) {
    return this.step(what, () => this.namingPaths(paths, call));
  }

  namingPaths(paths, call) {
    const outer = this.paths;
    const outerNames = this.changedNames;
    this.paths = new Map([...outer, ...paths]);
    this.changedNames = new Set();
    try {
      return call();
    } finally {
      const names = this.changedNames;
      this.paths = outer;
      this.changedNames = outerNames;
      for (const name of names) {
        const text = this.values.get(name)?.text;
        if (paths.has(text)) this.run((p) => p.setText(name, paths.get(text)));
      }
    }
  }

  // Runs `call` with the errors and warnings it raises held back instead of
  // shown, so that the caller tells them in one message: {result, errors,
  // warnings}, their texts naming files as the player knows them.
  holdingMessages(call) {
    const outer = this.held;
    this.held = { errors: [], warnings: [] };
    try {
      return { result: call(), ...this.held };
    } finally {
      this.held = outer;
    }
  }

  // A new project at design defaults, as a new window starts.
  restart() {
    this.project.restart();
    this.pull();
    this.onSteps();
  }

  pull() {
    const changes = JSON.parse(this.project.takeChanges());
    const names = Object.keys(changes);
    for (const name of names) {
      const value = changes[name];
      this.values.set(name, value);
      this.changedNames?.add(name);
      const list = this.watchers.get(name);
      if (list) for (const show of list) show(value);
    }
    for (const event of JSON.parse(this.project.takeEvents())) {
      if (event.kind === 'caption') this.onCaption(event.text);
      else if (this.held) this.held.warnings.push(this.shownPaths(event.text));
      else this.messages.warning(this.shownPaths(event.text));
    }
    if (names.length) for (const listener of this.afterChange) listener(names);
  }
}
