#pragma once

#include "documents/analysisdocument.h"
#include "platform/dialogs.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace vs {

class Kambrel;

// The analysis file: the current file's name and the title that names it,
// whether there is an analysis to save, the capture of every window into an
// AnalysisDocument, the apply of an opened one in the order the open needs,
// the data only the file carries, and the File menu's flows. One lives for
// the whole program (analysisFile()); each flow takes the main window it
// acts on, and the window follows the title and the save state through the
// signals.
class AnalysisFile : public QObject {
    Q_OBJECT
public:
    AnalysisFile();

    // --- The File menu and Exit ---
    void fileNew(Kambrel& window);
    void fileOpen(Kambrel& window);
    void fileSave(Kambrel& window);
    void fileSaveAs(Kambrel& window);
    void fileDelete();
    // Ends the program: Exit, File > Exit and the title-bar close.
    void fileExit(Kambrel& window);

    // --- The current file and the title ---
    // The current analysis file name; empty while the analysis has none.
    QString fileName() const { return m_fileName; }
    // The main window's title, which names the file at each step of its way.
    QString title() const { return m_title; }
    // The one writer of both: the name and the title change together.
    void setCurrentFile(const QString& name, const QString& title);
    void setFileName(const QString& name) { setCurrentFile(name, m_title); }
    void setTitle(const QString& title) { setCurrentFile(m_fileName, title); }
    // Whether there is an analysis to save: from the price confirmation's
    // Yes or an open until File New or the confirmation undone.
    bool canSave() const { return m_canSave; }
    void setCanSave(bool can);

    // The pair's default file name in the data folder.
    QString defaultFileName() const;
    // Copies the fundamental selections and declarations into the marks.
    void captureFundLists();
    // The whole document as the windows hold it now.
    doc::AnalysisDocument captureDocument(const Kambrel& window) const;
    // The list indexes of the file last opened.
    std::int16_t fileCountryIndex() const { return m_fileCountryIndex; }
    std::int16_t fileRivalIndex() const { return m_fileRivalIndex; }

    // --- The reset's stages that live in the file ---
    // The thirty risk codes the analysis file carries.
    void resetRiskCodes();
    // The spare values and the spare value of DECVAL.
    void resetSpareValues();

    // The selections and codes the analysis file carries, and its spares.
    const doc::FundMarks& marks() const { return m_marks; }
    const doc::SpareValues& spareValues() const { return m_spares; }

    // Whether nothing has changed since the program began.
    bool isPristine() const;
    // Back to the program's beginning (tests start afresh).
    void clear();

signals:
    void titleChanged(const QString& title);
    void fileNameChanged(const QString& name);
    void canSaveChanged(bool can);

private:
    // Writes the analysis to path; false, after its message, when it failed.
    bool saveanalysis(Kambrel& window, const QString& path);
    // Applies a document that has been read and checked whole, its pair
    // found in the lists, to every window, with the price confirmation in
    // the middle. Runs after the reset before opening.
    void loadanalysis(Kambrel& window, const QString& path, const doc::AnalysisDocument& document,
                      const doc::CountryPair& pair);
    // Offers to save the analysis before it goes (New, Exit, the title-bar
    // close): the answer to question, Yes once saved, and Cancel also when
    // a Yes did not save, which keeps the analysis.
    Answer maybeSave(Kambrel& window, const QString& question);
    // The fundamental selections, then the declarations, from the marks.
    void restoreFundLists(Kambrel& window);
    void restoreRiskCaptions();
    // Asks before replacing an existing file that a save may replace; false
    // when the user said No.
    bool overwriteCheck();
    // Saves the analysis under the current name ("Saving file :", the
    // capture, the save); false when the save failed, which it has reported
    // and after which the title is put back.
    bool saveCurrentFile(Kambrel& window);
    // The title after a save or an open: the file and the pair's codes.
    void showFileTitle();

    QString m_fileName;
    QString m_title;
    bool m_canSave = false;
    std::int16_t m_fileCountryIndex = 0;
    std::int16_t m_fileRivalIndex = 0;
    doc::FundMarks m_marks;
    doc::SpareValues m_spares;
};

// The program's analysis file, made at its first touch.
AnalysisFile& analysisFile();

}  // namespace vs
