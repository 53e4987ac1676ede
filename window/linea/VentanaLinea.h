#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <optional>

#include "linea/CalculoLinea.h"
#include "linea/Linea.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QTableView;
class QTimer;
class QUndoStack;

// "Línea de tramos": a window of its own for a line of sections from the source to the tap.
// The source and the water above, the sections as a table, the head line drawn below it, the
// totals and every warning in words; computed again at every key typed. Its file, copy, print
// and link are in VentanaLineaArchivo.cpp and VentanaLineaEntrega.cpp.

namespace tramo {

class ModeloTramos;
class VistaDibujo;

class VentanaLinea : public QMainWindow {
 public:
  // What the window asks the user, replaced by tests that must not block on a dialog.
  struct Dialogos {
    // A file to open (`guardar` false) or to save as; empty where the user cancels.
    std::function<QString(QWidget* ventana, bool guardar, const QString& sugerido)> ElegirArchivo;
    // Save, Discard or Cancel, before a changed line is lost.
    std::function<QMessageBox::StandardButton(QWidget* ventana, const QString& pregunta)>
        PreguntarGuardar;
    // A file refused, or not written.
    std::function<void(QWidget* ventana, const QString& titulo, const QString& mensaje)> Avisar;
    std::function<bool(QWidget* ventana, QPrinter& impresora)> ElegirImpresora;
  };

  // `desdeFormulario` gives the line that "Empezar con este tramo" starts: one section with the
  // main window's data.
  explicit VentanaLinea(std::function<Linea()> desdeFormulario, QWidget* padre = nullptr);
  ~VentanaLinea() override;

  void PonerDialogos(Dialogos dialogos) { dialogos_ = std::move(dialogos); }

  ModeloTramos& Modelo() const { return *modelo_; }
  QTableView& Tabla() const { return *tabla_; }
  QUndoStack& Pila() const { return *pila_; }
  const CalculoLinea& Calculo() const { return calculo_; }
  // The flow the line can carry, computed a moment after the last key rather than at each.
  const std::optional<CapacidadLinea>& Capacidad();

  // Whether the line has changed since it was opened or saved.
  bool Modificada() const;

  // The file (Ctrl+O, Ctrl+S): false where nothing was read or written.
  bool Abrir();
  bool AbrirArchivo(const QString& ruta);
  bool Guardar();
  bool GuardarComo();
  // Asks before a changed line is lost: true where it may go (saved, or discarded).
  bool PuedePerderse();

  // Handed on (VentanaLineaEntrega.cpp).
  void Copiar();
  void CopiarEnlace();
  void Imprimir();
  bool ImprimirEn(QPrinter& impresora);

  // Insert and Delete in the table, and "Empezar con este tramo".
  void InsertarTramo();
  void QuitarTramo();
  void EmpezarConTramo();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  QWidget* CrearCabecera();
  QWidget* CrearLimites();
  void CrearAcciones();
  void CrearAyudasCeldas();

  // The fields above the table from the line, and back.
  void MostrarCabecera();
  void LeerCabecera();
  void LeerLimites();
  void ElegirNorma(int indice);

  // The line computed again, and everything that shows it.
  void Recalcular();
  void CalcularCapacidad();
  void MostrarTotales();
  void PonerTitulo();
  // A new line in place of the one on screen: the undo history and the file start again.
  void Reemplazar(Linea linea, const QString& archivo);
  // The line as handed on: with the citation of ν where a help wrote it, which the box learns
  // only after its text has changed.
  const Linea& LineaEntregada();

  std::function<Linea()> desdeFormulario_;
  Dialogos dialogos_;
  QUndoStack* pila_;
  ModeloTramos* modelo_;
  QTableView* tabla_;
  VistaDibujo* dibujo_;
  QLabel* totales_;
  QLabel* avisos_;
  QTimer* temporizadorCapacidad_;

  QLineEdit* nombre_;
  QComboBox* tipoFuente_;
  QLabel* rotuloCota_;
  QLineEdit* cota_;
  QLineEdit* presion_;
  QComboBox* unidad_;
  QLineEdit* visc_;
  QLineEdit* caudalFinal_;
  QComboBox* norma_;
  QLineEdit* presionMinima_;
  QLineEdit* presionMinimaFinal_;
  QLineEdit* presionMaxima_;
  QLineEdit* velocMinima_;
  QLineEdit* velocMaxima_;
  QCheckBox* claseEstatica_;
  QLineEdit* puente_;  // the box the cells' helps write into (VentanaLineaAyudas.cpp)

  CalculoLinea calculo_;
  std::optional<CapacidadLinea> capacidad_;
  QString archivo_;                // the file the line was opened from or saved to
  bool cabeceraCambiada_ = false;  // a field above the table changed since then
};

// The system's file and print dialogs (VentanaLineaArchivo.cpp).
void DialogosDelSistema(VentanaLinea::Dialogos& dialogos);

}  // namespace tramo
