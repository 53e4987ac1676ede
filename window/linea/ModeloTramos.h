#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>

#include "linea/CalculoLinea.h"
#include "linea/Linea.h"

class QUndoStack;

// The sections of a line as a table: one row a section, the typed columns first, then what the
// line's calculation shows for it. The model keeps the line as typed and hands edits to the undo
// stack; it computes nothing: the figures are the texts of the CalculoLinea it is given.

namespace tramo {

enum class ColumnaTramo {
  Nombre,
  Long,
  DiamComerc,
  CoefRugos,
  PerdMenores,
  Clase,
  CotaFinal,
  Extraccion,
  // Computed.
  Caudal,
  Veloc,
  PerdTotal,
  Piezometrica,
  Presion,
  Avisos,
};
inline constexpr int ColumnasTramo = int(ColumnaTramo::Avisos) + 1;

// Whether the user types the column.
constexpr bool Escrita(ColumnaTramo columna) {
  return columna <= ColumnaTramo::Extraccion;
}

// The text a typed column keeps in a section; nullptr for a computed one.
std::string* TextoDe(TramoLinea& tramo, ColumnaTramo columna);
const std::string* TextoDe(const TramoLinea& tramo, ColumnaTramo columna);
// The help's citation that goes with that text, where a help can write it.
std::optional<ValorDeTabla>* DeTablaDe(TramoLinea& tramo, ColumnaTramo columna);

class ModeloTramos : public QAbstractTableModel {
 public:
  // `pila` receives every edit as a command, so that Ctrl+Z undoes it.
  ModeloTramos(QUndoStack* pila, QObject* padre);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  // A typed cell's edit, pushed onto the undo stack.
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;

  const Linea& LineaActual() const { return linea_; }
  // The whole line replaced (a file opened): the rows again from the start.
  void PonerLinea(Linea linea);
  // The fields above the table, changed in place; not the sections.
  Linea& Cabecera() { return linea_; }
  // The line's figures, once computed on LineaActual(); they must outlive the model's use.
  void PonerCalculo(const CalculoLinea* calculo);

  // Called after every change to the sections, for the window to compute the line again.
  void AlCambiar(std::function<void()> alCambiar) { alCambiar_ = std::move(alCambiar); }

  // What the undo stack's commands do and undo: a row's typed text and its citation, a section
  // added at `fila` or taken away.
  void PonerTexto(int fila, ColumnaTramo columna, const std::string& texto,
                  const std::optional<ValorDeTabla>& deTabla);
  void InsertarTramo(int fila, TramoLinea tramo);
  TramoLinea QuitarTramo(int fila);

  // A help's value for a cell (a roughness, a pipe's bore): pushed as one edit with its citation.
  void PonerValorDeTabla(const QModelIndex& indice, const QString& valor,
                         const ValorDeTabla& deTabla);

  QUndoStack* Pila() const { return pila_; }

  // The editing of a cell now open (DelegadoTramos): its keys are undone as one edit. 0: none.
  void PonerSesion(int sesion) { sesion_ = sesion; }

 private:
  QString Mostrado(int fila, ColumnaTramo columna) const;
  // Every warning of a section and of the point it ends at, as one text.
  QString AvisosDeFila(int fila, bool hablados) const;
  bool FueraDeLimite(int fila) const;
  void Cambiado();

  QUndoStack* pila_;
  Linea linea_;
  const CalculoLinea* calculo_ = nullptr;
  std::function<void()> alCambiar_;
  int sesion_ = 0;
};

}  // namespace tramo
