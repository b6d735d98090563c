// pose.json on arbitrary bytes: refused with JsonDecodingError, or read into a recording that writes
// back and reads again as the same recording, the written text being stable.
#include "JsonRoundTrip.h"
#include "levels/VideoPoseData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkJsonRoundTrip<VideoPoseData>(data, size, [](const VideoPoseData &read) { return read; });
    return 0;
}
