#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

// One bar of the statistics panel.
struct ChartBar {
    Q_GADGET
    QML_VALUE_TYPE(chartBar)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(qreal extent MEMBER extent)

public:
    QString name;
    int count = 0;
    qreal extent = 0; // the length that the bar grows to, in the panel's pixels
};
