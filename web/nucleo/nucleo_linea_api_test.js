// The line's part of the page's API, under Node: node nucleo_linea_api_test.js nucleo_linea.js
// The line's arithmetic, file and link are the core's (linea/) and tested there; here, that the
// line the page holds goes in whole and every figure, sentence and refusal comes back.
"use strict";
const assert = require("node:assert/strict");
const { test } = require("node:test");
const CargarNucleoLinea = require(require("node:path").resolve(process.argv[2]));

// A tank at 100 m; 500 m of 100 mm down to 60 m, where 2 l/s are drawn off; 300 m of 75 mm on
// the level; 200 m of 75 mm up to 70 m, where 3 l/s leave the line (worked by hand in
// tests/linea_test.cpp).
function LineaTrabajada(n) {
  const linea = n.nueva();
  const tramo = (nombre, longitud, diametro, km, cota, extraccion = "") => ({
    ...linea.tramos[0], nombre, longitud, diametro, rugosidad: "1.5E-06", km,
    cota_final: cota, extraccion,
  });
  return {
    ...linea,
    fuente: { tipo: "deposito", cota: "100", presion: "" },
    caudal_final: "3",
    tramos: [tramo("Aducción", "500", "100", "2", "60", "2"), tramo("Ramal", "300", "75", "1", "60"),
             tramo("Subida", "200", "75", "3", "70")],
  };
}

test("calcular: every point's pressure and every section's flow, under either mark", async () => {
  const n = await CargarNucleoLinea();
  for (const [marca, presiones, caudal] of [[",", ["0", "37,9", "35,91", "24,53"], "5"],
                                            [".", ["0", "37.9", "35.91", "24.53"], "5"]]) {
    const c = n.calcular(LineaTrabajada(n), marca, false);
    assert.equal(c.mensaje, "");
    assert.deepEqual(c.puntos.map((p) => p.presion), presiones);
    assert.equal(c.tramos[0].caudal, caudal);
    assert.equal(c.tramos[0].nombre, "Tramo 1 (Aducción)");
    assert.ok(c.tramos.every((t) => t.fallo === null && t.ht !== ""));
    assert.equal(c.capacidad, null);
    assert.match(c.presionFinal.texto, new RegExp(presiones[3]));
    // The drawing, its name saying the lowest pressure, each label with the mark given.
    assert.match(c.svg, /^<svg[^>]* role="img"/);
    assert.match(c.svg, new RegExp("<title>[^<]*" + presiones[3]));
  }
});

test("registro: the text and the HTML, one row per section, the date handed in", async () => {
  const n = await CargarNucleoLinea();
  const { texto, html, mensaje } = n.registro(LineaTrabajada(n), ",", "13/12/2026, 21:40");
  assert.equal(mensaje, "");
  assert.match(texto, /13\/12\/2026, 21:40/);
  assert.match(texto, /Pérdidas en un tramo de tubería \d+\.\d+\.\d+/);
  assert.match(texto, /24,53/);
  // One element, so that it reads as XML; its lists under headings a printed page repeats.
  assert.match(html, /^<div>\n<table/);
  assert.equal(html.match(/<thead>/g).length, 2);
  assert.match(html, /<td>Aducción<\/td>/);
});

test("calcular: a failed section names its boxes, the others keep their figures", async () => {
  const n = await CargarNucleoLinea();
  const linea = LineaTrabajada(n);
  linea.tramos[1].diametro = "0";
  const c = n.calcular(linea, ",", false);
  assert.equal(c.tramos[0].fallo, null);
  assert.equal(c.puntos[1].presion, "37,9");
  assert.ok(c.tramos[1].fallo.cajas.includes("diametro"));
  assert.match(c.tramos[1].fallo.texto, /^Tramo 2 \(Ramal\)/);
  assert.equal(c.puntos[2].presion, "");
  assert.deepEqual(c.avisos.filter((a) => a.tipo === "fallo_tramo").map((a) => a.numero), [2]);
});

test("calcular: the flow the line can carry, asked for", async () => {
  const n = await CargarNucleoLinea();
  const linea = LineaTrabajada(n);
  linea.limites.presion_minima_final = "20";
  const c = n.calcular(linea, ",", true);
  assert.equal(c.capacidad.estado, "cumple");
  assert.match(c.capacidad.texto, /l\/s/);
  assert.match(c.capacidad.hablado, /litros por segundo/);
});

test("cte: the building code's limits, in the line's unit", async () => {
  const n = await CargarNucleoLinea();
  const linea = { ...n.nueva(), unidad_presion: "kPa" };
  const { linea: conLimites, mensaje } = n.cte(linea, 0, 1);
  assert.equal(mensaje, "");
  assert.equal(conLimites.limites.norma, "CTE DB HS 4");
  assert.equal(conLimites.limites.presion_minima_final, "100");
  assert.equal(conLimites.limites.velocidad_maxima, "3.50");
});

test("archivo and abrir: the file read back is the line written", async () => {
  const n = await CargarNucleoLinea();
  const linea = LineaTrabajada(n);
  linea.tramos[0].rugosidad_de_tabla = { entrada: "PVC", fuente: "una tabla" };
  const { texto } = n.archivo(linea);
  assert.ok(texto.endsWith("\n"));
  const leida = n.abrir(texto, "tramo.json");
  assert.equal(leida.mensaje, "");
  assert.deepEqual(leida.linea, linea);
});

test("abrir: a damaged or foreign file is refused naming the file", async () => {
  const n = await CargarNucleoLinea();
  const { texto } = n.archivo(LineaTrabajada(n));
  for (const malo of [texto.slice(0, 200), "{\"a\": 1}", "", texto.replace("\"version\": 1",
                                                                           "\"version\": 99")]) {
    const { linea, mensaje } = n.abrir(malo, "red.json");
    assert.equal(linea, null);
    assert.match(mensaje, /red\.json/);
  }
});

test("fragmento and leerFragmento: the link carries the line whole", async () => {
  const n = await CargarNucleoLinea();
  const linea = LineaTrabajada(n);
  const { fragmento } = n.fragmento(linea);
  assert.match(fragmento, /^linea=1\.[A-Za-z0-9_-]+$/);
  assert.deepEqual(n.leerFragmento(fragmento).linea, linea);
  const roto = n.leerFragmento(fragmento.slice(0, -5));
  assert.equal(roto.linea, null);
  assert.match(roto.mensaje, /enlace/i);
});

test("a line the page holds that is not a line is said, not computed", async () => {
  const n = await CargarNucleoLinea();
  const c = n.calcular({ format: "otro" }, ",", false);
  assert.notEqual(c.mensaje, "");
  assert.equal(c.tramos, undefined);
});
