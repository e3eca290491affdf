// export then import gives back the file byte for byte, whatever it holds.
#include <algorithm>

#include "command_fixture.h"
#include "support/damaged_records.h"
#include "support/records.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/json_form.h"

namespace zukcfg::zukcnf {
namespace {

using testing::CommandTest;
using zukcfg::testing::busy_record;
using zukcfg::testing::image_of;
using zukcfg::testing::read_file;
using zukcfg::testing::write_file;

// The first test sends a record through both commands, with the export's output as the import's
// input; the others call to_json and from_json directly on images. Damaged values must survive
// too, so the form has to carry what a field stores even when it is out of range.
class RoundTrip : public CommandTest {};

TEST_F(RoundTrip, ThroughTheCommandsABusyRecordComesBackByteForByte) {
    write_file("busy.cnf", busy_record());
    ASSERT_EQ(export_command(io(), "busy.cnf"), exit_ok) << err.str();
    in.str(out.str());
    ASSERT_EQ(import_command(io(), "-", "copy.cnf"), exit_ok) << err.str();
    EXPECT_EQ(read_file("copy.cnf"), busy_record());
}

TEST_F(RoundTrip, EveryDamagedValueComesBackAsItWas) {
    for (const auto& damaged : zukcfg::testing::damaged_records()) {
        SCOPED_TRACE(damaged.name);
        const record::ConfigImage image = zukcfg::testing::image_of(damaged.file);
        std::string why;
        auto imported = from_json(to_json(image), why);
        ASSERT_TRUE(imported) << why;
        record::write_header(*imported);  // as the save does
        EXPECT_TRUE(*imported == image);
    }
}

TEST_F(RoundTrip, TheFormIsPlainAsciiWithOneSettingALine) {
    const std::string json = to_json(image_of(busy_record()));
    // Bytes from 128 up fail this whether char is signed or not; NUL and DEL are kept out as well.
    EXPECT_TRUE(std::ranges::all_of(json, [](char ch) { return ch > 0 && ch < 127; }));
    // Seven line ends belong to the frame around the settings, and each catalogue entry adds one.
    EXPECT_EQ(std::ranges::count(json, '\n'), 7 + static_cast<long>(catalogue().size()));
}

}  // namespace
}  // namespace zukcfg::zukcnf
