#pragma once
// libFuzzer entry shared by the three patch readers: any bytes as a patch of FORMAT, applied to
// the base the seeds were made for. A patch is refused whole (nothing made, a reason given) or
// makes an image within the limit; BPS and UPS make exactly the image their CRC names.
#include "patch/modPatch.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The base of the seeds: 32 KiB that are not one value.
inline QByteArray FuzzPatchBase()
{
    QByteArray base(0x8000, '\0');
    for (int i = 0; i < base.size(); ++i) base[i] = char((i * 7 + i / 251) & 0xff);
    return base;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

inline int FuzzPatchOne(PatchFormat Format, const std::uint8_t* data, std::size_t size)
{
    static const QByteArray base = FuzzPatchBase();
    const QByteArray patch = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PatchInfo info = Patch_Read(patch, Format);
    const PatchResult result = Patch_Apply(patch, Format, base);
    if (result.Error.isEmpty() == result.Output.isEmpty() && !(result.Error.isEmpty() && Format == PatchFormat::Ips))
        std::abort(); // made something and said why not, or neither
    if (!result.Output.isEmpty()) {
        if (result.Output.size() > kPatchMaxOutput) std::abort();
        if (Format != PatchFormat::Ips && (!info.Error.isEmpty() || Patch_Crc32(result.Output) != info.TargetCrc)) std::abort();
    }
    return 0;
}
