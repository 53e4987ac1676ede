'use strict';

// The help's way back to the calculator. The calculator opens the help in a tab of its own
// (F1, the "Ayuda" link): "Volver a la calculadora" and Escape close that tab, which brings the
// calculator's back, with its data as they were. A help opened by itself, with no calculator
// behind it, follows the link to one instead.

(() => {
  const Volver = (evento) => {
    if (window.opener && !window.opener.closed) {
      evento.preventDefault();
      window.close();
    }
  };
  for (const enlace of document.querySelectorAll('.volver a')) {
    enlace.addEventListener('click', Volver);
  }
  document.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape' && !evento.shiftKey && !evento.ctrlKey && !evento.altKey &&
        !evento.metaKey) {
      Volver(evento);
    }
  });
})();
