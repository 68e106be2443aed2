#include "shell/kambrel.h"

// Work in progress: the window is being built.
namespace vs {
Kambrel::Kambrel() { setObjectName(QStringLiteral("Kambrel")); }
void Kambrel::load() {}
void Kambrel::fillCountryLists(const QStringList&) {}
}  // namespace vs
