#pragma once
// The round trip that the framework's JSON files promise, for the targets of pose.json and meta.json.
#include "FuzzSupport.h"
#include "levels/JsonRecordCoding.h"

#include <cstdint>
#include <optional>

namespace fuzz {

// Reads the bytes with Record::fromJson; a refusal (JsonDecodingError) ends the run. What was read
// must write back, read again as expected(first reading), and write the same text a second time.
template <typename Record, typename Expected>
void checkJsonRoundTrip(const uint8_t *data, size_t size, Expected expected)
{
    silenceDiagnostics();
    std::optional<Record> first;
    try {
        first = Record::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const JsonDecodingError &) {
        return;
    }
    QByteArray written;
    try {
        written = first->toJson();
    } catch (const JsonEncodingError &) {
        check(false, "what was read cannot be written");
    }
    std::optional<Record> second;
    try {
        second = Record::fromJson(written);
    } catch (const JsonDecodingError &) {
        check(false, "what was written cannot be read back");
    }
    check(*second == expected(*first), "what was read back differs from what was written");
    check(second->toJson() == written, "writing the same value twice gives different text");
}

} // namespace fuzz
