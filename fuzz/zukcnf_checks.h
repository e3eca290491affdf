// What the zukcnf fuzz targets hold true of every input: a check that
// fails prints what it saw and aborts, which libFuzzer reports as a crash.
#pragma once

#include <string_view>

#include "fuzz/require.h"
#include "record/config_image.h"

namespace zukcfg::fuzz {

// A record's JSON form read back: the same record, the same form.
void require_round_trip(const record::ConfigImage& image);

// Messages for a terminal: every line begins "zukcnf: ", and no byte of
// it is a control character but the line ends.
void require_clean_messages(std::string_view err);

}  // namespace zukcfg::fuzz
