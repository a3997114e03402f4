// The search above the tabs: part of a caption, a mod's name or number, or a
// setting's name lists the matches with their place; choosing one shows that
// setting. The core finds them, from the same description the page is drawn
// from.

const MAX_SHOWN = 12;

export function settingSearch({ module, pages, input, list, texts }) {
  input.placeholder = texts.placeholder;
  input.setAttribute('aria-label', texts.name);
  input.title = texts.hint;
  let matches = [];
  let current = -1;

  const highlight = (index) => {
    current = index;
    [...list.children].forEach((item, i) => {
      item.classList.toggle('current', i === index);
      item.setAttribute('aria-selected', String(i === index));
    });
  };

  const close = () => {
    list.hidden = true;
    input.setAttribute('aria-expanded', 'false');
  };

  const choose = (index) => {
    const match = matches[index];
    if (!match) return;
    close();
    pages.reveal(match.name);
  };

  const show = () => {
    const query = input.value.trim();
    matches = query ? JSON.parse(module.findSettings(query)) : [];
    list.replaceChildren(
      ...matches.slice(0, MAX_SHOWN).map((match, index) => {
        const item = document.createElement('li');
        item.setAttribute('role', 'option');
        item.dataset.match = match.name;
        const caption = document.createElement('b');
        caption.textContent = match.caption || match.name;
        const place = document.createElement('span');
        place.textContent = match.place;
        item.append(caption, place);
        // mousedown, not click: the input keeps the focus until the choice
        item.addEventListener('mousedown', (event) => {
          event.preventDefault();
          choose(index);
        });
        return item;
      }),
    );
    if (query && !matches.length) {
      const none = document.createElement('li');
      none.className = 'none';
      none.textContent = 'No setting matches.';
      list.append(none);
    }
    list.hidden = !query;
    input.setAttribute('aria-expanded', String(!list.hidden));
    highlight(matches.length ? 0 : -1);
  };

  input.addEventListener('input', show);
  input.addEventListener('focus', () => { if (input.value.trim()) show(); });
  input.addEventListener('blur', close);
  input.addEventListener('keydown', (event) => {
    const shown = Math.min(matches.length, MAX_SHOWN);
    if (event.key === 'ArrowDown' && shown) {
      highlight((current + 1) % shown);
    } else if (event.key === 'ArrowUp' && shown) {
      highlight((current - 1 + shown) % shown);
    } else if (event.key === 'Enter') {
      choose(current);
    } else if (event.key === 'Escape') {
      close();
    } else {
      return;
    }
    event.preventDefault();
  });

  // Ctrl+F finds a setting, as in the window.
  document.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'f') {
      event.preventDefault();
      input.focus();
      input.select();
    }
  });
}
