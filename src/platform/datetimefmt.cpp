/*
 * Turns dates and times into text by letter patterns, whatever the letters' case. Both formatters
 * walk the pattern in runs of one repeated character, let a run's length choose the form, and copy
 * what they do not recognise. formatDateTimeText parses a text, hands the result to one of them,
 * and returns the text unchanged when it does not parse. isDateTimePattern tells such patterns
 * from those for numbers.
 */
#include "platform/datetimefmt.h"

#include <QLocale>

namespace vs {

QString clockText(const QTime& t) {
    // The 12-hour clock has no hour 0: 00:05:09 becomes 12:05:09 AM, and 13:05:09 becomes 01:05:09
    // PM.
    int h = t.hour() % 12;
    if (h == 0)
        h = 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// Needs a valid date, which formatDateTimeText checks before calling. With English names, 5 March
// 2024 under d-mmm-yy gives 5-Mar-24; day and month names follow the system's locale.
QString formatDate(const QDate& date, const QString& pattern) {
    const QLocale locale = QLocale::system();
    QString out;
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c) ++run;
        if (c == u'd') {
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (run == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (c == u'm') {
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            else if (run == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(date.month(), QLocale::LongFormat);
        } else if (c == u'y') {
            // One or two letters give the last two digits, padded, so 2005 reads 05; three or more
            // give the whole year.
            if (run <= 2)
                out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            else
                out += QString::number(date.year());
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

namespace {
int runAt(const QString& pattern, int i) {
    const QChar c = pattern[i].toLower();
    int run = 1;
    while (i + run < pattern.size() && pattern[i + run].toLower() == c) ++run;
    return run;
}

// Near the end of the pattern mid() returns fewer than five characters, which then simply do not
// match.
bool ampmAt(const QString& pattern, int i) {
    return pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0;
}
}  // namespace

QString formatTime(const QTime& time, const QString& pattern) {
    // Looked up in the whole pattern beforehand, because the hour is usually written before the
    // marker that decides its form.
    const bool twelve = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    bool afterHour = false;  // only separators since the last hour letters
    int i = 0;
    while (i < pattern.size()) {
        // Has to come before the runs are taken, or the marker's letters would be copied out as
        // they stand. Its first letter decides between AM and am.
        if (ampmAt(pattern, i)) {
            const bool upper = pattern[i].isUpper();
            out += time.hour() < 12 ? (upper ? QStringLiteral("AM") : QStringLiteral("am"))
                                    : (upper ? QStringLiteral("PM") : QStringLiteral("pm"));
            i += 5;
            afterHour = false;
            continue;
        }
        const QChar c = pattern[i].toLower();
        const int run = runAt(pattern, i);
        if (c == u'h') {
            int h = time.hour();
            if (twelve) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += run == 1 ? QString::number(h) : two(h);
            afterHour = true;
        } else if (c == u'n' || (c == u'm' && afterHour)) {
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            afterHour = false;
        } else if (c == u's') {
            out += run == 1 ? QString::number(time.second()) : two(time.second());
            afterHour = false;
        } else {
            out += pattern.mid(i, run);
            if (c.isLetterOrNumber())
                afterHour = false;
        }
        i += run;
    }
    return out;
}

bool isDateTimePattern(const QString& pattern) {
    bool letters = false;
    for (QChar ch : pattern) {
        // A digit placeholder marks a number pattern and settles the answer at once, even after
        // date letters.
        if (ch == u'#' || ch == u'0')
            return false;
        const QChar c = ch.toLower();
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's')
            letters = true;
    }
    return letters;
}

QString formatDateTimeText(const QString& content, const QString& pattern) {
    const QString text = content.trimmed();
    // An h anywhere makes this a time pattern, and the content must then read as a time, with or
    // without seconds.
    if (pattern.contains(u'h', Qt::CaseInsensitive)) {
        QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(text, QStringLiteral("HH:mm"));
        return t.isValid() ? formatTime(t, pattern) : content;
    }
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // The content goes back untrimmed when it is no date; 2024-03-05 under dd/mm/yy gives
    // 05/03/24.
    return d.isValid() ? formatDate(d, pattern) : content;
}

}  // namespace vs
