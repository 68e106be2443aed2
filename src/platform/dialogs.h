#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vs {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // The button Enter presses; none: the first of the set.
    std::optional<Answer> defaultAnswer;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    // "desc|pattern|desc|pattern", the original's filter form.
    QString filter;
    // 1-based index of the preselected file type; 0 selects the first.
    int filterIndex = 0;
    QString directory;
    QString fileName;
};

// The one place that opens message boxes, input boxes and file dialogs.
// Windows call the free functions below; tests install a scripted service.
class DialogService {
public:
    virtual ~DialogService() = default;

    static DialogService& instance();
    // Installs service (not owned); nullptr restores the real dialogs.
    static void install(DialogService* service);
    // The installed service; nullptr while the real dialogs answer.
    static DialogService* installed();

    static constexpr const char* kProgramTitle = "Valsorin";

    virtual Answer message(const MessageRequest& request) = 0;
    // Cancel returns the empty text.
    virtual QString input(const InputRequest& request) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> file(const FileRequest& request) = 0;
};

// A message box; an empty title becomes the program's title.
Answer message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
               const QString& title = QString(),
               std::optional<Answer> defaultAnswer = std::nullopt);
// An input box; its answer takes kMaxTextLength characters at most.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
std::optional<QString> fileDialog(const FileRequest& request);

// "desc|pattern|…" to Qt's "desc (pattern)" form, one entry per type;
// patterns split on ";", "*.*" read as every name. The real dialog shows
// only the descriptions.
QStringList qtFileFilters(const QString& filter);

// The real service: Qt's dialogs, non-native, parented to the active window.
class QtDialogService : public DialogService {
public:
    Answer message(const MessageRequest& request) override;
    QString input(const InputRequest& request) override;
    std::optional<QString> file(const FileRequest& request) override;
};

}  // namespace vs
