// The panels and buttons that the window adds to the drawn settings: the
// instructions and generate panel, file buttons, the user mods' option
// editors, the weapon slots' steps, the title picture and the existing
// script's pop-up. Each button calls one function of the core.

import { el, button } from './dom.js';

const kGenerateTab = ' 2 OLED MENU / GENERATE';
const kAppSettingsTab = '10 APP  SETTINGS ';

function buttonLayout(pages, bridge, files, kinds) {
  pages.decorate('CurvyEdit1', (panel) => {
    panel.setHeadings(['Script Button', 'In Game Button']);
    panel.addRow(
      button('Save Button Layout', 'Save the button names and in-game buttons to a file.',
        () => files.save(kinds.project, 'ButtonLayout', (path) => bridge.run((p) => p.fileAction('saveButtonLayout', '', path)))),
      button('Load Button Layout', 'Load the button names and in-game buttons from a file.',
        () => files.open(kinds.project, (path) => bridge.run((p) => p.fileAction('loadButtonLayout', '', path)))));
  });
}

function drawPicture(canvas, picture, black) {
  const g = canvas.getContext('2d');
  g.fillStyle = black ? '#000' : '#fff';
  g.fillRect(0, 0, canvas.width, canvas.height);
  if (!picture) return;
  g.fillStyle = black ? '#fff' : '#000';
  for (let y = 0; y < picture.height; ++y)
    for (let x = 0; x < picture.width; ++x)
      if (picture.lit[y * picture.width + x] === '1') g.fillRect(2 * x, 2 * y, 2, 2);
}

// The title picture shows instead of the title copy while the picture is chosen.
function titlePicture(pages, bridge, files, kinds) {
  pages.decorate('LMDEdtTitle', (panel) => {
    panel.addRow(button('LOAD script made by :  KESTO Message Center', 'Load script made with Export Option : Morwick Packed',
      () => files.open(kinds.vantic, (path) => bridge.run((p) => p.fileAction('loadLogo', '', path)))));
    const canvas = el('canvas', { width: 256, height: 128, class: 'screen', 'aria-label': 'Title picture' });
    panel.addRow(canvas);
    const refresh = () => {
      const usePicture = bridge.value('led_UsePicTitle')?.on;
      const black = bridge.value('led_BackgroundBlack')?.on ?? true;
      drawPicture(canvas, JSON.parse(bridge.project.picture('SyntaxMemo2')), black);
      canvas.hidden = !usePicture;
      pages.showSetting('edtOLEDTitle', !usePicture);
    };
    for (const name of ['led_UsePicTitle', 'led_BackgroundBlack', 'SyntaxMemo2']) bridge.watch(name, refresh);
  });
}

function existingScript(pages, bridge, slotCaptions) {
  pages.decorate('SyMemoCustomScript', (panel) => {
    const editor = pages.controls.get('SyMemoCustomScript')?.editor;
    const target = el('select', { 'aria-label': 'Send the selected text to' },
      ...slotCaptions.map((caption, i) => el('option', { value: `slot:${i + 1}` }, caption)),
      el('option', { value: 'part:variables' }, 'Add to Variables'),
      el('option', { value: 'part:main' }, 'Add to Main Block {...}'),
      el('option', { value: 'part:combos' }, 'Add to Combo/Functions'));
    const send = () => {
      const text = editor ? editor.selection() : '';
      const [kind, which] = target.value.split(':');
      bridge.run((p) => (kind === 'slot' ? p.sendToSlot(Number(which), text) : p.sendToPart(which, text)));
    };
    panel.addRow(target, button('Send selection', 'Send the text selected in the script to the chosen place.', send),
      button('Reset All ', 'Forget the parts and buttons taken from your script.', () => bridge.run((p) => p.resetExisting())));
  });
}

function asciiArt(pages, bridge, files, kinds, setting) {
  pages.decorate(setting, (panel) => panel.addRow(
    button('Save to File', 'Save the ASCII art text to a file.',
      () => files.save(kinds.plain, 'AsciiArt.txt', (path) => bridge.run((p) => p.fileAction('saveLines', setting, path)))),
    button('Load from File', 'Load the ASCII art text from a file.',
      () => files.open(kinds.plain, (path) => bridge.run((p) => p.fileAction('loadLines', setting, path))))));
}

function weaponSlots(pages, bridge, files, kinds, settings) {
  settings.forEach((setting, i) => {
    const slot = i + 1;
    pages.decorate(setting, (panel) => panel.addRow(
      button('ADD', "Add the hold time and strengths to the weapon's lines.", () => bridge.run((p) => p.addWeaponStep(slot))),
      button('S', 'Save weapon anti recoil to the file',
        () => files.save(kinds.project, `Weapon${slot}`, (path) => bridge.run((p) => p.fileAction('saveLines', setting, path)))),
      button('L', 'Load weapon anti recoil  from File',
        () => files.open(kinds.project, (path) => bridge.run((p) => p.fileAction('loadLines', setting, path))))));
  });
}

// Each user mod's option editor, shown with its list and field while the
// mod's option switch is on.
function optionEditors(pages, bridge, files, kinds, userMods, chosenHandlers) {
  for (const mod of userMods) {
    let modify = null;
    const act = (action) => () => {
      const state = bridge.run((p) => p.optionAction(action, mod.code));
      if (modify && (state === 'enabled' || state === 'disabled')) modify.disabled = state === 'disabled';
    };
    chosenHandlers.set(mod.list, act('choose'));
    pages.decorate(mod.list, (panel) => {
      modify = button('Modify Current', 'Give the chosen option the name in the field.', act('modify'));
      modify.disabled = true;
      const editor = el('div', { class: 'option-editor' },
        button('Add to Option List', 'Add the name in the field as the last option.', act('add')),
        modify,
        button('Delete Current', 'Delete the chosen option.', act('delete')),
        button('D', 'Delete All Options in List', act('deleteAll')),
        button('L', 'Load Options from File',
          () => files.open(kinds.project, (path) => bridge.run((p) => p.fileAction('loadOptionList', String(mod.code), path)))),
        button('S', 'Save Options to File',
          () => files.save(kinds.project, `OptionsM${mod.code}`, (path) => bridge.run((p) => p.fileAction('saveOptionList', String(mod.code), path)))),
        button('Generate Main Block', 'Write one block per option into the MAIN BLOCK CODE.',
          () => bridge.run((p) => p.generateMainBlock(mod.code))));
      panel.addRowAfter(mod.list, editor);
      bridge.watch(mod.optionSwitch, (v) => {
        editor.hidden = !v.on;
        pages.showSetting(mod.field, v.on);
        pages.showSetting(mod.list, v.on);
      });
    });
  }
}

function generatePanels(pages, generate, instructions) {
  pages.addPanel(kGenerateTab, '', 'INSTRUCTIONS', (panel) => {
    const text = el('pre', { class: 'instructions', title: 'Double-click to show or hide the Tick All switch.' }, instructions);
    // The "Tick All" switch sits on a panel that a double click on the
    // instructions shows and hides; it starts hidden.
    text.addEventListener('dblclick', () => {
      const record = pages.panelOfSetting.get('led_TickAll');
      if (record) pages.setPanelHidden('led_TickAll', !record.hidden);
    });
    panel.addRow(text);
  }, true);
  pages.addPanel(kGenerateTab, '', 'GENERATE', (panel) => {
    panel.addRow(el('button', { type: 'button', class: 'generate big', title: 'Write the script and copy it to the clipboard.', onclick: generate },
      'G E N E R A T E'));
    // The guide to every MOD sits beside the page in its folder, offline too.
    panel.addRow(el('a', { class: 'button', href: 'mods.html', target: '_blank', rel: 'noopener',
      title: 'Opens the guide to the window and its MODs.' }, 'Detailed description of the MODS'));
  }, true);
  pages.setPanelHidden('led_TickAll', true);
}

function modNames(pages, bridge, files, kinds) {
  pages.addPanel(kAppSettingsTab, '', 'MOD Names', (panel) => {
    panel.addRow(button('Restore Default MOD Names', 'Give the MODs their first names back.',
      () => bridge.run((p) => p.restoreModNames())));
    panel.addRow(
      button('Save MOD Names to File', 'Save the names of all MODs to a file.',
        () => files.save(kinds.plain, 'MODNames.txt', (path) => bridge.run((p) => p.fileAction('saveModNames', '', path)))),
      button('Load MOD Names from File', 'Load the names of all MODs from a file.',
        () => files.open(kinds.plain, (path) => bridge.run((p) => p.fileAction('loadModNames', '', path)))));
  }, true);
}

export function addWindowParts({ pages, bridge, files, description, generate, chosenHandlers }) {
  const kinds = description.files;
  const parts = description.window;
  generatePanels(pages, generate, description.messages.instructions);
  buttonLayout(pages, bridge, files, kinds);
  titlePicture(pages, bridge, files, kinds);
  existingScript(pages, bridge, parts.existingSlots);
  asciiArt(pages, bridge, files, kinds, parts.asciiArt);
  weaponSlots(pages, bridge, files, kinds, parts.weaponSlots);
  optionEditors(pages, bridge, files, kinds, parts.userMods, chosenHandlers);
  modNames(pages, bridge, files, kinds);
}
