/*
 * Puts a question's texts into the properties, keeps its callback, and runs that callback when the
 * answer comes in. Starting a question closes the one before it, whose callback is then dropped
 * uncalled.
 */
#include "platform/desktop/StageDialogues.h"

void StageDialogues::askText(const TextQuestion &question, OnText onAccepted)
{
    close();
    title = question.title;
    message = question.message;
    prompt = question.prompt;
    acceptButton = question.acceptButton;
    cancelButton = question.cancelButton;
    onText = std::move(onAccepted);
    emit changed();
}

void StageDialogues::pick(const PickerQuestion &question, OnPicked onAccepted)
{
    close();
    title = question.title;
    items = question.items;
    startIndex = question.startIndex;
    acceptButton = question.acceptButton;
    cancelButton = question.cancelButton;
    onPicked = std::move(onAccepted);
    emit changed();
}

void StageDialogues::acceptText(const QString &typed)
{
    // Copied before close() clears it, and run after, so that a handler can ask the next question
    // without close() wiping it out.
    const OnText handler = onText;
    close();
    if (handler)
        handler(typed);
}

void StageDialogues::acceptItem(int index)
{
    const OnPicked handler = onPicked;
    close();
    // An empty picker has nothing to accept.
    if (handler && index >= 0 && index < items.size())
        handler(index);
}

void StageDialogues::close()
{
    onText = {};
    onPicked = {};
    emit changed();
}
