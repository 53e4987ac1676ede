'use strict';

// Keeps every file of the page, so that after a first visit it opens and calculates with no
// network. Each request goes to the server first and refreshes the kept copy, so a new version
// is served on the first load after it is on the server. The kept copy answers instead when the
// server cannot be reached, answers with an error, or has not answered within ESPERA_MS: a
// server that takes the connection and never answers (a hung host, a link that carries
// nothing) would otherwise leave an installed page blank. The request to the server goes on
// behind the copy, and refreshes it if an answer comes.

const ALMACEN = 'perdidas-tramo';
const ARCHIVOS = [
  './', 'index.html', 'estilo.css', 'marca.js', 'pagina.js', 'registro.js', 'ayudas.js',
  'elegir.js', 'nucleo.js', 'manifiesto.webmanifest', 'perdidas-tramo.svg', 'ayuda.html',
  'volver.js', 'vigencia.js'
];
// The line of sections, which the page fetches only when the line is opened: kept as well, after
// the calculator's files and without holding the worker's start back, so that the line opens
// offline too.
const ARCHIVOS_LINEA = ['linea.js', 'linea.css', 'nucleo_linea.js'];

// How long a request waits for the server before the kept copy answers it: a few seconds, more
// than a slow mobile network takes to answer for this small site.
const ESPERA_MS = 3000;
// How long the server is still waited for behind a kept copy already served, to refresh it.
const ESPERA_FONDO_MS = 60000;

// Set when the server leaves a request unanswered past ESPERA_MS, cleared by its next answer.
// Meanwhile the files a page asks for come from the copy at once, rather than each waiting
// again; the page itself (a navigation) always waits, so that a server that answers again is
// heard from on the next load.
let servidorCallado = false;

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(ALMACEN)
                       .then((almacen) => almacen.addAll(ARCHIVOS))
                       .then(() => self.skipWaiting()));
  // Not waited for: a line file that fails to come is fetched again when the line is opened.
  caches.open(ALMACEN).then((almacen) => almacen.addAll(ARCHIVOS_LINEA)).catch(() => {});
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(self.clients.claim());
});

// The server's answer, kept where it is good; given up after ESPERA_FONDO_MS.
async function PedirAlServidor(pedido) {
  const cancelar = new AbortController();
  const abandono = setTimeout(() => cancelar.abort(), ESPERA_FONDO_MS);
  try {
    // Past the browser's own cache: a new version is on the server, not in it.
    const respuesta = await fetch(pedido, {cache: 'no-cache', signal: cancelar.signal});
    servidorCallado = false;
    if (respuesta.ok) {
      const almacen = await caches.open(ALMACEN);
      await almacen.put(pedido, respuesta.clone());
    }
    return respuesta;
  } finally {
    clearTimeout(abandono);
  }
}

function Plazo(ms) {
  return new Promise((cumplido) => setTimeout(cumplido, ms));
}

async function Responder(pedido, delServidor) {
  const almacen = await caches.open(ALMACEN);
  const guardada = await almacen.match(pedido, {ignoreSearch: true});
  if (!guardada) {
    return delServidor;  // nothing kept: only the server can answer, however long it takes
  }
  const espera = pedido.mode === 'navigate' || !servidorCallado ? ESPERA_MS : 0;
  // undefined where the time ran out first, null where the server could not be reached.
  const respuesta = await Promise.race([delServidor.catch(() => null), Plazo(espera)]);
  if (respuesta === undefined) {
    servidorCallado = true;
  }
  return respuesta && respuesta.ok ? respuesta : guardada;
}

self.addEventListener('fetch', (evento) => {
  const pedido = evento.request;
  if (pedido.method !== 'GET' || new URL(pedido.url).origin !== location.origin) {
    return;
  }
  const delServidor = PedirAlServidor(pedido);
  // The worker stays alive until the server answers or is given up, to keep what it sends.
  evento.waitUntil(delServidor.then(() => {}, () => {}));
  evento.respondWith(Responder(pedido, delServidor));
});
