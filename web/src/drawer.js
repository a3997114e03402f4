// On a phone the left strip (the selected MODs and the settings files) is a
// drawer that the bar's MODs button slides in over the page; on a wider
// screen it stands beside the page and the bar is not shown.

const kPhone = '(max-width: 480px)';

export function phoneDrawer({ drawer, toggle, scrim }) {
  const phone = window.matchMedia(kPhone);
  const isOpen = () => drawer.classList.contains('open');
  const set = (open) => {
    drawer.classList.toggle('open', open);
    toggle.setAttribute('aria-expanded', String(open));
    scrim.hidden = !open || !phone.matches;
    // a closed drawer is out of the way of the keyboard and screen readers
    drawer.inert = phone.matches && !open;
  };
  toggle.addEventListener('click', () => {
    set(!isOpen());
    if (isOpen()) drawer.querySelector('button')?.focus();
  });
  scrim.addEventListener('click', () => set(false));
  drawer.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && phone.matches && isOpen()) {
      set(false);
      toggle.focus();
    }
  });
  phone.addEventListener('change', () => set(false));
  set(false);
  return { open: () => set(true), close: () => set(false) };
}
