// The record of a calculation, for the page's Copiar and Imprimir; linked in after
// nucleo_api.js, whose conTextoC it uses.
//
//   nucleo.registro({datos, marca, titulo, fechaHora, deTabla}) → { texto, html }
//     datos: the data's texts as typed, in the order of datos(); marca: "," or "."; titulo:
//     the window's title;
//     fechaHora: the date and time as the page writes them; deTabla (optional): for each
//     datum, null or { entrada, fuente }, the help entry that wrote its text in this run.
//     texto is the record in lines, html one <table> with every given text escaped; both run
//     the calculation on the texts, so they say what a press of CALCULAR on them shows.

Module["registro"] = function ({ datos, marca, titulo, fechaHora, deTabla = [] }) {
  ponerDatos(datos, "registro", (dato, t) => {
    const { entrada = "", fuente = "" } = deTabla[dato] || {};
    conTextoC(String(entrada), (e) =>
      conTextoC(String(fuente), (f) => _nucleo_registro_dato(dato, t, e, f)));
  });
  conTextoC(String(titulo), (t) =>
    conTextoC(String(fechaHora), (h) =>
      conTextoC(String(marca), (m) => _nucleo_registro_redactar(t, h, m))));
  return {
    texto: UTF8ToString(_nucleo_registro_texto()),
    html: UTF8ToString(_nucleo_registro_html()),
  };
};
