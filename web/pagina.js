'use strict';

// What the page does besides drawing: it hands the typed texts to the core, which reads them,
// calculates and gives back the texts of the results, and shows what comes back. No number is
// read, computed or rounded here.

(() => {
  const caja = (id) => document.getElementById(id);
  // The box of a quantity, by the key the core names it by (nucleo.datos(), resultados()).
  const CajaDe = (clave) => document.querySelector(`input[data-magnitud="${clave}"]`);

  const marca = MARCA_DECIMAL;  // marca.js
  const nucleo = CargarNucleo();

  // A data box whose text holds more than the number CALCULAR reads from it: a mark in its
  // corner, and what is read in a line under it and in its description ("Se lee 25; se ignora
  // «,4»"), which a phone shows as a tooltip never is.
  function SenalarLectura(n, id) {
    const entrada = caja(id);
    const aviso = n.aviso(entrada.value, marca);
    const nota = caja('aviso-' + id);
    nota.textContent = aviso;
    nota.hidden = aviso === '';
    entrada.parentElement.classList.toggle('parcial', aviso !== '');
    if (aviso === '') {
      entrada.removeAttribute('title');
    } else {
      entrada.title = aviso;
    }
  }

  function PrepararAvisos(n) {
    for (const id of n.datos().map((clave) => CajaDe(clave).id)) {
      caja(id).setAttribute('aria-describedby', 'aviso-' + id);
      caja(id).addEventListener('input', () => SenalarLectura(n, id));
      SenalarLectura(n, id);
    }
  }

  // Said by a screen reader at once, with the focus left where it is: a new node each time, so
  // that the same results pressed twice are said twice.
  function Decir(texto) {
    const frase = document.createElement('span');
    frase.textContent = texto;
    caja('Anuncio').replaceChildren(frase);
  }

  // The five results in sight after a press, on a phone too, where they may stand below the
  // fold or under the on-screen keyboard: the page scrolls the least that shows them all, their
  // captions included.
  function MostrarResultados(n) {
    const partes = n.resultados().map(CajaDe).flatMap((entrada) => [entrada, ...entrada.labels]);
    const cajas = partes.map((parte) => parte.getBoundingClientRect());
    const arriba = Math.min(...cajas.map((r) => r.top));
    const abajo = Math.max(...cajas.map((r) => r.bottom));
    const visible = window.visualViewport ? window.visualViewport.height : window.innerHeight;
    const margen = 8;
    if (abajo > visible - margen) {
      window.scrollBy(0, Math.min(abajo - visible + margen, arriba - margen));
    } else if (arriba < margen) {
      window.scrollBy(0, arriba - margen);
    }
  }

  function Informar(fallo) {
    caja('informeTitulo').textContent = fallo.titulo;
    caja('informeMensaje').textContent = fallo.mensaje;
    // A screen reader is told the units in words ("litros por segundo", not "l barra s").
    caja('informeHablado').textContent = fallo.hablado;
    caja('informe').showModal();
  }

  async function Calcular() {
    const n = await nucleo;
    // The results of an earlier press are no longer told.
    caja('Anuncio').replaceChildren();
    const {resultados, frase, fallo} = n.calcular(n.datos().map((c) => CajaDe(c).value), marca);
    // Boxes the calculation did not reach come back empty, so no result of an earlier press
    // stands beside the new data.
    n.resultados().forEach((clave, i) => {
      CajaDe(clave).value = resultados[i];
    });
    if (fallo) {
      Informar(fallo);
      return;
    }
    MostrarResultados(n);
    Decir(frase);
  }

  // Enter in any box, Enter or Space on CALCULAR, and a click all submit the form.
  caja('formulario').addEventListener('submit', (evento) => {
    evento.preventDefault();
    Calcular();
  });

  // After the report, the keyboard is back on CALCULAR, whether it was closed by Aceptar or
  // by Escape.
  caja('informe').addEventListener('close', () => caja('cmdCalcular').focus());

  nucleo.then(PrepararAvisos);
  caja('txtViscCinem').focus();

  // Installed as an app and kept for use offline only where it is served: a page opened from
  // the disk has nothing to install and already works without a network.
  if (location.protocol === 'http:' || location.protocol === 'https:') {
    const manifiesto = document.createElement('link');
    manifiesto.rel = 'manifest';
    manifiesto.href = 'manifiesto.webmanifest';
    document.head.append(manifiesto);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('servicio.js');
    }
  }
})();
