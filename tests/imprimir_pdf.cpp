// The window's "Imprimir el cálculo…" of the worked example, with a PDF printer standing in for
// the print dialog: imprimir_pdf FILE.pdf. The smoke test runs it among the installed
// program's DLLs under Wine, so that printing is tried on what the installer ships.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>

#include "window/Form1.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  if (argc != 2) {
    qCritical("usage: imprimir_pdf FILE.pdf");
    return 2;
  }
  const QString pdf = QString::fromLocal8Bit(argv[1]);
  tramo::Form1 form1;
  int dialogos = 0;
  form1.PonerElegirImpresora([&](QWidget*, QPrinter& impresora) {
    ++dialogos;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    return true;
  });
  for (const auto& [caja, texto] : {std::pair{"txtPerdMenores", "2"},
                                    {"txtLong", "10"},
                                    {"txtCaudal", "1"},
                                    {"txtDiamComerc", "25"}}) {
    form1.Buscar<QLineEdit>(caja)->setText(texto);
  }
  // What Ctrl+P and the menus' entry trigger.
  form1.findChild<QAction*>("imprimirCalculo")->trigger();
  return dialogos == 1 ? 0 : 1;
}
