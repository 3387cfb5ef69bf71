#include "catalogue/CollectionString.h"
#include "stats/Recount.h"

// Whatever is stored, what is read from it survives another save and restore.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    TrainEntries catalogue(2);
    restoreMarks(catalogue, readCollectionString(QString::fromUtf8(data, qsizetype(size))));
    countTotals(spreadOwnMarks(catalogue));
    if (readCollectionString(writeCollectionString(catalogue)) != catalogue)
        std::abort();
    return 0;
}
