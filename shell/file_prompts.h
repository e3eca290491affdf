// The prompt screen of a start without file names: asks for the input file,
// offers to create it when it does not exist, and asks for an optional
// separate output file.
#pragma once

#include <optional>

#include "record/file_ops.h"
#include "session/session.h"

namespace zukcfg::shell {

// Fills input_name and output_name. The result says whether the input
// file is to be loaded (false: a new record from defaults); no result
// when the user pressed Esc at the input name.
std::optional<bool> prompt_for_file_names(session::Session& session, record::FileOps& ops);

}  // namespace zukcfg::shell
