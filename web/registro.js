'use strict';

// The calculation handed on: "Copiar" puts its record on the clipboard, "Imprimir" prints it as
// one sheet, "Enlace" gives an address that carries the six data. The record's text and HTML
// are built by the core from the boxes' texts, as the window builds its own; nothing is read,
// computed or rounded here, and nothing is kept: no cookie, no storage.
//
// A link's fragment names each data box once, by its id, with its text after "=" encoded by
// encodeURIComponent, in any order, and nothing else:
//   #txtViscCinem=1.007E-06&txtCoefRugos=1.5E-06&txtPerdMenores=2&txtLong=10&txtCaudal=1&txtDiamComerc=25
// The decimal comma is written as a point: every reader takes the point as a mark, and where the
// comma is the mark the two read alike, so the link gives the same numbers under any language.
// Under the point, a text whose comma would be read as a mark elsewhere makes no link.
// A fragment is read only after "#", which a browser never sends to a server.

(() => {
  // The longest fragment taken as the page's own: six texts of a hundred characters each,
  // encoded, fit in it; what is longer is no link of this page.
  const LARGO_FRAGMENTO = 2000;

  const caja = (id) => document.getElementById(id);
  const nucleo = CargarNucleo();

  const marca = MARCA_DECIMAL;  // marca.js

  // Said in sight, under the buttons, and to a screen reader through the page's live region.
  function Decir(texto) {
    caja('notaRegistro').textContent = texto;
    const frase = document.createElement('span');
    frase.textContent = texto;
    caja('Anuncio').replaceChildren(frase);
  }

  // The data boxes' ids, in the order the core takes their texts: the keys of a link's
  // fragment.
  function NombresDatos(n) {
    return n.datos().map((clave) => document.querySelector(`input[data-magnitud="${clave}"]`).id);
  }

  // The texts the boxes hold, in the order the core takes them.
  function Textos(nombres) {
    return nombres.map((id) => caja(id).value);
  }

  // The texts of the last press of CALCULAR: what the results in sight belong to.
  let pulsados = null;

  // Copiar and Imprimir speak of the results in sight: where the data have changed since the
  // last press, they press CALCULAR first.
  function Actualizar(n) {
    const textos = Textos(NombresDatos(n));
    if (pulsados === null || textos.some((texto, i) => texto !== pulsados[i])) {
      caja('formulario').requestSubmit();
    }
    return textos;
  }

  function FechaHora() {
    return new Date().toLocaleString(navigator.language, {
      year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit'
    });
  }

  // For each data box, the help table's entry and source where the box still holds, exactly,
  // the text a help wrote into it in this run (ayudas.js); null where it has been typed over.
  function DeTabla(n) {
    return NombresDatos(n).map((id) => {
      const deTabla = caja(id).deTabla;
      return deTabla && deTabla.texto === caja(id).value ?
          {entrada: deTabla.entrada, fuente: deTabla.fuente} : null;
    });
  }

  function Registro(n, textos) {
    return n.registro({
      datos: textos,
      marca,
      titulo: document.querySelector('.titulo').textContent,
      fechaHora: FechaHora(),
      deTabla: DeTabla(n)
    });
  }

  // The sheet that prints: the record's table, laid out by the print style. Its HTML carries
  // style attributes for a word processor that pastes it, which the page's policy forbids (as
  // an HTML parser here would apply them), so it is read as the XML it also is, and only its
  // table's rows, cells, spans and texts are copied onto the page.
  const ETIQUETAS_HOJA = ['table', 'tr', 'th', 'td'];

  function Copia(nodo) {
    if (nodo.nodeType === Node.TEXT_NODE) {
      return document.createTextNode(nodo.data);
    }
    if (nodo.nodeType !== Node.ELEMENT_NODE || !ETIQUETAS_HOJA.includes(nodo.localName)) {
      return document.createTextNode('');
    }
    const copia = document.createElement(nodo.localName);
    if (nodo.hasAttribute('colspan')) {
      copia.colSpan = Number(nodo.getAttribute('colspan'));
    }
    copia.append(...[...nodo.childNodes].map(Copia));
    return copia;
  }

  function PonerHoja(html) {
    const tabla = new DOMParser().parseFromString(html, 'application/xml').documentElement;
    let hoja = caja('hoja');
    if (!hoja) {
      hoja = document.createElement('section');
      hoja.id = 'hoja';
      hoja.className = 'hoja';
      document.body.append(hoja);
    }
    hoja.replaceChildren(Copia(tabla));
  }

  // Text and HTML together; the text alone where the browser takes no HTML.
  async function Escribir(texto, html) {
    if (window.ClipboardItem && navigator.clipboard.write) {
      try {
        await navigator.clipboard.write([new ClipboardItem({
          'text/plain': new Blob([texto], {type: 'text/plain'}),
          'text/html': new Blob([html], {type: 'text/html'})
        })]);
        return;
      } catch (error) {
        // Some browsers refuse HTML on the clipboard: the text below.
      }
    }
    await navigator.clipboard.writeText(texto);
  }

  async function Copiar() {
    const n = await nucleo;
    const {texto, html} = Registro(n, Actualizar(n));
    PonerHoja(html);
    try {
      await Escribir(texto, html);
      Decir('Cálculo copiado: los datos, los resultados y el método.');
    } catch (error) {
      Decir('No se pudo copiar: el navegador no deja escribir en el portapapeles.');
    }
  }

  async function Imprimir() {
    const n = await nucleo;
    PonerHoja(Registro(n, Actualizar(n)).html);
    window.print();
  }

  // A box's text as a link carries it: read alike under either mark, see above.
  function TextoEnlace(id) {
    return marca === ',' ? caja(id).value.replaceAll(',', '.') : caja(id).value;
  }

  // The address of this page with the data in its fragment.
  function Direccion(nombres) {
    const pares = nombres.map((id) => id + '=' + encodeURIComponent(TextoEnlace(id)));
    return location.href.split('#')[0] + '#' + pares.join('&');
  }

  // The first data box whose text, as the link carries it, a page under another mark would read
  // otherwise than this one does ("25,4" reads 25 where the point is the mark, and 25.4 where the
  // comma is), or null.
  function LeidoDeOtroModo(n, nombres) {
    return nombres.find((id) => {
      const leido = n.leer(caja(id).value, marca);
      return [',', '.'].some((otra) => n.leer(TextoEnlace(id), otra) !== leido);
    }) ?? null;
  }

  async function Enlace() {
    const n = await nucleo;
    const ambiguo = LeidoDeOtroModo(n, NombresDatos(n));
    if (ambiguo !== null) {
      // The box named by its caption, as the record names it: "D: Diámetro [mm]".
      const rotulo = caja(ambiguo).labels[0].textContent.replace(/\s+/g, ' ')
          .replace(/\s*[:=]\s*$/, '');
      Decir(`No se hizo el enlace: «${caja(ambiguo).value}» (${rotulo}) se leería de otro ` +
            'modo donde la coma es la marca decimal. Escríbalo con punto decimal, o sin la ' +
            'coma, y pulse Enlace otra vez.');
      return;
    }
    const direccion = Direccion(NombresDatos(n));
    if (direccion.length - direccion.indexOf('#') - 1 > LARGO_FRAGMENTO) {
      Decir('No se hizo el enlace: los datos son demasiado largos para una dirección.');
      return;
    }
    try {
      if (navigator.share) {
        await navigator.share({title: document.title, url: direccion});
        Decir('Enlace compartido: abre esta página con los mismos datos.');
        return;
      }
      await navigator.clipboard.writeText(direccion);
      Decir('Enlace copiado: abre esta página con los mismos datos.');
    } catch (error) {
      // Closing the share sheet is no fault.
      if (error.name !== 'AbortError') {
        Decir('No se pudo copiar el enlace: el navegador no deja escribir en el portapapeles.');
      }
    }
  }

  // The six texts of a fragment of this page, by box name; null for any other fragment.
  function LeerFragmento(fragmento, nombres) {
    if (fragmento.length > LARGO_FRAGMENTO) {
      return null;
    }
    const textos = {};
    for (const par of fragmento.split('&')) {
      const igual = par.indexOf('=');
      const nombre = par.slice(0, igual);
      if (igual < 0 || !nombres.includes(nombre) || nombre in textos) {
        return null;
      }
      try {
        textos[nombre] = decodeURIComponent(par.slice(igual + 1));
      } catch (error) {
        return null;  // not UTF-8 encoded as encodeURIComponent writes it
      }
    }
    return Object.keys(textos).length === nombres.length ? textos : null;
  }

  // An address with data in its fragment fills the boxes and calculates; any other fragment
  // leaves the boxes as they are, and says so.
  async function AbrirFragmento() {
    const fragmento = location.hash.slice(1);
    if (fragmento === 'linea' || fragmento.startsWith('linea=')) {
      AbrirLinea(fragmento);
      return;
    }
    if (window.VistaLinea) {
      VistaLinea.cerrar();
    }
    if (fragmento === '') {
      return;
    }
    const n = await nucleo;
    const textos = LeerFragmento(fragmento, NombresDatos(n));
    if (textos === null) {
      Decir('Se ignora lo que sigue a «#» en la dirección: no son datos de esta página.');
      return;
    }
    for (const [id, texto] of Object.entries(textos)) {
      caja(id).value = texto;
      // The page marks a box not read whole as it does when typed into.
      caja(id).dispatchEvent(new Event('input'));
    }
    caja('notaRegistro').textContent = 'Datos tomados del enlace.';
    caja('formulario').requestSubmit();
  }

  // The line of sections: its script, its core and its style are fetched the first time it
  // is opened ("#linea", or a link that carries a line), from the disk too.
  let linea = null;
  function Cargar(etiqueta, atributos) {
    return new Promise((cumplida, fallida) => {
      const e = Object.assign(document.createElement(etiqueta), atributos);
      e.onload = cumplida;
      e.onerror = fallida;
      document.head.append(e);
    });
  }
  function AbrirLinea(fragmento) {
    linea ??= Promise.all([Cargar('link', {rel: 'stylesheet', href: 'linea.css'}),
                           Cargar('script', {src: 'nucleo_linea.js'})])
                  .then(() => Cargar('script', {src: 'linea.js'}));
    linea.then(() => VistaLinea.abrir(fragmento), () => {
      linea = null;
      Decir('No se pudo abrir la línea de tramos: sus archivos no llegaron. Pruebe con conexión.');
    });
  }

  caja('cmdCopiar').addEventListener('click', Copiar);
  caja('cmdImprimir').addEventListener('click', Imprimir);
  caja('cmdEnlace').addEventListener('click', Enlace);
  window.addEventListener('hashchange', AbrirFragmento);

  nucleo.then((n) => {
    // The sheet follows each press, so that whatever prints the page (the browser's own menu,
    // Ctrl+P) prints the calculation in sight; before a print it is written anew, with the
    // data as they stand and the time of the print.
    const HojaActual = () => PonerHoja(Registro(n, Textos(NombresDatos(n))).html);
    caja('formulario').addEventListener('submit', () => {
      pulsados = Textos(NombresDatos(n));
      HojaActual();
    });
    window.addEventListener('beforeprint', HojaActual);
    HojaActual();
    AbrirFragmento();
  });
})();
