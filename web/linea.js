'use strict';

// The line of sections, the page's second view: the source, the water, the sections one after
// another, the limits; what each section loses and the pressure left at every point, the flow
// the line can carry, and the line kept in a file or a link. Fetched, with its own core
// (nucleo_linea.js) and style (linea.css), the first time the line is opened (registro.js), so
// that the calculator's first visit carries none of it.
//
// The line is held as the line file's JSON (docs/archivo-linea.md), every value the text typed;
// each keystroke hands it whole to the core, which reads, computes and words everything. Nothing
// is read, computed or rounded here.

window.VistaLinea = (() => {
  const porId = (id) => document.getElementById(id);
  const marca = MARCA_DECIMAL;  // marca.js
  const nucleo = CargarNucleoLinea();

  // A box of the line: its key in the file, its caption, its spoken name and unit, the
  // keyboard a phone shows, and the help it offers (ayudas.js).
  const CAMPOS_TRAMO = [
    {clave: 'nombre', rotulo: 'Nombre', nombre: 'Nombre', teclado: 'text'},
    {clave: 'longitud', rotulo: 'L [m]', nombre: 'Longitud', unidad: 'en metros'},
    {clave: 'diametro', rotulo: 'D [mm]', nombre: 'Diámetro interior', unidad: 'en milímetros',
     ayuda: 'TuboComercial', cita: 'tubo_de_tabla'},
    {clave: 'rugosidad', rotulo: 'ks [m]', nombre: 'Rugosidad', unidad: 'en metros',
     teclado: 'text', ayuda: 'Rugosidad', cita: 'rugosidad_de_tabla'},
    {clave: 'km', rotulo: 'Km', nombre: 'Coeficiente de pérdidas por accesorios',
     unidad: 'sin unidades', ayuda: 'SumarAccesorios', cita: 'accesorios_de_tabla'},
    {clave: 'clase', rotulo: 'Clase [MPa]', nombre: 'Clase de la tubería',
     unidad: 'en megapascales'},
    {clave: 'cota_final', rotulo: 'Cota final [m]', nombre: 'Cota del punto final',
     unidad: 'en metros'},
    {clave: 'extraccion', rotulo: 'Extracción [l/s]', nombre: 'Caudal extraído en el punto final',
     unidad: 'en litros por segundo'},
  ];
  // What the core gives of each section, and the pressure at its end point.
  const RESULTADOS_TRAMO = [
    {clave: 'caudal', rotulo: 'Q [l/s]', nombre: 'caudal, en litros por segundo'},
    {clave: 'v', rotulo: 'V [m/s]', nombre: 'velocidad, en metros por segundo'},
    {clave: 'hf', rotulo: 'hf [m]', nombre: 'pérdida por fricción, en metros'},
    {clave: 'hm', rotulo: 'hm [m]', nombre: 'pérdida por accesorios, en metros'},
    {clave: 'ht', rotulo: 'HT [m]', nombre: 'pérdida total, en metros'},
    {clave: 'presion', rotulo: 'P final', nombre: 'presión en el punto final'},
  ];
  const UNIDADES = {'m c.a.': 'metros de columna de agua', 'kPa': 'kilopascales',
                    'bar': 'bares'};
  // The building code's figures, as the core fills the limits with them: [aparato, material].
  const CTE = {
    'grifo-metal': [0, 0], 'grifo-plastico': [0, 1], 'fluxor-metal': [1, 0],
    'fluxor-plastico': [1, 1],
  };

  let linea = null;       // the line as the file holds it
  let cambiada = false;   // changed since it was opened, saved or started
  let nombreArchivo = ''; // the file it came from or was saved to
  let vista = null;
  let cteElegida = '';    // which of the code's choices filled the limits, in this visit
  let ocultas = [];       // the calculator's parts, hidden while the line is shown

  function Elemento(etiqueta, atributos = {}, ...hijos) {
    const e = document.createElement(etiqueta);
    for (const [clave, valor] of Object.entries(atributos)) {
      if (clave === 'texto') e.textContent = valor;
      else if (valor !== false && valor !== undefined) e.setAttribute(clave, valor === true ? '' : valor);
    }
    e.append(...hijos);
    return e;
  }

  // A box with its caption above it, which a phone's card and the source's part show; in the
  // desk's table the column's heading stands for it and the caption is hidden.
  function Campo({id, rotulo, nombre, valor, teclado = 'decimal', ayuda, clase = ''}) {
    const entrada = Elemento('input', {
      id, class: 'entrada-linea', value: valor, inputmode: teclado, spellcheck: 'false',
      autocomplete: 'off', 'aria-label': nombre, 'data-ayuda': ayuda,
    });
    const envoltura = Elemento('span', {class: 'campo'}, entrada);
    return Elemento('div', {class: 'celda-campo ' + clase},
                    Elemento('span', {class: 'rotulo-campo', 'aria-hidden': 'true', texto: rotulo}),
                    envoltura);
  }

  function Decir(texto) {
    porId('lineaAnuncio').replaceChildren(Elemento('span', {texto}));
  }

  function Nota(texto) {
    porId('lineaNota').textContent = texto;
    Decir(texto);
  }

  // ---- The view, built once ----

  function Construir() {
    vista = Elemento('main', {id: 'vistaLinea', class: 'vista-linea', hidden: true,
                              'aria-labelledby': 'lineaTitulo'});
    vista.innerHTML = `
      <header class="cabecera-linea">
        <h1 id="lineaTitulo" class="titulo">LÍNEA DE TRAMOS</h1>
        <a id="lineaVolver" class="boton-linea" href="#">Volver al tramo</a>
      </header>
      <section class="parte-linea" aria-labelledby="origenTitulo">
        <h2 id="origenTitulo">Origen y agua</h2>
        <div class="rejilla-linea" id="lineaOrigen"></div>
      </section>
      <details class="parte-linea" id="lineaLimites">
        <summary><h2>Límites</h2></summary>
        <div class="rejilla-linea" id="lineaCamposLimites"></div>
        <p class="nota-cte">Las cifras del CTE DB HS 4 son las que el Código Técnico de la
          Edificación (DB HS 4 «Suministro de agua», apartados 2.1.3 y 4.2.1) fija para el
          suministro de agua de un edificio; el proyecto de cada uno puede fijar otras.</p>
      </details>
      <section class="parte-linea" aria-labelledby="tramosTitulo">
        <h2 id="tramosTitulo">Tramos</h2>
        <div class="desplazable-tramos">
          <table id="tablaTramos" class="tabla-tramos" aria-labelledby="tramosTitulo">
            <thead><tr></tr></thead>
            <tbody></tbody>
          </table>
        </div>
        <button id="lineaAnadir" class="boton-linea" type="button">Añadir tramo</button>
      </section>
      <figure class="parte-linea dibujo-linea" id="lineaDibujo"></figure>
      <section class="parte-linea totales-linea" aria-labelledby="totalesTitulo">
        <h2 id="totalesTitulo">Totales</h2>
        <p id="lineaPresionFinal"></p>
        <p id="lineaPresionMasBaja"></p>
        <p id="lineaCapacidad"></p>
        <h3 id="avisosTitulo">Avisos</h3>
        <ul id="lineaAvisos" aria-labelledby="avisosTitulo"></ul>
      </section>
      <section class="parte-linea archivo-linea" aria-label="La línea">
        <button id="lineaGuardar" class="boton-linea" type="button">Guardar</button>
        <button id="lineaAbrir" class="boton-linea" type="button">Abrir…</button>
        <button id="lineaCopiar" class="boton-linea" type="button" aria-label="Copiar la línea">Copiar</button>
        <button id="lineaImprimir" class="boton-linea" type="button" aria-label="Imprimir la línea">Imprimir</button>
        <button id="lineaEnlace" class="boton-linea" type="button" aria-label="Enlace con la línea">Enlace</button>
        <input id="lineaArchivo" type="file" accept=".json,application/json" hidden>
        <p id="lineaNota" class="nota-registro"></p>
      </section>
      <p id="lineaAnuncio" class="solo-lector" role="status" aria-live="polite"></p>`;
    document.body.prepend(vista);

    const cabecera = vista.querySelector('#tablaTramos thead tr');
    cabecera.append(Elemento('th', {scope: 'col', texto: 'Tramo'}),
                    ...CAMPOS_TRAMO.map((c) => Elemento('th', {scope: 'col', texto: c.rotulo})),
                    ...RESULTADOS_TRAMO.map((r) => Elemento('th', {scope: 'col', class: 'resultado-linea',
                                                                 texto: r.rotulo})),
                    Elemento('th', {scope: 'col', texto: 'Quitar'}));

    porId('lineaAnadir').addEventListener('click', Anadir);
    porId('lineaGuardar').addEventListener('click', Guardar);
    porId('lineaAbrir').addEventListener('click', () => porId('lineaArchivo').click());
    porId('lineaArchivo').addEventListener('change', Abrir);
    porId('lineaCopiar').addEventListener('click', Copiar);
    porId('lineaImprimir').addEventListener('click', () => {
      PonerHoja();
      window.print();
    });
    // The browser's own Print (Ctrl+P) prints the same sheet, written anew.
    window.addEventListener('beforeprint', () => {
      if (!vista.hidden) PonerHoja();
    });
    porId('lineaEnlace').addEventListener('click', Enlace);
    vista.addEventListener('input', AlTeclear);
    vista.addEventListener('change', AlTeclear);

    // Leaving the page with a changed line asks first.
    window.addEventListener('beforeunload', (evento) => {
      if (cambiada) {
        evento.preventDefault();
        evento.returnValue = '';
      }
    });
  }

  // The source, the water, the end flow and the limits: boxes keyed by their place in the file.
  function PintarCabecera() {
    const u = linea.unidad_presion;
    const origen = porId('lineaOrigen');
    const tipo = Elemento('select', {id: 'lineaTipoFuente', 'data-clave': 'fuente.tipo',
                                     'aria-label': 'Origen'},
                          new Option('Depósito (nivel libre)', 'deposito'),
                          new Option('Presión en un punto', 'presion'));
    tipo.value = linea.fuente.tipo;
    const unidad = Elemento('select', {id: 'lineaUnidad', 'data-clave': 'unidad_presion',
                                       'aria-label': 'Unidad de presión'},
                            ...Object.keys(UNIDADES).map((k) => new Option(k, k)));
    unidad.value = u;
    const deposito = linea.fuente.tipo === 'deposito';
    origen.replaceChildren(
        Elemento('div', {class: 'celda-campo'},
                 Elemento('span', {class: 'rotulo-campo', 'aria-hidden': 'true', texto: 'Origen'}), tipo),
        Campo({id: 'lineaCota', rotulo: deposito ? 'Nivel del agua [m]' : 'Cota del punto [m]',
               nombre: deposito ? 'Nivel del agua en el depósito, en metros' :
                                  'Cota del punto de presión conocida, en metros',
               valor: linea.fuente.cota}),
        Campo({id: 'lineaPresion', rotulo: `Presión [${u}]`,
               nombre: `Presión en el origen, en ${UNIDADES[u]}`, valor: linea.fuente.presion,
               clase: deposito ? 'oculto' : ''}),
        Elemento('div', {class: 'celda-campo'},
                 Elemento('span', {class: 'rotulo-campo', 'aria-hidden': 'true', texto: 'Unidad de presión'}),
                 unidad),
        Campo({id: 'lineaViscosidad', rotulo: 'Viscosidad [m²/s]',
               nombre: 'Viscosidad cinemática del agua, en metros cuadrados por segundo',
               valor: linea.agua.viscosidad, teclado: 'text', ayuda: 'ViscosidadAgua'}),
        Campo({id: 'lineaCaudalFinal', rotulo: 'Caudal en el final [l/s]',
               nombre: 'Caudal que sale en el final de la línea, en litros por segundo',
               valor: linea.caudal_final}));
    Claves({lineaCota: 'fuente.cota', lineaPresion: 'fuente.presion',
            lineaViscosidad: 'agua.viscosidad', lineaCaudalFinal: 'caudal_final'});

    const l = linea.limites;
    const norma = Elemento('select', {id: 'lineaCte', 'aria-label': 'Cifras de una norma'},
                           new Option('A mano', ''),
                           new Option('CTE DB HS 4: grifo común, tubo metálico', 'grifo-metal'),
                           new Option('CTE DB HS 4: grifo común, tubo plástico o multicapa', 'grifo-plastico'),
                           new Option('CTE DB HS 4: fluxor o calentador, tubo metálico', 'fluxor-metal'),
                           new Option('CTE DB HS 4: fluxor o calentador, tubo plástico o multicapa', 'fluxor-plastico'));
    // A line opened with the code's figures, whose choice this page did not see, names them.
    if (l.norma !== '' && !(cteElegida in CTE)) norma.append(new Option(l.norma, 'leida'));
    norma.value = l.norma === '' ? '' : (cteElegida in CTE ? cteElegida : 'leida');
    const clase = Elemento('input', {id: 'lineaClaseEstatica', type: 'checkbox',
                                     'data-clave': 'limites.clase_contra_estatica'});
    clase.checked = l.clase_contra_estatica;
    porId('lineaCamposLimites').replaceChildren(
        Elemento('div', {class: 'celda-campo ancha'},
                 Elemento('span', {class: 'rotulo-campo', 'aria-hidden': 'true', texto: 'Cifras'}), norma),
        Campo({id: 'lineaPMin', rotulo: `Presión mínima [${u}]`,
               nombre: `Presión mínima en cada punto, en ${UNIDADES[u]}`, valor: l.presion_minima}),
        Campo({id: 'lineaPMinFinal', rotulo: `Mínima en el final [${u}]`,
               nombre: `Presión mínima en el final, en ${UNIDADES[u]}`, valor: l.presion_minima_final}),
        Campo({id: 'lineaPMax', rotulo: `Presión máxima [${u}]`,
               nombre: `Presión máxima en cada punto, en ${UNIDADES[u]}`, valor: l.presion_maxima}),
        Campo({id: 'lineaVMin', rotulo: 'V mínima [m/s]',
               nombre: 'Velocidad mínima, en metros por segundo', valor: l.velocidad_minima}),
        Campo({id: 'lineaVMax', rotulo: 'V máxima [m/s]',
               nombre: 'Velocidad máxima, en metros por segundo', valor: l.velocidad_maxima}),
        Elemento('label', {class: 'celda-campo ancha marca-linea'}, clase,
                 ' La clase de cada tubo, contra la presión estática que soporta'));
    Claves({lineaPMin: 'limites.presion_minima', lineaPMinFinal: 'limites.presion_minima_final',
            lineaPMax: 'limites.presion_maxima', lineaVMin: 'limites.velocidad_minima',
            lineaVMax: 'limites.velocidad_maxima'});
    for (const id of ['lineaViscosidad']) PrepararAyuda(porId(id));
  }

  function Claves(porCaja) {
    for (const [id, clave] of Object.entries(porCaja)) porId(id).dataset.clave = clave;
  }

  // The helps of the page's boxes (ayudas.js), where the box offers one; each writes its value
  // and keeps its table's entry on the box, which the file then cites.
  function PrepararAyuda(entrada) {
    if (entrada.dataset.ayuda && window.PrepararAyuda) window.PrepararAyuda(entrada);
  }

  // One row of the desk's table, one card on a phone.
  function Fila(tramo, i) {
    const n = i + 1;
    const fila = Elemento('tr', {'data-tramo': i});
    fila.append(Elemento('th', {scope: 'row', class: 'numero-tramo', texto: `Tramo ${n}`}));
    for (const c of CAMPOS_TRAMO) {
      const celda = Elemento('td', {class: 'dato-linea'});
      celda.append(Campo({
        id: `tramo${n}-${c.clave}`, rotulo: c.rotulo, valor: tramo[c.clave], teclado: c.teclado,
        ayuda: c.ayuda, nombre: `${c.nombre} del tramo ${n}${c.unidad ? ', ' + c.unidad : ''}`,
      }));
      celda.querySelector('input').dataset.campo = c.clave;
      fila.append(celda);
    }
    for (const r of RESULTADOS_TRAMO) {
      fila.append(Elemento('td', {class: 'resultado-linea'},
                           Elemento('span', {class: 'rotulo-campo', 'aria-hidden': 'true', texto: r.rotulo}),
                           Elemento('output', {id: `tramo${n}-r-${r.clave}`,
                                               'aria-label': `${r.nombre} del tramo ${n}`})));
    }
    const quitar = Elemento('button', {type: 'button', class: 'boton-linea quitar',
                                       'aria-label': `Quitar el tramo ${n}`, texto: 'Quitar'});
    quitar.disabled = linea.tramos.length === 1;
    quitar.addEventListener('click', () => Quitar(i));
    fila.append(Elemento('td', {class: 'quitar-linea'}, quitar));
    const fallo = Elemento('tr', {class: 'fallo-linea', hidden: true, 'data-fallo': i},
                           Elemento('td', {colspan: 2 + CAMPOS_TRAMO.length + RESULTADOS_TRAMO.length,
                                           id: `tramo${n}-fallo`}));
    return [fila, fallo];
  }

  function PintarTramos() {
    const cuerpo = vista.querySelector('#tablaTramos tbody');
    cuerpo.replaceChildren(...linea.tramos.flatMap(Fila));
    for (const entrada of cuerpo.querySelectorAll('input[data-ayuda]')) PrepararAyuda(entrada);
  }

  function Pintar() {
    PintarCabecera();
    PintarTramos();
    Calcular();
  }

  // ---- Typing: the line takes the text, and is computed again ----

  function Poner(objeto, ruta, valor) {
    const partes = ruta.split('.');
    const ultima = partes.pop();
    for (const p of partes) objeto = objeto[p];
    objeto[ultima] = valor;
  }

  // Where a help wrote the box's present text, its table's entry goes with it into the file.
  function Citar(destino, clave, entrada) {
    const d = entrada.deTabla;
    if (d && d.texto === entrada.value) destino[clave] = {entrada: d.entrada, fuente: d.fuente};
    else delete destino[clave];
  }

  function AlTeclear(evento) {
    const e = evento.target;
    if (e.id === 'lineaArchivo') return;
    if (e.id === 'lineaCte') {
      cteElegida = e.value;
      if (e.value === '') {
        linea.limites.norma = '';
      } else if (e.value in CTE) {
        linea = nucleoListo.cte(linea, ...CTE[e.value]).linea;
      }
      MarcarCambio();
      PintarCabecera();
      porId('lineaCte').value = e.value;
      porId('lineaCte').focus();
      Calcular();
      return;
    }
    if (evento.type === 'change' && e.tagName === 'INPUT' && e.type !== 'checkbox') return;
    const fila = e.closest('tr[data-tramo]');
    if (fila && e.dataset.campo) {
      const tramo = linea.tramos[Number(fila.dataset.tramo)];
      tramo[e.dataset.campo] = e.value;
      const c = CAMPOS_TRAMO.find((campo) => campo.clave === e.dataset.campo);
      if (c.cita) Citar(tramo, c.cita, e);
    } else if (e.dataset.clave) {
      Poner(linea, e.dataset.clave, e.type === 'checkbox' ? e.checked : e.value);
      if (e.id === 'lineaViscosidad') Citar(linea.agua, 'de_tabla', e);
      // A limit typed by hand is no longer the code's figure.
      if (e.dataset.clave.startsWith('limites.') && e.type !== 'checkbox') {
        linea.limites.norma = '';
        cteElegida = '';
        porId('lineaCte').value = '';
      }
      if (e.tagName === 'SELECT') {
        PintarCabecera();
        porId(e.id).focus();
      }
    }
    MarcarCambio();
    Calcular();
  }

  function MarcarCambio() {
    cambiada = true;
  }

  let nucleoListo = null;
  let decirLuego = 0;

  // The line computed again, every figure and sentence from the core, shown where it belongs.
  function Calcular() {
    const [ancho, alto] = TamanoDibujo();
    const c = nucleoListo.calcular(linea, marca, true, ancho, alto);
    if (c.mensaje) {
      Nota(c.mensaje);
      return;
    }
    c.tramos.forEach((t, i) => {
      const n = i + 1;
      const punto = c.puntos[n];
      const textos = {...t, presion: punto.presion};
      for (const r of RESULTADOS_TRAMO) porId(`tramo${n}-r-${r.clave}`).value = textos[r.clave];
      const fila = vista.querySelector(`tr[data-tramo="${i}"]`);
      fila.classList.toggle('fallido', t.fallo !== null);
      fila.classList.toggle('fuera', punto.bajoAtmosfera ||
                                     c.avisos.some((a) => a.numero === n && a.tipo !== 'fallo_tramo'));
      for (const entrada of fila.querySelectorAll('input[data-campo]')) {
        const mala = t.fallo !== null && t.fallo.cajas.includes(entrada.dataset.campo);
        if (mala) entrada.setAttribute('aria-invalid', 'true');
        else entrada.removeAttribute('aria-invalid');
        if (mala) entrada.setAttribute('aria-describedby', `tramo${n}-fallo`);
        else entrada.removeAttribute('aria-describedby');
      }
      const fallo = vista.querySelector(`tr[data-fallo="${i}"]`);
      fallo.hidden = t.fallo === null;
      porId(`tramo${n}-fallo`).textContent = t.fallo ? t.fallo.texto : '';
    });
    porId('lineaPresionFinal').textContent = c.presionFinal.texto;
    porId('lineaPresionMasBaja').textContent = c.presionMasBaja.texto;
    porId('lineaCapacidad').textContent = c.capacidad ? c.capacidad.texto : '';
    porId('lineaAvisos').replaceChildren(...(c.avisos.length ?
        c.avisos.map((a) => Elemento('li', {class: 'aviso-linea', texto: a.texto})) :
        [Elemento('li', {texto: 'Ningún límite incumplido.'})]));
    // The drawing, read as the XML it is (never as HTML) and put in whole; its name says the
    // lowest pressure and where, and the table is its text equivalent.
    const svg = new DOMParser().parseFromString(c.svg, 'image/svg+xml').documentElement;
    porId('lineaDibujo').replaceChildren(document.importNode(svg, true));
    // What a screen reader hears: the totals and how many warnings, once the typing pauses, so
    // that each keystroke does not interrupt it.
    clearTimeout(decirLuego);
    const hablado = [c.presionFinal.hablado, c.presionMasBaja.hablado,
                     c.capacidad ? c.capacidad.hablado : '',
                     c.avisos.length === 0 ? 'Sin avisos.' :
                         c.avisos.length === 1 ? '1 aviso: ' + c.avisos[0].hablado :
                                                 `${c.avisos.length} avisos.`].filter(Boolean).join(' ');
    decirLuego = setTimeout(() => Decir(hablado), 700);
  }

  // The drawing at the width it has, in pixels, so that its type reads at its own size: wider
  // than tall on a desk, nearer square on a phone.
  function TamanoDibujo() {
    const ancho = Math.max(300, Math.min(1200, porId('lineaDibujo').clientWidth - 8 || 720));
    return [ancho, Math.round(ancho < 600 ? ancho * 0.8 : Math.min(ancho * 0.45, 440))];
  }

  // ---- Sections added and removed ----

  function Anadir() {
    const nuevo = {...nucleoListo.nueva().tramos[0]};
    const ultimo = linea.tramos[linea.tramos.length - 1];
    // The next section is most often the same pipe: its bore, roughness and class carried on.
    if (ultimo) {
      for (const clave of ['diametro', 'rugosidad', 'clase', 'tubo_de_tabla', 'rugosidad_de_tabla']) {
        if (clave in ultimo) nuevo[clave] = ultimo[clave];
      }
    }
    linea.tramos.push(nuevo);
    MarcarCambio();
    PintarTramos();
    Calcular();
    porId(`tramo${linea.tramos.length}-longitud`).focus();
    Decir(`Tramo ${linea.tramos.length} añadido.`);
  }

  function Quitar(i) {
    if (linea.tramos.length === 1) return;
    linea.tramos.splice(i, 1);
    MarcarCambio();
    PintarTramos();
    Calcular();
    const siguiente = Math.min(i + 1, linea.tramos.length);
    porId(`tramo${siguiente}-longitud`).focus();
    Decir(`Tramo ${i + 1} quitado; quedan ${linea.tramos.length}.`);
  }

  // ---- The file, the copy, the link ----

  function NombreDescarga() {
    const base = (nombreArchivo || linea.nombre || 'linea').replace(/\.json$/i, '')
                     .replace(/[\\/:*?"<>|]+/g, '-').trim();
    return (base || 'linea') + '.json';
  }

  // A download: the browser writes the file whole, where the user chooses.
  function Guardar() {
    const {texto, mensaje} = nucleoListo.archivo(linea);
    if (mensaje) {
      Nota(mensaje);
      return;
    }
    const nombre = NombreDescarga();
    const enlace = Elemento('a', {href: URL.createObjectURL(new Blob([texto], {type: 'application/json'})),
                                  download: nombre});
    document.body.append(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(enlace.href), 60000);
    nombreArchivo = nombre;
    cambiada = false;
    Nota(`Línea guardada como «${nombre}».`);
  }

  function Reemplazar(nueva, nombre, nota) {
    linea = nueva;
    cteElegida = '';
    nombreArchivo = nombre;
    cambiada = false;
    Pintar();
    Nota(nota);
  }

  // A file picked: read by the core, which refuses a bad one naming it; the line on screen
  // stays as it was.
  async function Abrir() {
    const selector = porId('lineaArchivo');
    const archivo = selector.files[0];
    selector.value = '';
    if (!archivo) return;
    const texto = await archivo.text();
    const {linea: leida, mensaje} = nucleoListo.abrir(texto, archivo.name);
    if (!leida) {
      Nota(mensaje);
      return;
    }
    if (cambiada && !confirm('La línea en pantalla tiene cambios sin guardar. ¿Abrir la de ' +
                             `«${archivo.name}» y perderlos?`)) {
      return;
    }
    Reemplazar(leida, archivo.name, `Línea abierta de «${archivo.name}».`);
  }

  function FechaHora() {
    return new Date().toLocaleString(navigator.language, {
      year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit'
    });
  }

  // The record's table is read as XML and only its rows, cells and texts are copied onto the
  // page, as the calculator's sheet is (registro.js): a typed name travels as text.
  function Copia(nodo) {
    if (nodo.nodeType === Node.TEXT_NODE) return document.createTextNode(nodo.data);
    if (nodo.nodeType !== Node.ELEMENT_NODE || !['table', 'tr', 'th', 'td'].includes(nodo.localName)) {
      return document.createTextNode('');
    }
    const copia = document.createElement(nodo.localName);
    if (nodo.hasAttribute('colspan')) copia.colSpan = Number(nodo.getAttribute('colspan'));
    copia.append(...[...nodo.childNodes].map(Copia));
    return copia;
  }

  // The sheet that prints: the drawing, then the record's table, the line as it stands now.
  function PonerHoja() {
    const {html} = nucleoListo.registro(linea, marca, FechaHora());
    let hoja = porId('hojaLinea');
    if (!hoja) {
      hoja = Elemento('section', {id: 'hojaLinea', class: 'hoja-linea', 'aria-hidden': 'true'});
      document.body.append(hoja);
    }
    const svg = nucleoListo.calcular(linea, marca, false, 680, 340).svg;
    hoja.replaceChildren(
        document.importNode(new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement, true),
        Copia(new DOMParser().parseFromString(html, 'application/xml').documentElement));
  }

  // Text and HTML (one row a section, for a spreadsheet) together; the text alone where the
  // browser takes no HTML.
  async function Copiar() {
    const {texto, html} = nucleoListo.registro(linea, marca, FechaHora());
    try {
      if (window.ClipboardItem && navigator.clipboard.write) {
        await navigator.clipboard.write([new ClipboardItem({
          'text/plain': new Blob([texto], {type: 'text/plain'}),
          'text/html': new Blob([html], {type: 'text/html'}),
        })]);
      } else {
        await navigator.clipboard.writeText(texto);
      }
      Nota('Línea copiada: los datos, cada tramo y cada punto, los totales y el método.');
    } catch (error) {
      Nota('No se pudo copiar: el navegador no deja escribir en el portapapeles.');
    }
  }

  async function Enlace() {
    const {fragmento, mensaje} = nucleoListo.fragmento(linea);
    if (mensaje) {
      Nota(mensaje);
      return;
    }
    const direccion = location.href.replace(/#.*$/, '') + '#' + fragmento;
    try {
      if (navigator.share) {
        await navigator.share({title: 'Línea de tramos', url: direccion});
        Nota('Enlace con la línea compartido.');
      } else {
        await navigator.clipboard.writeText(direccion);
        Nota('Enlace con la línea copiado: ' + direccion);
      }
    } catch (error) {
      Nota('Enlace con la línea: ' + direccion);
    }
  }

  // ---- Opening and closing the view ----

  // Shows the line in place of the calculator; a fragment that carries a line ("linea=1.…")
  // replaces the one on screen, asking first where it was changed.
  async function abrir(fragmento) {
    nucleoListo = await nucleo;
    if (!vista) Construir();
    if (!linea) {
      linea = nucleoListo.nueva();
      Pintar();
    }
    if (vista.hidden) {
      ocultas = [...document.querySelectorAll('body > :not(#vistaLinea):not(dialog):not(script)')]
                    .filter((parte) => !parte.hidden);
      for (const parte of ocultas) parte.hidden = true;
    }
    vista.hidden = false;
    document.body.classList.add('con-linea');
    document.title = 'LÍNEA DE TRAMOS';
    if (fragmento.startsWith('linea=')) {
      const {linea: leida, mensaje} = nucleoListo.leerFragmento(fragmento);
      if (!leida) {
        Nota(mensaje);
      } else if (!cambiada || confirm('La línea en pantalla tiene cambios sin guardar. ¿Abrir la del enlace y perderlos?')) {
        Reemplazar(leida, '', 'Línea tomada del enlace.');
      }
      // The address keeps pointing at the view, not at the line as it was linked.
      history.replaceState(null, '', '#linea');
    }
    porId('lineaTitulo').tabIndex = -1;
    porId('lineaTitulo').focus();
  }

  function cerrar() {
    if (!vista || vista.hidden) return;
    vista.hidden = true;
    document.body.classList.remove('con-linea');
    for (const parte of ocultas) parte.hidden = false;
    ocultas = [];
    document.title = 'CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA';
  }

  return {abrir, cerrar, cambiada: () => cambiada};
})();
