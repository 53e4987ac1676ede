#!/usr/bin/python3
"""The page as a user meets it, in a real headless Chromium driven through chromedriver.

    pagina_test.py SITE_DIR OUT_DIR

SITE_DIR is the folder `make web` writes; the screenshots of the phone and the desk go to
OUT_DIR. Needs Debian's chromium, chromium-driver and python3-selenium, and axe-core installed
by `npm ci` beside this file. Ends with the line "N passed, N failed"."""

import base64
import functools
import shutil
import http.server
import json
import os
import re
import socketserver
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITIO = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
SALIDA = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/web-pruebas")
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                   "axe.min.js")

DATOS = ["txtViscCinem", "txtCoefRugos", "txtPerdMenores", "txtLong", "txtCaudal",
         "txtDiamComerc"]
RESULTADOS = ["TXT_Veloc", "TXT_AreaTubo", "TXT_PerdFricc", "TXT_PerdMenores", "TXT_PerdTotal"]

# The worked example: Km 2, L 10 m, Q 1 l/s, D 25 mm, with the default viscosity and roughness.
EJEMPLO = {"txtPerdMenores": "2", "txtLong": "10", "txtCaudal": "1", "txtDiamComerc": "25"}
EJEMPLO_COMA = ["2,04", "4,91", "1,78", "0,42", "2,2"]
EJEMPLO_PUNTO = ["2.04", "4.91", "1.78", "0.42", "2.2"]

LIMITE_SITIO = 250 * 1024


class Servidor:
    """The site on 127.0.0.1, on a port of its own, until parar()."""

    class _Callado(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    def __init__(self, carpeta):
        self._srv = socketserver.ThreadingTCPServer(
            ("127.0.0.1", 0), functools.partial(self._Callado, directory=carpeta))
        self._srv.daemon_threads = True
        threading.Thread(target=self._srv.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self._srv.server_address[1]}/"

    def parar(self):
        self._srv.shutdown()
        self._srv.server_close()


def Navegador(idioma):
    """A fresh headless Chromium under the given language, with a profile of its own."""
    opciones = webdriver.ChromeOptions()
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
        return WebDriverWait(self.navegador, segundos).until(condicion)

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
                for clave in ("name", "description", "role")}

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

    # diameter typed over the example, the report's message and its spoken form after "No se
    # pudo calcular el tramo: ", the results then shown
    CASOS = [
        # The area divides by zero before anything is written: the earlier results go.
        ("", "División por cero al calcular la velocidad. Revise el caudal (1 l/s) y el "
             "diámetro (0 mm)",
         "División por cero al calcular la velocidad. Revise el caudal (1 litros por segundo) "
         "y el diámetro (0 milímetros)", [""] * 5),
        # Velocity and area are written; the iteration then takes the root of a negative.
        ("-25", "Raíz cuadrada de un número negativo al calcular la pérdida por fricción. "
                "Revise la viscosidad cinemática (1,007E-06 m²/s), el coeficiente de rugosidad "
                "(1,5E-06 m), la longitud (10 m), el caudal (1 l/s) y el diámetro (-25 mm)",
         "Raíz cuadrada de un número negativo al calcular la pérdida por fricción. Revise la "
         "viscosidad cinemática (1,007E-06 metros cuadrados por segundo), el coeficiente de "
         "rugosidad (1,5E-06 metros), la longitud (10 metros), el caudal (1 litros por "
         "segundo) y el diámetro (-25 milímetros)", ["2,04", "4,91", "", "", ""]),
    ]

    def test_informe(self):
        for diametro, fallo, hablado, resultados in self.CASOS:
            with self.subTest(diametro=diametro):
                self.Informe(diametro, fallo, hablado, resultados)

    def Informe(self, diametro, fallo, hablado, resultados):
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
        self.assertEqual(mensaje, f"No se pudo calcular el tramo: {fallo}")
        self.assertEqual(rol, "alertdialog")
        # A reader is told the title and the message with the units in words, and not the sign
        # drawn beside it.
        informe = self.NodoAccesible("informe")
        self.assertEqual((informe["name"], informe["description"]),
                         (titulo, f"No se pudo calcular el tramo: {hablado}"))
        self.assertEqual(self.Enfocado(), "informeAceptar")
        self.assertEqual(self.Caja("informeAceptar").text, "Aceptar")
        if diametro == "":
            self.Captura("informe")
        # What the calculation wrote before it failed stays; no result of the earlier press
        # stands beside the new data, and none is told.
        self.assertEqual(self.Resultados(), resultados)
        self.assertEqual(self.Anuncio(), "")
        # Modal: a click on the page behind it reaches nothing.
        self.assertEqual(self.navegador.execute_script(
            "const r = document.getElementById('txtLong').getBoundingClientRect();"
            "return document.elementFromPoint(r.x + 5, r.y + 5).id"), "informe")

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
        self.Abrir()
        self.assertEqual(self.Enfocado(), "txtViscCinem")
        orden = [self.Enfocado()]
        for _ in range(14):
            ActionChains(self.navegador).send_keys(Keys.TAB).perform()
            orden.append(self.Enfocado())
        self.assertEqual(orden, [
            "txtViscCinem", "txtCoefRugos", "txtPerdMenores", "txtLong", "txtCaudal",
            "txtDiamComerc", "txtClase", "TXT_DiamInt", "TXT_PerdFricc", "TXT_PerdMenores",
            "TXT_PerdTotal", "TXT_Veloc", "TXT_AreaTubo", "cmdCalcular", "txtAltura"])

    def test_resultados_solo_de_lectura(self):
        self.Abrir()
        for id in RESULTADOS + ["TXT_DiamInt"]:
            with self.subTest(caja=id):
                self.Caja(id).send_keys("7")
                self.assertEqual(self.Valor(id), "")

    def test_nombres_hablados(self):
        self.Abrir()
        nombres = {
            "txtViscCinem": "Viscosidad cinemática, en metros cuadrados por segundo",
            "txtCoefRugos": "Coeficiente de rugosidad, en metros",
            "txtPerdMenores": "Coeficiente de pérdidas menores por accesorios, sin unidades",
            "txtLong": "Longitud, en metros",
            "txtCaudal": "Caudal, en litros por segundo",
            "txtDiamComerc": "Diámetro, en milímetros",
            "txtClase": "Clase de la tubería, en megapascales",
            "txtAltura": "Diferencia de alturas entre los puntos, en metros",
            "TXT_DiamInt": "Diámetro interno, en milímetros",
            "TXT_PerdFricc": "Pérdida por fricción, en metros",
            "TXT_PerdMenores": "Pérdida por accesorios, en metros",
            "TXT_PerdTotal": "Pérdida total, en metros",
            "TXT_Veloc": "Velocidad, en metros por segundo",
            "TXT_AreaTubo": "Área del tubo, en centímetros cuadrados",
            "cmdCalcular": "CALCULAR",
            "Frame2": "DATOS DEL TRAMO",
            "Frame3": "RESULTADOS",
        }
        for id, nombre in nombres.items():
            with self.subTest(id=id):
                self.assertEqual(self.NodoAccesible(id)["name"], nombre)
        self.assertEqual(self.NodoAccesible("Anuncio")["role"], "status")


class Disposicion(PruebaPagina):
    """The phone's and the desk's layouts, checked by the boxes of what is drawn."""

    PANTALLAS = [("telefono", 360, 640, True), ("escritorio", 1280, 800, False),
                 # the smallest phones, and the narrowest screen that gets the window's layout
                 ("telefono-320", 320, 568, True), ("escritorio-640", 640, 480, False)]

    # What a user reads or touches: none may overlap another or leave the screen's width.
    # (The window's own: the dialogs are drawn only when open.)
    HOJAS = "h1, .cabecera, #Form1 label, .caja input, #cmdCalcular, .nota"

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
                self.assertEqual(len(cajas), 33)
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


# ---------------------------------------------------------------------------------------------
# "Elegir tubería…": the sizes side by side (web/elegir.js)

# A main: 20 l/s over a kilometre with Km 5; within HT 3 m the smallest PVC-U PN 10 is DN 200
# (mean bore 183.9 mm, HT 2.8 m), and DN 225 comes next (207.05 mm).
CONDUCCION = {"txtPerdMenores": "5", "txtLong": "1000", "txtCaudal": "20", "txtDiamComerc": "25"}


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
            "  return [r[0], r[2], r[3], r[4]].join('|') !== c.slice(3, 7).join('|');"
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
        # No length yet: every size fails, and says why in the cells CALCULAR did not reach.
        self.AbrirEleccion({**CONDUCCION, "txtLong": ""})
        self.assertEqual(self.navegador.execute_script(
            "return document.querySelector('#eleccionTabla tbody tr').cells[6].textContent"),
            "División por cero")
        self.assertTrue(self.Resumen().startswith(
            "Ningún tamaño se pudo calcular. No se pudo calcular el tramo: División por cero"),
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

    def test_telefono(self):
        Pantalla(self.navegador, 360, 640, True)
        try:
            self.AbrirEleccion()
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

    def test_escritorio_sin_violaciones(self):
        self.AbrirEleccion()
        self.Caja("eleccionHT").send_keys("3")
        self.assertEqual(Accesibilidad.Violaciones(self), [])
        os.makedirs(SALIDA, exist_ok=True)
        self.navegador.save_screenshot(os.path.join(SALIDA, "eleccion-escritorio.png"))


class EleccionTuberiaEnUS(EleccionTuberia):
    idioma = "en-US"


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


if __name__ == "__main__":
    pruebas = unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    resultado = unittest.TextTestRunner(resultclass=Resultado, verbosity=2).run(pruebas)
    print(f"{resultado.pasados} passed, {resultado.fallados} failed")
    sys.exit(0 if resultado.wasSuccessful() else 1)
