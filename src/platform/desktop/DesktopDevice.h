/*
 * Declares the browser and screen-awake services for a desktop session.
 */
#pragma once

#include "platform/Device.h"

class DesktopDevice : public Device
{
public:
    void openInBrowser(const QUrl &url) override;
    void keepScreenAwake() override;
};
