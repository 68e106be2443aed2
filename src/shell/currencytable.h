#pragma once

#include <QString>

namespace vs {

// The built-in country table: the currency code of a country name, compared
// as whole strings with case distinct; a null QString when no row matches.
QString currencyCode(const QString& countryName);

// The number of rows, for tests and the seed check.
int currencyTableSize();
QString currencyTableCountry(int row);  // 0-based

}  // namespace vs
