// Saves the numbered documents from argv[2] on to argv[1], one after the
// other, until it is killed. Around each save it says "begin i" and "end i"
// on its output, written at once, so that what it said before the kill tells
// whether the kill struck inside a save or between two.
#include "documents/documentsave.h"
#include "save_sequence.h"

#include <QString>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void say(const char* what, int i) {
    const std::string line = std::string(what) + ' ' + std::to_string(i) + '\n';
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (int i = std::atoi(argv[2]);; ++i) {
        say("begin", i);
        vs::doc::saveDocument(vs::doc::test::numberedDocument(i), path);
        say("end", i);
    }
}
