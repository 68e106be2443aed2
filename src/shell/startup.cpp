#include "shell/startup.h"

#include <QApplication>

namespace vs {

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Valsorin"));
    return 0;
}

}  // namespace vs
