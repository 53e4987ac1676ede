#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace tramo {

// Something said to a screen reader without moving the focus: an empty spot of the window,
// drawn as nothing, that the reader knows as a notification and speaks each time it shows.
//
// A stand-in for what Qt 6.4.2 (Debian 12) lacks: an event that asks a reader to say a text
// (QAccessibleAnnouncementEvent came in Qt 6.8, as doc.qt.io gives it). Orca 43.1 (Debian 12)
// speaks an object of the notification role as soon as it is shown. arreglos_qt_test
// (sinEventoDeAnuncio) fails the day the Qt built with has that event, and this class may give
// way to it; escuchar_con_orca hears the results said.
class Anuncio : public QWidget {
 public:
  explicit Anuncio(QWidget* parent);

  void Decir(const QString& texto);
  const QString& Texto() const { return texto_; }

 private:
  QString texto_;
};

class AnuncioAccesible : public QAccessibleWidget {
 public:
  explicit AnuncioAccesible(Anuncio* anuncio)
      : QAccessibleWidget(anuncio, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Anuncio*>(widget())->Texto() : QString();
  }
};

}  // namespace tramo
