#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

// The readers below give their failure back unreported, under their own routine name.

// Selectors of Leggi_CA_ANAGRAFICHE that find the party by another key than cod_anagra.
inline constexpr qint16 kPerCodiceFiscale = 98;
inline constexpr qint16 kPerPartitaIva = 99;

// One field of a party (CA_ANAGRAFICHE). The code is the party code, a tax code for selector
// 98 or a VAT number for selector 99 (both give the party's Cod_Anagra).
//   1-4, 6-13 trimmed text of des_ragsoc, des_indir_res, Cod_naz, cod_piva, -,
//             ind_tipo_diciva, cod_cfisc, cod_cap_res, des_localita_res, sig_prov_res, -,
//             cod_sorgente, cod_localita_res; a Null column gives Esito 1 and ""
//   5         postal code (6), locality (31) and province (2) of residence, 39 characters
//   11        subject code (nine blanks when Null) + " " locality + " " province of the
//             fiscal address; Esito 1 when the locality is Null
//   14, 17    flg_piva_ver, flg_pers_fis as stored, Null as an invalid QVariant
//   15, 16, 18-23, 28, 29  the column as stored, Null as ""
//   24-26     sig_tel2_fis, des_campo_libero15, des_campo_libero14 trimmed, Null as ""
//   27        val_campo_libero9 (sent flag) as text, Null as ""
//   others    Cod_Anagra
// A missing party gives Esito 1 and "" for every selector.
Lettura<QVariant> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                       qint16 selettore);

// The row and the decoding of Leggi_CA_ANAGRAFICHE, apart, for the per-run cache and for the
// readers with selectors of their own. The row is found by the key of the selector (98, 99 or
// cod_anagra); all its columns.
Lettura<QSqlRecord> rigaCA_ANAGRAFICHE(const ContestoHost& contesto, const QString& routine,
                                       const QString& codice, qint16 selettore);
Lettura<QVariant> valoreCA_ANAGRAFICHE(const std::optional<QSqlRecord>& riga, qint16 selettore);

// One field of a site of a party (CA_SEDI), as text, not trimmed: 1 des_sede, 2 des_indir,
// 3 Cod_Cap, 4 des_localita, 5 sig_prov, 6 sig_tel, 7 sig_tel1; a Null column and any other
// selector give "". Esito 1: no such site.
Lettura<QString> Leggi_CA_SEDI(const ContestoHost& contesto, qint16 selettore,
                               const QString& codAnagraSede, const QString& indSede,
                               const QString& cdnSede);

// The plate of a carrier (CO_VETTORI), selector 1, trimmed; "" for a Null plate or another
// selector. Esito 1: no such carrier.
Lettura<QString> Leggi_CO_VETTORI(const ContestoHost& contesto, const QString& codVettore,
                                  qint16 selettore);
// Its row (cod_vettore, sig_targa) and decoding, apart.
Lettura<QSqlRecord> rigaCO_VETTORI(const ContestoHost& contesto, const QString& routine,
                                   const QString& codVettore);
Lettura<QString> valoreCO_VETTORI(const std::optional<QSqlRecord>& riga, qint16 selettore);

// Kinds of Aggiorna_CA_ANAGRAFICHE.
inline constexpr qint16 kAggiornaSorgente = 0;    // cod_sorgente, only while it is Null
inline constexpr qint16 kAggiornaFlagInviato = 2; // val_campo_libero9, the leading number

// Writes one field of a party: true saved (another kind writes nothing but still succeeds),
// not found (false) when there is no such party, or the failure under
// kRoutineAggiornaAnagrafiche, unreported.
inline const QString kRoutineAggiornaAnagrafiche = QStringLiteral("Aggiorna_CA_ANAGRAFICHE");
Lettura<bool> Aggiorna_CA_ANAGRAFICHE(const ContestoHost& contesto, qint16 tipo,
                                      const QString& codAnagra, const QString& valore);
// The party's sent flag marked sent to the oil authorities (0 becomes 2, 1 becomes 3) where it
// is not yet: false when it was (another workstation sent the party meanwhile). A party that
// is not there is no failure. The failure under kRoutineAggiornaAnagrafiche, unreported.
Lettura<bool> Marca_Inviato_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codAnagra);
