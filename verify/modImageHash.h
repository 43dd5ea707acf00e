#pragma once
// The hashes a DAT knows a game by, of its image without a copier header (a zip or 7z: of the
// image inside), all in one reading pass: CRC32 and SHA-1, and MD5 when asked.

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>

struct ImageHashes {
    bool Ok = false;
    std::uint32_t Crc32 = 0;
    std::array<std::uint8_t, 20> Sha1{};
    std::array<std::uint8_t, 16> Md5{};
    bool HasMd5 = false;
    qint64 ImageSize = 0; // without the copier header
    qint64 BytesRead = 0; // of the file or the archive's entry
};

// Reads the image once; Ok false when it cannot be read (missing, not a regular file, damaged
// or encrypted archive without an image, larger than the game image limit) or Cancel was set.
ImageHashes ImageHashes_Of(const QString& Path, bool WithMd5, const std::atomic_bool* Cancel = nullptr);

// Lower-case hex, as the DAT files and the CSV write them.
QString ImageHashes_Hex(const std::uint8_t* Bytes, std::size_t Count);
QString ImageHashes_Crc32Hex(std::uint32_t Crc32);
