#include "catalogue/CollectionString.h"
#include "catalogue/MasterCatalogue.h"

// Whatever the server sends, the catalogue can still be stored and read back.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    TrainEntries catalogue(2);
    if (const auto rows = readMasterCatalogue(QByteArray(data, qsizetype(size))))
        mergeMasterCatalogue(catalogue, *rows);
    if (readCollectionString(writeCollectionString(catalogue)) != catalogue)
        std::abort();
    return 0;
}
