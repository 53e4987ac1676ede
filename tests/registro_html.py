#!/usr/bin/env python3
"""The record's HTML as a browser and an XML reader take it, against the record's text.

For each case, registro_ejemplo writes the record: its HTML must parse as XML (well formed),
hold one <table> of rows and cells and nothing else, keep every typed text as text, and give in
its cells, in order, the same numbers as the text."""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

CASOS = [
    # mark, ν, ks, Km, L, Q, D
    (",", "1.007E-06", "1.5E-06", "2", "10", "1", "25"),  # the worked example
    (".", "1.007E-06", "1.5E-06", "2", "10", "1", "25"),
    (",", "1.007E-06", "1.5E-06", "2", "-10", "1", "25"),  # fails at the friction loss
    (",", "<b>1</b>", "&amp;", "\"2\"", "'10'", "1 <!-- x -->", "25]]>"),  # markup typed
]

ETIQUETAS = {"table", "tr", "th", "td"}

# A number as the record writes one: digits, one mark, an exponent.
NUMERO = re.compile(r"-?\d+(?:[.,]\d+)?(?:E[+-]\d+)?")


class Etiquetas(HTMLParser):
    """The tags an HTML parser meets, and the text it reads, with references resolved."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.etiquetas = []
        self.texto = []

    def handle_starttag(self, tag, attrs):
        self.etiquetas.append(tag)

    def handle_data(self, data):
        self.texto.append(data)

    def handle_comment(self, data):
        self.etiquetas.append("<!--")


def main():
    programa = sys.argv[1]
    fallos = []
    for caso in CASOS:
        salida = subprocess.run([programa, *caso], check=True, capture_output=True,
                                encoding="utf-8").stdout
        texto, html = salida.split("\f\n")

        raiz = ET.fromstring(html)
        etiquetas = {e.tag for e in raiz.iter()}
        if raiz.tag != "table" or not etiquetas <= ETIQUETAS:
            fallos.append(f"{caso}: tags {sorted(etiquetas)}")
        lector = Etiquetas()
        lector.feed(html)
        if not set(lector.etiquetas) <= ETIQUETAS:
            fallos.append(f"{caso}: an HTML parser meets {sorted(set(lector.etiquetas))}")

        celdas = ["".join(c.itertext()) for c in raiz.iter() if c.tag in ("th", "td")]
        # Every typed text is in a cell as typed.
        for escrito in caso[1:]:
            if f"«{escrito}»" not in celdas:
                fallos.append(f"{caso}: no cell holds «{escrito}»")
        # Each cell's text is in the record's text, in the same order.
        donde = 0
        for celda in celdas:
            if not celda:
                continue
            hallada = texto.find(celda, donde)
            if hallada < 0:
                fallos.append(f"{caso}: the cell {celda!r} is not in the text after {donde}")
                break
            donde = hallada + len(celda)
        # And the same numbers, in the same order.
        if NUMERO.findall(" ".join(celdas)) != NUMERO.findall(texto):
            fallos.append(f"{caso}: numbers differ:\n{NUMERO.findall(' '.join(celdas))}\n"
                          f"{NUMERO.findall(texto)}")
    for fallo in fallos:
        print(fallo)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
