#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace vs::test {

// Answers every dialog from a script and records each question.
// Install it for the lifetime of a test: ScriptedDialogs dialogs; ...
// A question with no scripted answer fails the test and gets Cancel, an
// empty input or a cancelled file dialog; an answer still unused when the
// service goes fails the test too.
class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Input, File };
    struct Question {
        Kind kind;
        QString text;   // message text, input prompt, file dialog title
        QString title;  // message and input title
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QString defaultText;  // input default, file name box
        FileRequest file;
        std::optional<Answer> defaultAnswer;  // a message's Enter button, if set
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Scripted answers, used in order, whatever kind of dialog asks.
    ScriptedDialogs& answer(Answer a);
    ScriptedDialogs& type(const QString& text);    // input box
    ScriptedDialogs& choose(const QString& path);  // file dialog
    ScriptedDialogs& cancelFile();                 // file dialog

    const std::vector<Question>& asked() const { return m_asked; }
    QStringList texts() const;
    int pending() const { return int(m_script.size()); }
    // Drops the record of what was asked so far.
    void forget() { m_asked.clear(); }

    Answer message(const MessageRequest& request) override;
    QString input(const InputRequest& request) override;
    std::optional<QString> file(const FileRequest& request) override;

private:
    struct Cancel {};
    using Step = std::variant<Answer, QString, Cancel>;
    std::optional<Step> next(const QString& what);

    std::deque<Step> m_script;
    std::vector<Question> m_asked;
};

}  // namespace vs::test
