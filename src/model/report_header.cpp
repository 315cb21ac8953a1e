/*
 * Copies an organization's particulars into a header value that stands on its own, so later
 * changes to the row do not reach it.
 */
#include "model/report_header.h"

namespace korvint {

ReportHeader headerOf(const Organization& organization) {
    // Designated initializers must follow the declaration order of `ReportHeader`, and a member
    // left out would silently keep its default.
    return {
        .key = organization.key,
        .r_prin = organization.prin,
        .r_npr = organization.npr,
        .r_noysl = organization.noysl,
        .r_shifr = organization.shifr,
        .r_prvh = organization.prvh,
        .r_vdeyt = organization.vdeyt,
        .r_kvdeyt = organization.kvdeyt,
        .r_formm = organization.formm,
        .r_kformm = organization.kformm,
        .r_noypr = organization.noypr,
        .r_koypr = organization.koypr,
        .r_unn = organization.unn,
        .r_fio1 = organization.fio1,
        .r_fio = organization.fio,
        .r_adress = organization.adress,
    };
}

}  // namespace korvint
