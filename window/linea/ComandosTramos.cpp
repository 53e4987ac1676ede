#include "window/linea/ComandosTramos.h"

#include <utility>

namespace tramo {

namespace {

std::string TextoColumna(const ModeloTramos& modelo, int fila, ColumnaTramo columna) {
  return *TextoDe(modelo.LineaActual().Tramos[std::size_t(fila)], columna);
}

std::optional<ValorDeTabla> CitaColumna(const ModeloTramos& modelo, int fila,
                                        ColumnaTramo columna) {
  auto tramo = modelo.LineaActual().Tramos[std::size_t(fila)];
  auto* cita = DeTablaDe(tramo, columna);
  return cita != nullptr ? *cita : std::nullopt;
}

}  // namespace

EditarCelda::EditarCelda(ModeloTramos& modelo, int fila, ColumnaTramo columna, std::string texto,
                         std::optional<ValorDeTabla> deTabla, int sesion)
    : modelo_(modelo),
      fila_(fila),
      columna_(columna),
      antes_(TextoColumna(modelo, fila, columna)),
      despues_(std::move(texto)),
      deTablaAntes_(CitaColumna(modelo, fila, columna)),
      deTablaDespues_(std::move(deTabla)),
      sesion_(sesion) {
  setText("Escribir en el tramo " + QString::number(fila + 1));
}

void EditarCelda::redo() {
  modelo_.PonerTexto(fila_, columna_, despues_, deTablaDespues_);
}

void EditarCelda::undo() {
  modelo_.PonerTexto(fila_, columna_, antes_, deTablaAntes_);
}

bool EditarCelda::mergeWith(const QUndoCommand* otro) {
  const auto* edicion = static_cast<const EditarCelda*>(otro);
  if (sesion_ == 0 || edicion->sesion_ != sesion_ || edicion->fila_ != fila_ ||
      edicion->columna_ != columna_)
    return false;
  despues_ = edicion->despues_;
  deTablaDespues_ = edicion->deTablaDespues_;
  return true;
}

InsertarTramoComando::InsertarTramoComando(ModeloTramos& modelo, int fila, TramoLinea tramo)
    : modelo_(modelo), fila_(fila), tramo_(std::move(tramo)) {
  setText("Añadir el tramo " + QString::number(fila + 1));
}

void InsertarTramoComando::redo() {
  modelo_.InsertarTramo(fila_, tramo_);
}

void InsertarTramoComando::undo() {
  modelo_.QuitarTramo(fila_);
}

QuitarTramoComando::QuitarTramoComando(ModeloTramos& modelo, int fila)
    : modelo_(modelo), fila_(fila) {
  setText("Quitar el tramo " + QString::number(fila + 1));
}

void QuitarTramoComando::redo() {
  tramo_ = modelo_.QuitarTramo(fila_);
}

void QuitarTramoComando::undo() {
  modelo_.InsertarTramo(fila_, tramo_);
}

}  // namespace tramo
