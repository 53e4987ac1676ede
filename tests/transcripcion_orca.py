"""What Orca said, step by step, from the folder of a run of escuchar_con_orca.sh.

    transcripcion_orca.py FOLDER                  prints the transcript
    transcripcion_orca.py --comprobar KEYS FOLDER checks it against KEYS; prints each fault

A step's speech is what Orca's log holds from the line where the step began to the next
step's. Besides what KEYS asks, every run must show: nothing spoken with the captions' symbols
([ ] / =), no focus taken silently, and no error of Orca's own (a Python traceback) other than
the absent braille display.
"""
import re
import sys

DICHO = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
# The voice follows the closing quote: one, or a list of them (as for text echoed as inserted).
FIN_DICHO = re.compile(r"^(.*?)'\s*(\[?\{'established'.*)?$")
FOCO = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ORCA: Changing locusOfFocus from .* to (\[.*?\])\. Notify: (\w+)")
QUIETO = "(foco quieto)"


def pasos(carpeta):
    """[(step, [said...], [focus...])] in order, and the tracebacks of the log."""
    marcas = []
    for linea in open(carpeta + "/pasos.txt", encoding="utf-8"):
        numero, _, paso = linea.rstrip("\n").partition(" ")
        marcas.append((int(numero), paso.strip()))
    resultado = [(paso, [], []) for _, paso in marcas]
    errores, traza, dicho = [], None, None
    actual = -1
    for n, linea in enumerate(open(carpeta + "/orca-debug.txt", encoding="utf-8", errors="replace")):
        while actual + 1 < len(marcas) and n >= marcas[actual + 1][0]:
            actual += 1
        if dicho is not None:  # an utterance of several lines goes on to its closing quote
            dicho.append(linea.rstrip("\n"))
            if m := FIN_DICHO.match(dicho[-1]):
                dicho[-1] = m.group(1)
                resultado[actual][1].append(" ".join(" ".join(dicho).split()))
                dicho = None
            continue
        if linea.startswith("Traceback"):
            traza = []
            continue
        if traza is not None:
            traza.append(linea.rstrip())
            if not linea.startswith(" "):
                if not linea.startswith("brlapi."):
                    errores.append("\n".join(traza))
                traza = None
            continue
        if actual < 0:
            continue
        if m := DICHO.match(linea.rstrip("\n")):
            dicho = [m.group(1)]
            if m := FIN_DICHO.match(dicho[0]):
                resultado[actual][1].append(" ".join(m.group(1).split()))
                dicho = None
        elif m := FOCO.match(linea):
            resultado[actual][2].append((m.group(1), m.group(2)))
    return resultado, errores


def texto(resultado):
    lineas = []
    for paso, dichos, focos in resultado:
        lineas.append("=== " + paso)
        lineas += ["   SAID: " + d for d in dichos]
        lineas += ["   focus -> %s notify=%s" % f for f in focos]
    return "\n".join(lineas)


def esperado(teclas):
    for linea in open(teclas, encoding="utf-8"):
        linea = linea.strip()
        if not linea or linea.startswith("#"):
            continue
        partes = [p.strip() for p in linea.split("|")]
        yield " ".join(partes[0].split()), partes[1:]


def se_oye(pieza, dicho):
    # A number is heard whole: not as part of a longer one, nor cut.
    return re.search(r"(?<![\w.,+-])" + re.escape(pieza) + r"(?![\w+-]|[.,]\w)", dicho) is not None


def comprobar(teclas, resultado, errores):
    fallos = []
    esperados = list(esperado(teclas))
    if [p for p, _ in esperados] != [p for p, _, _ in resultado]:
        fallos.append("the steps run are not those of %s: %s" % (teclas, [p for p, _, _ in resultado]))
        return fallos
    for i, ((paso, piezas), (_, dichos, focos)) in enumerate(zip(esperados, resultado)):
        dicho = " / ".join(dichos)
        for pieza in piezas:
            if pieza == QUIETO:
                if focos:
                    fallos.append("step %d (%s): the focus moved to %s" % (i, paso, focos))
            elif not se_oye(pieza, dicho):
                fallos.append("step %d (%s): not heard «%s»; heard «%s»" % (i, paso, pieza, dicho))
        for d in dichos:
            if re.search(r"[\[\]/=]", d):
                fallos.append("step %d (%s): a symbol spoken in «%s»" % (i, paso, d))
        for foco, avisa in focos:
            if avisa != "True":
                fallos.append("step %d (%s): focus to %s without a word" % (i, paso, foco))
    fallos += ["an error in Orca:\n" + e for e in errores]
    return fallos


def main(argv):
    if argv[0] == "--comprobar":
        resultado, errores = pasos(argv[2])
        fallos = comprobar(argv[1], resultado, errores)
        for f in fallos:
            print("FAULT:", f)
        return 1 if fallos else 0
    print(texto(pasos(argv[0])[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
