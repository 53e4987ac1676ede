#include "window/ayuda/DialogoEleccion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "magnitudes/Magnitudes.h"
#include "orden/TextoNumero.h"
#include "tablas/TubosComerciales.h"
#include "window/LugarVentana.h"
#include "window/MarcaDecimal.h"
#include "window/UnidadesEnteras.h"
#include "window/accesible/EventosAccesibles.h"
#include "window/accesible/ListaConValor.h"
#include "window/ayuda/BotonesDialogo.h"
#include "window/ayuda/TextoConMarca.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The table's columns: the header shown, the one a screen reader says, and what it says before
// and after each cell's value, so that a row read whole says what each figure is.
struct ColumnaTabla {
  QString titulo;
  QString hablado;
  QString antes;
  QString despues;
  std::string FilaEleccion::*texto;  // nullptr: DN and the mark are not texts of the row
};

QString Hablado(Magnitud magnitud) {
  return Texto(DescripcionDe(magnitud).Hablado);
}

// "pérdida total" and " metros" for `magnitud`.
QString Antes(Magnitud magnitud) {
  const std::string_view sustantivo = DescripcionDe(magnitud).Sustantivo;
  return Texto(sustantivo.substr(sustantivo.find(' ') + 1)) + " ";
}
QString Despues(Magnitud magnitud) {
  return " " + Texto(DescripcionDe(magnitud).UnidadMagnitud.Palabras);
}

const std::vector<ColumnaTabla>& Columnas() {
  using enum Magnitud;
  const QString milimetros = Despues(DiamComerc);
  static const std::vector<ColumnaTabla> columnas{
      {"DN", "DN", "DN ", "", nullptr},
      {"Espesor\n[mm]", "Espesor, en milímetros", "espesor ", milimetros, &FilaEleccion::Espesor},
      {"Diámetro\ninterior [mm]", "Diámetro interior, en milímetros", "diámetro interior ",
       milimetros, &FilaEleccion::Interior},
      {"V\n[m/s]", Hablado(Veloc), Antes(Veloc), Despues(Veloc), &FilaEleccion::Veloc},
      {"hf\n[m]", Hablado(PerdFricc), Antes(PerdFricc), Despues(PerdFricc),
       &FilaEleccion::PerdFricc},
      {"hm\n[m]", Hablado(PerdMenores), Antes(PerdMenores), Despues(PerdMenores),
       &FilaEleccion::PerdMenores},
      {"HT\n[m]", Hablado(PerdTotal), Antes(PerdTotal), Despues(PerdTotal),
       &FilaEleccion::PerdTotal},
      {"Cumple", "Cumple los límites", "", "", nullptr},
  };
  return columnas;
}

constexpr int ColumnaDN = 0;
constexpr int ColumnaCumple = 7;  // the results V, hf, hm and HT are the four before it

QLineEdit* CajaLimite(const char* nombre, const QString& hablado) {
  auto* caja = new QLineEdit;
  caja->setObjectName(nombre);
  caja->setAccessibleName(hablado);
  caja->setPlaceholderText("sin límite");
  AnunciarFocoAntesQueSeleccion(caja);  // heard as the focus comes, as the window's boxes are
  return caja;
}

}  // namespace

DialogoEleccion::DialogoEleccion(TextosTramo seccion, const QString& clase,
                                 const LimitesEleccion& limites, QWidget* parent)
    : QDialog(parent), seccion_(std::move(seccion)), marca_(MarcaDecimal(parent)) {
  setObjectName("DialogoEleccion");
  setWindowTitle("Elegir tubería");
  // The class box as CALCULAR would read it, to the hundredth: "1" is 100, PN 10.
  const double leida = LeerNumero(clase.toStdString(), marca_) * 100;
  claseVentana_ = leida > 0 && leida < 10000 ? int(std::floor(leida + 0.5)) : 0;

  material_ = new QComboBox;
  material_->setObjectName("material");
  material_->setAccessibleName("Material");
  for (const MaterialTubo& m : MaterialesTubo())
    material_->addItem(Texto(m.Material));
  clase_ = new QComboBox;
  clase_->setObjectName("clase");
  clase_->setAccessibleName("Clase");

  perdTotalMaxima_ = CajaLimite("perdTotalMaxima", "Pérdida total como máximo, en metros");
  velocMinima_ = CajaLimite("velocMinima", "Velocidad como mínimo, en metros por segundo");
  velocMaxima_ = CajaLimite("velocMaxima", "Velocidad como máximo, en metros por segundo");
  perdTotalMaxima_->setText(Texto(limites.PerdTotalMaxima));
  velocMinima_->setText(Texto(limites.VelocMinima));
  velocMaxima_->setText(Texto(limites.VelocMaxima));

  auto* formulario = new QFormLayout;
  formulario->addRow("&Material:", material_);
  formulario->addRow("&Clase:", clase_);
  formulario->addRow("&Pérdida total HT como máximo [m]:", perdTotalMaxima_);
  formulario->addRow("Velocidad como mí&nimo [m/s]:", velocMinima_);
  formulario->addRow("Velocidad como má&ximo [m/s]:", velocMaxima_);
  // A reader says the caption that labels a box: it carries the box's words, without the
  // brackets and the slash it would spell out.
  for (QWidget* campo :
       {static_cast<QWidget*>(material_), static_cast<QWidget*>(clase_),
        static_cast<QWidget*>(perdTotalMaxima_), static_cast<QWidget*>(velocMinima_),
        static_cast<QWidget*>(velocMaxima_)}) {
    if (QWidget* rotulo = formulario->labelForField(campo))
      rotulo->setAccessibleName(campo->accessibleName());
  }
  // The lists' captions carry their choice too (ListaConValor.h).
  for (QComboBox* lista : {material_, clase_}) {
    NombrarConValor(qobject_cast<QLabel*>(formulario->labelForField(lista)), lista,
                    lista->accessibleName());
  }

  tabla_ = new QTableWidget(0, int(Columnas().size()));
  tabla_->setObjectName("tamanos");
  tabla_->setAccessibleName("Tamaños");
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
  // Each figure on one line, its column as wide as it needs (AjustarColumnas).
  tabla_->setWordWrap(false);
  tabla_->verticalHeader()->hide();
  tabla_->installEventFilter(this);
  for (int c = 0; c < int(Columnas().size()); ++c) {
    auto* cabecera = new QTableWidgetItem(Columnas()[c].titulo);
    cabecera->setData(Qt::AccessibleTextRole, Columnas()[c].hablado);
    tabla_->setHorizontalHeaderItem(c, cabecera);
  }
  // Sized by AjustarColumnas, not to their contents: a failure's kind would widen each column
  // it is in.
  tabla_->horizontalHeader()->setStretchLastSection(true);
  auto* rotuloTabla =
      new QLabel("&Tamaños (cada fila, lo que CALCULAR da con su diámetro interior):");
  rotuloTabla->setBuddy(tabla_);
  rotuloTabla->setWordWrap(true);

  aviso_ = new QLabel;
  aviso_->setObjectName("aviso");
  aviso_->setWordWrap(true);

  auto* nota = new QLabel(
      "«Aceptar» escribe el diámetro interior de la fila elegida en la casilla del diámetro.");
  nota->setWordWrap(true);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(formulario);
  todo->addWidget(rotuloTabla);
  todo->addWidget(tabla_, 1);
  todo->addWidget(aviso_);
  todo->addWidget(nota);
  todo->addWidget(BotonesAceptarCancelar(this));
  anuncio_ = new Anuncio(this);

  decir_.setSingleShot(true);
  connect(&decir_, &QTimer::timeout, this, &DialogoEleccion::DecirResultado);
  connect(material_, &QComboBox::currentIndexChanged, this, &DialogoEleccion::LlenarClases);
  connect(clase_, &QComboBox::currentIndexChanged, this, &DialogoEleccion::Actualizar);
  for (QLineEdit* limite : {perdTotalMaxima_, velocMinima_, velocMaxima_})
    connect(limite, &QLineEdit::textChanged, this, &DialogoEleccion::Actualizar);

  LlenarClases();
  decir_.stop();
  anuncio_->hide();  // the table itself is heard as the dialog opens
  // As wide as the table's figures, and whole on the screen with its frame however large the
  // letters (QT_SCALE_FACTOR).
  AjustarAPantalla(*this, sizeHint().expandedTo(QSize(std::max(640, AnchoParaLaTabla()), 640)));
  tabla_->setFocus();
}

void DialogoEleccion::LlenarClases() {
  const QSignalBlocker sinAvisos(clase_);
  const int antes = clase_->count() > 0 ? clase_->currentData().toInt() : claseVentana_;
  clase_->clear();
  // Named as the material's standard names them ("PN 10", "C40"), in rising order.
  for (const ClaseTubo& clase : ClasesDe(material_->currentText().toStdString()))
    clase_->addItem(ConMarcaDecimal(clase.Nombre, this), clase.CentesimasMPa);
  // The class chosen before, or the window's; else PN 10, the commonest for mains.
  for (int buscada : {antes, 100}) {
    if (const int i = clase_->findData(buscada); i >= 0) {
      clase_->setCurrentIndex(i);
      break;
    }
  }
  Actualizar();
}

LimitesEleccion DialogoEleccion::Limites() const {
  return {perdTotalMaxima_->text().toStdString(), velocMinima_->text().toStdString(),
          velocMaxima_->text().toStdString()};
}

void DialogoEleccion::Actualizar() {
  eleccion_ = ElegirTubo(seccion_, material_->currentText().toStdString(),
                         clase_->currentData().toInt(), Limites(), marca_);

  const QSignalBlocker sinAvisos(tabla_);
  tabla_->clearSpans();
  tabla_->setRowCount(int(eleccion_.Filas.size()));
  for (int f = 0; f < int(eleccion_.Filas.size()); ++f) {
    const FilaEleccion& fila = eleccion_.Filas[std::size_t(f)];
    const int primeraConFallo = ColumnaCumple - fila.CeldasConFallo;
    for (int c = 0; c < int(Columnas().size()); ++c) {
      const ColumnaTabla& columna = Columnas()[std::size_t(c)];
      QString texto = columna.texto        ? Texto(fila.*columna.texto)
                      : c == ColumnaCumple ? Texto(TextoCumple(fila))
                                           : Texto(fila.Nominal);
      // Heard with what it is; a failure's kind has no unit; a size, as a sentence names it;
      // the mark, which limits the row breaks, in words.
      const bool conUnidad =
          !texto.isEmpty() && (texto[0].isDigit() || texto[0] == '-' || texto[0] == '<');
      auto* celda = new QTableWidgetItem;
      celda->setData(Qt::AccessibleTextRole, c == ColumnaDN ? Texto(fila.Medida)
                                             : c == ColumnaCumple
                                                 ? Texto(TextoCumpleHablado(fila))
                                                 : columna.antes +
                                                       Texto(CifraHablada(texto.toStdString())) +
                                                       (conUnidad ? columna.despues : QString()));
      // The kind is written once, across the cells it fills; each is still heard with it.
      const bool cubierta = c > primeraConFallo && c < ColumnaCumple;
      celda->setText(cubierta ? QString() : texto);
      celda->setTextAlignment(c == ColumnaCumple || c >= primeraConFallo
                                  ? Qt::AlignLeft | Qt::AlignVCenter
                                  : Qt::AlignRight | Qt::AlignVCenter);
      // The mark is the word; bold only repeats it for the eye.
      QFont letra = celda->font();
      letra.setBold(fila.Cumple);
      celda->setFont(letra);
      tabla_->setItem(f, c, celda);
    }
    if (fila.CeldasConFallo > 1)
      tabla_->setSpan(f, primeraConFallo, 1, fila.CeldasConFallo);
  }
  AjustarColumnas();
  if (isVisible() && AnchoParaLaTabla() > width())
    AjustarAPantalla(*this, QSize(AnchoParaLaTabla(), height()));
  if (eleccion_.Menor)
    ElegirFila(int(*eleccion_.Menor));
  else if (tabla_->rowCount() > 0 && tabla_->selectedItems().isEmpty())
    ElegirFila(0);

  aviso_->setText(UnidadesEnteras(Texto(eleccion_.Resumen)));
  // Read with the dialog as it opens: heard with the units in words, not their symbols.
  aviso_->setAccessibleName(Texto(eleccion_.ResumenHablado));
  // A list's new choice is said at once; typing in a limit, once it pauses.
  decir_.start(material_->hasFocus() || clase_->hasFocus() ? 0 : 700);
}

// Each column as wide as its header and its figures. A failure's kind, written once across the
// cells it fills, widens them only where together they are narrower than its words: the column
// "Cumple" then stays beside them, in view.
void DialogoEleccion::AjustarColumnas() {
  const int columnas = tabla_->columnCount();
  std::vector<int> anchos(std::size_t(columnas), 0);
  for (int c = 0; c < columnas; ++c)
    anchos[std::size_t(c)] = tabla_->horizontalHeader()->sectionSizeHint(c);
  // A cell's text is drawn within the grid's line at its right, as QTableView's own fit has it.
  const int rejilla = tabla_->showGrid() ? 1 : 0;
  const auto ancho = [this, rejilla](int f, int c) {
    return tabla_->sizeHintForIndex(tabla_->model()->index(f, c)).width() + rejilla;
  };
  for (int f = 0; f < tabla_->rowCount(); ++f) {
    const int primeraConFallo = ColumnaCumple - eleccion_.Filas[std::size_t(f)].CeldasConFallo;
    for (int c = 0; c < columnas; ++c) {
      if (c < primeraConFallo || c == ColumnaCumple)
        anchos[std::size_t(c)] = std::max(anchos[std::size_t(c)], ancho(f, c));
    }
  }
  for (int f = 0; f < tabla_->rowCount(); ++f) {
    const int celdas = eleccion_.Filas[std::size_t(f)].CeldasConFallo;
    if (celdas == 0)
      continue;
    const auto primera = anchos.begin() + (ColumnaCumple - celdas);
    const int falta =
        ancho(f, ColumnaCumple - celdas) - std::accumulate(primera, primera + celdas, 0);
    // Shared out evenly, the first cells taking what does not divide.
    for (int i = 0; falta > 0 && i < celdas; ++i)
      primera[i] += falta / celdas + (i < falta % celdas ? 1 : 0);
  }
  for (int c = 0; c < columnas; ++c)
    tabla_->horizontalHeader()->resizeSection(c, anchos[std::size_t(c)]);
  anchoColumnas_ = std::accumulate(anchos.begin(), anchos.end(), 0);
}

// The dialog's width that shows every column whole, the vertical scroll bar beside them.
int DialogoEleccion::AnchoParaLaTabla() const {
  const QMargins margenes = layout()->contentsMargins();
  return anchoColumnas_ + 2 * tabla_->frameWidth() +
         tabla_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabla_) +
         margenes.left() + margenes.right();
}

// Qt 6.4.2's QTableView tells a screen reader that the focus went to its new current cell even
// when the table has not the focus (Orca 43 then reads a row while the user types a limit), and
// tells it nothing when the table takes the focus (Orca says the table, not the row). So the row
// chosen from elsewhere is only selected, and made current as the table takes the focus, which
// Orca hears as the row. Seen with Qt 6.4.2 (Debian 12); it can go once the table's cell focus
// follows the widget's (check with escuchar_con_orca).
void DialogoEleccion::ElegirFila(int fila) {
  if (tabla_->hasFocus()) {
    tabla_->selectRow(fila);
  } else {
    tabla_->selectionModel()->select(
        tabla_->model()->index(fila, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  tabla_->scrollTo(tabla_->model()->index(fila, 0));
}

bool DialogoEleccion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tabla_ && evento->type() == QEvent::FocusIn) {
    // Once the table's own focus has been told, so that the row's comes after it.
    QTimer::singleShot(0, tabla_, [this] {
      const QModelIndexList filas = tabla_->selectionModel()->selectedRows();
      if (filas.isEmpty() || !tabla_->hasFocus())
        return;
      tabla_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
      tabla_->selectionModel()->setCurrentIndex(filas.first(), QItemSelectionModel::NoUpdate);
    });
  }
  return QDialog::eventFilter(objeto, evento);
}

// What changed, said once typing pauses: the smallest row that meets the limits, or why none does.
void DialogoEleccion::DecirResultado() {
  anuncio_->Decir(ConEleccionEnfocada({material_, clase_}, Texto(eleccion_.ResumenHablado)));
}

const FilaEleccion* DialogoEleccion::Elegida() const {
  const QModelIndexList filas = tabla_->selectionModel()->selectedRows();
  if (filas.isEmpty() || filas.first().row() >= int(eleccion_.Filas.size()))
    return nullptr;
  return &eleccion_.Filas[std::size_t(filas.first().row())];
}

QString DialogoEleccion::DiametroInterior() const {
  const FilaEleccion* fila = Elegida();
  return fila != nullptr ? Texto(fila->Interior) : QString();
}

ValorDeTabla DialogoEleccion::DeTabla() const {
  const FilaEleccion* fila = Elegida();
  return fila != nullptr ? fila->DeTabla : ValorDeTabla{};
}

// Without a window manager a new window does not get the keyboard by itself.
void DialogoEleccion::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  activateWindow();
}

}  // namespace tramo
