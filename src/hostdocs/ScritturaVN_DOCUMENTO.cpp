/*
 * Builds and inserts the VN_DOCUMENTO row of a sales document, in a full form or in a short form
 * that uses the first part of the same column list. Both forms start from a RigaHost, take the
 * party's values through impostaCliente and the amounts through impostaImporti, and end in
 * scriviDocumentoVendita. Reads that fail do not stop the row: their failures gather in a vector
 * passed by reference through the builders, and INSERT_VN_DOCUMENTO puts them ahead of the
 * insert's own result. The row must therefore be complete before the write, and the vector filled
 * before it is prepended.
 */
#include "hostdocs/ScritturaVN_DOCUMENTO.h"

#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

using ValoriHost::nulloSeVuoto;

namespace {

const QString kRoutineDocumento = QStringLiteral("INSERT_VN_DOCUMENTO");

// Columns of the short form: the first ones of the full list.
constexpr qsizetype kColonneFormaRidotta = 106;

// Without a valore the column carries an empty QVariant, which is how the integer columns with no
// default are declared; flg_scheda_trasp, for one, passes 0 instead.
Colonna intero(const char* nome, const QVariant& valore = QVariant()) {
    return fissa(QString::fromLatin1(nome), TipoColonna::Intero, valore);
}
Colonna data(const char* nome) {
    return fissa(QString::fromLatin1(nome), TipoColonna::Data);
}

const QList<Colonna>& colonneVN_DOCUMENTO() {
    // The order matters: colonneFormaRidotta cuts this list by position, not by name. Column 106
    // is flg_imp_ritenuta, the last of the short form, so adding or removing a column above that
    // point means changing kColonneFormaRidotta too. Of the dalProfilo columns only
    // val_netto_merce_st lies beyond the cut, which is why rigaCompleta sets it and the helpers
    // shared with the short form do not.
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", TipoColonna::Intero),
        dalProfilo("cod_caucon", TipoColonna::Testo),
        dalProfilo("cod_iva", TipoColonna::Testo),
        dalProfilo("cod_lingua", TipoColonna::Testo),
        dalProfilo("dat_comp_iva", TipoColonna::Data),
        dalProfilo("cod_pag", TipoColonna::Testo),
        dalProfilo("dat_diversa_pag", TipoColonna::Data),
        dalProfilo("cod_banca", TipoColonna::Testo),
        dalProfilo("cod_agenzia", TipoColonna::Testo),
        dalProfilo("sig_ccbanc", TipoColonna::Testo),
        colonnaTesto("ind_cal_provv", "3"),
        dalProfilo("cod_agenzia_azi", TipoColonna::Testo),
        colonnaTesto("cod_anagra_ced"),
        colonnaTesto("cod_catprovvi"),
        dalProfilo("val_lordo_merce", TipoColonna::Decimale),
        dalProfilo("val_netto_merce", TipoColonna::Decimale),
        dalProfilo("val_spese_inc", TipoColonna::Decimale),
        dalProfilo("val_spese_tra", TipoColonna::Decimale),
        dalProfilo("val_spese_acc", TipoColonna::Decimale),
        colonnaZero("val_bollo_art15"),
        colonnaZero("val_bollo_ese"),
        dalProfilo("val_reso", TipoColonna::Decimale),
        dalProfilo("val_contrassegno", TipoColonna::Decimale),
        dalProfilo("val_omaggio_imp", TipoColonna::Decimale),
        dalProfilo("val_omaggio_iva", TipoColonna::Decimale),
        dalProfilo("val_acconto", TipoColonna::Decimale),
        dalProfilo("val_tot_imp", TipoColonna::Decimale),
        dalProfilo("val_tot_iva", TipoColonna::Decimale),
        dalProfilo("val_tot_doc", TipoColonna::Decimale),
        dalProfilo("val_imp_provv", TipoColonna::Decimale),
        dalProfilo("val_provv", TipoColonna::Decimale),
        colonnaZero("val_provv_ca"),
        dalProfilo("val_tot_dapag", TipoColonna::Decimale),
        colonnaZero("val_spese_doc"),
        colonnaZero("val_spese_doc_st"),
        dalProfilo("val_spese_acc_st", TipoColonna::Decimale),
        dalProfilo("val_spese_tra_st", TipoColonna::Decimale),
        dalProfilo("val_spese_inc_st", TipoColonna::Decimale),
        dalProfilo("val_abbuono", TipoColonna::Decimale),
        colonnaTesto("des_riferimento"),
        colonnaTesto("des_annotazioni"),
        colonnaZero("qta_peso_lordo_kg"),
        dalProfilo("qta_peso_netto_kg", TipoColonna::Decimale),
        dalProfilo("qta_totale", TipoColonna::Decimale),
        dalProfilo("num_tot_colli", TipoColonna::Intero),
        colonnaTesto("ind_elaborato_pn", "0"),
        data("dat_iniz_trasp"),
        colonnaTesto("des_ora_iniz_trasp", "00:00"),
        colonnaTesto("ind_elaborato_acc", "0"),
        dalProfilo("cod_anagra_amm", TipoColonna::Testo),
        colonnaTesto("ind_sede_amm", "A"),
        intero("cdn_sede_amm"),
        colonnaTesto("cod_mezzo_trasp"),
        colonnaTesto("cod_asp_beni"),
        dalProfilo("des_asp_beni_lib", TipoColonna::Testo),
        colonnaTesto("cod_cau_trasp", "1"),
        colonnaTesto("des_cau_trasp_lib", "C/vendita"),
        colonnaTesto("cod_vettore_1"),
        colonnaTesto("des_vettore1_lib"),
        colonnaTesto("cod_vettore_2"),
        colonnaTesto("des_vettore2_lib"),
        colonnaTesto("cod_porto"),
        colonnaTesto("des_porto_lib"),
        colonnaTesto("flg_stampato", "0"),
        colonnaTesto("ind_elaborato_prov", "0"),
        dalProfilo("flg_riep_bolle", TipoColonna::Intero),
        colonnaTesto("flg_bolli", "0"),
        colonnaTesto("flg_acconto_dacont", "0"),
        colonnaTesto("flg_spese_inc", "1"),
        colonnaTesto("flg_scorporo", "0"),
        colonnaTesto("flg_trasf", "0"),
        colonnaTesto("des_campo_lib1_pi"),
        colonnaTesto("des_campo_lib2_pi"),
        colonnaTesto("des_campo_lib3_pi"),
        colonnaTesto("des_campo_lib4_pi"),
        colonnaTesto("des_campo_lib5_pi"),
        colonnaTesto("des_campo_lib6_pi"),
        colonnaZero("val_campo_lib7_pi"),
        colonnaZero("val_campo_lib8_pi"),
        colonnaZero("val_campo_lib9_pi"),
        colonnaZero("val_campo_lib10_pi"),
        colonnaZero("val_campo_lib11_pi"),
        data("dat_campo_lib12_pi"),
        data("dat_campo_lib13_pi"),
        intero("prg_documento"),
        colonnaTesto("flg_modifica_tot", "0"),
        intero("prg_elab_diff"),
        intero("prg_elab_cont"),
        intero("prg_elab_prov"),
        dalProfilo("val_tot_doc_azi", TipoColonna::Decimale),
        colonnaTesto("ind_modo_trasp"),
        colonnaZero("val_sp_intra"),
        colonnaZero("val_sp_intra_adog"),
        intero("prg_distinta_rsm"),
        colonnaTesto("cod_spedizione"),
        intero("num_priorita_evas"),
        colonnaTesto("flg_in_elenco_rsm", "0"),
        intero("prg_rescassa"),
        colonnaTesto("cod_fidelity"),
        colonnaTesto("num_punti", "0"),
        intero("prg_prinota"),
        colonnaTesto("flg_export_pam", "0"),
        colonnaTesto("cod_caurit"),
        colonnaZero("val_imp_ritenuta"),
        colonnaZero("val_ritenuta"),
        colonnaTesto("flg_imp_ritenuta", "0"),
        // The short form ends here.
        data("dat_rif_notevar"),
        intero("flg_scheda_trasp", 0),
        colonnaTesto("cod_anagra_comm"),
        colonnaTesto("cod_anagra_car"),
        colonnaTesto("des_dichiarazioni"),
        intero("flg_tipologie_man", 0),
        colonnaTesto("des_istruzioni"),
        colonnaTesto("des_luogo_comp"),
        colonnaTesto("cod_anagra_comp"),
        colonnaTesto("ind_trattam_rit", "O"),
        colonnaTesto("ind_util_cnp", "N"),
        colonnaTesto("cod_cnp"),
        colonnaZero("prc_part_util1"),
        colonnaZero("val_tot_imp_cnp"),
        colonnaZero("val_cnp_inps"),
        colonnaTesto("cod_cnp2"),
        colonnaZero("prc_part_util2"),
        colonnaZero("val_tot_imp_cnp2"),
        colonnaZero("val_cnp_inps2"),
        colonnaTesto("des_tipologie"),
        colonnaZero("val_impon_agv"),
        data("dat_comp_iva_agv"),
        colonnaZero("val_anticipi"),
        colonnaZero("val_anticipi_nf"),
        colonnaZero("val_anticipi_st"),
        dalProfilo("val_netto_merce_st", TipoColonna::Decimale),
        colonnaZero("val_netto_evaso"),
        intero("flg_spinc_man", 0),
        intero("ind_trattam_3000", 1),
    };
    return colonne;
}

// The amounts of the head that a writer of its own sets; 0 in the common forms.
const QStringList& importiDellaTestata() {
    // val_spese_tra is left out on purpose of order: impostaImporti clears these names after the
    // builders have set the transport cost, so listing it here would wipe the amount that
    // rigaRidotta takes from speseTrasporto. Every name here must also lie within the first 106
    // columns, because the short form is cleared with the same list.
    static const QStringList nomi{
        QStringLiteral("val_spese_inc"),    QStringLiteral("val_spese_acc"),
        QStringLiteral("val_reso"),         QStringLiteral("val_contrassegno"),
        QStringLiteral("val_omaggio_imp"),  QStringLiteral("val_omaggio_iva"),
        QStringLiteral("val_acconto"),      QStringLiteral("val_imp_provv"),
        QStringLiteral("val_provv"),        QStringLiteral("val_spese_inc_st"),
        QStringLiteral("val_spese_tra_st"), QStringLiteral("val_spese_acc_st"),
        QStringLiteral("val_abbuono"),
    };
    return nomi;
}

void azzeraImportiDellaTestata(RigaHost& riga) {
    for (const QString& nome : importiDellaTestata())
        riga.imposta(nome, 0);
}

// Reads a single value of the customer by selector; a failure is added to fallimenti and the
// caller goes on with what valoreTenuto gives back. Used here with selector 10, the payment code,
// which impostaCliente does not cover.
QString delCliente(const ContestoHost& contesto, const QString& cliente, qint16 selettore,
                   std::vector<Fallimento>& fallimenti) {
    return valoreTenuto(Leggi_CO_CLIFOR(contesto, cliente, selettore, kCliente), fallimenti);
}

// The party's values that every form writes, its row read once; an empty own branch takes the
// default one. When the read fails the values stay empty and its failure goes to fallimenti.
void impostaCliente(const ContestoHost& contesto, const QString& cliente, RigaHost& riga,
                    std::vector<Fallimento>& fallimenti,
                    const QString& agenziaPredefinita = QString(), const QString& tipo = kCliente) {
    const RigaCO_CLIFOR parte = RigaCO_CLIFOR::leggi(contesto, cliente, tipo);
    // Recorded once for the whole row, not once per value, since the values below all come from
    // this one read.
    if (parte.errore())
        fallimenti.push_back(parte.fallimento());
    const auto leggi = [&](qint16 selettore) {
        return parte.campo(selettore).valore;
    };
    // The default branch also steps in when the party's row could not be read, because the value
    // is empty then as well. With no default given, the column ends up with what nulloSeVuoto
    // makes of an empty text.
    QString agenzia = leggi(7);
    if (agenzia.isEmpty())
        agenzia = agenziaPredefinita;
    // The codes pass through nulloSeVuoto, while the flag is always a number: an empty or
    // non-numeric text becomes 0.
    riga.imposta(QStringLiteral("cod_banca"), nulloSeVuoto(leggi(4)))
        .imposta(QStringLiteral("cod_agenzia"), nulloSeVuoto(leggi(5)))
        .imposta(QStringLiteral("sig_ccbanc"), nulloSeVuoto(leggi(6)))
        .imposta(QStringLiteral("cod_agenzia_azi"), nulloSeVuoto(agenzia))
        .imposta(QStringLiteral("flg_riep_bolle"), numeroInizialeIntero(leggi(9)));
}

// Derives the tax as total less taxable amount, so the three totals always agree. With imponibile
// 100 and totale 122, the goods columns and val_tot_imp get 100, val_tot_iva 22, and val_tot_doc,
// val_tot_dapag and val_tot_doc_azi 122.
void impostaImporti(RigaHost& riga, Importo imponibile, Importo totale) {
    const Importo iva = totale - imponibile;
    // Clears first, then sets: a name added both to the cleared list and to the assignments below
    // keeps the value assigned below.
    azzeraImportiDellaTestata(riga);
    riga.imposta(QStringLiteral("val_lordo_merce"), imponibile.numero())
        .imposta(QStringLiteral("val_netto_merce"), imponibile.numero())
        .imposta(QStringLiteral("val_tot_imp"), imponibile.numero())
        .imposta(QStringLiteral("val_tot_iva"), iva.numero())
        .imposta(QStringLiteral("val_tot_doc"), totale.numero())
        .imposta(QStringLiteral("val_tot_dapag"), totale.numero())
        .imposta(QStringLiteral("val_tot_doc_azi"), totale.numero());
}

// Fills the full form except prg_movimento and cod_anagra_amm, which INSERT_VN_DOCUMENTO adds
// afterwards. Failures are added in the order of the reads: payment, document type, then the
// party's row.
RigaHost rigaCompleta(const ContestoHost& contesto, const Dati_Documento_Vendita& dati,
                      std::vector<Fallimento>& fallimenti) {
    RigaHost riga(colonneVN_DOCUMENTO());
    QString pagamento = dati.Cod_Pagamento;
    // The customer's payment code is read only when the document brings none, so a document with
    // its own code cannot leave a failure from this read.
    if (pagamento.isEmpty())
        pagamento = delCliente(contesto, dati.Cod_Cliente, 10, fallimenti);
    const QString causale = senzaBlanchi(
        valoreTenuto(Leggi_MG_TIPODOC(contesto, 14, dati.Cod_Tipo_Documento), fallimenti));
    riga.imposta(QStringLiteral("cod_pag"), pagamento);
    impostaCliente(contesto, dati.Cod_Cliente, riga, fallimenti);
    // The accounting reason and the VAT date go together: a document type without a reason, or one
    // that could not be read, leaves dat_comp_iva empty too. With a reason present the date is the
    // document's own.
    riga.imposta(QStringLiteral("cod_caucon"), nulloSeVuoto(causale))
        .imposta(QStringLiteral("dat_comp_iva"),
                 causale.isEmpty() ? QVariant() : QVariant(dati.Dat_Documento))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(dati.Cod_Iva_Documento))
        .imposta(QStringLiteral("cod_lingua"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_diversa_pag"), QVariant())
        .imposta(QStringLiteral("qta_peso_netto_kg"), dati.Kg_Netti)
        .imposta(QStringLiteral("qta_totale"), dati.Quantita_Totale)
        .imposta(QStringLiteral("num_tot_colli"),
                 dati.Numero_Colli ? QVariant(*dati.Numero_Colli) : QVariant())
        .imposta(QStringLiteral("des_asp_beni_lib"),
                 dati.Aspetto_Beni ? QVariant(*dati.Aspetto_Beni) : QVariant())
        .imposta(QStringLiteral("val_spese_tra"), 0)
        .imposta(QStringLiteral("val_netto_merce_st"), dati.Imponibile_Documento.numero());
    // Must stay the last step that touches amounts, since it resets the accessory ones to 0 before
    // writing the totals.
    impostaImporti(riga, dati.Imponibile_Documento, dati.Totale_Documento);
    return riga;
}

} // namespace

const QList<Colonna>& colonneFormaRidotta() {
    // A separate list made once from the full one; being static, it can be handed out by reference
    // and serve as the default argument of rigaRidotta. first() requires the full list to hold at
    // least this many columns.
    static const QList<Colonna> colonne = colonneVN_DOCUMENTO().first(kColonneFormaRidotta);
    return colonne;
}

// Returns the whole Lettura instead of the bare text, so each caller decides what to do with a
// failed read.
Lettura<QString> linguaCliente(const ContestoHost& contesto, const QString& cliente) {
    return LettureImport::Leggi_CA_ANAGRAFICHE(contesto, cliente, 2);
}

// Sets every dalProfilo column of the short list, so the row can be written as it is returned. A
// caller that passes a longer colonne has to fill the further columns itself.
RigaHost rigaRidotta(const ContestoHost& contesto, qint32 movimento, const QString& cliente,
                     const QDate& data, const ValoriFormaRidotta& valori,
                     std::vector<Fallimento>& fallimenti, const QList<Colonna>& colonne) {
    RigaHost riga(colonne);
    riga.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("cod_anagra_amm"), cliente)
        .imposta(QStringLiteral("cod_lingua"), valori.lingua)
        .imposta(QStringLiteral("cod_pag"), valori.pagamento);
    // The party may be of another type than a customer: tipoParte selects which one is read, and
    // agenziaPredefinita covers a party without a branch.
    impostaCliente(contesto, cliente, riga, fallimenti, valori.agenziaPredefinita,
                   valori.tipoParte);
    // Unlike the full form, the document date goes to dat_diversa_pag, and the accounting reason,
    // VAT date and VAT code stay empty.
    riga.imposta(QStringLiteral("cod_caucon"), QVariant())
        .imposta(QStringLiteral("dat_comp_iva"), QVariant())
        .imposta(QStringLiteral("cod_iva"), QVariant())
        .imposta(QStringLiteral("dat_diversa_pag"), data)
        .imposta(QStringLiteral("val_spese_tra"), valori.speseTrasporto.numero())
        .imposta(QStringLiteral("qta_peso_netto_kg"), 0)
        .imposta(QStringLiteral("qta_totale"), 0)
        .imposta(QStringLiteral("num_tot_colli"), QVariant())
        .imposta(QStringLiteral("des_asp_beni_lib"), QVariant());
    // Two zero amounts bring the totals and the tax to 0 as well; the transport cost set above is
    // not among the columns this call touches.
    impostaImporti(riga, Importo(), Importo());
    return riga;
}

EsitoScrittura scriviDocumentoVendita(const ContestoHost& contesto, const RigaHost& riga,
                                      FormaRiporto forma) {
    return inserisciInAzienda(contesto, riga, QStringLiteral("VN_DOCUMENTO"), forma,
                              kRoutineDocumento);
}

// Takes the leading digits only: "12AB" gives 12, while "AB", "-5" and " 7" give 0 because their
// first character is not a digit.
qint32 numeroInizialeIntero(const QString& testo) {
    qsizetype cifre = 0;
    while (cifre < testo.size() && testo.at(cifre).isDigit())
        ++cifre;
    // toInt gives 0 when the digits exceed the range of an int, so "99999999999" also yields 0.
    return cifre == 0 ? 0 : testo.first(cifre).toInt();
}

EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const Dati_Documento_Vendita& dati) {
    // The reads that fail leave their failures, in order, before the row's own: the row is
    // written all the same.
    std::vector<Fallimento> fallimenti;
    // Captures fallimenti by reference, so it sees the failures of reads made after this point.
    // The row is an argument, hence fully built, with its reads done, before the body runs.
    const auto scritta = [&](const RigaHost& riga) {
        EsitoScrittura esito = scriviDocumentoVendita(contesto, riga, FormaRiporto::Sistema);
        esito.anteponi(fallimenti);
        return esito;
    };
    if (dati.Forma_Ridotta) {
        // The values follow the member order of ValoriFormaRidotta: payment, transport cost,
        // default branch, language; the party type keeps its default. A braced list is evaluated
        // left to right, so a payment failure always comes before a language failure. Payment is
        // always the customer's here: Cod_Pagamento is not used in the short form.
        const ValoriFormaRidotta valori{
            delCliente(contesto, dati.Cod_Cliente, 10, fallimenti), Importo(), QString(),
            valoreTenuto(linguaCliente(contesto, dati.Cod_Cliente), fallimenti)};
        // The party's row is read inside this call, so its failure follows those of payment and
        // language.
        return scritta(rigaRidotta(contesto, dati.Prg_Mov_Doc, dati.Cod_Cliente, dati.Dat_Documento,
                                   valori, fallimenti));
    }
    RigaHost riga = rigaCompleta(contesto, dati, fallimenti);
    // These two columns complete the row; written without them it would have neither its movement
    // nor its customer.
    riga.imposta(QStringLiteral("prg_movimento"), dati.Prg_Mov_Doc)
        .imposta(QStringLiteral("cod_anagra_amm"), dati.Cod_Cliente);
    return scritta(riga);
}
