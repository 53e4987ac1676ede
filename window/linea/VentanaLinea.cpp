#include "window/linea/VentanaLinea.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <array>

#include "linea/DibujoLinea.h"
#include "window/MarcaDecimal.h"
#include "window/UnidadesEnteras.h"
#include "window/ayuda/MenuCaja.h"
#include "window/ayuda/MenusTipicos.h"
#include "window/ayuda/TextoConMarca.h"
#include "window/ayuda/ValorDeTablaCaja.h"
#include "window/linea/ComandosTramos.h"
#include "window/linea/DelegadoTramos.h"
#include "window/linea/ModeloTramos.h"
#include "window/linea/VistaDibujo.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The choices of limits: by hand, or the building code's for a kind of tap and of pipe.
struct Norma {
  const char* Rotulo;
  AparatoCte Aparato;
  MaterialCte Material;
};
constexpr std::array<Norma, 4> Normas{{
    {"CTE DB HS 4: grifos, tubo metálico", AparatoCte::GrifoComun, MaterialCte::Metalico},
    {"CTE DB HS 4: grifos, tubo plástico o multicapa", AparatoCte::GrifoComun,
     MaterialCte::TermoplasticoOMulticapa},
    {"CTE DB HS 4: fluxores o calentadores, tubo metálico", AparatoCte::FluxorOCalentador,
     MaterialCte::Metalico},
    {"CTE DB HS 4: fluxores o calentadores, tubo plástico o multicapa",
     AparatoCte::FluxorOCalentador, MaterialCte::TermoplasticoOMulticapa},
}};

// The code's limits with their figures written with the window's mark, as if typed.
LimitesLinea LimitesNorma(const Norma& norma, UnidadPresion unidad, const QWidget* ventana) {
  LimitesLinea l = LimitesCte(norma.Aparato, norma.Material, unidad);
  for (std::string* t :
       {&l.PresionMinima, &l.PresionMinimaFinal, &l.PresionMaxima, &l.VelocMinima, &l.VelocMaxima})
    *t = ConMarcaDecimal(*t, ventana).toStdString();
  return l;
}

bool Iguales(const LimitesLinea& a, const LimitesLinea& b) {
  return a.PresionMinima == b.PresionMinima && a.PresionMinimaFinal == b.PresionMinimaFinal &&
         a.PresionMaxima == b.PresionMaxima && a.VelocMinima == b.VelocMinima &&
         a.VelocMaxima == b.VelocMaxima && a.ClaseContraEstatica == b.ClaseContraEstatica &&
         a.Norma == b.Norma;
}

QLineEdit* Caja(const char* nombre, const QString& accesible, QWidget* padre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(nombre);
  caja->setAccessibleName(accesible);
  return caja;
}

}  // namespace

VentanaLinea::VentanaLinea(std::function<Linea()> desdeFormulario, QWidget* padre)
    : QMainWindow(padre, Qt::Window), desdeFormulario_(std::move(desdeFormulario)) {
  setObjectName("VentanaLinea");
  setAttribute(Qt::WA_DeleteOnClose, false);
  pila_ = new QUndoStack(this);
  modelo_ = new ModeloTramos(pila_, this);
  dialogos_.PreguntarGuardar = [](QWidget* ventana, const QString& pregunta) {
    return QMessageBox::question(ventana, "Línea de tramos", pregunta,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save);
  };
  dialogos_.Avisar = [](QWidget* ventana, const QString& titulo, const QString& mensaje) {
    QMessageBox::warning(ventana, titulo, mensaje);
  };
  DialogosDelSistema(dialogos_);

  auto* central = new QWidget(this);
  auto* columna = new QVBoxLayout(central);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(CrearCabecera(), 3);
  arriba->addWidget(CrearLimites(), 2);
  columna->addLayout(arriba);

  auto* botones = new QHBoxLayout;
  auto* empezar = new QPushButton("E&mpezar con este tramo", central);
  empezar->setObjectName("empezarConTramo");
  empezar->setToolTip("Una línea nueva con un tramo: los datos de la ventana principal");
  auto* anadir = new QPushButton("Aña&dir tramo (Insert)", central);
  anadir->setObjectName("anadirTramo");
  auto* quitar = new QPushButton("&Quitar tramo (Supr)", central);
  quitar->setObjectName("quitarTramo");
  connect(empezar, &QPushButton::clicked, this, &VentanaLinea::EmpezarConTramo);
  connect(anadir, &QPushButton::clicked, this, &VentanaLinea::InsertarTramo);
  connect(quitar, &QPushButton::clicked, this, &VentanaLinea::QuitarTramo);
  botones->addWidget(empezar);
  botones->addWidget(anadir);
  botones->addWidget(quitar);
  botones->addStretch();
  columna->addLayout(botones);

  tabla_ = new QTableView(central);
  tabla_->setObjectName("tablaTramos");
  tabla_->setAccessibleName("Tramos de la línea");
  tabla_->setModel(modelo_);
  tabla_->setItemDelegate(new DelegadoTramos(*modelo_, tabla_));
  tabla_->setSelectionBehavior(QAbstractItemView::SelectItems);
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->setTabKeyNavigation(true);
  tabla_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabla_->horizontalHeader()->setStretchLastSection(true);
  tabla_->setWordWrap(false);

  dibujo_ = new VistaDibujo(central);
  auto* partes = new QSplitter(Qt::Vertical, central);
  partes->addWidget(tabla_);
  partes->addWidget(dibujo_);
  partes->setStretchFactor(0, 1);
  partes->setStretchFactor(1, 1);
  columna->addWidget(partes, 1);

  totales_ = new QLabel(central);
  totales_->setObjectName("totalesLinea");
  totales_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  totales_->setFocusPolicy(Qt::TabFocus);
  totales_->setWordWrap(true);
  avisos_ = new QLabel(central);
  avisos_->setObjectName("avisosLinea");
  avisos_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  avisos_->setFocusPolicy(Qt::TabFocus);
  avisos_->setWordWrap(true);
  avisos_->setStyleSheet("color: #A00000");
  columna->addWidget(totales_);
  columna->addWidget(avisos_);
  setCentralWidget(central);

  temporizadorCapacidad_ = new QTimer(this);
  temporizadorCapacidad_->setSingleShot(true);
  temporizadorCapacidad_->setInterval(150);
  connect(temporizadorCapacidad_, &QTimer::timeout, this, &VentanaLinea::CalcularCapacidad);

  modelo_->AlCambiar([this] { Recalcular(); });
  connect(pila_, &QUndoStack::cleanChanged, this, [this] { PonerTitulo(); });
  CrearAcciones();
  CrearAyudasCeldas();

  // A new line: one section to type into, at the window's mark.
  Linea nueva;
  nueva.ViscCinem = ConMarcaDecimal(nueva.ViscCinem, this).toStdString();
  nueva.Tramos.emplace_back();
  Reemplazar(std::move(nueva), {});
  const int alto = fontMetrics().height();
  resize(alto * 70, alto * 48);
}

// Qt deletes this window's children after its members and after it has stopped being a
// VentanaLinea: the undo stack, cleared as it goes, would call back into it, and the table's view
// may still ask its model for a cell. So the stack is unhooked and the model lets go of the
// results before they are freed.
VentanaLinea::~VentanaLinea() {
  pila_->disconnect(this);
  temporizadorCapacidad_->stop();
  const QSignalBlocker sinAvisos(modelo_);
  modelo_->PonerCalculo(nullptr);
}

QWidget* VentanaLinea::CrearCabecera() {
  auto* grupo = new QGroupBox("Origen y agua", this);
  auto* forma = new QFormLayout(grupo);
  nombre_ = Caja("nombreLinea", "Nombre de la línea", grupo);
  forma->addRow("&Nombre de la línea:", nombre_);

  tipoFuente_ = new QComboBox(grupo);
  tipoFuente_->setObjectName("tipoFuente");
  tipoFuente_->addItems({"Depósito: nivel libre del agua", "Presión conocida en un punto"});
  tipoFuente_->setAccessibleName("Origen");
  forma->addRow("&Origen:", tipoFuente_);

  cota_ = Caja("cotaFuente", "Cota del origen en metros", grupo);
  rotuloCota_ = new QLabel(grupo);
  rotuloCota_->setBuddy(cota_);
  forma->addRow(rotuloCota_, cota_);

  auto* filaPresion = new QHBoxLayout;
  presion_ = Caja("presionFuente", "Presión en el origen", grupo);
  unidad_ = new QComboBox(grupo);
  unidad_->setObjectName("unidadPresion");
  unidad_->addItems({"m c.a.", "kPa", "bar"});
  unidad_->setAccessibleName("Unidad de presión");
  filaPresion->addWidget(presion_, 1);
  filaPresion->addWidget(unidad_);
  auto* rotuloPresion = new QLabel("&Presión:", grupo);
  rotuloPresion->setBuddy(presion_);
  forma->addRow(rotuloPresion, filaPresion);

  visc_ =
      Caja("viscLinea", "Viscosidad cinemática del agua en metros cuadrados por segundo", grupo);
  visc_->setToolTip("Menú de la caja: «Agua a…», según su temperatura");
  AmpliarMenuContextual(visc_, MenuViscosidadAgua);
  forma->addRow("&ν [m²/s]:", visc_);

  caudalFinal_ = Caja("caudalFinal", "Caudal en el final de la línea en litros por segundo", grupo);
  forma->addRow("Caudal en el &final [l/s]:", caudalFinal_);

  for (QLineEdit* caja : {nombre_, cota_, presion_, visc_, caudalFinal_})
    connect(caja, &QLineEdit::textChanged, this, [this] { LeerCabecera(); });
  connect(tipoFuente_, &QComboBox::currentIndexChanged, this, [this] { LeerCabecera(); });
  connect(unidad_, &QComboBox::currentIndexChanged, this, [this] {
    LeerCabecera();
    // The code's pressures are written again in the new unit.
    if (norma_->currentIndex() > 0)
      ElegirNorma(norma_->currentIndex());
  });
  return grupo;
}

QWidget* VentanaLinea::CrearLimites() {
  auto* grupo = new QGroupBox("Límites", this);
  auto* forma = new QFormLayout(grupo);
  norma_ = new QComboBox(grupo);
  norma_->setObjectName("normaLimites");
  norma_->setAccessibleName("Límites");
  norma_->addItem("Escritos a mano");
  for (const Norma& n : Normas)
    norma_->addItem(n.Rotulo);
  norma_->setToolTip(
      "Las cifras del Código Técnico de la Edificación, DB HS 4 «Suministro de agua» (2.1.3 y "
      "4.2.1). Son las de esa norma para el agua de un edificio; un proyecto puede fijar otras.");
  forma->addRow("&Según:", norma_);
  presionMinima_ = Caja("presionMinima", "Presión mínima en todo punto", grupo);
  presionMinimaFinal_ = Caja("presionMinimaFinal", "Presión mínima en el final", grupo);
  presionMaxima_ = Caja("presionMaxima", "Presión máxima", grupo);
  velocMinima_ = Caja("velocMinima", "Velocidad mínima en metros por segundo", grupo);
  velocMaxima_ = Caja("velocMaxima", "Velocidad máxima en metros por segundo", grupo);
  forma->addRow("Presión mínima:", presionMinima_);
  forma->addRow("Mínima en el final:", presionMinimaFinal_);
  forma->addRow("Presión máxima:", presionMaxima_);
  forma->addRow("V mínima [m/s]:", velocMinima_);
  forma->addRow("V máxima [m/s]:", velocMaxima_);
  claseEstatica_ = new QCheckBox("La clase de cada tubo frente a su presión estática", grupo);
  claseEstatica_->setObjectName("claseEstatica");
  forma->addRow(claseEstatica_);
  for (QLineEdit* caja :
       {presionMinima_, presionMinimaFinal_, presionMaxima_, velocMinima_, velocMaxima_})
    connect(caja, &QLineEdit::textEdited, this, [this] {
      // Typed by hand, the limits are no longer the code's.
      norma_->setCurrentIndex(0);
      LeerLimites();
    });
  connect(claseEstatica_, &QCheckBox::toggled, this, [this] { LeerLimites(); });
  connect(norma_, &QComboBox::activated, this, &VentanaLinea::ElegirNorma);
  return grupo;
}

void VentanaLinea::ElegirNorma(int indice) {
  if (indice > 0) {
    modelo_->Cabecera().Limites =
        LimitesNorma(Normas[std::size_t(indice - 1)], modelo_->LineaActual().Unidad, this);
  } else {
    modelo_->Cabecera().Limites.Norma.clear();
  }
  cabeceraCambiada_ = true;
  MostrarCabecera();
  Recalcular();
}

void VentanaLinea::MostrarCabecera() {
  const Linea& linea = modelo_->LineaActual();
  const std::array<QSignalBlocker, 13> callados{
      QSignalBlocker(nombre_),        QSignalBlocker(tipoFuente_),  QSignalBlocker(cota_),
      QSignalBlocker(presion_),       QSignalBlocker(unidad_),      QSignalBlocker(visc_),
      QSignalBlocker(caudalFinal_),   QSignalBlocker(norma_),       QSignalBlocker(presionMinima_),
      QSignalBlocker(presionMaxima_), QSignalBlocker(velocMinima_), QSignalBlocker(velocMaxima_),
      QSignalBlocker(claseEstatica_)};
  const QSignalBlocker calladoFinal(presionMinimaFinal_);
  nombre_->setText(Texto(linea.Nombre));
  tipoFuente_->setCurrentIndex(linea.Fuente.Tipo == TipoFuente::Deposito ? 0 : 1);
  cota_->setText(Texto(linea.Fuente.Cota));
  presion_->setText(Texto(linea.Fuente.Presion));
  unidad_->setCurrentIndex(int(linea.Unidad));
  visc_->setText(Texto(linea.ViscCinem));
  if (linea.AguaDeTabla)
    RecordarValorDeTabla(*visc_, *linea.AguaDeTabla);
  caudalFinal_->setText(Texto(linea.CaudalFinal));
  const LimitesLinea& l = linea.Limites;
  presionMinima_->setText(Texto(l.PresionMinima));
  presionMinimaFinal_->setText(Texto(l.PresionMinimaFinal));
  presionMaxima_->setText(Texto(l.PresionMaxima));
  velocMinima_->setText(Texto(l.VelocMinima));
  velocMaxima_->setText(Texto(l.VelocMaxima));
  claseEstatica_->setChecked(l.ClaseContraEstatica);
  int norma = 0;
  for (std::size_t i = 0; i < Normas.size(); ++i) {
    if (!l.Norma.empty() && Iguales(l, LimitesNorma(Normas[i], linea.Unidad, this)))
      norma = int(i) + 1;
  }
  norma_->setCurrentIndex(norma);
  const bool deposito = linea.Fuente.Tipo == TipoFuente::Deposito;
  rotuloCota_->setText(deposito ? "Ni&vel del agua [m]:" : "&Cota del punto [m]:");
  presion_->setEnabled(!deposito);
  const QString unidad = unidad_->currentText();
  for (QLineEdit* caja : {presionMinima_, presionMinimaFinal_, presionMaxima_})
    caja->setPlaceholderText(unidad);
}

void VentanaLinea::LeerCabecera() {
  Linea& linea = modelo_->Cabecera();
  linea.Nombre = nombre_->text().toStdString();
  linea.Fuente.Tipo = tipoFuente_->currentIndex() == 0 ? TipoFuente::Deposito : TipoFuente::Presion;
  linea.Fuente.Cota = cota_->text().toStdString();
  linea.Fuente.Presion = presion_->text().toStdString();
  linea.Unidad = UnidadPresion(unidad_->currentIndex());
  linea.ViscCinem = visc_->text().toStdString();
  linea.AguaDeTabla = ValorDeTablaVigente(*visc_);
  linea.CaudalFinal = caudalFinal_->text().toStdString();
  const bool deposito = linea.Fuente.Tipo == TipoFuente::Deposito;
  rotuloCota_->setText(deposito ? "Ni&vel del agua [m]:" : "&Cota del punto [m]:");
  presion_->setEnabled(!deposito);
  cabeceraCambiada_ = true;
  Recalcular();
}

void VentanaLinea::LeerLimites() {
  LimitesLinea& l = modelo_->Cabecera().Limites;
  l.PresionMinima = presionMinima_->text().toStdString();
  l.PresionMinimaFinal = presionMinimaFinal_->text().toStdString();
  l.PresionMaxima = presionMaxima_->text().toStdString();
  l.VelocMinima = velocMinima_->text().toStdString();
  l.VelocMaxima = velocMaxima_->text().toStdString();
  l.ClaseContraEstatica = claseEstatica_->isChecked();
  if (norma_->currentIndex() == 0)
    l.Norma.clear();
  cabeceraCambiada_ = true;
  Recalcular();
}

void VentanaLinea::Recalcular() {
  const std::string marca = MarcaDecimal(this);
  const Linea& linea = modelo_->LineaActual();
  calculo_ = CalcularLinea(linea, marca);
  modelo_->PonerCalculo(&calculo_);
  dibujo_->Poner(DescribirDibujo(linea, calculo_, marca));
  capacidad_.reset();
  MostrarTotales();
  PonerTitulo();
  temporizadorCapacidad_->start();
}

const std::optional<CapacidadLinea>& VentanaLinea::Capacidad() {
  if (!capacidad_)
    CalcularCapacidad();
  return capacidad_;
}

void VentanaLinea::CalcularCapacidad() {
  temporizadorCapacidad_->stop();
  capacidad_ = tramo::CalcularCapacidad(modelo_->LineaActual(), MarcaDecimal(this));
  MostrarTotales();
}

void VentanaLinea::MostrarTotales() {
  const TotalesLinea& t = calculo_.Totales;
  QStringList lineas{Texto(t.PresionFinalFrase.Texto), Texto(t.PresionMasBajaFrase.Texto)};
  QStringList hablado{Texto(t.PresionFinalFrase.Hablado), Texto(t.PresionMasBajaFrase.Hablado)};
  if (capacidad_) {
    lineas << Texto(capacidad_->Mensaje.Texto);
    hablado << Texto(capacidad_->Mensaje.Hablado);
  } else {
    lineas << "Caudal que puede llevar: calculando…";
    hablado << lineas.last();
  }
  lineas.removeAll(QString());
  hablado.removeAll(QString());
  totales_->setText(UnidadesEnteras(lineas.join('\n')));
  totales_->setAccessibleName(hablado.join(". "));

  QStringList avisos, avisosHablados;
  for (const AvisoLinea& aviso : calculo_.Avisos) {
    avisos << Texto(aviso.Mensaje.Texto);
    avisosHablados << Texto(aviso.Mensaje.Hablado);
  }
  avisos_->setText(avisos.isEmpty() ? QString() : UnidadesEnteras("Avisos:\n" + avisos.join('\n')));
  avisos_->setAccessibleName(avisos.isEmpty() ? "Sin avisos"
                                              : "Avisos: " + avisosHablados.join(". "));
  avisos_->setVisible(!avisos.isEmpty());
}

bool VentanaLinea::Modificada() const {
  return cabeceraCambiada_ || !pila_->isClean();
}

void VentanaLinea::PonerTitulo() {
  const std::string& nombre = modelo_->LineaActual().Nombre;
  QString titulo = "Línea de tramos";
  if (!nombre.empty())
    titulo += ": " + Texto(nombre);
  else if (!archivo_.isEmpty())
    titulo += ": " + QFileInfo(archivo_).fileName();
  setWindowTitle(titulo + "[*]");
  setWindowModified(Modificada());
}

void VentanaLinea::Reemplazar(Linea linea, const QString& archivo) {
  pila_->clear();
  archivo_ = archivo;
  modelo_->PonerLinea(std::move(linea));
  MostrarCabecera();
  cabeceraCambiada_ = false;
  pila_->setClean();
  Recalcular();
  if (modelo_->rowCount() > 0)
    tabla_->setCurrentIndex(modelo_->index(0, 0));
}

void VentanaLinea::InsertarTramo() {
  const QModelIndex actual = tabla_->currentIndex();
  const int fila = actual.isValid() ? actual.row() + 1 : modelo_->rowCount();
  pila_->push(new InsertarTramoComando(*modelo_, fila, TramoLinea{}));
  tabla_->setCurrentIndex(modelo_->index(fila, 0));
  tabla_->setFocus();
}

void VentanaLinea::QuitarTramo() {
  const QModelIndex actual = tabla_->currentIndex();
  if (!actual.isValid())
    return;
  const int columna = actual.column();
  pila_->push(new QuitarTramoComando(*modelo_, actual.row()));
  if (modelo_->rowCount() > 0)
    tabla_->setCurrentIndex(
        modelo_->index(std::min(actual.row(), modelo_->rowCount() - 1), columna));
  tabla_->setFocus();
}

void VentanaLinea::EmpezarConTramo() {
  if (!PuedePerderse())
    return;
  Reemplazar(desdeFormulario_(), {});
}

void VentanaLinea::closeEvent(QCloseEvent* evento) {
  if (PuedePerderse())
    evento->accept();
  else
    evento->ignore();
}

}  // namespace tramo
