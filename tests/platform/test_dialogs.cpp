/*
 * Checks the dialog layer from two sides. The free functions run against a script that hands back
 * prepared replies and records each request, which shows what titles, icons and defaults reach the
 * service. QtDialogService is then run for real: since its calls block in a modal loop, each test
 * first queues a callback with test::soon, makes the blocking call, and lets the callback inspect
 * the open dialog and close it. The value the call returns then shows how the dialog was closed.
 */
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "support/scripted_dialogs.h"
#include "support/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(Dialogs, UntitledMessagesCarryTheProgramTitle) {
    test::ScriptedDialogs script;
    // One reply for each kind of dialog, queued before the calls that use them: Yes for the
    // message, "2" for the input box, the path for the file dialog.
    script.answer(Answer::Yes).type("2").choose("/tmp/x.VSR");
    EXPECT_EQ(message("Sure?", Icon::Question, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(inputBox("Digits", " Number of Digit"), "2");
    FileRequest req;
    req.title = "Open File";
    // An empty result turns into "" and so fails the comparison instead of reading an empty
    // optional.
    EXPECT_EQ(fileDialog(req).value_or(""), "/tmp/x.VSR");
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].title, "Valsorin");
    EXPECT_EQ(script.asked()[0].icon, Icon::Question);
    // The leading space has to survive: a given title is passed on untrimmed.
    EXPECT_EQ(script.asked()[1].title, " Number of Digit");
    EXPECT_EQ(script.asked()[2].text, "Open File");
}

// Qt's form: the description, then the patterns Qt chooses by; the dialog
// shows only the description.
TEST(Dialogs, FilterTranslation) {
    // "*.*" has to become "*", because Qt's wildcard wants a real dot for "*.*" and would leave
    // out a name such as valsorin-sheet.
    EXPECT_EQ(qtFileFilters("All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP"),
              (QStringList{"All Files (*.*) (*)", "Bitmap Files (*.BMP) (*.BMP)"}));
    // Several patterns under one description are parted by semicolons on the way in and by spaces
    // in Qt's form.
    EXPECT_EQ(qtFileFilters("Pictures|*.bmp;*.ico"), (QStringList{"Pictures (*.bmp *.ico)"}));
    // No filter gives an empty list, not a list holding one empty entry.
    EXPECT_TRUE(qtFileFilters("").isEmpty());
}

// The real file dialog, looked at from inside its modal wait: each
// description shows once, as written, and chooses the files by its own
// patterns, whatever the case of their names.
TEST(RealFileDialog, ShowsEachDescriptionOnceAndMatchesWithoutCase) {
    QTemporaryDir dir;
    for (const char* name :
         {"upper.VSR", "lower.vsr", "Mixed.Vsr", "notes.txt", "picture.bmp", "valsorin-sheet"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    const struct {
        const char* filter;
        // Counts from 1: with "All Files" and "Bitmap Files" in the filter, 2 preselects "Bitmap
        // Files (*.BMP)".
        int filterIndex;
        QStringList shown;
        QString chosen;
        QStringList listed;
    } cases[] = {
        {"Kambrel File (*.VSR)|*.VSR|initialisasi (*.VSR)|*.VSR",
         1,
         {"Kambrel File (*.VSR)", "initialisasi (*.VSR)"},
         "Kambrel File (*.VSR)",
         {"Mixed.Vsr", "lower.vsr", "upper.VSR"}},
        {"All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP",
         1,
         {"All Files (*.*)", "Bitmap Files (*.BMP)"},
         "All Files (*.*)",
         {"Mixed.Vsr", "lower.vsr", "notes.txt", "picture.bmp", "upper.VSR", "valsorin-sheet"}},
        {"All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP",
         2,
         {"All Files (*.*)", "Bitmap Files (*.BMP)"},
         "Bitmap Files (*.BMP)",
         {"picture.bmp"}},
        // A description that names another pattern than the one it chooses by.
        {"Excel Command (Excel.Exe)|valsorin-sheet",
         1,
         {"Excel Command (Excel.Exe)"},
         "Excel Command (Excel.Exe)",
         {"valsorin-sheet"}},
    };
    QtDialogService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        bool looked = false;
        // Must be queued before service.file(), which does not return until the dialog closes. An
        // ASSERT in here leaves only the lambda, so the flag checked after the call tells whether
        // a file dialog was found at all.
        test::soon([&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg) << "no file dialog";
            looked = true;
            // "fileTypeCombo" and "listView" are object names inside Qt's own widget dialog; a
            // native platform dialog has no such children to find.
            auto* types = dlg->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_TRUE(types);
            QStringList shown;
            for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(types->currentText(), c.chosen);
            // The files the list shows once the folder is read.
            auto* list = dlg->findChild<QListView*>("listView");
            ASSERT_TRUE(list);
            QAbstractItemModel* model = list->model();
            // Reads the root index afresh on each call, since the folder fills in while the dialog
            // is open. Rows hidden by the view are left out. The sort goes by character code,
            // capitals first, which is why "Mixed.Vsr" stands before "lower.vsr" in the expected
            // lists.
            auto listed = [&] {
                QStringList names;
                const QModelIndex root = list->rootIndex();
                for (int i = 0; i < model->rowCount(root); ++i)
                    if (!list->isRowHidden(i))
                        names << model->index(i, 0, root).data().toString();
                names.sort();
                return names;
            };
            // Qt's file model reads the folder in the background, so the list is polled until it
            // matches rather than compared once.
            EXPECT_TRUE(test::waitFor([&] { return listed() == c.listed; }))
                << listed().join(", ").toStdString();
            test::grabToPng(dlg, "file-dialog");
            // Ends the modal wait; the cancelled dialog is what makes service.file() return no
            // value below.
            dlg->reject();
        });
        FileRequest r;
        r.title = "Open";
        r.directory = dir.path();
        r.filter = c.filter;
        r.filterIndex = c.filterIndex;
        EXPECT_FALSE(service.file(r).has_value());
        EXPECT_TRUE(looked);
    }
}

// The real service, looked at from inside its modal wait: a text from data
// shows as it is written, never as markup (a bold name, a local picture).
struct RealDialogs : ::testing::TestWithParam<const char*> {
    QtDialogService service;

    // A label in Qt's automatic format renders text that looks like markup.
    static void expectLiteral(QLabel* label, const QString& text) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text);
        // The text alone proves nothing, as QLabel::text() returns the source string in every
        // format; the format decides whether "<b>" shows as characters or turns into bold type.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
};

TEST_P(RealDialogs, AMessageShowsItsTextAsPlainText) {
    const QString text = QString::fromUtf8(GetParam());
    bool looked = false;
    test::soon([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no message box";
        looked = true;
        EXPECT_EQ(box->windowTitle(), "Valsorin");
        // Qt gives the message label this internal object name, which tells it apart from the
        // icon's label.
        expectLiteral(box->findChild<QLabel*>("qt_msgbox_label"), text);
        // Clicks No because Yes is what Enter would press here, so the Answer::No returned can
        // only stem from this click.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(service.message({text, "Valsorin", Icon::Exclamation, Buttons::YesNo, {}}),
              Answer::No);
    EXPECT_TRUE(looked);
}

TEST_P(RealDialogs, AnInputBoxShowsItsPromptAsPlainText) {
    const QString prompt = QString::fromUtf8(GetParam());
    bool looked = false;
    test::soon([&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no input box";
        looked = true;
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // With exactly one label in the box, labels[0] is sure to be the prompt.
        ASSERT_EQ(labels.size(), 1);
        expectLiteral(labels[0], prompt);
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "1.5");
        // Selects the prefilled "1.5" so that the typed text replaces it. The typed tags must also
        // come back from the service unchanged.
        edit->selectAll();
        test::typeKeys(edit, "<i>2</i>");
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(service.input({prompt, "Rates", "1.5"}), "<i>2</i>");
    EXPECT_TRUE(looked);
}

// Enter presses the first button unless the question names another.
TEST(RealDialogButtons, EnterPressesTheDefaultButton) {
    QtDialogService service;
    const struct {
        Buttons buttons;
        // Empty means the request names no default, so the first button counts: Retry for
        // RetryCancel.
        std::optional<Answer> defaultAnswer;
        Answer expected;
    } cases[] = {
        {Buttons::YesNo, std::nullopt, Answer::Yes},
        {Buttons::YesNo, Answer::No, Answer::No},
        {Buttons::YesNoCancel, std::nullopt, Answer::Yes},
        {Buttons::YesNoCancel, Answer::Cancel, Answer::Cancel},
        {Buttons::OkCancel, std::nullopt, Answer::Ok},
        {Buttons::RetryCancel, std::nullopt, Answer::Retry},
    };
    for (const auto& c : cases) {
        test::soon([] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(qobject_cast<QMessageBox*>(box)) << "no message box";
            // The key goes to the box itself, not to a button, so it is the dialog's own default
            // button that answers.
            QTest::keyClick(box, Qt::Key_Return);
        });
        MessageRequest r{"Sure?", "Valsorin", Icon::Question, c.buttons, c.defaultAnswer};
        EXPECT_EQ(service.message(r), c.expected) << int(c.buttons);
    }
}

// A default that the box does not offer is a fault of the caller.
TEST(RealDialogButtons, ADefaultOutsideTheButtonsIsABug) {
    // Takes the place of the real service with no replies queued; the empty record at the end
    // shows that the default is checked before any dialog is asked for.
    test::ScriptedDialogs script;
    EXPECT_THROW(message("Done", Icon::None, Buttons::Ok, {}, Answer::No), PreconditionError);
    EXPECT_THROW(message("Sure?", Icon::None, Buttons::YesNo, {}, Answer::Cancel),
                 PreconditionError);
    EXPECT_TRUE(script.asked().empty());
}

// Runs both parameterised tests on each text, six runs in all. In the third text "&amp;" must stay
// five characters, where rich text would show a single "&".
INSTANTIATE_TEST_SUITE_P(Markup, RealDialogs,
                         ::testing::Values("<b>Bold</b>land", "<img src=\"/some/file\">",
                                           "Trinidad &amp; <i>Tobago</i>"));

}  // namespace
