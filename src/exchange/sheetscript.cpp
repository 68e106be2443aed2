#include "exchange/sheetscript.h"

#include "notation/keys.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <string>

namespace vs {

SheetScript& SheetScript::keys(const QString& notation) {
    if (!notation::parseKeys(notation.toStdString()))
        m_ok = false;
    m_text += notation;
    return *this;
}

SheetScript& SheetScript::entry(const QString& boxText) {
    const auto typed = notation::literalKeys(boxText.toStdString());
    if (!typed) {
        m_ok = false;
        return *this;
    }
    m_text += QString::fromStdString(*typed);
    return *this;
}

SheetScript& SheetScript::number(int n) {
    m_text += QString::number(n);
    return *this;
}

SheetScript& SheetScript::home() {
    return keys(QStringLiteral("{HOME}"));
}

SheetScript& SheetScript::hideColumn() {
    return keys(QStringLiteral("+%O")).keys(QStringLiteral("C")).keys(QStringLiteral("H"));
}

SheetScript& SheetScript::showColumn() {
    return keys(QStringLiteral("+%O")).keys(QStringLiteral("C")).keys(QStringLiteral("U"));
}

SheetScript& SheetScript::down() {
    return keys(QStringLiteral("{DOWN}"));
}

SheetScript& SheetScript::numbersDown(int last) {
    for (int n = 1; n <= last; ++n) number(n).down();
    return *this;
}

SheetScript& SheetScript::nextColumn(int rows) {
    return keys(QStringLiteral("{RIGHT}")).keys(QStringLiteral("{UP %1}").arg(rows));
}

SheetScript& SheetScript::formula(const char* name, std::initializer_list<const char*> args) {
    keys(QStringLiteral("{@}") + QLatin1String(name)).keys(QStringLiteral("{(}"));
    bool first = true;
    for (const char* a : args) {
        if (!first)
            keys(QStringLiteral("{,}"));
        keys(QLatin1String(a));
        first = false;
    }
    return keys(QStringLiteral("{)}"));
}

SheetScript& SheetScript::linest(const char* knownY, const char* knownX, const char* constant) {
    return formula("Linest", {knownY, knownX, constant});
}

SheetScript& SheetScript::forecast(const char* x, const char* knownY, const char* knownX) {
    return formula("Forecast", {x, knownY, knownX});
}

SheetScript& SheetScript::trend(const char* knownY, const char* knownX, const char* newX) {
    return formula("Trend", {knownY, knownX, newX});
}

SheetScript& SheetScript::average(const char* range) {
    return formula("Average", {range});
}

SheetScript& SheetScript::plus(const char* cell) {
    return keys(QStringLiteral("{+}")).keys(QLatin1String(cell));
}

bool SheetScript::isValid() const {
    return m_ok;
}

void checkNumberAnswer(const char* item, const QString& answer) {
    if (!num::tryStrictNumber(answer))
        throw ConversionError(std::string(item) + " answered \"" + answer.toStdString() +
                              "\", no number");
}

}  // namespace vs
