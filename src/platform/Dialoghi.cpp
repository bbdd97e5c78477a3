/*
 * Shows the suite's message boxes and file dialogs with Qt widgets and turns the button pressed
 * into the interface's own answers. Each question builds its dialog on the stack, runs it with
 * exec() and returns once the user has answered, so only the parent widget is kept between calls.
 * Error reports join the same path: erroreSub() composes the text and goes through critico() to
 * the virtual messaggio().
 */
#include "platform/Dialoghi.h"

#include "platform/RitornoFuoco.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>

const QString Dialoghi::kTitoloPredefinito = QStringLiteral("Q_Lutem");

// For sub "Salva", number "13" and description "Tipo non corrispondente", the second line reads
// "13-Tipo non corrispondente".
QString testoErroreSub(const QString& sub, const QString& numero, const QString& descrizione) {
    return QStringLiteral("Si è verificato il seguente errore nella Sub ") + sub +
           QStringLiteral(" :") + kACapo + numero + u'-' + descrizione;
}

void Dialoghi::erroreSub(const QString& sub, const DbError& errore) {
    critico(testoErroreSub(sub, errore.numero, errore.descrizione));
}

namespace {

// The file dialog's modification dates in the default locale: Qt's file model writes them in
// the system's, which on a machine without a regional setting is English.
class DateDelLocale final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces only the displayed text of column 3, the modification date in QFileSystemModel.
    // Other roles and columns pass through, as does everything when the source is another kind of
    // model and the cast gives null.
    QVariant data(const QModelIndex& indice, int ruolo) const override {
        constexpr int kColonnaData = 3;
        auto* file = qobject_cast<QFileSystemModel*>(sourceModel());
        if (file && ruolo == Qt::DisplayRole && indice.column() == kColonnaData)
            return QLocale().toString(file->lastModified(mapToSource(indice)),
                                      QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

// A proxy model works only in Qt's own dialog, so the native one is turned off first. The dialog
// is the proxy's parent and deletes it.
void dateDelLocale(QFileDialog& dialogo) {
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new DateDelLocale(&dialogo));
}

// With no default label, the compiler can warn about an Icona added later and not handled here.
QMessageBox::Icon iconaQt(Dialoghi::Icona icona) {
    switch (icona) {
    case Dialoghi::Icona::Informazione:
        return QMessageBox::Information;
    case Dialoghi::Icona::Avviso:
        return QMessageBox::Warning;
    case Dialoghi::Icona::Critico:
        return QMessageBox::Critical;
    case Dialoghi::Icona::Domanda:
        return QMessageBox::Question;
    case Dialoghi::Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

// Annulla suits only the three-button question: a Yes/No box has no Cancel button to make the
// default.
QMessageBox::StandardButton pulsanteQt(Dialoghi::Risposta risposta) {
    switch (risposta) {
    case Dialoghi::Risposta::No:
        return QMessageBox::No;
    case Dialoghi::Risposta::Annulla:
        return QMessageBox::Cancel;
    case Dialoghi::Risposta::Si:
        break;
    }
    return QMessageBox::Yes;
}

} // namespace

void MessageBoxDialoghi::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    // Declared before the box, so it is destroyed after it; the other dialogs keep the same order.
    const RitornoFuoco ritorno;
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Ok, parent_);
    box.exec();
}

bool MessageBoxDialoghi::domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                                     Risposta predefinita) {
    const RitornoFuoco ritorno;
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Yes | QMessageBox::No, parent_);
    // button() finds only the buttons named in the constructor, so the labels set here must match
    // those flags.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(pulsanteQt(predefinita));
    // Esc and the close box count as No, the box's only button with a refusing role, and so give
    // false.
    return box.exec() == QMessageBox::Yes;
}

Dialoghi::Risposta MessageBoxDialoghi::domandaSiNoAnnulla(const QString& testo,
                                                          const QString& titolo, Icona icona,
                                                          Risposta predefinita) {
    const RitornoFuoco ritorno;
    QMessageBox box(iconaQt(icona), titolo, testo,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setEscapeButton(QMessageBox::Cancel);
    box.setDefaultButton(pulsanteQt(predefinita));
    // Cancel falls under default, so any result other than Yes or No is also taken as Annulla.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    default:
        return Risposta::Annulla;
    }
}

bool MessageBoxDialoghi::riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    const RitornoFuoco ritorno;
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Retry | QMessageBox::Cancel,
                    parent_);
    box.button(QMessageBox::Retry)->setText(QStringLiteral("&Riprova"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Retry;
}

bool MessageBoxDialoghi::okAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    const RitornoFuoco ritorno;
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString MessageBoxDialoghi::salvaFile(const QString& cartella, const QString& nomeFile,
                                      const QString& estensione) {
    const RitornoFuoco ritorno;
    QFileDialog dialogo(parent_);
    dateDelLocale(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // An empty folder leaves the dialog in its own starting directory.
    if (!cartella.isEmpty())
        dialogo.setDirectory(cartella);
    // With "csv", a typed "elenco" comes back as "elenco.csv", while "elenco.txt" stays as it is.
    dialogo.setDefaultSuffix(estensione);
    // Follows setDirectory(), so that a bare name is proposed in the chosen folder.
    dialogo.selectFile(nomeFile);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text if the list is empty, where indexing would be invalid.
    return dialogo.selectedFiles().value(0);
}

QString MessageBoxDialoghi::apriFile(const QString& cartella, const QString& nomeFile,
                                     const QString& filtro) {
    const RitornoFuoco ritorno;
    QFileDialog dialogo(parent_);
    dateDelLocale(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts a single file that already exists; a typed name that matches none does not close the
    // dialog.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (!cartella.isEmpty())
        dialogo.setDirectory(cartella);
    // Without a filter the dialog keeps its default of showing all files.
    if (!filtro.isEmpty())
        dialogo.setNameFilter(filtro);
    dialogo.selectFile(nomeFile);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.selectedFiles().value(0);
}
