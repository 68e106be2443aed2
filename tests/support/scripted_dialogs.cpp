/*
 * Stands in for the dialog service while the object lives. The chained methods queue steps at the
 * back; message(), input() and file() each record their question, take one step from the front
 * through next() and check that its type suits the dialog. A step of the wrong type is used up,
 * fails the test and yields a fallback result, so the program under test can go on.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vs::test {

ScriptedDialogs::ScriptedDialogs() {
    DialogService::install(this);
}
ScriptedDialogs::~ScriptedDialogs() {
    // An answer no dialog took means a question the test expected never
    // came.
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted dialog answer(s) left unused";
    // The service must not keep pointing at this object once it is destroyed.
    DialogService::install(nullptr);
}

ScriptedDialogs& ScriptedDialogs::answer(Answer a) {
    m_script.emplace_back(a);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::type(const QString& text) {
    m_script.emplace_back(text);
    return *this;
}
// A path is stored as the same QString type as a typed text, so the script cannot tell choose()
// from type(); only the order of the steps keeps them apart.
ScriptedDialogs& ScriptedDialogs::choose(const QString& path) {
    m_script.emplace_back(path);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::cancelFile() {
    m_script.emplace_back(Cancel{});
    return *this;
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const auto& q : m_asked) out << q.text;
    return out;
}

// On an empty script this reports the failure itself and returns nothing; the callers test the
// result first and so add no second failure.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::next(const QString& what) {
    if (m_script.empty()) {
        ADD_FAILURE() << "unscripted dialog: " << what.toStdString();
        return std::nullopt;
    }
    std::optional<Step> s(std::move(m_script.front()));
    m_script.pop_front();
    return s;
}

Answer ScriptedDialogs::message(const MessageRequest& r) {
    m_asked.push_back({Kind::Message, r.text, r.title, r.icon, r.buttons, {}, {}, r.defaultAnswer});
    auto s = next(r.text);
    if (s && std::holds_alternative<Answer>(*s))
        return std::get<Answer>(*s);
    if (s)
        ADD_FAILURE() << "message box got a non-button answer: " << r.text.toStdString();
    // A box with only an Ok button has no Cancel to return, so Ok is its fallback.
    return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QString ScriptedDialogs::input(const InputRequest& r) {
    m_asked.push_back(
        {Kind::Input, r.prompt, r.title, Icon::None, Buttons::OkCancel, r.defaultText, {}, {}});
    auto s = next(r.prompt);
    if (s && std::holds_alternative<QString>(*s))
        return std::get<QString>(*s);
    // answer(Answer::Cancel) is how a script cancels an input box; a cancelFile() step counts as a
    // wrong answer here.
    if (s && std::holds_alternative<Answer>(*s) && std::get<Answer>(*s) == Answer::Cancel)
        return QString();
    if (s)
        ADD_FAILURE() << "input box got a non-text answer: " << r.prompt.toStdString();
    return QString();
}

std::optional<QString> ScriptedDialogs::file(const FileRequest& r) {
    m_asked.push_back(
        {Kind::File, r.title, r.title, Icon::None, Buttons::OkCancel, r.fileName, r, {}});
    auto s = next(r.title);
    if (s && std::holds_alternative<QString>(*s))
        return std::get<QString>(*s);
    // Only cancelFile() cancels a file dialog without a failure; even Answer::Cancel is reported,
    // as it is a button.
    if (s && !std::holds_alternative<Cancel>(*s))
        ADD_FAILURE() << "file dialog got a button answer";
    return std::nullopt;
}

}  // namespace vs::test
