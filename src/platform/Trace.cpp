/*
 * Defines the category under which the trace messages are logged.
 */
#include "platform/Trace.h"

Q_LOGGING_CATEGORY(trace, "brumdex")
