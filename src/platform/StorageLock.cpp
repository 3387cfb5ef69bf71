#include "platform/StorageLock.h"

#include <QDir>

StorageLock::StorageLock(const QString &folder)
    : lock(QDir(folder).filePath("brumdex.lock"))
{
    if (QDir().mkpath(folder) && acquire())
        return;
    refusal = lock.error() == QLockFile::LockFailedError
                  ? QString("Brumdex is already running on the storage folder %1.").arg(folder)
                  : QString("The storage folder %1 cannot be used.").arg(folder);
}

bool StorageLock::acquire()
{
    lock.setStaleLockTime(0);
    // A killed app can leave a file that QLockFile does not see through: still empty, or naming a
    // process id that is in use again. Removal is safe, as it fails while the holder lives.
    return lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock());
}
