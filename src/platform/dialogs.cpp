#include "platform/dialogs.h"

#include "platform/errors.h"
#include "platform/pointer.h"
#include "platform/textlimit.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace vs {
namespace {
DialogService* g_installed = nullptr;

QString titled(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(DialogService::kProgramTitle) : title;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer firstAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::Ok:
        case Buttons::OkCancel:
            break;
    }
    return Answer::Ok;
}

// Each answer and the button that gives it.
constexpr std::pair<Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},       {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},     {Answer::No, QMessageBox::No},
    {Answer::Retry, QMessageBox::Retry},
};

QMessageBox::StandardButton standardButton(Answer a) {
    for (const auto& [answer, button] : kAnswerButtons)
        if (answer == a)
            return button;
    return QMessageBox::Ok;
}
}  // namespace

DialogService& DialogService::instance() {
    static QtDialogService real;
    return g_installed ? *g_installed : real;
}

void DialogService::install(DialogService* service) {
    g_installed = service;
}

DialogService* DialogService::installed() {
    return g_installed;
}

Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title,
               std::optional<Answer> defaultAnswer) {
    VS_REQUIRE(!defaultAnswer || standardButtons(buttons).testFlag(standardButton(*defaultAnswer)),
               "default answer " << int(*defaultAnswer) << " is none of the buttons "
                                 << int(buttons) << " of \"" << text.toStdString() << '"');
    return DialogService::instance().message({text, titled(title), icon, buttons, defaultAnswer});
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return fitText(DialogService::instance().input({prompt, titled(title), defaultText}));
}

std::optional<QString> fileDialog(const FileRequest& request) {
    return DialogService::instance().file(request);
}

QStringList qtFileFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            // "All Files" also lists the names without a dot, as the
            // original's "*.*" did.
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return out;
}

Answer QtDialogService::message(const MessageRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    // Messages carry names from files and databases: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(r.text);
    switch (r.icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    box.setStandardButtons(standardButtons(r.buttons));
    box.setDefaultButton(standardButton(r.defaultAnswer.value_or(firstAnswer(r.buttons))));
    const int pressed = box.exec();
    for (const auto& [answer, button] : kAnswerButtons)
        if (pressed == button)
            return answer;
    // Closed by Escape or the title bar.
    return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QString QtDialogService::input(const InputRequest& r) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(r.title);
    dlg.setLabelText(r.prompt);
    // Prompts carry country names; the dialog's one label is made by
    // setLabelText and offers no text format of its own.
    for (QLabel* label : dlg.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dlg.setTextValue(r.defaultText);
    if (auto* line = dlg.findChild<QLineEdit*>())
        limitText(line);
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

std::optional<QString> QtDialogService::file(const FileRequest& r) {
    QFileDialog dlg(QApplication::activeWindow(), r.title, r.directory);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // The descriptions carry their patterns already ("Kambrel File (*.VSR)"),
    // or name other ones; the list shows each as written, and the patterns
    // Qt's form appends only choose the files.
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtFileFilters(r.filter);
    dlg.setNameFilters(filters);
    if (!filters.isEmpty())
        dlg.selectNameFilter(filters.value(std::max(0, r.filterIndex - 1)));
    if (r.mode == FileRequest::Mode::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        // The original accepted a typed name that names no file.
        dlg.setFileMode(QFileDialog::AnyFile);
    }
    // The callers ask about overwriting themselves. Name filters match
    // without regard to case ("*.VSR" also lists "x.vsr") as long as the
    // filter carries no QDir::CaseSensitive.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

}  // namespace vs
