// The calculation as the web page uses it. nucleo.js defines one function, CargarNucleo (a
// global in a page, module.exports under Node), whose promise gives:
//
//   const nucleo = await CargarNucleo();
//   nucleo.calcular([nu, ks, km, L, Q, D], marca)
//     → { resultados: [V, A, hf, hm, HT],   // the result boxes' texts; "" where not reached
//         frase,   // the results as a screen reader hears them; "" after a failure
//         fallo: null | { tipo, titulo, mensaje, hablado } }
//   nucleo.aviso(texto, marca) → "" | "Se lee 25; se ignora «,4»"
//   nucleo.leer(texto, marca) → the number CALCULAR reads from a box holding texto ("25,4"
//     reads 25 under "." and 25.4 under ",")
//
// The six data are the boxes' texts as typed, in the window's order; `marca` is the decimal
// mark of the page's language ("," or "."). tipo names the failure as the report does
// ("División por cero"); titulo and mensaje are the window's report ("Error de cálculo", "No se
// pudo calcular el tramo: División por cero al calcular la velocidad. Revise el caudal (1 l/s) y
// el diámetro (0 mm)"), and hablado is that message with the units in words, for a screen reader.
// Texts go in and come out as they are: the reading, the arithmetic and the rounding all
// happen in the WebAssembly, as in the window.

// Hands `texto` to `f` as a UTF-8 copy in the module's memory, for the length of the call.
function conTextoC(texto, f) {
  const bytes = lengthBytesUTF8(texto) + 1;
  const p = _malloc(bytes);
  try {
    stringToUTF8(texto, p, bytes);
    return f(p);
  } finally {
    _free(p);
  }
}

Module["calcular"] = function (datos, marca) {
  if (!Array.isArray(datos) || datos.length !== 6)
    throw new TypeError("calcular: six data texts, in the window's order");
  datos.forEach((texto, caja) => conTextoC(String(texto), (p) => _nucleo_poner_dato(caja, p)));
  const completo = conTextoC(String(marca), (p) => _nucleo_calcular(p));
  const resultados = [0, 1, 2, 3, 4].map((caja) => UTF8ToString(_nucleo_resultado(caja)));
  return {
    resultados,
    frase: UTF8ToString(_nucleo_frase()),
    fallo: completo ? null : {
      tipo: UTF8ToString(_nucleo_fallo_tipo()),
      titulo: UTF8ToString(_nucleo_fallo_titulo()),
      mensaje: UTF8ToString(_nucleo_fallo_mensaje()),
      hablado: UTF8ToString(_nucleo_fallo_hablado()),
    },
  };
};

Module["aviso"] = function (texto, marca) {
  return conTextoC(String(texto), (t) =>
    conTextoC(String(marca), (m) => UTF8ToString(_nucleo_aviso(t, m))));
};

Module["leer"] = function (texto, marca) {
  return conTextoC(String(texto), (t) => conTextoC(String(marca), (m) => _nucleo_leer(t, m)));
};
