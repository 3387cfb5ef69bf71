/*
 * Holds the question being asked, for QML to draw and answer. The callbacks double as the state:
 * askingText and picking are true while onText or onPicked is set, so clearing both ends the
 * question. An answer comes in through acceptText or acceptItem, and close cancels without calling
 * back.
 */
#pragma once

#include "platform/Dialogues.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Asks its questions in dialogues drawn over the stage, one at a time.
class StageDialogues : public QObject, public Dialogues
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DesktopServices")
    Q_PROPERTY(bool askingText READ isAskingText NOTIFY changed)
    Q_PROPERTY(bool picking READ isPicking NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(QString prompt MEMBER prompt NOTIFY changed)
    Q_PROPERTY(QStringList items MEMBER items NOTIFY changed)
    Q_PROPERTY(int startIndex MEMBER startIndex NOTIFY changed)
    Q_PROPERTY(QString acceptButton MEMBER acceptButton NOTIFY changed)
    Q_PROPERTY(QString cancelButton MEMBER cancelButton NOTIFY changed)

public:
    bool isSupported() const override { return true; }
    void askText(const TextQuestion &question, OnText onAccepted) override;
    void pick(const PickerQuestion &question, OnPicked onAccepted) override;

    bool isAskingText() const { return bool(onText); }
    bool isPicking() const { return bool(onPicked); }

public slots:
    void acceptText(const QString &typed);
    void acceptItem(int index);
    void close();

signals:
    void changed();

private:
    QString title;
    QString message;
    QString prompt;
    QStringList items;
    int startIndex = 0;
    QString acceptButton;
    QString cancelButton;
    // At most one of the two is set, because askText and pick both call close first. An empty
    // callback would leave askingText or picking false.
    OnText onText;
    OnPicked onPicked;
};
