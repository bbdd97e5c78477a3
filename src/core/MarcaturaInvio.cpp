/*
 * Marks entries through conditional updates inside a transaction that prendi opens at the first
 * claim and conferma or annulla closes. The number of rows an update changed decides whether the
 * entry was claimed. Failures pass through tieni, which remembers a lost transaction in persa_;
 * the calls that reach the database check it first. When a ConsegnaFile is set, it registers
 * before the commit and is told the outcome afterwards. The free functions at the end word the
 * reports and sort an entry's refusal from a general failure.
 */
#include "core/MarcaturaInvio.h"

#include "core/ConsegnaFile.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"

#include <QDir>

// The statements are joined as plain text, each built from the member before it, so the
// declaration order tabella_, rimarca_, presa_ must stay. A nonMarcata holding an OR needs its own
// parentheses, or the AND would bind to its first half only.
MarcaturaInvio::MarcaturaInvio(Db& db, Marca marca)
    : db_(db), tabella_(std::move(marca.tabella)),
      rimarca_(QStringLiteral("UPDATE ") + tabella_ + QStringLiteral(" SET ") + marca.imposta +
               QStringLiteral(" WHERE ") + marca.chiave),
      presa_(rimarca_ + QStringLiteral(" AND ") + marca.nonMarcata) {}

MarcaturaInvio::~MarcaturaInvio() = default;

// Only the first loss is kept; later ones are returned but do not replace it.
DbError MarcaturaInvio::tieni(DbError errore) {
    if (errore.tipo == DbError::Tipo::TransazionePersa && persa_.ok())
        persa_ = errore;
    return errore;
}

MarcaturaInvio::Esito MarcaturaInvio::prendi(const Parametri& chiave, bool giaMarcata) {
    // This also clears the error of an earlier claim when no transaction was lost.
    errore_ = persa_;
    if (errore_)
        return Esito::Errore;
    if (!transazione_) {
        transazione_.emplace(db_);
        if (!transazione_->ok()) {
            errore_ = tieni(transazione_->errore());
            transazione_.reset();
            return Esito::Errore;
        }
    }
    const auto scritte = db_.esegui(giaMarcata ? rimarca_ : presa_, chiave);
    if (!scritte.ok()) {
        errore_ = tieni(scritte.errore);
        annulla();
        return Esito::Errore;
    }
    // One claim is counted however many rows the key matched, so inSospeso_ counts entries, not
    // rows.
    if (scritte.valore > 0) {
        ++inSospeso_;
        return Esito::Presa;
    }
    // rimarca_ has no condition on the mark, so zero rows here cannot mean that another
    // workstation came first.
    if (giaMarcata) {
        errore_ = DbError::nessunaRiga(QStringLiteral("Riga di ") + tabella_ +
                                       QStringLiteral(" mancante"));
        annulla();
        return Esito::Errore;
    }
    ++preseAltrove_;
    // Nothing of this run waits in the transaction: no lock is kept for nothing.
    if (inSospeso_ == 0)
        annulla();
    return Esito::PresaAltrove;
}

DbError MarcaturaInvio::esegui(const QString& sql, const Parametri& parametri) {
    if (persa_)
        return persa_;
    if (!transazione_)
        return DbError::proprio(QStringLiteral("Nessuna transazione aperta per il contrassegno."));
    return tieni(db_.esegui(sql, parametri).errore);
}

DbError MarcaturaInvio::conferma() {
    if (persa_) {
        annulla();
        return persa_;
    }
    if (!transazione_)
        return {};
    // Registered before the commit, so that the marks and the file state are stored together or
    // not at all; inSospeso_ must still hold its count here.
    if (consegna_) {
        if (auto fallimento = consegna_->registra(db_, inSospeso_)) {
            annulla();
            return tieni(fallimento->errore);
        }
    }
    const DbError errore = tieni(transazione_->conferma());
    // Emptied whatever the commit answered: an annulla() called after a failed commit then finds
    // no transaction and does not tell the ConsegnaFile a second time.
    transazione_.reset();
    inSospeso_ = 0;
    if (consegna_) {
        if (errore)
            consegna_->annullata();
        else
            consegna_->confermata();
    }
    return errore;
}

DbError MarcaturaInvio::registraFile() {
    if (persa_)
        return persa_;
    if (!consegna_)
        return {};
    // conferma() returns early when no transaction is open, so one is opened even without claims
    // to get the files registered.
    if (!transazione_) {
        transazione_.emplace(db_);
        if (!transazione_->ok()) {
            const DbError errore = tieni(transazione_->errore());
            transazione_.reset();
            return errore;
        }
    }
    return conferma();
}

// Can be called repeatedly or with nothing open. preseAltrove_ is left alone, as it counts over
// the whole run.
void MarcaturaInvio::annulla() {
    if (transazione_ && consegna_)
        consegna_->annullata();
    transazione_.reset();
    inSospeso_ = 0;
}

QString testoScritturaInterrotta(const QString& voce, const ErroreFile& errore) {
    return QStringLiteral("Errore nella scrittura del file <") +
           QDir::toNativeSeparators(ConsegnaFile::finaleDi(errore.percorso)) +
           QStringLiteral("> per ") + voce + QStringLiteral(":") + kACapo +
           QString::number(errore.numero) + u'-' + errore.descrizione + kACapo +
           QStringLiteral("Elaborazione interrotta: le operazioni non scritte non sono state "
                          "contrassegnate.");
}

QString testoMarcaRifiutata(const QString& voce, const DbError& errore) {
    return QStringLiteral("Errore nel contrassegno di esportazione per ") + voce +
           QStringLiteral(":") + kACapo + errore.numero + u'-' + errore.descrizione + kACapo +
           QStringLiteral("Elaborazione interrotta: i suoi record sono stati tolti dai file.");
}

// NessunaRiga is also what prendi() answers when an entry to be marked again has no row.
bool rifiutoDellaVoce(const DbError& errore) {
    return errore.tipo == DbError::Tipo::NessunaRiga || errore.integrita();
}

QString testoVoceRifiutata(const QString& voce, const DbError& errore) {
    return QStringLiteral("Errore nel contrassegno di esportazione per ") + voce +
           QStringLiteral(":") + kACapo + errore.numero + u'-' + errore.descrizione + kACapo +
           QStringLiteral("I suoi record sono stati tolti dai file e resta da esportare: "
                          "l'elaborazione prosegue.");
}
