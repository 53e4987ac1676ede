#include "window/linea/ModeloTramos.h"

#include <QBrush>
#include <QColor>
#include <QUndoStack>
#include <array>

#include "linea/Presion.h"
#include "window/linea/ComandosTramos.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

struct CabeceraColumna {
  const char* Rotulo;  // the column's heading, with its unit
  const char* Nombre;  // what a screen reader says of it
};

// In the order of ColumnaTramo. The pressure's unit is the line's, added where it is shown.
constexpr std::array<CabeceraColumna, ColumnasTramo> Cabeceras{{
    {"Nombre", "Nombre del tramo"},
    {"L [m]", "Longitud en metros"},
    {"D [mm]", "Diámetro interior en milímetros"},
    {"ks [m]", "Rugosidad absoluta en metros"},
    {"Km", "Coeficiente de pérdidas menores"},
    {"Clase [MPa]", "Clase del tubo en megapascales"},
    {"Cota final [m]", "Cota del punto final en metros"},
    {"Extracción [l/s]", "Caudal que se extrae en el punto final, en litros por segundo"},
    {"Q [l/s]", "Caudal del tramo en litros por segundo"},
    {"V [m/s]", "Velocidad en metros por segundo"},
    {"HT [m]", "Pérdida total en metros"},
    {"Carga final [m]", "Carga piezométrica en el punto final, en metros"},
    {"Presión final", "Presión en el punto final"},
    {"Avisos", "Avisos"},
}};

}  // namespace

std::string* TextoDe(TramoLinea& tramo, ColumnaTramo columna) {
  switch (columna) {
    case ColumnaTramo::Nombre:
      return &tramo.Nombre;
    case ColumnaTramo::Long:
      return &tramo.Long;
    case ColumnaTramo::DiamComerc:
      return &tramo.DiamComerc;
    case ColumnaTramo::CoefRugos:
      return &tramo.CoefRugos;
    case ColumnaTramo::PerdMenores:
      return &tramo.PerdMenores;
    case ColumnaTramo::Clase:
      return &tramo.Clase;
    case ColumnaTramo::CotaFinal:
      return &tramo.CotaFinal;
    case ColumnaTramo::Extraccion:
      return &tramo.Extraccion;
    default:
      return nullptr;
  }
}

const std::string* TextoDe(const TramoLinea& tramo, ColumnaTramo columna) {
  return TextoDe(const_cast<TramoLinea&>(tramo), columna);
}

std::optional<ValorDeTabla>* DeTablaDe(TramoLinea& tramo, ColumnaTramo columna) {
  switch (columna) {
    case ColumnaTramo::DiamComerc:
    case ColumnaTramo::Clase:
      return &tramo.TuboDeTabla;
    case ColumnaTramo::CoefRugos:
      return &tramo.RugosidadDeTabla;
    case ColumnaTramo::PerdMenores:
      return &tramo.AccesoriosDeTabla;
    default:
      return nullptr;
  }
}

ModeloTramos::ModeloTramos(QUndoStack* pila, QObject* padre)
    : QAbstractTableModel(padre), pila_(pila) {}

int ModeloTramos::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : int(linea_.Tramos.size());
}

int ModeloTramos::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : ColumnasTramo;
}

QString ModeloTramos::Mostrado(int fila, ColumnaTramo columna) const {
  if (Escrita(columna))
    return Texto(*TextoDe(linea_.Tramos[std::size_t(fila)], columna));
  if (calculo_ == nullptr || std::size_t(fila) >= calculo_->Tramos.size())
    return {};
  const TramoCalculado& tramo = calculo_->Tramos[std::size_t(fila)];
  const PuntoCalculado& fin = calculo_->Puntos[std::size_t(fila) + 1];
  switch (columna) {
    case ColumnaTramo::Caudal:
      return Texto(tramo.CaudalMostrado);
    case ColumnaTramo::Veloc:
      return Texto(tramo.Calculo.Mostrados[Magnitud::Veloc]);
    case ColumnaTramo::PerdTotal:
      return Texto(tramo.Calculo.Mostrados[Magnitud::PerdTotal]);
    case ColumnaTramo::Piezometrica:
      return Texto(fin.Mostrados.Piezometrica);
    case ColumnaTramo::Presion:
      return Texto(fin.Mostrados.Presion);
    case ColumnaTramo::Avisos:
      return AvisosDeFila(fila, false);
    default:
      return {};
  }
}

QString ModeloTramos::AvisosDeFila(int fila, bool hablados) const {
  if (calculo_ == nullptr)
    return {};
  const std::size_t numero = std::size_t(fila) + 1;
  QStringList avisos;
  for (const AvisoLinea& aviso : calculo_->Avisos) {
    if (aviso.Numero == numero)
      avisos << Texto(hablados ? aviso.Mensaje.Hablado : aviso.Mensaje.Texto);
  }
  return avisos.join(' ');
}

bool ModeloTramos::FueraDeLimite(int fila) const {
  if (calculo_ == nullptr)
    return false;
  for (const AvisoLinea& aviso : calculo_->Avisos) {
    if (aviso.Numero == std::size_t(fila) + 1)
      return true;
  }
  return false;
}

QVariant ModeloTramos::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= rowCount())
    return {};
  const int fila = indice.row();
  const auto columna = ColumnaTramo(indice.column());
  switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Mostrado(fila, columna);
    case Qt::ToolTipRole:
      return columna == ColumnaTramo::Avisos ? AvisosDeFila(fila, false) : QVariant();
    case Qt::AccessibleDescriptionRole: {
      // Each cell heard with the section it belongs to and the pressure at its end.
      QString frase = headerData(fila, Qt::Vertical, Qt::AccessibleTextRole).toString();
      const QString avisos = AvisosDeFila(fila, true);
      if (!avisos.isEmpty())
        frase += ". " + avisos;
      return frase;
    }
    case Qt::TextAlignmentRole:
      return columna == ColumnaTramo::Nombre || columna == ColumnaTramo::Avisos
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      // The computed cells of a section out of its limits, or failed; the words are in Avisos.
      if (!Escrita(columna) && FueraDeLimite(fila))
        return QBrush(QColor(0xFF, 0xE0, 0xC0));
      return {};
    default:
      return {};
  }
}

QVariant ModeloTramos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion == Qt::Horizontal) {
    if (seccion < 0 || seccion >= ColumnasTramo)
      return {};
    const CabeceraColumna& c = Cabeceras[std::size_t(seccion)];
    const bool presion = ColumnaTramo(seccion) == ColumnaTramo::Presion;
    const NombreUnidad unidad = NombreDe(linea_.Unidad);
    if (rol == Qt::DisplayRole) {
      return presion ? QString(c.Rotulo) + " [" + Texto(unidad.Simbolo) + "]" : QString(c.Rotulo);
    }
    if (rol == Qt::AccessibleTextRole || rol == Qt::ToolTipRole) {
      return presion ? QString(c.Nombre) + " en " + Texto(unidad.Palabras) : QString(c.Nombre);
    }
    return {};
  }
  if (seccion < 0 || seccion >= rowCount())
    return {};
  if (rol == Qt::DisplayRole)
    return seccion + 1;
  if (rol == Qt::AccessibleTextRole || rol == Qt::ToolTipRole) {
    // "Tramo 2 (Acometida), presión final 12,34 m c.a."
    QString frase = "Tramo " + QString::number(seccion + 1);
    const std::string& nombre = linea_.Tramos[std::size_t(seccion)].Nombre;
    if (!nombre.empty())
      frase += " (" + Texto(nombre) + ")";
    const QString presion = Mostrado(seccion, ColumnaTramo::Presion);
    frase += presion.isEmpty()
                 ? QString(", sin presión calculada")
                 : ", presión final " + presion + " " + Texto(NombreDe(linea_.Unidad).Palabras);
    return frase;
  }
  return {};
}

Qt::ItemFlags ModeloTramos::flags(const QModelIndex& indice) const {
  if (!indice.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags banderas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (Escrita(ColumnaTramo(indice.column())))
    banderas |= Qt::ItemIsEditable;
  return banderas;
}

bool ModeloTramos::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (rol != Qt::EditRole || !indice.isValid() || !Escrita(ColumnaTramo(indice.column())))
    return false;
  const std::string texto = valor.toString().toStdString();
  if (texto == Mostrado(indice.row(), ColumnaTramo(indice.column())).toStdString())
    return true;  // left as it was: nothing to undo
  // Typed by hand, the text is no longer the help's.
  pila_->push(new EditarCelda(*this, indice.row(), ColumnaTramo(indice.column()), texto,
                              std::nullopt, sesion_));
  return true;
}

void ModeloTramos::PonerValorDeTabla(const QModelIndex& indice, const QString& valor,
                                     const ValorDeTabla& deTabla) {
  if (!indice.isValid() || !Escrita(ColumnaTramo(indice.column())))
    return;
  pila_->push(new EditarCelda(*this, indice.row(), ColumnaTramo(indice.column()),
                              valor.toStdString(), deTabla));
}

void ModeloTramos::PonerTexto(int fila, ColumnaTramo columna, const std::string& texto,
                              const std::optional<ValorDeTabla>& deTabla) {
  TramoLinea& tramo = linea_.Tramos[std::size_t(fila)];
  *TextoDe(tramo, columna) = texto;
  if (auto* cita = DeTablaDe(tramo, columna))
    *cita = deTabla;
  emit dataChanged(index(fila, 0), index(fila, ColumnasTramo - 1));
  Cambiado();
}

void ModeloTramos::InsertarTramo(int fila, TramoLinea tramo) {
  beginInsertRows({}, fila, fila);
  linea_.Tramos.insert(linea_.Tramos.begin() + fila, std::move(tramo));
  // The figures given are the old line's: none until the line is computed again.
  calculo_ = nullptr;
  endInsertRows();
  Cambiado();
}

TramoLinea ModeloTramos::QuitarTramo(int fila) {
  beginRemoveRows({}, fila, fila);
  TramoLinea quitado = std::move(linea_.Tramos[std::size_t(fila)]);
  linea_.Tramos.erase(linea_.Tramos.begin() + fila);
  calculo_ = nullptr;
  endRemoveRows();
  Cambiado();
  return quitado;
}

void ModeloTramos::PonerLinea(Linea linea) {
  beginResetModel();
  linea_ = std::move(linea);
  calculo_ = nullptr;
  endResetModel();
  Cambiado();
}

void ModeloTramos::PonerCalculo(const CalculoLinea* calculo) {
  calculo_ = calculo;
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnasTramo - 1));
  emit headerDataChanged(Qt::Horizontal, 0, ColumnasTramo - 1);
  if (rowCount() > 0)
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void ModeloTramos::Cambiado() {
  if (alCambiar_)
    alCambiar_();
}

}  // namespace tramo
