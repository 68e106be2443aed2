#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vs {

class MaskedEdit;

// The price line: one unit of the rival's currency (currency2) as so many
// units of the first country's, the price read as a number (its numeric
// prefix) and shown in pattern: "1 US$ = 122.45 JPY".
QString priceLine(const QString& currency1, const QString& currency2, const QString& price,
                  const QString& pattern);

// The price confirmation: shows the typed price as an exchange rate and asks
// for the last open, last close and current open prices. Yes hands the price
// and its format to every analysis and result window; No empties the price
// box. Either answer destroys the window; the next touch makes it anew.
class FormAsk : public QWidget {
    Q_OBJECT
public:
    FormAsk();
    void load();

    void yesansClick();
    void noansClick();

private:
    void dismiss();

    QLabel* m_label2 = nullptr;  // the price line
    MaskedEdit* m_loPrice = nullptr;
    MaskedEdit* m_lcPrice = nullptr;
    MaskedEdit* m_coPrice = nullptr;
    QPushButton* m_noans = nullptr;
    QPushButton* m_yesans = nullptr;
    bool m_closing = false;
};

}  // namespace vs
