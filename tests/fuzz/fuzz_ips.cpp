// libFuzzer entry: any bytes as a IPS patch (see fuzzpatch.h).
#include "fuzzpatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPatchOne(PatchFormat::Ips, data, size);
}
