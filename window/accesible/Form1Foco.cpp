#include <algorithm>
#include <vector>

#include "window/Form1.h"
#include "window/TablaControles.h"

namespace tramo {

// The Tab key goes through the controls by their place in the table's Tab column: down the
// data, through the class and the internal diameter, down the results, to CERRAR and
// CALCULAR, and last to the height. The first has the focus as the window opens.
void Form1::OrdenarFoco() {
  std::vector<const FilaControl*> orden;
  for (const FilaControl& fila : TablaControles) {
    if (fila.Tab() > 0)
      orden.push_back(&fila);
  }
  std::sort(orden.begin(), orden.end(),
            [](const FilaControl* a, const FilaControl* b) { return a->Tab() < b->Tab(); });
  for (size_t i = 1; i < orden.size(); ++i) {
    setTabOrder(Buscar(orden[i - 1]->nombre), Buscar(orden[i]->nombre));
  }
  if (!orden.empty())
    Buscar(orden.front()->nombre)->setFocus();
}

}  // namespace tramo
