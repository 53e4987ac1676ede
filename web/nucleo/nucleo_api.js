// The calculation as the web page uses it. nucleo.js defines one function, CargarNucleo (a
// global in a page, module.exports under Node), whose promise gives:
//
//   const nucleo = await CargarNucleo();
//   nucleo.datos() → ["viscosidad", "rugosidad", "km", "longitud", "caudal", "diametro"]
//   nucleo.resultados() → ["velocidad", "area", "perdida_friccion", "perdida_accesorios",
//                          "perdida_total"]
//     the keys of CALCULAR's data and results (magnitudes/Magnitudes.h), in the order every
//     function here takes and gives their texts; the page's boxes carry them in data-magnitud,
//     and the page finds its boxes by them and by nothing else
//   nucleo.calcular(textos, marca)   // textos: the data's texts, in the order of datos()
//     → { resultados,   // the results' texts, in the order of resultados(); "" where not reached
//         frase,   // the results as a screen reader hears them; "" after a failure
//         fallo: null | { tipo, titulo, mensaje, hablado } }
//   nucleo.aviso(texto, marca) → "" | "Se lee 25; se ignora «,4»"
//   nucleo.leer(texto, marca) → the number CALCULAR reads from a box holding texto ("25,4"
//     reads 25 under "." and 25.4 under ",")
//
// The data are the boxes' texts as typed; `marca` is the decimal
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

// The keys of `cuantas()` quantities, the i-th given by clave(i).
function clavesNucleo(cuantas, clave) {
  return Array.from({ length: cuantas() }, (_, i) => UTF8ToString(clave(i)));
}
Module["datos"] = () => clavesNucleo(_nucleo_datos_cuantos, _nucleo_dato_clave);
Module["resultados"] = () => clavesNucleo(_nucleo_resultados_cuantos, _nucleo_resultado_clave);

// Each datum's text handed to `poner(i, texto)`, after checking there is one for every datum.
function ponerDatos(datos, quien, poner) {
  if (!Array.isArray(datos) || datos.length !== _nucleo_datos_cuantos())
    throw new TypeError(`${quien}: one text for each of datos(), in its order`);
  datos.forEach((texto, i) => conTextoC(String(texto), (p) => poner(i, p)));
}

Module["calcular"] = function (datos, marca) {
  ponerDatos(datos, "calcular", _nucleo_poner_dato);
  const completo = conTextoC(String(marca), (p) => _nucleo_calcular(p));
  const resultados = Array.from({ length: _nucleo_resultados_cuantos() },
                                (_, i) => UTF8ToString(_nucleo_resultado(i)));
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
