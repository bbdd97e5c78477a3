#!/usr/bin/env python3
# Lists the writers and the readers of src/ that report. A writer: a function whose own body
# writes (an INSERT, UPDATE or DELETE statement, Db::esegui, Db::eseguiPreparata,
# RigaHost::inserisci, inserisciInAzienda, a writer of the host's or the suite's tables named
# Scrive_su_..., Scrivi_..., Aggiorna_..., INSERT_..., UPDATE_..., DELETE_...), shows or reports something (a message of Dialoghi,
# riporta, riportaEsito, riportaCancellazione, riuscito, erroreLettura, segnalaFuoriTransazione)
# and returns bool, qint16, int or short. A reader: a function that reports a database failure
# (riporta, erroreLettura, riuscito, riportaCancellazione) and hands back anything but the
# outcome of a run or of a window's step (void, or a type named Esito... or Uscita..., other
# than a writer's EsitoScrittura); in the shared layers (hostdb, hostdocs, suitedb), which hold
# only readers and writers, any function that reports a database failure. Readers and writers
# give back their failure and their caller reports; the members of a window class (one deriving
# from a widget or a window frame, or a frame Cornice*) are the window's.
# Functions are found at namespace scope of the .cpp files; comments and the text of string
# literals are left out of the search, except for the statements.
# Usage: scripts/scrittori.py [source folder]   (default: src next to this script)
# Exit status 1 when any is found.
import os
import re
import sys

SRC = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')

# (the text of a line's error, errato->messaggio(n), shows nothing)
RIPORTO = re.compile(
    r'(?<!errato)(?:\.|->)\s*(messaggio|critico|informazione|avviso|erroreSub)\s*\(|'
    r'(?<![\w.>])(riporta|riportaEsito|riportaCancellazione|riuscito|erroreLettura|'
    r'segnalaFuoriTransazione)\s*[<(]')
SCRITTURA = re.compile(r'(?:\.|->)\s*(esegui|eseguiPreparata|inserisci)\s*\(|'
                       r'(?<![\w.>])(?:\w+::)*(?:inserisciInAzienda|Scrive_su_\w+|Scrivi_\w+|'
                       r'Aggiorna_\w+|INSERT_\w+|UPDATE_\w+|DELETE_\w+)\s*\(')
ISTRUZIONE = re.compile(r'\b(INSERT\s+INTO|UPDATE\s+\S+\s+SET|DELETE\s+FROM)\b', re.I)
BANDIERA = re.compile(r'(?:^|\s)(bool|qint16|int|short)$')
RIPORTO_DB = re.compile(r'(?<![\w.>])(?:\w+::)*(riporta|erroreLettura|riuscito|'
                        r'riportaCancellazione)\s*[<(]')
# The layers of readers and writers only.
CONDIVISI = {'hostdb', 'hostdocs', 'suitedb'}
# What a run or a window's step hands back.
ESITO = re.compile(r'(?:^|\s|::)(?:void|Esito(?!Scrittura\b)\w*|Uscita\w*)$')
BASI_FINESTRA = {'QWidget', 'QDialog', 'QMainWindow', 'QLineEdit', 'QLabel', 'FinestraCaricata'}


def classi_finestra(radice):
    """The classes deriving, directly or through another of src/, from a widget."""
    basi = {}
    for cartella, _, file in os.walk(radice):
        for nome in file:
            if nome.endswith('.h'):
                testo = open(os.path.join(cartella, nome), encoding='utf-8').read()
                for m in re.finditer(r'\bclass\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{', testo):
                    basi[m.group(1)] = set(re.findall(r'(?:public|protected|private)\s+([\w:]+)',
                                                      m.group(2)))
    finestre = set(BASI_FINESTRA)
    cresciute = True
    while cresciute:
        cresciute = False
        for classe, sue in basi.items():
            if classe not in finestre and sue & finestre:
                finestre.add(classe)
                cresciute = True
    return finestre


def senza_commenti(testo):
    """The code with comments blanked and string contents blanked, and the strings apart."""
    codice, stringhe = [], []
    i, n = 0, len(testo)
    while i < n:
        if testo.startswith('//', i):
            j = testo.find('\n', i)
            j = n if j < 0 else j
            codice.append(' ' * (j - i))
        elif testo.startswith('/*', i):
            j = testo.find('*/', i + 2)
            j = n if j < 0 else j + 2
            codice.append(re.sub(r'[^\n]', ' ', testo[i:j]))
        elif testo.startswith('R"', i) and re.match(r'R"[^(\s"]*\(', testo[i:]):
            m = re.match(r'R"([^(]*)\(', testo[i:])
            fine = testo.find(')' + m.group(1) + '"', i)
            j = n if fine < 0 else fine + len(m.group(1)) + 2
            stringhe.append((i, testo[i:j]))
            codice.append(re.sub(r'[^\n]', ' ', testo[i:j]))
        elif testo[i] == '"' or (testo[i] == "'" and not testo[i - 1:i].isdigit()):
            chiusura = testo[i]
            j = i + 1
            while j < n and testo[j] != chiusura:
                j += 2 if testo[j] == '\\' else 1
            j += 1
            stringhe.append((i, testo[i:j]))
            codice.append(chiusura + ' ' * (j - i - 2) + chiusura)
        else:
            j = i + 1
            codice.append(testo[i])
        i = j
    # Preprocessor lines are no part of any signature.
    return re.sub(r'(?m)^[ \t]*#.*$', lambda m: ' ' * len(m.group()), ''.join(codice)), stringhe


def funzioni(percorso):
    testo = open(percorso, encoding='utf-8').read()
    codice, stringhe = senza_commenti(testo)
    blocchi = []  # 'ns' for a namespace, anything else for the rest
    inizio = 0
    i, n = 0, len(codice)
    while i < n:
        c = codice[i]
        if c == '{':
            testa = codice[inizio:i]
            in_namespace = all(b == 'ns' for b in blocchi)
            if in_namespace and re.search(r'\bnamespace\b[^;{}()]*$', testa):
                blocchi.append('ns')
            elif in_namespace and ')' in testa and not re.search(
                    r'\b(class|struct|enum|union)\b[^;(){}]*$|=\s*$', testa):
                profondita, j = 1, i + 1
                while j < n and profondita:
                    profondita += {'{': 1, '}': -1}.get(codice[j], 0)
                    j += 1
                firma = ' '.join(testa.split())
                m = re.match(r'(?:template\s*<[^>]*>\s*)?(.*?)([\w:~]+)\s*\(', firma)
                if m:
                    corpo = codice[i:j]
                    testi = ' '.join(s for p, s in stringhe if i <= p < j)
                    yield (percorso, testo.count('\n', 0, i) + 1, m.group(1).strip(),
                           m.group(2), corpo, testi)
                i = inizio = j
                continue
            else:
                blocchi.append('altro')
            i += 1
            inizio = i
            continue
        if c == '}':
            if blocchi:
                blocchi.pop()
            inizio = i + 1
        elif c == ';' and all(b == 'ns' for b in blocchi):
            inizio = i + 1
        i += 1


finestre = classi_finestra(SRC)
trovati = []
lettori = []
for cartella, _, file in sorted(os.walk(SRC)):
    for nome in sorted(file):
        if not nome.endswith('.cpp'):
            continue
        for percorso, riga, tipo, nome_funzione, corpo, testi in funzioni(
                os.path.join(cartella, nome)):
            tipo = re.sub(r'\b(static|inline|constexpr)\b', '', tipo).strip()
            scrive = ISTRUZIONE.search(testi) or SCRITTURA.search(corpo)
            riporti = sorted({a or b for a, b in RIPORTO.findall(corpo)})
            dove = f'{os.path.relpath(percorso, os.path.join(SRC, ".."))}:{riga}: '
            classe = nome_funzione.rsplit('::', 1)[0] if '::' in nome_funzione else ''
            classe = classe.rsplit('::', 1)[-1]
            if classe in finestre or classe.startswith('Cornice') or RIPORTO_DB.fullmatch(
                    nome_funzione.rsplit('::', 1)[-1] + '('):
                continue
            if scrive and riporti and BANDIERA.search(tipo):
                trovati.append(f'{dove}{tipo} {nome_funzione} [{", ".join(riporti)}]')
                continue
            condiviso = os.path.relpath(percorso, SRC).split(os.sep)[0] in CONDIVISI
            if RIPORTO_DB.search(corpo) and (condiviso or not ESITO.search(tipo)):
                lettori.append(f'{dove}{tipo} {nome_funzione} [{", ".join(riporti)}]')
for t in trovati:
    print(t)
for t in lettori:
    print(t)
print(f'{len(trovati)} writers report and return a flag; {len(lettori)} readers report')
sys.exit(1 if trovati or lettori else 0)
