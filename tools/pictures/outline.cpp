/*
 * Turns the text of a drawing into a QPainterPath. outline() splits it into words and looks up
 * commands in knownCommands, where an entry says how many numbers to take and how they change the
 * path built so far. S and * replace that whole path, so they affect only what stands before them.
 */
#include "outline.h"

#include <QStringList>
#include <QTransform>

#include <stdexcept>

namespace {

QPainterPath spun(const QPainterPath &path, int count)
{
    QPainterPath result;
    // A count of 4 gives copies at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i)
        result.addPath(QTransform().rotate(360.0 * i / count).map(path));
    return result;
}

QList<double> takeNumbers(QStringList &words, int count)
{
    if (words.size() < count)
        throw std::runtime_error("an outline ends in the middle of a command");
    QList<double> numbers;
    while (numbers.size() < count)
        numbers.append(words.takeFirst().toDouble());
    return numbers;
}

using Numbers = const QList<double> &;

struct Command {
    char letter;
    int numberCount;
    void (*apply)(QPainterPath &, Numbers);
};

// Holds only constants and captureless lambdas, so it is ready before the global motifs call
// outline() at start-up. Keep each number count at 1 or more: the loop in outline() ends because
// every pass uses up words.
const Command knownCommands[] = {
    {'M', 2, [](QPainterPath &p, Numbers n) { p.moveTo(n[0], n[1]); }},
    {'L', 2, [](QPainterPath &p, Numbers n) { p.lineTo(n[0], n[1]); }},
    {'Q', 4, [](QPainterPath &p, Numbers n) { p.quadTo(n[0], n[1], n[2], n[3]); }},
    {'C', 6, [](QPainterPath &p, Numbers n) { p.cubicTo(n[0], n[1], n[2], n[3], n[4], n[5]); }},
    {'O', 3,
     [](QPainterPath &p, Numbers n) {
         p.addEllipse({n[0], n[1]}, n[2], n[2]);
     }},
    {'E', 4,
     [](QPainterPath &p, Numbers n) {
         p.addEllipse({n[0], n[1]}, n[2], n[3]);
     }},
    {'R', 5,
     [](QPainterPath &p, Numbers n) { p.addRoundedRect(n[0], n[1], n[2], n[3], n[4], n[4]); }},
    {'S', 1, [](QPainterPath &p, Numbers n) { p = stroked(p, n[0]); }},
    {'*', 1, [](QPainterPath &p, Numbers n) { p = spun(p, int(n[0])); }},
};

const Command *findCommand(const QString &word)
{
    for (const Command &command : knownCommands) {
        if (word == QLatin1Char(command.letter))
            return &command;
    }
    return nullptr;
}

} // namespace

QPainterPath outline(const char *commands)
{
    QStringList words = QString::fromLatin1(commands).split(u' ', Qt::SkipEmptyParts);
    QPainterPath path;
    // M is first in the table, so text that opens with numbers begins with a move.
    const Command *command = knownCommands;
    while (!words.isEmpty()) {
        if (const Command *next = findCommand(words.first())) {
            command = next;
            words.removeFirst();
        }
        // In "L 15 -15 0 4" the word 0 is no command, so the second pass keeps L and draws on to
        // (0, 4).
        command->apply(path, takeNumbers(words, command->numberCount));
    }
    // Set last because * puts a fresh path in place of the old one. The default odd-even rule
    // would cut holes where shapes overlap.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath stroked(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}
