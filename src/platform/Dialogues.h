/*
 * Interface for modal text and list questions. Each question is a plain struct, and its answer
 * arrives through the handler passed along with it, so whatever that handler captures must still
 * be alive when the user accepts.
 */
#pragma once

#include <QStringList>

#include <functional>

struct TextQuestion {
    QString title;
    QString message;
    QString acceptButton;
    QString prompt;
    QString cancelButton;
};

struct PickerQuestion {
    QString title;
    QStringList items;
    int startIndex;
    QString acceptButton;
    QString cancelButton;
};

// Modal questions. The handler runs later, and only when the user accepts.
class Dialogues
{
public:
    using OnText = std::function<void(const QString &typed)>;
    using OnPicked = std::function<void(int index)>;

    virtual ~Dialogues() = default;

    virtual bool isSupported() const = 0;
    virtual void askText(const TextQuestion &question, OnText onAccepted) = 0;
    virtual void pick(const PickerQuestion &question, OnPicked onAccepted) = 0;
};
