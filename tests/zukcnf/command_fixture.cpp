/*
 * Carries whole records between a ConfigImage and the files the command tests use, and supplies
 * the default image that tests change before they check or write it.
 */
#include "command_fixture.h"

#include "support/records.h"

namespace zukcfg::zukcnf::testing {

void CommandTest::write_record(const std::string& name, const record::ConfigImage& image) {
    zukcfg::testing::write_file(name, {image.all().begin(), image.all().end()});
}

record::ConfigImage CommandTest::read_record(const std::string& name) {
    return zukcfg::testing::image_of(zukcfg::testing::read_file(name));
}

record::ConfigImage saved_default() {
    return zukcfg::testing::image_of(zukcfg::testing::default_record());
}

}  // namespace zukcfg::zukcnf::testing
