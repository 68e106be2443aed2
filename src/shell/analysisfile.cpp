#include "shell/analysisfile.h"

#include "documents/documentcheck.h"
#include "documents/documentreader.h"
#include "documents/documentsave.h"
#include "documents/documentstores.h"
#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "history/filing.h"
#include "platform/dialogs.h"
#include "platform/pointer.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/summarystore.h"
#include "technical/techniform.h"
#include "trend/trendform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vs {

namespace {
const char* const kOpenFilter = "Kambrel File (*.VSR)|*.VSR|initialisasi (*.VSR)|*.VSR";
const char* const kSaveAsFilter =
    "Kambrel File (*.VSR)|*.VSR|initialisasi(*.VSR,*.VSR)|*.VSR,*.VSR";

// An analysis file of the data folder, as Open and Delete ask for one.
std::optional<QString> chooseExistingFile(const QString& title) {
    FileRequest r;
    r.mode = FileRequest::Mode::Open;
    r.title = title;
    r.directory = DECVAL.AppPath;
    r.filter = QString::fromLatin1(kOpenFilter);
    r.filterIndex = 1;
    return fileDialog(r);
}

}  // namespace

AnalysisFile::AnalysisFile() : m_title(QStringLiteral("Valsorin")) {}

AnalysisFile& analysisFile() {
    static AnalysisFile file;
    return file;
}

void AnalysisFile::setCurrentFile(const QString& name, const QString& title) {
    const bool renamed = name != m_fileName;
    const bool retitled = title != m_title;
    m_fileName = name;
    m_title = title;
    if (renamed)
        emit fileNameChanged(m_fileName);
    if (retitled)
        emit titleChanged(m_title);
}

void AnalysisFile::setCanSave(bool can) {
    if (can == m_canSave)
        return;
    m_canSave = can;
    emit canSaveChanged(m_canSave);
}

bool AnalysisFile::isPristine() const {
    return m_fileName.isEmpty() && m_title == QLatin1String("Valsorin") && !m_canSave &&
           m_fileCountryIndex == 0 && m_fileRivalIndex == 0 && m_marks == doc::FundMarks{} &&
           m_spares == doc::SpareValues{};
}

void AnalysisFile::clear() {
    setCurrentFile(QString(), QStringLiteral("Valsorin"));
    setCanSave(false);
    m_fileCountryIndex = 0;
    m_fileRivalIndex = 0;
    m_marks = {};
    m_spares = {};
}

QString AnalysisFile::defaultFileName() const {
    return QDir(DECVAL.AppPath)
        .filePath(MainWindowStore::current().currency1 + MainWindowStore::current().currency2 +
                  QStringLiteral(".VSR"));
}

void AnalysisFile::captureFundLists() {
    setTitle(QStringLiteral("Valsorin [Prepare Saving]") + m_fileName);
    MousePointer::setBusy();
    const Fundform& f = vs::window<Fundform>();
    for (FundKind kind : {FundKind::Good, FundKind::Bad, FundKind::Affair})
        for (FundSide side : kFundSideOrder)
            for (int k = 0; k < entryCount(kind); ++k)
                m_marks.flags(side, kind).store(k, f.isSelected(side, kind, k) ? 1 : 0);
    for (FundSide side : kFundSideOrder)
        for (int k = 0; k < kRiskEntries; ++k) {
            const bool selected = f.isSelected(side, FundKind::Risk, k);
            m_marks.flags(side, FundKind::Risk).store(k, selected ? 1 : 0);
            if (!selected)
                continue;  // an undeclared item keeps the code it had
            const Declaration d = declarationOf(f.caption(side, k));
            if (d != Declaration::Unknown)
                m_marks.codes(side).store(k, declarationCode(d));
        }
    MousePointer::setNormal();
}

doc::AnalysisDocument AnalysisFile::captureDocument(const Kambrel& window) const {
    doc::AnalysisDocument d;
    doc::captureStores(d, DECVAL);
    doc::captureMainWindow(d, MainWindowStore::current());
    d.main.FileCountryIndex = std::int16_t(window.countryIndex(1));
    d.main.FileRivalIndex = std::int16_t(window.countryIndex(2));
    d.marks = m_marks;
    const TaggedValue spare = d.spares.SpareValue;
    d.spares = m_spares;
    d.spares.SpareValue = spare;
    d.economic = vs::window<EconForm>().fileContent();
    doc::captureSummary(d, summaryStore().content());
    d.techPeriodIndex = std::int16_t(vs::window<Techniform>().selectedPeriod());
    d.trendPeriodIndex = std::int16_t(vs::window<TrendForm>().selectedPeriod());
    d.Picture1Path = window.storedPicturePath(1);
    d.Picture2Path = window.storedPicturePath(2);
    return d;
}

bool AnalysisFile::saveanalysis(Kambrel& window, const QString& path) {
    MousePointer::setBusy();
    setTitle(QStringLiteral("Valsorin [Saving] ") + path);
    window.setStatus(QStringLiteral("Saving ") + path);
    try {
        doc::saveDocument(captureDocument(window), path);
    } catch (const doc::DocumentSaveError& e) {
        // The old file is whole: the save replaces it only once complete.
        // The reason goes with the message, so that the user can mend it.
        MousePointer::setNormal();
        message(QStringLiteral("Some error Acure, Save File ") + path + QStringLiteral(" Failed") +
                    crlf() + e.reason(),
                Icon::Exclamation, Buttons::Ok);
        return false;
    }
    window.openSaveHistory();
    MousePointer::setNormal();
    message(QStringLiteral("Saving ") + path + QStringLiteral(" Completed"), Icon::Information,
            Buttons::Ok);
    return true;
}

bool AnalysisFile::overwriteCheck() {
    if (!QFileInfo::exists(m_fileName))
        return true;
    // What no save may replace (a folder, a device, a temporary file's name)
    // is not offered for overwriting: the writing refuses it with its reason.
    if (!doc::saveRefusal(m_fileName).isEmpty())
        return true;
    MousePointer::setNormal();
    const Answer a = message(QStringLiteral("Overwrite existing file?"), Icon::Question,
                             Buttons::YesNo, QString(), Answer::No);
    if (a != Answer::Yes) {
        MousePointer::setNormal();
        return false;
    }
    MousePointer::setBusy();
    return true;
}

bool AnalysisFile::saveCurrentFile(Kambrel& window) {
    const QString title = m_title;
    window.setStatus(QStringLiteral("Saving file :") + m_fileName);
    captureFundLists();
    if (saveanalysis(window, m_fileName))
        return true;
    // Nothing was saved: the window says no more that it is saving.
    setTitle(title);
    return false;
}

void AnalysisFile::showFileTitle() {
    setTitle(QStringLiteral("Kambrel ") + m_fileName + QStringLiteral(" (") +
             MainWindowStore::current().currency1 + QStringLiteral("-") +
             MainWindowStore::current().currency2 + QStringLiteral(")"));
}

void AnalysisFile::fileOpen(Kambrel& window) {
    const auto path = chooseExistingFile(QStringLiteral("Open File"));
    if (!path || path->isEmpty())
        return;
    // The whole file is read and checked, its values against what the
    // restore takes and its pair found in the lists, before anything is
    // cleared: a file that fails changes nothing, so a later Save cannot
    // write an emptied analysis over it.
    MousePointer::setBusy();
    const doc::DocumentRead read = doc::readDocumentFile(*path);
    std::optional<doc::CountryPair> pair;
    if (read.ok() && !doc::applyRefusal(*read.document))
        pair = doc::resolveCountryPair(read.document->main, window.countryEntries());
    const auto failed = [&] {
        MousePointer::setNormal();
        message(QStringLiteral("Some error Acure, Open File ") + *path + QStringLiteral(" Failed"),
                Icon::Exclamation, Buttons::Ok);
    };
    if (!pair) {
        failed();
        return;
    }
    setFileName(*path);
    window.resetforopen();
    // The check leaves the restore nothing to refuse; should it refuse all
    // the same, the open fails where it stands, as the original's trap did.
    try {
        loadanalysis(window, m_fileName, *read.document, *pair);
    } catch (const vs::Error&) {
        failed();
    }
    showFileTitle();
}

void AnalysisFile::loadanalysis(Kambrel& window, const QString& path,
                                const doc::AnalysisDocument& d, const doc::CountryPair& pair) {
    MousePointer::setBusy();
    setTitle(QStringLiteral("Valsorin [Prepare Loading]") + path);
    window.setStatus(QStringLiteral("Loading data"));
    doc::applyStores(d, DECVAL);
    m_marks = d.marks;
    m_spares = d.spares;
    m_fileCountryIndex = d.main.FileCountryIndex;
    m_fileRivalIndex = d.main.FileRivalIndex;

    setTitle(QStringLiteral("Valsorin [Transfering]") + path);
    window.setStatus(QStringLiteral("Open Analysis 1 ") + d.main.currency2 + QStringLiteral(" = ") +
                     d.main.price + QStringLiteral(" ") + d.main.currency1);
    MousePointer::setNormal();
    window.choosePair(pair.country, pair.rival);

    MousePointer::setBusy();
    window.showPrice(d.main.price, d.main.priceFormat);
    // Composed anew each time from the codes as they are then.
    const auto loadedCaption = [&] {
        return QStringLiteral("Valsorin ") + path + QStringLiteral(" (") +
               MainWindowStore::current().currency1 + QStringLiteral("-") +
               MainWindowStore::current().currency2 + QStringLiteral(")");
    };
    setTitle(loadedCaption());
    const QString pattern = MainWindowStore::current().priceFormat;
    vs::window<Techniform>().setPriceFormat(pattern);
    vs::window<TrendForm>().setPriceFormat(pattern);
    vs::window<EconForm>().restoreFromFile(d.economic, pattern, MainWindowStore::current().country1,
                                           MainWindowStore::current().country2);
    doc::applySummary(d, summaryStore());

    // The price confirmation, as OK pressed by Enter: the open goes on once
    // its window has closed.
    window.confirmPriceByEnter();

    window.setStatus(QStringLiteral("Reading file :") + path);
    restoreFundLists(window);
    vs::window<TrendForm>().enableLastValue();
    vs::window<Techniform>().enableLastValue();
    window.setStatus(QStringLiteral("Opening file :") + path);

    window.showPictures(d.Picture1Path, d.Picture2Path);

    MousePointer::setNormal();
    setTitle(loadedCaption());
    setCanSave(true);
    window.openSaveHistory();
    message(QStringLiteral("Loading ") + path + QStringLiteral(" success"), Icon::Information,
            Buttons::Ok);
}

void AnalysisFile::restoreFundLists(Kambrel& window) {
    MousePointer::setBusy();
    window.setStatus(QStringLiteral("Transfering data"));
    Fundform& f = vs::window<Fundform>();
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : {FundKind::Good, FundKind::Bad, FundKind::Affair, FundKind::Risk})
            for (int k = 0; k < entryCount(kind); ++k)
                f.setSelected(side, kind, k, m_marks.flags(side, kind).number(k) != 0);
    restoreRiskCaptions();
    MousePointer::setNormal();
}

void AnalysisFile::restoreRiskCaptions() {
    MousePointer::setBusy();
    Fundform& f = vs::window<Fundform>();
    for (FundSide side : kFundSideOrder)
        for (int k = 0; k < kRiskEntries; ++k) {
            if (const auto d = declarationOfCode(m_marks.codes(side).number(k)))
                f.setCaption(side, k, declarationCaption(*d));
        }
    MousePointer::setNormal();
}

void AnalysisFile::fileSave(Kambrel& window) {
    if (m_fileName.isEmpty())
        setFileName(defaultFileName());
    if (!overwriteCheck())
        return;
    saveCurrentFile(window);
    window.openSaveHistory();
    showFileTitle();
}

Answer AnalysisFile::maybeSave(Kambrel& window, const QString& question) {
    const Answer a = message(question, Icon::Question, Buttons::YesNoCancel);
    if (a != Answer::Yes)
        return a;
    if (m_fileName.isEmpty())
        setFileName(defaultFileName());
    // Every analysis of a pair shares the default name: ask before
    // replacing, and keep the analysis when the save did not happen.
    if (!overwriteCheck() || !saveCurrentFile(window))
        return Answer::Cancel;
    return Answer::Yes;
}

void AnalysisFile::fileNew(Kambrel& window) {
    if (message(QStringLiteral("New file, Confirm ?"), Icon::Question, Buttons::YesNo) !=
        Answer::Yes)
        return;
    const Answer a =
        maybeSave(window, QStringLiteral("File not save, Do you want to save last Analysis ?"));
    if (a == Answer::Cancel)
        return;
    setFileName(QString());
    window.newanalysis();
    if (a == Answer::No)
        showFileTitle();
}

void AnalysisFile::fileDelete() {
    const auto path = chooseExistingFile(QStringLiteral("Delete File"));
    // Whatever cannot be deleted stays, without a message.
    if (path && !path->isEmpty())
        QFile::remove(*path);
}

void AnalysisFile::fileSaveAs(Kambrel& window) {
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.title = QStringLiteral("Save As File");
    r.directory = DECVAL.AppPath;
    r.filter = QString::fromLatin1(kSaveAsFilter);
    r.filterIndex = 1;
    const auto path = fileDialog(r);
    // A cancelled dialog keeps the current name.
    if (!path)
        return;
    setFileName(*path);
    if (path->isEmpty())
        return;
    if (!overwriteCheck())
        return;
    saveCurrentFile(window);
    showFileTitle();
}

void AnalysisFile::fileExit(Kambrel& window) {
    // A history record not yet stored is offered before anything else.
    if (!offerPendingHistory())
        return;
    // Asked whenever there is an analysis to save, whatever the price box
    // shows at the moment: it may just have been cleared for retyping.
    if (!m_canSave) {
        endProgram();
        return;
    }
    if (maybeSave(window, QStringLiteral("File not save, Do you want to save ") + m_fileName +
                              QStringLiteral(" ?")) == Answer::Cancel)
        return;
    endProgram();
}

void AnalysisFile::resetRiskCodes() {
    doc::resetRiskCodes(m_marks);
}

void AnalysisFile::resetSpareValues() {
    doc::resetSpareValues(m_spares);
    DECVAL.SpareValue = TaggedValue::int16(0);
}

}  // namespace vs
