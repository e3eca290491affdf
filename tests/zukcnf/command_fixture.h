// zukcnf's commands run as a library in a fresh directory, with their
// output caught.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "record/config_image.h"
#include "record/file_ops.h"
#include "support/temp_dir.h"
#include "zukcnf/commands.h"

namespace zukcfg::zukcnf::testing {

class CommandTest : public ::testing::Test {
protected:
    // Clears what earlier commands printed.
    Io& io() {
        out.str("");
        err.str("");
        return io_;
    }
    static void write_record(const std::string& name, const record::ConfigImage& image);
    static record::ConfigImage read_record(const std::string& name);

    zukcfg::testing::TempDir dir;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    record::FileOps ops;

private:
    Io io_{in, out, err, ops};
};

// A default record with the header, as a save writes it.
record::ConfigImage saved_default();

}  // namespace zukcfg::zukcnf::testing
