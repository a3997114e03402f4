// Small helpers for building elements.

export function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    if (key === 'class') node.className = value;
    else if (key.startsWith('on')) node.addEventListener(key.slice(2), value);
    else node.setAttribute(key, value === true ? '' : value);
  }
  for (const child of children) if (child !== null && child !== undefined) node.append(child);
  return node;
}

// Captions follow the window designer's notation: "&&" shows one ampersand
// and a single '&' marks a keyboard shortcut, which the page does not show.
export function plainText(caption) {
  return caption.replace(/&(&?)/g, '$1');
}

// A button of one or two letters ("S", "L") is named by its hint for
// screen readers.
export function button(caption, title, action) {
  return el('button', { type: 'button', title, 'aria-label': caption.trim().length <= 2 ? title : undefined, onclick: action }, caption);
}
