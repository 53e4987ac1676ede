// The page's API over the calculation, under Node: node nucleo_api_test.js path/to/nucleo.js
"use strict";
const assert = require("node:assert/strict");
const { test } = require("node:test");
const CargarNucleo = require(require("node:path").resolve(process.argv[2]));

const ejemplo = ["1,007E-06", "1,5E-06", "2", "10", "1", "25"];
// The example with one box changed (Array.prototype.with is not in Debian 12's Node 18).
const conDato = (caja, texto) => ejemplo.map((t, i) => (i === caja ? texto : t));
const conPuntos = ejemplo.map((texto) => texto.replace(",", "."));
// The window's report: the kind, the step where it arose, and the boxes that step reads.
const fallo = (tipo, mensaje, hablado) => ({
  tipo,
  titulo: "Error de cálculo",
  mensaje: `No se pudo calcular el tramo: ${mensaje}`,
  hablado: `No se pudo calcular el tramo: ${hablado}`,
});
const sinDiametro = fallo(
  "División por cero",
  "División por cero al calcular la velocidad. Revise el caudal (1 l/s) y el diámetro (0 mm)",
  "División por cero al calcular la velocidad. Revise el caudal (1 litros por segundo) y el " +
    "diámetro (0 milímetros)");
const datosFriccion = (nu, q) =>
  `Revise la viscosidad cinemática (${nu} m²/s), el coeficiente de rugosidad (1,5E-06 m), ` +
  `la longitud (10 m), el caudal (${q} l/s) y el diámetro (25 mm)`;
const habladosFriccion = (nu, q) =>
  `Revise la viscosidad cinemática (${nu} metros cuadrados por segundo), el coeficiente de ` +
  `rugosidad (1,5E-06 metros), la longitud (10 metros), el caudal (${q} litros por segundo) y ` +
  "el diámetro (25 milímetros)";
const enFriccion = (tipo, nu, q) =>
  fallo(tipo, `${tipo} al calcular la pérdida por fricción. ${datosFriccion(nu, q)}`,
        `${tipo} al calcular la pérdida por fricción. ${habladosFriccion(nu, q)}`);

test("calcular: the window's texts, or its report and the results reached", async () => {
  const nucleo = await CargarNucleo();
  const casos = [
    [ejemplo, ",", ["2,04", "4,91", "1,78", "0,42", "2,2"], null],
    [conPuntos, ".", ["2.04", "4.91", "1.78", "0.42", "2.2"], null],
    [conDato(5, ""), ",", ["", "", "", "", ""], sinDiametro],
    [conDato(4, "0"), ",", ["0", "4,91", "", "", ""],
     enFriccion("División por cero", "1,007E-06", "0")],
    [conDato(0, "-1"), ",", ["2,04", "4,91", "", "", ""],
     enFriccion("Logaritmo de un número no positivo", "-1", "1")],
  ];
  for (const [datos, marca, resultados, esperado] of casos) {
    const r = nucleo.calcular(datos, marca);
    assert.deepEqual(r.resultados, resultados, `${datos} ${marca}`);
    assert.deepEqual(r.fallo, esperado, `${datos} ${marca}`);
    const [v, a, hf, hm, ht] = resultados;
    assert.equal(r.frase, esperado ? "" :
      `Velocidad ${v} metros por segundo; área ${a} centímetros cuadrados; pérdida por ` +
      `fricción ${hf} metros; por accesorios ${hm}; total ${ht}`, `${datos} ${marca}`);
  }
});

test("calcular: nothing of a press stays for the next", async () => {
  const nucleo = await CargarNucleo();
  nucleo.calcular(conDato(5, ""), ",");
  assert.equal(nucleo.calcular(ejemplo, ",").fallo, null);
  assert.deepEqual(nucleo.calcular(conDato(5, ""), ",").resultados, ["", "", "", "", ""]);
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
