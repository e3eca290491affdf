/*
 * Turns fuzz input into a key timeline and back. Reading takes any bytes: each index is masked to
 * the size of its table and a length past the end is cut, so no input is refused.
 */
#include "fuzz/key_timeline.h"

#include <algorithm>

namespace zukcfg::fuzz {

KeyTimeline timeline_of(std::span<const std::uint8_t> data) {
    KeyTimeline timeline;
    if (data.empty()) return timeline;
    const std::uint8_t choice = data[0];
    timeline.terminal = choice & 0x07;
    timeline.utf8 = (choice & 0x08) != 0;
    timeline.esc_delay = (choice >> 4) & 0x03;
    std::size_t i = 1;
    while (i < data.size()) {
        const std::uint8_t header = data[i++];
        // Header 0x2B announces 3 bytes after gap 11, 100 ms. With fewer left the arrival is
        // shorter, and empty when the header is the last byte.
        const std::size_t length = std::min<std::size_t>((header >> 4) + 1, data.size() - i);
        Arrival arrival{arrival_gaps[header & 0x0F], {}};
        arrival.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(i),
                             data.begin() + static_cast<std::ptrdiff_t>(i + length));
        i += length;
        timeline.arrivals.push_back(std::move(arrival));
    }
    return timeline;
}

std::vector<std::uint8_t> bytes_of(const KeyTimeline& timeline) {
    // The indices must fit their bits: a terminal above 7 would spill into the UTF-8 bit.
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(
        timeline.terminal | (timeline.utf8 ? 0x08 : 0) | (timeline.esc_delay << 4))};
    const auto gap_index = [](std::chrono::milliseconds gap) {
        const auto* found = std::ranges::find(arrival_gaps, gap);
        return static_cast<std::uint8_t>(
            found == arrival_gaps.end() ? 0 : found - arrival_gaps.begin());
    };
    for (const Arrival& arrival : timeline.arrivals) {
        std::uint8_t gap = gap_index(arrival.gap);
        // An arrival of 40 bytes becomes pieces of 16, 16 and 8; only the first carries the gap,
        // the others take index 0, 0 ms.
        for (std::size_t from = 0; from < arrival.bytes.size(); from += longest_arrival) {
            const std::size_t length = std::min(longest_arrival, arrival.bytes.size() - from);
            data.push_back(static_cast<std::uint8_t>(((length - 1) << 4) | gap));
            data.insert(data.end(), arrival.bytes.begin() + static_cast<std::ptrdiff_t>(from),
                        arrival.bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
            gap = 0;
        }
    }
    return data;
}

}  // namespace zukcfg::fuzz
