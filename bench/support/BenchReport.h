#pragma once
// Helpers for benchmark programs: sample statistics and the one-line JSON report.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

inline double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t index = std::min(samples.size() - 1, static_cast<size_t>(fraction * (samples.size() - 1) + 0.5));
    return samples[index];
}

inline double median(const std::vector<double> &samples) { return percentile(samples, 0.5); }

// Peak resident memory of this process in MiB (VmHWM).
inline double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream in(line.substr(6));
            double kib = 0;
            in >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

// Prints {"name": value, ...} as the last line of the output.
inline void printReport(const std::map<std::string, double> &figures)
{
    std::ostringstream out;
    out << '{';
    bool first = true;
    for (const auto &[name, value] : figures) {
        out << (first ? "" : ", ") << '"' << name << "\": " << value;
        first = false;
    }
    out << '}';
    std::printf("%s\n", out.str().c_str());
}

} // namespace bench
