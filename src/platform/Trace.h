#pragma once

#include <QLoggingCategory>

// The debug trace.
Q_DECLARE_LOGGING_CATEGORY(trace)
