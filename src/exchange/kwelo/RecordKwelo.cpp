#include "exchange/kwelo/RecordKwelo.h"

#include "core/RecordTelematico.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ListiniIva.h"
#include "hostdocs/Importo.h"
#include "platform/DateInCifre.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"

#include <QSqlRecord>

namespace Kwelo {

namespace {

QString testoDi(const QVariant& v) {
    return v.isNull() ? QString() : Db::testo(v);
}

QString dataKwelo(const QDate& data) {
    return DateInCifre::aaaammgg(data);
}

// An amount of hundredths as Formatta_Campo reads it ("-13.20").
QString testoCentesimi(qint64 centesimi) {
    const qint64 assoluto = centesimi < 0 ? -centesimi : centesimi;
    return (centesimi < 0 ? QStringLiteral("-") : QString()) + QString::number(assoluto / 100) +
           QLatin1Char('.') + QStringLiteral("%1").arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

const QString kZeroKwelo = QStringLiteral("0");

} // namespace

bool Formatta_Campo(QString& record, QString& valore, qint16 tipo, int larghezza, int decimali) {
    valore = valore.trimmed();
    switch (tipo) {
    case 0:
        record += CampoTelematico::testo(valore, larghezza);
        return true;
    case 1:
        record += CampoTelematico::codice(valore, larghezza);
        return true;
    case 2: {
        QString t = valore.isEmpty() ? kZeroKwelo : valore;
        QChar segno = u'+';
        const qsizetype meno = t.indexOf(u'-');
        if (meno >= 0) {
            t = t.mid(meno + 1).trimmed();
            segno = u'-';
        }
        const auto cifre = CampoTelematico::numeroDaTesto(t, larghezza, decimali);
        valore = cifre.value_or(QString(larghezza, u'0'));
        record += valore + segno;
        return cifre.has_value();
    }
    default:
        return true;
    }
}

QString testoDecimale(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float)
        return CampoTelematico::testoNumero(valore.toDouble(), u'.');
    return valore.toString();
}

QString Prepara_Riga_Pannello(const TestataKwelo& t) {
    QString testo = QStringLiteral("Esame Documento n. ") + testoDi(t.desNumDoc).trimmed();
    const QString serie = testoDi(t.serie).trimmed();
    if (!serie.isEmpty())
        testo += QLatin1Char('/') + serie;
    return testo + QStringLiteral(" del ") + DateInCifre::ggmmaaaa(t.datDoc);
}

qint16 Filtra_Testate_Documenti(const FiltroKwelo& f, const TestataKwelo& t) {
    if (t.deposito != f.deposito)
        return 1;
    bool tipo = false;
    for (const QString& box : f.tipi)
        tipo = tipo || box == t.tipoDoc;
    if (!tipo)
        return 1;
    return f.intervallo.comprende(testoDi(t.serie), testoDi(t.desNumDoc)) ? 0 : 1;
}

LettureKwelo::LettureKwelo(ContestoHost host) : host_(host), cache_(std::move(host)) {}

Lettura<QString> LettureKwelo::Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 selettore) {
    Lettura<QString> l;
    const auto r = cache_.rigaCA_ANAGRAFICHE(codice);
    if (!r.ok()) {
        host_.dialoghi.erroreSub(QStringLiteral("Leggi_CA_ANAGRAFICHE"), r.errore);
        l.esito = Esito::kErroreDb;
        return l;
    }
    if (!r.valore) {
        l.esito = Esito::kNonTrovato;
        return l;
    }
    static const char* const kColonneKwelo[] = {
        "dat_ult_modif", "cod_piva",         "cod_cfisc",   "des_ragsoc",
        "des_indir_res", "des_localita_res", "cod_cap_res", "sig_prov_res",
        "sig_tel_fis",   "sig_fax_res",      "Cod_naz"};
    if (selettore < 1 || selettore > 11)
        return l;
    const QVariant v = r.valore->value(QString::fromLatin1(kColonneKwelo[selettore - 1]));
    if (selettore == 1)
        l.valore = dataKwelo(Db::data(v));
    else
        l.valore = testoDi(v).trimmed();
    return l;
}

QString LettureKwelo::Leggi_Codice_Iso(const QString& codice) {
    const auto nazione = Leggi_CA_ANAGRAFICHE(codice, 11);
    if (!nazione.trovato())
        return QString();
    QString iso;
    QString area;
    QString uic;
    QString nome;
    // Esito 1 for a Null area still fills the ISO code.
    if (cache_.Leggi_CA_NAZIONI(nazione.valore, iso, area, uic, nome) == Esito::kErroreDb)
        return QString();
    return iso.trimmed();
}

qint16 LettureKwelo::tipoFattura(const QString& tipoDoc) {
    const auto it = tipiFattura_.constFind(tipoDoc);
    if (it != tipiFattura_.constEnd())
        return *it;
    const auto l = cache_.Leggi_MG_TIPODOC(11, tipoDoc);
    const qint16 tipo = l.trovato() ? static_cast<qint16>(l.valore.trimmed().toInt()) : 0;
    tipiFattura_.insert(tipoDoc, tipo);
    return tipo;
}

QString LettureKwelo::contoCliente(const QString& cliente) {
    const auto it = conti_.constFind(cliente);
    if (it != conti_.constEnd())
        return *it;
    const auto l = Leggi_CO_CLIFOR_PIACONT(host_, cliente, kCliente);
    const QString conto = l.trovato() ? l.valore : QString();
    conti_.insert(cliente, conto);
    return conto;
}

std::optional<double> LettureKwelo::aliquotaIva(const QString& codice) {
    const auto it = aliquote_.constFind(codice);
    if (it != aliquote_.constEnd())
        return *it;
    std::optional<double> aliquota;
    const auto l = Leggi_CA_IVA(host_, 0, codice, 0);
    if (l.trovato()) {
        const auto valore = Importo::daTesto(l.valore);
        aliquota = valore ? valore->valore() : 0.0;
    }
    aliquote_.insert(codice, aliquota);
    return aliquota;
}

CostruttoreKwelo::CostruttoreKwelo(InputKwelo input, ContatoriKwelo& contatori,
                                   LettureKwelo& letture)
    : input_(std::move(input)), contatori_(contatori), letture_(letture) {}

void CostruttoreKwelo::Azzera_Vettori() {
    contatori_ = ContatoriKwelo{};
}

void CostruttoreKwelo::erroreCampo(int campo, const QString& codice, const QString& descrizione) {
    QString testo = QStringLiteral("Si è verificato un errore sul campo ") +
                    QString::number(campo).prepend(u' ');
    if (!codice.isEmpty())
        testo += QStringLiteral(" del Tipo Record <") + codice + QLatin1Char('>');
    testo += QStringLiteral(" della Sub ") +
             (codice.isEmpty() ? QStringLiteral("Prepara_Record_AnaGra")
                               : QStringLiteral("Prepara_Record_Movime")) +
             QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
             QStringLiteral("0-") + descrizione;
    letture_.host().dialoghi.critico(testo);
}

QString CostruttoreKwelo::Prepara_Record_Movime(const QString& codice, const QString& dareAvere,
                                                qint16 rigaCliente, qint16 tipoFattura,
                                                const TestataKwelo* t, const RigaKwelo* r,
                                                const QString& primaContropartita) {
    static const QStringList kCodiciKwelo{QStringLiteral("00"), QStringLiteral("01"),
                                          QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("05"), QStringLiteral("06")};
    if (!kCodiciKwelo.contains(codice))
        return QString();
    ++contatori_.contatori[0];
    const int indice = codice.toInt();
    if (indice >= 1 && indice <= 5)
        ++contatori_.contatori[static_cast<size_t>(indice)];

    if (codice == QLatin1String("00"))
        return QStringLiteral("00") + input_.dataCreazione.leftJustified(8).left(8) +
               QString(290, u' ');

    QString record;
    const auto campo = [&](QString valore, qint16 tipo, int larghezza, int numero) {
        if (!Formatta_Campo(record, valore, tipo, larghezza, tipo == 2 ? 2 : 0))
            erroreCampo(numero, codice, QStringLiteral("Valore non numerico"));
    };
    const QString zero;
    if (codice == QLatin1String("05")) {
        campo(codice, 0, 2, 1);
        for (int i = 1; i <= 4; ++i)
            campo(QString::number(contatori_.contatori[static_cast<size_t>(i)]), 1, 3, i + 1);
        return record + QString(286, u' ');
    }
    if (codice == QLatin1String("06")) {
        campo(codice, 0, 2, 1);
        campo(QString::number(contatori_.contatori[0]), 1, 5, 2);
        return record + QString(293, u' ');
    }
    const TestataKwelo vuota;
    const TestataKwelo& testa = t ? *t : vuota;
    const QString data = dataKwelo(testa.datDoc);
    const QString numero = testoDi(testa.desNumDoc);
    if (codice == QLatin1String("01")) {
        campo(codice, 0, 2, 1);
        campo(input_.societa, 0, 6, 2);
        campo(QStringLiteral("V"), 0, 1, 3);
        for (int n = 4; n <= 6; ++n)
            campo(data, 1, 8, n);
        campo(data.isEmpty() ? QString() : data.left(6) + QStringLiteral("01"), 1, 8, 7);
        campo(testoDi(testa.causale), 0, 4, 8);
        campo(numero.trimmed() + testoDi(testa.serie).trimmed(), 1, 8, 9);
        campo(numero, 1, 6, 10);
        campo(QString(), 0, 1, 11);
        campo(testoDi(testa.attivita), 1, 2, 12);
        campo(QString(), 0, 8, 13);
        campo(QStringLiteral("00000000"), 1, 8, 14);
        campo(testoDecimale(testa.totale), 2, 12, 15);
        campo(QString(), 0, 1, 16);
        campo(zero, 2, 12, 17);
        campo(letture_.contoCliente(testa.cliente), 0, 16, 18);
        campo(testa.cliente, 0, 8, 19);
        campo(QStringLiteral("E"), 0, 1, 20);
        campo(QString(), 0, 1, 21);
        return record + QString(169, u' ');
    }
    if (codice == QLatin1String("02")) {
        QString descrizione;
        if (!testa.desNumDoc.isNull())
            descrizione =
                (tipoFattura == 4 ? QStringLiteral("N.Cr.N.") : QStringLiteral("FATT.N.")) +
                numero.trimmed().right(6).rightJustified(6, u' ');
        if (!testa.serie.isNull())
            descrizione += QLatin1Char('/') + testoDi(testa.serie);
        descrizione += QStringLiteral(" DEL ") + DateInCifre::ggmmaaaa(testa.datDoc);
        campo(codice, 0, 2, 1);
        campo(descrizione, 0, 30, 2);
        campo(QString(), 0, 30, 3);
        return record + QString(238, u' ');
    }
    // "03": the customer line or a revenue line.
    const RigaKwelo vuotaRiga;
    const RigaKwelo& riga = r ? *r : vuotaRiga;
    const bool cliente = rigaCliente == 1;
    const QString conto = letture_.contoCliente(testa.cliente);
    campo(codice, 0, 2, 1);
    campo(cliente ? conto : testoDi(riga.contropartita), 0, 16, 2);
    campo(cliente ? testa.cliente : QString(), 0, 8, 3);
    campo(dareAvere, 0, 1, 4);
    campo(testoDecimale(cliente ? testa.totale : riga.valore), 2, 12, 5);
    QString iva = zero;
    if (!cliente && !riga.codiceIva.isNull()) {
        const QString codiceIva = testoDi(riga.codiceIva);
        const auto aliquota = letture_.aliquotaIva(codiceIva);
        if (!aliquota) {
            erroreCampo(6, codice,
                        QStringLiteral("Il codice Iva <") + codiceIva +
                            QStringLiteral("> non esiste in CA_IVA"));
        } else if (*aliquota != 0) {
            const double valore = testoDecimale(riga.valore).toDouble();
            iva = testoCentesimi(Importo::arrotondato(valore * *aliquota / 100.0).centesimi());
        }
        campo(codiceIva, 0, 4, 6);
    } else {
        campo(QString(), 0, 4, 6);
    }
    campo(iva, 2, 12, 7);
    campo(QStringLiteral("000"), 1, 3, 8);
    campo(cliente ? primaContropartita : conto, 0, 16, 9);
    campo(cliente ? QString() : testa.cliente, 0, 8, 10);
    campo(zero, 2, 12, 11);
    campo(zero, 2, 12, 12);
    return record + QString(190, u' ');
}

QString CostruttoreKwelo::Prepara_Record_AnaGra(const QString& cliente) {
    QString record;
    const auto campo = [&](QString valore, qint16 tipo, int larghezza) {
        Formatta_Campo(record, valore, tipo, larghezza);
    };
    const auto anagrafica = [&](qint16 selettore) {
        return letture_.Leggi_CA_ANAGRAFICHE(cliente, selettore).valore;
    };
    const QString nome = anagrafica(4);
    campo(input_.societa, 1, 6);
    campo(QStringLiteral("C"), 0, 1);
    campo(cliente, 0, 8);
    campo(anagrafica(2), 0, 12);
    campo(letture_.Leggi_Codice_Iso(cliente), 0, 2);
    campo(nome.left(30), 0, 30);
    campo(nome.mid(30).trimmed().left(30), 0, 30);
    campo(anagrafica(3), 0, 16);
    campo(anagrafica(5), 0, 40);
    campo(anagrafica(6), 0, 40);
    campo(anagrafica(8), 0, 2);
    campo(anagrafica(7), 0, 5);
    campo(QString(), 0, 7);
    campo(anagrafica(9), 0, 12);
    campo(anagrafica(10), 0, 12);
    for (const int larghezza : {40, 40, 2, 5, 7, 12, 12})
        campo(QString(), 0, larghezza);
    campo(QStringLiteral("F"), 0, 1);
    campo(QString(), 0, 1);
    campo(QStringLiteral("00000000"), 1, 8);
    campo(QString(), 0, 40);
    campo(QString(), 0, 2);
    return record;
}

} // namespace Kwelo
