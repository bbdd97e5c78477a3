// The selection fields of the template document print window: their lookups and the rules
// run on leaving them.

#include "platform/RiportoFallimenti.h"
#include "prints/templates/windows/FrmZqQXSTDO.h"

#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "prints/templates/engine/LogicaFrmZqQXSTDO.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using StampeDocumenti::Anagrafica;
namespace RicercaAnagrafica = StampeDocumenti::RicercaAnagrafica;

namespace {

// The lookup list kinds of the window.
constexpr qint16 kListaGruppiDocumenti = 2;
constexpr qint16 kListaSottogruppiDocumenti = 3;
constexpr qint16 kListaFornitoriDocumenti = 4;
constexpr qint16 kListaFormatiDocumenti = 5;
constexpr qint16 kListaDocumenti = 8;
constexpr qint16 kListaCategorieDocumenti = 34;

const QString kApostrofoDocumenti =
    QStringLiteral("Il carattere <'> non è ammesso nelle stringhe di ricerca.");

// A column of a line whose columns are separated by "|", trimmed.
QString colonnaLineaFrmZqQXSTDO(const QString& linea, int colonna) {
    return linea.section(u'|', colonna, colonna).trimmed();
}

} // namespace

void FrmZqQXSTDO::collegaLookup() {
    const auto conDescrizione = [this](QLineEdit* campo, QLabel* descrizione, qint16 tipo,
                                       TastoF6::Completa completa = {}) {
        TastoF6::installaConDescrizione(
            campo, descrizione, tipo, apriLista_,
            [](const QString& linea) { return descrizioneDaLinea(linea).trimmed(); },
            std::move(completa));
    };
    conDescrizione(gruppo_, dGruppo_, kListaGruppiDocumenti);
    conDescrizione(sGruppo_, dSgruppo_, kListaSottogruppiDocumenti,
                   [this](RichiestaLista& r) { r.Filtro_Lista = gruppo_->text(); });
    conDescrizione(fornitore_, dFornitore_, kListaFornitoriDocumenti, [this](RichiestaLista& r) {
        r.Filtro_Lista = StampeDocumenti::completaCodice(fornitore_->text().trimmed());
    });
    conDescrizione(dimPezzatura_, nullptr, kListaFormatiDocumenti, [this](RichiestaLista& r) {
        r.Filtro_Lista = stato_.CodDepSel + annoSel_->text();
    });
    auto* categorie = TastoF6::installa(catProduz_, kListaCategorieDocumenti, apriLista_);
    connect(categorie, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        catProduz_->setText(colonnaLineaFrmZqQXSTDO(linea, 0));
        dCatProduz_->setText(colonnaLineaFrmZqQXSTDO(linea, 1));
    });
    for (QLineEdit* w : {codice_, pIva_, raSoc_})
        w->installEventFilter(this);
}

bool FrmZqQXSTDO::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (oggetto == annoSel_ && annoSel_->text().isEmpty())
            annoSel_->setText(QString::number(QDate::currentDate().year()));
        if (oggetto == codice_) {
            raSoc_->clear();
            impostaApertura(*raSoc_, true);
        }
    }
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
        if (oggetto == codice_) {
            f6Anagrafica(codice_, RicercaAnagrafica::Codice);
            return true;
        }
        if (oggetto == pIva_) {
            f6Anagrafica(pIva_, RicercaAnagrafica::PartitaIva);
            return true;
        }
        if (oggetto == raSoc_) {
            f6Anagrafica(raSoc_, RicercaAnagrafica::Nome);
            return true;
        }
        if (oggetto == numDoc_) {
            Scegli_Documento();
            return true;
        }
    }
    if (oggetto == deposito_[6] && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Scegli_Documento();
        numDoc_->setFocus();
        return true;
    }
    return FinestraCaricata::eventFilter(oggetto, evento);
}

void FrmZqQXSTDO::riempiAnagrafica(const Anagrafica& a, bool chiudiNome) {
    codice_->setText(a.Cod_Anagra);
    if (a.cod_piva)
        pIva_->setText(*a.cod_piva);
    raSoc_->setText(a.des_ragsoc.trimmed());
    if (chiudiNome)
        impostaApertura(*raSoc_, false);
}

void FrmZqQXSTDO::f6Anagrafica(QLineEdit* campo, qint16 tipo) {
    RichiestaLista r;
    r.Tipo_Lista = tipo;
    QString filtro = campo->text().trimmed();
    if (tipo == RicercaAnagrafica::Codice)
        filtro = StampeDocumenti::completaCodice(filtro);
    if (tipo == RicercaAnagrafica::Nome && filtro.contains(u'\'')) {
        const auto guardia = regole_.guardia();
        suite_.dialoghi.critico(kApostrofoDocumenti);
        return;
    }
    r.Filtro_Lista = filtro;
    QString linea;
    {
        const auto guardia = regole_.guardia();
        linea = apriLista_(r, this);
    }
    if (linea.isEmpty())
        return;
    const QString codice = codiceDaLinea(linea);
    if (tipo == RicercaAnagrafica::Nome) {
        // The list has no VAT number: the chosen party's, as the code list gives it.
        Anagrafica a;
        const auto letta =
            StampeDocumenti::Leggi_CA_ANAGRAFICHE(host(), RicercaAnagrafica::Codice, codice);
        if (letta.errore())
            riporta(host(), letta.fallimento);
        if (letta.trovato())
            a = letta.valore;
        a.Cod_Anagra = codice;
        a.des_ragsoc = colonnaLineaFrmZqQXSTDO(linea, 1);
        riempiAnagrafica(a, true);
    } else {
        Anagrafica a;
        a.Cod_Anagra = codice;
        a.des_ragsoc = colonnaLineaFrmZqQXSTDO(linea, 1);
        a.cod_piva = linea.section(QStringLiteral(" | "), 2);
        riempiAnagrafica(a, tipo == RicercaAnagrafica::Codice);
    }
    campo->setFocus();
}

void FrmZqQXSTDO::Scegli_Documento() {
    RichiestaLista r;
    r.Tipo_Lista = kListaDocumenti;
    r.Filtro_Lista = StampeDocumenti::filtroDocumenti(
        attivita_->text(), stato_.CodDepSel, annoSel_->text(),
        StampeDocumenti::codiceTipoDocumento(docSel_->currentText()), stato_.Data_Da,
        stato_.Data_A);
    QString linea;
    {
        const auto guardia = regole_.guardia();
        linea = apriLista_(r, this);
    }
    const auto documento = StampeDocumenti::documentoDallaLinea(linea);
    if (!documento)
        return;
    numDoc_->setText(documento->numero);
    alfaDoc_->setText(documento->serie);
    stato_.Prg_Movimento_Doc = documento->movimento;
}

void FrmZqQXSTDO::collegaRegole() {
    regole_.aggiungi(gruppo_, [this] { return uscitaGruppo(); });
    regole_.aggiungi(sGruppo_, [this] { return uscitaSottogruppo(); });
    regole_.aggiungi(fornitore_, [this] { return uscitaFornitore(); });
    regole_.aggiungi(catProduz_, [this] { return uscitaCatProduz(); });
    regole_.aggiungi(codice_, [this] {
        codice_->setText(StampeDocumenti::completaCodice(codice_->text().trimmed()));
        if (codice_->text().isEmpty()) {
            impostaApertura(*raSoc_, true);
            return EsitoRegola{};
        }
        return uscitaAnagrafica(codice_, RicercaAnagrafica::Codice,
                                QStringLiteral("L'anagrafica indicato non esiste."));
    });
    regole_.aggiungi(pIva_, [this] {
        return uscitaAnagrafica(pIva_, RicercaAnagrafica::PartitaIva,
                                QStringLiteral("Non esiste una anagrafica con la p.iva indicata."));
    });
    regole_.aggiungi(raSoc_, [this] { return uscitaRaSoc(); });
    regole_.aggiungi(alfaDoc_, [this] { return uscitaAlfaDoc(); });
    regole_.aggiungi(annoSel_, [this] { return uscitaAnno(); });
    regole_.aggiungi(attivita_, [this] {
        EsitoRegola e;
        if (attivita_->text().isEmpty())
            e.fuoco = attivita_->objectName();
        return e;
    });
    regole_.aggiungi(colloIni_, [this] {
        if (colloIni_->text().isEmpty())
            colloIni_->setText(QStringLiteral("0"));
        return EsitoRegola{};
    });
    regole_.aggiungi(tData_, [this] { return uscitaDataIniziale(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaDataFinale(); });
    regole_.aggiungi(dtStampa_, [this] {
        riscriviData(*dtStampa_);
        return EsitoRegola{};
    });
    regole_.aggiungi(depositoSel_, [this] {
        stato_.CodDepSel = depositoSel_->currentText().left(3);
        return EsitoRegola{};
    });
    regole_.aggiungi(docSel_, [this] { return uscitaDocSel(); });
}

EsitoRegola FrmZqQXSTDO::uscitaGruppo() {
    EsitoRegola e;
    if (uscitaGruppoMerce(host(), campiGruppoMerce(), e) == UscitaCampoArticoli::Vuoto) {
        dSgruppo_->clear();
        impostaApertura(*sGruppo_, false);
    }
    return e;
}

EsitoRegola FrmZqQXSTDO::uscitaSottogruppo() {
    return uscitaSottogruppoMerce(host(), campiGruppoMerce());
}

EsitoRegola FrmZqQXSTDO::uscitaFornitore() {
    const QString codice = StampeDocumenti::completaCodice(fornitore_->text().trimmed());
    fornitore_->setText(codice);
    if (codice.isEmpty()) {
        dFornitore_->clear();
        return {};
    }
    const Lettura<QString> fornitore = Leggi_CO_CLIFOR(host(), codice, 0, kFornitore);
    if (fornitore.errore())
        riporta(host(), fornitore.fallimento);
    if (fornitore.esito == Esito::kNonTrovato)
        return rifiutaCampo(fornitore_->objectName(),
                            QStringLiteral("Il nominativo indicato non è un fornitore."));
    const auto parte =
        StampeDocumenti::Leggi_CA_ANAGRAFICHE(host(), RicercaAnagrafica::Fornitore, codice);
    if (parte.errore())
        riporta(host(), parte.fallimento);
    if (parte.esito == Esito::kNonTrovato) {
        dFornitore_->clear();
        return rifiutaCampo(fornitore_->objectName(),
                            QStringLiteral("Il Fornitore indicato non esiste."));
    }
    if (parte.trovato()) {
        fornitore_->setText(parte.valore.Cod_Anagra);
        dFornitore_->setText(parte.valore.des_ragsoc);
    }
    return {};
}

EsitoRegola FrmZqQXSTDO::uscitaCatProduz() {
    EsitoRegola e;
    uscitaCategoriaVino(host(), *catProduz_, *dCatProduz_, e);
    return e;
}

EsitoRegola FrmZqQXSTDO::uscitaAnagrafica(QLineEdit* campo, qint16 tipo, const QString& messaggio) {
    const QString valore = campo->text().trimmed();
    campo->setText(valore);
    if (valore.isEmpty())
        return {};
    const auto trovata = StampeDocumenti::Leggi_CA_ANAGRAFICHE(host(), tipo, valore);
    if (trovata.errore())
        riporta(host(), trovata.fallimento);
    if (trovata.esito == Esito::kNonTrovato)
        return rifiutaCampo(campo->objectName(), messaggio);
    if (trovata.trovato())
        riempiAnagrafica(trovata.valore, true);
    return {};
}

EsitoRegola FrmZqQXSTDO::uscitaRaSoc() {
    if (!raSoc_->isEnabled())
        return {};
    raSoc_->setText(raSoc_->text().trimmed());
    if (raSoc_->text().contains(u'\'')) {
        // Titled as the program, not the window; no search, the focus moves on.
        suite_.dialoghi.critico(kApostrofoDocumenti);
        return {};
    }
    return uscitaAnagrafica(
        raSoc_, RicercaAnagrafica::Nome,
        QStringLiteral("Non esiste una anagrafica con la Ragione Sociale Indicata."));
}

EsitoRegola FrmZqQXSTDO::uscitaAlfaDoc() {
    alfaDoc_->setText(alfaDoc_->text().trimmed());
    if (numDoc_->text().isEmpty() || stato_.Prg_Movimento_Doc != 0)
        return {};
    const StampeDocumenti::DocumentoCercato documento{
        attivita_->text(), annoSel_->text(),
        stato_.CodDepSel,  StampeDocumenti::codiceTipoDocumento(docSel_->currentText()),
        numDoc_->text(),   alfaDoc_->text()};
    const auto testata = StampeDocumenti::Leggi_MG_MOVMAGT(host(), 0, documento, 0);
    if (testata.errore())
        riporta(host(), testata.fallimento);
    if (testata.esito == Esito::kNonTrovato)
        return rifiutaCampo(numDoc_->objectName(),
                            QStringLiteral("Il documento indicato non esiste."));
    if (testata.trovato())
        stato_.Prg_Movimento_Doc = testata.valore.value(QStringLiteral("prg_movimento")).toInt();
    return {};
}

EsitoRegola FrmZqQXSTDO::uscitaAnno() {
    EsitoRegola e;
    const auto anno = ConversioniNumeriche::numeroItaliano(annoSel_->text().trimmed());
    if (anno && *anno < 2000)
        e.fuoco = annoSel_->objectName();
    return e;
}

EsitoRegola FrmZqQXSTDO::uscitaData(CampoData& campo, QString& aaaammgg) {
    EsitoRegola e;
    if (campo.vuota())
        campo.setText(kDataZero);
    const QString testo = campo.testoData();
    if (testo == kDataZero) {
        aaaammgg.clear();
        return e;
    }
    const QDate data = CampoData::dataDelTesto(testo);
    if (!data.isValid()) {
        e.segnale = true;
        e.fuoco = campo.objectName();
        return e;
    }
    campo.setText(data.toString(kFormatoDataGgMmAaaa));
    aaaammgg = aaaammggDellaData(data);
    return e;
}

EsitoRegola FrmZqQXSTDO::uscitaDataIniziale() {
    return uscitaData(*tData_, stato_.Data_Da);
}

EsitoRegola FrmZqQXSTDO::uscitaDataFinale() {
    EsitoRegola e = uscitaData(*tDataF_, stato_.Data_A);
    if (e.segnale)
        return e;
    if (!stato_.Data_A.isEmpty() && stato_.Data_Da > QStringLiteral("00000000") &&
        stato_.Data_A < stato_.Data_Da) {
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        e.fuoco = tDataF_->objectName();
        return e;
    }
    if (!stato_.Data_A.isEmpty()) {
        annoSel_->setText(QString::number(stato_.Data_A.left(4).toInt()));
        stato_.Deposito_Corrente = depositoSel_->currentText().left(3);
    }
    return e;
}

EsitoRegola FrmZqQXSTDO::uscitaDocSel() {
    if (stato_.Tipo_Lavoro != StampeDocumenti::kFamigliaMovimenti)
        return {};
    const QString associata =
        stampaAssociata(StampeDocumenti::codiceTipoDocumento(docSel_->currentText()));
    if (!associata.isEmpty()) {
        stato_.Filtro_Lista = associata;
        Leggi_Lista_STAMPE();
    }
    return {};
}
