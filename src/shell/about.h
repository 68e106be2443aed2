#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vs {

// The About box: the program's title, version and purpose, and a button that
// starts the system's information program. Closing destroys it.
class About : public QWidget {
    Q_OBJECT
public:
    About();
    void load();

    static constexpr int kDesignWidth = 5730;
    static constexpr int kDesignHeight = 3555;
    static constexpr int kMajor = 1, kMinor = 0, kRevision = 2;

    // The system information programs looked for, in order, on the search
    // path.
    static QStringList sysInfoCandidates();
    // The full path of the first one installed; empty when none is.
    static QString systemInfoProgram();
    // Starts it, or says that it cannot.
    void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QPushButton* m_cmdOK = nullptr;
};

}  // namespace vs
