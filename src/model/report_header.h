#pragma once

#include "model/rows.h"

namespace korvint {

/// The chosen organization and what its documents say about it.
struct ReportHeader {
    OrgKey key;                 ///< `r_nopr` and `r_noprv`
    Code<1> r_prin;             ///< the kind mark that its saved rows get
    QString r_npr;              ///< name
    QString r_noysl;            ///< register number
    QString r_shifr;            ///< group code
    bool r_prvh = false;        ///< submits the two statements
    QString r_vdeyt, r_kvdeyt;  ///< kind of activity and its code
    QString r_formm, r_kformm;  ///< legal form and its code
    QString r_noypr, r_koypr;   ///< management body and its code
    QString r_unn;              ///< taxpayer number
    QString r_fio1, r_fio;      ///< head, chief accountant
    QString r_adress;
};

ReportHeader headerOf(const Organization& organization);

}  // namespace korvint
