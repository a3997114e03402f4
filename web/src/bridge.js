// The core's project as the page sees it. Every call goes into the
// WebAssembly module; afterwards the settings that the call changed are handed
// to the controls that show them, and the messages the model raised are shown.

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

  // Runs a call on the project. A refusal or error of the core is shown to
  // the user; the changes the call made are drawn either way. Returns the
  // call's result, or undefined when it failed.
  run(call) {
    try {
      return call(this.project);
    } catch (error) {
      this.messages.error(error).then(() => this.afterError(error));
      return undefined;
    } finally {
      this.pull();
    }
  }

  // A new project at design defaults, as a new window starts.
  restart() {
    this.project.restart();
    this.pull();
  }

  pull() {
    const changes = JSON.parse(this.project.takeChanges());
    const names = Object.keys(changes);
    for (const name of names) {
      const value = changes[name];
      this.values.set(name, value);
      const list = this.watchers.get(name);
      if (list) for (const show of list) show(value);
    }
    for (const event of JSON.parse(this.project.takeEvents())) {
      if (event.kind === 'caption') this.onCaption(event.text);
      else this.messages.warning(event.text);
    }
    if (names.length) for (const listener of this.afterChange) listener(names);
  }
}
