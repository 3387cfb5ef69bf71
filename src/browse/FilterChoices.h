#pragma once

#include "browse/ViewKind.h"
#include "catalogue/Catalogue.h"
#include "platform/Services.h"

#include <QtQml/qqmlregistration.h>

class FilterPanel;
class ListBuilder;
class ListScrolling;

// What the list entries of the filter panel and the quick-search button do.
class FilterChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")

public:
    FilterChoices(Catalogue &catalogue, ListBuilder &builder, ListScrolling &scrolling,
                  FilterPanel &panel, const Services &services);

public slots:
    void showByAll() { choose(ViewKind::All); }
    void showByOwn() { choose(ViewKind::ByOwn); }
    void showByNotOwn() { choose(ViewKind::ByNotOwn); }
    void showByWant() { choose(ViewKind::ByWant); }
    void showByDuplicates() { choose(ViewKind::ByDupes); }
    void showByThree() { choose(ViewKind::ByThree); }
    void showByMulti() { choose(ViewKind::ByMulti); }
    void showBySpecial() { choose(ViewKind::BySpecial); }

    // These ask for a value. Where there are no dialogues, each tap steps to the next value.
    void showByNum();
    void showByChar();
    void showBySeries();
    void showByRarity();

private:
    // A list whose value is picked.
    struct Picker {
        ViewKind kind;
        QString title;
        QStringList labels;
        QStringList values; // what each label stands for
        QString *search;
        int *start;
    };

    void begin();
    void choose(ViewKind kind);
    void pick(const Picker &picker);
    void show(ViewKind kind, QString &search, const QString &value);
    void report(ViewKind kind, const QString &label, int value = 1);

    Catalogue &catalogue;
    ListBuilder &builder;
    ListScrolling &scrolling;
    FilterPanel &panel;
    Dialogues &dialogues;
    Analytics &analytics;

    // Where each picker opens: at its last choice.
    int characterStart = 0;
    int seriesStart = 0;
    int rarityStart = 0;

    // Without dialogues: the value that the next tap takes.
    int showByNumHelp = 1;
    int showByCharHelp = 0;
    int showBySeriesHelp = 0;
};
