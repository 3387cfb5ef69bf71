#pragma once

#include "platform/Device.h"
#include "platform/RatePrompt.h"

#include <QSettings>
#include <QtQml/qqmlregistration.h>

// The rate prompt as a dialogue over the stage. It keeps its launch count and the user's answer
// in a file, and appears unasked only when there is a store to send the user to.
class StageRatePrompt : public QObject, public RatePrompt
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DesktopServices")
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(QString title MEMBER shownTitle NOTIFY changed)
    Q_PROPERTY(QString message MEMBER shownMessage NOTIFY changed)
    Q_PROPERTY(QString rateButton READ rateButton NOTIFY changed)
    Q_PROPERTY(QString laterButton READ laterButton NOTIFY changed)
    Q_PROPERTY(QString neverButton READ neverButton NOTIFY changed)

public:
    StageRatePrompt(const QString &memoryFile, QUrl storeAddress, Device &device);

    bool isSupported() const override { return true; }
    void setUp(const Setup &setup) override { rules = setup; }
    void appLaunched() override;
    void showPrompt(const QString &title, const QString &message) override;

    QString rateButton() const { return rules.rateButton; }
    QString laterButton() const { return rules.laterButton; }
    QString neverButton() const { return rules.neverButton; }

public slots:
    void rateNow();
    void askLater();
    void neverAsk();

signals:
    void changed();

private:
    void waitDays(int days);
    void close();

    QSettings memory;
    QUrl storeAddress;
    Device &device;
    Setup rules;
    bool shown = false;
    QString shownTitle;
    QString shownMessage;
};
