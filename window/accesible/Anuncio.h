#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace tramo {

// Something said to a screen reader without moving the focus: an empty spot of the window,
// drawn as nothing, that the reader knows as a notification and speaks each time it shows.
// Qt 6.4 has no announcement event of its own (QAccessibleAnnouncementEvent came in 6.8); Orca
// speaks a notification as soon as it is shown.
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
