#pragma once

#include <QLockFile>

// Keeps a storage folder to one running app, since two would overwrite each other's marks.
class StorageLock
{
public:
    // Creates the folder when it is missing.
    explicit StorageLock(const QString &folder);

    // Why the folder is not ours, in one line for the user; empty when it is.
    QString problem() const { return refusal; }

private:
    bool acquire();

    QLockFile lock;
    QString refusal;
};
