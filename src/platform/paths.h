#pragma once

#include <QString>

namespace vs {

// Where the program keeps and finds its files.
class Paths {
public:
    // The per-user data folder (analysis files and databases), created when
    // missing. This is the program folder of the original's AppPath.
    static QString dataDir();
    // The shipped read-only data (database seeds, pictures): share/valsorin
    // beside the executable's bin/ folder, in the build tree as installed.
    static QString shareDir();
    static QString picture(const QString& fileName);

    // Tests point both at folders of their own.
    static void setDataDir(const QString& dir);
    static void setShareDir(const QString& dir);
};

}  // namespace vs
