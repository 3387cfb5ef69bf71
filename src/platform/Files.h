#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole file or leaves no trace of it, even when the app is killed meanwhile.
[[nodiscard]] bool writeAtomically(const QString &path, const QByteArray &bytes);
