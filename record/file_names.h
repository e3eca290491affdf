// File names with the semantics of the DOS program: case-insensitive look-up
// of what exists, the extension rule, upper-casing. '/' separates
// directories; a backslash is an ordinary character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/file_ops.h"

namespace zukcfg::record {

// The longest name the program takes (the system's path limit, less one).
std::size_t max_name_length();

// The extension rule on the last path component: with no '.', ".cnf" is
// appended and the rule holds; otherwise everything from the first '.' on
// is upper-cased in place, and the rule holds only if that is ".CNF".
bool apply_extension_rule(std::string& name);

// a-z to A-Z; every other byte unchanged.
void to_upper_ascii(std::string& text);

// Equal but for the case of a-z.
bool same_ignoring_case(std::string_view a, std::string_view b);

// The name a save goes to for a name as the user wrote it: the directories
// as written, the file's own name (the last component) upper-cased. An
// existing file or directory is then found whatever its case.
std::string name_to_save(std::string_view written);

// The path as it exists on disk, by the one rule both programs find a
// named file by: each component that does not exist as written is matched
// against its directory case-insensitively (the first match in byte
// order), except that for the last, the name after the extension rule
// (".cnf" as ".CNF") comes first. So with a.cnf and A.CNF both there,
// "a.cnf" is a.cnf, "A.CNF" is A.CNF and "a.Cnf" is A.CNF. From the first
// component with no match on, the path stays as written.
std::string resolve_case(std::string_view path, FileOps& ops);
std::string resolve_case(std::string_view path);

// The path of the file or directory the name leads to by resolve_case's
// rule; nullopt where there is none.
std::optional<std::string> find_existing(std::string_view written, FileOps& ops);

// Where a save under a name as written goes: the file that exists under
// it by resolve_case's rule, or else name_to_save(written).
std::string name_to_save(std::string_view written, FileOps& ops);

}  // namespace zukcfg::record
