/*
 * Finds the text for a placeholder and completes a form's heading with the organization's details.
 * A placeholder such as "<nmesr>", which differs between documents, brings its own text; the
 * others are looked up in the period and header of the context.
 */
#include "output/documents/placeholders.h"

#include <map>

namespace korvint {

QString textOf(const Placeholder& placeholder, const DocumentContext& context) {
    // What counts is whether a text was given, so an empty one is used too and no lookup follows.
    if (placeholder.text) return *placeholder.text;
    const CurrentPeriod& current = context.current;
    const ReportHeader& header = context.header;
    const std::map<QString, QString> vocabulary = {
        {"<shapka0>", current.r_shapka0}, {"<shapka1>", current.r_shapka1}, {"<shapka3>", current.r_shapka3},
        {"<god>", current.r_god},         {"<datot>", current.datot},       {"<edi>", current.r_edi},
        {"<kedi>", current.r_kedi},       {"<npr>", header.r_npr},          {"<unn>", header.r_unn},
        {"<vdeyt>", header.r_vdeyt},      {"<kvdeyt>", header.r_kvdeyt},    {"<formm>", header.r_formm},
        {"<f1>", header.r_kformm},        {"<noypr>", header.r_noypr},      {"<koypr>", header.r_koypr},
        {"<adress>", header.r_adress},
    };
    // An unknown name throws std::out_of_range, so a new placeholder without a text needs an entry
    // above.
    return vocabulary.at(placeholder.name);
}

Placeholders withOrganizationDetails(Placeholders heading, Edition edition) {
    const Placeholders details =
        edition == Edition::From2012
            ? Placeholders{"<npr>", "<unn>", "<vdeyt>", "<formm>", "<noypr>", "<edi>", "<adress>"}
            : Placeholders{"<npr>",   "<unn>",   "<vdeyt>", "<kvdeyt>", "<formm>", "<f1>",
                           "<noypr>", "<koypr>", "<edi>",   "<kedi>",   "<adress>"};
    // The details go behind the heading, as the list follows the order of the template.
    heading.insert(heading.end(), details.begin(), details.end());
    return heading;
}

}  // namespace korvint
