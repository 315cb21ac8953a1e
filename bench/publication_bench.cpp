/*
 * Times the building of the IVS data set and the publication of up to 200 heads with the merge
 * that follows.
 */
#include <QTemporaryDir>

#include "exchange/ivs_data_set.h"
#include "exchange/publication.h"
#include "generated_site.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(BuildIvsDataSet) {
    for (auto _ : state) workstation.commit(buildIvsDataSet);
}

KORVINT_BENCHMARK(PublishAndMerge200Heads) {
    std::vector fx5 = workstation.read().organizations();
    std::erase_if(fx5, [](const Organization& row) { return row.key.isMember(); });
    fx5.resize(std::min<std::size_t>(fx5.size(), 200));
    for (auto _ : state) {
        // A new folder in each round, so that the merge meets only the set just written; making it
        // is part of the measured time.
        const QTemporaryDir shared;
        workstation.folders.u0z = shared.filePath("1/");
        workstation.files.makeFolder(shared.filePath("1"));
        writePublicationSet(workstation, fx5);
        mergePublicationSet(workstation);
    }
}

}  // namespace
}  // namespace korvint
