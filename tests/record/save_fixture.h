// What the save tests start from: a temporary directory to work in, the
// real file system and a record with a value in every field.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "record/config_file.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace zukcfg::testing {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override { image = image_of(busy_record()); }

    // What the load of name found, as a save under that name is given it.
    record::LoadedFile load(const std::string& name) {
        record::LoadedFile loaded;
        record::ConfigImage scratch;
        EXPECT_EQ(record::load_config_file(scratch, name, ops, loaded), record::LoadResult::loaded)
            << name;
        return loaded;
    }

    TempDir dir;
    record::FileOps ops;
    record::ConfigImage image;
};

}  // namespace zukcfg::testing
