#!/usr/bin/env python3
# Lists the writers and the readers of src/ that report.
# A writer: a function whose own body writes (an INSERT, UPDATE or DELETE statement, Db::esegui,
# Db::eseguiPreparata, RigaHost::inserisci, inserisciInAzienda, a writer of the host's or the
# suite's tables named Scrive_su_..., Scrivi_..., Aggiorna_..., INSERT_..., UPDATE_...,
# DELETE_...), shows or reports something (a message of Dialoghi, riporta, riportaEsito,
# riportaCancellazione, riuscito, erroreLettura, segnalaFuoriTransazione) and returns bool,
# qint16, int or short.
# A reader: a function that reports a database failure (riporta, erroreLettura, riuscito,
# riportaCancellazione, a dialog's erroreSub) and hands back anything but the outcome of a run or
# of a window's step (void, or a type named Esito... or Uscita..., other than a writer's
# EsitoScrittura); in the shared layers (hostdb, hostdocs, suitedb), which hold only readers and
# writers, any function that reports a database failure.
# Readers and writers give back their failure and their caller reports; the members of a window
# class (one deriving from a widget or a window frame, or a frame Cornice*) are the window's,
# those of a run's class Corsa* the run's.
# Functions are found at namespace scope of the .cpp files and in the bodies of the classes
# defined there (outside the shared layers, such a member that returns nothing, an outcome or
# whether its run goes on, a bool, is a step of the run, and may show what it wrote); comments
# and the text of string literals are left out of the search, except for the statements.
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
                        r'riportaCancellazione)\s*[<(]|(?:\.|->)\s*erroreSub\s*\(')
# The layers of readers and writers only.
CONDIVISI = {'hostdb', 'hostdocs', 'suitedb'}
# What a step of a run, a member defined in the body of the run's class, hands back beside
# an outcome: whether the run goes on.
PASSO = re.compile(r'(?:^|\s)bool$')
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
    # 'ns' for a namespace, the name of a class or struct for its body, None for the rest.
    blocchi = []
    inizio = 0
    i, n = 0, len(codice)
    while i < n:
        c = codice[i]
        if c == '{':
            testa = codice[inizio:i]
            visibile = all(b is not None for b in blocchi)
            classe = re.search(r'\b(?:class|struct)\s+(\w+)[^;(){}]*$', testa)
            if visibile and re.search(r'\bnamespace\b[^;{}()]*$', testa):
                blocchi.append('ns')
            elif visibile and classe:
                blocchi.append(classe.group(1))
            elif visibile and ')' in testa and not re.search(
                    r'\b(class|struct|enum|union)\b[^;(){}]*$|=\s*$', testa):
                profondita, j = 1, i + 1
                while j < n and profondita:
                    profondita += {'{': 1, '}': -1}.get(codice[j], 0)
                    j += 1
                firma = ' '.join(testa.split())
                firma = re.sub(r'^(?:(?:public|protected|private)\s*:\s*)+', '', firma)
                m = re.match(r'(?:template\s*<[^>]*>\s*)?(.*?)([\w:~]+)\s*\(', firma)
                if m:
                    corpo = codice[i:j]
                    testi = ' '.join(s for p, s in stringhe if i <= p < j)
                    # A member defined in its class's body is named as one defined outside.
                    classi = [b for b in blocchi if b != 'ns']
                    yield (percorso, testo.count('\n', 0, i) + 1, m.group(1).strip(),
                           '::'.join(classi + [m.group(2)]), corpo, testi, bool(classi))
                i = inizio = j
                continue
            else:
                blocchi.append(None)
            i += 1
            inizio = i
            continue
        if c == '}':
            if blocchi:
                blocchi.pop()
            inizio = i + 1
        elif c == ';' and all(b is not None for b in blocchi):
            inizio = i + 1
        elif c == ':' and blocchi and blocchi[-1] not in (None, 'ns') and \
                re.search(r'\b(public|protected|private)\s*$', codice[inizio:i]) and \
                codice[i + 1:i + 2] != ':':
            inizio = i + 1
        i += 1


finestre = classi_finestra(SRC)
trovati = []
lettori = []
for cartella, _, file in sorted(os.walk(SRC)):
    for nome in sorted(file):
        if not nome.endswith('.cpp'):
            continue
        for percorso, riga, tipo, nome_funzione, corpo, testi, nel_corpo in funzioni(
                os.path.join(cartella, nome)):
            tipo = re.sub(r'\b(static|inline|constexpr)\b', '', tipo).strip()
            scrive = ISTRUZIONE.search(testi) or SCRITTURA.search(corpo)
            riporti = sorted({a or b for a, b in RIPORTO.findall(corpo)})
            dove = f'{os.path.relpath(percorso, os.path.join(SRC, ".."))}:{riga}: '
            classe = nome_funzione.rsplit('::', 1)[0] if '::' in nome_funzione else ''
            classe = classe.rsplit('::', 1)[-1]
            condiviso = os.path.relpath(percorso, SRC).split(os.sep)[0] in CONDIVISI
            if classe in finestre or classe.startswith(('Cornice', 'Corsa')) or \
                    RIPORTO_DB.fullmatch(nome_funzione.rsplit('::', 1)[-1] + '('):
                continue
            if nel_corpo and not condiviso and (ESITO.search(tipo) or PASSO.search(tipo)):
                continue
            if scrive and riporti and BANDIERA.search(tipo) and not nel_corpo:
                trovati.append(f'{dove}{tipo} {nome_funzione} [{", ".join(riporti)}]')
                continue
            if RIPORTO_DB.search(corpo) and (condiviso or not ESITO.search(tipo)):
                lettori.append(f'{dove}{tipo} {nome_funzione} [{", ".join(riporti)}]')
for t in trovati:
    print(t)
for t in lettori:
    print(t)
print(f'{len(trovati)} writers report and return a flag; {len(lettori)} readers report')
sys.exit(1 if trovati or lettori else 0)
