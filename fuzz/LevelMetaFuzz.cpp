// meta.json on arbitrary bytes: refused with JsonDecodingError, or read into a level that writes back
// and reads again as the same level (createdAt to the whole second, as it is written), the written
// text being stable.
#include "JsonRoundTrip.h"
#include "levels/CustomLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkJsonRoundTrip<CustomLevel>(data, size, [](CustomLevel read) {
        read.createdAt = read.createdAt.addMSecs(-read.createdAt.time().msec());
        return read;
    });
    return 0;
}
