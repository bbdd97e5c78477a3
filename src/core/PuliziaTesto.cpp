#include "core/PuliziaTesto.h"

// The characters the host's texts cannot hold become blanks, the accented capitals their
// plain letter. With interrogativi, "?" and "ÿ" become blanks too.
void sostituisciCaratteriSpeciali(QString& testo, bool interrogativi) {
    for (QChar& c : testo) {
        switch (c.unicode()) {
        case u'?':
        case u'\u00FF':
            if (interrogativi)
                c = u' ';
            break;
        case u'\'':
        case u'`':
        case u'\u2018':
        case u'\u2019':
        case u'\u00B4':
        case u'"':
        case u'>':
        case u'<':
        case u'\u00B0':
        case u'^':
            c = u' ';
            break;
        case u'\u00C0':
            c = u'A';
            break;
        case u'\u00D2':
            c = u'O';
            break;
        case u'\u00D9':
            c = u'U';
            break;
        case u'\u00C8':
        case u'\u00C9':
            c = u'E';
            break;
        default:
            break;
        }
    }
}

void Elimina_Car_Speciali(QString& testo) {
    sostituisciCaratteriSpeciali(testo, true);
}
