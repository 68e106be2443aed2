#include "exchange/excelexchange.h"

#include "notation/cellref.h"
#include "platform/boxcontent.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/pointer.h"
#include "state/decval.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace vs {
namespace {

int g_timeLimitMs = ExcelExchange::kDefaultTimeLimitMs;
QByteArray g_lastDiagnostics;

// No answer is longer: a cell's 32,767 characters take at most 128 KB, and
// only one answer is ever awaited.
constexpr qint64 kMaxPendingOutput = 256 * 1024;
// The start of the diagnostics is what explains a failure; the rest is read
// and looked at, never kept.
constexpr qsizetype kKeptDiagnostics = 64 * 1024;

// A failure once the spreadsheet runs: it leaves the exchange for the
// failure path.
struct ExchangeFailure {};

// The spreadsheet process and the line protocol spoken with it.
//
// The waits below read both output channels whatever they wait for; the
// handlers connected to the channels run inside them and take what arrives
// at once, so that a program that floods either one costs no memory.
class Spreadsheet {
public:
    // The last part of the time is kept for the close keys, which follow a
    // failure too.
    explicit Spreadsheet(int limitMs)
        : m_deadline(limitMs - std::min(limitMs / 4, 500)), m_closeBy(limitMs) {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { watchOutput(); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { readDiagnostics(); });
        // A group of its own, so that ending the group also ends whatever the
        // program started.
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    }
    ~Spreadsheet() { end(); }

    bool start(const QString& program) {
        if (program.isEmpty())
            return false;
        m_process.setProgram(program);
        m_process.setArguments({});
        m_process.start(QIODevice::ReadWrite);
        if (!m_process.waitForStarted(remaining()))
            return false;
        m_group = pid_t(m_process.processId());
        return true;
    }

    void keys(const QString& keys) { send("keys " + keys.toUtf8() + '\n'); }

    QString request(const QString& item) {
        if (!notation::parseItem(item.toStdString()))
            throw ExchangeFailure{};
        // Anything waiting before the request was never asked for.
        if (m_outputRefused || m_process.bytesAvailable() > 0 || m_process.waitForReadyRead(0))
            throw ExchangeFailure{};
        send("request " + item.toUtf8() + '\n');
        while (!m_process.canReadLine()) {
            if (m_outputRefused || m_process.state() != QProcess::Running ||
                m_deadline.hasExpired())
                throw ExchangeFailure{};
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
        for (char c : line)
            if ((unsigned char)c < 0x20 || c == 0x7F)
                throw ExchangeFailure{};
        // Stateless: a sequence cut short at the line's end is an error too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(line);
        if (utf8.hasError())
            throw ExchangeFailure{};
        return text;
    }

    // The close keys, then the end of input; true when the program ended
    // cleanly in time, having said nothing more than it was asked. Whatever
    // it started is ended with it.
    bool close() {
        m_deadline = m_closeBy;
        bool ended = true;
        if (m_process.state() == QProcess::Running) {
            try {
                keys(QString::fromLatin1(ExcelExchange::kCloseKeys));
                m_process.closeWriteChannel();
            } catch (const ExchangeFailure&) {
                ended = false;
            }
        }
        if (ended && m_process.state() != QProcess::NotRunning &&
            !m_process.waitForFinished(remaining()))
            ended = false;
        end();
        if (!ended || m_outputRefused)
            return false;
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return false;
        if (!m_process.readAllStandardOutput().isEmpty())
            return false;
        readDiagnostics();
        return !m_reportedError;
    }

    // Ends the program if it still runs, and everything left in its group.
    void end() {
        if (m_group > 0)
            ::kill(-m_group, SIGKILL);
        m_group = 0;
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(1000);
    }

    // The start of what the program wrote on its standard error.
    QByteArray diagnostics() const { return m_diagnostics; }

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

    // Output past any answer's length fails the exchange, and from then on
    // is thrown away as it arrives.
    void watchOutput() {
        if (!m_outputRefused && m_process.bytesAvailable() <= kMaxPendingOutput)
            return;
        m_outputRefused = true;
        m_process.readAllStandardOutput();
    }

    // The spreadsheet reports a line it did not understand with a line that
    // begins with "error"; every line is looked at, across the reads.
    void readDiagnostics() {
        static constexpr char kMark[] = "error";
        constexpr int kMarkSize = sizeof kMark - 1;
        const QByteArray chunk = m_process.readAllStandardError();
        if (m_diagnostics.size() < kKeptDiagnostics)
            m_diagnostics += chunk.left(kKeptDiagnostics - m_diagnostics.size());
        const char* p = chunk.constData();
        const char* const stop = p + chunk.size();
        while (p < stop && !m_reportedError) {
            if (m_lineMatched >= 0 && m_lineMatched < kMarkSize) {
                if (*p == '\n') {
                    m_lineMatched = 0;
                } else if (*p == kMark[m_lineMatched]) {
                    m_reportedError = ++m_lineMatched == kMarkSize;
                } else {
                    m_lineMatched = -1;
                }
                ++p;
                continue;
            }
            // The rest of a line that cannot match says nothing.
            p = static_cast<const char*>(std::memchr(p, '\n', size_t(stop - p)));
            if (!p)
                break;
            ++p;
            m_lineMatched = 0;
        }
    }

    QProcess m_process;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_closeBy;
    // The program's process group, named by its pid; the group outlives the
    // program while anything it started still runs.
    pid_t m_group = 0;
    bool m_outputRefused = false;
    QByteArray m_diagnostics;
    // Bytes of the current diagnostic line that match the mark so far; -1
    // once the line cannot match.
    int m_lineMatched = 0;
    bool m_reportedError = false;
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

CellLink::CellLink(QString item_, QLineEdit* box) : item(std::move(item_)) {
    QPointer<QLineEdit> guard(box);
    set = [guard](const QString& text) {
        if (!guard)
            throw Error("the box of a cell link is gone");
        // Its content, not what it shows: a masked box formats the answer.
        setBoxContent(guard.data(), text);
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

QByteArray ExcelExchange::lastDiagnostics() {
    return g_lastDiagnostics;
}

ExcelExchange::Outcome ExcelExchange::run(const SheetScript& script, const CellLinks& links,
                                          const Hooks& hooks) {
    g_lastDiagnostics.clear();
    if (!script.isValid())
        return failed(Outcome::ScriptFailed, hooks);
    Spreadsheet sheet(g_timeLimitMs);
    if (!sheet.start(DECVAL.ExcelPath.toText()))
        return failed(Outcome::NotStarted, hooks);
    bool done = true;
    try {
        sheet.keys(script.text());
        for (const CellLink& link : links) link.set(sheet.request(link.item));
        if (!sheet.close())
            throw ExchangeFailure{};
        if (hooks.guarded)
            hooks.guarded();
    } catch (const ExchangeFailure&) {
        done = false;
    } catch (const Error&) {
        done = false;
    }
    if (!done)
        sheet.close();
    g_lastDiagnostics = sheet.diagnostics();
    return done ? Outcome::Done : failed(Outcome::Failed, hooks);
}

}  // namespace vs
