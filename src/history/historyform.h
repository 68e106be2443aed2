#pragma once

#include "history/historytable.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vs {

class DataControl;

// The history window: one record of the history database at a time through
// the navigation bar, the note and the memos to read and edit, Update,
// Delete, Refresh, Print and Close (which hides it), and three option
// buttons over the three memo frames. A filing begins a new record in it;
// the record is stored only by Update.
class HistoryForm : public QWidget {
    Q_OBJECT
public:
    HistoryForm();
    ~HistoryForm() override;
    // Opens and binds the database, shows the technical memo, sets the
    // caption.
    void load();

    // Client area, twips.
    static constexpr int kWidth = 11760;
    static constexpr int kHeight = 7500;

    // The other half of Kambrel.SaveHistory: begins a new record (storing a
    // pending one first), writes the composed texts into its boxes, shows
    // the window and puts the focus in the note box. False when nothing
    // could be begun: the database's message has been shown, and a pending
    // record stays as it was.
    bool fileRecord(const HistoryRecord& record);

    // A new record or an edit that is not stored yet.
    bool hasPendingRecord() const;
    // Before the program ends: "Commit Changes before Closing?" for a
    // pending record (Yes stores it, No drops it). False when the database
    // refused to store it: its message has been shown and the typed text
    // stays.
    bool closePendingRecord();

    // The key Update finds its way back by.
    std::int64_t savedKey() const;

    void cUpdateClick();
    void cDeleteClick();
    void refreshHistoryClick();
    void printHistoryClick();
    void closeHistoryClick();

    enum class Memo { Technical, Economical, Trend };
    void showMemo(Memo memo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void buildControls();
    QWidget* box(history::Field field) const { return m_boxes[std::size_t(field)]; }
    // Opens the history database and queries the record source; a failure's
    // description is kept for the filing to show.
    void bindhistoryfields();
    QString recordCaption() const;
    void activated();
    void repositioned();

    QString m_connection;
    bool m_bound = false;
    QString m_bindFailure;

    std::array<QWidget*, history::kFieldCount> m_boxes{};
    QLabel* m_lblCur1 = nullptr;
    QLabel* m_lblCur2 = nullptr;
    std::array<QRadioButton*, 3> m_memoButtons{};
    std::array<QGroupBox*, 3> m_memoFrames{};
    QPushButton* m_cUpdate = nullptr;
    QPushButton* m_cDelete = nullptr;
    QPushButton* m_refreshHistory = nullptr;
    QPushButton* m_printHistory = nullptr;
    QPushButton* m_closeHistory = nullptr;
    DataControl* m_data1 = nullptr;
};

}  // namespace vs
