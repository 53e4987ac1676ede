#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QSaveFile>
#include <QUndoStack>

#include "linea/ArchivoLinea.h"
#include "window/ayuda/ValorDeTablaCaja.h"
#include "window/linea/ModeloTramos.h"
#include "window/linea/VentanaLinea.h"

// The line's file (Ctrl+O, Ctrl+S): written whole or not at all, read whole or refused with a
// message that names the file, the line on screen kept as it was; and a changed line never lost
// without asking.

namespace tramo {

namespace {

const QString Filtro = "Línea de tramos (*.linea.json *.json);;Todos los archivos (*)";

}  // namespace

void DialogosDelSistema(VentanaLinea::Dialogos& dialogos) {
  dialogos.ElegirArchivo = [](QWidget* ventana, bool guardar, const QString& sugerido) {
    return guardar ? QFileDialog::getSaveFileName(ventana, "Guardar la línea", sugerido, Filtro)
                   : QFileDialog::getOpenFileName(ventana, "Abrir una línea", sugerido, Filtro);
  };
  dialogos.ElegirImpresora = [](QWidget* ventana, QPrinter& impresora) {
    QPrintDialog dialogo(&impresora, ventana);
    dialogo.setWindowTitle("Imprimir la línea");
    return dialogo.exec() == QDialog::Accepted;
  };
}

const Linea& VentanaLinea::LineaEntregada() {
  modelo_->Cabecera().AguaDeTabla = ValorDeTablaVigente(*visc_);
  return modelo_->LineaActual();
}

bool VentanaLinea::PuedePerderse() {
  if (!Modificada())
    return true;
  const std::string& nombre = modelo_->LineaActual().Nombre;
  const QString cual =
      nombre.empty() ? QString("La línea") : "La línea «" + QString::fromStdString(nombre) + "»";
  switch (dialogos_.PreguntarGuardar(
      this, cual + " ha cambiado desde que se abrió o se guardó. ¿Guardar los cambios?")) {
    case QMessageBox::Save:
      return Guardar();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool VentanaLinea::Abrir() {
  if (!PuedePerderse())
    return false;
  const QString ruta = dialogos_.ElegirArchivo(this, false, QFileInfo(archivo_).path());
  return !ruta.isEmpty() && AbrirArchivo(ruta);
}

bool VentanaLinea::AbrirArchivo(const QString& ruta) {
  const QString nombre = QFileInfo(ruta).fileName();
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    dialogos_.Avisar(this, "Abrir una línea",
                     "No se pudo abrir «" + nombre + "»: " + archivo.errorString() + ".");
    return false;
  }
  // One byte past the longest file read, for the reader to refuse it as too long.
  const QByteArray texto = archivo.read(qint64(LargoMaximoArchivoLinea) + 1);
  const LecturaLinea lectura = LeerArchivoLinea(
      std::string_view(texto.constData(), std::size_t(texto.size())), nombre.toStdString());
  if (!lectura.Leido()) {
    dialogos_.Avisar(this, "Abrir una línea", QString::fromStdString(lectura.Mensaje));
    return false;
  }
  Reemplazar(*lectura.Leida, ruta);
  return true;
}

bool VentanaLinea::Guardar() {
  if (archivo_.isEmpty())
    return GuardarComo();
  const QString nombre = QFileInfo(archivo_).fileName();
  // Beside the file, then in its place at once: the old file stays whole if anything fails.
  QSaveFile archivo(archivo_);
  const std::string texto = EscribirArchivoLinea(LineaEntregada());
  if (!archivo.open(QIODevice::WriteOnly) ||
      archivo.write(texto.data(), qint64(texto.size())) != qint64(texto.size()) ||
      !archivo.commit()) {
    dialogos_.Avisar(this, "Guardar la línea",
                     "No se pudo guardar «" + nombre + "»: " + archivo.errorString() +
                         ". El archivo que hubiera sigue como estaba.");
    return false;
  }
  cabeceraCambiada_ = false;
  pila_->setClean();
  PonerTitulo();
  return true;
}

bool VentanaLinea::GuardarComo() {
  QString sugerido = archivo_;
  if (sugerido.isEmpty()) {
    const std::string& nombre = modelo_->LineaActual().Nombre;
    sugerido = (nombre.empty() ? QString("linea") : QString::fromStdString(nombre)) + ".linea.json";
  }
  const QString ruta = dialogos_.ElegirArchivo(this, true, sugerido);
  if (ruta.isEmpty())
    return false;
  const QString antes = archivo_;
  archivo_ = ruta;
  if (!Guardar()) {
    archivo_ = antes;
    return false;
  }
  return true;
}

}  // namespace tramo
