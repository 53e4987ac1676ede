'use strict';

// Keeps every file of the page, so that after a first visit it opens and calculates with no
// network. Each request goes to the server first and refreshes the kept copy, so a new version
// is served as soon as it is on the server; only when the server cannot be reached is the kept
// copy served.

const ALMACEN = 'perdidas-tramo';
const ARCHIVOS = [
  './', 'index.html', 'estilo.css', 'pagina.js', 'elegir.js', 'nucleo.js', 'manifiesto.webmanifest',
  'perdidas-tramo.svg'
];

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(ALMACEN)
                       .then((almacen) => almacen.addAll(ARCHIVOS))
                       .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(self.clients.claim());
});

async function Servir(pedido) {
  const almacen = await caches.open(ALMACEN);
  try {
    // Asked of the server every time, past the browser's own cache.
    const respuesta = await fetch(pedido, {cache: 'no-cache'});
    if (respuesta.ok) {
      await almacen.put(pedido, respuesta.clone());
    }
    return respuesta;
  } catch (error) {
    const guardada = await almacen.match(pedido, {ignoreSearch: true});
    if (guardada) {
      return guardada;
    }
    throw error;
  }
}

self.addEventListener('fetch', (evento) => {
  if (evento.request.method === 'GET' && new URL(evento.request.url).origin === location.origin) {
    evento.respondWith(Servir(evento.request));
  }
});
