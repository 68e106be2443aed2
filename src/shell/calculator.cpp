/*
 * Turns key presses into the text of a readout and the arithmetic behind it, and builds the window
 * whose buttons send those presses. Each key but Quit calls one engine method and then after(),
 * which copies the readout to the label and shows a waiting warning. The engine keeps typed
 * numbers as text and parses them when a percent is taken or two operands are combined. Its input
 * state decides whether the next digit extends the readout or starts a new one; its operand count
 * tells operatorKey whether there is something to combine.
 */
#include "shell/calculator.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <charconv>
#include <cmath>
#include <string>

namespace vs {

// The value must be finite, since the exponent is cast to int; operatorKey tests a result before
// storing it for display. Zero returns early because it has no logarithm.
QString calculatorNumber(double value) {
    if (value == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    // Chooses the form by decimal exponent: 0.0002 has exponent -4 and stays plain, 0.00002 has -5
    // and becomes "2E-05", and 1E+15 is the first power of ten in exponent form.
    if (exponent < 15 && exponent >= -4)
        return num::plainText(value);
    // 15 significant digits in the exponent form, trailing zeros dropped.
    char buf[64];
    // Precision 14 counts the digits after the point, so with the one before it there are 15.
    // 1.5E+20 comes out as "1.50000000000000e+20".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exp = std::stoi(s.substr(e + 1));
    // The zeros stop at the point, which then goes too if nothing follows it: "1.50000000000000"
    // becomes "1.5" and "1.00000000000000" becomes "1".
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    // The sign is written separately below, so only the magnitude is converted; the conversion
    // gives "5" for -5, which is padded back to "05".
    std::string expText = std::to_string(std::abs(exp));
    if (expText.size() < 2)
        expText.insert(0, 1, '0');
    return QString::fromStdString(mantissa + "E" + (exp < 0 ? "-" : "+") + expText);
}

namespace {
const QString kDivideByZero = QStringLiteral("Can't divide by zero");
const QString kOverflow = QStringLiteral("Overflow");
}  // namespace

std::optional<double> CalculatorEngine::number(const TaggedValue& v) {
    switch (v.kind()) {
        case TaggedValue::Kind::Empty:
            return 0.0;
        case TaggedValue::Kind::Text: {
            const QString t = v.toText();
            bool digits = false;
            for (QChar c : t) digits = digits || (c >= u'0' && c <= u'9');
            // The lone "-" of a negative number still to come counts 0.
            if (!digits)
                return 0.0;
            // A digit string too large for a double yields nullopt, which the callers report as an
            // overflow.
            return num::tryStrictNumber(t);
        }
        default:
            return v.toNumber();
    }
}

// Typed operands are kept as text and come back as typed, trailing point included ("8."); computed
// results are formatted, so 5 shows as "5".
QString CalculatorEngine::shown(const TaggedValue& v) {
    return v.kind() == TaggedValue::Kind::Double ? calculatorNumber(v.toNumber()) : v.toText();
}

QString CalculatorEngine::takeMessage() {
    QString m = m_message;
    m_message.clear();
    return m;
}

// Resets the state but not the readout or the operands, which clear() sets itself before calling
// this.
void CalculatorEngine::opening() {
    m_pointTyped = false;
    m_operandCount = 0;
    m_input = Input::None;
    m_pending = u' ';
}

void CalculatorEngine::digit(int d) {
    // In any state but Nums the readout holds a result, a lone minus or a cleared entry, so the
    // first digit replaces it. The bare point is the seed the digit is inserted before: "."
    // becomes "7.", then "78.".
    if (m_input != Input::Nums) {
        m_readout = QStringLiteral(".");
        m_pointTyped = false;
    }
    const QChar c(u'0' + d);
    if (m_pointTyped) {
        m_readout += c;
    } else {
        // Digits stand before the trailing point until the point is typed.
        m_readout = m_readout.left(m_readout.indexOf(u'.')) + c + u'.';
    }
    // The minus was dropped with the old readout, so it is put back once, on the first digit; the
    // state is Nums from then on.
    if (m_input == Input::Neg)
        m_readout.prepend(u'-');
    m_input = Input::Nums;
}

// While a number is being typed its text already ends in or contains a point, so only the flag
// changes and a second press does nothing.
void CalculatorEngine::point() {
    if (m_input == Input::Neg) {
        m_readout = QStringLiteral("-0.");
    } else if (m_input != Input::Nums) {
        m_readout = QStringLiteral("0.");
    }
    m_pointTyped = true;
    m_input = Input::Nums;
}

void CalculatorEngine::operatorKey(QChar op) {
    m_readoutAtOperator = m_readout;
    // Only a freshly typed number counts as an operand. A second operator in a row therefore just
    // replaces the pending one: 2 + X 3 = gives 6.
    if (m_input == Input::Nums)
        ++m_operandCount;
    if (m_operandCount == 0) {
        if (op == u'-' && m_input != Input::Neg) {
            m_readout.prepend(u'-');
            m_input = Input::Neg;
        }
    } else if (m_operandCount == 1) {
        m_operand1 = TaggedValue::text(m_readout);
        // A minus right after another operator is the sign of the next number: in 2 X - 3 = the X
        // stays pending, the readout becomes "-3." and the result is -6. After "=" the minus
        // subtracts from the result instead.
        if (op == u'-' && m_input != Input::Nums && m_pending != u'=') {
            m_readout = QStringLiteral("-");
            m_input = Input::Neg;
        }
    } else {
        // Two operands, or more after percent keys: combine what stands.
        m_operand2 = TaggedValue::text(m_readoutAtOperator);
        const std::optional<double> a = number(m_operand1);
        const std::optional<double> b = number(m_operand2);
        std::optional<double> result;
        // A number typed after "=" starts a new calculation, so it takes the place of the old
        // result.
        if (m_pending == u'=') {
            m_operand1 = m_operand2;
        } else if (m_pending != u' ') {
            if (!a || !b) {
                m_message = kOverflow;
            } else if (m_pending == u'/' && *b == 0) {
                // Also catches "-0." and a lone minus, as both compare equal to 0.
                m_message = kDivideByZero;
            } else {
                switch (m_pending.unicode()) {
                    case u'+':
                        result = *a + *b;
                        break;
                    case u'-':
                        result = *a - *b;
                        break;
                    case u'/':
                        result = *a / *b;
                        break;
                    default:
                        result = *a * *b;
                        break;  // "X" and "%"
                }
            }
        }
        if (result) {
            if (std::isfinite(*result))
                m_operand1 = TaggedValue::real(*result);
            else
                m_message = kOverflow;  // the first operand stays
        }
        // Without a result the first operand is shown again and stays usable: 8 / 0 = warns and
        // leaves "8.". With one, it becomes the first operand of the next step, which gives the
        // strict left-to-right order.
        m_readout = shown(m_operand1);
        m_operandCount = 1;
    }
    // A minus that has just started a negative number leaves the pending
    // operator as it was.
    if (m_input != Input::Neg) {
        m_input = Input::Ops;
        m_pending = op;
    }
}

// Takes a hundredth of the readout and counts it as an operand itself, since the state becomes Ops
// and operatorKey will not count it. "%" replaces the pending operator and multiplies: 200 X 10 %
// shows 0.1, and = then gives 20.
void CalculatorEngine::percent() {
    const std::optional<double> v = number(TaggedValue::text(m_readout));
    if (!v) {
        m_message = kOverflow;
        return;
    }
    m_readout = calculatorNumber(*v / 100);
    m_input = Input::Ops;
    m_pending = u'%';
    m_pointTyped = true;
    ++m_operandCount;
}

void CalculatorEngine::clear() {
    m_readout = QStringLiteral("0.");
    m_operand1 = TaggedValue::real(0);
    m_operand2 = TaggedValue::real(0);
    opening();
}

// Drops only the number being typed; the first operand, the count and the pending operator stay,
// so 2 + 5 CE 3 = gives 5.
void CalculatorEngine::clearEntry() {
    m_readout = QStringLiteral("0.");
    m_pointTyped = false;
    m_input = Input::ClearEntry;
}

namespace {

// The small picture in the corner: a pocket calculator.
QPixmap calculatorPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(size * 0.18, size * 0.08, size * 0.64, size * 0.84);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0x3C, 0x4A, 0x5C));
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(QColor(0xC8, 0xE6, 0xC0));
    p.drawRect(QRectF(body.left() + 3, body.top() + 3, body.width() - 6, body.height() * 0.22));
    p.setPen(Qt::NoPen);
    const double keyTop = body.top() + body.height() * 0.34;
    // The column step also spaces the rows, which keeps the keys square; the last of the nine is
    // orange.
    const double step = (body.width() - 6) / 3.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 2 && c == 2 ? QColor(0xE0, 0x7A, 0x30) : QColor(0xEE, 0xEE, 0xEE));
            p.drawRect(
                QRectF(body.left() + 3 + c * step + 1, keyTop + r * step + 1, step - 2, step - 2));
        }
    return pm;
}
}  // namespace

Calculator::Calculator() {
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape and the window manager cannot close it; only its quit does.
    form::fixedDialog(this, [this] { return m_quitting; });
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    setPalette(pal);
    QFont system = designFont(9.75, true);
    setFont(system);

    QLabel* image = form::picture(this, QStringLiteral("Image1"), QString(), {0, 0, 492, 492});
    image->setPixmap(calculatorPicture(image->width() - 2));

    m_readout =
        form::label(this, QStringLiteral("Readout"), m_engine.readout(), {720, 120, 2400, 372});
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readout->setFont(designFont(12, true));
    m_readout->setIndent(4);
    m_readout->setAutoFillBackground(true);
    QPalette rp = m_readout->palette();
    rp.setColor(QPalette::Window, Qt::white);
    m_readout->setPalette(rp);

    auto key = [this](const QString& name, const QString& caption, double left, double top,
                      double width = 480, double height = 480) {
        QPushButton* b = form::button(this, name, caption, {left, top, width, height});
        b->setFont(designFont(7.5, true));
        return b;
    };
    // Digit keys by their place: 7 8 9 / 4 5 6 / 1 2 3, then 0 twice as wide.
    const int columns[3] = {120, 720, 1320};
    const int rowTops[3] = {600, 1200, 1800};
    // Rows are filled from the bottom up: 7 gives column 0 and row 0, the top left, while 1 gives
    // column 0 and row 2.
    for (int d = 1; d <= 9; ++d)
        m_number[size_t(d)] = key(QStringLiteral("Number(%1)").arg(d), QString::number(d),
                                  columns[(d - 1) % 3], rowTops[2 - (d - 1) / 3]);
    // 1080 is two keys of 480 and the gap of 120 between them.
    m_number[0] = key(QStringLiteral("Number(0)"), QStringLiteral("0"), 120, 2400, 1080);
    for (int d = 0; d <= 9; ++d)
        connect(m_number[size_t(d)], &QPushButton::clicked, this, [this, d] { numberClick(d); });

    struct OperatorKey {
        const char* caption;
        int left, top;
    };
    // The caption is what reaches the engine, so changing one changes the operation; a caption the
    // engine does not test for ends in its multiplying default branch.
    const OperatorKey ops[5] = {{"/", 2640, 1800},
                                {"+", 2040, 1200},
                                {"X", 2040, 1800},
                                {"-", 2640, 1200},
                                {"=", 2040, 2400}};
    for (int i = 0; i < 5; ++i) {
        m_operator[size_t(i)] = key(QStringLiteral("Operator(%1)").arg(i),
                                    QLatin1String(ops[i].caption), ops[i].left, ops[i].top);
        connect(m_operator[size_t(i)], &QPushButton::clicked, this,
                [this, i] { operatorClick(i); });
    }
    QPushButton* cancel = key(QStringLiteral("Cancel"), QStringLiteral("C"), 2040, 600);
    QPushButton* cancelEntry = key(QStringLiteral("CancelEntry"), QStringLiteral("CE"), 2640, 600);
    QPushButton* decimal = key(QStringLiteral("Decimal"), QStringLiteral("."), 1320, 2400);
    QPushButton* pct = key(QStringLiteral("Percent"), QStringLiteral("%"), 2640, 2400);
    QPushButton* quit =
        key(QStringLiteral("Command1"), QStringLiteral("Quit"), 120, 3000, 3015, 495);
    quit->setFont(system);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_engine.clear();
        after();
    });
    connect(cancelEntry, &QPushButton::clicked, this, [this] {
        m_engine.clearEntry();
        after();
    });
    connect(decimal, &QPushButton::clicked, this, [this] {
        m_engine.point();
        after();
    });
    connect(pct, &QPushButton::clicked, this, [this] {
        m_engine.percent();
        after();
    });
    connect(quit, &QPushButton::clicked, this, &Calculator::command1Click);
    setDefaultButton(this, quit);
}

void Calculator::load() {
    form::centreOnScreen(this);
}

void Calculator::after() {
    // The label is updated before the warning, so the readout the engine kept already stands when
    // the box appears.
    m_readout->setText(m_engine.readout());
    const QString warning = m_engine.takeMessage();
    if (!warning.isEmpty())
        message(warning, Icon::Exclamation, Buttons::Ok, QStringLiteral("Calculator"));
}

// Both key arrays act on the pressed key's caption, not on its index.
void Calculator::numberClick(int index) {
    // The caption has to begin with the digit itself; a leading "&" for a shortcut would be read
    // as the key.
    m_engine.digit(m_number[size_t(index)]->text().at(0).digitValue());
    after();
}

void Calculator::operatorClick(int index) {
    m_engine.operatorKey(m_operator[size_t(index)]->text().at(0));
    after();
}

void Calculator::command1Click() {
    // Must be set before close(), because the close condition given in the constructor reads it.
    m_quitting = true;
    close();
}

}  // namespace vs
