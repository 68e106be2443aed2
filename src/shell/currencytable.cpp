/*
 * Maps a country name to a currency code through a fixed table compiled into the program. A lookup
 * walks the rows from the top and stops at the first equal name; the size and row functions let a
 * caller step through the same table by index. Nothing here changes at run time, so the functions
 * can be called in any order.
 */
#include "shell/currencytable.h"

#include <array>

namespace vs {
namespace {
// Both pointers refer to string literals, so a row owns nothing. The text must stay within
// Latin-1, because it is read back as such; an accented letter stored as UTF-8 would come out as
// two characters.
struct Row {
    const char* country;
    const char* code;
};

// Searched in this order; a few pairs stand out of alphabetical order, which
// changes no result because every name is unique.
constexpr std::array<Row, 116> kRows{{
    {"Abesinia", "AB$"},      {"Afganistan", "AFG"},   {"Albania", "ALK"},
    {"Aljazair", "ALD"},      {"Angola", "ANK"},       {"Argentina", "AGP"},
    {"Australia", "AU$"},     {"Austria", "AUS"},      {"Bangladesh", "BLT"},
    {"Belgium", "BGR"},       {"Bolivia", "BOB"},      {"Brazilia", "BRC"},
    {"Brunei", "BR$"},        {"Bulgaria", "BUL"},     {"Burma", "BUK"},
    {"Canada", "CA$"},        {"Ceylon", "CNR"},       {"Chad", "CDF"},
    {"Chekoslowakia", "CHK"}, {"Chili", "CHP"},        {"China", "CHY"},
    {"Denmark", "DKK"},       {"Dominika", "DKP"},     {"El Salvadore", "ESK"},
    {"Emirate Arab", "EAD"},  {"England", "GBP"},      {"Equador", "EQS"},
    {"Ethiopia", "ETB"},      {"Europa", "EUR"},       {"Finlandia", "FNM"},
    {"Franch", "FCP"},        {"Germany", "DM"},       {"Ghana", "GHC"},
    {"Guatemala", "GTQ"},     {"Haiti", "HTC"},        {"Holland", "HLG"},
    {"Honduras", "HNL"},      {"Hongaria", "HOF"},     {"HongKong", "HK$"},
    {"India", "INR"},         {"Indonesia", "IDR"},    {"Irak", "IKD"},
    {"Iran", "IND"},          {"Islandia", "ISK"},     {"Israel", "ISP"},
    {"Jamaika", "JM$"},       {"Japan", "JPY"},        {"Kambodia", "KBR"},
    {"Kamerun", "KMF"},       {"Kenya", "KNS"},        {"Kolombia", "KMP"},
    {"Kuwait", "KWT"},        {"Kuba", "KBD"},         {"Laos", "LAL"},
    {"Lebanon", "LBP"},       {"Leberia", "LB$"},      {"Libya", "LBD"},
    {"Luxemburg", "LXP"},     {"Malaysia", "MAR"},     {"Malvinas", "MVP"},
    {"Maroko", "MRD"},        {"Mesir", "MSP"},        {"Mexico", "MXP"},
    {"Mid Afrika", "MAF"},    {"Monako", "MKP"},       {"Mongolia", "MGT"},
    {"Mozambik", "MZB"},      {"Muangthai", "MUB"},    {"Namibia", "NMR"},
    {"Nepal", "NPR"},         {"New Zealand", "NZ$"},  {"Nicaragua", "NCK"},
    {"Nigeria", "NGN"},       {"North Korea", "NKW"},  {"Norwegia", "NRK"},
    {"Oman", "OMR"},          {"Pakistan", "PKR"},     {"Panama", "PNB"},
    {"Paraguay", "PRG"},      {"Peru", "PRS"},         {"Philipines", "PLP"},
    {"PNG", "PAK"},           {"Polandia", "PLZ"},     {"Portugal", "PTE"},
    {"Qatar", "QTR"},         {"Rumania", "RML"},      {"Rusia", "RBL"},
    {"Saudi Arabia", "SAR"},  {"Senegal", "SGP"},      {"Singapore", "SIN$"},
    {"Siprus", "SIP"},        {"South Africa", "SAD"}, {"South Korea", "SKW"},
    {"Spanyol", "SPP"},       {"Srilangka", "SRR"},    {"Sudan", "SDP"},
    {"Switzerland", "SWF"},   {"Suriname", "SNG"},     {"Sweden", "SWK"},
    {"Syria", "SYP"},         {"Suriah", "SRP"},       {"Taiwan", "TW$"},
    {"Tanzania", "TZS"},      {"Thailand", "THB"},     {"Tunisia", "TND"},
    {"Turki", "TKL"},         {"Uganda", "UGS"},       {"Uruguay", "URP"},
    {"USA", "US$"},           {"Vatikan", "VTL"},      {"Venuzuela", "VNB"},
    {"Vietnam", "VTD"},       {"Yaman", "YMI"},        {"Yordania", "YRD"},
    {"Yunani", "YND"},        {"Zimbabwe", "ZB$"},
}};
}  // namespace

// The spelling must be the table's own: "Germany" gives "DM", while "germany" or "Germany" with a
// trailing blank runs through all rows and finds nothing.
QString currencyCode(const QString& countryName) {
    for (const Row& r : kRows)
        if (countryName == QLatin1String(r.country))
            return QString::fromLatin1(r.code);
    // Every row has a code, so an empty result can only mean that no row matched.
    return QString();
}

// Follows the array's declared length, which must be changed together with the rows: too small
// does not compile, too large leaves null rows at the end that are counted here.
int currencyTableSize() {
    return int(kRows.size());
}

// Row 0 gives "Abesinia" and row 115 "Zimbabwe". at() throws std::out_of_range beyond that, and
// for a negative row too, since the cast turns it into a huge index.
QString currencyTableCountry(int row) {
    return QString::fromLatin1(kRows.at(std::size_t(row)).country);
}

}  // namespace vs
