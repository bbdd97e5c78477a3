/*
 * Keeps the marks of a run in two lists while its rows are scanned, and touches the database only
 * in scrivi. Whether a row is a first printing, and its register reference, are settled when it is
 * collected, from the flags read with it and the state of that moment.
 */
#include "excise/register/MarcheRegistroAccise.h"

#include "registers/MarcheStampate.h"
#include "registers/StatoStampatoRegistri.h"

namespace {

constexpr int kPosizione = StatoRegistroAccise::PosInd;

} // namespace

// Fixed 21 characters: year 2024, protocol "123" and row 42 give "2024", "123" with seven spaces,
// then five spaces and "42". A longer protocol keeps its first ten characters.
QString Rif_Registro_Accise(const ParametriAccise& parametri, std::int32_t riga) {
    return (QStringLiteral("0000") + parametri.annoProtocollo).right(4) +
           (parametri.numeroProtocollo + QString(10, u' ')).left(10) +
           (QString(7, u' ') + QString::number(riga)).right(7);
}

QString flagsMarcati(const QString& flags, bool primaStampa, bool rientro) {
    StatoStampatoRegistri stato(flags);
    const QChar segno = primaStampa ? u'1' : u'2';
    stato.imposta(kPosizione, segno);
    if (rientro)
        stato.imposta(kPosizione + 1, segno);
    return stato.testo();
}

void MarcheRegistroAccise::flagsAzzerati(const RigaMovimentoAccise& riga) {
    azzeramenti_.push_back({riga.prg_movimento, riga.prg_movimento_riga});
}

void MarcheRegistroAccise::Aggiorna_Stato_movimento(const RigaMovimentoAccise& riga,
                                                    const StatoRegistroAccise& stato,
                                                    const ParametriAccise& parametri) {
    const QChar posizione =
        StatoStampatoRegistri::daCampo(riga.des_campo_libero6.value_or(QString()))
            .carattere(kPosizione);
    Marca m;
    m.prg_movimento = riga.prg_movimento;
    m.prg_movimento_riga = riga.prg_movimento_riga;
    // A position holding no digit counts as not printed; a rectification is marked "2" even on an
    // unprinted row.
    m.primaStampa = (!posizione.isDigit() || posizione.digitValue() == 0) && stato.Rettifica == 0;
    // The empty check keeps a row with an empty cause from matching an unset return cause.
    m.rientro = riga.Cod_Caumag && !stato.Causale_Rientro_DAA.isEmpty() &&
                *riga.Cod_Caumag == stato.Causale_Rientro_DAA;
    // rigaCorrente is read here, so the call must come before the state moves to another row.
    if (m.primaStampa)
        m.rifRegistro = Rif_Registro_Accise(parametri, stato.rigaCorrente());
    marche_.push_back(std::move(m));
}

DbError MarcheRegistroAccise::scrivi(Db& azienda) const {
    MarcheStampate scrittura;
    for (const Azzeramento& a : azzeramenti_)
        scrittura.azzera(a.prg_movimento, a.prg_movimento_riga);
    for (const Marca& m : marche_) {
        scrittura.segna(m.prg_movimento, m.prg_movimento_riga, kPosizione,
                        m.primaStampa ? u'1' : u'2', m.rientro ? 2 : 1);
        if (m.primaStampa)
            scrittura.riferimento(m.prg_movimento, m.prg_movimento_riga, m.rifRegistro);
    }
    return scrittura.scrivi(azienda);
}
