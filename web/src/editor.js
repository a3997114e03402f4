// Code editors with the device language's colouring. The words come from the
// core (the script check's own lists), so the editor and the check agree.

import { EditorState } from '@codemirror/state';
import { EditorView, keymap, lineNumbers, highlightActiveLine } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { StreamLanguage, HighlightStyle, syntaxHighlighting, defaultHighlightStyle, bracketMatching } from '@codemirror/language';
import { tags } from '@lezer/highlight';

// The device's names (set_val, TRUE, PS4_R2, OLED_WHITE) in the colour the
// window gives them.
const deviceNames = HighlightStyle.define([
  { tag: tags.standard(tags.variableName), color: '#c04000', fontWeight: 'bold' },
]);

export function vanticLanguage(words) {
  const language = new Set(words.language);
  const builtins = new Set(words.builtins);
  const families = words.families;
  // A family's name is its prefix and a suffix of capitals, digits and _.
  const familySuffix = /^[A-Z0-9_]+$/;
  const isDevice = (word) => builtins.has(word) || families.some((f) => word.startsWith(f) && familySuffix.test(word.slice(f.length)));

  // The rest of a block comment, from inside it to its "*/" or the line's end.
  const blockComment = (stream, state) => {
    if (stream.skipTo('*/')) {
      stream.pos += 2;
      state.inComment = false;
    } else {
      stream.skipToEnd();
    }
    return 'comment';
  };

  // CodeMirror calls `token` as a plain function, not as a method of this
  // object: it must name nothing through `this`.
  const token = (stream, state) => {
    if (state.inComment) return blockComment(stream, state);
    if (stream.eatSpace()) return null;
    if (stream.sol() && stream.peek() === '#') {
      stream.skipToEnd();
      return 'meta';
    }
    if (stream.match('//')) {
      stream.skipToEnd();
      return 'comment';
    }
    if (stream.match('/*')) {
      state.inComment = true;
      return blockComment(stream, state);
    }
    if (stream.match(/^"(?:[^"\\]|\\.)*"?/) || stream.match(/^'(?:[^'\\]|\\.)*'?/)) return 'string';
    if (stream.match(/^0[xX][0-9a-fA-F]+/) || stream.match(/^\d+(?:\.\d+)?/)) return 'number';
    if (stream.match(/^[A-Za-z_]\w*/)) {
      const word = stream.current();
      if (language.has(word)) return 'keyword';
      if (isDevice(word)) return 'variableName.standard';
      return 'variableName';
    }
    if (stream.match(/^[{}()[\];,.]/)) return 'punctuation';
    stream.next();
    return 'operator';
  };

  return StreamLanguage.define({
    name: 'vantic',
    startState: () => ({ inComment: false }),
    token,
    languageData: { commentTokens: { line: '//', block: { open: '/*', close: '*/' } } },
  });
}

// An editor of lines, named `label` for screen readers; `changed(text)` runs
// on each edit by the user.
export function codeEditor(parent, language, changed, label) {
  let quiet = false;
  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: '',
      extensions: [
        lineNumbers(),
        history(),
        highlightActiveLine(),
        bracketMatching(),
        language,
        syntaxHighlighting(deviceNames),
        syntaxHighlighting(defaultHighlightStyle),
        keymap.of([...defaultKeymap, ...historyKeymap, indentWithTab]),
        EditorView.contentAttributes.of({ 'aria-label': label, 'aria-multiline': 'true' }),
        EditorView.updateListener.of((update) => {
          if (update.docChanged && !quiet) changed(update.state.doc.toString());
        }),
      ],
    }),
  });
  return {
    view,
    text: () => view.state.doc.toString(),
    selection: () => {
      const range = view.state.selection.main;
      return view.state.sliceDoc(range.from, range.to);
    },
    // Shows text written by the core; no edit goes back for it.
    setText(text) {
      if (text === view.state.doc.toString()) return;
      quiet = true;
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
      quiet = false;
    },
  };
}
