// The window's "&Ok": its fields handed to the run.

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/engine/EsecuzioneStampa.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"
#include "prints/parametric/state/ContestoStampa.h"
#include "prints/parametric/windows/FrmZqQXSTAR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

// Copies the window's controls into a SelezioniRun and a ComandoStampa, then hands both to the
// free function of the same name. That function answers with the name of the control to focus, or
// with an empty string when the focus can stay where it is.
void FrmZqQXSTAR::CmdOK_Click() {
    using namespace StampeParametriche;
    const ContestoHost h = host();
    ContestoStampa c(stato_, h, suite_.stampa);
    // Called back with a field name during the run. A failed read is reported to the user and the
    // value held by the reading is still returned, so the callback itself never stops the run.
    c.didascaliaCampoLibero = [this](const QString& campo) {
        const Lettura<QString> letta = didascaliaCampoLiberoMovimenti(suite_, campo);
        if (letta.errore())
            riporta(suite_.dialoghi, letta.fallimento);
        return letta.valore;
    };
    SelezioniRun& s = c.sel;
    s.Stampa_Mov_Mag = stampaMovMag_->isChecked();
    s.Saldi_Da_Mov = saldiDaMov_->isChecked();
    s.St_Qta_x_Pezzatura = stQtaPezzatura_->isChecked();
    s.Anche_val_0 = ancheVal0_->isChecked();
    s.Solo_Art_Con_CatVino = soloArtConCatVino_->isChecked();
    s.Solo_Art_Con_Origine = soloArtConOrigine_->isChecked();
    s.St_solo_Art_Con_Formato = soloArtConFormato_->isChecked();
    s.St_a_Scelta = stAScelta_->isChecked();
    s.Escludi_Art_Es_0 = escludiArtEs0_->isChecked();
    s.Solo_Val_Merce_Negativa = soloValMerceNegativa_->isChecked();
    s.Ok_Es_Pre = okEsPre_->isChecked();
    s.Ord_x_Desc = ordXDesc_->isChecked();
    s.St_Art_Obso = stArtObso_->isChecked();
    s.Gruppo = gruppo_->text();
    s.Gruppo_Escluso = gruppoEscluso_->isChecked();
    s.S_Gruppo = sGruppo_->text();
    // The bound is the size of N_Rec, so nRec_ needs at least as many boxes, already created.
    for (size_t k = 0; k < s.N_Rec.size(); ++k)
        s.N_Rec[k] = nRec_[k]->text();
    s.Listino_Escluso = listinoEscluso_->isChecked();
    s.Cat_Vino = catVino_->text();
    s.Cat_Olio = catOlio_->text();
    s.Anno_Sel = annoSel_->text();
    s.Dt_Stampa = dtStampa_->testoData();
    // Trimmed and lowercased, unlike the boxes copied by the loop above: " Ab " becomes "ab" here.
    s.Criterio_Obsolescenza = nRec_[4]->text().trimmed().toLower();
    s.Deposito_Sel = depositoSel_->currentText();
    s.TData = tData_->testoData();
    s.TDataF = tDataF_->testoData();
    s.Dim_Pezzatura = dimPezzatura_->text();
    s.Formato_Escluso = formatoEscluso_->isChecked();
    s.Fornitore = fornitore_->text();
    s.Sel_Su_Cod_Art = selSuCodArt_->text();
    s.Solo_Cli_For = soloCliFor_->isChecked();
    s.Tp_CF = tpCF_->text();
    s.Codice_CF = codiceCF_->text();
    s.Ra_Soc = raSoc_->text();
    s.Serie_Doc = serieDoc_->text();
    s.Stato_Doc = statoDoc_->text();
    s.Solo_Agente = soloAgente_->isChecked();
    s.Tp_Ag = tpAg_->text();
    s.Codice_Ag = codiceAg_->text();
    s.Ra_Soc_Ag = raSocAg_->text();
    s.Solo_Omaggi = soloOmaggi_->isChecked();
    s.Omaggi_Sel = omaggiSel_->currentText();
    s.Solo_Doc = soloDoc_->isChecked();
    s.Doc_Sel = docSel_->currentText();
    for (size_t i = 0; i < 2; ++i) {
        s.Codice_Na_Gr[i] = codiceNaGr_[i]->text();
        s.Na_Gr_Esclusa[i] = naGrEsclusa_[i]->isChecked();
    }

    ComandoStampa comando;
    // The list position counts only while attFSpe_ is ticked; otherwise 0 is sent, whatever the
    // combo shows.
    comando.Lav_Scelta = attFSpe_->isChecked() ? static_cast<qint16>(lavSel_->currentIndex()) : 0;
    // With no button checked, dstampa keeps the default of ComandoStampa.
    for (int i = kUscitaStampante; i <= kUscitaFile; ++i)
        if (direzione_.opzione(i)->isChecked())
            comando.dstampa = i;
    comando.For_Excel = forExcel_->isChecked();
    comando.nomeStampa = stampaSel_->currentText();
    comando.titolo = windowTitle();
    // The namespace must be spelled out: inside this class a bare CmdOK_Click finds the member
    // first, despite the using directive.
    const QString fuoco = StampeParametriche::CmdOK_Click(c, comando);
    if (!c.pannello.isEmpty())
        pannello_->setText(c.pannello);
    if (fuoco.isEmpty())
        return;
    // "N_Rec(1)" is the control N_Rec_1.
    static const QRegularExpression indice(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    // "N_Rec(1)" splits into "N_Rec" and 1; a name without an index is searched as it is, and an
    // unknown one moves no focus.
    const QRegularExpressionMatch m = indice.match(fuoco);
    const QString nome = m.hasMatch() ? nomeConIndice(m.captured(1), m.captured(2).toInt()) : fuoco;
    if (auto* controllo = findChild<QWidget*>(nome))
        controllo->setFocus();
}
