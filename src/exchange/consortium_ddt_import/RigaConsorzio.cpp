#include "exchange/consortium_ddt_import/RigaConsorzio.h"

#include "core/DecimaleFisso.h"
#include "platform/ConversioniNumeriche.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Consorzio {

namespace {

constexpr int kCampiRigaConsorzio = 29;
constexpr qint64 kMilionesimiConsorzio = 1000000;

// A number of the file: decimal comma, point thousands.
std::optional<double> numeroFileConsorzio(const QString& testo) {
    return ConversioniNumeriche::numeroItaliano(testo);
}

// The text of a number with a decimal comma, in its shortest form.
QString testoNumeroConsorzio(double numero) {
    QString t = QString::number(numero, 'g', 15);
    return t.replace(u'.', u',');
}

// The litres of a capacity in millilitres, in the form of the grid's format column.
QString formatoDaCapacita(double millilitri) {
    if (millilitri == 750)
        return QStringLiteral("0,75");
    if (millilitri == 1500)
        return QStringLiteral("1,50");
    if (millilitri == 375)
        return QStringLiteral("0,375");
    return testoNumeroConsorzio(millilitri);
}

// A price in millionths; nullopt when it holds no number, 0 when empty.
std::optional<qint64> milionesimiConsorzio(const QString& testo) {
    if (testo.trimmed().isEmpty())
        return 0;
    const auto v = numeroFileConsorzio(testo);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e12)
        return std::nullopt;
    return std::llround(*v * double(kMilionesimiConsorzio));
}

QString testoMilionesimi(qint64 valore) {
    const bool negativo = valore < 0;
    const quint64 assoluto = negativo ? quint64(0) - quint64(valore) : quint64(valore);
    QString t = QString::number(assoluto / quint64(kMilionesimiConsorzio));
    QString decimali =
        QString::number(assoluto % quint64(kMilionesimiConsorzio)).rightJustified(6, u'0');
    while (decimali.endsWith(u'0'))
        decimali.chop(1);
    if (!decimali.isEmpty())
        t += u',' + decimali;
    return negativo ? u'-' + t : t;
}

QString messaggioRigaDdt(const Campi_Riga& c, const QString& fine) {
    return QStringLiteral("La riga del DDT n. <") + c.Num_DDT + QStringLiteral("> del <") +
           c.Data_DDT.trimmed() + QStringLiteral(">, associata al cliente <") + c.Cod_Cliente +
           fine;
}

} // namespace

double valore(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(testo);
}

Campi_Riga divideRiga(const QString& riga) {
    Campi_Riga c;
    QStringList campi;
    qsizetype inizio = 0;
    while (campi.size() < kCampiRigaConsorzio) {
        const qsizetype fine = riga.indexOf(u';', inizio);
        if (fine < 0)
            break;
        campi.append(riga.mid(inizio, fine - inizio).trimmed());
        inizio = fine + 1;
    }
    const auto campo = [&campi](int n) {
        return n <= campi.size() ? campi[n - 1] : QString();
    };
    c.Piva_Cliente = campo(1);
    c.Cod_Fisc_Cliente = campo(2);
    c.Campo_03 = campo(3);
    c.Campo_04 = campo(4);
    const QString riferimento = campo(5);
    if (const qsizetype barra = riferimento.indexOf(u'/'); barra >= 0)
        c.Num_DDT = riferimento.mid(barra + 1).trimmed();
    c.Data_DDT = campo(6);
    c.Campo_07 = campo(7);
    c.Tipo_Vino = campo(8);
    c.Tipo_Contrassegno = campo(11).mid(1, 1).toLower();
    const QString prodotto = campo(13);
    if (const qsizetype da = prodotto.indexOf(QLatin1String("DA L.")); da >= 0) {
        const QString resto = prodotto.mid(da + 5);
        if (const auto ml = numeroFileConsorzio(resto))
            c.Capacita = formatoDaCapacita(*ml);
        else
            c.numeriNonLetti.append(QStringLiteral("13: ") + resto);
    }
    c.Formato = campo(14);
    const QString menzione = campo(18);
    for (const char* m : {"RISERVA VIGNA", "RISERVA", "VIGNA"}) {
        if (menzione.contains(QLatin1String(m))) {
            c.Menzione = QLatin1String(m);
            break;
        }
    }
    c.Annata = campo(19);
    const QString quantita = campo(20);
    c.Quantita_Letta = quantita;
    if (const auto q = numeroFileConsorzio(quantita)) {
        // Every digit the host keeps; a number past them as the double it reads as.
        const auto esatta = DecimaleFisso<6>::daTestoItaliano(quantita);
        c.Quantita = esatta ? esatta->testo().replace(u',', u'.') : QString::number(*q, 'g', 15);
    } else if (!quantita.isEmpty())
        c.numeriNonLetti.append(QStringLiteral("20: ") + quantita);
    return c;
}

QString prefissoRiga(int numero) {
    return QStringLiteral("Riga n.") + QString::number(numero).rightJustified(5, u' ') +
           QStringLiteral(":");
}

QString messaggioSenzaNumero(const Campi_Riga& c) {
    const QString data = c.Data_DDT.trimmed();
    if (!data.isEmpty())
        return QStringLiteral("il DDT del <") + data + QStringLiteral("> Associato al cliente <") +
               c.Cod_Cliente + QStringLiteral("> non ha il Numero.");
    return QStringLiteral("il DDT Associato al cliente <") + c.Cod_Cliente +
           QStringLiteral("> non ha il Numero e la Data.");
}

QString messaggioSenzaCliente(const Campi_Riga& c) {
    if (!c.Piva_Cliente.isEmpty() || !c.Cod_Fisc_Cliente.isEmpty())
        return QString();
    return QStringLiteral("La riga associato al DDT n. <") + c.Num_DDT + QStringLiteral("> del <") +
           c.Data_DDT.trimmed() + QStringLiteral("> non ha la P.Iva e il Cod.fiscale del Cliente");
}

QStringList controlliFinali(Campi_Riga& c) {
    QStringList errori;
    if (c.Formato.isEmpty())
        c.Formato = c.Capacita;
    if (c.Formato.isEmpty())
        errori.append(messaggioRigaDdt(c, QStringLiteral("> non ha il formato.")));
    if (valore(c.Annata) == 0)
        errori.append(messaggioRigaDdt(c, QStringLiteral("> non ha l'Annata.")));
    if (valore(c.Quantita) == 0)
        errori.append(messaggioRigaDdt(c, QStringLiteral("> non ha la quantità")));
    return errori;
}

ControlloRiga controllaSenzaLetture(Campi_Riga& c, int numeroRiga) {
    ControlloRiga esito;
    const QString prefisso = prefissoRiga(numeroRiga);
    if (c.Num_DDT.isEmpty()) {
        esito.senzaNumero = true;
        esito.errori.append(prefisso + messaggioSenzaNumero(c));
        return esito;
    }
    if (const QString cliente = messaggioSenzaCliente(c); !cliente.isEmpty())
        esito.errori.append(prefisso + cliente);
    for (const QString& e : controlliFinali(c))
        esito.errori.append(prefisso + e);
    return esito;
}

QString numeroSeiCifre(const QString& numero) {
    return (QStringLiteral("000000") + numero.trimmed()).right(6);
}

QString numeroSenzaZeri(const QString& numero) {
    const double v = valore(numero);
    if (std::fabs(v) < 1e15 && v == std::trunc(v))
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

QString numeroConSegno(const QString& numero) {
    const QString t = numeroSenzaZeri(numero);
    return t.startsWith(u'-') ? t : u' ' + t;
}

ArticoloConsorzio Forma_Articolo(int tipo, const Campi_Riga& c) {
    ArticoloConsorzio a;
    const QString prefisso =
        tipo == 1 ? QStringLiteral("F") + c.Tipo_Contrassegno : QStringLiteral("A-");
    QString vino = c.Tipo_Vino.left(1).toUpper() + c.Tipo_Vino.mid(1, 3).toLower();
    if (c.Menzione == QLatin1String("VIGNA"))
        vino = vino.left(1) + QStringLiteral("vig");
    else if (c.Menzione == QLatin1String("RISERVA"))
        vino = vino.left(1) + QStringLiteral("ris");
    else if (c.Menzione == QLatin1String("RISERVA VIGNA"))
        vino = vino.left(1) + QStringLiteral("riV");
    QString cifre = c.Formato;
    if (const qsizetype virgola = cifre.indexOf(u','); virgola >= 0)
        cifre.remove(virgola, 1);
    a.codice = prefisso + vino + c.Annata.mid(2, 2) + u'-' + cifre;
    a.formato = c.Formato;

    const QString tipoTesto = a.codice.left(2);
    QString descrizione;
    if (tipoTesto == QLatin1String("Fa"))
        descrizione = QStringLiteral("Contrassegni Adesivi Lt. ");
    else if (tipoTesto == QLatin1String("Fc"))
        descrizione = QStringLiteral("Contrassegni Carta Lt. ");
    else if (tipoTesto == QLatin1String("A-"))
        descrizione = QStringLiteral("Quota approvaz. bt da lt ");
    static const struct {
        const char* chiave;
        const char* nome;
    } nomiVino[] = {
        {"Ross", "Rosso di Montalcino "},           {"Brun", "Brunello di Montalcino "},
        {"Bris", "Brunello di Montalcino Ris. "},   {"Bvig", "Brunello Montalcino Vigna "},
        {"BriV", "Brunello Montalcino Ris.Vigna "}, {"Altr", "Altro vino "},
    };
    QString nome;
    const QString chiaveVino = a.codice.mid(2, 4);
    for (const auto& n : nomiVino) {
        if (chiaveVino == QLatin1String(n.chiave))
            nome = QLatin1String(n.nome);
    }
    a.descrizione = (descrizione + c.Formato + u' ' + nome + c.Annata).left(60);
    return a;
}

QString Ricerca_Prezzo_Su_Parametri(const QString& chiave, const QString& formato,
                                    const BoxConsorzio& box, QStringList* errori) {
    static const struct {
        const char* chiave;
        int cella;
        bool maggiorazione;
    } celle[] = {
        {"A-B", 1, false}, {"FcB", 2, false}, {"FaB", 2, true},
        {"A-R", 3, false}, {"FcR", 4, false}, {"FaR", 4, true},
    };
    const auto valoreFormato = numeroFileConsorzio(formato);
    int trovata = -1;
    for (int r = 0; r < 6 && trovata < 0; ++r) {
        const QString& cellaFormato = box[std::size_t(16 + 5 * r)];
        const auto v = numeroFileConsorzio(cellaFormato);
        if (!v) {
            if (errori)
                errori->append(QStringLiteral("Tx_Par_Tra(%1): ").arg(16 + 5 * r) + cellaFormato);
            trovata = r;
        } else if (valoreFormato && *v == *valoreFormato) {
            trovata = r;
        }
    }
    if (trovata < 0)
        return QStringLiteral("0");
    for (const auto& c : celle) {
        if (chiave != QLatin1String(c.chiave))
            continue;
        const int indice = 16 + 5 * trovata + c.cella;
        const auto prezzo = milionesimiConsorzio(box[std::size_t(indice)]);
        const auto piu = c.maggiorazione ? milionesimiConsorzio(box[0]) : std::optional<qint64>(0);
        if (!prezzo || !piu) {
            if (errori)
                errori->append(QStringLiteral("Tx_Par_Tra(%1): ").arg(prezzo ? 0 : indice) +
                               box[std::size_t(prezzo ? 0 : indice)]);
            return QStringLiteral("0");
        }
        return testoMilionesimi(*prezzo + *piu);
    }
    return QStringLiteral("0");
}

} // namespace Consorzio
