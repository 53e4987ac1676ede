// The page's API over the calculation, under Node: node nucleo_api_test.js path/to/nucleo.js
"use strict";
const assert = require("node:assert/strict");
const { test } = require("node:test");
const CargarNucleo = require(require("node:path").resolve(process.argv[2]));

const ejemplo = ["1,007E-06", "1,5E-06", "2", "10", "1", "25"];
// The example with one box changed (Array.prototype.with is not in Debian 12's Node 18).
const conDato = (caja, texto) => ejemplo.map((t, i) => (i === caja ? texto : t));
const conPuntos = ejemplo.map((texto) => texto.replace(",", "."));
// The window's report: what to do first, then the kind, the step where it arose, and the
// boxes that step reads.
const fallo = (tipo, [primero, primeroHablado], mensaje, hablado) => ({
  tipo,
  titulo: "Error de cálculo",
  mensaje: `${primero}No se pudo calcular el tramo: ${mensaje}`,
  hablado: `${primeroHablado}No se pudo calcular el tramo: ${hablado}`,
});
const sinDiametro = fallo(
  "División por cero",
  ["El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. ",
   "El diámetro es 0 milímetros: escriba el diámetro interior, mayor que 0. "],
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
const enFriccion = (tipo, primero, nu, q) =>
  fallo(tipo, primero, `${tipo} al calcular la pérdida por fricción. ${datosFriccion(nu, q)}`,
        `${tipo} al calcular la pérdida por fricción. ${habladosFriccion(nu, q)}`);

// The keys name the quantities in files and links and on the page: renaming one loses them.
test("datos, resultados: the keys, in the order calcular takes and gives the texts", async () => {
  const nucleo = await CargarNucleo();
  assert.deepEqual(nucleo.datos(),
                   ["viscosidad", "rugosidad", "km", "longitud", "caudal", "diametro"]);
  assert.deepEqual(nucleo.resultados(), ["velocidad", "area", "perdida_friccion",
                                         "perdida_accesorios", "perdida_total"]);
  assert.throws(() => nucleo.calcular(ejemplo.slice(1), ","), TypeError);
});

test("calcular: the window's texts, or its report and the results reached", async () => {
  const nucleo = await CargarNucleo();
  const casos = [
    [ejemplo, ",", ["2,04", "4,91", "1,78", "0,42", "2,2"], null],
    [conPuntos, ".", ["2.04", "4.91", "1.78", "0.42", "2.2"], null],
    [conDato(5, ""), ",", ["", "", "", "", ""], sinDiametro],
    [conDato(4, "0"), ",", ["0", "4,91", "", "", ""],
     enFriccion("División por cero",
                ["El caudal es 0 l/s: escriba un caudal positivo. ",
                 "El caudal es 0 litros por segundo: escriba un caudal positivo. "],
                "1,007E-06", "0")],
    [conDato(0, "-1"), ",", ["2,04", "4,91", "", "", ""],
     enFriccion("Logaritmo de un número no positivo",
                ["La viscosidad cinemática es negativa (-1 m²/s): escriba la viscosidad del " +
                 "líquido, mayor que 0. ",
                 "La viscosidad cinemática es negativa (-1 metros cuadrados por segundo): " +
                 "escriba la viscosidad del líquido, mayor que 0. "],
                "-1", "1")],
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
    ["1.000", ",", "Se lee 1: el punto es la marca decimal; para 1000, escríbalo sin el punto"],
    ["1.000", ".", ""],
  ]) {
    assert.equal(nucleo.aviso(texto, marca), aviso, `${texto} ${marca}`);
  }
});

test("leer: the number CALCULAR reads, under either mark", async () => {
  const nucleo = await CargarNucleo();
  for (const [texto, marca, valor] of [
    ["25,4", ".", 25],
    ["25,4", ",", 25.4],
    ["1.234,5", ",", 1.234],
    [" 1 0 ", ".", 10],
    ["1e400", ".", Number.MAX_VALUE],
    ["abc", ",", 0],
  ]) {
    assert.equal(nucleo.leer(texto, marca), valor, `${texto} ${marca}`);
  }
});

// ---- The boxes' helps (nucleo_ayudas_api.js) ----

test("ayudas: the window's tables and texts, every figure with the mark asked", async () => {
  const nucleo = await CargarNucleo();
  for (const [marca, otra] of [[",", "."], [".", ","]]) {
    const a = nucleo.ayudas(marca);
    const m = (texto) => texto.replaceAll("#", marca);
    assert.deepEqual(Object.keys(a), ["ViscosidadAgua", "Rugosidad", "SumarAccesorios",
                                      "TuboComercial"]);
    assert.deepEqual([a.ViscosidadAgua.entrada, a.Rugosidad.entrada, a.SumarAccesorios.entrada,
                      a.TuboComercial.entrada],
                     ["Agua a…", "Rugosidad típica", "Sumar accesorios…", "Tubo comercial…"]);
    assert.deepEqual(a.ViscosidadAgua.valores[4], {
      texto: m("20 °C: 1#003E-06 metros cuadrados por segundo"), valor: m("1#003E-06"),
      deTabla: {entrada: "Agua a 20 °C", fuente: a.ViscosidadAgua.valores[0].deTabla.fuente}});
    // The roughness comes grouped by source, as the window's submenus have it.
    assert.deepEqual(a.Rugosidad.valores[2], {
      texto: m("Acero comercial, nuevo: 0#046 mm ± 30 %"), valor: m("4#6E-05"),
      grupo: "White, tabla 6.1: tubos nuevos",
      deTabla: {entrada: "Acero comercial, nuevo",
                fuente: "F. M. White, Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1: " +
                        "rugosidad recomendada para conductos comerciales (tubos nuevos salvo " +
                        "donde se indica)"}});
    assert.deepEqual([...new Set(a.Rugosidad.valores.map((v) => v.grupo))],
                     ["White, tabla 6.1: tubos nuevos",
                      "HR Wallingford: tubos nuevos y limpios, con juntas",
                      "HR Wallingford 1990: fibrocemento y PRFV", "Binder: cobre nuevo"]);
    assert.equal(a.ViscosidadAgua.valores.length, 19);
    assert.deepEqual(a.SumarAccesorios.accesorios[5], {
      nombre: "Codo de 90°, normal, con bridas", k: m("0#3"),
      hablado: m("Codo de 90°, normal, con bridas, K 0#3")});
    assert.equal(a.SumarAccesorios.accesorios.length, 28);
    const pvc110 = a.TuboComercial.tubos.find(
        (t) => t.material === "PVC-U" && t.dn === "110" && t.clase === "1 (PN 10)");
    assert.deepEqual(pvc110, {material: "PVC-U", dn: "110", clase: "1 (PN 10)", exterior: "110",
                              pared: m("4#2"),
                              deTabla: {entrada: m("PVC-U, DN 110, PN 10, pared 4#2 mm, " +
                                                   "diámetro interior medio"),
                                        fuente: a.TuboComercial.materiales[0].norma},
                              revestimiento: "0", interior: m("101#1"),
                              hablado: m("Diámetro interior medio 101#1 milímetros")});
    // A size the trade names in inches is listed by them; a material with no pressure class,
    // by its series; an OD with decimals, with the mark.
    const acero1 = a.TuboComercial.tubos.find(
        (t) => t.material === "Acero galvanizado" && t.dn === '1" (DN 25)');
    assert.deepEqual([acero1.clase, acero1.exterior, acero1.interior],
                     ["serie media", m("33#7"), m("27#4")]);
    assert.equal(a.TuboComercial.eleccion.entrada, "Elegir tubería…");
    // The source's quotes and the like survive the trip: every text parses back whole.
    assert.match(a.TuboComercial.materiales[0].norma, /^UNE-EN ISO 1452-2/);
    // Sources name their tables ("tabla 6.1", "EN 545:2010"): those are no figures of a value.
    const todo = JSON.stringify(a, (k, v) => (["grupo", "norma", "fuente"].includes(k) ? undefined : v));
    for (const figura of todo.match(/\d[.,]\d/g)) assert.ok(!figura.includes(otra), figura);
  }
});

test("sumaAccesorios: Σ K·count exactly, with the mark asked; nothing of one sum left", async () => {
  const nucleo = await CargarNucleo();
  // A reentrant entrance (0.8), two flanged 90° elbows (0.3), a screwed tee's branch (2).
  const cuentas = Array(28).fill(0);
  [cuentas[0], cuentas[5], cuentas[16]] = [1, 2, 1];
  // The record names them as the window's does, in the table's order.
  const contados = "1 × " + nucleo.ayudas(",").SumarAccesorios.accesorios[0].nombre +
                   "; 2 × Codo de 90°, normal, con bridas; 1 × " +
                   nucleo.ayudas(",").SumarAccesorios.accesorios[16].nombre;
  assert.deepEqual(nucleo.sumaAccesorios(cuentas, ","), {suma: "3,4", hablado: "Suma 3,4", contados});
  assert.deepEqual(nucleo.sumaAccesorios(cuentas, "."), {suma: "3.4", hablado: "Suma 3.4", contados});
  assert.deepEqual(nucleo.sumaAccesorios(Array(28).fill(0), ","),
                   {suma: "0", hablado: "Suma 0", contados: "ningún accesorio"});
  // 999 of every fitting, whose K add up to 260.78: no overflow, the exact hundredths.
  assert.equal(nucleo.sumaAccesorios(Array(28).fill(999), ".").suma, "260519.22");
});
