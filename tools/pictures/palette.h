#pragma once

#include "dice.h"

#include <QColor>
#include <QList>
#include <QStringList>

// A few colours that go together. Converts from "#rrggbb #aarrggbb ..." to keep the tables short.
class Palette
{
public:
    Palette(const char *names)
    {
        for (const QString &name : QString::fromLatin1(names).split(u' '))
            m_colours.append(QColor::fromString(name));
    }

    qsizetype size() const { return m_colours.size(); }
    // Starts again from the first colour after the last.
    QColor operator[](qsizetype index) const { return m_colours[index % size()]; }
    QColor any(Dice &dice) const { return m_colours[dice.below(size())]; }

private:
    QList<QColor> m_colours;
};

// Slightly violet, because black shadows make bright colours look dirty. Opacity is 0 to 255.
inline QColor shadow(int opacity)
{
    return {20, 10, 40, opacity};
}
