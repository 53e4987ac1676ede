#pragma once

#include <QLineEdit>

namespace tramo {

// Makes a data box say so when CALCULAR would not read all its text, blanks aside ("25 mm",
// "abc"): a small triangle in its top right corner, and a note in its tooltip and in the
// description a screen reader reads, with the value read and what is ignored. It follows the
// text as it is typed, and reads with the decimal mark of the box's regional settings, as
// CALCULAR does. Where the whole text is read the box looks exactly as it would without it.
void SenalarLecturaParcial(QLineEdit* caja);

}  // namespace tramo
