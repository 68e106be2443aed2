#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace vs {

// The clock text "HH:MM:SS AM/PM": twelve-hour, two digits each, a literal
// AM or PM (midnight reads "12:00:05 AM").
QString clockText(const QTime& time);

// A date under one of the original's date patterns ("ddd,mmm-dd-yyyy",
// "MMM DD, YYYY", "MMM-DD-YYYY", "DDDD", "DDD-MMM-YYYY", "MMM-YYYY").
// Letters are case-insensitive: d, dd (day), ddd, dddd (weekday name),
// m, mm (month), mmm, mmmm (month name), yy, yyyy (year); everything else is
// literal. Day and month names come from the system locale.
QString formatDate(const QDate& date, const QString& pattern);

}  // namespace vs
