#pragma once

#include "model/period.h"
#include "model/table_id.h"
#include "platform/dbf/rows.h"

// The rows of every table but the report data, each with its layout in stored order. Texts have no trailing blanks.
namespace korvint {

void describeStamp(auto& stamp, auto& field) {
    field(dbf::text("god", 4), stamp.god);
    field(dbf::text("kv", 1), stamp.kv);
}

void describeKey(auto& key, auto& field) {
    field(dbf::text("nopr", 5), key.nopr);
    field(dbf::text("noprv", 2), key.noprv);
}

/// A line of a form.
struct Line {
    static constexpr TableId table = TableId::f0250104;

    Stamp stamp;
    Code<2> pstr;  ///< section
    Code<3> npp;   ///< print order
    LineCode kstr;
    QString nstr;              ///< name
    QString strr, strp, strb;  ///< further codes, for the IVS
    int pri = 0;               ///< 1: a total line
    int vych = 1;              ///< subtract flag: the sign with which the amounts are printed

    /// A heading is shown and printed without its code.
    bool isHeading() const { return kstr[2] == '.'; }

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::text("pstr", 2), row.pstr);
        field(dbf::text("npp", 3), row.npp);
        field(dbf::text("kstr", 3), row.kstr);
        field(dbf::text("nstr", 200), row.nstr);
        field(dbf::text("strr", 6).optional(), row.strr);
        field(dbf::text("strp", 6).optional(), row.strp);
        field(dbf::text("strb", 6).optional(), row.strb);
        field(dbf::number("pri", 1), row.pri);
        field(dbf::number("vych", 2).optional(), row.vych);
    }
};

struct Organization {
    static constexpr TableId table = TableId::f0250105;

    Stamp stamp;
    Code<1> prin;  ///< kind mark: "s" consolidated, "l" in liquidation
    OrgKey key;
    dbf::LazyNumber npp;     ///< sequence number among the rows of one organization number
    QString noysl;           ///< register number, with dots
    QString npr;             ///< name
    QString nprf;            ///< full name
    QString nobd;            ///< association number
    QString fiog;            ///< chief accountant, as a contact
    QString fioz;            ///< deputies
    QString tel;             ///< telephones
    QString kpr;             ///< statistics code
    QString unn;             ///< taxpayer number
    Code<2> kotr;            ///< activity
    Code<2> kypr;            ///< department
    Code<2> kfos;            ///< ownership form: "10" unitary, "30" and "40" joint-stock
    Code<2> kobl;            ///< region
    dbf::LazyNumber probed;  ///< statistics group; 0 for what is no organization in its own right
    bool prvh = false;       ///< submits the two statements
    bool prvv = false;       ///< listed for entry at the ministry
    bool prs = false;        ///< secret
    bool prk = false;        ///< in conversion
    bool pryb = false;       ///< departed
    QString shifr;           ///< group code: the register number's digits
    dbf::LazyNumber id;      ///< the ministry's identifier
    QString fio, fio1;       ///< the signatories: chief accountant, head
    QString vdeyt, kvdeyt;   ///< kind of activity and its code
    QString formm, kformm;   ///< legal form and its code
    QString noypr, koypr;    ///< management body and its code
    QString adress;
    QString pred;    ///< carried into the IVS data set
    OrgKey oldg;     ///< the key in last year's annual report
    OrgKey olda;     ///< the key in the same period last year
    OrgKey oldp;     ///< the key in the annual report of the year before last
    Code<5> noprpr;  ///< the number in a received exchange set

    /// The name of a group's head says so.
    bool hasConsolidatedName() const { return npr.contains("(свод", Qt::CaseInsensitive); }

    /// The statistics groups from 10 on are no part of a consolidated report.
    bool countsInConsolidation() const { return probed < 10; }

    /// The last fields of the layout, from `nopr_oldg` on, exist at the ministry only.
    static constexpr int ministryOnlyFields = 7;

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::text("prin", 1), row.prin);
        describeKey(row.key, field);
        field(dbf::number("npp", 4).optional(), row.npp);
        field(dbf::text("noysl", 15), row.noysl);
        field(dbf::text("npr", 120), row.npr);
        field(dbf::text("nprf", 254), row.nprf);
        field(dbf::text("nobd", 5).optional(), row.nobd);
        field(dbf::text("fiog", 80), row.fiog);
        field(dbf::text("fioz", 120), row.fioz);
        field(dbf::text("tel", 80), row.tel);
        field(dbf::text("kpr", 12), row.kpr);
        field(dbf::text("unn", 15), row.unn);
        field(dbf::text("kotr", 2), row.kotr);
        field(dbf::text("kypr", 2), row.kypr);
        field(dbf::text("kfos", 2), row.kfos);
        field(dbf::text("kobl", 2), row.kobl);
        field(dbf::number("probed", 2), row.probed);
        field(dbf::logical("prvh"), row.prvh);
        field(dbf::logical("prvv"), row.prvv);
        field(dbf::logical("prs"), row.prs);
        field(dbf::logical("prk"), row.prk);
        field(dbf::logical("pryb"), row.pryb);
        field(dbf::text("shifr", 10), row.shifr);
        field(dbf::number("id", 8).optional(), row.id);
        field(dbf::text("fio", 60), row.fio);
        field(dbf::text("fio1", 60), row.fio1);
        field(dbf::text("vdeyt", 150), row.vdeyt);
        field(dbf::text("kvdeyt", 15), row.kvdeyt);
        field(dbf::text("formm", 100), row.formm);
        field(dbf::text("kformm", 15), row.kformm);
        field(dbf::text("noypr", 120), row.noypr);
        field(dbf::text("koypr", 15), row.koypr);
        field(dbf::text("adress", 200), row.adress);
        field(dbf::text("pred", 10).optional(), row.pred);
        field(dbf::text("nopr_oldg", 5).optional(), row.oldg.nopr);
        field(dbf::text("noprv_oldg", 2).optional(), row.oldg.noprv);
        field(dbf::text("nopr_olda", 5).optional(), row.olda.nopr);
        field(dbf::text("noprv_olda", 2).optional(), row.olda.noprv);
        field(dbf::text("nopr_oldp", 5).optional(), row.oldp.nopr);
        field(dbf::text("noprv_oldp", 2).optional(), row.oldp.noprv);
        field(dbf::text("noprpr", 5).optional(), row.noprpr);
    }
};

/// A row of one of the four code lists.
struct CodeName {
    Code<2> kod;
    QString nod;   ///< name
    QString nodm;  ///< the name as printed; in the list of activities only

    static void describe(auto& row, auto&& field) {
        field(dbf::text("kod", 2), row.kod);
        field(dbf::text("nod", 100), row.nod);
        field(dbf::text("nodm", 100).optional(), row.nodm);
    }
};

struct RuleHeader {
    static constexpr TableId table = TableId::f0250110;

    Stamp stamp;
    Code<1> kdok;  ///< document; "0": a balance check
    int kod = 0;   ///< rule number
    QString soob;  ///< message
    Code<1> zn;    ///< the relation of the sums that is a mismatch: "#", ">", "<", "="; blank switches the rule off
    Code<1> znv;   ///< not blank: only for organizations that submit the statements
    Code<1> prz;   ///< the earlier data needed: "g" last annual, "k" same period last year, "1" the year before last

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::text("kdok", 1), row.kdok);
        field(dbf::number("kod", 3), row.kod);
        field(dbf::text("soob", 200), row.soob);
        field(dbf::text("zn", 1), row.zn);
        field(dbf::text("znv", 1), row.znv);
        field(dbf::text("prz", 1), row.prz);
    }
};

struct RuleTerm {
    static constexpr TableId table = TableId::f0250115;

    Stamp stamp;
    Code<1> kdok;
    int kod = 0;
    int kform = 0;  ///< form 1 to 4, or 8 for the balance-total change statement
    LineCode kstr;
    int kgr = 0;  ///< column, from 1
    Decimal zn;   ///< coefficient
    int lr = 0;   ///< side: 1 left, 2 right
    Code<1> prz;  ///< source period: blank, or as in the header; "4" is last annual under the current key

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::text("kdok", 1), row.kdok);
        field(dbf::number("kod", 3), row.kod);
        field(dbf::number("kform", 2), row.kform);
        field(dbf::text("kstr", 3), row.kstr);
        field(dbf::number("kgr", 2), row.kgr);
        field(dbf::number("zn", 8, 3), row.zn);
        field(dbf::number("lr", 1), row.lr);
        field(dbf::text("prz", 1), row.prz);
    }
};

struct RuleDocument {
    static constexpr TableId table = TableId::f0250114;

    Code<1> kdok;
    QString ndok;   ///< name
    QString ndokf;  ///< the name in the lists of mismatches

    static void describe(auto& row, auto&& field) {
        field(dbf::text("kdok", 1), row.kdok);
        field(dbf::text("ndok", 40), row.ndok);
        field(dbf::text("ndokf", 120), row.ndokf);
    }
};

struct Mismatch {
    static constexpr TableId table = TableId::f0250111;

    Stamp stamp;
    OrgKey key;
    Code<1> kdok;
    int kod = 0;
    Code<1> kgr;         ///< always blank
    Decimal suml, sumr;  ///< left and right sum
    Decimal otkl;        ///< deviation

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        describeKey(row.key, field);
        field(dbf::text("kdok", 1), row.kdok);
        field(dbf::number("kod", 3), row.kod);
        field(dbf::text("kgr", 1), row.kgr);
        field(dbf::number("suml", 16, 3), row.suml);
        field(dbf::number("sumr", 16, 3), row.sumr);
        field(dbf::number("otkl", 16, 3), row.otkl);
    }
};

/// A form or statement of the period (stamped), or a signatory or statistics group (not stamped).
struct FormSetRow {
    static constexpr TableId table = TableId::f02501p0;

    // The values of `npp` that have a role.
    static constexpr int balanceChange = 1;
    static constexpr int innovationFund = 2;
    static constexpr int head = 95;
    static constexpr int chiefAccountant = 96;
    static constexpr int statisticsGroup = 99;

    Stamp stamp;
    int npp = 0;
    int kform = 0;  ///< form 1 to 5, 6 the balance-total change, 8 the innovation fund; or the statistics group
    QString naim;   ///< name

    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::number("npp", 2), row.npp);
        field(dbf::number("kform", 2), row.kform);
        field(dbf::text("naim", 120), row.naim);
    }
};

/// A row of the period list `f0250100`.
struct PeriodRow {
    Period period;
    QString nkv;                        ///< name
    QString shapka0, shapka1, shapka3;  ///< the legal heading of the forms
    int nkvWidth = 16;                  ///< not stored: captions and documents show the name with its blanks

    QString paddedName() const { return nkv.leftJustified(nkvWidth); }

    static void describe(auto& row, auto&& field) {
        field(dbf::text("god", 4), row.period.god);
        field(dbf::number("kv", 1), row.period.kv);
        field(dbf::text("nkv", 16), row.nkv);
        field(dbf::text("shapka0", 150), row.shapka0);
        field(dbf::text("shapka1", 150), row.shapka1);
        field(dbf::text("shapka3", 150).optional(), row.shapka3);
    }
};

/// The version record `f02501x0`.
struct VersionRow {
    Period version;
    std::int64_t varr = 0;  ///< check field

    static constexpr std::int64_t checkOf(Period version) { return std::int64_t{version.god} * 7 + version.kv * 131LL; }

    static void describe(auto& row, auto&& field) {
        field(dbf::text("god", 4), row.version.god);
        field(dbf::number("kv", 1), row.version.kv);
        field(dbf::number("varr", 8), row.varr);
    }
};

/// The installation settings `puti`.
struct PutiRow {
    QString p0;   ///< data root
    QString p0d;  ///< folder of the exchange set on disk
    QString p0e;  ///< folder of the e-mail package
    QString p0z;  ///< additions folder of the publication
    QString p0k;  ///< a further folder, which nothing reads
    int var = 0;  ///< the `Variant`

    static void describe(auto& row, auto&& field) {
        field(dbf::text("p0", 254), row.p0);
        field(dbf::text("p0d", 254), row.p0d);
        field(dbf::text("p0e", 254), row.p0e);
        field(dbf::text("p0z", 254).optional(), row.p0z);
        field(dbf::text("p0k", 254).optional(), row.p0k);
        field(dbf::number("var", 1), row.var);
    }
};

}  // namespace korvint
