/*
 * Builds the reset of a cellar operation as data: no widget is touched here, each function fills a
 * LayoutControlli for the caller to apply. Pulisci_Campi_Operazione gathers everything in one
 * layout and merges the party and DOP layouts into it, so those two parts can also be reset on
 * their own. The state half of its result is left as constructed, because those default values are
 * the reset values.
 */
#include "cellar/layouts/PuliziaOperazione.h"

#include "core/FiltriTasti.h"

namespace {

// The product letter of an oil operation configuration (character 6).
QString letteraProdotto(const QString& configurazione) {
    return configurazione.mid(5, 1);
}

} // namespace

LayoutControlli Pulisci_Cli_For() {
    LayoutControlli l;
    l.testo(QStringLiteral("Cli_For_0"), QString());
    l.testo(QStringLiteral("Cli_For_1"), QString());
    return l;
}

LayoutControlli Pulisci_Frm_Dop() {
    LayoutControlli l;
    for (int n = 12; n <= 18; ++n)
        l.chiudi(nomeControllo("Contr", n)).testo = QString();
    for (int n = 7; n <= 9; ++n)
        l.chiudi(nomeControllo("DT", n)).testo = CampoData::kVuota;
    l[QStringLiteral("Frm_Dop")].visibile = false;
    return l;
}

PuliziaOperazione Pulisci_Campi_Operazione(bool olio, const QString& opOlioInVigore) {
    PuliziaOperazione p;
    LayoutControlli& l = p.layout;

    for (int slot = 0; slot <= 1; ++slot) {
        l[nomeControllo("Rec_Pie", slot)].barraPiena = true;
        l[nomeControllo("Per_Pie", slot)].barraPiena = true;
    }
    for (int slot = 0; slot <= 2; ++slot) {
        l[nomeControllo("Lista_Rec", slot)].voce = 0;
        l[nomeControllo("List_Mov", slot)].svuotaRighe = true;
    }
    l[QStringLiteral("List_Note")].svuotaRighe = true;
    for (int n = 0; n <= 5; ++n)
        l.testo(nomeControllo("Capacita", n), QStringLiteral("0"));

    // Contr_12 to Contr_18 are left to Pulisci_Frm_Dop, merged below, which closes them as well as
    // emptying them.
    for (int n = 0; n <= 10; ++n)
        l.testo(nomeControllo("Contr", n), QString());
    for (int n = 20; n <= 22; ++n)
        l.testo(nomeControllo("Contr", n), QString());

    // With oil and a configuration such as "L  + O" the sixth character is "O" and the three codes
    // stay, while units, descriptions and quantities are still reset. A configuration shorter than
    // six characters gives an empty letter, so the codes go too.
    const bool tieniArticoli = olio && letteraProdotto(opOlioInVigore) == u"O";
    for (int frame = 0; frame <= 2; ++frame) {
        l.testo(nomeControllo("Lb_Um", frame), QString());
        if (!tieniArticoli)
            l.testo(nomeControllo("Cod_Art", frame), QString());
        l.testo(nomeControllo("Des_Art", frame), QString());
        l.testo(nomeControllo("Qta", frame), QStringLiteral("0"));
        if (frame <= 1) {
            l.testo(nomeControllo("Prezzo", frame), QStringLiteral("0"));
            l.chiudiGrigio(nomeControllo("Nota", frame)).testo = QString();
        }
    }

    l.chiudiGrigio(QStringLiteral("Nota_2")).testo = QString();
    l.unisci(Pulisci_Cli_For());

    l.testo(QStringLiteral("Des_Cli_For"), QString());
    l.testo(QStringLiteral("Ora_Reg"), QString());
    for (const char* nome : {"Alf_Doc_0", "Num_Doc_0", "Alf_Doc_1", "Num_Doc_1"})
        l.testo(QString::fromLatin1(nome), QString());
    l.testo(QStringLiteral("DT_4"), CampoData::kVuota);
    l.testo(QStringLiteral("Num_Doc_2"), QString());
    l.testo(QStringLiteral("Num_Doc_3"), QString());

    l.unisci(Pulisci_Frm_Dop());
    l.chiudi(QStringLiteral("Frm_Appr"));
    return p;
}
