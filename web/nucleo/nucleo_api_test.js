// The page's API over the calculation, under Node: node nucleo_api_test.js path/to/nucleo.js
"use strict";
const assert = require("node:assert/strict");
const { test } = require("node:test");
const CargarNucleo = require(require("node:path").resolve(process.argv[2]));

const ejemplo = ["1,007E-06", "1,5E-06", "2", "10", "1", "25"];
const conPuntos = ejemplo.map((texto) => texto.replace(",", "."));
const fallo = (tipo) => ({
  tipo,
  titulo: "Error de cálculo",
  mensaje: `No se pudo calcular el tramo: ${tipo}.\n\nRevise los datos y vuelva a pulsar CALCULAR.`,
});

test("calcular: the window's texts, or its report and the results reached", async () => {
  const nucleo = await CargarNucleo();
  const casos = [
    [ejemplo, ",", ["2,04", "4,91", "1,78", "0,42", "2,2"], null],
    [conPuntos, ".", ["2.04", "4.91", "1.78", "0.42", "2.2"], null],
    [ejemplo.with(5, ""), ",", ["", "", "", "", ""], fallo("División por cero")],
    [ejemplo.with(4, "0"), ",", ["0", "4,91", "", "", ""], fallo("División por cero")],
    [ejemplo.with(0, "-1"), ",", ["2,04", "4,91", "", "", ""],
     fallo("Logaritmo de un número no positivo")],
  ];
  for (const [datos, marca, resultados, esperado] of casos) {
    const r = nucleo.calcular(datos, marca);
    assert.deepEqual(r.resultados, resultados, `${datos} ${marca}`);
    assert.deepEqual(r.fallo, esperado, `${datos} ${marca}`);
  }
});

test("calcular: nothing of a press stays for the next", async () => {
  const nucleo = await CargarNucleo();
  nucleo.calcular(ejemplo.with(5, ""), ",");
  assert.equal(nucleo.calcular(ejemplo, ",").fallo, null);
  assert.deepEqual(nucleo.calcular(ejemplo.with(5, ""), ",").resultados, ["", "", "", "", ""]);
});

test("calcular: six texts or nothing", async () => {
  const nucleo = await CargarNucleo();
  assert.throws(() => nucleo.calcular(ejemplo.slice(1), ","), TypeError);
});

test("aviso: what a box not read whole says, in UTF-8 both ways", async () => {
  const nucleo = await CargarNucleo();
  for (const [texto, marca, aviso] of [
    ["25,4", ".", "Se lee 25; se ignora «,4»"],
    ["25,4", ",", ""],
    ["25 mm", ",", "Se lee 25; se ignora «mm»"],
    ["2,5 m³", ",", "Se lee 2,5; se ignora «m³»"],
    ["", ",", ""],
  ]) {
    assert.equal(nucleo.aviso(texto, marca), aviso, `${texto} ${marca}`);
  }
});
