'use strict';

// Results that belong to other data. The results in sight are those of the last press of
// CALCULAR; once a data box holds another text than it held then (typed, chosen from a help,
// pasted), they are marked as the previous data's until the next press: struck through and
// greyed, with a note beside CALCULAR that each result box is described by and that a screen
// reader is told once, as it appears. Typing the old text back takes the mark away. The window
// keeps its results unmarked until the next press, as it always has.
//
// Recalculating as one types was the other way. A press of the worked example takes a few tenths
// of a millisecond, but one that runs the friction loss's iteration to its bound takes well over
// a frame (both in docs/comportamiento.md); and the texts between two keys are often no section
// at all ("2" on the way to "25", an empty box), whose failure would have to go unsaid, and the
// results would change under a reader's cursor at every key.

(() => {
  const formulario = document.getElementById('formulario');
  const datos = [...formulario.querySelectorAll('input.dato')];
  const resultados = [...formulario.querySelectorAll('input.resultado:not(.sin-uso)')];

  const nota = document.createElement('p');
  nota.id = 'notaCaducos';
  nota.className = 'nota-caducos';
  nota.textContent = 'Resultados de los datos anteriores: pulse CALCULAR.';
  nota.hidden = true;
  document.getElementById('cmdCalcular').after(nota);

  let pulsados = null;  // the data boxes' texts at the last press
  let caducos = false;

  function Marcar() {
    const ahora = pulsados !== null && resultados.some((caja) => caja.value !== '') &&
        datos.some((caja, i) => caja.value !== pulsados[i]);
    if (ahora === caducos) return;
    caducos = ahora;
    nota.hidden = !caducos;
    formulario.classList.toggle('caducos', caducos);
    for (const caja of resultados) {
      // A hidden note would still be read as a description: the link goes with the mark.
      if (caducos) {
        caja.setAttribute('aria-describedby', nota.id);
      } else {
        caja.removeAttribute('aria-describedby');
      }
    }
    if (caducos) {
      // After what the change itself says (a help says the value it wrote), not in its place.
      const frase = document.createElement('span');
      frase.textContent = ' ' + nota.textContent;
      queueMicrotask(() => document.getElementById('Anuncio').append(frase));
    }
  }

  formulario.addEventListener('submit', () => {
    pulsados = datos.map((caja) => caja.value);
    Marcar();
  });
  // On each box: a link's data are written with events that do not bubble.
  for (const caja of datos) caja.addEventListener('input', Marcar);
})();
