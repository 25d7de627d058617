// `vkcalc results`: the steps between reading a house and printing its
// results, usable on a document built in memory.
#pragma once

#include <nlohmann/json.hpp>

#include "model/document.h"
#include "platform/ui.h"

namespace vkcalc {

// What opening a file does after the reader: re-arms the close-pair
// warning, derives the grid extents, applies what the overview dialog's OK
// derives from the loaded settings (the foundation class and the
// deterioration factors). The paint of a retrofit plan computes the
// current state's node grid and per-wall values it compares itself with.
void FinishOpen(vk::Document& d);

// Shows plan `plan` and runs the paint's calculation `runs` times.
void RunAsPaint(vk::Document& d, int plan, int runs, vk::UserInterface& ui);

// Every result array, sliced to `plan`, under its own name.
nlohmann::json DumpAllResults(const vk::Document& d, int plan);

}  // namespace vkcalc
