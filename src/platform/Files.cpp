/*
 * Writes to a temporary file that takes the target's place only at commit(), which a failed or
 * short write never reaches.
 */
#include "platform/Files.h"

#include <QSaveFile>

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
