#pragma once

#include <QCryptographicHash>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

struct Range {
    double from;
    double to;
};

// Chance that repeats: the same seed gives the same throws on every run. Throw only once per
// argument list, because compilers differ in the order they evaluate arguments.
class Dice
{
public:
    // Not qHash(), whose values depend on the processor and the Qt version.
    explicit Dice(const QString &seed)
        : m_generator(qFromBigEndian<quint32>(
            QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1).constData()))
    {
    }

    int below(qsizetype limit) { return m_generator.bounded(int(limit)); }
    double between(double from, double to) { return from + m_generator.bounded(1.0) * (to - from); }
    double within(Range range) { return between(range.from, range.to); }
    QPointF offset(double reach) { return {between(-reach, reach), between(-reach, reach)}; }

private:
    QRandomGenerator m_generator;
};
