#!/usr/bin/env python3
# Lists the functions of src/ that show a failure where they may not.
# A function shows a failure when it calls the reporter (riporta, riportaCancellazione, or
# erroreEsecuzione, its form for the runs that number their stages) or a
# dialog's erroreSub. It may do so only as a window's handler (a member of a class deriving,
# directly or through another class of src/, from a widget) or as a run step named in the list
# of run steps (scripts/passi_corsa.txt, or the file given second). Whatever its place, a scan, a
# reader or a writer never shows a failure: it gives it back and its caller shows it once.
# Judged by what the function does:
# - a scan walks rows of a connection (Db::scorri, scorriQuery, righe) and hands back what it
#   found (a container, or a struct or class of src/ holding one);
# - a reader hands back a value: anything but nothing, whether the run goes on (bool), a 16-bit
#   outcome (qint16, int, short) or a run's or a step's outcome (a type named Esito..., Uscita...
#   or Fine..., other than a writer's EsitoScrittura); a step that is given a reader's result
#   (a Lettura parameter) and hands back its value reads nothing, and is judged as a step;
# - a writer writes (an INSERT, UPDATE or DELETE statement, Db::esegui or Db::eseguiPreparata
#   on a connection, RigaHost::inserisci), is named as the writers of the host's and the suite's
#   tables are (Scrive_su_..., Scrivi_..., Aggiorna_..., INSERT_..., UPDATE_..., DELETE_...; a
#   window's handler of such a name is a handler) or hands back a writer's result (DbError,
#   EsitoScrittura); a listed run step, or a function that opens its own transaction, is a run,
#   which may write and shows its failures after the rollback.
# A listed step that is not found, or that shows nothing, is reported too: the list names only
# what stands. Functions are found at namespace scope of the .cpp files and in the bodies of the
# classes defined there; comments and the text of string literals are left out of the search,
# except for the statements. The reporter itself (src/platform/RiportoFallimenti.cpp) is the
# place that shows.
# Usage: scripts/scrittori.py [source folder [list of run steps]]
# Exit status 1 when any is found.
import os
import re
import sys

SRC = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
ELENCO = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__),
                                                            'passi_corsa.txt')

MOSTRA = re.compile(r'(?<![\w.>])(?:::)?(riporta|riportaCancellazione|erroreEsecuzione)\s*\(|'
                    r'(?:\.|->)\s*(erroreSub)\s*\(')
# A connection as the suite names it: azienda, comune, db, archiviComuni() and the like.
DB = r'\b(?:azienda|comune|sistema|db|archiviComuni\(\))_?\s*(?:\.|->)\s*'
SCRITTURA = re.compile(DB + r'(?:esegui|eseguiPreparata)\s*\(|(?:\.|->)\s*inserisci\s*\(')
NOME_SCRITTORE = re.compile(r'^(?:Scrive_su_|Scrivi_|Aggiorna_|INSERT_|UPDATE_|DELETE_)')
ISTRUZIONE = re.compile(r'\b(INSERT\s+INTO|UPDATE\s+\S+\s+SET|DELETE\s+FROM)\b', re.I)
SCANSIONE = re.compile(DB + r'(?:scorri|scorriQuery|righe)\s*\(')
# What a window's handler or a run step hands back.
ESITO = re.compile(r'(?:^|\s|::)(?:void|bool|qint16|int|short|(?:Esito(?!Scrittura\b)|Uscita|Fine)\w*)$')
# A function that opens its own transaction is a run: it writes and shows after the rollback.
TRANSAZIONE = re.compile(r'\bTransazione\b|\bArchiviComuniPrima\b')
# A reader's result given to a step.
LETTURA_DATA = re.compile(r'\bLettura\s*<')
CONTENITORE = re.compile(r'^(?:const\s+)?(?:std::vector|QList|QVector|QStringList|QHash|QMap)\b')
RISULTATO_SCRITTORE = re.compile(r'(?:^|\s|::)(?:DbError|EsitoScrittura)$')
BASI_FINESTRA = {'QWidget', 'QDialog', 'QMainWindow', 'QLineEdit', 'QLabel', 'FinestraCaricata'}
# The reporter, and its form for the runs that number their stages.
REPORTER = {os.path.join('platform', 'RiportoFallimenti.cpp'),
            os.path.join('hostdb', 'RiportoEsecuzione.cpp')}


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


def strutture_con_righe(radice):
    """The structs and classes of src/ that hold a container of rows among their members."""
    trovate = set()
    for cartella, _, file in os.walk(radice):
        for nome in file:
            if nome.endswith(('.h', '.cpp')):
                testo = open(os.path.join(cartella, nome), encoding='utf-8').read()
                for m in re.finditer(r'\b(?:struct|class)\s+(\w+)(?:\s+final)?[^;{(]*\{', testo):
                    profondita, j = 1, m.end()
                    while j < len(testo) and profondita:
                        profondita += {'{': 1, '}': -1}.get(testo[j], 0)
                        j += 1
                    membri = re.sub(r'\{[^{}]*\}', ';', testo[m.end():j])
                    if re.search(r'(?m)^\s*(?:std::vector|QList|QVector|QStringList|QHash|QMap|'
                                 r'std::map|std::unordered_map)\b[^;()]*\w+\s*(?:=[^;]*)?;',
                                 membri):
                        trovate.add(m.group(1))
    return trovate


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
                m = re.match(r'(?:template\s*<[^>]*>\s*)?(.*?)([\w:~]+)\s*\((.*)', firma)
                if m:
                    corpo = codice[i:j]
                    testi = ' '.join(s for p, s in stringhe if i <= p < j)
                    # A member defined in its class's body is named as one defined outside.
                    classi = [b for b in blocchi if b != 'ns']
                    yield (percorso, testo.count('\n', 0, i) + 1, m.group(1).strip(),
                           '::'.join(classi + [m.group(2)]), corpo, testi, bool(classi),
                           m.group(3))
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
strutture = strutture_con_righe(SRC)


def righe_in(tipo):
    """Whether a function of this type hands back rows: a container, or a struct holding one."""
    nome = re.sub(r'<.*', '', tipo).split('::')[-1].split()[-1] if tipo else ''
    return bool(CONTENITORE.search(tipo)) or nome in strutture


def leggi_elenco(percorso):
    """The run steps of the list: (file under src/, function) pairs, with their line."""
    passi = {}
    if not os.path.exists(percorso):
        return passi
    for numero, riga in enumerate(open(percorso, encoding='utf-8'), 1):
        riga = riga.split('#', 1)[0].strip()
        if riga:
            file, funzione = riga.split()
            passi[(file, funzione)] = numero
    return passi


passi = leggi_elenco(ELENCO)
usati = set()
trovati = []
for cartella, _, file in sorted(os.walk(SRC)):
    for nome in sorted(file):
        if not nome.endswith('.cpp'):
            continue
        relativo = os.path.relpath(os.path.join(cartella, nome), SRC)
        if relativo in REPORTER:
            continue
        for percorso, riga, tipo, nome_funzione, corpo, testi, _, parametri in funzioni(
                os.path.join(cartella, nome)):
            mostrati = sorted({a or b for a, b in MOSTRA.findall(corpo)})
            if not mostrati:
                continue
            tipo = re.sub(r'\b(static|inline|constexpr|virtual|explicit)\b', '', tipo).strip()
            dove = f'{os.path.relpath(percorso, os.path.join(SRC, ".."))}:{riga}: '
            classe = nome_funzione.rsplit('::', 1)[0] if '::' in nome_funzione else ''
            classe = classe.rsplit('::', 1)[-1]
            breve = nome_funzione.rsplit('::', 1)[-1]
            finestra = classe in finestre
            elencato = (relativo, nome_funzione) in passi
            if elencato:
                usati.add((relativo, nome_funzione))
            corsa = elencato or TRANSAZIONE.search(corpo)
            if (NOME_SCRITTORE.match(breve) and not finestra) or RISULTATO_SCRITTORE.search(tipo) or \
                    (not corsa and (ISTRUZIONE.search(testi) or SCRITTURA.search(corpo))):
                perche = 'a writer'
            elif finestra:
                continue
            elif SCANSIONE.search(corpo) and righe_in(tipo):
                perche = 'a scan'
            elif not ESITO.search(tipo) and not LETTURA_DATA.search(parametri):
                perche = 'a reader'
            elif elencato:
                continue
            else:
                perche = 'neither a window\'s handler nor a listed run step'
            trovati.append(f'{dove}{tipo} {nome_funzione} [{", ".join(mostrati)}]: {perche}')
for (file, funzione), numero in sorted(passi.items(), key=lambda v: v[1]):
    if (file, funzione) not in usati:
        trovati.append(f'{os.path.relpath(ELENCO)}:{numero}: {file} {funzione}: '
                       'no such function shows a failure')
for t in trovati:
    print(t)
print(f'{len(trovati)} functions show a failure where they may not')
sys.exit(1 if trovati else 0)
