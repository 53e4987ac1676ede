// The record's part of the page's API, under Node: node nucleo_registro_api_test.js nucleo.js
// The record's wording is the builder's (orden/RegistroCalculo.h) and tested there; here, that
// each text the page hands in reaches its place.
"use strict";
const assert = require("node:assert/strict");
const { test } = require("node:test");
const CargarNucleo = require(require("node:path").resolve(process.argv[2]));

test("registro: each text in its place, the help entry under its datum", async () => {
  const nucleo = await CargarNucleo();
  const pedido = {
    datos: ["1.007E-06", "1.5E-06", "2", "10", "1", "25 mm"],
    marca: ",",
    titulo: "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA",
    fechaHora: "13/12/2026, 05:40",
    deTabla: [null, { entrada: "Acero comercial, nuevo", fuente: "White, tabla 6.1" }],
  };
  const { texto, html } = nucleo.registro(pedido);
  const lineas = texto.split("\n");
  assert.equal(lineas[0], pedido.titulo);
  assert.equal(lineas[1], "Fecha y hora: 13/12/2026, 05:40");
  assert.match(lineas[2], /^Programa: Pérdidas en un tramo de tubería \d+\.\d+\.\d+$/);
  const desde = lineas.indexOf("Coef. Rugosidad ks [m]: «1.5E-06» → 1,5E-06 m");
  assert.equal(lineas[desde + 1], "  Acero comercial, nuevo: White, tabla 6.1");
  assert.ok(lineas.includes("D: Diámetro [mm]: «25 mm» → 25 mm"));
  assert.ok(lineas.includes("Pérdida total HT [m]: 2,2 m"));
  assert.match(html, /<td>«25 mm»<\/td>/);

  // A help entry given once is not carried into the next record.
  const siguiente = nucleo.registro({ ...pedido, deTabla: undefined }).texto;
  assert.ok(!siguiente.includes("Acero comercial"));
  assert.throws(() => nucleo.registro({ ...pedido, datos: ["1"] }), TypeError);
});
