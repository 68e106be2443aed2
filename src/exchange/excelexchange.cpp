/*
 * Carries out one exchange with an outside spreadsheet program: types a prepared key script into
 * it, reads cells back one at a time and closes it. SheetScript gathers the keys and remembers
 * whether a piece was invalid, each CellLink says where a cell's text goes, and run drives a
 * file-local process wrapper that speaks a line protocol over the program's standard input and
 * output. Requests share one deadline, with some time held back for closing. Failures inside the
 * exchange travel as exceptions to run, which closes the program before it reports them.
 */
#include "exchange/excelexchange.h"

#include "notation/cellref.h"
#include "notation/keys.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/maskedit.h"
#include "platform/pointer.h"
#include "state/decval.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>

namespace vs {
namespace {

int g_timeLimitMs = ExcelExchange::kDefaultTimeLimitMs;

// A failure once the spreadsheet runs: it leaves the exchange for the
// failure path.
struct ExchangeFailure {};

// The spreadsheet process and the line protocol spoken with it.
class Spreadsheet {
public:
    // The last part of the time is kept for the close keys, which follow a
    // failure too.
    explicit Spreadsheet(int limitMs)
        : m_deadline(limitMs - std::min(limitMs / 4, 500)), m_closeBy(limitMs) {}
    // Also covers an exception that run does not catch: the process is ended before m_process is
    // destroyed.
    ~Spreadsheet() { end(); }

    bool start(const QString& program) {
        if (program.isEmpty())
            return false;
        m_process.setProgram(program);
        m_process.setArguments({});
        m_process.start(QIODevice::ReadWrite);
        // Startup is charged to the same deadline as the requests that follow.
        return m_process.waitForStarted(remaining());
    }

    void keys(const QString& keys) { send("keys " + keys.toUtf8() + '\n'); }

    // Sends one item and returns the single line that answers it; an empty line is a valid answer
    // and gives an empty text. Every doubt throws, so a partial or surplus answer never reaches a
    // box.
    QString request(const QString& item) {
        if (!notation::parseItem(item.toStdString()))
            throw ExchangeFailure{};
        // Anything waiting before the request was never asked for.
        if (m_process.bytesAvailable() > 0 || m_process.waitForReadyRead(0))
            throw ExchangeFailure{};
        send("request " + item.toUtf8() + '\n');
        while (!m_process.canReadLine()) {
            if (m_process.state() != QProcess::Running || m_deadline.hasExpired())
                throw ExchangeFailure{};
            // The wait can fail because the program ended just after writing its line, so the
            // buffer is checked once more before giving up.
            if (!m_process.waitForReadyRead(remaining()) && !m_process.canReadLine())
                throw ExchangeFailure{};
        }
        QByteArray line = m_process.readLine();
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // One line per request, in text.
        if (m_process.bytesAvailable() > 0)
            throw ExchangeFailure{};
        // Bytes of a multi-byte UTF-8 character are 0x80 or above and negative where char is
        // signed; without the cast they would pass for control characters. A tab is refused too.
        for (char c : line)
            if ((unsigned char)c < 0x20 || c == 0x7F)
                throw ExchangeFailure{};
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(line);
        if (utf8.hasError())
            throw ExchangeFailure{};
        return text;
    }

    // The close keys, then the end of input; true when the program ended
    // cleanly in time, having said nothing more than it was asked.
    bool close() {
        // From here the time held back counts as well, so the close keys can still go out after a
        // request has used up its own share.
        m_deadline = m_closeBy;
        // When run calls this again after the guarded hook threw, the program has already ended
        // and no keys are sent.
        if (m_process.state() == QProcess::Running) {
            try {
                keys(QString::fromLatin1(ExcelExchange::kCloseKeys));
            } catch (const ExchangeFailure&) {
                end();
                return false;
            }
            m_process.closeWriteChannel();
        }
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(remaining())) {
            end();
            return false;
        }
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return false;
        if (!m_process.readAllStandardOutput().isEmpty())
            return false;
        // The spreadsheet reports a line it did not understand this way.
        const QByteArray diagnostics = m_process.readAllStandardError();
        return !diagnostics.startsWith("error") && !diagnostics.contains("\nerror");
    }

    // Ends a program that is still running.
    void end() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(1000);
    }

private:
    // Never negative, as the QProcess waits take a negative timeout to mean no limit.
    int remaining() const { return int(std::max<qint64>(0, m_deadline.remainingTime())); }

    void send(const QByteArray& line) {
        if (m_process.state() != QProcess::Running)
            throw ExchangeFailure{};
        if (m_process.write(line) != line.size())
            throw ExchangeFailure{};
        // Hand the line to the pipe now: nothing here waits on an event loop.
        while (m_process.bytesToWrite() > 0) {
            if (m_deadline.hasExpired() || !m_process.waitForBytesWritten(remaining()))
                throw ExchangeFailure{};
        }
    }

    QProcess m_process;
    // With a limit of 3000 ms this expires after 2500, since at most 500 is held back; with 1000
    // ms it expires after 750, a quarter being less.
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_closeBy;
};

// The pointer is reset first, so neither the hook nor the message box runs under a busy pointer.
ExcelExchange::Outcome failed(ExcelExchange::Outcome outcome, const ExcelExchange::Hooks& hooks) {
    MousePointer::setNormal();
    if (hooks.onFailure)
        hooks.onFailure(outcome);
    const char* text = outcome == ExcelExchange::Outcome::NotStarted
                           ? ExcelExchange::kNotFoundMessage
                           : ExcelExchange::kFailureMessage;
    message(QString::fromLatin1(text), Icon::Exclamation, Buttons::Ok);
    return outcome;
}

}  // namespace

// Each piece is checked by itself. An invalid one is still appended, but m_ok stays false from
// then on and run refuses the script.
SheetScript& SheetScript::keys(const QString& notation) {
    if (!notation::parseKeys(notation.toStdString()))
        m_ok = false;
    m_text += notation;
    return *this;
}

SheetScript& SheetScript::entry(const QString& boxText) {
    const auto typed = notation::literalKeys(boxText.toStdString());
    if (!typed) {
        m_ok = false;
        return *this;
    }
    m_text += QString::fromStdString(*typed);
    return *this;
}

// Continues the keys before it: keys("H") followed by number(1) gives "H1".
SheetScript& SheetScript::number(int n) {
    m_text += QString::number(n);
    return *this;
}

bool SheetScript::isValid() const {
    return m_ok;
}

CellLink::CellLink(QString item_, QLineEdit* box) : item(std::move(item_)) {
    QPointer<QLineEdit> guard(box);
    set = [guard](const QString& text) {
        // The pointer clears itself when the box is destroyed. The error thrown here lands in
        // run's handler and makes the outcome Failed.
        if (!guard)
            throw Error("the box of a cell link is gone");
        // The masked box keeps its content apart from what it shows.
        if (auto* masked = qobject_cast<MaskedEdit*>(guard.data())) {
            masked->setValue(text);
        } else {
            guard->setText(text);
        }
    };
}

CellLink::CellLink(QString item_, std::function<void(const QString&)> setter)
    : item(std::move(item_)), set(std::move(setter)) {}

int ExcelExchange::timeLimitMs() {
    return g_timeLimitMs;
}

void ExcelExchange::setTimeLimitMs(int ms) {
    g_timeLimitMs = ms > 0 ? ms : kDefaultTimeLimitMs;
}

ExcelExchange::Outcome ExcelExchange::run(const SheetScript& script, const CellLinks& links,
                                          const Hooks& hooks) {
    if (!script.isValid())
        return failed(Outcome::ScriptFailed, hooks);
    Spreadsheet sheet(g_timeLimitMs);
    if (!sheet.start(DECVAL.ExcelPath.toText()))
        return failed(Outcome::NotStarted, hooks);
    try {
        sheet.keys(script.text());
        // Each value is written before the next cell is requested, so a failure at the third link
        // leaves the first two boxes changed.
        for (const CellLink& link : links) link.set(sheet.request(link.item));
        if (!sheet.close())
            throw ExchangeFailure{};
        // Runs only after a clean close, yet inside the try, so an Error from the hook still takes
        // the failure path.
        if (hooks.guarded)
            hooks.guarded();
    } catch (const ExchangeFailure&) {
        sheet.close();
        return failed(Outcome::Failed, hooks);
    } catch (const Error&) {
        sheet.close();
        return failed(Outcome::Failed, hooks);
    }
    return Outcome::Done;
}

}  // namespace vs
