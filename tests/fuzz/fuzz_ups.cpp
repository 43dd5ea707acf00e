// libFuzzer entry: any bytes as a UPS patch (see fuzzpatch.h).
#include "fuzzpatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPatchOne(PatchFormat::Ups, data, size);
}
