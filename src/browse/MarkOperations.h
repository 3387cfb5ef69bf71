#pragma once

#include "catalogue/Catalogue.h"
#include "platform/Services.h"

#include <QtQml/qqmlregistration.h>

// The buttons of the detail screen, and the marks that they show. A change is worked out once,
// from those marks, and given to every entry of the figure.
class MarkOperations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool own MEMBER own NOTIFY changed)
    Q_PROPERTY(bool want MEMBER want NOTIFY changed)
    Q_PROPERTY(int totalQuan MEMBER totalQuan NOTIFY changed)

public:
    MarkOperations(Catalogue &catalogue, const Services &services);

    void select(const TrainEntry &figure, const QString &marketplaceLink);

    // Reads the selected figure's marks from the catalogue.
    void showMarks();

public slots:
    void hitOwn();
    void hitWant();
    void hitBuy();
    void plusQuanPress();
    void minQuanPress();

signals:
    void changed();

    // A button has changed the catalogue.
    void marked();

private:
    void changeEntries(const QString &category, const QString &action,
                       const std::function<void(TrainEntry &)> &change);

    Catalogue &catalogue;
    Analytics &analytics;
    Device &device;

    // The figure on the detail screen.
    std::optional<int> currentClickID;
    QString currentClickName;
    QString ebayLink;
    bool own = false;
    bool want = false;
    int totalQuan = 0; // its copies
};
