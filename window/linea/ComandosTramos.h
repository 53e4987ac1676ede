#pragma once

#include <QUndoCommand>
#include <optional>
#include <string>

#include "linea/Linea.h"
#include "window/linea/ModeloTramos.h"

// The table's edits as the undo stack keeps them: Ctrl+Z and Ctrl+Mayús+Z walk them.

namespace tramo {

// A typed cell's new text, and the help's citation that came with it (none where typed).
class EditarCelda : public QUndoCommand {
 public:
  // Edits of one editing of a cell (`sesion` the same, not 0) are undone as one: a key typed
  // recomputes the line, but Ctrl+Z takes back the whole text typed.
  EditarCelda(ModeloTramos& modelo, int fila, ColumnaTramo columna, std::string texto,
              std::optional<ValorDeTabla> deTabla, int sesion = 0);
  void redo() override;
  void undo() override;
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* otro) override;

 private:
  ModeloTramos& modelo_;
  int fila_;
  ColumnaTramo columna_;
  std::string antes_, despues_;
  std::optional<ValorDeTabla> deTablaAntes_, deTablaDespues_;
  int sesion_;
};

// A section added at row `fila` (Insert: after the current one).
class InsertarTramoComando : public QUndoCommand {
 public:
  InsertarTramoComando(ModeloTramos& modelo, int fila, TramoLinea tramo);
  void redo() override;
  void undo() override;

 private:
  ModeloTramos& modelo_;
  int fila_;
  TramoLinea tramo_;
};

// The section at row `fila` taken away (Delete), kept whole for Ctrl+Z.
class QuitarTramoComando : public QUndoCommand {
 public:
  QuitarTramoComando(ModeloTramos& modelo, int fila);
  void redo() override;
  void undo() override;

 private:
  ModeloTramos& modelo_;
  int fila_;
  TramoLinea tramo_;
};

}  // namespace tramo
