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

// A time under one of the original's time patterns ("hh:mm AM/PM"): h, hh
// (hour, twelve-hour when the pattern holds AM/PM or am/pm), n, nn or an m
// run right after an hour (minute), s, ss (second), AM/PM and am/pm;
// everything else is literal.
QString formatTime(const QTime& time, const QString& pattern);

// Whether a box's display pattern is a date or time pattern rather than a
// number pattern: it holds date or time letters and no digit placeholder.
bool isDateTimePattern(const QString& pattern);

// A box's content under a date or time pattern: the content is read as the
// program stores times ("HH:mm:ss", or "HH:mm") when the pattern shows an
// hour, and as it stores dates ("yyyy-MM-dd") otherwise. A content that is
// no such time or date is shown unchanged.
QString formatDateTimeText(const QString& content, const QString& pattern);

}  // namespace vs
