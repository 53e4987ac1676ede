#!/usr/bin/python3
"""The page as a user meets it, in a real headless Chromium driven through chromedriver.

    pagina_test.py SITE_DIR OUT_DIR [TestClass ...]

SITE_DIR is the folder `make web` writes; the screenshots of the phone and the desk go to
OUT_DIR; the classes named run alone. The boxes expected (ids, names, Tab order) are the rows
of the boxes' description, as tools/formulario_pagina writes them into cajas.json beside this
file. Needs Debian's chromium, chromium-driver and python3-selenium, and axe-core installed
by `npm ci` beside this file. Ends with the line "N passed, N failed"."""

import base64
import contextlib
import functools
import io
import multiprocessing
import shutil
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SITIO = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
SALIDA = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/web-pruebas")
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                   "axe.min.js")

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cajas.json"),
          encoding="utf-8") as f:
    DESCRIPCION = json.load(f)
CAJAS = DESCRIPCION["cajas"]  # in the order of the Tab key
# The boxes CALCULAR reads and writes, in the core's order (ν … D; V, A, hf, hm, HT).
DATOS = [c["Nombre"] for c in sorted((c for c in CAJAS if c["Dato"]),
                                     key=lambda c: c["OrdenEnCalcular"])]
RESULTADOS = [c["Nombre"] for c in sorted((c for c in CAJAS if c["Resultado"]),
                                          key=lambda c: c["OrdenEnCalcular"])]

# The worked example: Km 2, L 10 m, Q 1 l/s, D 25 mm, with the default viscosity and roughness.
EJEMPLO = {"txtPerdMenores": "2", "txtLong": "10", "txtCaudal": "1", "txtDiamComerc": "25"}
EJEMPLO_COMA = ["2,04", "4,91", "1,78", "0,42", "2,2"]
EJEMPLO_PUNTO = ["2.04", "4.91", "1.78", "0.42", "2.2"]

# As the Makefile's WEB_TOPE_BYTES: the calculator and the line, which loads on first use.
LIMITE_SITIO = 420 * 1024


class Servidor:
    """The site on 127.0.0.1, on a port of its own, until parar(). Each request is answered by
    Responder, which a subclass may change."""

    def __init__(self, carpeta):
        servidor = self

        class Manejador(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                servidor.Responder(self, super().do_GET)

        class Hilos(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def handle_error(self, pedido, direccion):
                # The browser drops the requests a page or its worker gave up on, or quits
                # mid-answer.
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(pedido, direccion)

        self._srv = Hilos(("127.0.0.1", 0), functools.partial(Manejador, directory=carpeta))
        threading.Thread(target=self._srv.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self._srv.server_address[1]}/"

    def Responder(self, manejador, servir):
        servir()

    def parar(self):
        self._srv.shutdown()
        self._srv.server_close()


def Navegador(idioma, aceptar_dialogos=False):
    """A fresh headless Chromium under the given language, with a profile of its own. With
    aceptar_dialogos, a dialog the page opens (leaving a changed line asks first) is accepted
    rather than dismissed."""
    opciones = webdriver.ChromeOptions()
    if aceptar_dialogos:
        opciones.set_capability("unhandledPromptBehavior", "accept")
    perfil = tempfile.mkdtemp(prefix="chromium-")
    for opcion in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                   "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", f"--user-data-dir={perfil}",
                   f"--lang={idioma}", "--window-size=1280,800"):
        opciones.add_argument(opcion)
    opciones.add_experimental_option("prefs", {"intl.accept_languages": idioma})
    opciones.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    opciones.binary_location = "/usr/bin/chromium"
    navegador = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                                 options=opciones)
    navegador.set_script_timeout(30)
    return navegador


def Pantalla(navegador, ancho, alto, movil):
    # A headless window is never narrower than 500 px: a phone's screen is emulated.
    navegador.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": ancho, "height": alto, "deviceScaleFactor": 1,
                               "mobile": movil})


class PruebaPagina(unittest.TestCase):
    """One browser for each language, shared by the tests of a class; the page loaded anew for
    each test."""

    idioma = "es-ES"

    @classmethod
    def setUpClass(cls):
        cls.servidor = Servidor(SITIO)
        cls.navegador = Navegador(cls.idioma)

    @classmethod
    def tearDownClass(cls):
        cls.navegador.quit()
        cls.servidor.parar()

    def Abrir(self, url=None):
        self.navegador.get(url or self.servidor.url + "index.html")
        self.Esperar(lambda n: n.execute_script(
            "return document.readyState === 'complete' && document.activeElement.id"))
        # The core is loaded when the boxes have their descriptions.
        self.Esperar(lambda n: n.execute_script(
            "return document.getElementById('txtLong').hasAttribute('aria-describedby')"))

    def Esperar(self, condicion, segundos=10):
        # Asked every 50 ms rather than Selenium's 500: most waits are met within a few tenths,
        # and each test waits many times.
        return WebDriverWait(self.navegador, segundos, poll_frequency=0.05).until(condicion)

    def Caja(self, id):
        return self.navegador.find_element(By.ID, id)

    def Valor(self, id):
        return self.Caja(id).get_attribute("value")

    def Teclear(self, datos):
        """Types each text into its box, key by key, over what the box held."""
        for id, texto in datos.items():
            caja = self.Caja(id)
            caja.send_keys(Keys.CONTROL, "a")
            caja.send_keys(Keys.DELETE)
            for tecla in texto:
                caja.send_keys(tecla)

    def Resultados(self):
        return [self.Valor(id) for id in RESULTADOS]

    def EsperarResultados(self):
        self.Esperar(lambda n: self.Valor("TXT_PerdTotal") != "" or self.InformeAbierto())
        return self.Resultados()

    def InformeAbierto(self):
        return self.navegador.execute_script("return document.getElementById('informe').open")

    def Enfocado(self):
        return self.navegador.execute_script("return document.activeElement.id")

    def Anuncio(self):
        return self.navegador.execute_script(
            "return document.getElementById('Anuncio').textContent")

    def NodoAccesible(self, id):
        """What a screen reader is told of the element: Chromium's accessibility tree."""
        documento = self.navegador.execute_cdp_cmd("DOM.getDocument", {})
        nodo = self.navegador.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": documento["root"]["nodeId"], "selector": "#" + id})
        arbol = self.navegador.execute_cdp_cmd(
            "Accessibility.getPartialAXTree", {"nodeId": nodo["nodeId"], "fetchRelatives": False})
        propio = arbol["nodes"][0]
        return {clave: propio.get(clave, {}).get("value", "")
                for clave in ("name", "description", "role", "value")}

    def Captura(self, nombre):
        """The whole page, scrolled parts included, kept in OUT_DIR for a person to look at."""
        os.makedirs(SALIDA, exist_ok=True)
        ancho, alto = self.navegador.execute_script(
            "return [window.innerWidth, document.documentElement.scrollHeight]")
        imagen = self.navegador.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": True,
            "clip": {"x": 0, "y": 0, "width": ancho, "height": alto, "scale": 1}})
        with open(os.path.join(SALIDA, nombre + ".png"), "wb") as f:
            f.write(base64.b64decode(imagen["data"]))

    def ErroresConsola(self):
        return [e["message"] for e in self.navegador.get_log("browser") if e["level"] == "SEVERE"]


def EsperadosBajo(idioma):
    return EJEMPLO_COMA if idioma == "es-ES" else EJEMPLO_PUNTO


class Ejemplo(PruebaPagina):
    """The worked example, typed key by key and calculated each way a user would."""

    FORMAS = {
        "Intro en el diámetro": lambda p: p.Caja("txtDiamComerc").send_keys(Keys.ENTER),
        "Intro en CALCULAR": lambda p: p.Caja("cmdCalcular").send_keys(Keys.ENTER),
        "clic en CALCULAR": lambda p: p.Caja("cmdCalcular").click(),
    }

    def test_ejemplo(self):
        esperados = EsperadosBajo(self.idioma)
        for forma, calcular in self.FORMAS.items():
            with self.subTest(idioma=self.idioma, forma=forma):
                self.Abrir()
                self.Teclear(EJEMPLO)
                calcular(self)
                self.assertEqual(self.EsperarResultados(), esperados)
                self.assertFalse(self.InformeAbierto())
                v, a, hf, hm, ht = esperados
                self.assertEqual(self.Anuncio(),
                                 f"Velocidad {v} metros por segundo; área {a} centímetros "
                                 f"cuadrados; pérdida por fricción {hf} metros; por accesorios "
                                 f"{hm}; total {ht}")


class EjemploEnIngles(Ejemplo):
    idioma = "en-US"


class EjemploEnMexico(Ejemplo):
    idioma = "es-MX"


class OtraVez(PruebaPagina):

    def test_pulsar_otra_vez_se_dice_otra_vez(self):
        # The same results twice: the live region gets a new sentence, which a reader says.
        self.Abrir()
        self.Teclear(EJEMPLO)
        self.Caja("cmdCalcular").click()
        self.EsperarResultados()
        self.navegador.execute_script(
            "window.primeraFrase = document.querySelector('#Anuncio > span')")
        self.Caja("cmdCalcular").click()
        self.Esperar(lambda n: n.execute_script(
            "const s = document.querySelector('#Anuncio > span');"
            "return s !== null && s !== window.primeraFrase"))
        self.assertEqual(self.Resultados(), EJEMPLO_COMA)


class Fallo(PruebaPagina):

    # diameter typed over the example, what to do said first (in sight, and heard), the
    # report's message and its spoken form after "No se pudo calcular el tramo: ", the results
    # then shown
    CASOS = [
        # The area divides by zero before anything is written: the earlier results go.
        ("", ("El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. ",
              "El diámetro es 0 milímetros: escriba el diámetro interior, mayor que 0. "),
         "División por cero al calcular la velocidad. Revise el caudal (1 l/s) y el "
             "diámetro (0 mm)",
         "División por cero al calcular la velocidad. Revise el caudal (1 litros por segundo) "
         "y el diámetro (0 milímetros)", [""] * 5),
        # Velocity and area are written; the iteration then takes the root of a negative.
        ("-25", ("El diámetro es negativo (-25 mm): escriba el diámetro interior, mayor que 0. ",
                 "El diámetro es negativo (-25 milímetros): escriba el diámetro interior, mayor "
                 "que 0. "),
         "Raíz cuadrada de un número negativo al calcular la pérdida por fricción. "
                "Revise la viscosidad cinemática (1,007E-06 m²/s), el coeficiente de rugosidad "
                "(1,5E-06 m), la longitud (10 m), el caudal (1 l/s) y el diámetro (-25 mm)",
         "Raíz cuadrada de un número negativo al calcular la pérdida por fricción. Revise la "
         "viscosidad cinemática (1,007E-06 metros cuadrados por segundo), el coeficiente de "
         "rugosidad (1,5E-06 metros), la longitud (10 metros), el caudal (1 litros por "
         "segundo) y el diámetro (-25 milímetros)", ["2,04", "4,91", "", "", ""]),
    ]

    def test_informe(self):
        for diametro, primero, fallo, hablado, resultados in self.CASOS:
            with self.subTest(diametro=diametro):
                self.Informe(diametro, primero, fallo, hablado, resultados)

    def Informe(self, diametro, primero, fallo, hablado, resultados):
        self.Abrir()
        self.Teclear(EJEMPLO)
        self.Caja("cmdCalcular").click()
        self.EsperarResultados()
        self.Teclear({"txtDiamComerc": diametro})
        self.Caja("cmdCalcular").click()
        self.Esperar(lambda n: self.InformeAbierto())
        titulo, mensaje, rol = self.navegador.execute_script(
            "const d = document.getElementById('informe');"
            "return [document.getElementById('informeTitulo').textContent,"
            "        document.getElementById('informeMensaje').textContent,"
            "        d.getAttribute('role')]")
        self.assertEqual(titulo, "Error de cálculo")
        self.assertEqual(mensaje, f"{primero[0]}No se pudo calcular el tramo: {fallo}")
        self.assertEqual(rol, "alertdialog")
        # A reader is told the title and the message with the units in words, and not the sign
        # drawn beside it.
        informe = self.NodoAccesible("informe")
        self.assertEqual((informe["name"], informe["description"]),
                         (titulo, f"{primero[1]}No se pudo calcular el tramo: {hablado}"))
        self.assertEqual(self.Enfocado(), "informeAceptar")
        self.assertEqual(self.Caja("informeAceptar").text, "Aceptar")
        if diametro == "":
            self.Captura("informe")
        # What the calculation wrote before it failed stays; no result of the earlier press
        # stands beside the new data, and none is told.
        self.assertEqual(self.Resultados(), resultados)
        self.assertEqual(self.Anuncio(), "")
        # Modal: a click on the page behind it reaches nothing but the report (its backdrop, or
        # the report itself where it stands over the box).
        self.assertEqual(self.navegador.execute_script(
            "const r = document.getElementById('txtLong').getBoundingClientRect();"
            "return document.elementFromPoint(r.x + 5, r.y + 5).closest('dialog').id"),
            "informe")

        ActionChains(self.navegador).send_keys(Keys.ENTER).perform()
        # The focus comes back with the dialog's close event, a moment after it shuts.
        self.Esperar(lambda n: not self.InformeAbierto() and self.Enfocado() == "cmdCalcular")
        self.assertEqual({id: self.Valor(id) for id in EJEMPLO},
                         {**EJEMPLO, "txtDiamComerc": diametro})
        self.assertEqual(self.Valor("txtViscCinem"), "1.007E-06")

    def test_escape_cierra_el_informe(self):
        self.Abrir()
        self.Caja("txtDiamComerc").send_keys(Keys.ENTER)
        self.Esperar(lambda n: self.InformeAbierto())
        ActionChains(self.navegador).send_keys(Keys.ESCAPE).perform()
        # The focus comes back with the dialog's close event, a moment after it shuts.
        self.Esperar(lambda n: not self.InformeAbierto() and self.Enfocado() == "cmdCalcular")


class Coma(PruebaPagina):
    """A comma typed into a data box over the example, under a language that writes the comma
    and under one that writes the point, as in the window."""

    CASOS = [
        # language, box, typed, what the box says of its reading, results
        ("es-ES", "txtDiamComerc", "25,4", "", ["1,97", "5,07", "1,65", "0,4", "2,05"]),
        ("es-ES", "txtDiamComerc", "1.234,5", "Se lee 1,234; se ignora «,5»",
         ["836,14", "0,01", "6025506,35", "71276,1", "6096782,45"]),
        ("en-US", "txtDiamComerc", "25.4", "", ["1.97", "5.07", "1.65", "0.4", "2.05"]),
        ("en-US", "txtDiamComerc", "25,4", "Se lee 25; se ignora «,4»", EJEMPLO_PUNTO),
        ("en-US", "txtPerdMenores", "0,5", "Se lee 0; se ignora «,5»",
         ["2.04", "4.91", "1.78", "0", "1.78"]),
        ("es-MX", "txtDiamComerc", "25 mm", "Se lee 25; se ignora «mm»", EJEMPLO_PUNTO),
        # A thousand as a Spaniard writes it: read as 1 all the same, and said so; where the
        # point is the mark, a point is what it seems.
        ("es-ES", "txtLong", "1.000",
         "Se lee 1: el punto es la marca decimal; para 1000, escríbalo sin el punto",
         ["2,04", "4,91", "0,18", "0,42", "0,6"]),
        ("en-US", "txtLong", "1.000", "", ["2.04", "4.91", "0.18", "0.42", "0.6"]),
    ]

    @classmethod
    def setUpClass(cls):
        cls.servidor = Servidor(SITIO)
        cls.navegadores = {}

    @classmethod
    def tearDownClass(cls):
        for navegador in cls.navegadores.values():
            navegador.quit()
        cls.servidor.parar()

    def test_casos(self):
        for idioma, id, texto, aviso, esperados in self.CASOS:
            with self.subTest(idioma=idioma, caja=id, texto=texto):
                if idioma not in self.navegadores:
                    self.navegadores[idioma] = Navegador(idioma)
                self.navegador = self.navegadores[idioma]
                self.Abrir()
                self.Teclear({**EJEMPLO, id: texto})
                self.assertEqual(self.Caja(id).get_attribute("title") or "", aviso)
                self.assertEqual(self.NodoAccesible(id)["description"], aviso)
                marcada = self.navegador.execute_script(
                    "return arguments[0].parentElement.classList.contains('parcial')",
                    self.Caja(id))
                self.assertEqual(marcada, aviso != "")
                self.Caja(id).send_keys(Keys.ENTER)
                self.assertEqual(self.EsperarResultados(), esperados)

    def test_nota_en_vista_en_el_telefono(self):
        # What is read, in words, right under the box, on a phone that shows no tooltip; and
        # gone once the box is read whole again.
        self.navegador = self.navegadores.setdefault("en-US", Navegador("en-US"))
        Pantalla(self.navegador, 360, 640, True)
        try:
            self.Abrir()
            self.Teclear({"txtDiamComerc": "25,4"})
            nota = self.Caja("aviso-txtDiamComerc")
            self.assertTrue(nota.is_displayed())
            self.assertEqual(nota.text, "Se lee 25; se ignora «,4»")
            caja, debajo, alto, ancho = self.navegador.execute_script(
                "const r = e => e.getBoundingClientRect().toJSON();"
                "return [r(document.getElementById('txtDiamComerc')),"
                "        r(document.getElementById('aviso-txtDiamComerc')), innerHeight,"
                "        innerWidth]")
            self.assertGreaterEqual(debajo["top"], caja["bottom"])
            self.assertLess(debajo["top"] - caja["bottom"], 8)
            self.assertGreaterEqual(debajo["left"], 0)
            self.assertLessEqual(debajo["right"], ancho)
            self.assertLessEqual(debajo["bottom"], alto)
            self.Captura("telefono-nota")
            self.Teclear({"txtDiamComerc": "25.4"})
            self.assertFalse(nota.is_displayed())
        finally:
            Pantalla(self.navegador, 1280, 800, False)

    def test_la_marca_sigue_cada_tecla(self):
        self.navegador = self.navegadores.setdefault("en-US", Navegador("en-US"))
        self.Abrir()
        caja = self.Caja("txtDiamComerc")
        for tecla, aviso in [("2", ""), ("5", ""), (",", "Se lee 25; se ignora «,»"),
                             ("4", "Se lee 25; se ignora «,4»"),
                             (Keys.BACKSPACE, "Se lee 25; se ignora «,»"),
                             (Keys.BACKSPACE, "")]:
            caja.send_keys(tecla)
            self.assertEqual(self.NodoAccesible("txtDiamComerc")["description"], aviso)


class Teclado(PruebaPagina):

    def test_orden_del_tabulador(self):
        # The boxes by their Tab places, and CALCULAR at its own; the page has no CERRAR.
        tab = DESCRIPCION["TabCalcular"]
        esperado = ([c["Nombre"] for c in CAJAS if c["Tab"] < tab] + ["cmdCalcular"]
                    + [c["Nombre"] for c in CAJAS if c["Tab"] > tab])
        self.Abrir()
        orden = [self.Enfocado()]
        for _ in range(len(esperado) - 1):
            ActionChains(self.navegador).send_keys(Keys.TAB).perform()
            orden.append(self.Enfocado())
        self.assertEqual(orden, esperado)

    def test_resultados_solo_de_lectura(self):
        self.Abrir()
        for id in RESULTADOS + ["TXT_DiamInt"]:
            with self.subTest(caja=id):
                self.Caja(id).send_keys("7")
                self.assertEqual(self.Valor(id), "")

    def test_nombres_hablados(self):
        self.Abrir()
        nombres = {c["Nombre"]: c["Hablado"] for c in CAJAS}
        nombres.update({c["Marco"]: c["Hablado"] for c in DESCRIPCION["columnas"]})
        nombres["cmdCalcular"] = "CALCULAR"
        for id, nombre in nombres.items():
            with self.subTest(id=id):
                self.assertEqual(self.NodoAccesible(id)["name"], nombre)
        self.assertEqual(self.NodoAccesible("Anuncio")["role"], "status")


class Formulario(PruebaPagina):
    """The form against the boxes' description: each box where its column is, captioned, with
    its initial text, the keyboard a phone shows for it, and the help it offers."""

    def test_cada_caja_como_su_fila(self):
        self.Abrir()
        for c in CAJAS:
            with self.subTest(caja=c["Nombre"]):
                caja = self.navegador.execute_script(
                    "const e = document.getElementById(arguments[0]);"
                    "return {rotulo: e.labels.length === 1 ? [e.labels[0].id,"
                    "                                          e.labels[0].textContent] : null,"
                    "  marco: e.closest('fieldset, .altura').id,"
                    "  valor: e.value, soloLectura: e.readOnly,"
                    "  teclado: e.getAttribute('inputmode'),"
                    "  intro: e.getAttribute('enterkeyhint'),"
                    "  ayuda: e.dataset.ayuda || '', magnitud: e.dataset.magnitud}", c["Nombre"])
                resultado = c["Columna"] == "Resultados"
                self.assertEqual(caja["rotulo"], [c["IdRotulo"], c["Rotulo"]])
                if c["Tab"] < DESCRIPCION["TabCalcular"]:
                    marco = [m["Marco"] for m in DESCRIPCION["columnas"]
                             if m["Marco"] == ("Frame3" if resultado else "Frame2")]
                    self.assertEqual([caja["marco"]], marco)
                self.assertEqual(caja["valor"], c["Texto"])
                self.assertEqual(caja["soloLectura"], resultado)
                self.assertEqual((caja["teclado"], caja["intro"]),
                                 (None, None) if resultado else
                                 ("decimal" if c["Teclado"] == "Decimal" else "text", "go"))
                self.assertEqual(caja["ayuda"], c["Ayuda"])
                self.assertEqual(caja["magnitud"], c["Magnitud"])
        # Nothing on the page that is not a row: each input is one box of the description.
        self.assertEqual(sorted(self.navegador.execute_script(
            "return [...document.querySelectorAll('#formulario input')].map(e => e.id)")),
            sorted(c["Nombre"] for c in CAJAS))


class EnVista(PruebaPagina):
    """After a press on a phone the five results, with their captions, are in sight, with the
    on-screen keyboard open too (it shrinks the viewport: interactive-widget=resizes-content)."""

    PANTALLAS = [("telefono", 360, 640), ("telefono-con-teclado", 360, 340)]
    FORMAS = {
        "Intro en el diámetro": lambda p: p.Caja("txtDiamComerc").send_keys(Keys.ENTER),
        "clic en CALCULAR": lambda p: p.Caja("cmdCalcular").click(),
    }

    def test_resultados_en_vista(self):
        for nombre, ancho, alto in self.PANTALLAS:
            for forma, calcular in self.FORMAS.items():
                with self.subTest(pantalla=nombre, forma=forma):
                    Pantalla(self.navegador, ancho, alto, True)
                    self.Abrir()
                    self.Teclear(EJEMPLO)
                    calcular(self)
                    self.assertEqual(self.EsperarResultados(), EJEMPLO_COMA)
                    fuera = self.navegador.execute_script(
                        "return arguments[0].flatMap(id => {"
                        "  const e = document.getElementById(id);"
                        "  return [e, ...e.labels]; }).map(e => {"
                        "  const r = e.getBoundingClientRect();"
                        "  return [e.id, r.top, r.bottom]; })"
                        ".filter(([id, arriba, abajo]) => arriba < 0 || abajo > innerHeight)",
                        RESULTADOS)
                    self.assertEqual(fuera, [])
                    if forma == "Intro en el diámetro":
                        self.assertEqual(self.Enfocado(), "txtDiamComerc")
                        os.makedirs(SALIDA, exist_ok=True)
                        self.navegador.save_screenshot(os.path.join(SALIDA, nombre + ".png"))
        Pantalla(self.navegador, 1280, 800, False)


class Disposicion(PruebaPagina):
    """The phone's and the desk's layouts, checked by the boxes of what is drawn."""

    PANTALLAS = [("telefono", 360, 640, True), ("escritorio", 1280, 800, False),
                 # the smallest phones, and the narrowest screen that gets the window's layout
                 ("telefono-320", 320, 568, True), ("escritorio-640", 640, 480, False)]

    # What a user reads or touches: none may overlap another or leave the screen's width.
    # (The helps' dialogs, closed, draw nothing; the boxes' help buttons are drawn.)
    HOJAS = "h1, .cabecera, main label, .caja input, .boton-ayuda, #cmdCalcular, .nota"

    def Cajas(self):
        return self.navegador.execute_script(
            "return [...document.querySelectorAll(arguments[0])].map(e => {"
            "  const r = e.getBoundingClientRect();"
            "  return {id: e.id || e.className || e.tagName, x: r.left, y: r.top,"
            "          derecha: r.right, abajo: r.bottom, ancho: r.width, alto: r.height}; })",
            self.HOJAS)

    def test_pantallas(self):
        for nombre, ancho, alto, movil in self.PANTALLAS:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.Abrir()
                self.Teclear(EJEMPLO)
                self.Caja("cmdCalcular").click()
                self.EsperarResultados()
                interior, desplazable = self.navegador.execute_script(
                    "return [window.innerWidth, document.documentElement.scrollWidth]")
                self.assertEqual(interior, ancho)
                self.assertLessEqual(desplazable, ancho, "scrolls sideways")
                cajas = self.Cajas()
                self.assertEqual(len(cajas), 37)
                for c in cajas:
                    self.assertGreaterEqual(c["x"], 0, c)
                    self.assertLessEqual(c["derecha"], ancho, c)
                    self.assertGreater(c["ancho"] * c["alto"], 0, c)
                for i, a in enumerate(cajas):
                    for b in cajas[i + 1:]:
                        solapan = (a["x"] < b["derecha"] and b["x"] < a["derecha"]
                                   and a["y"] < b["abajo"] and b["y"] < a["abajo"])
                        self.assertFalse(solapan, (a, b))
                for c in cajas:
                    if c["id"].startswith(("txt", "TXT", "cmd")):
                        self.assertGreaterEqual(min(c["ancho"], c["alto"]), 24, c)
                if movil:
                    # No empty band across the window taller than a box.
                    dentro = sorted((c for c in cajas if c["id"] != "nota"),
                                    key=lambda c: c["y"])
                    alto_caja = min(c["alto"] for c in cajas
                                    if c["id"].startswith(("txt", "TXT")))
                    abajo = dentro[0]["abajo"]
                    for c in dentro[1:]:
                        self.assertLessEqual(c["y"] - abajo, alto_caja, c)
                        abajo = max(abajo, c["abajo"])
                    # Each caption centred on its box.
                    for c in CAJAS:
                        rotulo, caja = [next(d for d in cajas if d["id"] == id)
                                        for id in (c["IdRotulo"], c["Nombre"])]
                        self.assertAlmostEqual(rotulo["y"] + rotulo["alto"] / 2,
                                               caja["y"] + caja["alto"] / 2, delta=1.5)
                datos, resultados = self.navegador.execute_script(
                    "return ['Frame2', 'Frame3'].map(id =>"
                    "  document.getElementById(id).getBoundingClientRect().toJSON())")
                if movil:
                    self.assertGreaterEqual(resultados["top"], datos["bottom"])
                else:
                    # Side by side, at the window's size.
                    self.assertGreaterEqual(resultados["left"], datos["right"])
                    self.assertAlmostEqual(resultados["top"], datos["top"], delta=1)
                self.Captura(nombre)
        Pantalla(self.navegador, 1280, 800, False)


class Accesibilidad(PruebaPagina):
    """axe-core over the page as it stands after a calculation and with the report open, on
    the phone and on the desk."""

    def Violaciones(self):
        with open(AXE, encoding="utf-8") as f:
            self.navegador.execute_script(f.read())
        resultado = self.navegador.execute_async_script(
            "const listo = arguments[arguments.length - 1];"
            "axe.run(document, {resultTypes: ['violations']})"
            "   .then(r => listo(JSON.stringify(r.violations.map(v =>"
            "        ({id: v.id, nodos: v.nodes.map(n => n.target.join(' '))})))))"
            "   .catch(e => listo(JSON.stringify([{id: 'error', nodos: [String(e)]}])));")
        return json.loads(resultado)

    def test_sin_violaciones(self):
        for nombre, ancho, alto, movil in Disposicion.PANTALLAS[:2]:
            Pantalla(self.navegador, ancho, alto, movil)
            with self.subTest(pantalla=nombre, estado="resultados"):
                self.Abrir()
                self.Teclear({**EJEMPLO, "txtDiamComerc": "25 mm"})
                self.Caja("cmdCalcular").click()
                self.EsperarResultados()
                self.assertEqual(self.Violaciones(), [])
            with self.subTest(pantalla=nombre, estado="informe"):
                self.Teclear({"txtDiamComerc": ""})
                self.Caja("cmdCalcular").click()
                self.Esperar(lambda n: self.InformeAbierto())
                self.assertEqual(self.Violaciones(), [])
        Pantalla(self.navegador, 1280, 800, False)


class Caducos(PruebaPagina):
    """Results that belong to other data: once a data box differs from what the results in
    sight were computed from, they are marked, by look and in words a screen reader hears,
    until the next press; the same text typed back takes the mark away."""

    NOTA = "Resultados de los datos anteriores: pulse CALCULAR."

    def Marca(self):
        """[the note shown, the results struck through, each result box's description]."""
        return self.navegador.execute_script(
            "const n = document.getElementById('notaCaducos');"
            "return [n.getClientRects().length > 0 ? n.textContent : null,"
            "        getComputedStyle(document.getElementById('TXT_PerdTotal'))"
            "            .textDecorationLine]") + [
            sorted({self.NodoAccesible(id)["description"] for id in RESULTADOS})]

    SIN_MARCA = [None, "none", [""]]

    def Dicho(self):
        """What the live region was told last: what was there before stays, unsaid again."""
        return self.navegador.execute_script(
            "return document.querySelector('#Anuncio > span:last-child').textContent").strip()

    def Marcada(self):
        return [self.NOTA, "line-through", [self.NOTA]]

    def test_marca_y_la_quita(self):
        self.Abrir()
        # Before any press there are no results to mark.
        self.Teclear({"txtLong": "5"})
        self.assertEqual(self.Marca(), self.SIN_MARCA)
        self.Teclear(EJEMPLO)
        self.Caja("cmdCalcular").click()
        esperados = EsperadosBajo(self.idioma)
        self.assertEqual(self.EsperarResultados(), esperados)
        self.assertEqual(self.Marca(), self.SIN_MARCA)
        # L = 500: the old results stay in sight, marked, and the mark is said.
        self.Teclear({"txtLong": "500"})
        self.assertEqual(self.Resultados(), esperados)
        self.assertEqual(self.Marca(), self.Marcada())
        self.assertEqual(self.Dicho(), self.NOTA)
        self.assertEqual(Accesibilidad.Violaciones(self), [])
        # The text they were computed from, typed back: theirs again.
        self.Teclear({"txtLong": "10"})
        self.assertEqual(self.Marca(), self.SIN_MARCA)
        # A value from a help marks them too, said after the value.
        self.Caja("ayuda-txtCoefRugos").click()
        self.navegador.execute_script(
            "[...document.querySelectorAll('[role=menuitem]')][0].click();"
            "document.querySelectorAll('[role=menu]')[1]"
            "    .querySelector('[role=menuitem]').click()")
        self.assertEqual(self.Marca(), self.Marcada())
        self.assertTrue(self.Anuncio().startswith(self.Valor("txtCoefRugos")), self.Anuncio())
        self.assertEqual(self.Dicho(), self.NOTA)
        self.assertEqual(self.Enfocado(), "txtCoefRugos")
        # The next press: the new data's results, unmarked.
        self.Caja("txtCoefRugos").send_keys(Keys.ENTER)
        self.Esperar(lambda n: self.Resultados() != esperados)
        self.assertEqual(self.Marca(), self.SIN_MARCA)
        # A failure leaves the results it reached, which a change marks as well.
        self.Teclear({"txtLong": "-10"})
        self.Caja("cmdCalcular").click()
        self.Esperar(lambda n: self.InformeAbierto())
        ActionChains(self.navegador).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.Marca(), self.SIN_MARCA)
        self.Teclear({"txtCaudal": "2"})
        self.assertEqual(self.Marca(), self.Marcada())

    def test_en_vista_sin_tapar_nada(self):
        """The note beside CALCULAR, on the phone and the desk, inside the screen's width and
        over nothing a user reads or touches."""
        for nombre, ancho, alto, movil in Disposicion.PANTALLAS:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.Abrir()
                self.Teclear(EJEMPLO)
                self.Caja("cmdCalcular").click()
                self.EsperarResultados()
                self.Teclear({"txtLong": "500"})
                self.assertEqual(self.Marca()[0], self.NOTA)
                nota, tapadas = self.navegador.execute_script(
                    "const n = document.getElementById('notaCaducos').getBoundingClientRect();"
                    "const tapadas = [...document.querySelectorAll(arguments[0])].filter(e => {"
                    "  const r = e.getBoundingClientRect();"
                    "  return r.left < n.right && n.left < r.right && r.top < n.bottom"
                    "         && n.top < r.bottom; }).map(e => e.id || e.className);"
                    "return [[n.left, n.right, n.width], tapadas]", Disposicion.HOJAS)
                self.assertGreaterEqual(nota[0], 0)
                self.assertLessEqual(nota[1], ancho)
                self.assertGreater(nota[2], 0)
                self.assertEqual(tapadas, [])
                if nombre in ("telefono", "escritorio"):
                    self.Captura("caducos-" + nombre)
        Pantalla(self.navegador, 1280, 800, False)


class CaducosEnIngles(Caducos):
    idioma = "en-US"


class SinConexion(unittest.TestCase):
    """Served once, then the server is stopped: the page reloads and calculates all the same."""

    def test_recarga_sin_servidor(self):
        servidor = Servidor(SITIO)
        navegador = Navegador("es-ES")
        prueba = PruebaPagina("Abrir")
        prueba.navegador = navegador
        try:
            prueba.servidor = servidor
            prueba.Abrir()
            # The worker takes the page over once it has kept every file.
            prueba.Esperar(lambda n: n.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            guardados = navegador.execute_async_script(
                "const listo = arguments[arguments.length - 1];"
                "caches.open('perdidas-tramo').then(c => c.keys())"
                "  .then(ks => listo(ks.map(k => new URL(k.url).pathname)));")
            en_sitio = {"/" + os.path.relpath(os.path.join(raiz, a), SITIO)
                        for raiz, _, archivos in os.walk(SITIO) for a in archivos}
            self.assertEqual(set(guardados) - {"/"}, en_sitio - {"/servicio.js"})
            # Nothing asked of another host, and nothing kept besides the files.
            self.assertEqual(navegador.execute_script(
                "return performance.getEntriesByType('resource')"
                "  .map(e => new URL(e.name).origin).filter(o => o !== location.origin)"), [])
            self.assertEqual(navegador.execute_script(
                "return [document.cookie, localStorage.length, sessionStorage.length]"),
                ["", 0, 0])
            self.assertEqual(prueba.ErroresConsola(), [])
            # Chromium would offer to install it: the manifest, its icon and the worker do.
            self.assertEqual(navegador.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})

            servidor.parar()
            servidor = None
            navegador.refresh()
            prueba.Abrir(navegador.current_url)
            prueba.Teclear(EJEMPLO)
            prueba.Caja("txtDiamComerc").send_keys(Keys.ENTER)
            self.assertEqual(prueba.EsperarResultados(), EJEMPLO_COMA)
        finally:
            navegador.quit()
            if servidor:
                servidor.parar()


class NuevaVersion(unittest.TestCase):
    """A new version put on the server is what the next visit shows, and then what is kept."""

    def test_se_sirve_la_nueva(self):
        carpeta = tempfile.mkdtemp(prefix="sitio-")
        shutil.copytree(SITIO, carpeta, dirs_exist_ok=True)
        servidor = Servidor(carpeta)
        navegador = Navegador("es-ES")
        prueba = PruebaPagina("Abrir")
        prueba.navegador = navegador
        prueba.servidor = servidor
        nota = "return document.querySelector('.nota').textContent.trim()"
        try:
            prueba.Abrir()
            prueba.Esperar(lambda n: n.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            antes = navegador.execute_script(nota)
            indice = os.path.join(carpeta, "index.html")
            with open(indice, encoding="utf-8") as f:
                pagina = f.read()
            with open(indice, "w", encoding="utf-8") as f:
                f.write(pagina.replace(antes, "Versión nueva."))
            prueba.Abrir()
            self.assertEqual(navegador.execute_script(nota), "Versión nueva.")
            servidor.parar()
            servidor = None
            prueba.Abrir()
            self.assertEqual(navegador.execute_script(nota), "Versión nueva.")
        finally:
            navegador.quit()
            if servidor:
                servidor.parar()
            shutil.rmtree(carpeta)


class DesdeElDisco(PruebaPagina):
    """index.html opened from the disk, with no server."""

    def test_calcula(self):
        self.Abrir("file://" + os.path.join(SITIO, "index.html"))
        self.Teclear(EJEMPLO)
        self.Caja("txtDiamComerc").send_keys(Keys.ENTER)
        self.assertEqual(self.EsperarResultados(), EJEMPLO_COMA)
        self.assertEqual(self.ErroresConsola(), [])


class Sitio(unittest.TestCase):

    def test_tamano(self):
        total = sum(os.path.getsize(os.path.join(raiz, a))
                    for raiz, _, archivos in os.walk(SITIO) for a in archivos)
        print(f"\n{SITIO}: {total} bytes", file=sys.stderr)
        self.assertLessEqual(total, LIMITE_SITIO)

    def test_manifiesto(self):
        with open(os.path.join(SITIO, "manifiesto.webmanifest"), encoding="utf-8") as f:
            manifiesto = json.load(f)
        self.assertEqual(manifiesto["lang"], "es")
        for icono in manifiesto["icons"]:
            self.assertTrue(os.path.isfile(os.path.join(SITIO, icono["src"])), icono)


# --- The service worker when the server takes the connection and never answers -------------


class ServidorVariable(Servidor):
    """The site as Servidor serves it, on one port whose way of answering can change between
    loads (Poner): "sirve" serves the files; "calla" takes each request and never answers it;
    "falla" answers 503, as a host's proxy does when the site behind it is down."""

    def __init__(self, carpeta):
        self.modo = "sirve"
        self._soltar = threading.Event()
        super().__init__(carpeta)

    def Responder(self, manejador, servir):
        # Decided on each request, not on each connection: Chromium may have opened the
        # connection while the server still answered.
        if self.modo == "calla":
            self._soltar.wait()  # then closes the connection, unanswered
        elif self.modo == "falla":
            manejador.send_error(503)
        else:
            servir()

    def Poner(self, modo):
        # A server that answers again has dropped the requests it left hanging, as a restarted
        # one does: the browser's connections to it are free again.
        if modo != "calla":
            self._soltar.set()
            self._soltar = threading.Event()
        self.modo = modo

    def parar(self):
        self._soltar.set()
        super().parar()


class ServidorCallado(unittest.TestCase):
    """Installed, then the server takes the request and never answers, or answers with an
    error: the page comes from the worker's copy, shows its form within PLAZO seconds and
    calculates. When the server answers again, a file changed on it is what the next load shows."""

    # From asking for the page to its form, with the core loaded: the worker waits 3 s for the
    # server, then the page loads from its copy; the rest is room for a busy machine.
    PLAZO = 10

    def test_carga_desde_la_copia(self):
        for modo in ("calla", "falla"):
            with self.subTest(modo=modo):
                self.Probar(modo)

    def Probar(self, modo):
        carpeta = tempfile.mkdtemp(prefix="sitio-")
        shutil.copytree(SITIO, carpeta, dirs_exist_ok=True)
        servidor = ServidorVariable(carpeta)
        navegador = Navegador("es-ES")
        # The worker that waits for the server forever leaves the page loading forever.
        navegador.set_page_load_timeout(2 * self.PLAZO)
        prueba = PruebaPagina("Abrir")
        prueba.navegador = navegador
        prueba.servidor = servidor
        nota = "return document.querySelector('.nota').textContent.trim()"
        try:
            prueba.Abrir()
            prueba.Esperar(lambda n: n.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            antes = navegador.execute_script(nota)

            servidor.Poner(modo)
            inicio = time.monotonic()
            prueba.Abrir()  # the form shown and the core loaded
            segundos = time.monotonic() - inicio
            print(f"\n{modo}: the page from the worker's copy in {segundos:.1f} s",
                  file=sys.stderr)
            self.assertLess(segundos, self.PLAZO)
            self.assertTrue(prueba.Caja("cmdCalcular").is_displayed())
            self.assertEqual(navegador.execute_script(nota), antes)
            prueba.Teclear(EJEMPLO)
            prueba.Caja("txtDiamComerc").send_keys(Keys.ENTER)
            self.assertEqual(prueba.EsperarResultados(), EJEMPLO_COMA)
            prueba.Captura(f"servidor-{modo}")

            # The server answers again, with a new version of the page.
            indice = os.path.join(carpeta, "index.html")
            with open(indice, encoding="utf-8") as f:
                pagina = f.read()
            with open(indice, "w", encoding="utf-8") as f:
                f.write(pagina.replace(antes, "Versión nueva."))
            servidor.Poner("sirve")
            prueba.Abrir()
            self.assertEqual(navegador.execute_script(nota), "Versión nueva.")
        finally:
            navegador.quit()
            servidor.parar()
            shutil.rmtree(carpeta)
# --- The calculation handed on: Copiar, Imprimir and Enlace -------------------------------------

# The worked example's link: each data box by its id, its text encoded, nothing else.
ENLACE_EJEMPLO = ("#txtViscCinem=1.007E-06&txtCoefRugos=1.5E-06&txtPerdMenores=2&txtLong=10"
                  "&txtCaudal=1&txtDiamComerc=25")

# What the record of the worked example says under es-ES, line by line, the date aside.
REGISTRO_EJEMPLO = [
    "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA",
    "Programa: Pérdidas en un tramo de tubería 1.0.0",
    "Viscosid Cinem. n [m2/s]: «1.007E-06» → 1,007E-06 m²/s",
    "Coef. Rugosidad ks [m]: «1.5E-06» → 1,5E-06 m",
    "Km: Pérdidas menores por accesorios [m.]: «2» → 2",
    "L: Longitud [m]: «10» → 10 m",
    "Q: Caudal [lt/s]: «1» → 1 l/s",
    "D: Diámetro [mm]: «25» → 25 mm",
    "Cálculo de la velocidad [m/s]: 2,04 m/s",
    "Area de tubo (cm2): 4,91 cm²",
    "Pérdida por fricción Hf [m]: 1,78 m",
    "Pérdida por accesorios Hm [m]: 0,42 m",
    "Pérdida total HT [m]: 2,2 m",
    "Constantes: g = 9,8088 m/s²; π = 3,141592; tolerancia 0,0001 m; primera estimación 1000 m",
]

IGNORADO = "Se ignora lo que sigue a «#» en la dirección: no son datos de esta página."


def Ejecutar(*orden):
    return subprocess.run(orden, check=True, capture_output=True, text=True).stdout


class Registro(PruebaPagina):
    """The record copied and printed, and the link that carries the data, under es-ES."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The clipboard, read back by the test as a user's paste would.
        cls.navegador.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": cls.servidor.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def Ejemplo(self, datos=EJEMPLO):
        self.Abrir()
        self.Teclear(datos)
        self.Caja("cmdCalcular").click()
        return self.EsperarResultados()

    def Portapapeles(self, tipo="text/plain"):
        return self.navegador.execute_async_script(
            "const listo = arguments[arguments.length - 1];"
            "navigator.clipboard.read()"
            "  .then(items => items[0].getType(arguments[0])).then(b => b.text())"
            "  .then(listo, e => listo('error: ' + e));", tipo)

    def Pulsar(self, id):
        """Presses the button and waits for what it says, in sight and to a screen reader."""
        self.navegador.execute_script("document.getElementById('notaRegistro').textContent = ''")
        self.Caja(id).click()
        self.Esperar(lambda n: self.Nota() != "")
        return self.Nota()

    def Nota(self):
        return self.navegador.execute_script(
            "return document.getElementById('notaRegistro').textContent")

    def test_copiar(self):
        self.Ejemplo()
        self.assertEqual(self.Pulsar("cmdCopiar"),
                         "Cálculo copiado: los datos, los resultados y el método.")
        self.assertEqual(self.Anuncio(), self.Nota())
        texto = self.Portapapeles().split("\n")
        for linea in REGISTRO_EJEMPLO:
            self.assertIn(linea, texto)
        # The HTML holds the same values, cell by cell.
        html = self.Portapapeles("text/html")
        celdas = self.navegador.execute_script(
            "const d = new DOMParser().parseFromString(arguments[0], 'text/html');"
            "return [...d.querySelectorAll('td')].map(c => c.textContent)", html)
        for celda in ["«25»", "25 mm", "2,04 m/s", "4,91 cm²", "1,78 m", "0,42 m", "2,2 m"]:
            self.assertIn(celda, celdas)

    def test_valor_de_tabla(self):
        # A value chosen from a help's table is named beneath its datum, entry and source, as
        # the window's record names it; typed over, it is the user's own and no table's.
        self.Ejemplo()
        self.Caja("ayuda-txtCoefRugos").click()
        for entrada in [WHITE, "Acero comercial, nuevo: 0,046 mm ± 30 %"]:
            self.navegador.execute_script(
                "[...document.querySelectorAll('[role=menuitem]')]"
                "  .find(i => i.textContent === arguments[0]).click()", entrada)
        self.assertEqual(self.Valor("txtCoefRugos"), "4,6E-05")
        self.Pulsar("cmdCopiar")
        self.assertIn("\nCoef. Rugosidad ks [m]: «4,6E-05» → 4,6E-05 m\n  Acero comercial, nuevo: "
                      "F. M. White, Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1",
                      self.Portapapeles())
        self.Teclear({"txtCoefRugos": "4,6E-5"})
        self.Pulsar("cmdCopiar")
        texto = self.Portapapeles()
        self.assertIn("\nCoef. Rugosidad ks [m]: «4,6E-5» → 4,6E-05 m\n", texto)
        self.assertNotIn("F. M. White", texto)

    def test_eleccion_de_tuberia(self):
        # A bore from "Elegir tubería…" is named as the pipe dialog's is, with which bore it is,
        # in the text, the HTML and the sheet; typed over, it is the user's own.
        cita = ("PVC-U, DN 32, PN 10, pared 1,6 mm, diámetro interior medio: "
                "UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)")
        EleccionTuberia.AbrirEleccion(self, EJEMPLO)
        # Without limits the smallest size is chosen: DN 32.
        ActionChains(self.navegador).send_keys(Keys.ENTER).perform()
        self.Esperar(lambda n: self.Valor("txtDiamComerc") == "28,55")
        self.Pulsar("cmdCopiar")
        self.assertIn("\nD: Diámetro [mm]: «28,55» → 28,55 mm\n  " + cita + "\n",
                      self.Portapapeles())
        celdas = self.navegador.execute_script(
            "const d = new DOMParser().parseFromString(arguments[0], 'text/html');"
            "return [...d.querySelectorAll('td')].map(c => c.textContent)",
            self.Portapapeles("text/html"))
        self.assertIn(cita, celdas)
        hoja = self.navegador.execute_script(
            "return [...document.querySelectorAll('#hoja td')].map(c => c.textContent)")
        self.assertIn(cita, hoja)
        self.Teclear({"txtDiamComerc": "28,6"})
        self.Pulsar("cmdCopiar")
        texto = self.Portapapeles()
        self.assertIn("\nD: Diámetro [mm]: «28,6» → 28,6 mm\n", texto)
        self.assertNotIn("UNE-EN ISO 1452-2", texto)

    def test_portapapeles_que_rehusa(self):
        # The browser refuses HTML on the clipboard, then anything: the text alone goes, then
        # the page says it could not copy, and never says "copied" for nothing.
        casos = [(["write"], "Cálculo copiado: los datos, los resultados y el método."),
                 (["write", "writeText"],
                  "No se pudo copiar: el navegador no deja escribir en el portapapeles.")]
        for rehusados, dicho in casos:
            with self.subTest(rehusados=rehusados):
                self.Ejemplo()
                self.navegador.execute_script(
                    "navigator.clipboard.writeText('antes');"
                    "for (const f of arguments[0]) navigator.clipboard[f] = () =>"
                    "  Promise.reject(new DOMException('rehusado', 'NotAllowedError'));",
                    rehusados)
                self.assertEqual(self.Pulsar("cmdCopiar"), dicho)
                copiado = self.Portapapeles()
                if len(rehusados) == 1:
                    self.assertIn("Pérdida total HT [m]: 2,2 m\n", copiado)
                else:
                    self.assertEqual(copiado, "antes")

    def test_copiar_lo_que_se_ve(self):
        # Data changed since the last press: Copiar presses CALCULAR, so the record and the
        # boxes say the same; a failure puts its report in place of the results not reached.
        self.Ejemplo()
        self.Teclear({"txtDiamComerc": "-25"})
        self.Pulsar("cmdCopiar")
        self.Esperar(lambda n: self.InformeAbierto())
        self.assertEqual(self.Resultados(), ["2,04", "4,91", "", "", ""])
        texto = self.Portapapeles()
        self.assertIn("D: Diámetro [mm]: «-25» → -25 mm\n", texto)
        self.assertIn("Raíz cuadrada de un número negativo al calcular la pérdida por fricción",
                      texto)
        self.assertNotIn("Pérdida total HT [m]:", texto)

    def test_imprimir_una_hoja(self):
        self.Ejemplo()
        # Chromium's own print of the page, as "Guardar como PDF" does it.
        pdf = self.navegador.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        os.makedirs(SALIDA, exist_ok=True)
        ruta = os.path.join(SALIDA, "hoja.pdf")
        with open(ruta, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
        info = Ejecutar("pdfinfo", ruta)
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertRegex(info, r"Page size:.*\(A4\)")
        impreso = " ".join(Ejecutar("pdftotext", ruta, "-").split())
        for linea in REGISTRO_EJEMPLO:
            # Each line as its cells print it, one after the other: the caption, the typed
            # text, the value read.
            rotulo, _, valor = linea.rpartition(": ")
            self.assertIn(f"{rotulo} {valor}".strip().replace(" → ", " "), impreso)
        # The sheet only: no button, no box, no note.
        for ajeno in ("CALCULAR", "Copiar", "Enlace", "CERRAR", "DATOS DEL TRAMO"):
            self.assertNotIn(ajeno, impreso)
        Ejecutar("pdftoppm", "-png", "-r", "80", "-singlefile", ruta,
                 os.path.join(SALIDA, "hoja"))

    def test_imprimir(self):
        # The button: the data typed but not calculated are pressed first, the sheet holds
        # their results, and the browser's print is asked for (stood in for here: a headless
        # browser has no print dialog).
        self.Abrir()
        self.navegador.execute_script(
            "window.impresiones = 0; window.print = () => { window.impresiones += 1; }")
        self.Teclear(EJEMPLO)
        self.Caja("cmdImprimir").click()
        self.assertEqual(self.EsperarResultados(), EJEMPLO_COMA)
        self.assertEqual(self.navegador.execute_script("return window.impresiones"), 1)
        hoja = self.navegador.execute_script(
            "return [...document.querySelectorAll('#hoja td')].map(c => c.textContent)")
        self.assertIn("2,2 m", hoja)

    def EnlaceCopiado(self):
        self.assertEqual(self.Pulsar("cmdEnlace"),
                         "Enlace copiado: abre esta página con los mismos datos.")
        return self.Portapapeles()

    def test_enlace(self):
        # Each case: texts typed over the example, the fragment the link carries.
        casos = [
            ({}, ENLACE_EJEMPLO),
            # The comma written as the point reads the same; markup, "&", "=" and "#" travel
            # encoded and come back as typed.
            ({"txtDiamComerc": "25,4", "txtLong": "1&txtLong=2#<b>x</b> «10»"},
             "#txtViscCinem=1.007E-06&txtCoefRugos=1.5E-06&txtPerdMenores=2"
             "&txtLong=1%26txtLong%3D2%23%3Cb%3Ex%3C%2Fb%3E%20%C2%AB10%C2%BB&txtCaudal=1"
             "&txtDiamComerc=25.4"),
        ]
        for cambios, fragmento in casos:
            with self.subTest(cambios=cambios):
                self.Ejemplo({**EJEMPLO, **cambios})
                vistos = self.Resultados()
                direccion = self.EnlaceCopiado()
                self.assertEqual(direccion, self.servidor.url + "index.html" + fragmento)
                # Opened in a new page: the same boxes and the same results, to the character.
                original = self.navegador.current_window_handle
                self.navegador.switch_to.new_window("tab")
                try:
                    self.Abrir(direccion)
                    self.assertEqual(self.EsperarResultados(), vistos)
                    for id, texto in cambios.items():
                        self.assertEqual(self.Valor(id), texto.replace("25,4", "25.4"))
                    self.assertEqual(self.Nota(), "Datos tomados del enlace.")
                    # Markup typed is shown as text on the sheet, never made into elements.
                    self.assertEqual(self.navegador.execute_script(
                        "return document.querySelectorAll('#hoja b, #hoja script').length"), 0)
                    self.assertEqual(self.navegador.execute_script(
                        "return [document.cookie, localStorage.length, sessionStorage.length]"),
                        ["", 0, 0])
                finally:
                    self.navegador.close()
                    self.navegador.switch_to.window(original)

    def test_enlace_demasiado_largo(self):
        # Texts no link of the page could carry: said, and nothing copied.
        self.Ejemplo()
        self.Pulsar("cmdCopiar")
        self.navegador.execute_script(
            "document.getElementById('txtLong').value = '1'.repeat(2000)")
        self.assertEqual(self.Pulsar("cmdEnlace"),
                         "No se hizo el enlace: los datos son demasiado largos para una "
                         "dirección.")
        self.assertIn("L: Longitud [m]: «10» → 10 m", self.Portapapeles())

    def test_enlace_en_otro_idioma(self):
        # Typed with the comma under es-ES, opened under en-US: the same numbers, with points.
        self.Ejemplo({**EJEMPLO, "txtDiamComerc": "25,4"})
        direccion = self.EnlaceCopiado()
        ingles = Navegador("en-US")
        try:
            prueba = PruebaPagina("Abrir")
            prueba.navegador = ingles
            prueba.Abrir(direccion)
            self.assertEqual(prueba.EsperarResultados(),
                             [r.replace(",", ".") for r in self.Resultados()])
        finally:
            ingles.quit()

    def test_enlace_bajo_el_punto(self):
        # Under en-US a comma ends the number: "25,4" reads 25 there and 25,4 under es-ES, so no
        # link is made, and the note says what to do. Typed with the point, the link opens under
        # es-ES with the same numbers.
        espanol = self.navegador
        self.navegador = Navegador("en-US")
        try:
            self.navegador.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": self.servidor.url.rstrip("/"),
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            self.Ejemplo({**EJEMPLO, "txtDiamComerc": "25,4"})
            self.assertEqual(self.Resultados(), EJEMPLO_PUNTO)
            self.assertEqual(self.Pulsar("cmdEnlace"),
                             "No se hizo el enlace: «25,4» (D: Diámetro [mm]) se leería de otro "
                             "modo donde la coma es la marca decimal. Escríbalo con punto "
                             "decimal, o sin la coma, y pulse Enlace otra vez.")
            self.assertEqual(self.Anuncio(), self.Nota())
            self.Teclear({"txtDiamComerc": "25.4"})
            self.Caja("cmdCalcular").click()
            vistos = self.EsperarResultados()
            direccion = self.EnlaceCopiado()
        finally:
            self.navegador.quit()
            self.navegador = espanol
        self.Abrir(direccion)
        self.assertEqual(self.EsperarResultados(), [r.replace(".", ",") for r in vistos])

    def test_cambio_de_fragmento(self):
        # A link pasted into the address of the open page: the browser only changes the
        # fragment, and the page takes it.
        self.Abrir()
        self.navegador.execute_script("location.hash = arguments[0]",
                                      ENLACE_EJEMPLO.replace("txtLong=10", "txtLong=20"))
        self.assertEqual(self.EsperarResultados(), ["2,04", "4,91", "3,56", "0,42", "3,99"])
        self.assertEqual(self.Valor("txtLong"), "20")

    def test_fragmento_ajeno(self):
        ajenos = [
            "#resultados",                                     # an anchor, no data
            "#txtLong=10",                                     # some boxes only
            ENLACE_EJEMPLO + "&txtAltura=3",                   # a box that is not a datum
            ENLACE_EJEMPLO.replace("txtCaudal=1", "txtLong=1"),  # a box twice
            ENLACE_EJEMPLO.replace("txtCaudal=1", "txtCaudal"),  # a box without its "="
            ENLACE_EJEMPLO.replace("=25", "=%E0%A4%A"),        # bad encoding
            ENLACE_EJEMPLO.replace("=25", "=" + "5" * 2000),   # too long
        ]
        for fragmento in ajenos:
            with self.subTest(fragmento=fragmento[:60]):
                self.navegador.get("about:blank")
                self.Abrir(self.servidor.url + "index.html" + fragmento)
                self.Esperar(lambda n: self.Nota() != "")
                self.assertEqual((self.Nota(), self.Anuncio()), (IGNORADO, IGNORADO))
                # The defaults stand, nothing calculated.
                self.assertEqual(
                    [self.Valor(id) for id in DATOS], ["1.007E-06", "1.5E-06", "", "", "", ""])
                self.assertEqual(self.Resultados(), [""] * 5)
                self.assertFalse(self.InformeAbierto())

    def test_botones_en_un_telefono(self):
        Pantalla(self.navegador, 360, 640, True)
        try:
            self.Ejemplo()
            nombres = {"cmdCopiar": "Copiar el cálculo", "cmdImprimir": "Imprimir el cálculo",
                       "cmdEnlace": "Enlace con los datos"}
            for id, nombre in nombres.items():
                with self.subTest(boton=id):
                    self.assertEqual(self.NodoAccesible(id)["name"], nombre)
                    r = self.navegador.execute_script(
                        "return arguments[0].getBoundingClientRect().toJSON()", self.Caja(id))
                    self.assertGreaterEqual(min(r["width"], r["height"]), 44, r)
                    self.assertLessEqual(r["right"], 360, r)
            self.Captura("telefono-registro")
        finally:
            Pantalla(self.navegador, 1280, 800, False)
# ---- The boxes' helps (web/ayudas.js): typical values, the two dialogs, the F1 help ----

# The menus' words and what each writes, under the page's mark: `{m}` is the mark.
# The roughness's entries sit in a submenu a source, as in the window's menu.
WHITE = "White, tabla 6.1: tubos nuevos"
WALLINGFORD = "HR Wallingford: tubos nuevos y limpios, con juntas"
VALORES_AYUDA = [
    # box, how it opens, the source's submenu (None: the values at once), keys in the last list
    # after it opens, the entry, what the box gets
    ("txtCoefRugos", "toque", WHITE, [], "Acero comercial, nuevo: 0{m}046 mm ± 30 %",
     "4{m}6E-05"),
    ("txtCoefRugos", "Menú", WHITE, [Keys.END], "Madera, duelas: 0{m}5 mm ± 40 %", "5E-04"),
    ("txtCoefRugos", "Mayús+F10", WALLINGFORD, [Keys.ARROW_DOWN] * 2,
     "PVC-U con juntas encoladas: 0{m}03 mm", "3E-05"),
    ("txtViscCinem", "Mayús+F10", None, [Keys.HOME] + [Keys.ARROW_DOWN] * 4,
     "20 °C: 1{m}003E-06 metros cuadrados por segundo", "1{m}003E-06"),
    ("txtViscCinem", "toque", None, [], "90 °C: 3{m}255E-07 metros cuadrados por segundo",
     "3{m}255E-07"),
]


class Ayudas(PruebaPagina):
    """Each help chosen by touch and by the keys, as a user would: the value written with the
    results' mark, the page's reading of the box run again, the value said, the focus back in
    the box; Escape leaving the box as it was; axe-core over each menu and dialog while open."""

    def Marca(self, texto):
        return texto.format(m="," if self.idioma == "es-ES" else ".")

    def Boton(self, caja):
        return self.Caja("ayuda-" + caja)

    def Teclas(self, *teclas):
        ActionChains(self.navegador).send_keys(*teclas).perform()

    def MayusF10(self):
        (ActionChains(self.navegador).key_down(Keys.SHIFT).send_keys(Keys.F10)
         .key_up(Keys.SHIFT).perform())

    def TeclaMenu(self):
        # Selenium has no name for the Menu key: it goes through the DevTools protocol.
        for tipo in ("rawKeyDown", "keyUp"):
            self.navegador.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": tipo, "key": "ContextMenu", "code": "ContextMenu",
                "windowsVirtualKeyCode": 93})

    def AbrirConTeclas(self, caja, forma):
        self.Caja(caja).click()
        (self.MayusF10 if forma == "Mayús+F10" else self.TeclaMenu)()

    def Menus(self):
        """The menus open, each as [its name, its entries, the entry with the focus]."""
        return self.navegador.execute_script(
            "return [...document.querySelectorAll('[role=menu]')].map(m => [m.ariaLabel,"
            "  [...m.querySelectorAll('[role=menuitem]')].map(i => i.textContent),"
            "  m.contains(document.activeElement) ? document.activeElement.textContent : null])")

    def Aviso(self, caja):
        return self.navegador.execute_script(
            "return document.getElementById('aviso-' + arguments[0]).textContent", caja)

    def Violaciones(self):
        return Accesibilidad.Violaciones(self)

    def DeTabla(self, caja):
        """What the record names the box's value by: [entry, source], or None."""
        return self.navegador.execute_script(
            "const c = document.getElementById(arguments[0]), d = c.deTabla;"
            "return d && d.texto === c.value ? [d.entrada, d.fuente] : null", caja)

    def test_valores_tipicos(self):
        for caja, forma, fuente, teclas, entrada, valor in VALORES_AYUDA:
            entrada, valor = self.Marca(entrada), self.Marca(valor)
            with self.subTest(idioma=self.idioma, caja=caja, forma=forma, entrada=entrada):
                self.Abrir()
                # A text not read whole, so that the box's note shows the page's reading runs
                # again on the value written.
                self.Teclear({caja: "abc"})
                self.assertNotEqual(self.Aviso(caja), "")
                if forma == "toque":
                    self.Boton(caja).click()
                else:
                    self.AbrirConTeclas(caja, forma)
                    [(nombre, entradas, enfocada)] = self.Menus()
                    # The box's menu, as the window's: its help, which opens its list.
                    self.assertEqual(entradas, [enfocada])
                    self.Teclas(Keys.ARROW_RIGHT)
                if fuente is not None:
                    # The sources' list, on its first; the source's own list opens beside it.
                    nombre, fuentes, enfocada = self.Menus()[-1]
                    self.assertEqual(enfocada, fuentes[0])
                    self.assertIn(fuente, fuentes)
                    if forma == "toque":
                        self.navegador.execute_script(
                            "[...document.querySelectorAll('[role=menuitem]')]"
                            "  .find(i => i.textContent === arguments[0]).click()", fuente)
                    else:
                        self.Teclas(*[Keys.ARROW_DOWN] * fuentes.index(fuente))
                        self.assertEqual(self.Menus()[-1][2], fuente)
                        self.Teclas(Keys.ARROW_RIGHT)
                menus = self.Menus()
                nombre, entradas, enfocada = menus[-1]
                self.assertEqual(enfocada, entradas[0])
                self.assertIn(entrada, entradas)
                self.assertEqual(self.Violaciones(), [])
                if forma == "toque":
                    self.navegador.execute_script(
                        "[...document.querySelectorAll('[role=menuitem]')]"
                        "  .find(i => i.textContent === arguments[0]).click()", entrada)
                else:
                    self.Teclas(*teclas)
                    self.assertEqual(self.Menus()[-1][2], entrada)
                    self.Teclas(Keys.ENTER)
                self.assertEqual(self.Menus(), [])
                self.assertEqual(self.Valor(caja), valor)
                self.assertEqual(self.Enfocado(), caja)
                self.assertEqual(self.Aviso(caja), "")
                self.assertEqual(self.Anuncio(), valor)

    def test_patron_del_menu(self):
        self.Abrir()
        self.AbrirConTeclas("txtCoefRugos", "Mayús+F10")
        self.assertEqual(self.Menus(), [
            ["Coeficiente de rugosidad, en metros", ["Rugosidad típica"], "Rugosidad típica"]])
        self.Teclas(Keys.ENTER)
        self.assertEqual(len(self.Menus()), 2)
        primera, ultima = self.Menus()[1][1][0], self.Menus()[1][1][-1]
        for tecla, enfocada in [(Keys.END, ultima), (Keys.ARROW_DOWN, primera),
                                (Keys.ARROW_UP, ultima), (Keys.HOME, primera)]:
            self.Teclas(tecla)
            self.assertEqual(self.Menus()[1][2], enfocada)
        # Escape (and the left arrow) close the list, back on its entry; Escape again, the menu.
        self.Teclas(Keys.ARROW_LEFT)
        self.assertEqual(self.Menus(), [
            ["Coeficiente de rugosidad, en metros", ["Rugosidad típica"], "Rugosidad típica"]])
        self.assertEqual(self.navegador.execute_script(
            "return document.activeElement.getAttribute('aria-expanded')"), "false")
        self.Teclas(Keys.ARROW_RIGHT, Keys.ESCAPE)
        self.assertEqual(len(self.Menus()), 1)
        self.Teclas(Keys.ESCAPE)
        self.assertEqual(self.Menus(), [])
        self.assertEqual(self.Enfocado(), "txtCoefRugos")
        self.assertEqual(self.Valor("txtCoefRugos"), "1.5E-06")
        # The browser's own menu, which the same key may bring up, does not open over ours.
        self.TeclaMenu()
        self.assertFalse(self.navegador.execute_script(
            "return document.activeElement.dispatchEvent("
            "  new MouseEvent('contextmenu', {bubbles: true, cancelable: true}))"))
        # Tab leaves the menu for the box, and the box's own Tab order is the window's.
        self.Teclas(Keys.TAB)
        self.assertEqual(self.Menus(), [])
        self.assertEqual(self.Enfocado(), "txtCoefRugos")

    def Dialogo(self):
        """The dialog open: its accessible name, and the element with the focus inside it."""
        return self.navegador.execute_script(
            "const d = document.querySelector('dialog[open]');"
            "return d && [document.getElementById(d.getAttribute('aria-labelledby')).textContent,"
            "  d.contains(document.activeElement) ? document.activeElement.id : null]")

    def test_accesorios(self):
        # A reentrant entrance (0.8), two flanged 90° elbows (0.3) and a screwed tee's branch
        # (2): 3.4, as in the window's test.
        suma = self.Marca("3{m}4")
        for forma, cerrar, km in [("Menú", Keys.ENTER, suma), ("toque", "Aceptar", suma),
                                  ("Mayús+F10", Keys.ESCAPE, "2"), ("toque", "Cancelar", "2")]:
            with self.subTest(idioma=self.idioma, forma=forma, cerrar=cerrar):
                self.Abrir()
                self.Teclear({"txtPerdMenores": "2"})
                if forma == "toque":
                    self.Boton("txtPerdMenores").click()
                else:
                    self.AbrirConTeclas("txtPerdMenores", forma)
                    self.Teclas(Keys.ENTER)
                self.assertEqual(self.Dialogo(), ["Sumar accesorios", "cuenta0"])
                self.assertEqual(self.NodoAccesible("cuenta5")["name"],
                                 self.Marca("Codo de 90°, normal, con bridas, K 0{m}3"))
                for fila, cuenta in [(0, "1"), (5, "2"), (16, "1")]:
                    campo = self.Caja(f"cuenta{fila}")
                    if forma == "toque":
                        campo.click()
                    campo.send_keys(Keys.CONTROL, "a")
                    campo.send_keys(cuenta)
                self.assertEqual(self.Caja("accesoriosSuma").text, suma)
                self.assertEqual(self.navegador.execute_script(
                    "return document.getElementById('accesoriosAnuncio').textContent"),
                    "Suma " + suma)
                self.assertEqual(self.Violaciones(), [])
                if cerrar in ("Aceptar", "Cancelar"):
                    self.navegador.find_element(
                        By.XPATH, f"//dialog[@open]//button[.='{cerrar}']").click()
                else:
                    self.Teclas(cerrar)
                self.assertIsNone(self.Dialogo())
                self.assertEqual(self.Valor("txtPerdMenores"), km)
                self.assertEqual(self.Enfocado(), "txtPerdMenores")
                # The record names the fittings counted, as the window's does.
                de_tabla = self.DeTabla("txtPerdMenores")
                if km == suma:
                    self.assertEqual(de_tabla[0], "1 × Entrada desde depósito, reentrante; "
                                     "2 × Codo de 90°, normal, con bridas; "
                                     "1 × Te, derivación, roscada")
                    self.assertNotEqual(de_tabla[1], "")
                else:
                    self.assertIsNone(de_tabla)

    def test_tubo_comercial(self):
        # What the standards print and the mean bore the calculation takes, as in the window's
        # test: DN 110, 1 MPa, PVC-U (EN ISO 1452-2) 110.2 − 2 × 4.55 and PE 100 (EN 12201-2)
        # 110.5 − 2 × 7.0; ductile iron DN 100 C40 (EN 545), the middle of its OD's band less
        # its nominal wall and lining, 117.1 − 2 × (4.3 + 4); 1" galvanised steel (EN 10255,
        # medium), named by its inches, 33.8 − 2 × 3.2.
        casos = [
            # how it opens, times Down in the materials, DN typed and shown, class typed and
            # shown, outside diameter, wall, lining, bore
            ("Mayús+F10", 0, "110", "110", "1", "1 (PN 10)", "110", "4{m}2", "0", "101{m}1"),
            ("toque", 1, "110", "110", "1", "1 (PN 10)", "110", "6{m}6", "0", "96{m}5"),
            ("Menú", 4, "100", "100", "4", "4 (C40)", "118", "4{m}3", "4", "100{m}5"),
            ("Mayús+F10", 6, "1", '1" (DN 25)', "s", "serie media", "33{m}7", "3{m}2", "0",
             "27{m}4"),
        ]
        for (forma, material, dn, dn_visto, clase, vista, exterior, pared, mortero,
             interior) in casos:
            interior, pared = self.Marca(interior), self.Marca(pared)
            exterior = self.Marca(exterior)
            with self.subTest(idioma=self.idioma, forma=forma, material=material):
                self.Abrir()
                if forma == "toque":
                    # The diameter's button opens its menu: the pipe's bore, or the sizes side
                    # by side.
                    self.Boton("txtDiamComerc").click()
                    self.navegador.find_element(
                        By.XPATH, "//*[@role='menuitem'][starts-with(normalize-space(.), "
                                  "'Tubo comercial')]").click()
                else:
                    self.AbrirConTeclas("txtDiamComerc", forma)
                    self.Teclas(Keys.ENTER)
                self.assertEqual(self.Dialogo(), ["Tubo comercial", "tuboMaterial"])
                self.Teclas(*[Keys.ARROW_DOWN] * material, Keys.TAB, dn, Keys.TAB, clase)
                self.assertEqual(self.navegador.execute_script(
                    "const c = document.getElementById('tuboClase');"
                    "return c.options[c.selectedIndex].text"), vista)
                self.assertEqual([self.Caja(id).text for id in
                                  ("tuboExterior", "tuboPared", "tuboRevestimiento")],
                                 [exterior, pared, mortero])
                self.assertEqual(self.Valor("tuboInterior"), interior)
                # Each list heard by its name with its choice, the bore by its name and value,
                # as the window's dialog is.
                self.assertEqual(
                    [(n["name"], n["value"]) for n in map(self.NodoAccesible, (
                        "tuboMaterial", "tuboDiametro", "tuboClase", "tuboInterior"))],
                    [("Material", ("PVC-U", "PE 100", "", "", "Fundición dúctil", "",
                                   "Acero galvanizado")[material]),
                     ("Diámetro nominal, DN", dn_visto), ("Clase, en megapascales", vista),
                     ("Diámetro interior medio, en milímetros", interior)])
                self.assertEqual(self.navegador.execute_script(
                    "return document.getElementById('tuboAnuncio').textContent"),
                    f"Diámetro interior medio {interior} milímetros")
                self.assertEqual(self.Violaciones(), [])
                nombre, norma = self.navegador.execute_script(
                    "return [document.getElementById('tuboMaterial').value,"
                    "        document.getElementById('tuboNorma').textContent]")
                # Tab goes round inside the dialog: the bore, Aceptar, Cancelar, the material.
                self.Teclas(*[Keys.TAB] * 4)
                self.assertEqual(self.Dialogo()[1], "tuboMaterial")
                if forma == "toque":
                    self.navegador.find_element(
                        By.XPATH, "//dialog[@open]//button[.='Aceptar']").click()
                else:
                    ActionChains(self.navegador).key_down(Keys.SHIFT).send_keys(
                        Keys.TAB, Keys.TAB).key_up(Keys.SHIFT).perform()
                    self.assertEqual(self.navegador.execute_script(
                        "return document.activeElement.textContent"), "Aceptar")
                    self.Teclas(Keys.ENTER)
                self.assertIsNone(self.Dialogo())
                self.assertEqual(self.Valor("txtDiamComerc"), interior)
                self.assertEqual(self.Enfocado(), "txtDiamComerc")
                self.assertEqual(self.Anuncio(), interior)
                # The record names the pipe and its standard, as the window's does.
                # A class in MPa is cited by its standard's name; a size in inches, by them.
                clase = vista[vista.index("(") + 1:-1] if "(" in vista else vista
                medida = f"DN {dn}" if dn == dn_visto else dn_visto
                self.assertEqual(self.DeTabla("txtDiamComerc"),
                                 [f"{nombre}, {medida}, {clase}, pared {pared} mm, diámetro "
                                  "interior medio", norma])

    def test_botones(self):
        """Beside each box with help, a button a finger can hit, named for what it opens."""
        nombres = {"txtViscCinem": "Viscosidad del agua según su temperatura",
                   "txtCoefRugos": "Rugosidad típica del material",
                   "txtPerdMenores": "Sumar los accesorios en Km",
                   "txtDiamComerc": "Diámetro interior de un tubo comercial; "
                                    "Elegir la tubería que cumple unos límites"}
        for nombre, ancho, alto, movil in Disposicion.PANTALLAS:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.Abrir()
                botones = self.navegador.execute_script(
                    "return [...document.querySelectorAll('.boton-ayuda')].map(b => {"
                    "  const caja = document.getElementById(b.id.replace('ayuda-', ''));"
                    "  const r = b.getBoundingClientRect(), c = caja.getBoundingClientRect();"
                    "  return [caja.id, r.width, r.height, r.right, c.right <= r.left,"
                    "          b.tabIndex]; })")
                self.assertEqual([b[0] for b in botones], list(nombres))
                for caja, ancho_b, alto_b, derecha, aparte, tab in botones:
                    self.assertGreaterEqual(min(ancho_b, alto_b), 44 if movil else 19, caja)
                    self.assertLessEqual(derecha, ancho, caja)
                    self.assertTrue(aparte, caja)
                    self.assertEqual(tab, -1)  # the Tab order stays the window's
                    self.assertEqual(self.NodoAccesible("ayuda-" + caja)["name"], nombres[caja])
        Pantalla(self.navegador, 1280, 800, False)

    def test_ayuda_f1_y_enlace(self):
        for forma in ("F1", "enlace"):
            with self.subTest(forma=forma):
                self.Abrir()
                principal = self.navegador.current_window_handle
                if forma == "F1":
                    self.Caja("txtLong").send_keys(Keys.F1)
                else:
                    enlace = self.Caja("enlaceAyuda")
                    self.assertTrue(enlace.is_displayed())
                    self.assertEqual(enlace.text, "Ayuda")
                    enlace.click()
                self.Esperar(lambda n: len(n.window_handles) == 2)
                ayuda = [v for v in self.navegador.window_handles if v != principal][0]
                self.navegador.switch_to.window(ayuda)
                self.Esperar(lambda n: n.execute_script("return document.readyState") ==
                             "complete")
                self.assertEqual(self.navegador.title,
                                 "Ayuda: cálculo de pérdidas en un tramo de tubería")
                # With the tables' sources, and the page's own way to the helps.
                texto = self.navegador.find_element(By.TAG_NAME, "body").text
                self.assertIn("Las tablas y sus fuentes", texto)
                self.assertIn("En la página web", texto)
                # Closed by its way back, or by Escape, which brings the calculator back.
                if forma == "F1":
                    self.navegador.find_element(By.CSS_SELECTOR, ".volver a").click()
                else:
                    ActionChains(self.navegador).send_keys(Keys.ESCAPE).perform()
                self.Esperar(lambda n: len(n.window_handles) == 1)
                self.navegador.switch_to.window(principal)

    def test_ayuda_de_la_pagina(self):
        """The page's help says what the page does, not what the window does; it looks like
        the page, and axe finds nothing, on the phone and the desk."""
        for nombre, ancho, alto, movil in Disposicion.PANTALLAS[:2]:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.navegador.get(self.servidor.url + "ayuda.html")
                self.Esperar(lambda n: n.execute_script("return document.readyState") ==
                             "complete")
                texto = self.navegador.find_element(By.TAG_NAME, "body").text
                for propio in ("Volver a la calculadora", "Esc o «Volver a la calculadora»",
                               "Intro en una caja de datos calcula",
                               "La página no tiene botón CERRAR", "«Enlace» copia",
                               "Tab recorre el material"):
                    self.assertIn(propio, texto)
                for ajeno in ("Alt+C", "Esta ayuda se cierra con Esc y puede quedar",
                              "Intro en una caja no pulsa nada", "Alt+M",
                              "Ctrl+Mayús+C", "el botón derecho del ratón, con"):
                    self.assertNotIn(ajeno, texto)
                # The page's title bar and face, whole inside the screen's width.
                barra, cara, ancho_pagina = self.navegador.execute_script(
                    "return [getComputedStyle(document.querySelector('h1')).backgroundColor,"
                    "        getComputedStyle(document.querySelector('main')).backgroundColor,"
                    "        document.documentElement.scrollWidth]")
                self.assertEqual((barra, cara), ("rgb(0, 0, 128)", "rgb(240, 240, 240)"))
                self.assertLessEqual(ancho_pagina, ancho)
                self.assertEqual(Accesibilidad.Violaciones(self), [])
                self.Captura("ayuda-" + nombre)
                # Opened by itself, with no calculator behind it, the way back leads to one.
                self.navegador.find_element(By.CSS_SELECTOR, ".volver a").click()
                self.Esperar(lambda n: n.current_url.endswith("/index.html"))
        Pantalla(self.navegador, 1280, 800, False)

    def test_capturas_en_el_telefono(self):
        """Each menu and dialog open on a 360 × 640 phone, for a person to look at."""
        Pantalla(self.navegador, 360, 640, True)
        for nombre, caja in [("menu-rugosidad", "txtCoefRugos"), ("menu-agua", "txtViscCinem"),
                             ("dialogo-accesorios", "txtPerdMenores"),
                             ("dialogo-tubo", "txtDiamComerc")]:
            with self.subTest(captura=nombre):
                self.Abrir()
                self.Boton(caja).click()
                self.assertTrue(self.Menus() or self.Dialogo())
                dentro = self.navegador.execute_script(
                    "const e = document.querySelector('[role=menu], dialog[open]');"
                    "const r = e.getBoundingClientRect();"
                    "return r.left >= 0 && r.top >= 0 && r.right <= innerWidth"
                    "       && r.bottom <= innerHeight")
                self.assertTrue(dentro, "drawn beyond the screen")
                os.makedirs(SALIDA, exist_ok=True)
                imagen = self.navegador.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
                with open(os.path.join(SALIDA, f"{nombre}-{self.idioma}.png"), "wb") as f:
                    f.write(base64.b64decode(imagen["data"]))
        Pantalla(self.navegador, 1280, 800, False)


class AyudasEnIngles(Ayudas):
    idioma = "en-US"


# ---------------------------------------------------------------------------------------------
# "Elegir tubería…": the sizes side by side (web/elegir.js)

# A main: 20 l/s over a kilometre with Km 5; within HT 3 m the smallest PVC-U PN 10 is DN 200
# (mean bore 183.9 mm, HT 2.8 m), and DN 225 comes next (207.05 mm).
CONDUCCION = {"txtPerdMenores": "5", "txtLong": "1000", "txtCaudal": "20", "txtDiamComerc": "25"}


class MenusEnSuSitio(PruebaPagina):
    """Every menu of every box, opened by its button and by Shift+F10, with the box at the top
    and at the bottom of the screen, on a phone and at each of the desk's zoom steps: whole
    inside the viewport, touching what it opens from (the box, or a submenu's entry), and its
    last entry, reached with End, in sight."""

    # name, width, height, mobile, the zoom estilo.css gives the window there
    PANTALLAS = [("telefono", 360, 640, True, 1), ("escritorio-125", 1024, 700, False, 1.25),
                 ("escritorio-150", 1280, 800, False, 1.5),
                 ("escritorio-200", 1920, 1080, False, 2)]

    REVISAR = """
        const [cajaId, forma] = arguments;
        const faltas = [];
        const Dentro = (r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5
            && r.bottom <= innerHeight + 0.5;
        const Toca = (a, b) => a.left <= b.right + 1 && b.left <= a.right + 1
            && a.top <= b.bottom + 1 && b.top <= a.bottom + 1;
        const Menus = () => [...document.querySelectorAll('[role=menu]')];
        const Tecla = (key, shiftKey = false) => document.activeElement.dispatchEvent(
            new KeyboardEvent('keydown', {key, shiftKey, bubbles: true, cancelable: true}));
        const Caja = (r) => `(${Math.round(r.left)}, ${Math.round(r.top)}) to `
            + `(${Math.round(r.right)}, ${Math.round(r.bottom)})`;
        function Revisar(menu, ancla, nombre) {
          const r = menu.getBoundingClientRect(), a = ancla.getBoundingClientRect();
          if (!Dentro(r)) faltas.push(`${nombre}: ${Caja(r)}, beyond ${innerWidth} × ${innerHeight}`);
          if (!Toca(r, a)) faltas.push(`${nombre}: ${Caja(r)}, away from ${Caja(a)}`);
          Tecla('End');
          const u = document.activeElement.getBoundingClientRect();
          if (!menu.contains(document.activeElement) || !Dentro(u) || u.top < r.top - 0.5
              || u.bottom > r.bottom + 0.5) {
            faltas.push(`${nombre}: its last entry at ${Caja(u)}, out of sight`);
          }
          Tecla('Home');
          for (const item of menu.querySelectorAll('[role=menuitem][aria-haspopup]')) {
            item.focus();
            Tecla('ArrowRight');
            const sub = Menus().at(-1);
            if (sub === menu) {
              faltas.push(`${nombre} > ${item.textContent}: no submenu`);
              continue;
            }
            Revisar(sub, item, `${nombre} > ${item.textContent}`);
            Tecla('ArrowLeft');
          }
        }
        const caja = document.getElementById(cajaId);
        let revisados = 0;
        for (const donde of ['start', 'end']) {
          caja.scrollIntoView({block: donde});
          if (forma === 'boton') {
            const boton = document.getElementById('ayuda-' + cajaId);
            if (boton.getAttribute('aria-haspopup') !== 'menu') return [faltas, revisados];
            boton.click();
          } else {
            caja.focus({preventScroll: true});
            Tecla('F10', true);
          }
          const [menu] = Menus();
          if (!menu) {
            faltas.push(`${cajaId} (${forma}, ${donde}): no menu`);
            continue;
          }
          Revisar(menu, caja, `${cajaId} (${forma}, ${donde})`);
          revisados += 1;
          Tecla('Escape');
          if (Menus().length) faltas.push(`${cajaId}: Escape left a menu open`);
        }
        return [faltas, revisados];
    """

    def test_menus_junto_a_su_caja(self):
        cajas = [c["Nombre"] for c in CAJAS if c.get("Ayuda")]
        self.assertEqual(len(cajas), 4)
        for nombre, ancho, alto, movil, zoom in self.PANTALLAS:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.Abrir()
                self.assertEqual(self.navegador.execute_script(
                    "return [innerWidth, document.querySelector('main').currentCSSZoom]"),
                    [ancho, zoom])
                revisados = 0
                for caja in cajas:
                    for forma in ("boton", "Mayús+F10"):
                        faltas, n = self.navegador.execute_script(self.REVISAR, caja, forma)
                        self.assertEqual(faltas, [], (caja, forma))
                        revisados += n
                # Both ways for every box, at the top and the bottom, but the buttons that
                # open a dialog at once (Sumar accesorios).
                self.assertEqual(revisados, 2 * (4 + 3))
        Pantalla(self.navegador, 1280, 800, False)


class EleccionTuberia(PruebaPagina):
    """The dialog from the keyboard and by touch: the smallest size within the limits chosen,
    rows heard whole, Aceptar writing the bore with the page's mark, Escape leaving all as it
    was, each row what CALCULAR shows for its bore, and axe-core clean while it is open."""

    def Con(self, texto):
        """The figures of `texto` with the page's decimal mark."""
        return re.sub(r"(\d)\.(\d)", r"\1,\2", texto) if self.idioma == "es-ES" else texto

    def AbrirEleccion(self, datos=CONDUCCION):
        self.Abrir()
        self.Teclear(datos)
        self.navegador.execute_script("ElegirTuberia.abrir()")
        self.Esperar(lambda n: n.execute_script(
            "return document.getElementById('eleccion').open &&"
            " document.activeElement.matches('#eleccionTabla tbody tr')"))

    def Elegida(self):
        return self.navegador.execute_script(
            "const tr = document.querySelector('#eleccionTabla tr.elegida');"
            "return tr && {dn: tr.cells[0].textContent, interior: tr.cells[2].textContent,"
            "  nombre: tr.getAttribute('aria-label'), enfocada: tr === document.activeElement}")

    def Textos(self):
        return {id: self.Valor(id) for id in DATOS + RESULTADOS + ["txtClase", "txtAltura"]}

    def test_desde_el_teclado(self):
        self.AbrirEleccion()
        antes = self.Textos()
        self.assertEqual(self.Elegida()["dn"], "32")  # no limit: the smallest size
        recorrido = []
        for _ in range(3):
            ActionChains(self.navegador).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
            recorrido.append(self.Enfocado())
        self.assertEqual(recorrido, ["eleccionVMax", "eleccionVMin", "eleccionHT"])
        self.Caja("eleccionHT").send_keys("3")
        # Each limit heard by its name and value, the lists with their choice, as in the window.
        self.assertEqual(
            [(n["name"], n["value"]) for n in map(self.NodoAccesible, (
                "eleccionHT", "eleccionVMin", "eleccionMaterial", "eleccionClase"))],
            [("Pérdida total como máximo, en metros", "3"),
             ("Velocidad como mínimo, en metros por segundo", ""),
             ("Material:", "PVC-U"), ("Clase:", "PN 10")])
        elegida = self.Elegida()
        self.assertEqual(elegida["dn"], "200")
        self.assertEqual(elegida["nombre"],
                         self.Con("DN 200, diámetro interior 183.9 milímetros, pérdida total "
                                  "2.8 metros, cumple"))
        self.assertEqual(self.navegador.execute_script(
            "return document.getElementById('eleccionResumen').textContent"),
            self.Con("La menor que cumple: DN 200, diámetro interior 183.9 mm."))
        # Tab past the two other limits to the chosen row; Down to the next size; Enter.
        ActionChains(self.navegador).send_keys(Keys.TAB, Keys.TAB, Keys.TAB).perform()
        self.assertTrue(self.Elegida()["enfocada"])
        ActionChains(self.navegador).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.Elegida(), {"dn": "225", "interior": self.Con("207.05"),
                                          "nombre": self.Con(
                                              "DN 225, diámetro interior 207.05 milímetros, "
                                              "pérdida total 1.59 metros, cumple"),
                                          "enfocada": True})
        ActionChains(self.navegador).send_keys(Keys.ENTER).perform()
        self.Esperar(lambda n: not n.execute_script(
            "return document.getElementById('eleccion').open"))
        self.assertEqual(self.Textos(), {**antes, "txtDiamComerc": self.Con("207.05")})
        self.assertEqual(self.Enfocado(), "txtDiamComerc")
        # What the record names the bore by while the box holds it (registro.js).
        self.assertEqual(self.navegador.execute_script(
            "const c = document.getElementById('txtDiamComerc'), d = c.deTabla;"
            "return d && d.texto === c.value ? [d.entrada, d.fuente] : null"),
            [self.Con("PVC-U, DN 225, PN 10, pared 8.6 mm, diámetro interior medio"),
             "UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)"])
        # One edit, which the box's own undo takes back.
        self.Caja("txtDiamComerc").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.Valor("txtDiamComerc"), "25")
        # CALCULAR then shows that row's results.
        self.Caja("txtDiamComerc").send_keys(Keys.CONTROL, "y")
        self.Caja("cmdCalcular").click()
        self.assertEqual(self.EsperarResultados()[4], self.Con("1.59"))

    def test_escape_lo_deja_todo(self):
        self.AbrirEleccion()
        antes = self.Textos()
        self.Caja("eleccionVMax").send_keys("1")
        self.Caja("eleccionVMax").send_keys(Keys.ESCAPE)
        self.Esperar(lambda n: not n.execute_script(
            "return document.getElementById('eleccion').open"))
        self.assertEqual(self.Textos(), antes)
        self.assertEqual(self.Enfocado(), "txtDiamComerc")

    def test_cada_fila_es_calcular(self):
        self.AbrirEleccion()
        self.Caja("eleccionVMin").send_keys(self.Con("0.5"))
        distintas = self.navegador.execute_async_script(
            "const listo = arguments[arguments.length - 1];"
            "const marca = arguments[0];"
            "const seccion = ['txtViscCinem', 'txtCoefRugos', 'txtPerdMenores', 'txtLong',"
            "                 'txtCaudal'].map(id => document.getElementById(id).value);"
            "CargarNucleo().then(n => listo([...document.querySelectorAll("
            "    '#eleccionTabla tbody tr')].filter(tr => {"
            "  const c = [...tr.cells].map(td => td.textContent);"
            "  const r = n.calcular([...seccion, c[2]], marca).resultados;"
            "  const menos = '< 0' + marca + '01';"  # a 0 that hides a figure above it
            "  return [r[0], r[2], r[3], r[4]].join('|') !=="
            "    c.slice(3, 7).map(t => t === menos ? '0' : t).join('|');"
            "}).map(tr => tr.cells[0].textContent)));", "," if self.idioma == "es-ES" else ".")
        self.assertEqual(distintas, [])
        filas = self.navegador.execute_script(
            "return [...document.querySelectorAll('#eleccionTabla tbody tr')].map(tr =>"
            "  [tr.cells[0].textContent, tr.cells[7].textContent])")
        self.assertGreater(len(filas), 10)
        # At 20 l/s V drops below 0.5 m/s past DN 250 (0.48).
        self.assertEqual([dn for dn, cumple in filas if cumple == "Cumple"],
                         [dn for dn, _ in filas if int(dn) < 250])

    def Resumen(self):
        return self.navegador.execute_script(
            "return document.getElementById('eleccionResumen').textContent")

    def test_ninguno_cumple(self):
        # No length yet: every size fails, and says why once, across the cells CALCULAR did not
        # reach: hf, hm and HT.
        self.AbrirEleccion({**CONDUCCION, "txtLong": ""})
        self.assertEqual(self.navegador.execute_script(
            "return [...document.querySelector('#eleccionTabla tbody tr').cells].map(c =>"
            "  c.colSpan + ' ' + c.textContent).slice(3)"),
            ["1 " + self.Con("31.24"), "3 División por cero", "1 No cumple"])
        self.assertTrue(self.Resumen().startswith(
            "Ningún tamaño se pudo calcular. La longitud es 0 m: escriba una longitud positiva. "
            "No se pudo calcular el tramo: División por cero"),
            self.Resumen())
        ActionChains(self.navegador).send_keys(Keys.ESCAPE).perform()
        self.Teclear({"txtLong": "1000"})
        self.navegador.execute_script("ElegirTuberia.abrir()")
        self.Esperar(lambda n: n.execute_script("return document.getElementById('eleccion').open"))
        self.Teclear({"eleccionHT": self.Con("0.001")})
        self.assertEqual(self.Resumen(), self.Con(
            "Ningún tamaño cumple la pérdida total de 0.001 m como máximo."))
        self.assertEqual(self.navegador.find_elements(By.CSS_SELECTOR, "#eleccionTabla tr.cumple"),
                         [])

    def Fila(self, dn):
        """The row of `dn`: its cells as shown, and its name as a screen reader hears it."""
        return self.navegador.execute_script(
            "const tr = [...document.querySelectorAll('#eleccionTabla tbody tr')].find(tr =>"
            "  tr.cells[0].textContent === arguments[0]);"
            "return tr && {celdas: [...tr.cells].map(c => c.textContent),"
            "  nombre: tr.getAttribute('aria-label')}", dn)

    def test_limites_sin_redondear(self):
        # The worked example against HT at most 0.001 m: DN 110 loses 0.0039 m, which CALCULAR
        # shows as 0; it breaks the limit and says by how much, the loss's cell saying it is
        # under a hundredth. DN 160 (0.00074 m) is the first to meet it. Closed and opened
        # again, the limit is the one typed.
        self.AbrirEleccion(EJEMPLO)
        self.Teclear({"eleccionHT": self.Con("0.001")})
        for vez in ("typed", "reopened"):
            with self.subTest(vez=vez):
                self.assertEqual(self.Valor("eleccionHT"), self.Con("0.001"))
                fila = self.Fila("110")
                self.assertEqual(fila["celdas"][6], self.Con("< 0.01"))
                # Each limit broken breaks only before the comparison: no figure, limit or unit
                # is split.
                self.assertEqual(fila["celdas"][7],
                                 self.Con("No cumple: HT\u00a00.004 >\u00a00.001\u00a0m"))
                self.assertTrue(fila["nombre"].endswith(self.Con(
                    ", pérdida total menos de 0.01 metros, no cumple: la pérdida total es "
                    "0.004 metros, más que el máximo de 0.001")), fila["nombre"])
                self.assertEqual(self.Elegida()["dn"], "160")
                self.assertEqual(self.Resumen(), self.Con(
                    "La menor que cumple: DN 160, diámetro interior 146.95 mm."))
                ActionChains(self.navegador).send_keys(Keys.ESCAPE).perform()
                self.Esperar(lambda n: not n.execute_script(
                    "return document.getElementById('eleccion').open"))
                self.navegador.execute_script("ElegirTuberia.abrir()")
                self.Esperar(lambda n: n.execute_script(
                    "return document.getElementById('eleccion').open"))

    def test_tab_da_la_vuelta(self):
        # Tab goes round the dialog, through the chosen row, and never leaves it; Shift+Tab
        # goes round the other way.
        self.AbrirEleccion()
        vuelta = ["eleccionMaterial", "eleccionClase", "eleccionHT", "eleccionVMin",
                  "eleccionVMax", "fila", "eleccionAceptar", "eleccionCancelar",
                  "eleccionMaterial"]
        donde = ("const e = document.activeElement;"
                 "return e.matches('#eleccionTabla tbody tr') ? 'fila' : e.id")
        for atras in (False, True):
            with self.subTest(atras=atras):
                self.navegador.execute_script(
                    "document.getElementById('eleccionMaterial').focus()")
                recorrido = [self.navegador.execute_script(donde)]
                for _ in range(len(vuelta) - 1):
                    teclas = ActionChains(self.navegador)
                    if atras:
                        teclas.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
                    else:
                        teclas.send_keys(Keys.TAB)
                    teclas.perform()
                    recorrido.append(self.navegador.execute_script(donde))
                self.assertEqual(recorrido, vuelta[::-1] if atras else vuelta)
        self.assertTrue(self.navegador.execute_script(
            "return document.getElementById('eleccion').open"))

    def test_telefono(self):
        Pantalla(self.navegador, 360, 640, True)
        try:
            self.AbrirEleccion()
            # As it opens, with no keyboard up, five whole rows at least below the header (three
            # and a half were).
            self.assertGreaterEqual(self.navegador.execute_script(
                "const caja = document.querySelector('.eleccion-tabla');"
                "const fondo = caja.getBoundingClientRect().top + caja.clientTop"
                "  + caja.clientHeight;"
                "const cabecera = document.querySelector('#eleccionTabla thead')"
                "  .getBoundingClientRect().bottom;"
                "return [...document.querySelectorAll('#eleccionTabla tbody tr')].filter(tr => {"
                "  const r = tr.getBoundingClientRect();"
                "  return r.top >= cabecera - 0.5 && r.bottom <= fondo + 0.5; }).length"), 5)
            # Scrolled sideways, step by step to the end and back, every header's words are
            # whole beside the DN column, or wholly under it: none is cut by it. (Headless
            # Chromium 156 scrolls no synthesized touch gesture; a wheel's stops alike.)
            caja = self.navegador.find_element(By.CSS_SELECTOR, ".eleccion-tabla")
            r = caja.rect
            desplazados = set()
            for paso in (-40, -70, -130, 60):
                self.navegador.execute_cdp_cmd("Input.synthesizeScrollGesture", {
                    "x": r["x"] + r["width"] / 2, "y": r["y"] + r["height"] / 2,
                    "xDistance": paso, "yDistance": 0, "gestureSourceType": "mouse",
                    "speed": 400})
                time.sleep(0.5)
                desplazado, cortadas = self.navegador.execute_script(
                    "const ths = [...document.querySelectorAll('#eleccionTabla thead th')];"
                    "const borde = ths[0].getBoundingClientRect().right;"
                    "return [document.querySelector('.eleccion-tabla').scrollLeft,"
                    "  ths.slice(1, -1).filter(th => {"
                    "    const textos = document.createTreeWalker(th, NodeFilter.SHOW_TEXT);"
                    "    for (let t = textos.nextNode(); t; t = textos.nextNode()) {"
                    "      if (t.parentElement.closest('.solo-lector')) continue;"
                    "      const palabras = document.createRange();"
                    "      palabras.selectNodeContents(t);"
                    "      if ([...palabras.getClientRects()].some(b =>"
                    "          b.left < borde - 0.5 && b.right > borde + 0.5)) return true;"
                    "    }"
                    "    return false;"
                    "  }).map(th => th.textContent)]")
                self.assertEqual(cortadas, [], desplazado)
                desplazados.add(desplazado)
            self.assertGreaterEqual(len(desplazados), 3, desplazados)
            self.Caja("eleccionHT").send_keys("3")
            # Every control and row a thumb can hit: 44 × 44 CSS px at least.
            pequenos = self.navegador.execute_script(
                "return [...document.querySelectorAll('#eleccion select, #eleccion input,"
                "  #eleccion button, #eleccionTabla tbody tr')].filter(e => {"
                "  const r = e.getBoundingClientRect();"
                "  return r.width < 44 || r.height < 44; }).map(e => e.id || e.textContent)")
            self.assertEqual(pequenos, [])
            self.assertLessEqual(self.navegador.execute_script(
                "return document.documentElement.scrollWidth"), 360)
            # A tap on a row chooses it.
            fila = self.navegador.find_elements(By.CSS_SELECTOR, "#eleccionTabla tbody tr")[4]
            self.navegador.execute_script("arguments[0].scrollIntoView({block: 'center'})", fila)
            self.navegador.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
            r = self.navegador.execute_script(
                "return arguments[0].cells[0].getBoundingClientRect().toJSON()", fila)
            for tipo in ("touchStart", "touchEnd"):
                self.navegador.execute_cdp_cmd("Input.dispatchTouchEvent", {
                    "type": tipo, "touchPoints": [] if tipo == "touchEnd" else
                    [{"x": r["x"] + r["width"] / 2, "y": r["y"] + r["height"] / 2}]})
            self.Esperar(lambda n: self.Elegida()["dn"] == fila.find_element(
                By.CSS_SELECTOR, "th").text)
            self.assertEqual(Accesibilidad.Violaciones(self), [])
            self.navegador.save_screenshot(os.path.join(SALIDA, "eleccion-telefono.png"))
        finally:
            self.navegador.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                           {"enabled": False})
            Pantalla(self.navegador, 1280, 800, False)

    def test_fallos_en_vista(self):
        # Rows that fail, all of them or the small sizes only, with the longest kind: each writes
        # its kind once, spanning its results up to HT, and is heard with it; on the phone and on
        # the desk, the DN and the mark stay in view while the figures scroll sideways under them.
        casos = {"todas": ({**CONDUCCION, "txtLong": "", "txtCaudal": "1E+300"},
                           "División por cero"),
                 "las menores": ({"txtViscCinem": self.Con("1E-03"), "txtPerdMenores": "2",
                                  "txtLong": "100", "txtCaudal": self.Con("0.1")},
                                 "La pérdida por fricción no converge")}
        for nombre, ancho, alto, movil in Disposicion.PANTALLAS[:2]:
            Pantalla(self.navegador, ancho, alto, movil)
            for caso, (datos, fallo) in casos.items():
                with self.subTest(pantalla=nombre, caso=caso):
                    self.AbrirEleccion(datos)
                    filas = self.navegador.execute_script(
                        "return [...document.querySelectorAll('#eleccionTabla tbody tr')].map("
                        "  tr => ({dn: tr.cells[0].textContent, nombre: tr.getAttribute("
                        "    'aria-label'), celdas: [...tr.cells].map(c => [c.colSpan,"
                        "    c.textContent])}))")
                    conFallo = [f for f in filas if any(t == fallo for _, t in f["celdas"])]
                    self.assertTrue(conFallo)
                    for fila in conFallo:
                        # The header's eight columns, the kind's cell ending at HT.
                        anchos = [n for n, _ in fila["celdas"]]
                        self.assertEqual(sum(anchos), 8, fila)
                        self.assertEqual(fila["celdas"][-2][1], fallo, fila)
                        self.assertEqual(fila["celdas"][-1][1], "No cumple", fila)
                        self.assertIn(", pérdida total " + fallo + ", no cumple", fila["nombre"])
                    # Whatever the material and class, the chosen row is in view below the
                    # header, and scrolled either way the first and last columns stay inside the
                    # table's box.
                    self.assertEqual(self.navegador.execute_script(
                        "const fuera = [], elegir = (id, valor) => {"
                        "  const lista = document.getElementById(id);"
                        "  lista.value = valor;"
                        "  lista.dispatchEvent(new Event('change'));"
                        "};"
                        "const caja = document.querySelector('.eleccion-tabla');"
                        "for (const m of [...document.getElementById('eleccionMaterial').options]) {"
                        "  elegir('eleccionMaterial', m.value);"
                        "  for (const c of [...document.getElementById('eleccionClase').options]) {"
                        "    elegir('eleccionClase', c.value);"
                        "    const elegida = document.querySelector('#eleccionTabla tr.elegida')"
                        "      .getBoundingClientRect();"
                        "    const cabecera = document.querySelector('#eleccionTabla thead th')"
                        "      .getBoundingClientRect();"
                        "    if (elegida.top < cabecera.bottom - 0.5 ||"
                        "        elegida.bottom > caja.getBoundingClientRect().bottom + 0.5)"
                        "      fuera.push(`${m.value} ${c.textContent}: the chosen row`);"
                        "    for (const lado of [0, 1e6]) {"
                        "      caja.scrollLeft = lado;"
                        "      const r = caja.getBoundingClientRect();"
                        "      for (const tr of document.querySelectorAll('#eleccionTabla tr')) {"
                        "        for (const e of [tr.cells[0], tr.cells[tr.cells.length - 1]]) {"
                        "          const b = e.getBoundingClientRect();"
                        "          if (b.left < r.left - 0.5 || b.right > r.right + 0.5)"
                        "            fuera.push(`${m.value} ${c.textContent}: ${e.textContent}`);"
                        "        }"
                        "      }"
                        "    }"
                        "  }"
                        "}"
                        "return fuera;"), [])
                    self.assertEqual(Accesibilidad.Violaciones(self), [])
                    self.Captura("eleccion-fallos-" + nombre + "-" + caso.replace(" ", "-"))
        Pantalla(self.navegador, 1280, 800, False)

    def test_escritorio_sin_violaciones(self):
        self.AbrirEleccion()
        self.Caja("eleccionHT").send_keys("3")
        self.assertEqual(Accesibilidad.Violaciones(self), [])
        os.makedirs(SALIDA, exist_ok=True)
        self.navegador.save_screenshot(os.path.join(SALIDA, "eleccion-escritorio.png"))


class EleccionTuberiaEnUS(EleccionTuberia):
    idioma = "en-US"



# --- The line of sections, the page's second view -------------------------------------------

# The line worked by hand in the core's tests: a tank at 100 m; 500 m of 100 mm down to 60 m,
# where 2 l/s are drawn off; 300 m of 75 mm on the level; 200 m of 75 mm up to 70 m, where
# 3 l/s leave the line. Each section: its boxes by their key in the line's file.
LINEA_ORIGEN = {"lineaCota": "100", "lineaCaudalFinal": "3"}
LINEA_TRAMOS = [
    {"nombre": "Aducción", "longitud": "500", "diametro": "100", "rugosidad": "1.5E-06", "km": "2",
     "cota_final": "60", "extraccion": "2"},
    {"longitud": "300", "diametro": "75", "km": "1", "cota_final": "60"},
    {"longitud": "200", "diametro": "75", "km": "3", "cota_final": "70"},
]
# The pressure at each section's end point [m c.a.], and the flow in the first section.
LINEA_PRESIONES = ["37,9", "35,91", "24,53"]
# What the calculator's first visit loads, as LineaPrimeraVisita counts it (the page, its style,
# scripts, core, manifest and icon, as make web wrote them on 2026-12-13): 156,909 bytes before
# the line was added (the line itself takes 481 off it), then 162,011 once the building's pipes
# came into the core's tables and the page gained its mark for results of other data and its
# menus placed at every zoom, then 163,240 once the quantities became one table in the core
# (their keys, which the page's boxes carry in data-magnitud and the API hands out) in place of
# the six and five places counted by hand: 180 bytes of the page's files, 1,049 of nucleo.js;
# then, on 2026-12-14, 166,891 with copper and the Americas' PVC (ASTM D2241, AWWA C900) in
# the tables (1,480 more of nucleo.js) and "Elegir tubería…"'s rows saying which limit they break
# and by how much, its table keeping its headers whole on a phone (2,283 more). It must not grow
# without this figure being raised with a reason.
PRIMERA_VISITA_ANTES = 166891


def ConMarca(texto, idioma):
    return texto if idioma == "es-ES" else texto.replace(",", ".")


class PruebaLinea(PruebaPagina):
    """The line's view, opened from the calculator's header, on a fresh page for each test."""

    @classmethod
    def setUpClass(cls):
        cls.servidor = Servidor(SITIO)
        # Leaving a changed line asks first: a test that leaves it accepts.
        cls.navegador = Navegador(cls.idioma, aceptar_dialogos=True)

    def AbrirLinea(self, url=None):
        self.Abrir(url)
        self.Caja("enlaceLinea").click()
        self.EsperarVista()

    def EsperarVista(self):
        self.Esperar(lambda n: n.execute_script(
            "const v = document.getElementById('vistaLinea');"
            "return v && !v.hidden && document.getElementById('lineaPresionFinal').textContent"))

    def TeclearLinea(self, origen, tramos):
        """The source's boxes, then each section, adding one with the button after the first."""
        self.Teclear(origen)
        for i, tramo in enumerate(tramos, start=1):
            if i > 1:
                self.Caja("lineaAnadir").click()
                self.Esperar(lambda n: n.find_elements(By.ID, f"tramo{i}-longitud"))
            self.Teclear({f"tramo{i}-{clave}": texto for clave, texto in tramo.items()})

    def Salida(self, id):
        return self.navegador.execute_script(f"return document.getElementById('{id}').value")

    def Presiones(self, n):
        return [self.Salida(f"tramo{i}-r-presion") for i in range(1, n + 1)]

    def Texto(self, id):
        return self.navegador.execute_script(
            f"return document.getElementById('{id}').textContent")


class Linea(PruebaLinea):
    """A line typed key by key on a phone and on a desk: every point's pressure as one types,
    a card a section on the phone, a table on the desk, every control 44 px or more."""

    PANTALLAS = [("telefono", 360, 640, True), ("escritorio", 1280, 800, False)]

    def test_linea_tecleada(self):
        for nombre, ancho, alto, movil in self.PANTALLAS:
            with self.subTest(pantalla=nombre, idioma=self.idioma):
                Pantalla(self.navegador, ancho, alto, movil)
                self.AbrirLinea()
                # The calculator gives way to the line, which a reader finds as the page's main.
                self.assertFalse(self.Caja("Form1").is_displayed())
                self.assertEqual(self.Enfocado(), "lineaTitulo")
                # The water's default in the region's decimal mark, as every other figure.
                self.assertEqual(self.Valor("lineaViscosidad"), ConMarca("1,007E-06", self.idioma))
                tramos = [dict(t) for t in LINEA_TRAMOS]
                tramos[0]["extraccion"] = ConMarca("2,0", self.idioma)
                self.TeclearLinea(LINEA_ORIGEN, tramos)
                esperadas = [ConMarca(p, self.idioma) for p in LINEA_PRESIONES]
                self.Esperar(lambda n: self.Presiones(3) == esperadas)
                self.assertEqual(self.Salida("tramo1-r-caudal"), "5")
                self.assertIn(esperadas[-1], self.Texto("lineaPresionFinal"))
                self.assertIn(esperadas[-1], self.Texto("lineaPresionMasBaja"))
                self.assertIn("l/s", self.Texto("lineaCapacidad"))
                # The drawing above the totals, named by the lowest pressure and where it is.
                dibujo = self.navegador.execute_script(
                    "const s = document.querySelector('#lineaDibujo svg');"
                    "return [s.getAttribute('role'), s.querySelector('title').textContent,"
                    "        s.getBoundingClientRect().bottom <="
                    "          document.getElementById('lineaPresionFinal').getBoundingClientRect().top,"
                    "        s.getBoundingClientRect().width <= innerWidth]")
                self.assertEqual(dibujo[0], "img")
                self.assertIn(esperadas[-1], dibujo[1])
                self.assertEqual(dibujo[2:], [True, True])
                # Phone: each section a card (its row a grid, the headings hidden); desk: a table.
                disposicion = self.navegador.execute_script(
                    "return [getComputedStyle(document.querySelector('tr[data-tramo]')).display,"
                    "        document.querySelector('#tablaTramos thead').getBoundingClientRect()"
                    "            .height > 1]")
                self.assertEqual(disposicion, ["grid", False] if movil else ["table-row", True])
                self.assertEqual(self.navegador.execute_script(
                    "return document.documentElement.scrollWidth <= innerWidth"), True)
                pequenos = self.navegador.execute_script(
                    "return [...document.querySelectorAll('#vistaLinea :is(input:not([type=checkbox]),"
                    "  select, button, a)')].filter(e => e.getClientRects().length)"
                    "  .map(e => [e.id || e.textContent, e.getBoundingClientRect()])"
                    "  .filter(([, r]) => r.height < 44 || r.width < 44).map(([id]) => id)")
                self.assertEqual(pequenos, [])
                self.Captura(f"linea-{nombre}-{self.idioma}")

    def test_tramo_que_falla_sin_dialogo(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS[:2])
        self.Teclear({"tramo2-diametro": "0"})
        self.Esperar(lambda n: not self.Caja("tramo2-fallo").find_element(
            By.XPATH, "..").get_attribute("hidden"))
        fallo = self.Texto("tramo2-fallo")
        self.assertTrue(fallo.startswith("Tramo 2"), fallo)
        self.assertEqual(self.Caja("tramo2-diametro").get_attribute("aria-invalid"), "true")
        self.assertIn(fallo, self.Texto("lineaAvisos"))
        # The first section keeps its figures; nothing interrupts the typing.
        self.assertEqual(self.Presiones(1), [ConMarca("37,9", self.idioma)])
        self.assertFalse(self.InformeAbierto())
        self.assertEqual(self.navegador.execute_script(
            "return [...document.querySelectorAll('dialog')].some(d => d.open)"), False)
        # Removing the section that fails leaves the line whole again.
        self.navegador.find_element(By.CSS_SELECTOR, "[aria-label='Quitar el tramo 2']").click()
        self.Esperar(lambda n: not n.find_elements(By.ID, "tramo2-longitud"))
        self.assertNotIn("Tramo 2", self.Texto("lineaAvisos"))

    def test_limites_del_codigo_tecnico(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS)
        self.Caja("lineaLimites").find_element(By.TAG_NAME, "summary").click()
        Select(self.Caja("lineaCte")).select_by_value("fluxor-plastico")
        # The code's figures fill the limits (150 kPa at the end, in m c.a.), which the line
        # meets; the sentence says they are that code's.
        self.Esperar(lambda n: self.Valor("lineaPMinFinal") != "")
        self.assertEqual(self.Valor("lineaVMax"), "3.50")
        self.assertEqual(self.Texto("lineaAvisos"), "Ningún límite incumplido.")
        self.assertIn("CTE DB HS 4", self.Texto("lineaLimites"))
        # A limit typed by hand is no longer the code's, and is said where it breaks.
        self.Teclear({"lineaPMinFinal": "30"})
        self.Esperar(lambda n: "final" in self.Texto("lineaAvisos"))
        self.assertEqual(Select(self.Caja("lineaCte")).first_selected_option.text, "A mano")

    def test_ayuda_escribe_en_el_tramo(self):
        self.AbrirLinea()
        self.Caja("ayuda-tramo1-km").click()
        self.Esperar(lambda n: self.navegador.execute_script(
            "return document.getElementById('dialogoAccesorios').open"))
        self.Caja("cuenta0").send_keys(Keys.CONTROL, "a")
        self.Caja("cuenta0").send_keys("2")
        self.navegador.find_element(By.XPATH, "//dialog[@open]//button[.='Aceptar']").click()
        self.Esperar(lambda n: self.Valor("tramo1-km") not in ("", "0"))
        self.assertEqual(self.Enfocado(), "tramo1-km")


class LineaEnIngles(Linea):
    idioma = "en-US"


class LineaArchivo(PruebaLinea):
    """The line kept: a download opened again, a damaged file refused with the line kept, a
    changed line asked for before the page is left, and a link that carries it."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.navegador.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": cls.servidor.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def setUp(self):
        self.descargas = tempfile.mkdtemp(prefix="descargas-")
        self.navegador.execute_cdp_cmd("Page.setDownloadBehavior",
                                       {"behavior": "allow", "downloadPath": self.descargas})

    def tearDown(self):
        shutil.rmtree(self.descargas, ignore_errors=True)

    def SaleConAviso(self):
        return self.navegador.execute_script(
            "const e = new Event('beforeunload', {cancelable: true});"
            "dispatchEvent(e); return e.defaultPrevented")

    def test_guardar_y_abrir(self):
        self.AbrirLinea()
        self.assertFalse(self.SaleConAviso())
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS)
        self.assertTrue(self.SaleConAviso())
        self.Caja("lineaGuardar").click()
        ruta = os.path.join(self.descargas, "linea.json")
        self.Esperar(lambda n: os.path.exists(ruta) and os.path.getsize(ruta) > 0)
        self.assertFalse(self.SaleConAviso())
        with open(ruta, encoding="utf-8") as f:
            archivo = json.load(f)
        self.assertEqual([t["longitud"] for t in archivo["tramos"]], ["500", "300", "200"])
        # A fresh page opens it: the same line, the same pressures.
        self.AbrirLinea()
        self.Caja("lineaArchivo").send_keys(ruta)
        self.Esperar(lambda n: self.Valor("tramo3-longitud") == "200")
        self.assertEqual(self.Valor("tramo1-nombre"), "Aducción")
        self.assertEqual(self.Presiones(3), [ConMarca(p, self.idioma) for p in LINEA_PRESIONES])
        self.assertIn("linea.json", self.Texto("lineaNota"))
        self.assertFalse(self.SaleConAviso())

    def test_archivo_danado_rechazado(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS[:1])
        malos = {
            "cortado.json": '{"format": "io.github.perdidas_tramo.linea", "version": 1, "nom',
            "ajeno.json": '{"type": "FeatureCollection", "features": []}',
            "nuevo.json": '{"format": "io.github.perdidas_tramo.linea", "version": 99}',
        }
        for nombre, texto in malos.items():
            with self.subTest(archivo=nombre):
                ruta = os.path.join(self.descargas, nombre)
                with open(ruta, "w", encoding="utf-8") as f:
                    f.write(texto)
                self.Caja("lineaArchivo").send_keys(ruta)
                self.Esperar(lambda n: nombre in self.Texto("lineaNota"))
                # The line on screen is kept as it was, and still changed.
                self.assertEqual(self.Valor("tramo1-longitud"), "500")
                self.assertEqual(self.Valor("lineaCota"), "100")
                self.assertEqual(self.Presiones(1), [ConMarca("37,9", self.idioma)])
                self.assertTrue(self.SaleConAviso())

    def test_enlace(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS)
        self.Caja("lineaEnlace").click()
        self.Esperar(lambda n: "#linea=" in self.Texto("lineaNota"))
        direccion = re.search(r"\S+#linea=\S+", self.Texto("lineaNota")).group(0)
        self.assertLess(len(direccion), 2000)
        # Opened in a fresh page, the link opens the line's view with the line.
        self.navegador.get("about:blank")
        self.navegador.get(direccion)
        self.EsperarVista()
        self.Esperar(lambda n: self.Presiones(3) == [ConMarca(p, self.idioma)
                                                     for p in LINEA_PRESIONES])
        self.assertEqual(self.Valor("tramo1-nombre"), "Aducción")
        # A link cut short is refused, with the line view open and saying why.
        self.navegador.get("about:blank")
        self.navegador.get(direccion[:-8])
        self.EsperarVista()
        self.Esperar(lambda n: "enlace" in self.Texto("lineaNota").lower())
        self.assertEqual(self.Valor("tramo1-longitud"), "")

    def test_imprimir_en_varias_hojas(self):
        """A dozen sections print on one A4 sheet; thirty take more, where a list that runs onto
        a sheet has its heading again, and no section is cut or printed twice."""
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS[:1])
        self.Caja("lineaGuardar").click()
        ruta = os.path.join(self.descargas, "linea.json")
        self.Esperar(lambda n: os.path.exists(ruta) and os.path.getsize(ruta) > 0)
        with open(ruta, encoding="utf-8") as f:
            archivo = json.load(f)
        for tramos, varias in ((12, False), (30, True)):
            with self.subTest(tramos=tramos):
                archivo["tramos"] = [dict(archivo["tramos"][0], nombre=f"T{i}x", longitud="100",
                                          cota_final=str(90 - i), extraccion="")
                                     for i in range(1, tramos + 1)]
                larga = os.path.join(self.descargas, f"linea-{tramos}.json")
                with open(larga, "w", encoding="utf-8") as f:
                    json.dump(archivo, f, ensure_ascii=False)
                self.Caja("lineaArchivo").send_keys(larga)
                self.Esperar(lambda n: self.Valor(f"tramo{tramos}-nombre") == f"T{tramos}x"
                             and self.Presiones(tramos)[-1])
                pdf = self.navegador.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
                hoja = os.path.join(SALIDA, f"linea-{tramos}-{self.idioma}.pdf")
                with open(hoja, "wb") as f:
                    f.write(base64.b64decode(pdf["data"]))
                hojas = int(re.search(r"Pages:\s+(\d+)", Ejecutar("pdfinfo", hoja)).group(1))
                self.assertEqual(hojas > 1, varias, hojas)
                paginas = [" ".join(Ejecutar("pdftotext", "-f", str(n), "-l", str(n), hoja,
                                             "-").split()) for n in range(1, hojas + 1)]
                nombres = [f"T{i}x" for i in range(1, tramos + 1)]
                self.assertEqual([n for p in paginas for n in nombres if n in p], nombres)
                # A page that a list runs onto carries its heading again.
                for pagina in paginas[1:]:
                    if re.search(r"\bT\d+x\b|\bPunto \d+\b", pagina):
                        self.assertIn("Nombre", pagina)
                Ejecutar("pdftoppm", "-png", "-r", "60", "-f", str(hojas), "-singlefile", hoja,
                         hoja[:-4])

    def test_copiar(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS)
        self.Caja("lineaCopiar").click()
        self.Esperar(lambda n: "copiada" in self.Texto("lineaNota"))
        portapapeles = {tipo: self.navegador.execute_async_script(
            "const listo = arguments[arguments.length - 1];"
            "navigator.clipboard.read()"
            "  .then(items => items[0].getType(arguments[0])).then(b => b.text())"
            "  .then(listo, e => listo('error: ' + e));", tipo)
            for tipo in ("text/plain", "text/html")}
        for presion in LINEA_PRESIONES:
            self.assertIn(ConMarca(presion, self.idioma), portapapeles["text/plain"])
        # The HTML pastes into a spreadsheet one row a section: the name typed, in its cell.
        self.assertRegex(portapapeles["text/html"], r"<td>Aducción</td>")

    def test_imprimir(self):
        self.AbrirLinea()
        self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS)
        self.Esperar(lambda n: self.Presiones(3)[-1] != "")
        # Chromium's own print, which writes the sheet anew first (beforeprint).
        pdf = self.navegador.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        os.makedirs(SALIDA, exist_ok=True)
        ruta = os.path.join(SALIDA, f"linea-{self.idioma}.pdf")
        with open(ruta, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
        info = Ejecutar("pdfinfo", ruta)
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertRegex(info, r"Page size:.*\(A4\)")
        impreso = " ".join(Ejecutar("pdftotext", ruta, "-").split())
        # The drawing's labels and the table: each point's pressure, the sections' names.
        self.assertIn("Aducción", impreso)
        for presion in LINEA_PRESIONES:
            self.assertIn(ConMarca(presion, self.idioma), impreso)
        # The sheet only: no button, no box of the view.
        for boton in ("Guardar", "Añadir tramo", "Volver al tramo", "DATOS DEL TRAMO"):
            self.assertNotIn(boton, impreso)
        Ejecutar("pdftoppm", "-png", "-r", "60", "-singlefile", ruta, ruta[:-4])

    def test_volver_al_tramo(self):
        self.AbrirLinea()
        self.Teclear({"tramo1-longitud": "12"})
        self.Caja("lineaVolver").click()
        self.Esperar(lambda n: self.Caja("Form1").is_displayed())
        self.assertFalse(self.Caja("vistaLinea").is_displayed())
        # The calculator works as before, and the line is still there when opened again.
        self.Teclear(EJEMPLO)
        self.Caja("cmdCalcular").click()
        self.assertEqual(self.EsperarResultados(), EsperadosBajo(self.idioma))
        self.Caja("enlaceLinea").click()
        self.EsperarVista()
        self.assertEqual(self.Valor("tramo1-longitud"), "12")


class LineaAccesible(PruebaLinea, Accesibilidad):
    """axe-core over the line's view, with a section that fails, on the phone and on the desk."""

    def test_sin_violaciones(self):
        for nombre, ancho, alto, movil in Linea.PANTALLAS:
            with self.subTest(pantalla=nombre):
                Pantalla(self.navegador, ancho, alto, movil)
                self.AbrirLinea()
                self.TeclearLinea(LINEA_ORIGEN, LINEA_TRAMOS[:2])
                self.Teclear({"tramo2-diametro": "0"})
                self.Esperar(lambda n: self.Texto("tramo2-fallo") != "")
                self.Caja("lineaLimites").find_element(By.TAG_NAME, "summary").click()
                self.assertEqual(self.Violaciones(), [])
        Pantalla(self.navegador, 1280, 800, False)


class LineaPrimeraVisita(unittest.TestCase):
    """The calculator's first visit loads nothing of the line, and no more than before it; the
    line opens from the disk too."""

    def test_primera_visita(self):
        servidor = Servidor(SITIO)
        navegador = Navegador("es-ES")
        try:
            navegador.get(servidor.url + "index.html")
            WebDriverWait(navegador, 10, poll_frequency=0.05).until(lambda n: n.execute_script(
                "return document.getElementById('txtLong').hasAttribute('aria-describedby')"))
            cargados = navegador.execute_script(
                "return performance.getEntriesByType('navigation')"
                "  .concat(performance.getEntriesByType('resource'))"
                "  .map(e => [e.name.split('/').pop(), e.encodedBodySize])")
        finally:
            navegador.quit()
            servidor.parar()
        nombres = [nombre for nombre, _ in cargados]
        for archivo in ("linea.js", "linea.css", "nucleo_linea.js"):
            self.assertNotIn(archivo, nombres)
        total = sum(bytes for _, bytes in cargados)
        print(f"\nfirst visit: {total} bytes in {len(cargados)} files ({sorted(nombres)})",
              file=sys.stderr)
        self.assertLessEqual(total, PRIMERA_VISITA_ANTES)

    def test_desde_el_disco(self):
        navegador = Navegador("es-ES")
        try:
            navegador.get("file://" + os.path.join(SITIO, "index.html") + "#linea")
            WebDriverWait(navegador, 10, poll_frequency=0.05).until(lambda n: n.execute_script(
                "const v = document.getElementById('vistaLinea');"
                "return v && !v.hidden && document.getElementById('lineaPresionFinal').textContent"))
            errores = [e["message"] for e in navegador.get_log("browser")
                       if e["level"] == "SEVERE"]
        finally:
            navegador.quit()
        self.assertEqual(errores, [])


class Resultado(unittest.TextTestResult):
    """Counts each case of a table as a test of its own."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.pasados = 0
        self.fallados = 0

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is None:
            self.pasados += 1
        else:
            self.fallados += 1

    def addSuccess(self, test):
        super().addSuccess(test)
        self.pasados += 1

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self.fallados += 1

    def addError(self, test, err):
        super().addError(test, err)
        self.fallados += 1


def Clases(pruebas):
    """The suite split by test class: a class's tests share its browser, so run together."""
    por_clase = {}
    for prueba in pruebas:
        if isinstance(prueba, unittest.TestSuite):
            for clase, suyas in Clases(prueba).items():
                por_clase.setdefault(clase, unittest.TestSuite()).addTests(suyas)
        else:
            por_clase.setdefault(type(prueba), unittest.TestSuite()).addTest(prueba)
    return por_clase


def CorrerClase(nombre):
    """Runs one class in this worker: its report as text, its counts, and whether it passed.
    What its tests print goes into the same report, so that a class's lines stay together."""
    informe = io.StringIO()
    with contextlib.redirect_stdout(informe), contextlib.redirect_stderr(informe):
        inicio = time.monotonic()
        resultado = unittest.TextTestRunner(stream=informe, resultclass=Resultado,
                                            verbosity=2).run(CLASES[nombre])
        print(f"{nombre}: {time.monotonic() - inicio:.0f} s", file=informe)
    return informe.getvalue(), resultado.pasados, resultado.fallados, resultado.wasSuccessful()


if __name__ == "__main__":
    cargador = unittest.defaultTestLoader
    modulo = sys.modules[__name__]
    pruebas = (cargador.loadTestsFromNames(sys.argv[3:], modulo) if len(sys.argv) > 3
               else cargador.loadTestsFromModule(modulo))
    CLASES = {clase.__name__: suyas for clase, suyas in Clases(pruebas).items()}
    # Most of a test's time is the browser's: the page loading, the core starting, a wait for
    # an answer. So the classes run in PAGINA_PROCESOS worker processes (three by default: on
    # two cores, 312 s against 402 s with two and 615 s with one), each with its own browsers
    # and servers, a class taken by the first worker free; the workers are forked after the
    # classes are loaded and share nothing else.
    procesos = max(1, min(int(os.environ.get("PAGINA_PROCESOS", "3")), len(CLASES)))
    pasados = fallados = 0
    bien = True
    with multiprocessing.get_context("fork").Pool(procesos) as grupo:
        for informe, p, f, b in grupo.imap_unordered(CorrerClase, CLASES, chunksize=1):
            print(informe, end="", file=sys.stderr, flush=True)
            pasados += p
            fallados += f
            bien = bien and b
    print(f"{pasados} passed, {fallados} failed")
    sys.exit(0 if bien else 1)
