#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace vs {

class ClickLabel;
class CountryOutlineModel;
class DataControl;

// The first field of text up to delimiter, trimmed, with one double quote
// taken off each end; a delimiter inside double quotes does not count. text
// keeps what follows the delimiter (empty when there is none).
QString nextfield(QString& text, QChar delimiter);

// The outline's text of a country row: the name, ", " and the currency (the
// name alone when the record has no currency).
QString countryRowText(const QString& name, const QString& currency);

// The outline group a name stands under: 0 to 25 for "A" to "Z" by its first
// character upper-cased, kOtherGroup for every other name (empty, a blank,
// a digit, an accented letter).
constexpr int kOtherGroup = 26;
int outlineGroup(const QString& name);
// The level-1 row texts: "A" to "Z", and "#" for the other names.
QString outlineGroupText(int group);

// The country database window: an A to Z outline of the countries, three tabs
// of facts bound to the current record, the navigation bar, Update, Print
// Form and OK. Its routines open and bind the database and fill the main
// window's two country lists.
class Country : public QWidget {
    Q_OBJECT
public:
    Country();
    ~Country() override;
    void load();

    // Design size of the window's inside, in twips.
    static constexpr int kDesignWidth = 8670;
    static constexpr int kDesignHeight = 3885;

    // Set by the start-up before the database is opened.
    void setDatabasePath(const QString& path) { m_databasePath = path; }
    QString databasePath() const { return m_databasePath; }
    void setFirstLoad(bool on) { m_firstLoad = on; }
    bool firstLoad() const { return m_firstLoad; }

    // Opens the database file at path (made from the shipped seed when it is
    // missing); false on any failure, whose description the binding then
    // reports.
    bool opencountrydb(const QString& path);
    // Binds the navigation bar to the table and the boxes to their fields,
    // builds the outline and the main window's lists. Throws vs::Error with
    // the database's description when the table cannot be read.
    void bindcountryfields();
    // Rebuilds the outline and the main window's two country lists.
    void fillcountryoutline();
    // Collapses every row that has rows under it.
    void collapseoutline();

    // The start-up's step before binding: Update waits for an edit.
    void disableUpdate();
    // The key Update finds again.
    std::int64_t savedId() const;
    // The names the last rebuild gave the main window's lists (without the
    // empty first entry).
    const QStringList& listedNames() const { return m_listedNames; }
    // The current tab, 1 to 3.
    int currentTab() const { return m_tab; }

    void cUpdateClick();
    void printformbtnClick();
    void countOkClick();
    void tabClick(int tab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLineEdit* addBox(QWidget* parent, const QString& name, double left, double top, double width);
    QLabel* addCaption(QWidget* parent, const QString& name, const QString& text, double left,
                       double top, double width);
    void outlineClick(const QModelIndex& index);
    void outlineToggle();
    void selectRecordRow();
    QString recordCaption() const;
    bool checkNames();

    QString m_databasePath;
    bool m_firstLoad = false;
    QString m_connection;
    QString m_openFailure;
    int m_tab = 1;
    QStringList m_listedNames;

    QTreeView* m_outline1 = nullptr;
    CountryOutlineModel* m_outlineModel = nullptr;
    QLabel* m_picture2 = nullptr;
    std::array<ClickLabel*, 3> m_tabLabels{};
    std::array<QLabel*, 3> m_tabPictures{};
    QPushButton* m_cUpdate = nullptr;
    QPushButton* m_printformbtn = nullptr;
    QPushButton* m_countOk = nullptr;
    QFrame* m_panel3D1 = nullptr;
    QWidget* m_picture1 = nullptr;
    QPlainTextEdit* m_tNotes = nullptr;
    QLineEdit* m_tLName = nullptr;
    QLineEdit* m_tFName = nullptr;
    // The five paired one-line boxes per tab: tAddress, tRegion, tCity,
    // tPost, tCountry; element 0 on tab 1, element 1 on tab 2.
    std::array<std::array<QLineEdit*, 5>, 2> m_pairBoxes{};
    std::array<QPlainTextEdit*, 2> m_tPhone{};
    QFrame* m_previewCountry = nullptr;
    QFrame* m_datacountry = nullptr;
    QLabel* m_fundeconomic = nullptr;
    QLabel* m_caleconomic = nullptr;
    DataControl* m_data1 = nullptr;
};

}  // namespace vs
