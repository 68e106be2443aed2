// Saves the numbered documents from argv[2] on to argv[1], one after the
// other, until it is killed; says "saving" on its output once the first is
// saved, so that a kill from then on strikes in the middle of its saves,
// however long one takes.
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
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (;;) vs::doc::saveDocument(vs::doc::test::numberedDocument(++i), path);
}
