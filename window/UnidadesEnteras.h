#pragma once

#include <QString>

namespace tramo {

// `texto` for a label that wraps its lines: a unit is never broken ("l/" at a line's end, "s"
// at the next one's start, as Qt's line breaking allows after a slash) nor set apart from its
// figure. A WORD JOINER follows each slash between two letters, and the space between a figure
// and its unit's symbol does not break. Only for what is shown: a screen reader is given the
// units in words, and what is copied or recorded is built apart.
QString UnidadesEnteras(const QString& texto);

}  // namespace tramo
