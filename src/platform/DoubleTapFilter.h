#pragma once

#include <QObject>

// While it lives, a touch that quickly follows another is a touch like any other. Qt 6.4 makes it
// a double click, and drops all the rest of it unless the control under the finger accepts that.
class DoubleTapFilter : public QObject
{
public:
    DoubleTapFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
