#pragma once

#include "browse/Rows.h"
#include "catalogue/Catalogue.h"

#include <QHash>

struct RowOptions {
    bool showYearAndWave;
    bool writeBackMarks; // an entry keeps the marks that it borrows
};

// Makes the figure rows of one list build. An entry that carries no mark borrows that of the last
// marked entry of its figure.
class RowMaker
{
public:
    explicit RowMaker(Catalogue &catalogue);

    FigureRow figureRow(qsizetype position, RowOptions options);
    FigureRow packMember(qsizetype position);

private:
    struct FigureMarks {
        Mark last = Mark::Neither;
        qsizetype lastPosition = 0;
        bool anyOwned = false;
        bool anyWanted = false; // and not owned
    };

    FigureRow markedCopy(qsizetype position, bool writeBack);
    void remember(qsizetype position);

    Catalogue &catalogue;
    QHash<int, FigureMarks> marksById;
};
