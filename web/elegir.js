'use strict';

// "Elegir tubería…": every size of a material and class, each with what CALCULAR gives for its
// bore on the section's data as the boxes hold them, the rows within the limits marked in words,
// the smallest of them chosen. The core computes every row and writes every word; this only
// passes the texts and draws the table. ElegirTuberia.abrir() opens it from the diameter box's
// menu.

window.ElegirTuberia = (() => {
  const LIMITES = ['eleccionHT', 'eleccionVMin', 'eleccionVMax'];
  // The table's cells in order, the results last; the DN and the mark are added around them.
  const CELDAS = ['espesor', 'interior', 'veloc', 'perdFricc', 'perdMenores', 'perdTotal'];
  const caja = (id) => document.getElementById(id);
  // The box of a quantity, by the key the core names it by (nucleo.datos()).
  const CajaDe = (clave) => document.querySelector(`input[data-magnitud="${clave}"]`);
  const dialogo = caja('eleccion');

  const marca = MARCA_DECIMAL;  // marca.js

  let nucleo = null;     // loaded on the first opening, a core of its own
  let materiales = [];
  let seccion = [];      // the section's texts as they stood when the dialog opened
  let eleccion = null;   // the core's last answer
  let elegida = -1;      // the row chosen

  function LlenarClases() {
    const m = materiales.find((x) => x.material === caja('eleccionMaterial').value);
    const antes = Number(caja('eleccionClase').value) || 100;  // else PN 10, as in the window
    const clases = m ? m.clases : [];
    caja('eleccionClase').replaceChildren(...clases.map((c) => {
      const opcion = document.createElement('option');
      opcion.value = String(c.centesimas);
      opcion.textContent = c.nombre.replace('.', marca);
      return opcion;
    }));
    if (clases.some((c) => c.centesimas === antes)) caja('eleccionClase').value = String(antes);
  }

  // One row: its cells, and as a whole the sentence a screen reader says when it takes focus.
  function Fila(fila, i) {
    const tr = document.createElement('tr');
    tr.tabIndex = -1;
    tr.dataset.fila = String(i);
    tr.classList.toggle('cumple', fila.cumple);
    tr.setAttribute('aria-label', fila.hablado);
    const dn = document.createElement('th');
    dn.scope = 'row';
    dn.textContent = fila.nominal;
    // A failure's kind is written once, across the results it left without a figure.
    const escritas = CELDAS.length - fila.celdasConFallo;
    const celdas = CELDAS.slice(0, escritas).map((nombre) => {
      const td = document.createElement('td');
      td.textContent = fila[nombre];
      return td;
    });
    if (fila.celdasConFallo > 0) {
      const fallo = document.createElement('td');
      fallo.colSpan = fila.celdasConFallo;
      fallo.className = 'fallo';
      fallo.textContent = fila[CELDAS[escritas]];
      celdas.push(fallo);
    }
    // Which limits the row breaks, where the column is narrow each on two lines at most: the
    // figure ("HT 1,19"), then what it breaks ("> 0,5 m"), neither of them broken.
    const cumple = document.createElement('td');
    cumple.className = 'marca';
    cumple.textContent = fila.incumplidos.reduce(
        (texto, limite) => texto.replace(
            limite, limite.replaceAll(' ', '\u00a0').replace(/\u00a0([<>])\u00a0/, ' $1\u00a0')),
        fila.textoCumple);
    tr.append(dn, ...celdas, cumple);
    return tr;
  }

  function Filas() {
    return Array.from(caja('eleccionTabla').tBodies[0].rows);
  }

  // Chooses row `i`, the only one the Tab key stops at; `enfocar` moves the focus to it.
  function Elegir(i, enfocar) {
    const filas = Filas();
    if (filas.length === 0) {
      elegida = -1;
      return;
    }
    elegida = Math.max(0, Math.min(i, filas.length - 1));
    filas.forEach((tr, j) => {
      tr.tabIndex = j === elegida ? 0 : -1;
      tr.classList.toggle('elegida', j === elegida);
    });
    // In view below the header, which stays above the rows as they scroll; sideways, a column
    // stops beside the DN column, which stays in view (estilo.css).
    const caja = filas[elegida].closest('.eleccion-tabla');
    caja.style.scrollPaddingTop = `${caja.querySelector('thead').offsetHeight}px`;
    caja.style.scrollPaddingLeft = `${caja.querySelector('thead th').offsetWidth}px`;
    filas[elegida].scrollIntoView({block: 'nearest'});
    if (enfocar) filas[elegida].focus();
  }

  function Actualizar() {
    const dnAntes = eleccion && elegida >= 0 ? eleccion.filas[elegida].dn : null;
    eleccion = nucleo.elegirTubo(
        seccion, caja('eleccionMaterial').value, Number(caja('eleccionClase').value),
        LIMITES.map((id) => caja(id).value), marca);
    caja('eleccionTabla').tBodies[0].replaceChildren(...eleccion.filas.map(Fila));
    // The smallest that meets the limits; where none does, the size chosen before stays.
    const antes = eleccion.filas.findIndex((f) => f.dn === dnAntes);
    Elegir(eleccion.menor !== null ? eleccion.menor : Math.max(antes, 0), false);
    caja('eleccionResumen').textContent = eleccion.resumen;
    // Said with the units in words, without moving the focus.
    const frase = document.createElement('span');
    frase.textContent = eleccion.resumenHablado;
    caja('eleccionAnuncio').replaceChildren(frase);
  }

  async function abrir() {
    if (nucleo === null) {
      nucleo = await CargarNucleo();
      materiales = nucleo.materialesTubo();
      caja('eleccionMaterial').replaceChildren(...materiales.map((m) => {
        const opcion = document.createElement('option');
        opcion.value = m.material;
        opcion.textContent = m.material;
        return opcion;
      }));
      LlenarClases();
    }
    seccion = nucleo.datos().map((clave) => CajaDe(clave).value);
    // The limits stay as they were last typed, as in the window, while the page is open.
    dialogo.returnValue = '';
    Actualizar();
    dialogo.showModal();
    Elegir(elegida, true);
  }

  // The bore into the diameter box as one edit that the box's own Ctrl+Z undoes. The box keeps
  // what the record names it by while it holds that text, as a help's value (ayudas.js).
  function Escribir({interior, deTabla}) {
    const diametro = CajaDe('diametro');
    diametro.focus();
    diametro.select();
    if (!document.execCommand('insertText', false, interior)) {
      diametro.value = interior;
      diametro.dispatchEvent(new Event('input', {bubbles: true}));
    }
    diametro.deTabla = {texto: diametro.value, entrada: deTabla.entrada, fuente: deTabla.fuente};
  }

  caja('eleccionMaterial').addEventListener('change', () => {
    LlenarClases();
    Actualizar();
  });
  caja('eleccionClase').addEventListener('change', Actualizar);
  for (const id of LIMITES) caja(id).addEventListener('input', Actualizar);

  // Up and Down go from row to row, Home and End to the first and the last, Enter accepts; a
  // tap chooses.
  caja('eleccionTabla').addEventListener('keydown', (evento) => {
    const pasos = {ArrowUp: elegida - 1, ArrowDown: elegida + 1, Home: 0, End: Infinity,
                   PageUp: elegida - 5, PageDown: elegida + 5};
    if (!evento.target.matches('tr')) return;
    if (evento.key === 'Enter') {
      evento.preventDefault();
      dialogo.close('aceptar');
      return;
    }
    if (!(evento.key in pasos)) return;
    evento.preventDefault();
    Elegir(pasos[evento.key], true);
  });
  caja('eleccionTabla').addEventListener('click', (evento) => {
    const tr = evento.target.closest('tbody tr');
    if (tr) Elegir(Number(tr.dataset.fila), true);
  });

  // Aceptar (or Enter) writes the chosen bore; Cancelar and Escape leave every box as it was.
  dialogo.addEventListener('close', () => {
    if (dialogo.returnValue === 'aceptar' && elegida >= 0 && eleccion.filas.length > 0) {
      Escribir(eleccion.filas[elegida]);
    } else {
      CajaDe('diametro').focus();
    }
  });

  return {abrir};
})();
