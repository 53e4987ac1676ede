// The record of a calculation, for the page's Copiar and Imprimir; linked in after
// nucleo_api.js, whose conTextoC it uses.
//
//   nucleo.nombresDatos() → ["txtViscCinem", …, "txtDiamComerc"]
//     the six data boxes' names in the order calcular takes them: the page's ids, and the
//     keys of a link's fragment
//   nucleo.registro({datos, marca, titulo, fechaHora, deTabla}) → { texto, html }
//     datos: the six texts as typed; marca: "," or "."; titulo: the window's title;
//     fechaHora: the date and time as the page writes them; deTabla (optional): for each
//     datum, null or { entrada, fuente }, the help entry that wrote its text in this run.
//     texto is the record in lines, html one <table> with every given text escaped; both run
//     the calculation on the texts, so they say what a press of CALCULAR on them shows.

Module["nombresDatos"] = function () {
  return [0, 1, 2, 3, 4, 5].map((caja) => UTF8ToString(_nucleo_dato_nombre(caja)));
};

Module["registro"] = function ({ datos, marca, titulo, fechaHora, deTabla = [] }) {
  if (!Array.isArray(datos) || datos.length !== 6)
    throw new TypeError("registro: six data texts, in the window's order");
  datos.forEach((texto, caja) => {
    const { entrada = "", fuente = "" } = deTabla[caja] || {};
    conTextoC(String(texto), (t) =>
      conTextoC(String(entrada), (e) =>
        conTextoC(String(fuente), (f) => _nucleo_registro_dato(caja, t, e, f))));
  });
  conTextoC(String(titulo), (t) =>
    conTextoC(String(fechaHora), (h) =>
      conTextoC(String(marca), (m) => _nucleo_registro_redactar(t, h, m))));
  return {
    texto: UTF8ToString(_nucleo_registro_texto()),
    html: UTF8ToString(_nucleo_registro_html()),
  };
};
