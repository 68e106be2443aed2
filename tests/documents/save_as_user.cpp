// Becomes the user argv[1] of the group argv[2], then saves document 1 of
// the numbered sequence to argv[3]: the refusals of permissions, which do
// not stop the superuser, met by a child of its. Says "saved" or the reason
// of the refusal on its output; exits 0 when saved, 1 when refused, 3 when
// the user could not be taken, for good, before the save.
#include "documents/documentsave.h"
#include "save_sequence.h"

#include <QString>

#include <grp.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const auto uid = uid_t(std::strtoul(argv[1], nullptr, 10));
    const auto gid = gid_t(std::strtoul(argv[2], nullptr, 10));
    if (uid == 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
        ::getuid() != uid || ::geteuid() != uid || ::setuid(0) == 0)
        return 3;
    try {
        vs::doc::saveDocument(vs::doc::test::numberedDocument(1), QString::fromLocal8Bit(argv[3]));
    } catch (const vs::doc::DocumentSaveError& e) {
        std::printf("%s\n", e.reason().toLocal8Bit().constData());
        return 1;
    }
    std::printf("saved\n");
    return 0;
}
