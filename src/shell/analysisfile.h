#pragma once

#include "documents/analysisdocument.h"
#include "platform/dialogs.h"

#include <QString>

#include <cstdint>

namespace vs {

class Kambrel;

// The main window's analysis file: the capture of every window into an
// AnalysisDocument, the apply of an opened one in the order the open needs,
// the data only the file carries, and the File menu's flows. The main window
// owns one and calls the flows; they reach the window through its intent
// methods.
class AnalysisFile {
public:
    explicit AnalysisFile(Kambrel& window);

    // --- The File menu and Exit ---
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void fileDelete();
    // Ends the program: Exit, File > Exit and the title-bar close.
    void fileExit();

    // The pair's default file name in the data folder.
    QString defaultFileName() const;
    // Copies the fundamental selections and declarations into the marks.
    void capturefundlists();
    // Writes the analysis to path; false, after its message, when it failed.
    bool saveanalysis(const QString& path);
    // The whole document as the windows hold it now.
    doc::AnalysisDocument captureDocument() const;
    // Applies a document that has been read and checked whole, its pair
    // found in the lists, to every window, with the price confirmation in
    // the middle. Runs after the reset before opening.
    void loadanalysis(const QString& path, const doc::AnalysisDocument& document,
                      const doc::CountryPair& pair);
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

private:
    // Offers to save the analysis before it goes (New, Exit, the title-bar
    // close): the answer to question, Yes once saved, and Cancel also when
    // a Yes did not save, which keeps the analysis.
    Answer maybeSave(const QString& question);
    // The fundamental selections, then the declarations, from the marks.
    void restorefundlists();
    void restoreriskcaptions();
    // Asks before replacing an existing file that a save may replace; false
    // when the user said No.
    bool overwriteCheck();
    // Saves the analysis under CurrentFileName ("Saving file :", the capture,
    // the save); false when the save failed, which it has reported and after
    // which the title is put back.
    bool saveCurrentFile();
    void refreshTitle();

    Kambrel& m_window;
    std::int16_t m_fileCountryIndex = 0;
    std::int16_t m_fileRivalIndex = 0;
    doc::FundMarks m_marks;
    doc::SpareValues m_spares;
};

}  // namespace vs
