/*
 * Writes each analytics hit as a line of JSON. setUp must run first, because it opens the file;
 * until then, or when opening fails, append drops the hits without a word.
 */
#include "platform/desktop/AnalyticsLog.h"

#include "platform/Trace.h"

#include <QJsonDocument>

AnalyticsLog::AnalyticsLog(const QString &path, bool supported)
    : file(path)
    , supported(supported)
{
}

void AnalyticsLog::setUp(const QString &property)
{
    propertyId = property;
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        qCInfo(trace).noquote() << "The analytics log cannot be written:" << file.errorString();
}

void AnalyticsLog::sendScreenView(const QString &name)
{
    append({{"screen", name}});
}

void AnalyticsLog::sendEvent(const AnalyticsEvent &event)
{
    append({{"category", event.category},
            {"action", event.action},
            {"label", event.label},
            {"value", event.value}});
}

void AnalyticsLog::enableAdvertisingId()
{
    advertisingId = true;
}

void AnalyticsLog::append(QJsonObject hit)
{
    if (!file.isOpen())
        return;
    // Stamped on at writing time, so a hit carries the flag as it stood then: enabling it changes
    // later lines only.
    hit.insert("property", propertyId);
    hit.insert("collectsAdvertisingId", advertisingId);
    file.write(QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n');
}
