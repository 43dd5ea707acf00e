#pragma once
// The code tables of the SNES internal header.

#include <QString>
#include <array>

// A code a table does not list gives "Unknown (n)".
QString RomTypeText(quint8 code);
QString RomSizeText(quint8 code);
QString SramSizeText(quint8 code);
QString CountryText(quint8 code);
// Map mode digits: the high one is the speed, the low one the bank layout.
QString RomSpeedText(int highDigit);
QString BankLayoutText(int lowDigit);

// 256 publisher names by licensee code; unnamed codes hold "".
using LicenseeTable = std::array<QString, 256>;
LicenseeTable BuildLicenseeTable();
