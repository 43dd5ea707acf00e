#pragma once
// What a 7z archive's headers claim, checked before the decoder believes it: the header lies
// inside the file, every length inside the header, every packed stream inside the file, and no
// folder unpacks to more than the limit. A hostile header otherwise makes the decoder reserve
// gigabytes for a file of a few hundred bytes.

#include <QString>

struct SevenZipHeaderCheck {
    enum Verdict { Fine, Damaged, TooBig };
    Verdict verdict = Fine;
    QString why; // for Damaged: what the header claims that cannot be
};

// Fine also for a file that does not begin with the 7z signature (the reader says what it is),
// and for an encoded header whose own contents are only known once unpacked (its size is checked).
SevenZipHeaderCheck SevenZip_CheckHeader(const QString& Path, qint64 MaxUnpackBytes);
