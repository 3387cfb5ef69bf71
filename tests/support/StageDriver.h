#pragma once

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

// Uses the stage as a person would. Parts go by their names, nested with "/":
// "largePhoto/tName". Only what is visible is found; points are in stage pixels.
class StageDriver
{
public:
    QQuickItem *find(const QString &path) const;
    bool shows(const QString &path) const { return find(path); }

    // These wait for the part, and end the test program if it does not come.
    QQuickItem &part(const QString &path) const;
    QString text(const QString &path) const;
    QPointF centre(const QString &path) const;
    void tap(const QString &path);

    void tapAt(QPointF point);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void wheel(QPointF point, int angle);
    void type(const QString &keys);
    void key(Qt::Key key);

    void openPanel();
    void closePanel();
    void choose(const QString &panelEntry);
    void closeDetail();
    void waitForFrame() const;

    QQuickWindow *window = nullptr;
    bool byFinger = false; // touch events in place of the mouse

private:
    QPoint inWindow(QPointF point) const;
    void waitForPanelToClose() const;
};

// While it lives, two taps on one spot make a double click, however slow the machine is.
class QuickTaps
{
public:
    QuickTaps() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(100'000); }
    ~QuickTaps() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(usual); }

private:
    int usual = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

// Ends the test program if the condition does not come true.
void waitFor(const std::function<bool()> &condition, const QString &what);
