#include "window/Traducciones.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace tramo {

bool CargarTraduccionesQt(QCoreApplication& aplicacion) {
  const QString carpetas[] = {
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
      QCoreApplication::applicationDirPath() + "/translations",
  };
  auto* traductor = new QTranslator(&aplicacion);
  for (const QString& carpeta : carpetas) {
    if (traductor->load("qtbase_es", carpeta))
      return QCoreApplication::installTranslator(traductor);
  }
  delete traductor;
  return false;
}

}  // namespace tramo
