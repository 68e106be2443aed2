// Saves the numbered documents from argv[2] on to argv[1], one after the
// other, until it is killed; says "saved" on its output once the first is
// done, so that a kill strikes the saves after it, however slow the machine.
#include "documents/documentsave.h"
#include "save_sequence.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    int i = std::atoi(argv[2]);
    vs::doc::saveDocument(vs::doc::test::numberedDocument(i), path);
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    for (++i;; ++i) vs::doc::saveDocument(vs::doc::test::numberedDocument(i), path);
}
