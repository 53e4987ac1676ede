#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

#include "linea/DibujoLinea.h"
#include "linea/EnlaceLinea.h"
#include "linea/Presion.h"
#include "linea/RegistroLinea.h"
#include "window/MarcaDecimal.h"
#include "window/linea/ImprimirLinea.h"
#include "window/linea/ModeloTramos.h"
#include "window/linea/VentanaLinea.h"
#include "window/linea/VistaDibujo.h"

// The line's menus and keys, and what hands it on: copied as text and as a table that pastes
// into a spreadsheet, printed on A4, and as a link that carries it.

namespace tramo {

namespace {

constexpr char Programa[] = "Pérdidas en un tramo de tubería " PERDIDAS_VERSION;

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

QAction* Accion(QMenu* menu, const QString& texto, const char* nombre, const QKeySequence& tecla) {
  QAction* accion = menu->addAction(texto);
  accion->setObjectName(nombre);
  accion->setShortcut(tecla);
  return accion;
}

}  // namespace

void VentanaLinea::CrearAcciones() {
  QMenu* archivo = menuBar()->addMenu("&Archivo");
  connect(Accion(archivo, "&Abrir…", "abrirLinea", QKeySequence::Open), &QAction::triggered, this,
          &VentanaLinea::Abrir);
  connect(Accion(archivo, "&Guardar", "guardarLinea", QKeySequence::Save), &QAction::triggered,
          this, &VentanaLinea::Guardar);
  connect(Accion(archivo, "Guardar &como…", "guardarLineaComo",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, this, &VentanaLinea::GuardarComo);
  archivo->addSeparator();
  connect(Accion(archivo, "&Imprimir la línea…", "imprimirLinea", QKeySequence::Print),
          &QAction::triggered, this, &VentanaLinea::Imprimir);
  archivo->addSeparator();
  connect(Accion(archivo, "&Cerrar", "cerrarLinea", QKeySequence(Qt::CTRL | Qt::Key_W)),
          &QAction::triggered, this, &VentanaLinea::close);

  QMenu* editar = menuBar()->addMenu("&Editar");
  QAction* deshacer = pila_->createUndoAction(this, "&Deshacer");
  deshacer->setShortcut(QKeySequence::Undo);
  // Ctrl+Z in a box above the table stays the box's own; in the table it is the line's.
  deshacer->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QAction* rehacer = pila_->createRedoAction(this, "&Rehacer");
  rehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
  rehacer->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  tabla_->addActions({deshacer, rehacer});
  editar->addActions({deshacer, rehacer});
  editar->addSeparator();
  QAction* insertar = Accion(editar, "&Añadir un tramo después de este", "insertarTramo",
                             QKeySequence(Qt::Key_Insert));
  QAction* quitar =
      Accion(editar, "&Quitar este tramo", "quitarTramo", QKeySequence(Qt::Key_Delete));
  // Only in the table: Delete in a box deletes a letter.
  for (QAction* a : {insertar, quitar}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tabla_->addAction(a);
  }
  connect(insertar, &QAction::triggered, this, &VentanaLinea::InsertarTramo);
  connect(quitar, &QAction::triggered, this, &VentanaLinea::QuitarTramo);
  connect(editar->addAction("&Empezar con este tramo"), &QAction::triggered, this,
          &VentanaLinea::EmpezarConTramo);
  editar->addSeparator();
  connect(Accion(editar, "&Copiar la línea", "copiarLinea",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
          &QAction::triggered, this, &VentanaLinea::Copiar);
  connect(Accion(editar, "Copiar el &enlace", "copiarEnlaceLinea",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)),
          &QAction::triggered, this, &VentanaLinea::CopiarEnlace);
}

void VentanaLinea::Copiar() {
  const std::string marca = MarcaDecimal(this);
  DatosRegistroLinea datos;
  datos.FechaHora =
      locale().toString(QDateTime::currentDateTime(), QLocale::LongFormat).toStdString();
  datos.Programa = Programa;
  datos.MarcaDecimal = marca;
  const Linea& linea = LineaEntregada();
  const CalculoLinea calculo = CalcularLinea(linea, marca);
  const auto& capacidad = Capacidad();
  const RegistroLinea registro =
      RedactarRegistroLinea(linea, calculo, capacidad ? &*capacidad : nullptr, datos);
  auto* mime = new QMimeData;
  mime->setText(Texto(registro.Texto));
  // As the calculation's record is pasted: the table marked as the fragment, in UTF-8 said so.
  mime->setHtml("<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->" +
                Texto(registro.Html) + "<!--EndFragment--></body></html>");
  QGuiApplication::clipboard()->setMimeData(mime);
  statusBar()->showMessage("Línea copiada al portapapeles", 5000);
}

void VentanaLinea::CopiarEnlace() {
  // The page's address is where the user keeps it: the fragment goes after it.
  const QString enlace = "#" + Texto(FragmentoEnlaceLinea(LineaEntregada()));
  QGuiApplication::clipboard()->setText(enlace);
  statusBar()->showMessage(
      "Enlace copiado: péguelo tras la dirección de la página para abrir en ella esta línea", 8000);
}

bool VentanaLinea::ImprimirEn(QPrinter& impresora) {
  const std::string marca = MarcaDecimal(this);
  const Linea& linea = LineaEntregada();
  const CalculoLinea calculo = CalcularLinea(linea, marca);
  HojaLinea hoja;
  hoja.Titulo = "Línea de tramos" + (linea.Nombre.empty() ? std::string() : ": " + linea.Nombre);
  hoja.Subtitulo =
      locale().toString(QDateTime::currentDateTime(), QLocale::LongFormat).toStdString() + " · " +
      Programa;
  const std::string unidad(NombreDe(linea.Unidad).Simbolo);
  hoja.Origen = (linea.Fuente.Tipo == TipoFuente::Deposito
                     ? "Origen: depósito, nivel del agua " + linea.Fuente.Cota + " m"
                     : "Origen: presión " + linea.Fuente.Presion + " " + unidad + " a la cota " +
                           linea.Fuente.Cota + " m") +
                " · ν " + linea.ViscCinem + " m²/s · caudal en el final " + linea.CaudalFinal +
                " l/s";
  const TotalesLinea& t = calculo.Totales;
  for (const Frase* f : {&t.PresionFinalFrase, &t.PresionMasBajaFrase})
    if (!f->Texto.empty())
      hoja.Conclusiones.push_back(f->Texto);
  if (const auto& capacidad = Capacidad())
    hoja.Conclusiones.push_back(capacidad->Mensaje.Texto);
  for (const AvisoLinea& aviso : calculo.Avisos)
    hoja.Conclusiones.push_back(aviso.Mensaje.Texto);
  return ImprimirLinea(impresora, hoja, linea, calculo, DescribirDibujo(linea, calculo, marca));
}

void VentanaLinea::Imprimir() {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  impresora.setDocName(windowTitle().remove("[*]"));
  if (dialogos_.ElegirImpresora(this, impresora) && !ImprimirEn(impresora)) {
    dialogos_.Avisar(this, "Imprimir la línea",
                     "No se pudo imprimir la línea: la impresora no la aceptó.");
  }
}

}  // namespace tramo
