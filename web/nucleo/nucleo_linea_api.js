// The line as the web page uses it. nucleo_linea.js defines CargarNucleoLinea (a global in a
// page, module.exports under Node), whose promise gives, every call synchronous:
//
//   const n = await CargarNucleoLinea();
//   n.nueva()                      → the line's JSON object (the file's form): one empty section
//   n.calcular(linea, marca, capacidad, ancho = 720, alto = 400)
//     → { mensaje: "",               // or why the line handed in could not be read
//         tramos: [{numero, nombre, caudal, v, a, hf, hm, ht,
//                   fallo: null | {texto, hablado, cajas: ["diametro", …]}}],
//         puntos: [{numero, nombre, distancia, cota, piezometrica, presion, presionMca,
//                   presionKPa, estatica, bajoAtmosfera}],
//         avisos: [{tipo, enTramo, numero, texto, hablado}],
//         presionFinal: {texto, hablado}, presionMasBaja: {texto, hablado},
//         capacidad: null | {estado, caudal, texto, hablado},
//         svg }            // the head line drawn, one <svg role="img"> of ancho × alto px
//   n.registro(linea, marca, fechaHora) → {texto, html, mensaje}: the record to copy and print
//   n.cte(linea, aparato, material) → {linea, mensaje}: the building code's limits put in
//   n.archivo(linea)               → {texto, mensaje}: the file a download writes
//   n.abrir(texto, nombreArchivo)  → {linea, mensaje}: a file read, or refused naming it
//   n.fragmento(linea)             → {fragmento, mensaje}: the link's, without "#"
//   n.leerFragmento(fragmento)     → {linea, mensaje}
//
// `linea` is the object the file holds (docs/archivo-linea.md), every value the text typed;
// every figure and sentence comes back written with `marca`, the page's decimal mark.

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

const deJson = (p) => JSON.parse(UTF8ToString(p));
const aJson = (linea) => JSON.stringify(linea);

Module["nueva"] = () => deJson(_nucleo_linea_nueva());

Module["calcular"] = (linea, marca, capacidad, ancho = 720, alto = 400) =>
  conTextoC(aJson(linea), (l) => conTextoC(String(marca), (m) =>
    deJson(_nucleo_linea_calcular(l, m, capacidad ? 1 : 0, Number(ancho), Number(alto)))));

Module["registro"] = (linea, marca, fechaHora) =>
  conTextoC(aJson(linea), (l) => conTextoC(String(marca), (m) =>
    conTextoC(String(fechaHora), (f) => deJson(_nucleo_linea_registro(l, m, f)))));

Module["cte"] = (linea, aparato, material) =>
  conTextoC(aJson(linea), (l) => deJson(_nucleo_linea_cte(l, aparato, material)));

Module["archivo"] = (linea) => conTextoC(aJson(linea), (l) => deJson(_nucleo_linea_archivo(l)));

Module["abrir"] = (texto, nombre) =>
  conTextoC(String(texto), (t) => conTextoC(String(nombre), (n) =>
    deJson(_nucleo_linea_abrir(t, n))));

Module["fragmento"] = (linea) =>
  conTextoC(aJson(linea), (l) => deJson(_nucleo_linea_fragmento(l)));

Module["leerFragmento"] = (fragmento) =>
  conTextoC(String(fragmento), (f) => deJson(_nucleo_linea_leer_fragmento(f)));
