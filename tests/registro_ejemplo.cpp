// The record of a calculation written out, for registro_html.py to read as a browser would:
// registro_ejemplo MARK ν ks Km L Q D prints the record's text, a line holding a form feed, and
// its HTML. The roughness is marked as chosen from its table, so that line is there too.

#include <cstdio>
#include <string>

#include "orden/RegistroCalculo.h"

int main(int argc, char* argv[]) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: registro_ejemplo MARK VISC RUGOS KM LONG CAUDAL DIAM\n");
    return 2;
  }
  tramo::DatosRegistro datos;
  datos.Titulo = "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA";
  datos.FechaHora = "13/12/2026 5:40";
  datos.Programa = "Pérdidas en un tramo de tubería 1.0.0";
  datos.MarcaDecimal = argv[1];
  for (std::size_t i = 0; i < datos.Textos.Valores.size(); ++i)
    datos.Textos.Valores[i] = argv[i + 2];
  datos.DeTabla[tramo::Magnitud::CoefRugos] = tramo::ValorDeTabla{
      "Plástico (PVC, polietileno), tubo estirado", "F. M. White, Fluid Mechanics, tabla 6.1"};
  const tramo::RegistroCalculo registro = tramo::RedactarRegistro(datos);
  std::fputs(registro.Texto.c_str(), stdout);
  std::fputs("\f\n", stdout);
  std::fputs(registro.Html.c_str(), stdout);
  return 0;
}
