#pragma once

#include <QUrl>

// What every platform can do.
class Device
{
public:
    virtual ~Device() = default;

    virtual void openInBrowser(const QUrl &url) = 0;

    // For as long as the app runs.
    virtual void keepScreenAwake() = 0;
};
