// "Elegir tubería…" as the web page uses it, beside nucleo_api.js in the same module:
//
//   nucleo.materialesTubo()
//     → [{ material: "PVC-U", norma, clases: [{ centesimas: 100, nombre: "PN 10" }, …] }, …]
//   nucleo.elegirTubo(datos, material, centesimas, [htMax, vMin, vMax], marca)
//     → { filas: [{ dn, espesor, interior, veloc, perdFricc, perdMenores, perdTotal,
//                   celdasConFallo, calculada, cumple, textoCumple, incumplidos, hablado,
//                   deTabla: { entrada, fuente } }],
//         menor: index | null, resumen, resumenHablado }
//
// The section's texts are the data boxes' as typed, in the order of datos() (nucleo_api.js),
// the diameter's unread: each row gives its own; a limit's empty text sets no limit. Every row is
// what CALCULAR shows with its bore ("interior", written with `marca`) in the diameter box; a
// row whose calculation fails carries the failure's kind in the cells it did not reach, the last
// celdasConFallo of the four results; textoCumple is the mark with the limits the row breaks and
// by how much ("No cumple: V 1,56 > 1,5 m/s"), incumplidos those limits one by one, hablado the
// row as a screen reader says it; deTabla is what the record names the row's bore by while the
// diameter box holds it.

Module["materialesTubo"] = function () {
  return JSON.parse(UTF8ToString(_nucleo_eleccion_materiales()));
};

Module["elegirTubo"] = function (seccion, material, centesimas, limites, marca) {
  if (!Array.isArray(limites) || limites.length !== 3)
    throw new TypeError("elegirTubo: three limits");
  ponerDatos(seccion, "elegirTubo", _nucleo_eleccion_poner_dato);
  limites.forEach((texto, cual) =>
    conTextoC(String(texto), (p) => _nucleo_eleccion_poner_limite(cual, p)));
  return JSON.parse(conTextoC(String(material), (m) =>
    conTextoC(String(marca), (k) =>
      UTF8ToString(_nucleo_eleccion_elegir(m, centesimas | 0, k)))));
};
