#include "window/ayuda/MenusTipicos.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "orden/DescripcionCajas.h"
#include "tablas/Accesorios.h"
#include "tablas/Centesimas.h"
#include "tablas/CitasAyudas.h"
#include "tablas/Rugosidad.h"
#include "tablas/TextosAyudas.h"
#include "tablas/ViscosidadAgua.h"
#include "window/MarcaDecimal.h"
#include "window/ayuda/DialogoAccesorios.h"
#include "window/ayuda/DialogoEleccion.h"
#include "window/ayuda/DialogoTubo.h"
#include "window/ayuda/MenuCaja.h"
#include "window/ayuda/TextoConMarca.h"
#include "window/ayuda/ValorDeTablaCaja.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The window's property that keeps "Elegir tubería…"'s limits between openings.
constexpr char PropiedadLimites[] = "limitesEleccion";

// An entry that writes `valor` into the box, with the mark the results are shown with, as the
// entry shows it, and remembers which row of which table it was.
void Entrada(QMenu* menu, const std::string& texto, std::string_view valor, QLineEdit& caja,
             const ValorDeTabla& deTabla) {
  menu->addAction(QString::fromStdString(texto), &caja,
                  [&caja, valor = ConMarcaDecimal(valor, &caja), deTabla] {
                    PonerValor(&caja, valor);
                    RecordarValorDeTabla(caja, deTabla);
                  });
}

QString Rotulo(Ayuda ayuda) {
  return Texto(TextosDe(ayuda).Entrada);
}

// Once a dialog closes, the keyboard goes back to the box it was opened from; without a window
// manager nobody hands it back to the window.
void DevolverTeclado(QLineEdit& caja) {
  caja.window()->activateWindow();
  caja.setFocus();
}

// The text of the window's box named `nombre`, or of the one that holds `magnitud`.
std::string TextoDe(const QLineEdit& caja, std::string_view nombre) {
  const auto* otra = caja.window()->findChild<QLineEdit*>(Texto(nombre));
  return otra != nullptr ? otra->text().toStdString() : std::string();
}
std::string TextoDe(const QLineEdit& caja, Magnitud magnitud) {
  return TextoDe(caja, CajaDeMagnitud(magnitud)->Nombre);
}

}  // namespace

void MenuRugosidad(QMenu& menu, QLineEdit& caja) {
  // One submenu a table, named for its source, so that each entry is heard under it.
  QMenu* tablas = menu.addMenu(Rotulo(Ayuda::Rugosidad));
  tablas->setToolTipsVisible(true);
  for (const FuenteRugosidad& fuente : FuentesRugosidad()) {
    QMenu* valores = tablas->addMenu(Texto(fuente.Menu));
    for (const RugosidadMaterial& fila : TablaRugosidad()) {
      if (fila.Fuente == &fuente)
        Entrada(valores, EntradaRugosidad(fila, MarcaDecimal(&caja)), fila.Valor, caja,
                CitaRugosidad(fila));
    }
    valores->menuAction()->setToolTip(Texto(fuente.Cita));
  }
}

void MenuViscosidadAgua(QMenu& menu, QLineEdit& caja) {
  QMenu* valores = menu.addMenu(Rotulo(Ayuda::ViscosidadAgua));
  for (const ViscosidadAgua& fila : TablaViscosidadAgua())
    Entrada(valores, EntradaViscosidad(fila, MarcaDecimal(&caja)), fila.Valor, caja,
            CitaViscosidad(fila));
}

void MenuSumarAccesorios(QMenu& menu, QLineEdit& caja) {
  menu.addAction(Rotulo(Ayuda::SumarAccesorios), &caja, [&caja] {
    QList<FilaAccesorio> filas;
    for (const Accesorio& a : TablaAccesorios()) {
      filas << FilaAccesorio{Texto(a.Nombre),
                             ConMarcaDecimal(TextoCentesimas(a.KCentesimas), &caja)};
    }
    DialogoAccesorios dialogo(
        filas,
        [](const QList<int>& cuentas) {
          const std::vector<int> todas(cuentas.begin(), cuentas.end());
          return QString::fromStdString(TextoSumaAccesorios(todas));
        },
        caja.window());
    if (dialogo.exec() == QDialog::Accepted) {
      PonerValor(&caja, ConMarcaDecimal(dialogo.Suma().toStdString(), &caja));
      const QList<int> cuentas = dialogo.Cuentas();
      RecordarValorDeTabla(caja, CitaAccesorios(std::vector<int>(cuentas.begin(), cuentas.end())));
    }
    DevolverTeclado(caja);
  });
}

void MenuTuboComercial(QMenu& menu, QLineEdit& caja) {
  menu.addAction(Rotulo(Ayuda::TuboComercial), &caja, [&caja] {
    DialogoTubo dialogo(caja.window());
    if (dialogo.exec() == QDialog::Accepted && !dialogo.DiametroInterior().isEmpty()) {
      PonerValor(&caja, ConMarcaDecimal(dialogo.DiametroInterior().toStdString(), &caja));
      RecordarValorDeTabla(caja, dialogo.DeTabla());
    }
    DevolverTeclado(caja);
  });
}

void MenuElegirTuberia(QMenu& menu, QLineEdit& caja) {
  menu.addAction(Texto(EntradaElegirTuberia), &caja, [&caja] {
    // The section as the boxes stand now: what CALCULAR would read.
    TextosTramo seccion;
    for (const Magnitud dato : DatosCalcular)
      seccion[dato] = TextoDe(caja, dato);
    // The limits typed last stay with the window for its next opening, accepted or not: a
    // designer sizes one section after another against the same limits.
    QWidget* ventana = caja.window();
    const QStringList antes = ventana->property(PropiedadLimites).toStringList();
    const auto limite = [&antes](int i) { return antes.value(i).toStdString(); };
    DialogoEleccion dialogo(std::move(seccion), QString::fromStdString(TextoDe(caja, "txtClase")),
                            {limite(0), limite(1), limite(2)}, ventana);
    const int respuesta = dialogo.exec();
    const LimitesEleccion limites = dialogo.Limites();
    ventana->setProperty(PropiedadLimites,
                         QStringList{QString::fromStdString(limites.PerdTotalMaxima),
                                     QString::fromStdString(limites.VelocMinima),
                                     QString::fromStdString(limites.VelocMaxima)});
    if (respuesta == QDialog::Accepted && !dialogo.DiametroInterior().isEmpty()) {
      PonerValor(&caja, dialogo.DiametroInterior());
      RecordarValorDeTabla(caja, dialogo.DeTabla());
    }
    DevolverTeclado(caja);
  });
}

void MenuDiametro(QMenu& menu, QLineEdit& caja) {
  MenuTuboComercial(menu, caja);
  MenuElegirTuberia(menu, caja);
}

}  // namespace tramo
