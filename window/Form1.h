#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/FalloAritmetico.h"
#include "linea/Linea.h"
#include "orden/RegistroCalculo.h"
#include "window/TablaControles.h"
#include "window/accesible/Anuncio.h"

class QPrinter;

namespace tramo {

class VentanaLinea;

// CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA: the application's only window. Its controls are
// the rows of TablaControles.h, each with its name as its objectName.
class Form1 : public QWidget {
 public:
  // Tells the user that a calculation failed; the window stays open afterwards.
  using InformeFallo = std::function<void(QWidget* ventana, const FalloAritmetico& fallo)>;

  explicit Form1(QWidget* parent = nullptr);

  // Replaces the modal report, for tests that must not block on it.
  void PonerInformeFallo(InformeFallo informe) { informeFallo_ = std::move(informe); }

  // Sets up the printer as the user chooses it, and says whether to print.
  using ElegirImpresora = std::function<bool(QWidget* ventana, QPrinter& impresora)>;

  // Replaces the system's print dialog, for tests that print to a file.
  void PonerElegirImpresora(ElegirImpresora elegir) { elegirImpresora_ = std::move(elegir); }

  // The record of the calculation of the data as the boxes hold them now, with the tables
  // their values came from (orden/RegistroCalculo.h): what Copiar and Imprimir hand on.
  RegistroCalculo Registro() const;

  // A control of the window by its name in the table (TablaControles.h); nullptr where the
  // window has none of that name and class.
  template <typename Control = QWidget>
  Control* Buscar(std::string_view nombre) const {
    return findChild<Control*>(QTexto(nombre));
  }

 protected:
  // The background's menu: Copiar, Imprimir and Línea de tramos.
  void contextMenuEvent(QContextMenuEvent* evento) override;
  // A changed line is not lost by closing the calculator either.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // In the order they run; all but the first read the table (TablaControles.h).
  void PrepararAccesible();  // accesible/Form1Accesible.cpp: how each control is exposed
  void CrearControles();     // Form1Controles.cpp: the controls
  void OrdenarFoco();        // accesible/Form1Foco.cpp: the order of the Tab key
  void HacerAccesible();     // accesible/Form1Accesible.cpp: what a reader says of each
  void PrepararRegistro();   // registro/Form1Registro.cpp: Copiar and Imprimir, and their keys
  void PrepararLinea();      // linea/Form1Linea.cpp: "Línea de tramos…" and its key

  // The box that plays `parte` in CALCULAR.
  QLineEdit* CajaDe(Magnitud magnitud) const;

  void cmdCalcular_Click();
  void cmdClose_Click();
  void CopiarCalculo();
  void ImprimirCalculo();
  void AbrirLinea();
  // The line "Empezar con este tramo" starts: one section with the boxes' data.
  Linea LineaDesdeCajas() const;

  InformeFallo informeFallo_;
  ElegirImpresora elegirImpresora_;
  Anuncio* anuncio_;               // the results, and a copied calculation, said to a screen reader
  VentanaLinea* linea_ = nullptr;  // made when first asked for
};

// The report a user sees: a modal message that names the kind of failure.
void MostrarInformeFallo(QWidget* ventana, const FalloAritmetico& fallo);

// The system's print dialog.
bool DialogoImprimir(QWidget* ventana, QPrinter& impresora);

}  // namespace tramo
