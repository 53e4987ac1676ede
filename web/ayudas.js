'use strict';

// The helps of the boxes, as the window gives them from a box's menu: typical values to choose
// and the dialogs that work a value out. A box that offers help carries data-ayuda (the name of
// orden's Ayuda enum); beside it stands a button for fingers and mice, and in the box the Menu
// key and Shift+F10 open the box's menu. Every text comes from the core (nucleo.ayudas), with
// the decimal mark the results are shown with; nothing here is worded or computed.

// One core for the page: ayudas.js runs before pagina.js, and both ask for it. Loading it twice
// would hold two copies of the calculation in memory.
{
  const cargar = CargarNucleo;
  let nucleo = null;
  CargarNucleo = () => (nucleo ??= cargar());
}

(() => {
  const porId = (id) => document.getElementById(id);

  const marca = MARCA_DECIMAL;  // marca.js: the mark the results are shown with

  // Said by a screen reader, with the focus left where it is: the page's live region, or the
  // open dialog's (a modal dialog hides the rest of the page from the reader).
  function Decir(texto, donde = porId('Anuncio')) {
    const frase = document.createElement('span');
    frase.textContent = texto;
    donde.replaceChildren(frase);
  }

  // Replaces the box's text with `valor` as one edit, which Ctrl+Z undoes where the browser
  // keeps the box's history, and runs the page's own handling of a typed text. The box keeps
  // what wrote it, `deTabla` ({entrada, fuente}, the table's entry and source), beside the text
  // written: the record names the table while the box still holds that text (registro.js).
  function Escribir(caja, valor, deTabla) {
    caja.focus();
    caja.select();
    if (!document.execCommand('insertText', false, valor) || caja.value !== valor) {
      caja.value = valor;
      caja.dispatchEvent(new Event('input', {bubbles: true}));
    }
    caja.deTabla = {texto: caja.value, entrada: deTabla.entrada, fuente: deTabla.fuente};
    Decir(valor);
  }

  // ---- Menus (the WAI-ARIA menu pattern) ----
  // A menu is a list of entries: {texto, accion} does something, {texto, entradas} opens a
  // submenu of more entries. A box's menu is the list its helps give (ENTRADAS below).

  const abiertos = [];  // the menus open, the box's first, each submenu after its parent

  function CerrarMenus(devolverA) {
    for (const {menu, boton} of abiertos.splice(0)) {
      menu.remove();
      if (boton) boton.setAttribute('aria-expanded', 'false');
    }
    if (devolverA) devolverA.focus();
  }

  function Elementos(menu) {
    return [...menu.querySelectorAll('[role=menuitem]')];
  }

  function Mover(menu, aDonde) {
    const items = Elementos(menu);
    const ahora = items.indexOf(document.activeElement);
    const i = aDonde === 'primero' ? 0 :
        aDonde === 'ultimo'        ? items.length - 1 :
                                     (ahora + aDonde + items.length) % items.length;
    items[i].focus();
  }

  // Opens `entradas` as a menu under `ancla`; Escape and Tab go back to `caja`, the box the
  // help writes into, or to the parent menu's item for a submenu.
  function AbrirMenu(entradas, {ancla, etiqueta, caja, boton = null, padre = null}) {
    const menu = document.createElement('div');
    menu.className = 'menu-ayuda';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', etiqueta);
    for (const entrada of entradas) {
      const item = document.createElement('div');
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.textContent = entrada.texto;
      if (entrada.entradas) {
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
      }
      item.addEventListener('click', () => Activar(entrada, item));
      item.addEventListener('pointermove', () => item.focus());
      menu.append(item);
    }

    // A roving tabindex: the entry with the focus is the menu's one stop for the keyboard, so
    // that a list taller than the screen, which scrolls, holds one.
    menu.addEventListener('focusin', (evento) => {
      for (const item of Elementos(menu)) item.tabIndex = item === evento.target ? 0 : -1;
    });

    function Activar(entrada, item) {
      if (entrada.entradas) {
        AbrirMenu(entrada.entradas,
                  {ancla: item, etiqueta: entrada.texto, caja, boton: item, padre: menu});
        return;
      }
      CerrarMenus(null);
      entrada.accion();
    }

    menu.addEventListener('keydown', (evento) => {
      const item = document.activeElement;
      const entrada = entradas[Elementos(menu).indexOf(item)];
      const teclas = {
        ArrowDown: () => Mover(menu, 1),
        ArrowUp: () => Mover(menu, -1),
        Home: () => Mover(menu, 'primero'),
        End: () => Mover(menu, 'ultimo'),
        Enter: () => entrada && Activar(entrada, item),
        ' ': () => entrada && Activar(entrada, item),
        ArrowRight: () => entrada && entrada.entradas && Activar(entrada, item),
        ArrowLeft: () => padre && CerrarSubmenu(),
        Escape: () => (padre ? CerrarSubmenu() : CerrarMenus(caja)),
        Tab: () => CerrarMenus(caja),
      };
      if (teclas[evento.key]) {
        evento.preventDefault();
        evento.stopPropagation();
        teclas[evento.key]();
      }
    });

    function CerrarSubmenu() {
      const i = abiertos.findIndex((abierto) => abierto.menu === menu);
      for (const {menu: m, boton: b} of abiertos.splice(i)) {
        m.remove();
        b.setAttribute('aria-expanded', 'false');
      }
      boton.focus();
    }

    // Inside the page's main part, where a reader finds everything the page holds.
    document.querySelector('main:not([hidden])').append(menu);
    Colocar(menu, ancla, padre !== null);
    abiertos.push({menu, boton});
    if (boton) boton.setAttribute('aria-expanded', 'true');
    Mover(menu, 'primero');
  }

  // A submenu beside its entry where there is room, as a window's; otherwise, and for a box's
  // menu, under the element it opens from, or above it where there is more room there. Whole
  // inside the viewport either way, scrolling within itself where it is long.
  function Colocar(menu, ancla, alLado) {
    // The desk zooms the window (estilo.css), and with it the menu, which lives inside it: its
    // place and size are in its own CSS pixels, the viewport's divided by that zoom (Chromium
    // 128, Firefox 126 and on; an older browser zooms the menu's place too, as it draws it).
    const zoom = menu.currentCSSZoom || 1;
    const px = (medida) => `${medida / zoom}px`;
    const margen = 8;
    const caja = ancla.getBoundingClientRect();
    const estilo = menu.style;
    estilo.top = estilo.bottom = estilo.left = '';
    estilo.maxWidth = px(innerWidth - 2 * margen);
    const ancho = () => menu.getBoundingClientRect().width;
    const alto = () => menu.getBoundingClientRect().height;
    if (alLado && caja.right + ancho() <= innerWidth) {
      estilo.maxHeight = px(innerHeight - 2 * margen);
      estilo.left = px(caja.right);
      estilo.top = px(Math.max(margen, Math.min(caja.top, innerHeight - alto() - margen)));
      return;
    }
    estilo.maxHeight = '';
    const abajo = innerHeight - caja.bottom;
    const arriba = alto() + margen > abajo && caja.top > abajo;
    estilo.maxHeight = px((arriba ? caja.top : abajo) - margen);
    if (arriba) {
      estilo.bottom = px(innerHeight - caja.top);
    } else {
      estilo.top = px(caja.bottom);
    }
    estilo.left = px(Math.max(0, Math.min(caja.left, innerWidth - ancho())));
  }

  // A press or a click outside every open menu closes them, as a window's menu does.
  // (The box's button opens and closes them itself.)
  document.addEventListener('pointerdown', (evento) => {
    const dentro = abiertos.some(({menu}) => menu.contains(evento.target)) ||
        evento.target.closest('.boton-ayuda');
    if (abiertos.length && !dentro) {
      CerrarMenus(null);
    }
  });

  // ---- Dialogs (the WAI-ARIA dialog pattern, on <dialog>) ----

  // Shows `dialogo` modally; the keyboard stays inside it (Tab goes round), Escape cancels, and
  // the focus goes back to `caja`, which `alAceptar` fills when the dialog is accepted.
  function AbrirDialogo(dialogo, caja, alAceptar) {
    dialogo.returnValue = '';
    dialogo.showModal();
    dialogo.addEventListener('close', () => {
      if (dialogo.returnValue === 'aceptar') {
        alAceptar();
      } else {
        caja.focus();
      }
    }, {once: true});
  }

  // "Elegir tubería…" (elegir.js) goes round the same way; its chosen row is in the Tab order.
  for (const dialogo of document.querySelectorAll('dialog.dialogo-ayuda, dialog#eleccion')) {
    dialogo.addEventListener('keydown', (evento) => {
      if (evento.key !== 'Tab') return;
      const enfocables = [...dialogo.querySelectorAll(
          'input, select, button, [tabindex="0"]')].filter(
          (e) => !e.disabled && e.getClientRects().length);
      const [primero, ultimo] = [enfocables[0], enfocables[enfocables.length - 1]];
      if (evento.shiftKey && document.activeElement === primero) {
        evento.preventDefault();
        ultimo.focus();
      } else if (!evento.shiftKey && document.activeElement === ultimo) {
        evento.preventDefault();
        primero.focus();
      }
    });
  }

  // "Sumar accesorios…": a count for each fitting, the sum in sight as the counts change.
  function Accesorios(n, datos, caja) {
    const dialogo = porId('dialogoAccesorios');
    porId('accesoriosTitulo').textContent = datos.titulo;
    const cuerpo = porId('accesoriosFilas');
    cuerpo.replaceChildren(...datos.accesorios.map((a, i) => {
      const fila = document.createElement('tr');
      const nombre = document.createElement('th');
      nombre.scope = 'row';
      const rotulo = document.createElement('label');
      rotulo.htmlFor = `cuenta${i}`;
      rotulo.textContent = a.nombre;
      nombre.append(rotulo);
      const k = document.createElement('td');
      k.textContent = a.k;
      const celda = document.createElement('td');
      const cuenta = document.createElement('input');
      Object.assign(cuenta, {id: `cuenta${i}`, type: 'number', min: 0, max: datos.cuentaMaxima,
                             step: 1});
      cuenta.value = '0';
      cuenta.inputMode = 'numeric';
      cuenta.setAttribute('aria-label', a.hablado);
      cuenta.addEventListener('input', () => Sumar(true));
      celda.append(cuenta);
      fila.append(nombre, k, celda);
      return fila;
    }));
    let suma = '';
    let contados = '';
    function Sumar(decir) {
      // As the window's counts: whole, from 0 to the core's most; what is not a number counts 0.
      const cuentas = [...cuerpo.querySelectorAll('input')].map(
          (e) => Math.min(datos.cuentaMaxima, Math.max(0, Math.trunc(Number(e.value)) || 0)));
      const resultado = n.sumaAccesorios(cuentas, marca);
      ({suma, contados} = resultado);
      porId('accesoriosSuma').textContent = suma;
      if (decir) Decir(resultado.hablado, porId('accesoriosAnuncio'));
    }
    Sumar(false);
    porId('accesoriosAnuncio').replaceChildren();
    AbrirDialogo(dialogo, caja,
                 () => Escribir(caja, suma, {entrada: contados, fuente: datos.fuente}));
    porId('cuenta0').focus();
  }

  // "Tubo comercial…": material, nominal diameter and class; the bore in sight.
  function Tubo(datos, caja) {
    const dialogo = porId('dialogoTubo');
    porId('tuboTitulo').textContent = datos.titulo;
    const [material, diametro, clase] = ['tuboMaterial', 'tuboDiametro', 'tuboClase'].map(porId);
    const Opciones = (lista, textos) => lista.replaceChildren(...textos.map((t) => new Option(t, t)));
    const filas = () => datos.tubos.filter((t) => t.material === material.value);
    let elegido = null;

    function Mostrar(decir) {
      elegido = filas().find((t) => t.dn === diametro.value && t.clase === clase.value) || null;
      porId('tuboExterior').textContent = elegido ? elegido.exterior : '';
      porId('tuboPared').textContent = elegido ? elegido.pared : '';
      porId('tuboRevestimiento').textContent = elegido ? elegido.revestimiento : '';
      porId('tuboInterior').value = elegido ? elegido.interior : '';
      if (decir && elegido) Decir(elegido.hablado, porId('tuboAnuncio'));
    }
    function LlenarClases(decir) {
      const antes = clase.value;
      Opciones(clase, filas().filter((t) => t.dn === diametro.value).map((t) => t.clase));
      // The class chosen stays where the new diameter has it.
      if ([...clase.options].some((o) => o.value === antes)) clase.value = antes;
      Mostrar(decir);
    }
    const Norma = () => datos.materiales.find((m) => m.material === material.value).norma;
    function LlenarDiametros(decir) {
      porId('tuboNorma').textContent = Norma();
      Opciones(diametro, [...new Set(filas().map((t) => t.dn))]);
      LlenarClases(decir);
    }
    Opciones(material, datos.materiales.map((m) => m.material));
    material.onchange = () => LlenarDiametros(true);
    diametro.onchange = () => LlenarClases(true);
    clase.onchange = () => Mostrar(true);
    LlenarDiametros(false);
    porId('tuboAnuncio').replaceChildren();
    AbrirDialogo(dialogo, caja,
                 () => (elegido ? Escribir(caja, elegido.interior, elegido.deTabla) :
                                  caja.focus()));
    material.focus();
  }

  // ---- What each help puts in its box's menu ----
  // By the name a box carries in data-ayuda; each gives a list of entries, so that a box's menu
  // may hold more than one.
  const ENTRADAS = {
    ViscosidadAgua: Valores,
    Rugosidad: Valores,
    SumarAccesorios: (n, datos, caja) =>
        [{texto: datos.entrada, boton: datos.boton, accion: () => Accesorios(n, datos, caja)}],
    // The pipe's bore, and the sizes side by side (elegir.js), which writes the bore chosen; that
    // reads the calculator's boxes, so only its diameter offers it, not a line's.
    TuboComercial: (n, datos, caja) => [
      {texto: datos.entrada, boton: datos.boton, accion: () => Tubo(datos, caja)},
      ...(caja.closest('#Form1') ? [{texto: datos.eleccion.entrada, boton: datos.eleccion.boton,
                                      accion: () => window.ElegirTuberia.abrir()}] : []),
    ],
  };

  // A list of typical values: a submenu whose entries write their value into the box.
  // Values that carry a group (the roughness, one table a source) open a submenu a group, as the
  // window's menu does.
  function Valores(n, datos, caja) {
    const Entrada = (v) => ({texto: v.texto, accion: () => Escribir(caja, v.valor, v.deTabla)});
    const grupos = [...new Set(datos.valores.map((v) => v.grupo).filter(Boolean))];
    return [{
      texto: datos.entrada,
      boton: datos.boton,
      entradas: grupos.length === 0 ? datos.valores.map(Entrada) : grupos.map((grupo) => ({
        texto: grupo,
        entradas: datos.valores.filter((v) => v.grupo === grupo).map(Entrada),
      })),
    }];
  }

  // The button beside a box: it opens the box's help at once where the box has one, the box's
  // menu where it has more.
  function Boton(caja, entradas) {
    const boton = document.createElement('button');
    boton.type = 'button';
    boton.className = 'boton-ayuda';
    boton.id = 'ayuda-' + caja.id;
    // Out of the Tab order, which stays the window's: in the box, the keys open the same menu.
    boton.tabIndex = -1;
    boton.setAttribute('aria-label', entradas.map((e) => e.boton).join('; '));
    const unica = entradas.length === 1 ? entradas[0] : null;
    boton.setAttribute('aria-haspopup', unica && unica.accion ? 'dialog' : 'menu');
    if (!(unica && unica.accion)) boton.setAttribute('aria-expanded', 'false');
    boton.addEventListener('click', () => {
      if (abiertos.length) {
        CerrarMenus(caja);
      } else if (unica && unica.accion) {
        unica.accion();
      } else {
        AbrirMenu(unica ? unica.entradas : entradas,
                  {ancla: caja, etiqueta: unica ? unica.texto : caja.ariaLabel, caja, boton});
      }
    });
    caja.after(boton);
    caja.parentElement.classList.add('con-ayuda');
  }

  // A box's help: its button, and its menu on the keys.
  function Preparar(n, ayudas, caja) {
    if (caja.parentElement.classList.contains('con-ayuda')) return;  // prepared already
    const entradas = caja.dataset.ayuda.split(' ').flatMap(
        (nombre) => ENTRADAS[nombre](n, ayudas[nombre], caja));
    Boton(caja, entradas);
    // The Menu key and Shift+F10 open the box's menu, as in the window; the mouse's right
    // button keeps the browser's own (paste, spelling).
    caja.addEventListener('keydown', (evento) => {
      const teclaMenu = evento.key === 'ContextMenu' && !evento.shiftKey;
      const mayusF10 = evento.key === 'F10' && evento.shiftKey;
      if ((teclaMenu || mayusF10) && !evento.ctrlKey && !evento.altKey && !evento.metaKey) {
        evento.preventDefault();
        AbrirMenu(entradas, {ancla: caja, etiqueta: caja.ariaLabel, caja});
      }
    });
  }

  const ayudas = CargarNucleo().then((n) => [n, n.ayudas(marca)]);
  ayudas.then(([n, datos]) => {
    for (const caja of document.querySelectorAll('input[data-ayuda]')) Preparar(n, datos, caja);
  });
  // The same helps for a box put on the page later: the line's (linea.js).
  window.PrepararAyuda = (caja) => ayudas.then(([n, datos]) => Preparar(n, datos, caja));

  // The platform's own menu, which the key that opened ours may bring up after it, on the
  // entry that has the focus by then.
  document.addEventListener('contextmenu', (evento) => {
    if (abiertos.length) evento.preventDefault();
  });

  // F1 opens the help, in a tab of its own that the next F1 brings back; so does the link.
  document.addEventListener('keydown', (evento) => {
    if (evento.key === 'F1' && !evento.shiftKey && !evento.ctrlKey && !evento.altKey) {
      evento.preventDefault();
      window.open(porId('enlaceAyuda').href, 'ayuda');
    }
  });
})();
