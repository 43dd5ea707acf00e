// libFuzzer entry: any bytes as a game image, through the header search and the decoder.
#include "rominfo/clsRomInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static clsRomInfo info;
    const auto header =
        FindRomHeader(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (header) info.GetInfo(*header);
    return 0;
}
