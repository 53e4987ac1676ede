#include <QAccessible>
#include <QAccessibleWidget>

#include "window/Form1.h"

// What a screen reader says of the window: each box labelled by its caption and named as a
// person would say it, with the quantity and its unit in words, while the caption keeps its
// text on screen; and the window itself as a window named by its caption.

namespace tramo {

namespace {

// A plain QWidget is exposed as a bare client area (a "filler" to AT-SPI); Form1 is the
// application's window.
QAccessibleInterface* VentanaAccesible(const QString&, QObject* objeto) {
  if (auto* form = dynamic_cast<Form1*>(objeto))
    return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

}  // namespace

void Form1::HacerAccesible() {
  QAccessible::installFactory(VentanaAccesible);

  const struct {
    QLabel* rotulo;
    QLineEdit* caja;
    const char* nombre;
  } cajas[] = {
      {Label1, txtViscCinem, "Viscosidad cinemática, metros cuadrados por segundo"},
      {Label2[0], txtCoefRugos, "Coeficiente de rugosidad, metros"},
      {Label2[1], txtPerdMenores, "Coeficiente de pérdidas menores por accesorios, sin unidades"},
      {Label2[2], txtLong, "Longitud, metros"},
      {Label2[3], txtCaudal, "Caudal, litros por segundo"},
      {Label2[4], txtDiamComerc, "Diámetro, milímetros"},
      {Label2[5], txtClase, "Clase de la tubería, megapascales"},
      {Label6, txtAltura, "Diferencia de alturas entre los puntos, metros"},
      {Label2[6], TXT_DiamInt, "Diámetro interno, milímetros"},
      {Label2[7], TXT_PerdFricc, "Pérdida por fricción, metros"},
      {Label2[8], TXT_PerdMenores, "Pérdida por accesorios, metros"},
      {Label2[9], TXT_PerdTotal, "Pérdida total, metros"},
      {Label2[10], TXT_Veloc, "Velocidad, metros por segundo"},
      {Label2[11], TXT_AreaTubo, "Área del tubo, centímetros cuadrados"},
  };
  for (const auto& [rotulo, caja, nombre] : cajas) {
    rotulo->setBuddy(caja);
    caja->setAccessibleName(QString::fromUtf8(nombre));
  }
}

}  // namespace tramo
