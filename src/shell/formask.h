#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vs {

class MaskedEdit;

// The price confirmation: shows the typed price as an exchange rate and asks
// for the last open, last close and current open prices. Yes hands the price
// and its format to every analysis and result window; No empties the price
// box. Either answer destroys the window; the next touch makes it anew.
class FormAsk : public QWidget {
    Q_OBJECT
public:
    FormAsk();
    void load();

    QLabel* Label2 = nullptr;  // the price line
    MaskedEdit* LOPrice = nullptr;
    MaskedEdit* LCPrice = nullptr;
    MaskedEdit* COPrice = nullptr;
    QPushButton* Noans = nullptr;
    QPushButton* Yesans = nullptr;

    void yesansClick();
    void noansClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void dismiss();
    bool m_closing = false;
};

}  // namespace vs
