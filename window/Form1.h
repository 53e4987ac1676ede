#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/FalloAritmetico.h"
#include "window/TablaControles.h"
#include "window/accesible/Anuncio.h"

namespace tramo {

// CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA: the application's only window. Its controls are
// the rows of TablaControles.h, each with its name as its objectName.
class Form1 : public QWidget {
 public:
  // Tells the user that a calculation failed; the window stays open afterwards.
  using InformeFallo = std::function<void(QWidget* ventana, const FalloAritmetico& fallo)>;

  explicit Form1(QWidget* parent = nullptr);

  // Replaces the modal report, for tests that must not block on it.
  void PonerInformeFallo(InformeFallo informe) { informeFallo_ = std::move(informe); }

  // A control of the window by its name in the table (TablaControles.h); nullptr where the
  // window has none of that name and class.
  template <typename Control = QWidget>
  Control* Buscar(std::string_view nombre) const {
    return findChild<Control*>(QTexto(nombre));
  }

 private:
  // In the order they run; all but the first read the table (TablaControles.h).
  void PrepararAccesible();  // accesible/Form1Accesible.cpp: how each control is exposed
  void CrearControles();     // Form1Controles.cpp: the controls
  void OrdenarFoco();        // accesible/Form1Foco.cpp: the order of the Tab key
  void HacerAccesible();     // accesible/Form1Accesible.cpp: what a reader says of each

  // The box that plays `parte` in CALCULAR.
  QLineEdit* CajaDe(Parte parte) const;

  void cmdCalcular_Click();
  void cmdClose_Click();

  InformeFallo informeFallo_;
  Anuncio* anuncio_;  // the results, said to a screen reader
};

// The report a user sees: a modal message that names the kind of failure.
void MostrarInformeFallo(QWidget* ventana, const FalloAritmetico& fallo);

}  // namespace tramo
