// The helps of the boxes, as the page uses them (linked after nucleo_api.js):
//
//   nucleo.ayudas(marca) → {
//     ViscosidadAgua, Rugosidad: { entrada, boton, titulo: "",
//                                  valores: [{ texto, valor, deTabla: { entrada, fuente } }] },
//     SumarAccesorios: { entrada, boton, titulo, fuente, cuentaMaxima,
//                        accesorios: [{ nombre, k, hablado }] },
//     TuboComercial: { entrada, boton, titulo, materiales: [{ material, norma }],
//                      tubos: [{ material, dn, clase, pared, interior, hablado,
//                                deTabla: { entrada, fuente } }] } }
//   nucleo.sumaAccesorios(cuentas, marca)
//     → { suma: "1,4", hablado: "Suma 1,4", contados: "1 × Codo …; 2 × …" }
//
// Keyed by the names of the Ayuda enum (orden/DescripcionCajas.h), which the page's boxes
// carry in data-ayuda. entrada is the window's menu entry ("Rugosidad típica"), boton what the
// page's button is called for a screen reader, titulo the dialog's; texto is a menu entry as the
// window shows it ("20 °C: 1,003E-06") and valor what it writes into the box; every figure comes
// with `marca`, the mark the results are shown with. deTabla, and contados with fuente, are what
// the record names a value written by a help by. cuentas holds one count per fitting, in the
// table's order.

Module["ayudas"] = function (marca) {
  return JSON.parse(conTextoC(String(marca), (m) => UTF8ToString(_nucleo_ayudas(m))));
};

Module["sumaAccesorios"] = function (cuentas, marca) {
  cuentas.forEach((cuenta, fila) => _nucleo_poner_cuenta(fila, cuenta | 0));
  const suma = conTextoC(String(marca), (m) => UTF8ToString(_nucleo_suma_accesorios(m)));
  const hablado = conTextoC(suma, (s) => UTF8ToString(_nucleo_suma_hablada(s)));
  const contados = UTF8ToString(_nucleo_accesorios_contados());
  return {suma, hablado, contados};
};
