/*
 * Declares the vkcalc subcommand entry points; each takes the argument words and returns an int.
 */
#pragma once

#include <string>
#include <vector>

namespace vkcalc {

using Args = std::vector<std::string>;

int CmdInfo(const Args& args);
int CmdResave(const Args& args);
int CmdResults(const Args& args);
int CmdEval(const Args& args);

}  // namespace vkcalc
