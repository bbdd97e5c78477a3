#include "exchange/water_haulage_ddt/DdtTrasportoAcqua.h"

#include "core/Formattazione.h"
#include "exchange/water_haulage_ddt/ScrittureDdtAcqua.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

#include <cmath>

namespace DdtAcqua {

namespace {

const QString kRoutineRigaAcqua = QStringLiteral("INSERT_MG_MOVMAGR");
const QString kRoutineTestataAcqua = QStringLiteral("Leggi_MG_MOVMAGT");
const QString kRoutineRigheAcqua = QStringLiteral("Leggi_MOV_MAGAZZINO");

const QString kColonneElencoAcqua = QStringLiteral(
    "SELECT num_riga, Cod_Art, Des_articolo_riga, Qta_Merce, Prz_Merce, prg_movimento_riga "
    "FROM MG_MOVMAGR WHERE prg_movimento = ?");

RigaDdtAcqua rigaElencoDa(const QSqlRecord& r, Dialoghi& dialoghi) {
    RigheAcqua::ValoriLineaAcqua v{r.value(0), r.value(1), r.value(2),
                                   r.value(3), r.value(4), r.value(5)};
    RigaDdtAcqua riga;
    riga.numRiga = static_cast<qint16>(r.value(0).toInt());
    riga.prgRiga = static_cast<qint16>(r.value(5).toInt());
    riga.codice = QString::number(riga.prgRiga);
    riga.articolo = Db::testo(r.value(1)).trimmed();
    riga.linea = RigheAcqua::Prepara_Riga(v, dialoghi);
    return riga;
}

// A number column as the fields show it; "" for Null.
QString testoNumeroAcqua(const QVariant& valore) {
    if (valore.isNull() || !valore.isValid())
        return {};
    bool ok = false;
    const double n = valore.toDouble(&ok);
    return ok ? RigheAcqua::testoNumero(n) : Db::testo(valore).trimmed();
}

// An attribute of the article as text; "" when missing (a read error is reported by the reader).
QString attributoArticolo(const ContestoHost& contesto, const QString& articolo, qint16 selettore) {
    const Lettura<QVariant> letto = Leggi_MG_ArtBase(contesto, articolo, selettore);
    return letto.trovato() ? letto.valore.toString() : QString();
}

double numeroOZero(const QString& testo) {
    return RigheAcqua::numero(testo).value_or(0);
}

// The values of a row that do not depend on its kind.
RigaTrasportoAcqua rigaBaseAcqua(const ContestoHost& contesto, const ContestoRigaAcqua& c,
                                 const QString& articolo) {
    RigaTrasportoAcqua r;
    r.Prg_Movimento = c.testata.Prg_Movimento;
    r.Cod_Art = articolo;
    r.Deposito = kDepositoDdtAcqua;
    r.Um = attributoArticolo(contesto, articolo, 12).trimmed();
    r.Iva = attributoArticolo(contesto, articolo, 14).left(3).trimmed();
    r.Conto = attributoArticolo(contesto, articolo, 15).trimmed();
    r.Cod_Caumag = c.testata.Cod_Caumag;
    r.Dat_Doc = c.testata.Dat_Doc;
    r.Dat_Movimento = c.testata.dat_movimento;
    r.Attivita = c.testata.cod_attivita_cont;
    r.Esercizio = c.testata.Num_Esercizio;
    return r;
}

RigaTrasportoAcqua rigaDiTrasporto(const ContestoHost& contesto, const ContestoRigaAcqua& c,
                                   const CampiRigaAcqua& campi) {
    using namespace CampoAcqua;
    const auto campo = [&campi](int i) {
        return campi[static_cast<std::size_t>(i)];
    };
    RigaTrasportoAcqua r = rigaBaseAcqua(contesto, c, campo(Articolo));
    r.Descrizione = RigheAcqua::descrizioneTrasporto(campo(DataOperazione), campo(Ordine));
    r.Quantita = numeroOZero(campo(Ore));
    r.Prezzo = numeroOZero(campo(PrezzoOrario));
    r.DatiTrasporto = RigheAcqua::datiTrasporto(campi);
    r.DepositoScarico = campo(DepositoScarico);
    r.ComuneDeposito = campo(Comune);
    r.Targa = campo(Targa);
    r.Autista = campo(Autista);
    r.Km = numeroOZero(campo(Km));
    r.OreMezzo = numeroOZero(campo(OreMezzo));
    r.Carburante = numeroOZero(campo(Carburante));
    return r;
}

RigaTrasportoAcqua rigaDiChiamata(const ContestoHost& contesto, const ContestoRigaAcqua& c) {
    RigaTrasportoAcqua r = rigaBaseAcqua(contesto, c, c.articoloChiamata);
    r.Descrizione = attributoArticolo(contesto, c.articoloChiamata, 0);
    r.Quantita = 1;
    const Lettura<QString> prezzo =
        Leggi_PZ_PREZZIBASE(contesto, c.articoloChiamata, c.listino, kDepositoDdtAcqua, 0);
    r.Prezzo = ConversioniNumeriche::numeroItaliano(prezzo.valore).value_or(0);
    return r;
}

// Writes the rows in one transaction, the old row first deleted on a rewrite (vecchia > 0),
// new rows numbered after the movement's greatest in the host. The rows read back after the
// commit; nullopt when nothing was written.
std::optional<RigheScritte> scriviRigheAcqua(const ContestoHost& contesto,
                                             QList<RigaTrasportoAcqua> righe, qint16 vecchia) {
    Db& db = contesto.azienda;
    const qint32 movimento = righe.first().Prg_Movimento;
    {
        Transazione transazione(db);
        if (!transazione.ok()) {
            ValoriHost::riporta(contesto, kRoutineRigaAcqua, transazione.errore());
            return std::nullopt;
        }
        if (const DbError e =
                db.bloccaRisorsa(QStringLiteral("MG_MOVMAGR:") + QString::number(movimento))) {
            ValoriHost::riporta(contesto, kRoutineRigaAcqua, e);
            return std::nullopt;
        }
        if (vecchia > 0) {
            const auto cancellata = db.esegui(
                QStringLiteral(
                    "DELETE FROM MG_MOVMAGR WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                {movimento, vecchia});
            if (!cancellata.ok()) {
                ValoriHost::riporta(contesto, kRoutineRigaAcqua, cancellata.errore);
                return std::nullopt;
            }
        } else {
            const auto massimi =
                db.primaRiga(QStringLiteral("SELECT MAX(prg_movimento_riga), MAX(num_riga) FROM ") +
                                 db.dialetto().bloccoNumerazione(QStringLiteral("MG_MOVMAGR")) +
                                 QStringLiteral(" WHERE prg_movimento = ?"),
                             {movimento});
            if (!massimi.ok()) {
                ValoriHost::riporta(contesto, kRoutineRigaAcqua, massimi.errore);
                return std::nullopt;
            }
            qint16 prg = massimi.valore ? static_cast<qint16>(massimi.valore->value(0).toInt()) : 0;
            qint16 num = massimi.valore ? static_cast<qint16>(massimi.valore->value(1).toInt()) : 0;
            for (RigaTrasportoAcqua& r : righe) {
                r.Prg_Movimento_Riga = ++prg;
                r.Num_Riga = ++num;
            }
        }
        for (const RigaTrasportoAcqua& r : righe)
            if (!riportaEsito(contesto, TrasportoAcqua::INSERT_MG_MOVMAGR(contesto, r)))
                return std::nullopt;
        if (const DbError e = transazione.conferma()) {
            ValoriHost::riporta(contesto, kRoutineRigaAcqua, e);
            return std::nullopt;
        }
    }
    RigheScritte scritte;
    scritte.prgRiga = righe.last().Prg_Movimento_Riga;
    scritte.numRiga = righe.last().Num_Riga;
    for (const RigaTrasportoAcqua& r : righe)
        if (const auto letta = leggiRigaElenco(contesto, movimento, r.Prg_Movimento_Riga))
            scritte.righe << *letta;
    return scritte;
}

} // namespace

qint16 leggiRecord(ContestoSuite& contesto, VettoreParametri& vettore) {
    QString densita;
    return Leggi_XX_PAR_REGLUTEM(contesto, kRecordDdtAcqua, vettore, densita);
}

ParametriDdtAcqua parametriDa(const VettoreParametri& vettore) {
    return {vettore[0].trimmed(), vettore[1].trimmed(), vettore[2].trimmed()};
}

std::optional<VettoreParametri> apriRecord(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    qint16 esito = leggiRecord(contesto, vettore);
    if (esito == Esito::kNonTrovato &&
        TestiSuite::riuscito(contesto, kRoutineCreaRecVuoto,
                             Crea_Rec_Vuoto_Su_XX_Par_RegLutem(contesto.azienda, kRecordDdtAcqua)))
        esito = leggiRecord(contesto, vettore);
    if (esito != Esito::kTrovato)
        return std::nullopt;
    return vettore;
}

RifiutoParametri controllaParametri(const std::array<QString, 3>& campi) {
    if (campi[0].isEmpty())
        return {QStringLiteral("Inserire il codice del <Tipo Documento> relativo ai tipi "
                               "documento da trattare."),
                0};
    if (campi[1].isEmpty() && campi[2].isEmpty())
        return {QStringLiteral("Inserire il codice Articolo per l'addebito del diritto di "
                               "chiamata o l'importo fisso da addebitare."),
                1};
    if (!campi[1].isEmpty() && !campi[2].isEmpty())
        return {QStringLiteral("Scegliere una delle soluzioni seguenti per l'addebito del "
                               "diritto di chiamata: il <codice articolo> o <l'importo da "
                               "addebitare> ."),
                1};
    return {};
}

DbError salvaRecord(Db& azienda, const VettoreParametri& letto,
                    const std::array<QString, 3>& campi) {
    VettoreParametri vettore = letto;
    for (std::size_t i = 0; i < campi.size(); ++i)
        vettore[i] = campi[i];
    vettore[6] = QString(29, u'0') + u'1';
    return Scrive_Campi_su_XX_PAR_REGLUTEM(azienda, kRecordDdtAcqua, {1, 2, 3, 4, 5, 6, 7},
                                           vettore);
}

QString codiceCliente(const QString& testo) {
    return testo.rightJustified(6, u'0');
}

ControlloCliente controllaCliente(const ContestoHost& contesto, const QString& codice) {
    ControlloCliente c;
    const Lettura<QVariant> nome = Leggi_CA_ANAGRAFICHE(contesto, codice, 1);
    c.nome = nome.trovato() ? nome.valore.toString().trimmed() : QString();
    if (c.nome.isEmpty()) {
        c.messaggio = QStringLiteral("L'anagrafica indicato non esiste.");
        return c;
    }
    c.mostraNome = true;
    const Lettura<QString> listino = Leggi_CO_CLIFOR(contesto, codice, 1, QStringLiteral("C"));
    c.listino = listino.valore.trimmed();
    if (c.listino.isEmpty())
        c.messaggio = QStringLiteral(
            "Attenzione, Il CLiente non ha il listino associato. Impossibile proseguire");
    return c;
}

RichiestaLista richiestaDocumenti(const QString& anno, const QString& tipoDocumento,
                                  const QString& cliente) {
    RichiestaLista r;
    r.Tipo_Lista = 8;
    r.Filtro_Lista = QStringLiteral("01") + kDepositoDdtAcqua + anno.leftJustified(4, u' ', true) +
                     tipoDocumento.leftJustified(5, u' ', true) +
                     cliente.leftJustified(6, u' ', true);
    return r;
}

DocumentoScelto documentoDaLinea(const QString& linea) {
    const QStringList parti = linea.split(u'|');
    const auto parte = [&parti](int i) {
        return i < parti.size() ? parti.at(i).trimmed() : QString();
    };
    return {parte(0), parte(1), parte(2), parte(3).toInt()};
}

std::optional<TestataDdtAcqua> Leggi_MG_MOVMAGT(const ContestoHost& contesto, const QString& anno,
                                                const QString& numero, const QString& serie,
                                                const QString& cliente) {
    bool annoNumerico = false;
    const int annoIntero = anno.toInt(&annoNumerico);
    QString sql = QStringLiteral(
        "SELECT prg_movimento, cod_attivita_cont, cod_tipodoc, Cod_Caumag, Dat_Doc, "
        "dat_movimento, num_esercizio, cod_dep_mov FROM MG_MOVMAGT WHERE cod_attivita_cont = ? "
        "AND num_esercizio = ? AND des_num_doc = ? AND cod_clifor_c = ?");
    Parametri parametri{QStringLiteral("01"), annoNumerico ? QVariant(annoIntero) : QVariant(anno),
                        numero, cliente};
    if (!serie.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri << serie;
    }
    const auto riga = contesto.azienda.primaRiga(sql, parametri);
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, kRoutineTestataAcqua, riga.errore);
        return std::nullopt;
    }
    if (!riga.valore)
        return std::nullopt;
    const QSqlRecord& r = *riga.valore;
    TestataDdtAcqua t;
    t.Prg_Movimento = r.value(0).toInt();
    t.cod_attivita_cont = Db::testo(r.value(1));
    t.cod_tipodoc = Db::testo(r.value(2)).trimmed();
    t.Cod_Caumag = Db::testo(r.value(3));
    t.Dat_Doc = Db::data(r.value(4));
    t.dat_movimento = Db::data(r.value(5));
    t.Num_Esercizio = r.value(6);
    t.cod_dep_mov = Db::testo(r.value(7));
    return t;
}

RifiutoDdt controllaDdt(const ContestoHost& contesto, const TestataDdtAcqua& testata,
                        const QString& tipoDocumento) {
    if (testata.cod_tipodoc.compare(tipoDocumento, Qt::CaseSensitive) != 0)
        return RifiutoDdt::TipoDiverso;
    const Lettura<QString> fatturato = Leggi_VN_DOCUMENTO(contesto, 19, testata.Prg_Movimento);
    if (fatturato.errore())
        return RifiutoDdt::ErroreLettura;
    return fatturato.trovato() ? RifiutoDdt::Fatturato : RifiutoDdt::Nessuno;
}

QString messaggioTipoDiverso(const QString& tipoDocumento) {
    return QStringLiteral("Il documento selezionato non appartiene al tipo <") + tipoDocumento +
           QStringLiteral(">. Impossibile proseguire");
}

std::optional<QList<RigaDdtAcqua>> Leggi_MOV_MAGAZZINO(const ContestoHost& contesto,
                                                       qint32 movimento) {
    const auto righe = contesto.azienda.righe(
        kColonneElencoAcqua + QStringLiteral(" ORDER BY num_riga"), {movimento});
    if (!righe.ok()) {
        ValoriHost::riporta(contesto, kRoutineRigheAcqua, righe.errore);
        return std::nullopt;
    }
    QList<RigaDdtAcqua> elenco;
    for (const QSqlRecord& r : righe.valore)
        elenco << rigaElencoDa(r, contesto.dialoghi);
    return elenco;
}

std::optional<RigaDdtAcqua> leggiRigaElenco(const ContestoHost& contesto, qint32 movimento,
                                            qint16 prgRiga) {
    const auto riga = contesto.azienda.primaRiga(
        kColonneElencoAcqua + QStringLiteral(" AND prg_movimento_riga = ?"), {movimento, prgRiga});
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, kRoutineRigheAcqua, riga.errore);
        return std::nullopt;
    }
    if (!riga.valore)
        return std::nullopt;
    return rigaElencoDa(*riga.valore, contesto.dialoghi);
}

std::optional<RigaCaricata> caricaRiga(const ContestoHost& contesto, qint32 movimento,
                                       qint16 prgRiga) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT num_riga, Cod_Art, Des_articolo_riga, Qta_Merce, Prz_Merce, "
                       "des_campo_libero1, des_campo_libero3, des_campo_libero4, "
                       "des_campo_libero5, des_campo_libero6, qta_campo_libero14, "
                       "qta_campo_libero15, qta_campo_libero16 FROM MG_MOVMAGR WHERE "
                       "prg_movimento = ? AND prg_movimento_riga = ?"),
        {movimento, prgRiga});
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, kRoutineRigheAcqua, riga.errore);
        return std::nullopt;
    }
    if (!riga.valore)
        return std::nullopt;
    using namespace CampoAcqua;
    const QSqlRecord& r = *riga.valore;
    RigaCaricata caricata;
    caricata.numRiga = static_cast<qint16>(r.value(0).toInt());
    CampiRigaAcqua& c = caricata.campi;
    const auto testo = [&r](int i) {
        return Db::testo(r.value(i)).trimmed();
    };
    const QString descrizione = Db::testo(r.value(2));
    c[Articolo] = testo(1);
    c[DataOperazione] = descrizione.left(10).trimmed();
    c[Ordine] = descrizione.right(10).trimmed();
    c[Ore] = testoNumeroAcqua(r.value(3));
    c[PrezzoOrario] = testoNumeroAcqua(r.value(4));
    RigheAcqua::leggiDatiTrasporto(Db::testo(r.value(5)), c);
    c[DepositoScarico] = testo(6);
    c[Comune] = testo(7);
    c[Targa] = testo(8);
    c[Autista] = testo(9);
    c[Km] = testoNumeroAcqua(r.value(10));
    c[OreMezzo] = testoNumeroAcqua(r.value(11));
    c[Carburante] = testoNumeroAcqua(r.value(12));
    return caricata;
}

int gruppoArticolo(const ContestoHost& contesto, const QString& articolo) {
    const Lettura<QVariant> gruppo = Leggi_MG_ArtBase(contesto, articolo, 16);
    if (!gruppo.trovato())
        return 0;
    const auto numero = ConversioniNumeriche::numeroDecimale(gruppo.valore.toString().trimmed());
    return numero ? static_cast<int>(std::lround(*numero)) : 0;
}

ControlloArticolo controllaArticolo(const ContestoHost& contesto, const QString& articolo,
                                    const QString& listino, const QString& articoloChiamata) {
    ControlloArticolo c;
    if (!Leggi_MG_ArtBase(contesto, articolo, 0).trovato()) {
        c.messaggio = QStringLiteral("L'Articolo Digitato non esiste.");
        return c;
    }
    c.esiste = true;
    c.prezzoListino = Leggi_PZ_PREZZIBASE(contesto, articolo, listino, kDepositoDdtAcqua, 0).valore;
    if (articolo == articoloChiamata) {
        c.messaggio = QStringLiteral("La riga si riferisce al diritto di chimata. Si può "
                                     "modificare solo da gestione DDT.");
        return c;
    }
    if (attributoArticolo(contesto, articolo, 15).trimmed().isEmpty()) {
        c.messaggio = QStringLiteral(
            "L'Articolo Digitato non ha la contropartita del ricavo.Impossibile proseguire.");
        return c;
    }
    c.gruppo = gruppoArticolo(contesto, articolo);
    c.gruppoLetto = true;
    if (c.gruppo == 0)
        c.messaggio = QStringLiteral(
            "L'Articolo Digitato non ha il Gruppo statistico (1=Feriale 2=Fer.Notturno "
            "3=Festivo 4=Fes.Notturno.Impossibile proseguire.");
    else if (c.gruppo < 1 || c.gruppo > 4)
        c.messaggio = QStringLiteral("L'Articolo Digitato appartiene a un Gruppo statistico non "
                                     "gestito.Impossibile proseguire.");
    return c;
}

std::optional<RigheScritte> riscriviRiga(const ContestoHost& contesto,
                                         const ContestoRigaAcqua& riga, const CampiRigaAcqua& campi,
                                         qint16 prgRiga, qint16 numRiga) {
    RigaTrasportoAcqua r = rigaDiTrasporto(contesto, riga, campi);
    r.Prg_Movimento_Riga = prgRiga;
    r.Num_Riga = numRiga;
    return scriviRigheAcqua(contesto, {r}, prgRiga);
}

std::optional<RigheScritte> aggiungiRighe(const ContestoHost& contesto,
                                          const ContestoRigaAcqua& riga,
                                          const CampiRigaAcqua& campi, bool conChiamata) {
    QList<RigaTrasportoAcqua> righe{rigaDiTrasporto(contesto, riga, campi)};
    if (conChiamata)
        righe << rigaDiChiamata(contesto, riga);
    return scriviRigheAcqua(contesto, righe, 0);
}

} // namespace DdtAcqua
