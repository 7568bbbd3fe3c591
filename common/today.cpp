/*
 * Gives the system's local date as ten characters, month first.
 */
#include "common/today.h"

#include <QDate>

Text TodayText() { return QDate::currentDate().toString(u"MM-dd-yyyy").toStdU32String(); }
