/*
 * Decides at each launch whether to ask for a rating, and remembers the outcome in an INI file.
 * setUp must come before appLaunched, which reads the rules. Any stored answer ends the unasked
 * prompts, while askLater only moves the earliest day.
 */
#include "platform/desktop/StageRatePrompt.h"

#include <QDate>

namespace {

constexpr auto launchesKey = "launches";
constexpr auto notBeforeKey = "notBefore";
constexpr auto answerKey = "answer";

} // namespace

StageRatePrompt::StageRatePrompt(const QString &memoryFile, QUrl storeAddress, Device &device)
    : memory(memoryFile, QSettings::IniFormat)
    , storeAddress(std::move(storeAddress))
    , device(device)
{
}

void StageRatePrompt::appLaunched()
{
    const qint64 launches = qint64{memory.value(launchesKey).toInt()} + 1;
    memory.setValue(launchesKey, launches);
    // The wait starts at the first launch, and later launches do not restart it. With
    // daysUntilPrompt at 7, a first launch on a Monday allows the prompt from the next Monday on,
    // that day included.
    if (!memory.contains(notBeforeKey))
        waitDays(rules.daysUntilPrompt);

    const QDate notBefore = QDate::fromString(memory.value(notBeforeKey).toString(), Qt::ISODate);
    const bool due = launches >= rules.launchesUntilPrompt && QDate::currentDate() >= notBefore;
    if (due && !memory.contains(answerKey) && !storeAddress.isEmpty())
        showPrompt(rules.title, rules.message);
}

void StageRatePrompt::showPrompt(const QString &title, const QString &message)
{
    shownTitle = title;
    shownMessage = message;
    shown = true;
    emit changed();
}

void StageRatePrompt::rateNow()
{
    close();
    if (storeAddress.isEmpty())
        return;
    memory.setValue(answerKey, "rated");
    device.openInBrowser(storeAddress);
}

void StageRatePrompt::askLater()
{
    waitDays(rules.daysUntilReminder);
    close();
}

void StageRatePrompt::neverAsk()
{
    memory.setValue(answerKey, "declined");
    close();
}

void StageRatePrompt::waitDays(int days)
{
    memory.setValue(notBeforeKey, QDate::currentDate().addDays(days).toString(Qt::ISODate));
}

void StageRatePrompt::close()
{
    shown = false;
    emit changed();
}
