/*
 * Builds the fixed-width line that describes one oil vessel, collects the texts of its missing
 * fields, and derives the file name and the next progressive. An error text does not by itself
 * stop the line: a zero capacity or an origin not given is noted and the line is still built,
 * while a negative balance ends the work without one.
 */
#include "vessels/RigaAnagSilo.h"

#include "core/RecordTelematico.h"

namespace {

const QString kNonCompilato = QStringLiteral(".Il Campo <%1> non è stato compilato. -");

QString vuoto(int larghezza) {
    return QString(larghezza, u' ');
}

} // namespace

RigaAnagSilo Prepara_Riga_UpLoad(const DatiAnagSilo& d) {
    using namespace CampoTelematico;
    RigaAnagSilo r;
    if (d.capacita == 0)
        r.errori += kNonCompilato.arg(QStringLiteral("Capacità Kg"));
    // A negative balance would put its sign inside field 8: no line for the vessel.
    if (d.saldo < 0) {
        r.errori += QStringLiteral(".Il Campo <Giacenza> è negativo. -");
        return r;
    }
    const bool conSaldo = d.saldo != 0;
    if (conSaldo && !d.origineIndicata) {
        r.errori += kNonCompilato.arg(QStringLiteral("Descrizione Categoria Olio"));
        r.errori += kNonCompilato.arg(QStringLiteral("Descrizione Origine Olive/Olio"));
    }
    // With a zero balance the origin is ignored even when the vessel has one, so the seven fields
    // drawn from it go out blank.
    const std::optional<OrigineAnagSilo> o =
        conSaldo && d.origineIndicata ? d.origine : std::nullopt;
    auto flag = [](bool si) {
        return si ? QStringLiteral("X") : QStringLiteral(" ");
    };
    // Tp_Lav "1" marks the first of the two working flags, "2" the second and "3" both; Fl_Bio
    // marks one flag or the other.
    const QString tpLav = o ? o->Tp_Lav.trimmed() : QString();
    const QString flBio = o ? o->Fl_Bio.trimmed() : QString();
    const int tipo = d.Tip_Rec.trimmed().toInt();
    RecordTelematico riga(u';');
    riga.campo(testo(d.cuaa, 16))
        .campo(codice(d.stabilimento, 10))
        .campo(testo(d.Cod_Rec, 10))
        .campo(numero(d.capacita, 13, 3))
        .campo(vuoto(1))
        .campo(vuoto(16))
        .campo(vuoto(8))
        .campo(numero(d.saldo, 13, 3))
        .campo(testo(QString(d.dataSaldo).remove(u'/'), 8))
        .campo(testo(o ? o->Ex_Ori : QString(), 2))
        .campo(testo(o ? o->Tp_Ori : QString(), 2))
        .campo(testo(o && o->Sp_Ori.trimmed().toDouble() != 0 ? o->Sp_Ori : QString(), 80))
        .campo(o ? flag(tpLav == u"1" || tpLav == u"3") : vuoto(1))
        .campo(o ? flag(tpLav == u"2" || tpLav == u"3") : vuoto(1))
        .campo(o ? flag(flBio == u"1") : vuoto(1))
        .campo(o ? flag(flBio == u"2") : vuoto(1))
        .campo(testo(tipo > 0 ? QString::number(tipo) : QString(), 1));
    r.riga = riga.riga();
    return r;
}

QString nomeFileAnagSilo(const QString& cuaa, const QString& dataInvio,
                         const QString& progressivo) {
    return cuaa + u'_' + dataInvio.mid(6, 4) + dataInvio.mid(3, 2) + dataInvio.left(2) + u'_' +
           progressivo + u'_' + kTipoFileAnagSilo + QStringLiteral(".txt");
}

QString progressivoSuccessivo(const QString& progressivo) {
    // "00004" gives "00005"; after 99999 the cut to five digits gives "00000", and a text that is
    // not a number counts as 0 and gives "00001".
    return (QStringLiteral("00000") + QString::number(progressivo.trimmed().toInt() + 1)).right(5);
}
