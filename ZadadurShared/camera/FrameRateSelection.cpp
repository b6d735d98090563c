/*
 * Turns a requested frame rate into one frame duration and writes it to a camera.
 * configureFrameRate() locks the device, passes the active format's ranges to selectFrameRate(),
 * and sets the resulting duration as both minimum and maximum, which pins the rate. Each return
 * after a successful lock unlocks the device first. selectFrameRate() touches no device and works
 * on its own copy of the ranges.
 */
#include "camera/FrameRateSelection.h"

#include "system/DiagnosticLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Both ends are inclusive, so a request of 30 counts as inside 15–30.
bool contains(const CaptureFrameRateRange &range, double rate)
{
    return range.minFrameRate <= rate && rate <= range.maxFrameRate;
}

// The gap to the nearer bound: against 15–30, a request of 60 gives 30 and one of 10 gives 5.
double distance(const CaptureFrameRateRange &range, double rate)
{
    if (contains(range, rate))
        return 0;
    return rate < range.minFrameRate ? range.minFrameRate - rate : rate - range.maxFrameRate;
}

} // namespace

std::optional<FrameRateSelection> selectFrameRate(const std::vector<CaptureFrameRateRange> &from,
                                                  double requestedFrameRate)
{
    const double requested = requestedFrameRate;
    // Written as a negation so that NaN is rejected too; NaN keys would break the ordering the
    // sort relies on.
    if (!(requested > 0) || from.empty())
        return std::nullopt;

    std::vector<CaptureFrameRateRange> ranges = from;
    auto key = [requested](const CaptureFrameRateRange &range) {
        // Tuples compare left to right. For a request of 30, the ranges 1–30 and 30–30 both
        // contain it at distance 0, so the widths 29 and 0 decide and 30–30 wins.
        return std::make_tuple(contains(range, requested) ? 0 : 1, distance(range, requested),
                               range.maxFrameRate - range.minFrameRate, range.maxFrameRate, range.minFrameRate);
    };
    // Stable, so identical ranges keep the order in which the device listed them.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [&key](const CaptureFrameRateRange &a, const CaptureFrameRateRange &b) { return key(a) < key(b); });

    const CaptureFrameRateRange &best = ranges.front();
    const double applied = std::min(std::max(requested, best.minFrameRate), best.maxFrameRate);

    MediaTime duration;
    // Near a bound the range's own duration is used instead of a rounded one. The highest rate
    // pairs with the shortest duration, hence minFrameDuration here and maxFrameDuration below.
    if (std::abs(applied - best.maxFrameRate) <= 0.0001) {
        duration = best.minFrameDuration;
    } else if (std::abs(applied - best.minFrameRate) <= 0.0001) {
        duration = best.maxFrameDuration;
    } else {
        // std::round rounds halves away from zero.
        const double timescale = std::max(1.0, std::round(applied * 1'000'000.0));
        // Tested before the cast, because converting an out-of-range double to int32_t is
        // undefined. An applied rate of 3000 strictly inside a range needs a timescale of
        // 3,000,000,000 and is refused.
        if (!(timescale <= static_cast<double>(std::numeric_limits<int32_t>::max())))
            return std::nullopt; // no 32-bit timescale can hold it
        // For example, 24 fps inside 15–30 becomes 1,000,000/24,000,000, which is 1/24 s.
        duration = MediaTime{1'000'000, static_cast<int32_t>(timescale)};
    }

    FrameRateSelection selection;
    selection.range = best;
    selection.requestedFrameRate = requested;
    selection.appliedFrameRate = applied;
    selection.minFrameDuration = duration;
    selection.maxFrameDuration = duration;
    return selection;
}

bool configureFrameRate(CaptureDevice &device, double frameRate)
{
    const QString name = device.localizedName();
    QString lockError;
    if (!device.lockForConfiguration(&lockError)) {
        printDiagnosticLine(QStringLiteral("[Camera] Could not lock '%1' for configuration: %2").arg(name, lockError));
        return false;
    }
    const std::optional<FrameRateSelection> selection = selectFrameRate(device.activeFormatFrameRateRanges(), frameRate);
    if (!selection) {
        printDiagnosticLine(QStringLiteral("[Camera] No supported frame rate ranges for '%1'").arg(name));
        device.unlockForConfiguration();
        return false;
    }
    device.setActiveVideoMinFrameDuration(selection->minFrameDuration);
    device.setActiveVideoMaxFrameDuration(selection->maxFrameDuration);
    // Exact comparison works here: clamping returns a request inside the range unchanged.
    if (selection->appliedFrameRate != selection->requestedFrameRate) {
        printDiagnosticLine(QStringLiteral("[Camera] Requested %1fps, clamped to %2fps for '%3' (range: %4-%5)")
                                .arg(shortestDecimalText(selection->requestedFrameRate),
                                     shortestDecimalText(selection->appliedFrameRate), name,
                                     shortestDecimalText(selection->range.minFrameRate),
                                     shortestDecimalText(selection->range.maxFrameRate)));
    }
    device.unlockForConfiguration();
    return true;
}

QString shortestDecimalText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    const double magnitude = std::abs(value);
    // Plain decimals between 1e-4 and 2^53, exponent form outside, as such texts usually read.
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 9007199254740992.0);
    // Without a precision argument, to_chars writes the shortest digits that read back as the same
    // double. The limits on plain form keep the text well below 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    if (plain && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
