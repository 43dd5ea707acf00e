#pragma once
// The code tables of the SNES internal header.

#include <QString>
#include <array>
#include <optional>

// A code a table does not list gives "Unknown (n)".
// The cartridge type; subtype is the byte before the header, which names the custom chips.
QString RomTypeText(quint8 code, std::optional<quint8> subtype = std::nullopt);
// ROM and SRAM sizes: 2^code KiB, in "KiloBits" or "MegaBits"; SRAM code 0 is "None".
QString RomSizeText(quint8 code);
QString SramSizeText(quint8 code);
QString CountryText(quint8 code);
// The map mode byte: its 0x10 bit is the speed (for 0x00 to 0x3F), its low digit the memory map.
QString RomSpeedText(int mapMode);
QString BankLayoutText(int lowDigit);

// 256 publisher names by licensee code; unnamed codes hold "".
using LicenseeTable = std::array<QString, 256>;
LicenseeTable BuildLicenseeTable();
